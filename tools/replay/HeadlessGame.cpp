/*
 * Runs the game's own global functions without a desktop, feeding them a button mask instead of a
 * keyboard. The order is open, passTitle if the title is wanted, startGame, runFrame once per
 * frame, endGame, close. The mask sits in buttons, which the game reads as its button source from
 * startGame until endGame. runFrame also takes over the offer of another game, which
 * anotherGameAsked recognises from the same mask.
 */
#include "HeadlessGame.h"

#include "actors/Chopper.h"
#include "game/Level.h"
#include "game/Score.h"
#include "screens/TitleScreen.h"
#include "shell/BitmapBank.h"
#include "shell/Screen.h"
#include "shell/Sound.h"

#include <SDL.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

std::string HeadlessGame::programFolder() {
    char path[PATH_MAX];
    // readlink writes no terminating zero, so one byte is kept back for it.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    path[length] = '\0';
    const std::string program = path;
    return program.substr(0, program.rfind('/'));
}

bool HeadlessGame::enterDataFolder(const std::string& dataFolder) {
    if (chdir(dataFolder.c_str()) == 0)
        return true;
    std::fprintf(stderr, "cannot enter %s, where gfx/ and sfx/ should be\n", dataFolder.c_str());
    return false;
}

bool HeadlessGame::open(const std::string& dataFolder) {
    if (!enterDataFolder(dataFolder))
        return false;
    // SDL looks at these when it starts, so they come before initScreen.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!initScreen())
        return false;
    // As a desktop plays it: the lives and the shield on the left-hand panel.
    if (!loadBitmaps() || !loadExtraPictures()) {
        freeBitmaps();
        SDL_Quit();
        return false;
    }
    setLivesPlateShown(true);
    loadSounds();
    return true;
}

void HeadlessGame::close() {
    freeBitmaps();
    freeSounds();
    SDL_Quit();
}

// The game begins with an empty event queue, as it does after the title's key.
void HeadlessGame::passTitle() {
    TitleScreen::drawPicture();
    SDL_UpdateRect(getDisplay(), 0, 0, 0, 0);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

void HeadlessGame::startGame(int firstMission) {
    buttons.set(0);
    // The game gets a pointer to a member, so this object must stay in place until endGame takes
    // the pointer back.
    setButtonSource(&buttons);
    frames = 0;
    ::startGame(firstMission);
}

bool HeadlessGame::runFrame(uint32_t mask, bool quitFirst) {
    buttons.set(mask);
    // Queued ahead of ::runFrame so that this very frame finds it; the frame still counts.
    if (quitFirst) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    ++frames;
    if (!::runFrame())
        return false;
    if (anotherGameAsked())
        return startAnotherGame();
    return true;
}

bool HeadlessGame::anotherGameAsked() {
    if (!isGameOverBannerGone()) {
        startLetGo = false;
        return false;
    }
    // Fire held since before the banner went asks for nothing: one frame without START and fire
    // sets startLetGo, and the next press then counts once.
    const bool pressed = buttons.isHeld(kButtonStart) || buttons.isHeld(kButtonFire);
    if (!pressed) {
        startLetGo = true;
        return false;
    }
    if (!startLetGo)
        return false;
    startLetGo = false;
    return true;
}

void HeadlessGame::endGame() {
    ::endGame();
    setButtonSource(nullptr);
}

std::string HeadlessGame::summary() const {
    return "frames=" + std::to_string(frames) +
           " mission=" + std::to_string(level()->getMission()) +
           " score=" + std::to_string(getScore()) +
           " lives=" + std::to_string(player()->getLives()) +
           " gameover=" + (isGameOver() ? "yes" : "no");
}
