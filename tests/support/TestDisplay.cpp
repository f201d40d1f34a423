/*
 * Opens the display, bitmaps and sounds that the tests of one process share, each kept behind a
 * function-local static. The loaders open the display first, and pictures are made in its pixel
 * format.
 */
#include "TestDisplay.h"

#include "shell/BitmapBank.h"
#include "shell/Screen.h"
#include "shell/Sound.h"

#include <cstdlib>
#include <gtest/gtest.h>

SDL_Surface* openTestDisplay() {
    static SDL_Surface* display = [] {
        // The final 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!initScreen())
            std::abort();
        // Stop the mixer's audio thread before the SDL libraries unload at exit; left
        // running, it calls into unloaded code (test programs crashed at exit so on ARM).
        std::atexit([] { SDL_Quit(); });
        return getDisplay();
    }();
    return display;
}

void loadTestBitmaps() {
    static bool loaded = false;
    if (loaded)
        return;
    openTestDisplay();
    // A failed ASSERT returns from this function, so loaded stays false and the next call tries
    // again.
    ASSERT_TRUE(loadBitmaps() && loadExtraPictures())
        << "run the tests from the build tree, where gfx/ is generated";
    loaded = true;
}

void loadTestSounds() {
    static bool loaded = false;
    if (loaded)
        return;
    openTestDisplay();
    loadSounds();
    // Exit handlers run in reverse order, so the sounds are freed before the SDL_Quit registered
    // by openTestDisplay.
    std::atexit(freeSounds);
    loaded = true;
}

Uint32 rgb(Uint8 r, Uint8 g, Uint8 b) {
    return SDL_MapRGB(openTestDisplay()->format, r, g, b);
}

SurfacePtr makeKeyedPicture(int w, int h, Uint32 fill) {
    SDL_PixelFormat* format = openTestDisplay()->format;
    SDL_Surface* surface =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, format->BitsPerPixel, format->Rmask,
                             format->Gmask, format->Bmask, format->Amask);
    SDL_FillRect(surface, nullptr, fill);
    SDL_SetColorKey(surface, SDL_SRCCOLORKEY, rgb(255, 0, 255));
    return SurfacePtr(surface);
}
