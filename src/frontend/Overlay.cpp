/*
 * Copies the screen when built and lays that copy under each drawing, so draw does not meet its
 * own last frame. show updates the display only when the result differs from the last one; the
 * destructor puts the copy back.
 */
#include "frontend/Overlay.h"

#include <cstring>

Overlay::Overlay(SDL_Surface* screen) : screen(screen), before(copyOf(screen)) {}

Overlay::~Overlay() {
    SDL_BlitSurface(before.get(), nullptr, screen, nullptr);
    SDL_UpdateRect(screen, 0, 0, 0, 0);
}

Overlay::Surface Overlay::copyOf(SDL_Surface* screen) {
    return Surface(SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE));
}

void Overlay::show(const std::function<void(SDL_Surface*)>& draw) {
    SDL_BlitSurface(before.get(), nullptr, screen, nullptr);
    draw(screen);
    if (lastShown && !differsFromLastShown())
        return;
    SDL_UpdateRect(screen, 0, 0, 0, 0);
    if (lastShown)
        SDL_BlitSurface(screen, nullptr, lastShown.get(), nullptr);
    else
        lastShown = copyOf(screen);
}

bool Overlay::differsFromLastShown() const {
    // Without the lock the pixels cannot be read, so the frame counts as changed.
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0)
        return true;
    bool differs = false;
    // Compares the visible width only, as the two surfaces may have different pitches.
    const std::size_t rowBytes = static_cast<std::size_t>(screen->w) * screen->format->BytesPerPixel;
    for (int y = 0; y < screen->h && !differs; ++y)
        differs = std::memcmp(static_cast<const Uint8*>(screen->pixels) + y * screen->pitch,
                              static_cast<const Uint8*>(lastShown->pixels) + y * lastShown->pitch,
                              rowBytes) != 0;
    if (SDL_MUSTLOCK(screen))
        SDL_UnlockSurface(screen);
    return differs;
}
