// The game's window in a web page: the page's canvas, which always exists and always shows,
// named by the page's own title. Full screen is the page's, on the player's key or its button;
// the page sizes the canvas to its layout. Browsers let a page go full screen only on the
// player's key press or click, so it never starts that way.
#include "platform/Window.h"

namespace {
class PageCanvas : public platform::Window {
  public:
    void toggleFullscreen(SDL_Surface* screen) override { SDL_WM_ToggleFullScreen(screen); }
};
} // namespace

platform::Window& platform::window() {
    static PageCanvas canvas;
    return canvas;
}
