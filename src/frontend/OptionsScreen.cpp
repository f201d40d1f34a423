/*
 * Runs the options as three menus that edit working, a copy of the player's settings. Each pass of
 * run gives the events to notice, lets frame read the buttons, then draws the page. Entries change
 * working and pass it to tryOut or showScreen at once; run hands it to change at the end. Taking a
 * key's or pad button's entry starts a capture, and until it ends frame keeps the buttons from the
 * menu.
 */
#include "frontend/OptionsScreen.h"

#include "frontend/Overlay.h"
#include "platform/Platform.h"
#include "shell/Buttons.h"
#include "shell/Screen.h"
#include "shell/Sound.h"

namespace {
constexpr int kVolumeStep = 8;             // sixteen steps from silent to loudest
constexpr int kPadCaptureFrames = 5 * 60;  // a pad player who changed their mind waits 5 s

// An entry that shows ON or OFF: taking it, or left or right, switches the setting, then
// puts the change to work.
Menu::Entry switchEntry(const char* label, bool& setting, std::function<void()> putToWork) {
    // setting is held by reference, so it must outlive the menu. Here it is a field of working,
    // which also ties the menus to this one object.
    const auto flip = [&setting, putToWork] {
        setting = !setting;
        putToWork();
    };
    return {label, [&setting] { return std::string(setting ? "ON" : "OFF"); }, flip,
            [flip](int) { flip(); }};
}
} // namespace

OptionsScreen::OptionsScreen(PlayerSettings& settings)
    : settings(settings), working(settings.current()) {
    // F11 and Alt+Enter switch full screen too: the entry shows the screen as it is.
    if (platform::offersFullscreen())
        working.fullscreen = platform::isFullscreen();
    buildMenus();
}

// Full screen and the window's size, where the player has a window to size.
void OptionsScreen::addScreenEntries() {
    if (platform::offersFullscreen()) {
        mainMenu.add(switchEntry("FULL SCREEN", working.fullscreen,
                                 [this] { settings.showScreen(working); }));
    }
    const int largest = platform::largestWindowScale();
    if (largest > 0) {
        // AUTO, then 1X up to the largest that fits, round and round.
        const auto resize = [this, largest](int step) {
            // AUTO is 0, so there are largest + 1 choices, and adding that number keeps a step
            // left from going negative. With largest 3, left from AUTO gives (0 - 1 + 4) % 4 = 3,
            // and right from 3X gives 8 % 4 = 0.
            working.windowScale = (working.windowScale + step + largest + 1) % (largest + 1);
            settings.showScreen(working);
        };
        mainMenu.add({"WINDOW SIZE",
                      [this] {
                          return working.windowScale == 0 ? std::string("AUTO")
                                                          : std::to_string(working.windowScale) + "X";
                      },
                      [resize] { resize(+1); }, resize});
    }
}

// A pad plugged in since the start: joystick 0 opens anew, with the player's buttons for it.
void OptionsScreen::findGamepads() {
    const bool found = reopenJoystick();
    tryOut();
    mainMenu.setNote(found ? "GAMEPAD FOUND" : "NO GAMEPAD FOUND");
}

void OptionsScreen::buildMenus() {
    mainMenu.add({"KEYBOARD", nullptr, [this] { open(Page::Keyboard); }, nullptr});
    mainMenu.add({"GAMEPAD", nullptr, [this] { open(Page::Gamepad); }, nullptr});
    mainMenu.add(switchEntry("AUTOFIRE", working.autofire, [this] { tryOut(); }));
    mainMenu.add({"VOLUME",
                  [this] { return std::to_string(working.volume * 100 / kMaxVolume) + "%"; },
                  nullptr, [this](int step) {
                      // The volume stops at both ends instead of going round: at 4, a step left
                      // gives 0, not -4.
                      working.volume = std::clamp(working.volume + step * kVolumeStep, 0, kMaxVolume);
                      tryOut();
                  }});
    addScreenEntries();
    mainMenu.add({"FIND GAMEPADS", nullptr, [this] { findGamepads(); }, nullptr});
    mainMenu.add({"RESET TO DEFAULTS", nullptr,
                  [this] {
                      // The initials and the unknown lines are not options of this screen, so they
                      // are carried over. working is assigned to, not replaced, so the references
                      // that entries hold to its fields stay good.
                      Settings defaults;
                      defaults.initials = working.initials;
                      defaults.unknownLines = working.unknownLines;
                      working = defaults;
                      tryOut();
                      settings.showScreen(working);
                      mainMenu.setNote("EVERY OPTION IS BACK TO ITS DEFAULT");
                  },
                  nullptr});
    mainMenu.add({"BACK", nullptr, [this] { back(); }, nullptr});

    // Both loops need actions numbered from 0 without gaps. Each callback copies its action, as
    // the loop's variable is gone by the time it runs.
    for (int each = 0; each < kChosenKeyActions; ++each) {
        const KeyAction action = static_cast<KeyAction>(each);
        keyboardMenu.add({nameOf(action), [this, action] { return working.keys.describe(action); },
                          [this, action] { captureKey(action); }, nullptr});
    }
    keyboardMenu.add({"BACK", nullptr, [this] { back(); }, nullptr});

    for (int each = 0; each < platform::kPadActions; ++each) {
        const platform::PadAction action = static_cast<platform::PadAction>(each);
        gamepadMenu.add({platform::nameOf(action),
                         [this, action] {
                             // A copy, so that setting the swap for display does not write to the
                             // bindings in working. The layout is asked for at each drawing, as
                             // another pad may have been found since.
                             platform::PadBindings pad = working.padFor(platform::padBindings().layout());
                             pad.setAbSwapped(working.swapAB);
                             return pad.describe(action);
                         },
                         [this, action] { capturePadButton(action); }, nullptr});
    }
    gamepadMenu.add(switchEntry("SWAP A/B", working.swapAB, [this] { tryOut(); }));
    gamepadMenu.add({"BACK", nullptr, [this] { back(); }, nullptr});
}

Menu& OptionsScreen::current() {
    return shown == Page::Keyboard ? keyboardMenu : shown == Page::Gamepad ? gamepadMenu : mainMenu;
}

const Menu& OptionsScreen::menu() const {
    return const_cast<OptionsScreen*>(this)->current();
}

// back comes here too, so a return to the main page starts at its first entry with the old note
// cleared.
void OptionsScreen::open(Page page) {
    shown = page;
    current().choose(0);
    current().setNote(page == Page::Gamepad && !platform::hasGamepad() ? "NO GAMEPAD FOUND" : "");
    buttons.waitForRelease();
}

void OptionsScreen::back() {
    if (shown == Page::Main)
        closed = true;
    else
        open(Page::Main);
}

void OptionsScreen::tryOut() {
    settings.tryOut(working);
}

void OptionsScreen::captureKey(KeyAction action) {
    capture = Capture::Key;
    keyAction = action;
    padLetGo = false;
    keyboardMenu.setNote(std::string("PRESS A KEY FOR ") + nameOf(action) + " (ESC: KEEP)");
}

void OptionsScreen::capturePadButton(platform::PadAction action) {
    if (!platform::hasGamepad()) {
        gamepadMenu.setNote("NO GAMEPAD FOUND");
        return;
    }
    capture = Capture::PadButton;
    padAction = action;
    padLetGo = false;
    captureFrames = 0;
    gamepadMenu.setNote(std::string("PRESS A BUTTON FOR ") + platform::nameOf(action));
}

void OptionsScreen::takeKey(SDLKey key) {
    capture = Capture::None;
    buttons.waitForRelease();
    if (key == SDLK_ESCAPE) {
        keyboardMenu.setNote("");
        return;
    }
    std::string why;
    // A refusal ends the capture as well: the player reads the reason and takes the entry again to
    // try another key.
    if (working.keys.bind(keyAction, key, why)) {
        tryOut();
        keyboardMenu.setNote(std::string(nameOf(keyAction)) + ": " + keyName(key));
    } else {
        keyboardMenu.setNote("REFUSED: " + why);
    }
}

// The button that took the entry must be let go first; then the first one pressed is it: -1
// until then.
int OptionsScreen::padButtonPressedAnew() {
    const int held = platform::padButtonHeld();
    // The frame that first sees every button up still answers -1. If button 2 took the entry, held
    // values of 2, -1, 5 give -1, -1, 5.
    if (!padLetGo) {
        padLetGo = held < 0;
        return -1;
    }
    return held;
}

// A keyboard player leaves with Escape, and anyone by waiting.
void OptionsScreen::watchPadButtons() {
    const int pressed = padButtonPressedAnew();
    // captureFrames also grows while the first button is still down, so a button that never comes
    // up cannot hold the capture open past 300 frames.
    if (pressed >= 0) {
        capture = Capture::None;
        buttons.waitForRelease();
        bindPadButton(pressed);
    } else if (++captureFrames >= kPadCaptureFrames) {
        capture = Capture::None;
        gamepadMenu.setNote("");
    }
}

void OptionsScreen::bindPadButton(int button) {
    // A reference, unlike the copy made for display, so that bind changes the bindings tryOut then
    // passes on.
    platform::PadBindings& pad = working.padFor(platform::padBindings().layout());
    pad.setAbSwapped(working.swapAB);
    std::string why;
    if (pad.bind(padAction, button, why)) {
        tryOut();
        gamepadMenu.setNote(std::string(platform::nameOf(padAction)) + ": " + pad.buttonName(button));
    } else {
        gamepadMenu.setNote("REFUSED: " + why);
    }
}

void OptionsScreen::notice(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) {
        if (platform::isStartButtonPress(event))
            buttons.notePress(kButtonStart);
        return;
    }
    const SDLKey key = event.key.keysym.sym;
    // This goes before the other tests for Escape, as takeKey must see that key to end the capture
    // without leaving the page.
    if (capture == Capture::Key) {
        takeKey(key);
        return;
    }
    if (capture == Capture::PadButton && key == SDLK_ESCAPE) {
        capture = Capture::None;
        gamepadMenu.setNote("");
        return;
    }
    if (key == SDLK_ESCAPE) {
        back();
        return;
    }
    buttons.notePress(buttonOfKey(key));
}

bool OptionsScreen::frame() {
    // Updated during a capture too, so that presses noted meanwhile are used up and do not reach
    // the menu later.
    buttons.update();
    if (capture == Capture::PadButton)
        watchPadButtons();
    else if (capture == Capture::Key)
        watchPadWhileWaitingForAKey();
    else
        current().handle(buttons);
    return !closed;
}

// A player with only a pad who took a key's entry leaves it with any pad button.
void OptionsScreen::watchPadWhileWaitingForAKey() {
    if (padButtonPressedAnew() >= 0) {
        capture = Capture::None;
        buttons.waitForRelease();
        keyboardMenu.setNote("");
    }
}

void OptionsScreen::draw(SDL_Surface* screen) const {
    menu().draw(screen, kScreenWidth / 2, (kScreenHeight - menu().height()) / 2);
}

OptionsScreen::End OptionsScreen::run() {
    Overlay overlay(getDisplay());
    buttons.waitForRelease();
    End end = End::Back;
    for (;;) {
        SDL_Event event;
        while (platform::nextEvent(event, platform::Phase::Title)) {
            if (event.type == SDL_QUIT)
                end = End::Quit;
            else
                notice(event);
        }
        // frame is asked last, so a quit does not also work the menu. The combination is tested
        // again inside because the loop may have ended for it or for BACK.
        if (end == End::Quit || platform::quitCombinationHeld() || !frame()) {
            if (end != End::Quit && platform::quitCombinationHeld())
                end = End::Quit;
            break;
        }
        overlay.show([this](SDL_Surface* screen) { draw(screen); });
        platform::restUntilNextFrame();
    }
    // Reached on a quit as well as on BACK, so the changes are handed over either way.
    settings.change(working);
    return end;
}
