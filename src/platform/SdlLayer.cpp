#include "platform/SdlLayer.h"

#include <SDL.h>
#include <dlfcn.h>

namespace {
constexpr Uint8 kFirstLayerVersion = 50;
constexpr const char* kSdl2Library = "libSDL2-2.0.so.0";

// SDL 2's own calls, reached in the copy the layer has already loaded.
template <typename Function> Function sdl2Call(const char* name) {
    static void* library = dlopen(kSdl2Library, RTLD_LAZY | RTLD_NOLOAD);
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

// The SDL 2 window the layer draws the screen into, or null: the classic library, or no
// screen yet.
void* layerWindow() {
    if (!isLayerOverSdl2())
        return nullptr;
    using GetWindow = void* (*)();
    const auto window = reinterpret_cast<GetWindow>(dlsym(RTLD_DEFAULT, "SDL12COMPAT_GetWindow"));
    return window ? window() : nullptr;
}
} // namespace

bool isLayerOverSdl2() {
    return SDL_Linked_Version()->patch >= kFirstLayerVersion;
}

bool scaleByWholeMultiples(bool on) {
    // The renderer that draws the screen into the layer's window is that window's.
    using GetRenderer = void* (*)(void* window);
    using SetIntegerScale = int (*)(void* renderer, int enable);
    void* window = layerWindow();
    const auto rendererOf = sdl2Call<GetRenderer>("SDL_GetRenderer");
    const auto setIntegerScale = sdl2Call<SetIntegerScale>("SDL_RenderSetIntegerScale");
    if (!window || !rendererOf || !setIntegerScale)
        return false;
    void* renderer = rendererOf(window);
    return renderer && setIntegerScale(renderer, on ? 1 : 0) == 0;
}

std::optional<PixelSize> windowSize() {
    using GetWindowSize = void (*)(void* window, int* width, int* height);
    void* window = layerWindow();
    const auto sizeOf = sdl2Call<GetWindowSize>("SDL_GetWindowSize");
    if (!window || !sizeOf)
        return std::nullopt;
    PixelSize size;
    sizeOf(window, &size.width, &size.height);
    return size;
}

// The layer draws the screen through a renderer whose logical size is the screen's, so a
// window of another size shows the same picture scaled; the screen surface is left alone.
// (Setting the video mode again would also take SDL12COMPAT_WINDOW_SCALING anew, but the
// layer frees the screen's pixels then, and the picture with them.)
bool resizeWindow(PixelSize size) {
    using SetWindowSize = void (*)(void* window, int width, int height);
    void* window = layerWindow();
    const auto resize = sdl2Call<SetWindowSize>("SDL_SetWindowSize");
    if (!window || !resize || size.width <= 0 || size.height <= 0)
        return false;
    resize(window, size.width, size.height);
    return true;
}

void centreWindow() {
    using SetWindowPosition = void (*)(void* window, int x, int y);
    constexpr int kCentred = 0x2FFF0000; // SDL 2's SDL_WINDOWPOS_CENTERED
    void* window = layerWindow();
    const auto move = sdl2Call<SetWindowPosition>("SDL_SetWindowPosition");
    if (window && move)
        move(window, kCentred, kCentred);
}
