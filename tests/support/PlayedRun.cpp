/*
 * Plays the game frame by frame inside the test process. The constructor clears leftover events,
 * score and random state, points the XDG variables at a scratch folder and begins a Run; the input
 * methods then feed SDL's queue and key array between frames. The destructor undoes these
 * process-wide changes so the next run starts clean.
 */
#include "PlayedRun.h"

#include "TestDisplay.h"
#include "TestEvents.h"
#include "game/Game.h"
#include "game/Random.h"
#include "game/Score.h"
#include "platform/Host.h"

#include <cstdlib>

namespace {
void setVariable(const char* name, const std::string& value) {
    // Empty means unset, matching variable(), so a variable that was missing before the run is
    // missing again afterwards.
    if (value.empty())
        unsetenv(name);
    else
        setenv(name, value.c_str(), 1);
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void drainEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}
} // namespace

PlayedRun::PlayedRun(const platform::Extras& offers, const Files& files)
    : dataHome(variable("XDG_DATA_HOME")), configHome(variable("XDG_CONFIG_HOME")) {
    loadTestBitmaps();
    drainEvents();
    resetScore(); // a run starts from nothing, as the program does
    seedRandom(kRunSeed);
    if (!files.settings.empty())
        scratch.write("config/rotorstorm/settings.txt", files.settings);
    if (!files.scores.empty())
        scratch.write("data/rotorstorm/scores.txt", files.scores);
    // Set before the Run is made, so whatever it reads at its start comes from the scratch folder.
    setenv("XDG_DATA_HOME", (scratch.path() + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (scratch.path() + "/config").c_str(), 1);
    game = std::make_unique<Run>(offers);
    game->stack().setPacing(ScreenStack::Pacing::AsFastAsItGoes);
    game->begin();
}

PlayedRun::~PlayedRun() {
    if (running)
        closeWindow();
    game.reset();
    // SDL hands out its own key array, shared by the whole process; a key left at 1 would still be
    // held in the next run.
    Uint8* keys = SDL_GetKeyState(nullptr);
    for (int key = 0; key < SDLK_LAST; ++key)
        keys[key] = 0;
    if (platform::isPaused())
        platform::resume();
    drainEvents();
    setVariable("XDG_DATA_HOME", dataHome);
    setVariable("XDG_CONFIG_HOME", configHome);
}

bool PlayedRun::frame() {
    if (running)
        running = game->stack().runOneFrame();
    return running;
}

bool PlayedRun::frames(int n) {
    for (int i = 0; i < n && running; ++i)
        frame();
    return running;
}

void PlayedRun::press(SDLKey key, SDLMod mod) {
    // A pushed event does not change SDL's key array, so both are set, for code that polls and
    // code that reads events.
    SDL_GetKeyState(nullptr)[key] = 1;
    SDL_Event down = keyDown(key, mod);
    SDL_PushEvent(&down);
}

void PlayedRun::release(SDLKey key) {
    SDL_GetKeyState(nullptr)[key] = 0;
    SDL_Event up = keyUp(key);
    SDL_PushEvent(&up);
}

void PlayedRun::tap(SDLKey key, int heldFrames, SDLMod mod) {
    press(key, mod);
    frames(heldFrames);
    release(key);
    // Gives the release a frame of its own: 7 held frames make 8 in all.
    frame();
}

void PlayedRun::closeWindow() {
    SDL_Event quit = quitRequest();
    SDL_PushEvent(&quit);
    while (frame()) {
    }
    game->end();
}
