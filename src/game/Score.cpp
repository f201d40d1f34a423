#include "game/Score.h"

#include "shell/Screen.h"
#include "sprites/GameSprite.h"
#include "sprites/render/BitmapRenderEngine.h"

#include <algorithm>

namespace {
constexpr int kDigitZeroBitmap = 49; // the digits 0..9 are bitmaps 49..58
constexpr uint32_t kDecimalBase = 10;

// Both values live only as long as the process: nothing is saved.
uint32_t score = 0;
uint32_t highScore = 0;

// One sprite draws every digit of every number; it is made on first use and kept.
GameSprite* digitSprite = nullptr;
BitmapRenderEngine* digitEngine = nullptr;

void createDigitSprite() {
    digitSprite = new GameSprite();
    digitEngine = BitmapRenderEngine::showOn(*digitSprite, kDigitZeroBitmap);
    digitEngine->setClipping(false); // the panel lies outside the playfield columns
}

Uint32 panelRed() {
    return SDL_MapRGB(getDisplay()->format, 255, 0, 0);
}

// The cells plus the one to their left, cut to the screen so a wide digit at x 309 cannot
// reach past its right edge.
void copyCellsToScreen(int left, int top, int width, int height) {
    const int right = std::min(left + width, kScreenWidth);
    left = std::max(left, 0);
    if (right > left)
        SDL_UpdateRect(getDisplay(), left, top, right - left, height);
}
} // namespace

void addScore(uint32_t points) {
    score += points; // wraps at 2^32, like the counter it is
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

// Digits grow to the left from the cell at x. Zero still gets one cell, so the panel shows
// both numbers from the first mission on.
void drawNumber(int x, int y, uint32_t value, Uint32 fillColour, bool fill) {
    if (!digitSprite)
        createDigitSprite();
    digitSprite->setY(y);
    const int w = digitEngine->getWidth();
    const int h = digitEngine->getHeight();

    int cursor = x;
    int digits = 0;
    do {
        digitSprite->setX(cursor);
        if (fill) {
            SDL_Rect cell = {static_cast<Sint16>(cursor), static_cast<Sint16>(y),
                             static_cast<Uint16>(w), static_cast<Uint16>(h)};
            SDL_FillRect(getDisplay(), &cell, fillColour);
        }
        digitEngine->setBitmap(kDigitZeroBitmap + static_cast<int>(value % kDecimalBase));
        digitSprite->update();
        cursor -= w;
        value /= kDecimalBase;
        ++digits;
    } while (value != 0);

    copyCellsToScreen(cursor, y, (digits + 1) * w, h);
}

uint32_t getScore() {
    return score;
}
uint32_t getHighScore() {
    return highScore;
}

void resetScore() {
    score = 0;
    highScore = 0;
}
