#include "game/Score.h"
#include "shell/BitmapBank.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"

#include "BankPicture.h"
#include "TestDisplay.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// The right-hand panel painted a colour the score never uses, so that every cell the
// score touches, and every cell it must leave alone, can be told apart.
class ScorePanel : public testing::Test {
  protected:
    void SetUp() override {
        loadTestBitmaps();
        resetScore();
        SDL_Rect panel = {256, 0, 64, 240};
        SDL_FillRect(openTestDisplay(), &panel, green());
    }
    void TearDown() override { resetScore(); }

    static Uint32 green() { return rgb(0, 200, 0); }
    // A number stands on a red field of one cell per digit, as wide as the widest digit.
    static int cellWidth() { return largestDigit(&SDL_Surface::w); }
    static int cellHeight() { return largestDigit(&SDL_Surface::h); }
    static int largestDigit(int SDL_Surface::*side) {
        int largest = 0;
        for (int digit = 0; digit < 10; ++digit)
            largest = std::max(largest, surfaceOf(picture::kDigit0 + digit)->*side);
        return largest;
    }

    // The digits of text right-aligned at the right edge of the cell at (309, y), each
    // placed by its own width: each pixel is the digit's own, or panel red where the digit
    // is transparent. What the digits leave of the field is red; the cell left of it is
    // untouched.
    static void expectNumberAt(int y, const std::string& text) {
        SDL_Surface* display = openTestDisplay();
        int glyphRight = kScoreX + cellWidth();
        for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
            SDL_Surface* glyph = surfaceOf(picture::kDigit0 + (*digit - '0'));
            glyphRight -= glyph->w;
            for (int j = 0; j < glyph->h; ++j)
                for (int i = 0; i < glyph->w; ++i) {
                    const Uint32 expected =
                        isColourKey(glyph, i, j) ? rgb(255, 0, 0) : getPixel(glyph, i, j);
                    ASSERT_EQ(getPixel(display, glyphRight + i, y + j), expected)
                        << "digit " << *digit << " of " << text << " at " << i << "," << j;
                }
        }
        const int fieldLeft = kScoreX + cellWidth() - static_cast<int>(text.size()) * cellWidth();
        for (int x = fieldLeft; x < glyphRight; ++x)
            for (int j = 0; j < cellHeight(); ++j)
                ASSERT_EQ(getPixel(display, x, y + j), rgb(255, 0, 0))
                    << "field of " << text << " at " << x << "," << y + j;
        expectUntouchedCellAt(fieldLeft - cellWidth(), y);
    }

    static void expectUntouchedCellAt(int x, int y) {
        for (int j = 0; j < cellHeight(); ++j)
            for (int i = 0; i < cellWidth(); ++i)
                ASSERT_EQ(getPixel(openTestDisplay(), x + i, y + j), green())
                    << "cell at " << x << "," << y << " pixel " << i << "," << j;
    }
};
} // namespace

// A fresh run shows a single 0 for both numbers, so the panel is never blank.
TEST_F(ScorePanel, ZeroShowsOneDigitForScoreAndHighScore) {
    drawScore();
    expectNumberAt(kScoreY, "0");
    expectNumberAt(kHighScoreY, "0");
}

TEST_F(ScorePanel, AddingPointsDrawsTheScoreAndRaisesTheHighScore) {
    addScore(100);
    EXPECT_EQ(getScore(), 100u);
    EXPECT_EQ(getHighScore(), 100u);
    expectNumberAt(kScoreY, "100");
    expectNumberAt(kHighScoreY, "100");
}

// The high score is redrawn only when the score passes it, not when it merely equals it.
TEST_F(ScorePanel, HighScoreIsRedrawnOnlyWhenPassed) {
    addScore(1000);
    SDL_Rect panel = {256, 0, 64, 240};
    SDL_FillRect(openTestDisplay(), &panel, green());

    addScore(0);
    expectNumberAt(kScoreY, "1000");
    expectUntouchedCellAt(kScoreX, kHighScoreY);

    addScore(2345);
    expectNumberAt(kScoreY, "3345");
    expectNumberAt(kHighScoreY, "3345");
}

// Artwork from other hands: a narrow 1, as in most proportional fonts. The numbers keep one
// right edge, and a number that grows narrower (2000, then 2100) leaves nothing behind.
TEST_F(ScorePanel, DigitsOfDifferentWidthsStandSideBySideAtOneRightEdge) {
    SurfacePtr narrowOne = makeKeyedPicture(4, cellHeight(), rgb(0, 0, 255));
    putPixel(narrowOne.get(), 1, 2, rgb(255, 0, 255));
    BankPicture one(picture::kDigit1, narrowOne.get(), true);
    ASSERT_EQ(surfaceOf(picture::kDigit1)->w, 4);
    ASSERT_GT(cellWidth(), 4);

    const struct {
        uint32_t points;
        const char* shown;
    } steps[] = {{100, "100"},  {100, "200"},  {1800, "2000"},
                 {100, "2100"}, {400, "2500"}, {8611, "11111"}};
    for (const auto& step : steps) {
        addScore(step.points);
        expectNumberAt(kScoreY, step.shown);
        expectNumberAt(kHighScoreY, step.shown);
    }
}

TEST_F(ScorePanel, AFreshRunStartsFromZero) {
    addScore(500);
    resetScore();
    EXPECT_EQ(getScore(), 0u);
    EXPECT_EQ(getHighScore(), 0u);
    addScore(100);
    expectNumberAt(kScoreY, "100");
}

TEST_F(ScorePanel, UnfilledNumbersLeaveThePanelShowingThroughTransparentPixels) {
    drawNumber(kScoreX, 150, 7, rgb(255, 0, 0), false);
    SDL_Surface* glyph = surfaceOf(picture::kDigit7);
    int transparent = 0;
    for (int j = 0; j < glyph->h; ++j)
        for (int i = 0; i < glyph->w; ++i) {
            const Uint32 expected = isColourKey(glyph, i, j) ? green() : getPixel(glyph, i, j);
            transparent += isColourKey(glyph, i, j);
            ASSERT_EQ(getPixel(openTestDisplay(), kScoreX + i, 150 + j), expected);
        }
    EXPECT_GT(transparent, 0) << "the digit art needs transparent pixels for this test";
}
