#pragma once
// The game's window: what the screen is shown in. The defaults are a screen that is all there
// is (the console's): nothing to name, size or switch to full screen. A platform whose window
// adds something overrides only that (desktop/DesktopWindow.cpp, web/WebWindow.cpp).
#include <SDL.h>

#include <functional>

namespace platform {

class Window {
  public:
    virtual ~Window() = default;

    // Before SDL starts: what the SDL layer underneath should know from the start.
    virtual void setUpVideoDefaults() {}
    // Between SDL's start and the video mode: false, after one line on stderr, when the game
    // cannot be shown (no display, a broken window icon). Otherwise names the window and sizes it.
    virtual bool prepare() { return true; }
    // Once the screen exists: full screen if the player asked for it at start.
    virtual void opened(SDL_Surface*) {}
    // F11 and Alt+Enter.
    virtual void toggleFullscreen(SDL_Surface*) {}

    // Whether full screen is the player's to switch here (a desktop's window; not a handheld's
    // bare screen, nor the page, whose own button does it).
    virtual bool offersFullscreen() const { return false; }
    virtual bool isFullscreen() const { return false; }
    virtual void setFullscreen(bool) {}
    // The largest whole multiple of 320 x 240 the window may take, with room for its frame; 0
    // where the window's size is not the player's to choose.
    virtual int largestScale() const { return 0; }
    // 0: automatic (the size the window opened at); 1 to largestScale(): that multiple. In full
    // screen the choice waits for the window to come back.
    virtual void setScale(int) {}
    // The multiple chosen last (0: automatic).
    virtual int scale() const { return 0; }
};

Window& window();

// Told whenever the player's keys (F11, Alt+Enter) switch full screen, so the setting follows.
void whenFullscreenSwitched(std::function<void(bool fullscreen)> listener);

} // namespace platform
