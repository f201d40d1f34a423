#include "ShownWindow.h"

#include "platform/SdlLayer.h"
#include "shell/Screen.h"

#include <dlfcn.h>

namespace {
// The few SDL 2 structures read here, as SDL 2 lays them out.
struct Sdl2Format {
    Uint32 format;
    void* palette;
    Uint8 bitsPerPixel, bytesPerPixel;
};
struct Sdl2Surface {
    Uint32 flags;
    Sdl2Format* format;
    int w, h, pitch;
    void* pixels;
};

// The SDL 2 window's own surface, in 32-bit pixels; null where it cannot be read.
const Sdl2Surface* shownSurface() {
    if (!isLayerOverSdl2())
        return nullptr;
    void* sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    const auto window = reinterpret_cast<void* (*)()>(dlsym(RTLD_DEFAULT, "SDL12COMPAT_GetWindow"));
    const auto surfaceOf =
        sdl2 ? reinterpret_cast<Sdl2Surface* (*)(void*)>(dlsym(sdl2, "SDL_GetWindowSurface"))
             : nullptr;
    if (!window || !surfaceOf || !window())
        return nullptr;
    const Sdl2Surface* shown = surfaceOf(window());
    return shown && shown->format->bytesPerPixel == 4 ? shown : nullptr;
}
} // namespace

std::optional<Uint32> shownColourAt(int x, int y) {
    const Sdl2Surface* shown = shownSurface();
    if (!shown)
        return std::nullopt;
    // The window may be a whole multiple of the screen.
    const int scale = shown->w / kScreenWidth;
    const Uint8* row = static_cast<const Uint8*>(shown->pixels) + y * scale * shown->pitch;
    return reinterpret_cast<const Uint32*>(row)[x * scale] & 0xFFFFFF;
}

std::optional<PixelSize> shownSize() {
    const Sdl2Surface* shown = shownSurface();
    if (!shown)
        return std::nullopt;
    return PixelSize{shown->w, shown->h};
}
