// The display, joystick 0 and the pixel helpers that the bank and the collision test use.
#include "shell/Screen.h"

#include "platform/Host.h"
#include "platform/Input.h"
#include "platform/Window.h"

#include <cstdio>
#include <cstring>

namespace {
// Valid from initScreen() until exitToMenu(); every drawing goes to this one surface.
SDL_Surface* display = nullptr;
// The console's buttons; null on a desktop without a joystick. The platform reads it in the
// layout it chose, so the two always change together.
SDL_Joystick* joystick = nullptr;

constexpr Uint32 kSubsystems = SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;

bool isOutside(const SDL_Surface* surface, int x, int y) {
    return x < 0 || y < 0 || x >= surface->w || y >= surface->h;
}

Uint8* pixelAddress(SDL_Surface* surface, int x, int y) {
    return static_cast<Uint8*>(surface->pixels) + y * surface->pitch +
           x * surface->format->BytesPerPixel;
}

void openJoystick() {
    joystick = SDL_NumJoysticks() > 0 ? SDL_JoystickOpen(0) : nullptr;
    platform::openGamepad(joystick);
}

// The platform lets go of the pad before it closes, so nothing reads it afterwards.
void closeJoystick() {
    platform::openGamepad(nullptr);
    if (joystick)
        SDL_JoystickClose(joystick);
    joystick = nullptr;
}
} // namespace

bool initScreen() {
    // Where the game shares its thread with a page, the page gets a turn before the screen opens.
    platform::host().loadingStep();
    platform::window().setUpVideoDefaults();
    // A machine without a sound device still plays, silently: when starting everything at
    // once fails, bring up what the game cannot do without one by one.
    if (SDL_Init(kSubsystems) != 0) {
        SDL_InitSubSystem(SDL_INIT_TIMER);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    }
    SDL_ShowCursor(SDL_DISABLE);
    openJoystick();
    if (!platform::window().prepare()) {
        SDL_Quit();
        return false;
    }
    display = SDL_SetVideoMode(kScreenWidth, kScreenHeight, kScreenDepth, 0);
    if (!display) {
        std::fprintf(stderr,
                     "rotorstorm: cannot open the %dx%d %d-bit screen (%s); start the game "
                     "from a desktop session, or set SDL_VIDEODRIVER to a driver that works "
                     "here\n",
                     kScreenWidth, kScreenHeight, kScreenDepth, SDL_GetError());
        SDL_Quit();
        return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    platform::window().opened(display);
    return true;
}

SDL_Surface* getDisplay() {
    return display;
}

SDL_Joystick* getJoystick() {
    return joystick;
}

// SDL 1.2 counts the joysticks only when its joystick subsystem starts: a pad plugged in
// later is found by starting it again.
bool reopenJoystick() {
    closeJoystick();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    openJoystick();
    return joystick != nullptr;
}

// The joystick is left open: shutting SDL down closes it, as it closes everything of SDL's.
void exitToMenu() {
    platform::openGamepad(nullptr);
    joystick = nullptr;
    SDL_FreeSurface(display);
    display = nullptr;
    SDL_Quit();
    platform::host().leaveToMenu();
}

void putPixel(SDL_Surface* surface, int x, int y, Uint32 pixel) {
    if (isOutside(surface, x, y))
        return;
    Uint8* at = pixelAddress(surface, x, y);
    switch (surface->format->BytesPerPixel) {
    case 1:
        *at = static_cast<Uint8>(pixel);
        break;
    case 2: {
        // Copied, not cast: a surface over someone else's memory need not keep its pixels
        // aligned, and ARMv5 cores misread unaligned 16- and 32-bit accesses.
        const Uint16 value = static_cast<Uint16>(pixel);
        std::memcpy(at, &value, sizeof value);
        break;
    }
    case 3: // always low byte first, whatever the machine's byte order
        at[0] = static_cast<Uint8>(pixel);
        at[1] = static_cast<Uint8>(pixel >> 8);
        at[2] = static_cast<Uint8>(pixel >> 16);
        break;
    case 4:
        std::memcpy(at, &pixel, sizeof pixel);
        break;
    default:
        break;
    }
}

Uint32 getPixel(SDL_Surface* surface, int x, int y) {
    if (isOutside(surface, x, y))
        return 0;
    const Uint8* at = pixelAddress(surface, x, y);
    switch (surface->format->BytesPerPixel) {
    case 1:
        return *at;
    case 2: {
        Uint16 value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    case 3:
        return at[0] | at[1] << 8 | at[2] << 16;
    case 4: {
        Uint32 value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    default:
        return 0;
    }
}

bool isColourKey(SDL_Surface* surface, int x, int y) {
    return getPixel(surface, x, y) == surface->format->colorkey;
}

void replaceColour(SDL_Surface* surface, Uint32 from, Uint32 to) {
    for (int x = 0; x < surface->w; ++x)
        for (int y = 0; y < surface->h; ++y)
            if (getPixel(surface, x, y) == from)
                putPixel(surface, x, y, to);
}
