// The title picture, its turns with the score table, and the wait for the player to press
// something.
#include "frontend/TitleScreen.h"

#include "frontend/OptionsScreen.h"
#include "frontend/ScoreBoard.h"
#include "frontend/TitleTurns.h"
#include "frontend/TitleWords.h"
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

bool isOptionsKey(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN &&
           (event.key.keysym.sym == SDLK_o || event.key.keysym.sym == SDLK_TAB);
}
} // namespace

namespace {
// The title picture, or the table over it, with the words for the player's own controls.
void showTitlePage(TitleTurns::Page page, const ScoreTable& table, const PlayerSettings& settings) {
    if (page == TitleTurns::Page::Table)
        showTitleTable(table);
    else
        showTitle();
    const platform::Controls controls = platform::controlsInUse();
    if (controls == platform::Controls::AsPictured)
        return;
    drawTitleWords(getDisplay(), titleWordsFor(controls, keyBindings(), platform::padBindings(),
                                               settings.isKept()));
    SDL_UpdateRect(getDisplay(), 0, 0, kScreenWidth, kScreenHeight);
}
} // namespace

bool runTitleScreen(const ScoreTable& table, PlayerSettings& settings) {
    for (;;) {
        const TitleTurns turns(!table.empty());
        TitleTurns::Page shown = TitleTurns::Page::Title;
        showTitlePage(shown, table, settings);
        const TitleChoice choice = waitForChoice(settings.isKept(), [&](uint32_t elapsedMs) {
            const TitleTurns::Page page = turns.pageAt(elapsedMs);
            if (page != shown)
                showTitlePage(shown = page, table, settings);
        });
        if (choice != TitleChoice::Options)
            return choice == TitleChoice::Start;
        if (OptionsScreen(settings).run() == OptionsScreen::End::Quit)
            return false;
    }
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
// A pad in SDL's standard controller layout sends no button events at all: its START (and
// SELECT) count when seen pressed, held now and not the last time the title looked. One
// already held as the title comes up (the button that launched the game) must be let go first.
// A new game the platform asks for by its own means starts it too.
TitleChoice waitForChoice(bool offerOptions,
                          const std::function<void(uint32_t elapsedMs)>& whileWaiting) {
    platform::sceneChanged(platform::Scene::Title);
    const Uint32 began = SDL_GetTicks();
    bool started = false, options = false, quit = false;
    bool startWasHeld = isButtonHeld(kButtonStart);
    bool selectWasHeld = isButtonHeld(kButtonSelect);
    for (;;) {
        SDL_Event event;
        while (platform::nextEvent(event, platform::Phase::Title)) {
            if (event.type == SDL_QUIT)
                quit = true;
            else if (offerOptions && isOptionsKey(event))
                options = true;
            else if (isStartInput(event))
                started = true;
        }
        const bool startHeld = isButtonHeld(kButtonStart);
        const bool selectHeld = isButtonHeld(kButtonSelect);
        started = started || (startHeld && !startWasHeld) || platform::takeNewGameRequest();
        options = options || (offerOptions && ((selectHeld && !selectWasHeld && !startHeld) ||
                                               platform::takeOptionsRequest()));
        startWasHeld = startHeld;
        selectWasHeld = selectHeld;
        if (quit || platform::quitCombinationHeld())
            return TitleChoice::Quit;
        if (started)
            return TitleChoice::Start;
        if (options)
            return TitleChoice::Options;
        if (whileWaiting)
            whileWaiting(SDL_GetTicks() - began);
        platform::restWhileIdle();
    }
}

bool waitForStart() {
    return waitForChoice(false) == TitleChoice::Start;
}
