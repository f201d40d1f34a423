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
} // namespace

bool isLayerOverSdl2() {
    return SDL_Linked_Version()->patch >= kFirstLayerVersion;
}

bool keepWholeMultiples() {
    if (!isLayerOverSdl2())
        return false;
    // The layer names its SDL 2 window; the renderer that draws the screen into it is that
    // window's.
    using GetWindow = void* (*)();
    using GetRenderer = void* (*)(void* window);
    using SetIntegerScale = int (*)(void* renderer, int enable);
    const auto window = reinterpret_cast<GetWindow>(dlsym(RTLD_DEFAULT, "SDL12COMPAT_GetWindow"));
    const auto rendererOf = sdl2Call<GetRenderer>("SDL_GetRenderer");
    const auto setIntegerScale = sdl2Call<SetIntegerScale>("SDL_RenderSetIntegerScale");
    if (!window || !rendererOf || !setIntegerScale || !window())
        return false;
    void* renderer = rendererOf(window());
    return renderer && setIntegerScale(renderer, 1) == 0;
}
