// The game's window on a Linux desktop: its name and icon, a size that suits the screen,
// full screen on request, and a clear word when there is no display at all.
#include "platform/desktop/DesktopWindow.h"

#include "platform/SdlLayer.h"
#include "platform/Window.h"

#include "shell/BitmapBank.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
constexpr const char* kCaption = "Rotorstorm";
constexpr int kIconPicture = picture::kChopperCentre; // the player's helicopter
constexpr Uint8 kKeyRed = 255, kKeyGreen = 0, kKeyBlue = 255;
// Window managers show icons at 16 to 64 pixels; X refuses one that is megabytes large.
constexpr int kLargestIconSide = 256;

// Room left on the desktop for the window's frame and the desktop's own panels.
constexpr int kFrameRoomAcross = 16, kFrameRoomAlong = 64;
constexpr int kLargestDefaultScale = 3;

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// SDL falls back to drivers that draw into memory only when it finds no display; a player
// who chose one by name (tests, the headless tools) meant it.
bool hasNoDisplay() {
    char driver[32] = "";
    if (!SDL_VideoDriverName(driver, sizeof driver))
        return false; // no video at all: opening the screen fails and says so
    const bool invisible =
        std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    return invisible && !isSet("SDL_VIDEODRIVER");
}

// The icon passes the checks of every other picture: a picture the game cannot use stops it
// here, with the same one line. One too large for an icon leaves the window the desktop's.
bool setIcon() {
    SDL_Surface* icon = readPicture(picture::kFiles[kIconPicture].path, PictureWarnings::Quiet);
    if (!icon)
        return false;
    if (icon->w <= kLargestIconSide && icon->h <= kLargestIconSide) {
        SDL_SetColorKey(icon, SDL_SRCCOLORKEY,
                        SDL_MapRGB(icon->format, kKeyRed, kKeyGreen, kKeyBlue));
        SDL_WM_SetIcon(icon, nullptr);
    }
    SDL_FreeSurface(icon);
    return true;
}

// A handheld's screen has no desktop around the game (SDL draws straight to it): the game
// is always the whole screen there, and neither full screen nor a window's size is a choice.
bool drawsOnABareScreen() {
    char driver[32] = "";
    if (!SDL_VideoDriverName(driver, sizeof driver))
        return false;
    for (const char* bare : {"kmsdrm", "fbcon", "mali", "vivante", "rpi", "directfb"})
        if (std::strcmp(driver, bare) == 0)
            return true;
    return false;
}

// The desktop's size, as SDL saw it before the screen was opened; 0 when unknown.
PixelSize desktop;
// The window's size as it opened, which an automatic choice returns to (nothing known on the
// classic library), and the player's whole multiple since (0: automatic).
PixelSize openedWindow;
int chosenScale = 0;

void noteDesktopSize() {
    const SDL_VideoInfo* video = SDL_GetVideoInfo();
    if (video && video->current_w > 0 && video->current_h > 0)
        desktop = {video->current_w, video->current_h};
}

// The SDL 1.2 layer over SDL 2 scales the window by this variable; the classic library
// ignores it and opens the screen at its own size.
void chooseWindowScale() {
    if (isSet("SDL12COMPAT_WINDOW_SCALING") || desktop.width == 0)
        return;
    const std::string scale = std::to_string(windowScaleFor(desktop.width, desktop.height));
    setenv("SDL12COMPAT_WINDOW_SCALING", scale.c_str(), 1);
}

// The window at the player's size: as it opened, or their whole multiple. False where the
// window's size is not the game's to set.
bool resizeToChosenScale() {
    return resizeWindow(chosenScale == 0
                            ? openedWindow
                            : PixelSize{kScreenWidth * chosenScale, kScreenHeight * chosenScale});
}
} // namespace

namespace {
class DesktopWindow : public platform::Window {
  public:
    void setUpVideoDefaults() override {
        // Pixel art stays sharp when the layer over SDL 2 scales it, unless the player chose.
        setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 0);
    }

    bool prepare() override {
        if (hasNoDisplay()) {
            std::fprintf(stderr,
                         "rotorstorm: no display was found, so there is nowhere to show the game; "
                         "start it in a desktop session, or set SDL_VIDEODRIVER=dummy to run it "
                         "without a window on purpose\n");
            return false;
        }
        // Without video there is no window to name; the classic SDL 1.2 crashes setting an
        // icon then. Opening the screen fails next and says why.
        if (!SDL_WasInit(SDL_INIT_VIDEO))
            return true;
        SDL_WM_SetCaption(kCaption, kCaption);
        if (!setIcon())
            return false;
        noteDesktopSize();
        chooseWindowScale();
        return true;
    }

    void opened(SDL_Surface* screen) override {
        openedWindow = windowSize().value_or(PixelSize{});
        scaleByWholeMultiples(wholeMultiplesFill(desktop.width, desktop.height));
        const char* fullscreen = std::getenv("ROTORSTORM_FULLSCREEN");
        if (fullscreen && std::strcmp(fullscreen, "1") == 0)
            toggleFullscreen(screen);
    }

    // Full screen keeps the picture's shape, centred, with every game pixel the same size: the
    // largest whole multiple of the screen that fits the display. Back in a window, the window
    // takes the player's size again, which not every window system restores by itself.
    void toggleFullscreen(SDL_Surface* screen) override {
        SDL_WM_ToggleFullScreen(screen);
        scaleByWholeMultiples(wholeMultiplesFill(desktop.width, desktop.height));
        if (!(screen->flags & SDL_FULLSCREEN))
            resizeToChosenScale();
        SDL_UpdateRect(screen, 0, 0, 0, 0); // the whole picture again, at its new size
    }

    bool offersFullscreen() const override { return !drawsOnABareScreen(); }

    bool isFullscreen() const override {
        const SDL_Surface* screen = getDisplay();
        return screen && (screen->flags & SDL_FULLSCREEN) && offersFullscreen();
    }

    void setFullscreen(bool on) override {
        if (getDisplay() && isFullscreen() != on)
            toggleFullscreen(getDisplay());
    }

    int largestScale() const override {
        if (drawsOnABareScreen() || !windowSize())
            return 0;
        return largestWindowScaleFor(desktop.width, desktop.height);
    }

    void setScale(int scale) override {
        chosenScale = std::clamp(scale, 0, largestScale());
        // In full screen the window takes the choice when it comes back.
        if (isFullscreen() || !resizeToChosenScale())
            return;
        centreWindow(); // where it stays on the desktop, whatever its new size
        SDL_UpdateRect(getDisplay(), 0, 0, 0, 0);
    }

    int scale() const override { return chosenScale; }
};
} // namespace

platform::Window& platform::window() {
    static DesktopWindow desktopWindow;
    return desktopWindow;
}

int largestWindowScaleFor(int desktopWidth, int desktopHeight) {
    const int across = (desktopWidth - kFrameRoomAcross) / kScreenWidth;
    const int along = (desktopHeight - kFrameRoomAlong) / kScreenHeight;
    return std::max(std::min(across, along), 1);
}

// 3 at most, which suits the common desktops and keeps pixels sharp.
int windowScaleFor(int desktopWidth, int desktopHeight) {
    return std::min(largestWindowScaleFor(desktopWidth, desktopHeight), kLargestDefaultScale);
}

// A whole multiple fills a screen well from twice the game's size up (2 times on a handheld's
// 640 x 480, 4 on 1920 x 1080). A smaller screen, 480 x 320 say, would show the game at its
// own small size in a wide frame: there it fills the screen as far as its shape allows.
bool wholeMultiplesFill(int displayWidth, int displayHeight) {
    return displayWidth == 0 ||
           std::min(displayWidth / kScreenWidth, displayHeight / kScreenHeight) >= 2;
}
