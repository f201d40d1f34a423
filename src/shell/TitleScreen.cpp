// The title picture, and the wait for the player to press something.
#include "shell/TitleScreen.h"

#include "platform/Platform.h"
#include "shell/Buttons.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"
#include "sprites/GameSprite.h"
#include "sprites/render/BitmapRenderEngine.h"

#include <SDL.h>

namespace {
// Any key the platform left to the game, or the START button of joystick 0's layout (the
// handheld's button 8), pressed on any joystick.
bool isStartInput(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN || platform::isStartButtonPress(event);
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
//
// A pad in SDL's standard controller layout sends no button events at all: its START counts
// when it is seen pressed, held now and not the last time the title looked. One already held
// as the title comes up (the button that launched the game) must be let go first.
// A new game the platform asks for by its own means starts it too.
bool waitForStart() {
    platform::sceneChanged(platform::Scene::Title);
    bool started = false;
    bool quit = false;
    bool startWasHeld = isButtonHeld(kButtonStart);
    for (;;) {
        SDL_Event event;
        while (platform::nextEvent(event, platform::Phase::Title)) {
            if (event.type == SDL_QUIT)
                quit = true;
            else if (isStartInput(event))
                started = true;
        }
        const bool startHeld = isButtonHeld(kButtonStart);
        const bool newGameAsked = platform::takeNewGameRequest();
        started = started || (startHeld && !startWasHeld) || newGameAsked;
        startWasHeld = startHeld;
        if (quit || platform::quitCombinationHeld())
            return false;
        if (started)
            return true;
        platform::restWhileIdle();
    }
}
