#pragma once
// A screen drawn over what the screen showed when it opened (the pause's menu over the
// standing game, the options over the title or the pause), which comes back when it closes.
// A frame is shown only when it differs from the last one shown, so a menu left alone costs
// the display nothing, and a page counting the game's frames sees the game stand still.
#include <SDL.h>
#include <functional>
#include <memory>

class Overlay {
  public:
    explicit Overlay(SDL_Surface* screen);
    // Shows again what the screen showed before.
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // What the screen showed before, with what draw puts over it.
    void show(const std::function<void(SDL_Surface*)>& draw);

  private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
    static Surface copyOf(SDL_Surface* screen);
    bool differsFromLastShown() const;

    SDL_Surface* screen;
    Surface before;
    Surface lastShown; // none until the first frame
};
