/*
 * Builds the three menus of the options and carries their choices into the settings. The entries
 * read the settings store each time they are drawn and write through its change(), so the menus
 * hold no copy of a setting. Taking a key's or a pad button's entry starts a capture, and until it
 * ends the presses go to the capture instead of the menu. A capture ends in endCapture(), whether
 * something was bound, refused or given up. Events arrive in handle(), while the pad is polled
 * once a frame from frame().
 */
#include "screens/OptionsScreen.h"

#include "platform/Input.h"
#include "platform/Window.h"
#include "playerfiles/SettingsStore.h"
#include "screens/ScreenStack.h"
#include "shell/Screen.h"
#include "shell/Sound.h"

#include <algorithm>

namespace {
constexpr int kVolumeStep = 8;            // sixteen steps from silent to loudest
constexpr int kPadCaptureFrames = 5 * 60; // a pad player who changed their mind waits 5 s

std::string onOff(bool on) {
    return on ? "ON" : "OFF";
}

// The next step of the volume, in steps of kVolumeStep from wherever it stands (the volume
// buttons move it one at a time).
int steppedVolume(int volume, int step) {
    // Off the grid it goes to the next multiple of 8 either way: from 20, up gives (2 + 1) * 8 =
    // 24 and down gives 19 / 8 * 8 = 16. On the grid it moves a whole step: from 24, down gives 23
    // / 8 * 8 = 16.
    const int stepped = step > 0 ? (volume / kVolumeStep + 1) * kVolumeStep
                                 : (volume - 1) / kVolumeStep * kVolumeStep;
    return std::clamp(volume == 0 && step < 0 ? 0 : stepped, 0, kMaxVolume);
}
// An entry that shows ON or OFF: taking it, or left or right, switches it.
Menu::Entry switchEntry(const char* label, SettingsStore& store, bool Settings::*setting) {
    // The store is held by reference, so it must outlive the menu; the member pointer is copied,
    // as the parameter is gone once this returns.
    const auto flip = [&store, setting] {
        store.change([setting](Settings& s) { s.*setting = !(s.*setting); });
    };
    return {label, [&store, setting] { return onOff(store.current().*setting); }, flip,
            [flip](int) { flip(); }};
}
} // namespace

OptionsScreen::OptionsScreen(Session& session) : session(session) {
    buildMenus();
    input.waitForRelease();
}

const Settings& OptionsScreen::settings() const {
    return session.settings.current();
}

// Full screen and the window's size, where the player has a window to size.
void OptionsScreen::addScreenEntries() {
    if (!session.offers.windowChoices)
        return;
    SettingsStore& store = session.settings;
    if (platform::window().offersFullscreen())
        mainMenu.add(switchEntry("FULL SCREEN", store, &Settings::fullscreen));
    // At 0 there is no size to choose, and the entry is left out.
    const int largest = platform::window().largestScale();
    if (largest > 0) {
        // AUTO, then 1X up to the largest that fits, round and round.
        const auto resize = [&store, largest](int step) {
            store.change([&](Settings& s) {
                // 0 stands for AUTO, so there are largest + 1 choices. With largest at 3, left
                // from AUTO gives (0 - 1 + 4) % 4 = 3, and right from 3X gives (3 + 1 + 4) % 4 =
                // 0.
                s.windowScale = (s.windowScale + step + largest + 1) % (largest + 1);
            });
        };
        mainMenu.add({"WINDOW SIZE",
                      [&store] {
                          const int scale = store.current().windowScale;
                          return scale == 0 ? std::string("AUTO") : std::to_string(scale) + "X";
                      },
                      [resize] { resize(+1); }, resize});
    }
}

// The level a game starts at unless the title says otherwise, and how fast the game goes.
void OptionsScreen::addLevelEntries() {
    SettingsStore& store = session.settings;
    mainMenu.add({"LEVEL", [&store] { return titleOf(store.current().difficulty); }, nullptr,
                  [&store](int step) {
                      store.change([step](Settings& s) {
                          // Adding kDifficulties lets left from the first level wrap to the last
                          // instead of going negative.
                          const int next = (static_cast<int>(s.difficulty) + step + kDifficulties) %
                                           kDifficulties;
                          s.difficulty = static_cast<Difficulty>(next);
                      });
                  }});
    mainMenu.add({"GAME SPEED",
                  [&store] { return std::to_string(store.current().gameSpeed) + "%"; }, nullptr,
                  [&store](int step) {
                      store.change([step](Settings& s) {
                          const int speeds[] = {50, 75, 100};
                          // Any speed other than 50 or 75 counts as 100. Unlike the level, the
                          // speed stops at its ends: left at 50 stays at 50.
                          const int at = s.gameSpeed == 50 ? 0 : s.gameSpeed == 75 ? 1 : 2;
                          s.gameSpeed = speeds[std::clamp(at + step, 0, 2)];
                      });
                  }});
}

// A pad plugged in since the start: joystick 0 opens anew, with the player's buttons for it.
void OptionsScreen::findGamepads() {
    const bool found = reopenJoystick();
    session.settings.tellAgain("pad.");
    mainMenu.setNote(found ? "GAMEPAD FOUND" : "NO GAMEPAD FOUND");
}

void OptionsScreen::buildMenus() {
    SettingsStore& store = session.settings;
    mainMenu.add({"KEYBOARD", nullptr, [this] { open(Page::Keyboard); }, nullptr});
    mainMenu.add({"GAMEPAD", nullptr, [this] { open(Page::Gamepad); }, nullptr});
    mainMenu.add(switchEntry("AUTOFIRE", store, &Settings::autofire));
    mainMenu.add({"VOLUME", [&store] { return std::to_string(store.current().volume); }, nullptr,
                  [&store](int step) {
                      store.change(
                          [step](Settings& s) { s.volume = steppedVolume(s.volume, step); });
                  }});
    if (session.offers.levels)
        addLevelEntries();
    addScreenEntries();
    mainMenu.add({"FIND GAMEPADS", nullptr, [this] { findGamepads(); }, nullptr});
    mainMenu.add({"RESET TO DEFAULTS", nullptr,
                  [this, &store] {
                      // The whole struct is replaced, the keys with it, so whatever must survive a
                      // reset has to be copied over first: the initials and the unknown lines.
                      store.change([](Settings& s) {
                          Settings defaults;
                          defaults.initials = s.initials;
                          defaults.unknownLines = s.unknownLines;
                          s = defaults;
                      });
                      mainMenu.setNote("EVERY OPTION IS BACK TO ITS DEFAULT");
                  },
                  nullptr});
    mainMenu.add({"BACK", nullptr, [this] { back(); }, nullptr});

    // The numbers from 0 are cast straight to actions, so the actions whose keys can be chosen
    // must come first in the enum.
    for (int each = 0; each < kChosenKeyActions; ++each) {
        const Action action = static_cast<Action>(each);
        keyboardMenu.add({nameOf(action),
                          [&store, action] { return store.current().keys.describe(action); },
                          [this, action] { captureKey(action); }, nullptr});
    }
    keyboardMenu.add({"BACK", nullptr, [this] { back(); }, nullptr});

    for (Action action : platform::kPadActions) {
        gamepadMenu.add({nameOf(action),
                         [&store, action] {
                             // A copy, made anew at each draw for the layout of that moment.
                             // Setting the swap on it changes what is described and not what is
                             // stored.
                             platform::PadBindings pad =
                                 store.current().padFor(platform::padBindings().layout());
                             pad.setAbSwapped(store.current().swapAB);
                             return pad.describe(action);
                         },
                         [this, action] { capturePadButton(action); }, nullptr});
    }
    gamepadMenu.add(switchEntry("SWAP A/B", store, &Settings::swapAB));
    gamepadMenu.add({"BACK", nullptr, [this] { back(); }, nullptr});
}

Menu& OptionsScreen::current() {
    return shown == Page::Keyboard ? keyboardMenu : shown == Page::Gamepad ? gamepadMenu : mainMenu;
}

// current() only picks one of the three menus and changes nothing, so the cast lets both share one
// choice of page.
const Menu& OptionsScreen::menu() const {
    return const_cast<OptionsScreen*>(this)->current();
}

// Used for going in and for coming back, so either way the page starts at its first entry with its
// old note gone. Waiting for release also drops a second quick press still queued, which would
// otherwise take that first entry in the next frame.
void OptionsScreen::open(Page page) {
    shown = page;
    current().choose(0);
    current().setNote(page == Page::Gamepad && !platform::hasGamepad() ? "NO GAMEPAD FOUND" : "");
    input.waitForRelease();
}

void OptionsScreen::back() {
    if (shown == Page::Main)
        session.stack.pop();
    else
        open(Page::Main);
}

void OptionsScreen::captureKey(Action action) {
    capture = Capture::Key;
    capturedAction = action;
    // The pad button that took this entry may still be down, and any pad button leaves a key
    // capture, so it has to come up before one counts.
    padLetGo = false;
    keyboardMenu.setNote(std::string("PRESS A KEY FOR ") + nameOf(action) +
                         " (ESCAPE KEEPS THE ONE IT HAS)");
}

void OptionsScreen::capturePadButton(Action action) {
    // Without a pad no button could answer, so the capture does not begin.
    if (!platform::hasGamepad()) {
        gamepadMenu.setNote("NO GAMEPAD FOUND");
        return;
    }
    capture = Capture::PadButton;
    capturedAction = action;
    padLetGo = false;
    captureFrames = 0;
    gamepadMenu.setNote(std::string("PRESS A BUTTON FOR ") + nameOf(action));
}

// The press that was captured does nothing else: everything held now, that key with its new
// action among it, counts only once let go.
void OptionsScreen::endCapture(Menu& menu, std::string note) {
    capture = Capture::None;
    menu.setNote(std::move(note));
    input.waitForRelease();
}

void OptionsScreen::takeKey(SDLKey key) {
    // Tested before binding, so Escape cannot be chosen as a key for an action here.
    if (key == SDLK_ESCAPE) {
        endCapture(keyboardMenu, "");
        return;
    }
    // Bound on a copy: a refusal leaves the settings as they were, and only a binding that
    // succeeded is written back.
    KeyBindings keys = settings().keys;
    std::string why;
    if (!keys.bind(capturedAction, key, why)) {
        endCapture(keyboardMenu, "REFUSED: " + why);
        return;
    }
    session.settings.change([&keys](Settings& s) { s.keys = keys; });
    endCapture(keyboardMenu, std::string(nameOf(capturedAction)) + ": " + keyName(key));
}

// The button that took the entry must be let go first; then the first one pressed is it: -1
// until then.
int OptionsScreen::padButtonPressedAnew() {
    // A negative number means that no button is held. If successive frames read 2, 2, -1, 5, the
    // results are -1, -1, -1, 5: the frame that sees the pad released only arms the capture.
    const int held = platform::padButtonHeld();
    if (!padLetGo) {
        padLetGo = held < 0;
        return -1;
    }
    return held;
}

// A keyboard player leaves with Escape, and anyone by waiting.
void OptionsScreen::watchPadButtons() {
    const int pressed = padButtonPressedAnew();
    if (pressed >= 0)
        bindPadButton(pressed);
    else if (++captureFrames >= kPadCaptureFrames)
        endCapture(gamepadMenu, "");
}

void OptionsScreen::bindPadButton(int button) {
    const platform::PadLayout layout = platform::padBindings().layout();
    platform::PadBindings pad = settings().padFor(layout);
    // The swap is applied before binding, so the button is bound and named under the same A/B
    // order as the menu shows.
    pad.setAbSwapped(settings().swapAB);
    std::string why;
    if (!pad.bind(capturedAction, button, why)) {
        endCapture(gamepadMenu, "REFUSED: " + why);
        return;
    }
    // The layout read at the start is used again here, so the bindings go back to the same layout
    // they were copied from.
    session.settings.change([&](Settings& s) { s.padFor(layout) = pad; });
    endCapture(gamepadMenu, std::string(nameOf(capturedAction)) + ": " + pad.buttonName(button));
}

// A player with only a pad who took a key's entry leaves it with any pad button.
void OptionsScreen::watchPadWhileWaitingForAKey() {
    if (padButtonPressedAnew() >= 0)
        endCapture(keyboardMenu, "");
}

void OptionsScreen::handle(const SDL_Event& event) {
    // While a key is awaited no event reaches the menu input, so a key that is also a menu command
    // does not move the menu.
    if (capture == Capture::Key) {
        if (event.type == SDL_KEYDOWN)
            takeKey(event.key.keysym.sym);
        return;
    }
    if (capture == Capture::PadButton && event.type == SDL_KEYDOWN &&
        event.key.keysym.sym == SDLK_ESCAPE) {
        endCapture(gamepadMenu, "");
        return;
    }
    // Keys other than Escape still get here during a pad capture. The menu is not asked meanwhile,
    // and endCapture() clears what was noted.
    input.notice(event);
}

void OptionsScreen::frame() {
    input.update();
    // One branch runs each frame, so the press that starts a capture is not also read by it in
    // that frame. Back is tested before the menu, so it leaves the page whichever entry is chosen.
    if (capture == Capture::PadButton) {
        watchPadButtons();
    } else if (capture == Capture::Key) {
        watchPadWhileWaitingForAKey();
    } else if (input.pressed(MenuCommand::Back)) {
        back();
    } else {
        current().handle(input);
    }
}

void OptionsScreen::draw(SDL_Surface* screen) {
    menu().draw(screen, kScreenWidth / 2, kScreenHeight / 2);
}
