/* The game's own picture, for the port's screen-size check. Loaded into the game with
 * LD_PRELOAD (through qemu's QEMU_SET_ENV), it keeps the last frame the game showed in the BMP
 * file named by SCREEN_PROBE_FILE: each time the game puts its screen on show and the screen
 * differs from the frame kept, the new one replaces it (written beside it, then renamed, so
 * the file always holds a whole frame). The check compares a screenshot of the display with
 * this frame. */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void* kept;
static size_t keptSize;

/* Copies the screen into the frame kept; returns whether it differed. */
static int keepScreen(SDL_Surface* screen) {
    const size_t size = (size_t)screen->pitch * screen->h;
    if (size == keptSize && memcmp(kept, screen->pixels, size) == 0)
        return 0;
    void* copy = realloc(kept, size);
    if (!copy)
        return 0;
    kept = copy;
    keptSize = size;
    memcpy(kept, screen->pixels, size);
    return 1;
}

static void keepFrame(void) {
    const char* path = getenv("SCREEN_PROBE_FILE");
    SDL_Surface* screen = SDL_GetVideoSurface();
    if (!path || !screen || SDL_LockSurface(screen) != 0)
        return;
    const int changed = keepScreen(screen);
    SDL_UnlockSurface(screen);
    char written[4096];
    snprintf(written, sizeof written, "%s.new", path);
    if (changed && SDL_SaveBMP(screen, written) == 0)
        rename(written, path);
}

void SDL_UpdateRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h) {
    static void (*real)(SDL_Surface*, Sint32, Sint32, Uint32, Uint32);
    if (!real)
        *(void**)&real = dlsym(RTLD_NEXT, "SDL_UpdateRect");
    real(screen, x, y, w, h);
    keepFrame();
}

int SDL_Flip(SDL_Surface* screen) {
    static int (*real)(SDL_Surface*);
    if (!real)
        *(void**)&real = dlsym(RTLD_NEXT, "SDL_Flip");
    const int result = real(screen);
    keepFrame();
    return result;
}
