// The options with nothing but a pad, pressed through SDL's own joystick code on a virtual
// game controller: every entry is reached with the d-pad and taken with a face button or
// START, a pad button is chosen for fire, A and B swap, the pad is looked for again, and the
// way back is always there.
#include "screens/OptionsScreen.h"

#include "ScratchFolder.h"
#include "VirtualJoystick.h"
#include "platform/Input.h"
#include "platform/SdlLayer.h"
#include "playerfiles/HighScores.h"
#include "playerfiles/ReplayShelf.h"
#include "playerfiles/SettingsStore.h"
#include "screens/ScreenStack.h"
#include "shell/BitmapBank.h"
#include "shell/Screen.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// SDL 2's game controller order.
constexpr int kA = 0, kB = 1, kX = 2, kStart = 6, kDpadDown = 12, kDpadRight = 14;

class PadPlayer {
  public:
    PadPlayer(const VirtualJoystickApi& api, void* pad, OptionsScreen& options, ScreenStack& stack)
        : api(api), pad(pad), options(options), stack(stack) {}

    // Pressed for one frame of the options, let go for the next.
    void press(int button) {
        api.setButton(pad, button, 1);
        frame();
        api.setButton(pad, button, 0);
        frame();
    }
    void frame() {
        SDL_PumpEvents();
        if (stack.top() == &options)
            options.frame();
        open = stack.top() == &options;
    }
    // Down the menu to the entry of that name.
    bool reach(const std::string& label) {
        for (int presses = 0; presses < 12; ++presses) {
            if (options.menu().labelOf(options.menu().chosen()) == label)
                return true;
            press(kDpadDown);
        }
        std::fprintf(stderr, "no entry %s\n", label.c_str());
        return false;
    }
    bool open = true;

  private:
    const VirtualJoystickApi& api;
    void* pad;
    OptionsScreen& options;
    ScreenStack& stack;
};

int failures = 0;
void expect(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "not so: %s\n", what);
        ++failures;
    }
}

[[noreturn]] void playWithThePad(const VirtualJoystickApi& api) {
    api.initSubSystem(kJoystickSubsystem);
    void* pad = api.open(api.attach(kVirtualGameController, 6, 15, 0));
    if (!initScreen() || !getJoystick() || !loadBitmaps() || !loadExtraPictures())
        std::exit(2);
    ScratchFolder folder(ScratchFolder::Enter::No);
    SettingsStore settings(folder.path());
    settings.listen("pad.", [](const Settings& now) {
        platform::PadBindings pad = now.padFor(platform::padBindings().layout());
        pad.setAbSwapped(now.swapAB);
        platform::setPadBindings(pad);
    });
    settings.load();
    HighScores scores("");
    ReplayShelf replays("");
    ScreenStack stack;
    const platform::Extras offers = platform::Extras::everything();
    Session session{stack, settings, scores, replays, offers};
    stack.push(std::make_unique<OptionsScreen>(session));
    OptionsScreen& options = *static_cast<OptionsScreen*>(stack.top());
    PadPlayer player(api, pad, options, stack);
    const auto choices = [&settings]() -> const Settings& { return settings.current(); };

    // Every key's entry can be taken and left again with the pad alone.
    expect(player.reach("KEYBOARD"), "KEYBOARD");
    player.press(kA);
    expect(options.page() == OptionsScreen::Page::Keyboard, "the keyboard's page");
    for (int action = 0; action < kChosenKeyActions; ++action) {
        expect(player.reach(nameOf(static_cast<Action>(action))), "a key's entry");
        player.press(kA);
        expect(options.isWaitingForAKey(), "waiting for a key");
        player.press(kA);
        expect(!options.isWaitingForAKey(), "a pad button leaves it");
    }
    expect(player.reach("BACK"), "BACK");
    player.press(kA);
    expect(options.page() == OptionsScreen::Page::Main, "back to the options");

    // X for fire; then A and B swap.
    expect(player.reach("GAMEPAD"), "GAMEPAD");
    player.press(kA);
    expect(player.reach("FIRE"), "FIRE");
    player.press(kA);
    expect(options.isWaitingForAButton(), "waiting for a button");
    player.press(kX);
    expect(choices().controllerPad.controlsOf(Action::Fire) == std::vector<int>{kX}, "X fires");
    expect(platform::padBindings().counts(Action::Fire, kX), "at once, in the game");
    expect(player.reach("SWAP A/B"), "SWAP A/B");
    player.press(kA);
    expect(choices().swapAB, "A and B swapped");
    player.press(kA);
    expect(options.page() == OptionsScreen::Page::Main, "swapped, A goes back");
    expect(player.reach("GAMEPAD"), "GAMEPAD");
    player.press(kB);
    expect(options.page() == OptionsScreen::Page::Gamepad, "swapped, B takes");
    expect(player.reach("BACK"), "BACK");
    player.press(kStart);

    // Looked for again, the pad keeps the player's buttons, and the menu still answers it: with
    // A and B swapped, the east button is the one that takes.
    expect(player.reach("FIND GAMEPADS"), "FIND GAMEPADS");
    player.press(kB);
    expect(getJoystick() != nullptr, "the pad found again");
    expect(platform::padBindings().counts(Action::Fire, kX), "X still fires");

    expect(player.reach("AUTOFIRE"), "AUTOFIRE");
    player.press(kStart);
    expect(choices().autofire, "autofire on");
    expect(player.reach("VOLUME"), "VOLUME");
    player.press(kDpadRight);
    expect(choices().volume == 64, "a step louder, on the volume's steps");
    expect(player.reach("RESET TO DEFAULTS"), "RESET TO DEFAULTS");
    player.press(kStart);
    expect(choices().toText() == Settings().toText(), "the defaults");
    expect(player.reach("BACK"), "BACK");
    player.press(kA);
    expect(!player.open, "the options closed");
    std::exit(failures == 0 ? 0 : 1);
}

TEST(OptionsByPad, ReachAndTakeEveryEntryWithThePadAlone) {
    if (!isLayerOverSdl2())
        GTEST_SKIP() << "the classic SDL 1.2 library makes no virtual joysticks";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", 1);
            setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
            SDL_Init(SDL_INIT_VIDEO);
            const VirtualJoystickApi api = VirtualJoystickApi::find();
            if (!api.complete())
                std::exit(3);
            playWithThePad(api);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
