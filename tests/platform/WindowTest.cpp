// The desktop window: its name, its size on screens of every size, and full screen.
#include "platform/Window.h"
#include "platform/Input.h"
#include "platform/SdlLayer.h"
#include "platform/desktop/DesktopWindow.h"

#include "shell/Screen.h"

#include "ShownWindow.h"
#include "TestDisplay.h"
#include "TestEvents.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

struct Desktop {
    int width, height;
    int scale;   // the window's own choice
    int largest; // the largest the player may choose
};

TEST(WindowScale, IsTheLargestWholeMultipleThatFitsWithRoomForTheFrameUpToThreeUnlessChosen) {
    const Desktop desktops[] = {
        {3840, 2160, 3, 8}, {1920, 1080, 3, 4}, {1366, 768, 2, 2},
        {1280, 800, 3, 3},  {1024, 768, 2, 2},  {800, 600, 2, 2},
        {800, 480, 1, 1},   {640, 480, 1, 1},   {320, 240, 1, 1},
    };
    for (const Desktop& desktop : desktops) {
        EXPECT_EQ(windowScaleFor(desktop.width, desktop.height), desktop.scale)
            << desktop.width << "x" << desktop.height;
        EXPECT_EQ(largestWindowScaleFor(desktop.width, desktop.height), desktop.largest)
            << desktop.width << "x" << desktop.height;
    }
}

TEST(FullScreenScale, IsAWholeMultipleFromTwiceTheGamesSizeUpAndFillsSmallerScreens) {
    const struct {
        int width, height;
        bool wholeMultiples;
    } displays[] = {{1920, 1080, true}, {1366, 768, true}, {800, 480, true}, {640, 480, true},
                    {480, 320, false},  {320, 240, false}, {639, 480, false}};
    for (const auto& display : displays)
        EXPECT_EQ(wholeMultiplesFill(display.width, display.height), display.wholeMultiples)
            << display.width << "x" << display.height;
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

TEST(Window, ShowsItsWholePictureAgainWhenUncoveredRestoredOrResized) {
    SDL_Surface* screen = openTestDisplay();
    if (!shownColourAt(0, 0))
        GTEST_SKIP() << "this SDL does not let the test read what the window shows";
    SDL_Event restored{};
    restored.type = SDL_ACTIVEEVENT;
    restored.active.state = SDL_APPACTIVE;
    restored.active.gain = 1;
    SDL_Event uncovered{};
    uncovered.type = SDL_VIDEOEXPOSE;
    SDL_Event resized{}; // by the window manager, say: the screen stays 320 x 240
    resized.type = SDL_VIDEORESIZE;
    resized.resize.w = 2 * kScreenWidth;
    resized.resize.h = 2 * kScreenHeight;
    const ShownAgain cases[] = {
        {"uncovered", uncovered}, {"restored", restored}, {"resized", resized}};
    for (const ShownAgain& shownAgain : cases)
        for (platform::Phase phase : {platform::Phase::Title, platform::Phase::Play}) {
            SDL_FillRect(screen, nullptr, rgb(0, 0, 255));
            SDL_UpdateRect(screen, 0, 0, 0, 0);
            SDL_FillRect(screen, nullptr, rgb(255, 0, 0)); // drawn, not yet shown
            ASSERT_EQ(shownColourAt(300, 20), 0x0000FFu);

            SDL_Event event = shownAgain.event;
            SDL_PushEvent(&event);
            bool reachedTheGame = false;
            while (platform::nextEvent(event, phase))
                reachedTheGame |= event.type == shownAgain.event.type;

            EXPECT_FALSE(reachedTheGame) << shownAgain.name;
            EXPECT_EQ(shownColourAt(300, 20), 0xFF0000u) << shownAgain.name;
            EXPECT_EQ(shownColourAt(10, 230), 0xFF0000u) << shownAgain.name;
        }
}

// The player's choices of full screen and window size, each left as it was found.
class ScreenChoice : public ::testing::Test {
  protected:
    void SetUp() override {
        screen = openTestDisplay();
        // A colour in each corner, so a picture shown in part, or lost, shows. The corners
        // have no green, which the window shows a shade off full from the screen's 6 bits.
        SDL_FillRect(screen, nullptr, rgb(0, 255, 0));
        for (const Corner& corner : kCorners)
            putPixel(screen, corner.x, corner.y, rgb(corner.red, corner.green, corner.blue));
        SDL_UpdateRect(screen, 0, 0, 0, 0);
    }
    void TearDown() override {
        platform::window().setFullscreen(false);
        platform::window().setScale(0);
    }

    struct Corner {
        int x, y;
        Uint8 red, green, blue;
        Uint32 shown; // as the window shows it
    };
    static constexpr Corner kCorners[] = {{0, 0, 255, 0, 0, 0xFF0000},
                                          {kScreenWidth - 1, 0, 0, 0, 255, 0x0000FF},
                                          {0, kScreenHeight - 1, 255, 0, 255, 0xFF00FF},
                                          {kScreenWidth - 1, kScreenHeight - 1, 0, 0, 0, 0x000000}};

    // The window shows the whole picture at this multiple, and the screen still holds it.
    void expectWholePictureAt(int scale, const char* choice) {
        const std::optional<PixelSize> size = shownSize();
        ASSERT_TRUE(size) << choice;
        EXPECT_EQ(size->width, kScreenWidth * scale) << choice;
        EXPECT_EQ(size->height, kScreenHeight * scale) << choice;
        EXPECT_EQ(getDisplay(), screen) << choice;
        for (const Corner& corner : kCorners) {
            EXPECT_EQ(shownColourAt(corner.x, corner.y), corner.shown)
                << choice << ", shown at " << corner.x << "," << corner.y;
            EXPECT_EQ(getPixel(screen, corner.x, corner.y),
                      rgb(corner.red, corner.green, corner.blue))
                << choice << ", held at " << corner.x << "," << corner.y;
        }
    }

    // The multiple the window opened at, as the SDL 1.2 layer read it.
    static int openedScale() {
        const char* scaling = std::getenv("SDL12COMPAT_WINDOW_SCALING");
        return scaling ? static_cast<int>(std::atof(scaling)) : 1;
    }

    SDL_Surface* screen = nullptr;
};

struct ScaleChoice {
    const char* name;
    int choice, scale; // a scale of 0: the size the window opened at
};

TEST_F(ScreenChoice, EachWindowSizeTakesEffectAtOnceWithTheWholePictureKept) {
    const int largest = platform::window().largestScale();
    if (largest == 0)
        GTEST_SKIP() << "the classic SDL 1.2 library keeps the window at the screen's own size";
    ASSERT_GE(largest, 2) << "the test display is 1024 x 768";
    const ScaleChoice choices[] = {
        {"1x", 1, 1},       {"automatic", 0, 0},     {"1x again", 1, 1},
        {"2x", 2, 2},       {"1x, once more", 1, 1}, {"more than fits", 99, largest},
        {"below 0", -1, 0},
    };
    for (const ScaleChoice& each : choices) {
        platform::window().setScale(each.choice);
        expectWholePictureAt(each.scale == 0 ? openedScale() : each.scale, each.name);
    }
}

TEST_F(ScreenChoice, TheWindowSizeOutlastsFullScreenAndMayBeChosenThere) {
    if (platform::window().largestScale() < 2 || !SDL_WM_ToggleFullScreen(screen))
        GTEST_SKIP() << "this SDL has no window sizes or no full screen to switch to";
    SDL_WM_ToggleFullScreen(screen);
    platform::window().setScale(1);
    platform::window().setFullscreen(true);
    ASSERT_TRUE(platform::window().isFullscreen());
    const std::optional<PixelSize> fullscreen = shownSize();
    ASSERT_TRUE(fullscreen);
    platform::window().setFullscreen(false);
    expectWholePictureAt(1, "back from full screen");

    platform::window().setFullscreen(true);
    platform::window().setScale(2);
    EXPECT_TRUE(platform::window().isFullscreen()) << "a window size chosen in full screen";
    const std::optional<PixelSize> stillFullscreen = shownSize();
    ASSERT_TRUE(stillFullscreen);
    EXPECT_EQ(stillFullscreen->width, fullscreen->width) << "a window size chosen in full screen";
    platform::window().setFullscreen(false);
    expectWholePictureAt(2, "back from full screen, with the size chosen there");
}

TEST_F(ScreenChoice, FullScreenIsOnOrOffAsAskedWhateverItWas) {
    if (!SDL_WM_ToggleFullScreen(screen))
        GTEST_SKIP() << "this SDL video driver cannot switch to full screen";
    SDL_WM_ToggleFullScreen(screen);
    for (bool on : {true, true, false, false, true, false}) {
        platform::window().setFullscreen(on);
        EXPECT_EQ(platform::window().isFullscreen(), on);
        EXPECT_EQ(isFullscreen(), on) << "the screen's own flag";
    }
}

TEST(WindowSize, IsNoChoiceOnTheClassicLibrary) {
    openTestDisplay();
    if (isLayerOverSdl2())
        GTEST_SKIP() << "sdl12-compat sizes its window; this is for the classic SDL 1.2";
    EXPECT_EQ(platform::window().largestScale(), 0);
}

} // namespace
