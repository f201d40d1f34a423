// The title picture, and the wait for the player to press something.
#include "shell/TitleScreen.h"

#include "shell/Screen.h"
#include "sprites/GameSprite.h"
#include "sprites/render/BitmapRenderEngine.h"

#include <SDL.h>

namespace {
constexpr int kTitleBitmap = 60;
constexpr Uint8 kJoystickStartButton = 8;

bool isStartInput(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN ||
           (event.type == SDL_JOYBUTTONDOWN && event.jbutton.button == kJoystickStartButton);
}
} // namespace

void runTitleScreen() {
    showTitle();
    waitForStart();
}

// A throwaway sprite draws the picture, unclipped so it covers the side panels too.
void showTitle() {
    GameSprite* title = new GameSprite();
    BitmapRenderEngine::showOn(*title, kTitleBitmap)->setClipping(false);
    title->update();
    delete title;
    SDL_UpdateRect(getDisplay(), 0, 0, kScreenWidth, kScreenHeight);
}

// Spins without a pause: after the start input, everything queued behind it (usually the
// release of that same key) is drained too, so the game begins with an empty queue.
void waitForStart() {
    SDL_Event event;
    bool started = false;
    for (;;) {
        if (SDL_PollEvent(&event)) {
            if (isStartInput(event))
                started = true;
        } else if (started) {
            return;
        }
    }
}
