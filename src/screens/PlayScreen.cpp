#include "screens/PlayScreen.h"

#include "game/Game.h"
#include "game/Level.h"
#include "game/Random.h"
#include "game/Score.h"
#include "playerfiles/HighScores.h"
#include "playerfiles/ReplayShelf.h"
#include "playerfiles/SettingsStore.h"
#include "screens/InitialsScreen.h"
#include "screens/PanelSign.h"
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

GameChoice PlayScreen::lastChosen(const Session& session) {
    GameChoice choice;
    if (session.offers.levels) {
        choice.level = session.settings.current().difficulty;
        choice.speed = session.settings.current().gameSpeed;
    }
    return choice;
}

bool PlayScreen::startNew(Session& session, const GameChoice& choice) {
    auto play = std::make_unique<PlayScreen>(session, choice);
    if (!play->begin()) {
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

PlayScreen* PlayScreen::current() {
    return worldOwner;
}

PlayScreen::PlayScreen(Session& session, const GameChoice& choice)
    : session(session), choice(choice) {}

PlayScreen::~PlayScreen() {
    finishRecording();
    if (worldOwner != this)
        return;
    endGame();
    worldOwner = nullptr;
}

// The HI-SCORE is the best of the level played; another copy of the game may have set a better
// one since the last game.
bool PlayScreen::begin() {
    setDifficulty(choice.level);
    recording = session.offers.replays;
    if (recording) { // before the world: its clouds draw random numbers as they are made
        recorder.begin(choice.level, choice.speed, choice.firstMission, randomDraws());
        if (choice.practice)
            recorder.markAsPractice();
    }
    if (aGameWasPlayed) {
        if (!startAnotherGame(choice.firstMission))
            return false;
    } else {
        startGame(choice.firstMission);
    }
    aGameWasPlayed = true;
    worldOwner = this;
    setLivesPlateShown(session.offers.livesPlate);
    setHighScore(session.scores.table().best(choice.level));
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
    if (recording && recorder.isTakingFrames())
        recorder.buttons(frameButtons.mask());
    const ButtonSource* devices = buttonSource();
    setButtonSource(&frameButtons);
    advanceWorld();
    setButtonSource(devices);
    if (recording && recorder.isTakingFrames()) {
        recorder.frameDone();
        if (!recorder.isTakingFrames())
            finishRecording();
    }
    noteMissionReached();
    if (isGameOver() && !overNoted)
        gameIsOver();
    if (isGameOverBannerGone() && !afterShown)
        offerWhatComesAfter();
}

// Practice may start at any mission a game at this level has reached.
void PlayScreen::noteMissionReached() {
    if (!session.offers.practice)
        return;
    const int index = static_cast<int>(choice.level);
    const int mission = level()->getMission();
    if (mission > session.settings.current().reached[index])
        session.settings.change([index, mission](Settings& s) { s.reached[index] = mission; });
}

// Kept at once, under the initials last entered: whatever happens next (the window closed
// during the banner), the game is in the table. Its replay follows once it is recorded.
void PlayScreen::gameIsOver() {
    overNoted = true;
    if (recording)
        replayName = session.replays.nameFor(getScore());
    if (!session.offers.anotherGame || choice.practice)
        return;
    ScoreEntry game;
    game.score = getScore();
    game.initials = session.settings.current().initials;
    game.mission = level()->getMission();
    game.date = today();
    game.level = choice.level;
    game.speed = choice.speed;
    game.replay = replayName;
    keptPlace = session.scores.add(game);
    if (keptPlace >= 0)
        keptGame = game;
}

void PlayScreen::offerWhatComesAfter() {
    afterShown = true;
    if (!session.offers.anotherGame)
        return;
    if (keptPlace >= 0)
        session.stack.push(std::make_unique<InitialsScreen>(session, keptGame, choice));
    else
        session.stack.push(std::make_unique<PlayAgainScreen>(session, choice, -1));
}

// The recording ends as the banner goes, or sooner when the game's frames end (a quit, a new
// game asked for meanwhile): what was played is kept, among the last games.
void PlayScreen::finishRecording() {
    if (!recording)
        return;
    recording = false;
    Replay replay = recorder.finish(session.settings.current().initials, today());
    if (replay.frames() == 0 || !session.replays.isKept())
        return;
    if (replayName.empty())
        replayName = session.replays.nameFor(replay.score);
    if (!session.replays.keep(replayName, replay))
        return;
    session.replays.tidy(session.scores.table());
    platform::host().newestReplay(session.replays.pathOf(session.replays.newest()));
}

// The lives shown are the lives there are, not a blink caught half way.
void PlayScreen::whilePaused() {
    showLivesSteadily();
    if (session.offers.pauseMenu && !isGameOver())
        session.stack.push(std::make_unique<PauseScreen>(session, *this));
}

void PlayScreen::draw(SDL_Surface* screen) {
    if (choice.practice)
        drawPanelSign(screen, "PRACTICE", titleOf(choice.level),
                      choice.speed == Replay::kFullSpeed ? "" : std::to_string(choice.speed) + "%");
}

// As the game always has: the playfield, with whatever stands over it after game over.
bool PlayScreen::show(SDL_Surface* screen) {
    showPlayfield();
    if (choice.practice)
        showPanelSign(screen);
    return true;
}

void PlayScreen::endNow() {
    if (!isGameOver())
        gameOver();
}

void PlayScreen::leave() {
    if (!overNoted)
        gameIsOver();
    finishRecording();
    if (worldOwner != this)
        return;
    endGame();
    worldOwner = nullptr;
}
