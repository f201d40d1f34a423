// Joystick 0 as the game reads it, on a virtual joystick of the SDL underneath: every case
// needs a process where that joystick exists before the screen is opened (or is plugged in
// or out after), so each runs in a child of its own (a gtest death test re-runs just that
// case).
#include "platform/Input.h"
#include "platform/SdlLayer.h"
#include "shell/Buttons.h"
#include "shell/Screen.h"

#include "HeldButtonsProbe.h"
#include "TestEvents.h"
#include "VirtualJoystick.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

struct Probe {
    const char* what;
    std::vector<int> buttons; // pressed on the device
    int hat;                  // SDL_HAT_* bits, when the device has a hat
    Sint16 across, along;     // the first two axes
    std::set<int> held;       // console buttons the game must see
};

struct Device {
    const char* name;
    int axes, buttons, hats;
    bool asGameController; // SDL's game controller mode, with a pad SDL knows
    int startButton;       // the pad's own button that leaves the title
    std::vector<Probe> probes;
};

void PrintTo(const Device& device, std::ostream* out) {
    *out << device.name;
}

std::string describe(const std::set<int>& buttons) {
    std::string text = "{";
    for (int button : buttons)
        text += " " + std::to_string(button);
    return text + " }";
}

// Plugs the device in; its index among the SDL underneath's joysticks.
int plugIn(const Device& device, const VirtualJoystickApi& api) {
    return api.attach(device.asGameController ? kVirtualGameController : kVirtualJoystick,
                      device.axes, device.buttons, device.hats);
}

// How many of the device's probes, and its START, the game reads wrongly as joystick 0.
int wrongReadings(const Device& device, const VirtualJoystickApi& api, void* pad) {
    int wrong = 0;
    if (!platform::isStartButtonPress(joyButton(SDL_JOYBUTTONDOWN, device.startButton))) {
        std::fprintf(stderr, "the title does not start on button %d\n", device.startButton);
        ++wrong;
    }
    for (const Probe& probe : device.probes) {
        for (int button = 0; button < device.buttons; ++button)
            api.setButton(pad, button, 0);
        for (int button : probe.buttons)
            api.setButton(pad, button, 1);
        if (device.hats)
            api.setHat(pad, 0, static_cast<Uint8>(probe.hat));
        if (device.axes >= 2) {
            api.setAxis(pad, 0, probe.across);
            api.setAxis(pad, 1, probe.along);
        }
        SDL_PumpEvents(); // as the frame loop's event polling does
        const std::set<int> seen = heldButtons();
        if (seen != probe.held) {
            std::fprintf(stderr, "%s: held %s, expected %s\n", probe.what, describe(seen).c_str(),
                         describe(probe.held).c_str());
            ++wrong;
        }
    }
    return wrong;
}

// Runs in the child: exits 0 when every probe shows the expected console buttons.
[[noreturn]] void playDevice(const Device& device, const VirtualJoystickApi& api) {
    api.initSubSystem(kJoystickSubsystem);
    void* pad = api.open(plugIn(device, api));
    if (!initScreen() || !getJoystick()) {
        std::fprintf(stderr, "joystick 0 was not opened\n");
        std::exit(2);
    }
    std::exit(wrongReadings(device, api, pad) == 0 ? 0 : 1);
}

// The dummy window never has the focus, and SDL drops joystick input for an unfocused window
// unless told otherwise.
void allowJoystickInputWithoutFocus() {
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
}

// Loads the library underneath, to reach its joysticks; exits when it has none to make.
VirtualJoystickApi virtualJoysticks() {
    SDL_Init(SDL_INIT_VIDEO);
    const VirtualJoystickApi api = VirtualJoystickApi::find();
    if (!api.complete()) {
        std::fprintf(stderr, "no virtual joysticks in this SDL\n");
        std::exit(3);
    }
    return api;
}

constexpr const char* kNoVirtualJoysticks =
    "the classic SDL 1.2 library makes no virtual joysticks";

class JoystickButtons : public ::testing::TestWithParam<Device> {};

TEST_P(JoystickButtons, StandForTheConsoleButtons) {
    // Virtual joysticks come from the SDL 2 underneath the 1.2 layer; the classic library
    // has none to make.
    if (!isLayerOverSdl2())
        GTEST_SKIP() << kNoVirtualJoysticks;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (GetParam().asGameController)
                setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", 1);
            allowJoystickInputWithoutFocus();
            playDevice(GetParam(), virtualJoysticks());
        },
        ::testing::ExitedWithCode(0), "");
}

constexpr Sint16 kFull = 32767, kSlight = 8000;

INSTANTIATE_TEST_SUITE_P(
    Devices, JoystickButtons,
    ::testing::Values(
        Device{"ConsoleButtonsByNumber",
               0,
               18,
               0,
               false,
               kButtonStart,
               {{"nothing", {}, 0, 0, 0, {}},
                {"up-left", {kButtonUpLeft}, 0, 0, 0, {kButtonUpLeft}},
                {"fire and volume down",
                 {kButtonFire, kButtonVolumeDown},
                 0,
                 0,
                 0,
                 {kButtonFire, kButtonVolumeDown}},
                {"start and select",
                 {kButtonStart, kButtonSelect},
                 0,
                 0,
                 0,
                 {kButtonStart, kButtonSelect}}}},
        Device{"GamepadWithAHat",
               2,
               11,
               1,
               false,
               7,
               {{"nothing", {}, SDL_HAT_CENTERED, 0, 0, {}},
                {"hat up-left", {}, SDL_HAT_LEFTUP, 0, 0, {kButtonUp, kButtonLeft}},
                {"hat down-right", {}, SDL_HAT_RIGHTDOWN, 0, 0, {kButtonDown, kButtonRight}},
                {"stick ignored beside a hat", {}, SDL_HAT_CENTERED, -kFull, kFull, {}},
                {"first button", {0}, SDL_HAT_CENTERED, 0, 0, {kButtonFire}},
                {"second button", {1}, SDL_HAT_CENTERED, 0, 0, {kButtonFire}},
                {"start button", {7}, SDL_HAT_CENTERED, 0, 0, {kButtonStart}},
                {"back button", {6}, SDL_HAT_CENTERED, 0, 0, {kButtonSelect}},
                {"other buttons", {2, 3, 8, 10}, SDL_HAT_CENTERED, 0, 0, {}}}},
        Device{"GamepadWithOnlyAStick",
               2,
               8,
               0,
               false,
               7,
               {{"resting", {}, 0, 0, 0, {}},
                {"slightly pushed", {}, 0, kSlight, -kSlight, {}},
                {"left", {}, 0, -kFull, 0, {kButtonLeft}},
                {"down-right", {}, 0, kFull, kFull, {kButtonDown, kButtonRight}},
                {"up", {}, 0, 0, -kFull, {kButtonUp}}}},
        // Any pad in SDL's controller database, by SDL 2's standard order: A, B, X, Y, Back,
        // Guide, Start, the sticks' buttons, the shoulders, then the d-pad.
        Device{"StandardGameController",
               6,
               15,
               0,
               true,
               6,
               {{"nothing", {}, 0, 0, 0, {}},
                {"d-pad up and left", {11, 13}, 0, 0, 0, {kButtonUp, kButtonLeft}},
                {"d-pad down and right", {12, 14}, 0, 0, 0, {kButtonDown, kButtonRight}},
                {"left stick up-right", {}, 0, kFull, -kFull, {kButtonUp, kButtonRight}},
                {"left stick slightly pushed", {}, 0, kSlight, kSlight, {}},
                {"south face button", {0}, 0, 0, 0, {kButtonFire}},
                {"east face button", {1}, 0, 0, 0, {kButtonFire}},
                {"start and back", {6, 4}, 0, 0, 0, {kButtonStart, kButtonSelect}},
                {"shoulders", {10}, 0, 0, 0, {kButtonVolumeUp}},
                {"left shoulder", {9}, 0, 0, 0, {kButtonVolumeDown}},
                {"west, north, guide and the sticks", {2, 3, 5, 7, 8}, 0, 0, 0, {}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A pad plugged in or out after the screen opened, then the joysticks looked for again.
struct Replug {
    const char* name;
    const Device* atStart;      // plugged in before the screen opens, or none
    bool unpluggedAfter;        // that pad is unplugged once the screen is open
    const Device* pluggedLater; // plugged in once the screen is open, or none
};

void PrintTo(const Replug& replug, std::ostream* out) {
    *out << replug.name;
}

const Device kConsolePad{
    "ConsolePad", 0, 18, 0, false, kButtonStart, {{"fire", {kButtonFire}, 0, 0, 0, {kButtonFire}}}};
const Device kPadWithAHat{"PadWithAHat",
                          2,
                          11,
                          1,
                          false,
                          7,
                          {{"hat up-left", {}, SDL_HAT_LEFTUP, 0, 0, {kButtonUp, kButtonLeft}},
                           {"first button", {0}, SDL_HAT_CENTERED, 0, 0, {kButtonFire}},
                           {"start button", {7}, SDL_HAT_CENTERED, 0, 0, {kButtonStart}}}};

// Without a pad nothing is held, and a joystick button keeps the handheld's numbers.
int wrongReadingsWithoutAPad() {
    SDL_PumpEvents();
    int wrong = 0;
    if (!heldButtons().empty()) {
        std::fprintf(stderr, "held %s without a pad\n", describe(heldButtons()).c_str());
        ++wrong;
    }
    if (!platform::isStartButtonPress(joyButton(SDL_JOYBUTTONDOWN, kButtonStart))) {
        std::fprintf(stderr, "START is not the handheld's button %d\n", kButtonStart);
        ++wrong;
    }
    return wrong;
}

// Runs in the child: exits 0 when joystick 0, looked for again (twice, as a player may ask),
// is the pad plugged in now, read in its own layout.
[[noreturn]] void replugAndLookAgain(const Replug& replug) {
    const bool virtualPads = replug.atStart || replug.pluggedLater;
    const VirtualJoystickApi api = virtualPads ? virtualJoysticks() : VirtualJoystickApi{};
    if (virtualPads)
        api.initSubSystem(kJoystickSubsystem);
    const int first = replug.atStart ? plugIn(*replug.atStart, api) : -1;
    if (!initScreen() || (getJoystick() != nullptr) != (replug.atStart != nullptr)) {
        std::fprintf(stderr, "joystick 0 at the start is not the pad plugged in then\n");
        std::exit(2);
    }
    if (replug.unpluggedAfter)
        api.detach(first);
    void* later = replug.pluggedLater ? api.open(plugIn(*replug.pluggedLater, api)) : nullptr;
    if (later && !replug.atStart && SDL_NumJoysticks() != 0) {
        std::fprintf(stderr, "SDL 1.2 counted a pad plugged in after its start by itself\n");
        std::exit(2);
    }
    int wrong = 0;
    for (int time = 1; time <= 2; ++time) {
        const bool found = reopenJoystick();
        if (found != (later != nullptr) || (getJoystick() != nullptr) != found) {
            std::fprintf(stderr, "looking again (%d): found %d, joystick 0 %s\n", time, found,
                         getJoystick() ? "open" : "none");
            ++wrong;
        }
    }
    wrong += later ? wrongReadings(*replug.pluggedLater, api, later) : wrongReadingsWithoutAPad();
    std::exit(wrong == 0 ? 0 : 1);
}

class JoystickLookedForAgain : public ::testing::TestWithParam<Replug> {};

TEST_P(JoystickLookedForAgain, IsThePadPluggedInNowReadInItsOwnLayout) {
    const Replug& replug = GetParam();
    if ((replug.atStart || replug.pluggedLater) && !isLayerOverSdl2())
        GTEST_SKIP() << kNoVirtualJoysticks;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            allowJoystickInputWithoutFocus();
            replugAndLookAgain(replug);
        },
        ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Replugs, JoystickLookedForAgain,
    ::testing::Values(Replug{"NoPadAtAll", nullptr, false, nullptr},
                      Replug{"PluggedInAfterTheStart", nullptr, false, &kPadWithAHat},
                      Replug{"UnpluggedAfterTheStart", &kPadWithAHat, true, nullptr},
                      Replug{"SwappedForAnotherKind", &kConsolePad, true, &kPadWithAHat}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
