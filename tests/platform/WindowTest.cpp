// The desktop window: its name, its size on screens of every size, and full screen.
#include "platform/Platform.h"
#include "platform/desktop/DesktopWindow.h"

#include "shell/Screen.h"

#include "ShownWindow.h"
#include "TestDisplay.h"
#include "TestEvents.h"

#include <gtest/gtest.h>

namespace {

struct Desktop {
    int width, height, scale;
};

TEST(WindowScale, IsTheLargestWholeMultipleThatFitsWithRoomForTheFrameUpToThree) {
    const Desktop desktops[] = {
        {3840, 2160, 3}, {1920, 1080, 3}, {1366, 768, 2}, {1280, 800, 3}, {1024, 768, 2},
        {800, 600, 2},   {800, 480, 1},   {640, 480, 1},  {320, 240, 1},
    };
    for (const Desktop& desktop : desktops)
        EXPECT_EQ(windowScaleFor(desktop.width, desktop.height), desktop.scale)
            << desktop.width << "x" << desktop.height;
}

TEST(Window, IsCalledRotorstorm) {
    openTestDisplay();
    char* title = nullptr;
    char* icon = nullptr;
    SDL_WM_GetCaption(&title, &icon);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title, "Rotorstorm");
}

bool isFullscreen() {
    return getDisplay()->flags & SDL_FULLSCREEN;
}

struct FullscreenKey {
    const char* name;
    SDL_Event event;
    bool toggles;
};

TEST(Fullscreen, F11AndAltEnterToggleItBothWaysAndOtherKeysDoNot) {
    openTestDisplay();
    // The classic SDL 1.2 library's dummy driver has no full screen to switch to.
    if (!SDL_WM_ToggleFullScreen(getDisplay()))
        GTEST_SKIP() << "this SDL video driver cannot switch to full screen";
    SDL_WM_ToggleFullScreen(getDisplay());
    const FullscreenKey keys[] = {
        {"F11", keyDown(SDLK_F11), true},
        {"Alt+Enter", keyDown(SDLK_RETURN, KMOD_LALT), true},
        {"right Alt+keypad Enter", keyDown(SDLK_KP_ENTER, KMOD_RALT), true},
        {"Enter", keyDown(SDLK_RETURN), false},
        {"F10", keyDown(SDLK_F10), false},
    };
    for (const FullscreenKey& key : keys) {
        for (platform::Phase phase : {platform::Phase::Title, platform::Phase::Play}) {
            const bool before = isFullscreen();
            SDL_Event event = key.event;
            SDL_PushEvent(&event);
            bool reachedTheGame = false; // switching itself may queue window events
            while (platform::nextEvent(event, phase))
                reachedTheGame |= event.type == SDL_KEYDOWN;
            EXPECT_EQ(reachedTheGame, !key.toggles) << key.name;
            EXPECT_EQ(isFullscreen(), key.toggles ? !before : before) << key.name;
        }
        EXPECT_FALSE(isFullscreen()) << key.name << " twice leaves the window as it was";
    }
}

// Uncovered, or shown again after being minimised, the window has lost its picture while the
// screen surface still holds it: the title, the game, the pause sign. It is shown again at
// once, whatever the screen, without waiting for a key or the next frame.
struct ShownAgain {
    const char* name;
    SDL_Event event;
};

TEST(Window, ShowsItsWholePictureAgainWhenUncoveredOrRestored) {
    SDL_Surface* screen = openTestDisplay();
    if (!shownColourAt(0, 0))
        GTEST_SKIP() << "this SDL does not let the test read what the window shows";
    SDL_Event restored{};
    restored.type = SDL_ACTIVEEVENT;
    restored.active.state = SDL_APPACTIVE;
    restored.active.gain = 1;
    SDL_Event uncovered{};
    uncovered.type = SDL_VIDEOEXPOSE;
    const ShownAgain cases[] = {{"uncovered", uncovered}, {"restored", restored}};
    for (const ShownAgain& shownAgain : cases)
        for (platform::Phase phase : {platform::Phase::Title, platform::Phase::Play}) {
            SDL_FillRect(screen, nullptr, rgb(0, 0, 255));
            SDL_UpdateRect(screen, 0, 0, 0, 0);
            SDL_FillRect(screen, nullptr, rgb(255, 0, 0)); // drawn, not yet shown
            ASSERT_EQ(shownColourAt(300, 20), 0x0000FFu);

            SDL_Event event = shownAgain.event;
            SDL_PushEvent(&event);
            while (platform::nextEvent(event, phase)) {
            }

            EXPECT_EQ(shownColourAt(300, 20), 0xFF0000u) << shownAgain.name;
            EXPECT_EQ(shownColourAt(10, 230), 0xFF0000u) << shownAgain.name;
        }
}

} // namespace
