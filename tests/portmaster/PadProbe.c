/* A handheld's pad, for the port's launch test. Loaded into the game with LD_PRELOAD (through
 * qemu's QEMU_SET_ENV), it plugs a virtual pad into the device's SDL 2 before the game's
 * SDL 1.2 looks for joysticks, and plays with it as a player would: Start on the title, Start
 * again for PLAY in the title's menu, then a few seconds of flying and firing. With
 * PAD_PROBE_QUIT=select-start it then holds Select and Start together; otherwise it waits for
 * whatever the test sends. Each step it takes is written, one line each, to the file named by
 * PAD_PROBE_LOG.
 *
 * The pad reaches the game only through SDL 2's game-controller layer, so it is seen only if
 * SDL_GAMECONTROLLERCONFIG names its GUID: built with -DPAD_PROBE_PRINT_GUID this file is a
 * program that prints that GUID, for the test's stand-in of PortMaster's control.txt. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* SDL 2's own names and values; its headers would clash with SDL 1.2's names here. */
enum { kSdl2InitJoystick = 0x200, kSdl2JoystickTypeGameController = 1 };
typedef struct {
    uint8_t data[16];
} Guid;

/* The pad: SDL 2's game-controller order, which the mapping below gives each button. */
enum { kButtonA = 0, kButtonBack = 4, kButtonStart = 6, kButtonDpadUp = 11, kButtons = 15 };
enum { kAxes = 6 };

static struct {
    int (*initSubSystem)(uint32_t);
    int (*attachVirtual)(int, int, int, int);
    void* (*open)(int);
    int (*setButton)(void*, int, uint8_t);
    Guid (*deviceGuid)(int);
    void (*guidString)(Guid, char*, int);
    int (*isGameController)(int);
} sdl2;

static void loadSdl2(void) {
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
        fprintf(stderr, "pad probe: %s\n", dlerror());
        exit(90);
    }
    *(void**)&sdl2.initSubSystem = dlsym(library, "SDL_InitSubSystem");
    *(void**)&sdl2.attachVirtual = dlsym(library, "SDL_JoystickAttachVirtual");
    *(void**)&sdl2.open = dlsym(library, "SDL_JoystickOpen");
    *(void**)&sdl2.setButton = dlsym(library, "SDL_JoystickSetVirtualButton");
    *(void**)&sdl2.deviceGuid = dlsym(library, "SDL_JoystickGetDeviceGUID");
    *(void**)&sdl2.guidString = dlsym(library, "SDL_JoystickGetGUIDString");
    *(void**)&sdl2.isGameController = dlsym(library, "SDL_IsGameController");
    if (!sdl2.attachVirtual || !sdl2.setButton) {
        fprintf(stderr, "pad probe: this SDL 2 has no virtual joysticks\n");
        exit(90);
    }
}

/* Plugs the pad in; returns its device index. */
static int plugIn(void) {
    loadSdl2();
    sdl2.initSubSystem(kSdl2InitJoystick);
    return sdl2.attachVirtual(kSdl2JoystickTypeGameController, kAxes, kButtons, 0);
}

#ifdef PAD_PROBE_PRINT_GUID
int main(void) {
    const int index = plugIn(); /* before anything of SDL 2 is called: it loads SDL 2 */
    char text[33];
    sdl2.guidString(sdl2.deviceGuid(index), text, sizeof text);
    puts(text);
    return 0;
}
#else

static void* pad;

static void note(const char* format, ...) __attribute__((format(printf, 1, 2)));
static void note(const char* format, ...) {
    const char* path = getenv("PAD_PROBE_LOG");
    FILE* file = path ? fopen(path, "a") : NULL;
    if (!file)
        return;
    va_list arguments;
    va_start(arguments, format);
    vfprintf(file, format, arguments);
    va_end(arguments);
    fputc('\n', file);
    fclose(file);
}

/* Where the SDL 1.2 the game called lives: the port's own libs folder, or the device's. */
static void noteLibrary(const char* what, void* function) {
    Dl_info info;
    if (dladdr(function, &info) && info.dli_fname)
        note("%s %s", what, info.dli_fname);
}

int SDL_Init(uint32_t flags) {
    static int (*real)(uint32_t);
    if (!real) {
        *(void**)&real = dlsym(RTLD_NEXT, "SDL_Init");
        noteLibrary("sdl1.2", (void*)real);
        const int index = plugIn();
        pad = sdl2.open(index);
        note("pid %d", (int)getpid());
        note("pad plugged in, game controller: %s", sdl2.isGameController(index) ? "yes" : "no");
    }
    return real(flags);
}

/* A frame of play copies the playfield, columns 64 to 255, to the screen. */
enum { kPlayfieldLeft = 64, kPlayfieldWidth = 192 };
enum { kTitlePollsBeforeStart = 20, kStartHeldPolls = 10, kPlayFramesBeforeQuit = 180 };
/* The second press, PLAY in the title's menu, comes once the first has been let go a while. */
enum { kMenuPollsBeforeStart = kTitlePollsBeforeStart + 3 * kStartHeldPolls };
static int playFrames, titlePolls;

void SDL_UpdateRect(void* screen, int32_t x, int32_t y, uint32_t w, uint32_t h) {
    static void (*real)(void*, int32_t, int32_t, uint32_t, uint32_t);
    if (!real)
        *(void**)&real = dlsym(RTLD_NEXT, "SDL_UpdateRect");
    if (x == kPlayfieldLeft && w == kPlayfieldWidth)
        ++playFrames;
    real(screen, x, y, w, h);
}

int SDL_PollEvent(void* event) {
    static int (*real)(void*);
    static int quitting, playing;
    if (!real)
        *(void**)&real = dlsym(RTLD_NEXT, "SDL_PollEvent");
    if (pad && playFrames == 0) {
        ++titlePolls;
        if (titlePolls == kTitlePollsBeforeStart) {
            note("title: pressing Start");
            sdl2.setButton(pad, kButtonStart, 1);
        } else if (titlePolls == kTitlePollsBeforeStart + kStartHeldPolls ||
                   titlePolls == kMenuPollsBeforeStart + kStartHeldPolls) {
            sdl2.setButton(pad, kButtonStart, 0);
        } else if (titlePolls == kMenuPollsBeforeStart) {
            note("title's menu: pressing Start");
            sdl2.setButton(pad, kButtonStart, 1);
        }
    } else if (pad && !playing) {
        playing = 1;
        note("title: left on the pad's Start");
    }
    if (pad && playFrames > 0 && !quitting) {
        /* Fly up while firing, as a player would after the start. */
        sdl2.setButton(pad, kButtonA, playFrames % 20 < 10);
        sdl2.setButton(pad, kButtonDpadUp, 1);
        if (playFrames >= kPlayFramesBeforeQuit) {
            quitting = 1;
            sdl2.setButton(pad, kButtonA, 0);
            sdl2.setButton(pad, kButtonDpadUp, 0);
            note("playing: %d frames", playFrames);
            const char* quit = getenv("PAD_PROBE_QUIT");
            if (quit && strcmp(quit, "select-start") == 0) {
                sdl2.setButton(pad, kButtonBack, 1);
                sdl2.setButton(pad, kButtonStart, 1);
                note("holding Select and Start");
            }
        }
    }
    return real(event);
}
#endif
