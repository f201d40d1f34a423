// The parts of the platform layer that every platform shares: the one way events come in,
// the gamepad's layout, pause, pacing and the quit combination.
#include "platform/Platform.h"

#include "platform/FramePacer.h"
#include "platform/GamepadLayout.h"
#include "platform/PadBindings.h"
#include "platform/PauseControl.h"
#include "platform/WindowKeys.h"
#include "shell/Buttons.h"
#include "shell/Screen.h"

namespace platform {
namespace {
FramePacer pacer;
PauseControl pause;
SDL_Joystick* gamepad = nullptr;
PadBindings padButtons = PadBindings::defaultsFor(PadLayout::Console);
Scene currentScene = Scene::Title;

constexpr Uint32 kIdleRestMs = 10; // well inside one frame

// The window was uncovered, shown again after being minimised, or took a new size: what it
// showed is lost, while the screen surface still holds the whole picture (the title, the game,
// the pause sign).
bool isWindowShownAgain(const SDL_Event& event) {
    return event.type == SDL_VIDEOEXPOSE || event.type == SDL_VIDEORESIZE ||
           (event.type == SDL_ACTIVEEVENT && (event.active.state & SDL_APPACTIVE) &&
            event.active.gain);
}

// True when the event was the platform's own.
bool takeEvent(const SDL_Event& event, Phase phase) {
    if (isFullscreenKey(event)) {
        toggleFullscreen(getDisplay());
        return true;
    }
    if (isWindowShownAgain(event))
        SDL_UpdateRect(getDisplay(), 0, 0, 0, 0);
    // The window's size is the platform's: the screen stays 320 x 240 whatever it is.
    if (event.type == SDL_VIDEOEXPOSE || event.type == SDL_VIDEORESIZE ||
        isKeyOfTheWindowManager(event))
        return true;
    // Focus changes count on the title too, so a game started later knows the window's state;
    // a pause key on the title is any key, and starts the game.
    if (event.type == SDL_ACTIVEEVENT) {
        pause.notice(event);
        return true;
    }
    return phase == Phase::Play && pause.notice(event);
}

} // namespace

void openGamepad(SDL_Joystick* pad) {
    gamepad = pad;
    padButtons = PadBindings::defaultsFor(layoutFor(pad));
}

bool isPadButtonHeld(int consoleButton) {
    return isHeldOn(gamepad, padButtons, consoleButton);
}

bool isStartButtonPress(const SDL_Event& event) {
    return event.type == SDL_JOYBUTTONDOWN && padButtons.counts(PadAction::Start, event.jbutton.button);
}

bool hasGamepad() {
    return gamepad != nullptr;
}

const PadBindings& padBindings() {
    return padButtons;
}

void setPadBindings(const PadBindings& bindings) {
    if (bindings.layout() == padButtons.layout())
        padButtons = bindings;
}

int padButtonHeld() {
    return firstButtonDown(gamepad, padButtons.layout());
}

bool quitCombinationHeld() {
    return isButtonHeld(kButtonStart) && isButtonHeld(kButtonSelect);
}

bool nextEvent(SDL_Event& event, Phase phase) {
    while (SDL_PollEvent(&event))
        if (!takeEvent(event, phase))
            return true;
    return false;
}

void sceneChanged(Scene scene) {
    currentScene = scene;
    showScene(scene);
}

void restWhileIdle() {
    SDL_Delay(kIdleRestMs);
}

void restUntilNextFrame() {
    pacer.restUntilNextFrame();
}

NextStep betweenFrames() {
    if (pause.isPaused())
        return NextStep::Paused;
    return takeNewGameRequest() ? NextStep::AnotherGame : NextStep::NextFrame;
}

bool isPaused() {
    return pause.isPaused();
}

void resume() {
    pause.resume();
}

void pauseShown(bool shown) {
    showScene(shown ? Scene::Paused : currentScene);
}

void restartPacing() {
    pacer.restart();
}

} // namespace platform
