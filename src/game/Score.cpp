#include "game/Score.h"

#include "shell/BitmapBank.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"
#include "sprites/GameSprite.h"
#include "sprites/render/BitmapRenderEngine.h"

#include <algorithm>

namespace {
constexpr int kDecimalBase = 10;

// Both values live only as long as the process; the table of best games is kept elsewhere.
uint32_t score = 0;
uint32_t highScore = 0;

// One sprite draws every digit of every number; it is made on first use and kept.
GameSprite* digitSprite = nullptr;
BitmapRenderEngine* digitEngine = nullptr;

void createDigitSprite() {
    digitSprite = new GameSprite();
    digitEngine = BitmapRenderEngine::showOn(*digitSprite, picture::kDigit0);
    digitEngine->setClipping(false); // the panel lies outside the playfield columns
}

Uint32 panelRed() {
    return SDL_MapRGB(getDisplay()->format, 255, 0, 0);
}

// A number stands right-aligned in a field of cells as wide as the widest digit and as tall
// as the tallest. With the game's own digits, all of one size, each digit fills its cell;
// narrower digits from other artwork sit closer together without leaving gaps.
struct DigitCell {
    int width = 0;
    int height = 0;
};

DigitCell digitCell() {
    DigitCell cell;
    for (int digit = 0; digit < kDecimalBase; ++digit) {
        const SDL_Surface* glyph = surfaceOf(picture::kDigit0 + digit);
        cell.width = std::max(cell.width, glyph->w);
        cell.height = std::max(cell.height, glyph->h);
    }
    return cell;
}

int digitCount(uint32_t value) {
    int digits = 1;
    for (; value >= kDecimalBase; value /= kDecimalBase)
        ++digits;
    return digits;
}

// The whole field, so that nothing of a wider number drawn before is left beside a narrower
// one (2000 and then 2100 with a narrow 1).
void fillField(int right, int top, int digits, DigitCell cell, Uint32 colour) {
    const int width = digits * cell.width;
    SDL_Rect field = {static_cast<Sint16>(right - width), static_cast<Sint16>(top),
                      static_cast<Uint16>(width), static_cast<Uint16>(cell.height)};
    SDL_FillRect(getDisplay(), &field, colour);
}

// The field plus the cell to its left, cut to the screen so a wide digit at x 309 cannot
// reach past its right edge.
void copyFieldToScreen(int right, int top, int digits, DigitCell cell) {
    const int left = std::max(right - (digits + 1) * cell.width, 0);
    right = std::min(right, kScreenWidth);
    if (right > left)
        SDL_UpdateRect(getDisplay(), left, top, right - left, cell.height);
}
} // namespace

// The panel shows six digits: a score stops there rather than show a number it is not. No
// game comes near it (a tireless player on EASY makes some 200,000 points an hour).
void addScore(uint32_t points) {
    score = std::min<uint64_t>(uint64_t{score} + points, kLargestScore);
    drawNumber(kScoreX, kScoreY, score, panelRed(), true);
    if (score > highScore) {
        highScore = score;
        drawNumber(kScoreX, kHighScoreY, highScore, panelRed(), true);
    }
}

void drawScore() {
    drawNumber(kScoreX, kScoreY, score, panelRed(), true);
    drawNumber(kScoreX, kHighScoreY, highScore, panelRed(), true);
}

// Digits grow to the left from the cell at x, each placed by its own width. Zero still gets
// one cell, so the panel shows both numbers from the first mission on.
void drawNumber(int x, int y, uint32_t value, Uint32 fillColour, bool fill) {
    if (!digitSprite)
        createDigitSprite();
    const DigitCell cell = digitCell();
    const int right = x + cell.width;
    const int digits = digitCount(value);
    if (fill)
        fillField(right, y, digits, cell, fillColour);

    digitSprite->setY(y);
    int cursor = right;
    do {
        digitEngine->setBitmap(picture::kDigit0 + static_cast<int>(value % kDecimalBase));
        cursor -= digitEngine->getWidth();
        digitSprite->setX(cursor);
        digitSprite->update();
        value /= kDecimalBase;
    } while (value != 0);

    copyFieldToScreen(right, y, digits, cell);
}

uint32_t getScore() {
    return score;
}
uint32_t getHighScore() {
    return highScore;
}

void startScoreAgain() {
    score = 0;
}

void raiseHighScoreTo(uint32_t best) {
    highScore = std::max(highScore, best);
}

void setHighScore(uint32_t best) {
    highScore = best;
}

void resetScore() {
    score = 0;
    highScore = 0;
}
