#include "HeadlessGame.h"

#include "actors/Chopper.h"
#include "game/Level.h"
#include "game/Score.h"
#include "shell/BitmapBank.h"
#include "shell/Screen.h"
#include "shell/Sound.h"
#include "frontend/TitleScreen.h"

#include <SDL.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

std::string HeadlessGame::programFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    path[length] = '\0';
    const std::string program = path;
    return program.substr(0, program.rfind('/'));
}

bool HeadlessGame::open(const std::string& dataFolder) {
    if (chdir(dataFolder.c_str()) != 0) {
        std::fprintf(stderr, "cannot enter %s, where gfx/ and sfx/ should be\n",
                     dataFolder.c_str());
        return false;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!initScreen())
        return false;
    if (!loadBitmaps()) {
        freeBitmaps();
        SDL_Quit();
        return false;
    }
    loadSounds();
    return true;
}

void HeadlessGame::close() {
    freeBitmaps();
    freeSounds();
    SDL_Quit();
}

void HeadlessGame::passTitle() {
    showTitle();
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&press);
    SDL_Event release = press;
    release.type = SDL_KEYUP;
    SDL_PushEvent(&release);
    waitForStart();
}

void HeadlessGame::startGame(int firstMission) {
    buttons.set(0);
    setButtonSource(&buttons);
    frames = 0;
    ::startGame(firstMission);
}

bool HeadlessGame::runFrame(uint32_t mask, bool quitFirst) {
    buttons.set(mask);
    if (quitFirst) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    ++frames;
    if (!::runFrame(nullptr))
        return false;
    if (playAgain.anotherGameAsked(isGameOverBannerGone()))
        return startAnotherGame();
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
