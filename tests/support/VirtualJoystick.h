#pragma once
// Virtual joysticks of the SDL 2 underneath the SDL 1.2 layer, for tests that press a pad's
// buttons through SDL's own joystick code. The classic SDL 1.2 has none to make. A virtual
// joystick must exist before the game's screen opens joystick 0, so each such test runs in a
// child process of its own.
#include <SDL.h>
#include <dlfcn.h>

// The few calls of the SDL library underneath that make and move a virtual joystick.
struct VirtualJoystickApi {
    int (*initSubSystem)(Uint32);
    int (*attach)(int type, int axes, int buttons, int hats);
    int (*detach)(int index);
    void* (*open)(int index);
    int (*setButton)(void*, int, Uint8);
    int (*setAxis)(void*, int, Sint16);
    int (*setHat)(void*, int, Uint8);

    static VirtualJoystickApi find() {
        void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
        VirtualJoystickApi api{};
        if (!library)
            return api;
        api.initSubSystem = reinterpret_cast<int (*)(Uint32)>(dlsym(library, "SDL_InitSubSystem"));
        api.attach = reinterpret_cast<int (*)(int, int, int, int)>(
            dlsym(library, "SDL_JoystickAttachVirtual"));
        api.detach = reinterpret_cast<int (*)(int)>(dlsym(library, "SDL_JoystickDetachVirtual"));
        api.open = reinterpret_cast<void* (*)(int)>(dlsym(library, "SDL_JoystickOpen"));
        api.setButton = reinterpret_cast<int (*)(void*, int, Uint8)>(
            dlsym(library, "SDL_JoystickSetVirtualButton"));
        api.setAxis = reinterpret_cast<int (*)(void*, int, Sint16)>(
            dlsym(library, "SDL_JoystickSetVirtualAxis"));
        api.setHat = reinterpret_cast<int (*)(void*, int, Uint8)>(
            dlsym(library, "SDL_JoystickSetVirtualHat"));
        return api;
    }
    bool complete() const {
        return initSubSystem && attach && detach && open && setButton && setAxis && setHat;
    }
};

constexpr Uint32 kJoystickSubsystem = 0x200;
constexpr int kVirtualJoystick = 0, kVirtualGameController = 1;
