// The title picture, its turns with the score table, and the wait for the player to press
// something.
#include "frontend/TitleScreen.h"

#include "frontend/ScoreBoard.h"
#include "frontend/TitleTurns.h"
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

bool runTitleScreen(const ScoreTable& table) {
    showTitle();
    const TitleTurns turns(!table.empty());
    TitleTurns::Page shown = TitleTurns::Page::Title;
    return waitForStart([&](uint32_t elapsedMs) {
        const TitleTurns::Page page = turns.pageAt(elapsedMs);
        if (page == shown)
            return;
        shown = page;
        if (page == TitleTurns::Page::Table)
            showTitleTable(table);
        else
            showTitle();
    });
}

// A throwaway sprite draws the picture, unclipped so it covers the side panels too.
void showTitle() {
    GameSprite* title = new GameSprite();
    BitmapRenderEngine::showOn(*title, picture::kTitle)->setClipping(false);
    title->update();
    delete title;
    SDL_UpdateRect(getDisplay(), 0, 0, kScreenWidth, kScreenHeight);
}

// The table stands where the helicopter flies on the title: the game's name above it and the
// hints below stay in view.
void showTitleTable(const ScoreTable& table) {
    showTitle();
    drawScoreBoard(getDisplay(), (kScreenWidth - kScoreBoardWidth) / 2, kTitleTableTop, table, -1);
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
bool waitForStart(const std::function<void(uint32_t elapsedMs)>& whileWaiting) {
    platform::sceneChanged(platform::Scene::Title);
    const Uint32 began = SDL_GetTicks();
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
        if (whileWaiting)
            whileWaiting(SDL_GetTicks() - began);
        platform::restWhileIdle();
    }
}
