#include "screens/PlayScreen.h"

#include "game/Game.h"
#include "game/Level.h"
#include "game/Score.h"
#include "playerfiles/HighScores.h"
#include "playerfiles/SettingsStore.h"
#include "screens/InitialsScreen.h"
#include "screens/PauseScreen.h"
#include "screens/PlayAgainScreen.h"
#include "screens/ScreenStack.h"
#include "screens/TitleScreen.h"
#include "shell/BitmapBank.h"
#include "shell/Buttons.h"

namespace {
// The world is the game's module state: one game at a time, the last PlayScreen's.
PlayScreen* worldOwner = nullptr;
// Once a game has been played, the pictures wear its missions' colours: the next game loads
// them again.
bool aGameWasPlayed = false;
} // namespace

bool PlayScreen::startNew(Session& session, int firstMission) {
    auto play = std::make_unique<PlayScreen>(session);
    if (!play->begin(firstMission)) {
        session.failed = true;
        session.stack.quit();
        return false;
    }
    session.stack.replaceAll(std::move(play));
    return true;
}

// The missions painted their colours on every picture, the title's too: it comes back as it
// was loaded, and the next game starts from those.
void PlayScreen::backToTitle(Session& session) {
    if (worldOwner) {
        endGame();
        worldOwner = nullptr;
    }
    if (aGameWasPlayed && !reloadPictures()) {
        session.failed = true;
        session.stack.quit();
        return;
    }
    aGameWasPlayed = false;
    startScoreAgain();
    session.stack.replaceAll(std::make_unique<TitleScreen>(session));
}

PlayScreen::PlayScreen(Session& session) : session(session) {}

PlayScreen::~PlayScreen() {
    if (worldOwner != this)
        return;
    endGame();
    worldOwner = nullptr;
}

// Another copy of the game may have set a better score since the last game.
bool PlayScreen::begin(int firstMission) {
    if (aGameWasPlayed) {
        if (!startAnotherGame(firstMission))
            return false;
    } else {
        startGame(firstMission);
    }
    aGameWasPlayed = true;
    worldOwner = this;
    setLivesPlateShown(session.offers.livesPlate);
    raiseHighScoreTo(session.scores.table().best());
    return true;
}

platform::Scene PlayScreen::scene() const {
    return isGameOver() ? platform::Scene::GameOver : platform::Scene::Play;
}

uint32_t PlayScreen::buttonsOfThisFrame() const {
    HeldButtons held;
    for (int button = 0; button < kButtonCount; ++button)
        if (isButtonHeld(button))
            held.press(button);
    if (session.settings.current().autofire)
        held.press(kButtonFire);
    return held.mask();
}

void PlayScreen::frame() {
    frameButtons.set(buttonsOfThisFrame());
    const ButtonSource* devices = buttonSource();
    setButtonSource(&frameButtons);
    advanceWorld();
    setButtonSource(devices);
    if (isGameOver() && !overNoted)
        gameIsOver();
    if (isGameOverBannerGone() && !afterShown)
        offerWhatComesAfter();
}

// Kept at once, under the initials last entered: whatever happens next (the window closed
// during the banner), the game is in the table.
void PlayScreen::gameIsOver() {
    overNoted = true;
    if (!session.offers.anotherGame)
        return;
    const ScoreEntry game{getScore(), session.settings.current().initials, level()->getMission(),
                          today()};
    keptPlace = session.scores.add(game);
    if (keptPlace >= 0)
        keptGame = game;
}

void PlayScreen::offerWhatComesAfter() {
    afterShown = true;
    if (!session.offers.anotherGame)
        return;
    if (keptPlace >= 0)
        session.stack.push(std::make_unique<InitialsScreen>(session, keptGame));
    else
        session.stack.push(std::make_unique<PlayAgainScreen>(session, -1));
}

// The lives shown are the lives there are, not a blink caught half way.
void PlayScreen::whilePaused() {
    showLivesSteadily();
    if (session.offers.pauseMenu && !isGameOver())
        session.stack.push(std::make_unique<PauseScreen>(session, *this));
}

// As the game always has: the playfield, with whatever stands over it after game over.
bool PlayScreen::show(SDL_Surface*) {
    showPlayfield();
    return true;
}

void PlayScreen::endNow() {
    if (!isGameOver())
        gameOver();
}
