// The title picture, and the wait for the player to press something.
#include "shell/TitleScreen.h"

#include "platform/GamepadLayout.h"
#include "platform/Platform.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"
#include "sprites/GameSprite.h"
#include "sprites/render/BitmapRenderEngine.h"

#include <SDL.h>

namespace {
// Any key, or the START button of joystick 0's layout (the handheld's button 8), pressed on
// any joystick.
bool isStartInput(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN ||
           (event.type == SDL_JOYBUTTONDOWN &&
            event.jbutton.button == platform::padStartButton(getJoystick()));
}
} // namespace

bool runTitleScreen() {
    showTitle();
    return waitForStart();
}

// A throwaway sprite draws the picture, unclipped so it covers the side panels too.
void showTitle() {
    GameSprite* title = new GameSprite();
    BitmapRenderEngine::showOn(*title, picture::kTitle)->setClipping(false);
    title->update();
    delete title;
    SDL_UpdateRect(getDisplay(), 0, 0, kScreenWidth, kScreenHeight);
}

// After the start input, everything queued behind it (usually the release of that same
// key) is drained too, so the game begins with an empty queue. A quit request wins over a
// start: a window that is closed, or a session ending, must not start a game.
bool waitForStart() {
    SDL_Event event;
    bool started = false;
    bool quit = false;
    for (;;) {
        if (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT)
                quit = true;
            else if (!platform::noticeTitleEvent(event) && isStartInput(event))
                started = true;
        } else if (quit || platform::quitCombinationHeld()) {
            return false;
        } else if (started) {
            return true;
        } else {
            platform::restWhileIdle();
        }
    }
}
