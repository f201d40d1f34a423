#include "game/Score.h"
#include "shell/BitmapBank.h"
#include "shell/Screen.h"

#include "TestDisplay.h"

#include <gtest/gtest.h>
#include <string>

namespace {
constexpr int kDigitZeroBitmap = 49;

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
    static int cellWidth() { return surfaceOf(kDigitZeroBitmap)->w; }
    static int cellHeight() { return surfaceOf(kDigitZeroBitmap)->h; }

    // The digits of text in cells whose rightmost one starts at (309, y): each pixel is
    // the digit's own, or panel red where the digit is transparent.
    static void expectNumberAt(int y, const std::string& text) {
        SDL_Surface* display = openTestDisplay();
        int cellX = kScoreX;
        for (auto digit = text.rbegin(); digit != text.rend(); ++digit, cellX -= cellWidth()) {
            SDL_Surface* glyph = surfaceOf(kDigitZeroBitmap + (*digit - '0'));
            for (int j = 0; j < glyph->h; ++j)
                for (int i = 0; i < glyph->w; ++i) {
                    const Uint32 expected =
                        isColourKey(glyph, i, j) ? rgb(255, 0, 0) : getPixel(glyph, i, j);
                    ASSERT_EQ(getPixel(display, cellX + i, y + j), expected)
                        << "digit " << *digit << " of " << text << " at " << i << "," << j;
                }
        }
        expectUntouchedCellAt(cellX, y);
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
    SDL_Surface* glyph = surfaceOf(kDigitZeroBitmap + 7);
    int transparent = 0;
    for (int j = 0; j < glyph->h; ++j)
        for (int i = 0; i < glyph->w; ++i) {
            const Uint32 expected = isColourKey(glyph, i, j) ? green() : getPixel(glyph, i, j);
            transparent += isColourKey(glyph, i, j);
            ASSERT_EQ(getPixel(openTestDisplay(), kScoreX + i, 150 + j), expected);
        }
    EXPECT_GT(transparent, 0) << "the digit art needs transparent pixels for this test";
}
