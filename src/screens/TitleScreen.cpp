#include "screens/TitleScreen.h"

#include "playerfiles/HighScores.h"
#include "screens/ConfirmScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/PlayScreen.h"
#include "screens/ScreenStack.h"
#include "screens/TableScreen.h"
#include "screens/TitleMenu.h"
#include "screens/TitleWords.h"
#include "shell/Buttons.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"
#include "sprites/GameSprite.h"
#include "sprites/render/BitmapRenderEngine.h"

namespace {
bool isVolumeKey(SDLKey key) {
    Action action;
    return key == SDLK_PLUS || key == SDLK_EQUALS || key == SDLK_MINUS || key == SDLK_KP_PLUS ||
           key == SDLK_KP_MINUS ||
           (keyBindings().actionOf(key, action) &&
            (action == Action::VolumeUp || action == Action::VolumeDown));
}

bool isOptionsKey(SDLKey key) {
    return key == SDLK_o || key == SDLK_TAB;
}
} // namespace

namespace {
std::vector<Difficulty> levelsWithGames(const ScoreTable& table) {
    std::vector<Difficulty> levels;
    for (int each = 0; each < kDifficulties; ++each)
        if (table.hasGamesOf(static_cast<Difficulty>(each)))
            levels.push_back(static_cast<Difficulty>(each));
    return levels;
}
} // namespace

TitleScreen::TitleScreen(Session& session)
    : session(session), turns(levelsWithGames(session.scores.table())),
      shownSinceMs(SDL_GetTicks()), startWasHeld(isButtonHeld(kButtonStart)),
      selectWasHeld(isButtonHeld(kButtonSelect)) {
    platform::input().forgetRequests();
}

bool TitleScreen::hasMenu() const {
    return session.offers.keepsFiles || session.offers.options || session.offers.quitFromMenus;
}

int TitleScreen::panelPicture() const {
    return picture::kTitle;
}

void TitleScreen::start() {
    if (hasMenu())
        session.stack.push(std::make_unique<TitleMenu>(session));
    else
        PlayScreen::startNew(session, PlayScreen::lastChosen(session));
}

void TitleScreen::openOptions() {
    if (session.offers.options)
        session.stack.push(std::make_unique<OptionsScreen>(session));
}

// Any key the platform left to the game starts, but those that never should: the volume's keys,
// which set the volume, and Escape, which asks to leave.
void TitleScreen::handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
        const SDLKey key = event.key.keysym.sym;
        if (key == SDLK_ESCAPE) {
            if (session.offers.quitFromMenus)
                session.stack.push(ConfirmScreen::toQuit(session));
        } else if (session.offers.options && isOptionsKey(key)) {
            openOptions();
        } else if (!isVolumeKey(key)) {
            start();
        }
    } else if (platform::isStartButtonPress(event)) {
        start();
    }
}

// A pad in SDL's standard controller layout sends no button events: its START and SELECT count
// when seen pressed, held now and not the last time the title looked. One already held as the
// title comes up (the button that launched the game) must be let go first.
void TitleScreen::frame() {
    const bool startHeld = isButtonHeld(kButtonStart);
    const bool selectHeld = isButtonHeld(kButtonSelect);
    const bool startPressed = startHeld && !startWasHeld;
    const bool selectPressed = selectHeld && !selectWasHeld && !startHeld;
    startWasHeld = startHeld;
    selectWasHeld = selectHeld;
    if (startPressed)
        start();
    else if (selectPressed || platform::input().takeOptionsRequest())
        openOptions();
}

// A throwaway sprite draws the picture, unclipped so it covers the side panels too.
// START held as a screen over the title goes (the Enter that took NO) is no new press; what
// covered the title may have covered all of it.
void TitleScreen::uncovered() {
    startWasHeld = isButtonHeld(kButtonStart);
    selectWasHeld = isButtonHeld(kButtonSelect);
    shown.reset();
}

void TitleScreen::drawPicture() {
    GameSprite title;
    BitmapRenderEngine::showOn(title, picture::kTitle)->setClipping(false);
    title.update();
}

void TitleScreen::draw(SDL_Surface* screen) {
    const TitleTurns::Page page = turns.pageAt(SDL_GetTicks() - shownSinceMs);
    drawnThisFrame = !shown || !(*shown == page);
    if (!drawnThisFrame)
        return;
    shown = page;
    if (page.table)
        TableScreen::drawOverTitle(screen, session.scores.table(), page.level);
    else
        drawPicture();
    if (session.offers.titleHints)
        drawTitleWords(screen, titleWordsFor(platform::input().controlsInUse(), keyBindings(),
                                             platform::padBindings(), session.offers.options));
}

bool TitleScreen::show(SDL_Surface* screen) {
    if (drawnThisFrame)
        SDL_UpdateRect(screen, 0, 0, 0, 0);
    return true;
}
