// The shared part of the player's input: the one way events come in, and joystick 0 in the
// layout chosen for it as it opened.
#include "platform/Input.h"

#include "platform/GamepadLayout.h"
#include "platform/Host.h"
#include "platform/PauseControl.h"
#include "platform/Window.h"
#include "platform/WindowKeys.h"
#include "shell/Buttons.h"
#include "shell/Screen.h"

#include <csignal>

namespace platform {

PauseControl& pauseControl(); // Host.cpp: the pause is the host's, its keys come in here

namespace {
SDL_Joystick* gamepad = nullptr;
PadBindings padButtons = PadBindings::defaultsFor(PadLayout::Console);
std::function<void(bool)> fullscreenListener;

// The terminal the game was started from closed (SIGHUP): the run ends as for SIGTERM, which
// SDL turns into a quit request itself. The handler only notes it; the loop reads it here.
volatile std::sig_atomic_t hungUp = 0;

void noteHangUp(int) {
    hungUp = 1;
}

bool listenForHangUp() {
    struct sigaction before {};
    if (sigaction(SIGHUP, nullptr, &before) != 0 || before.sa_handler == SIG_IGN)
        return false; // started with nohup: the player asked for the game to outlive it
    struct sigaction handler {};
    handler.sa_handler = noteHangUp;
    sigemptyset(&handler.sa_mask);
    handler.sa_flags = SA_RESTART;
    return sigaction(SIGHUP, &handler, nullptr) == 0;
}

// The window was uncovered, shown again after being minimised, or took a new size: what it
// showed is lost, while the screen surface still holds the whole picture.
bool isWindowShownAgain(const SDL_Event& event) {
    return event.type == SDL_VIDEOEXPOSE || event.type == SDL_VIDEORESIZE ||
           (event.type == SDL_ACTIVEEVENT && (event.active.state & SDL_APPACTIVE) &&
            event.active.gain);
}

// True when the event was the platform's own.
bool takeEvent(const SDL_Event& event, Phase phase) {
    if (isFullscreenKey(event)) {
        window().toggleFullscreen(getDisplay());
        if (fullscreenListener && window().offersFullscreen())
            fullscreenListener(window().isFullscreen());
        return true;
    }
    if (isWindowShownAgain(event))
        SDL_UpdateRect(getDisplay(), 0, 0, 0, 0);
    // The window's size is the platform's: the screen stays 320 x 240 whatever it is.
    if (event.type == SDL_VIDEOEXPOSE || event.type == SDL_VIDEORESIZE ||
        isKeyOfTheWindowManager(event))
        return true;
    // Focus changes count everywhere, so a game started later knows the window's state; the
    // pause keys only in play, where they are not a letter of the initials or a menu's Escape.
    if (event.type == SDL_ACTIVEEVENT) {
        pauseControl().notice(event);
        return true;
    }
    return phase == Phase::Play && pauseControl().notice(event);
}

bool isDown(int button) {
    return gamepad && button >= 0 && button < SDL_JoystickNumButtons(gamepad) &&
           SDL_JoystickGetButton(gamepad, button);
}
} // namespace

Controls Input::controlsInUse() const {
    return hasGamepad() ? Controls::Pad : Controls::Keyboard;
}

void whenFullscreenSwitched(std::function<void(bool)> listener) {
    fullscreenListener = std::move(listener);
}

bool nextEvent(SDL_Event& event, Phase phase) {
    static const bool listening = listenForHangUp();
    if (listening && hungUp) {
        hungUp = 0;
        event = SDL_Event{};
        event.type = SDL_QUIT;
        return true;
    }
    while (SDL_PollEvent(&event))
        if (!takeEvent(event, phase))
            return true;
    return false;
}

void openGamepad(SDL_Joystick* pad) {
    gamepad = pad;
    padButtons = PadBindings::defaultsFor(layoutFor(pad));
}

bool isPadButtonHeld(int consoleButton) {
    return isHeldOn(gamepad, padButtons, consoleButton);
}

bool isStartButtonPress(const SDL_Event& event) {
    return event.type == SDL_JOYBUTTONDOWN &&
           padButtons.counts(Action::Start, event.jbutton.button);
}

bool hasGamepad() {
    return gamepad != nullptr;
}

bool isPadAHeld() {
    return isDown(padButtons.buttonA());
}

bool isPadBHeld() {
    return isDown(padButtons.buttonB());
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

} // namespace platform
