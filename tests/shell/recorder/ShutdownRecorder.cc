// Loaded into the real game with LD_PRELOAD by the lifecycle test. It plays a whole run -
// a key press on the title, a few frames, then a quit request - and writes each shutdown
// call it sees, in order, to the file named by ROTORSTORM_RECORD, one per line. With
// ROTORSTORM_RECORD_STAY_ON_TITLE set it presses nothing: it notes "title waiting" and
// records the shutdown that whatever the test sends (a signal) brings about. It also
// stands in for the console's menu program: the console build's execl is noted and fails,
// so that run ends as it does on a console without its menu. With ROTORSTORM_RECORD_FILES set it
// also notes every file the game opens through SDL ("read ./gfx/...") and every joystick it
// closes itself.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int kQuietPollsBeforeQuit = 40; // a few frames of play

void record(const std::string& line) {
    if (const char* path = std::getenv("ROTORSTORM_RECORD")) {
        if (FILE* file = std::fopen(path, "a")) {
            std::fprintf(file, "%s\n", line.c_str());
            std::fclose(file);
        }
    }
}

template <typename Function> Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

enum class Phase { Title, TitleDraining, Playing, Quitting };
Phase phase = Phase::Title;
int quietPolls = 0;
bool insideSdlQuit = false; // SDL frees its own surfaces there; only the game's calls count

void recordWindow() {
    const char* scaling = std::getenv("SDL12COMPAT_WINDOW_SCALING");
    const char* method = std::getenv("SDL12COMPAT_SCALE_METHOD");
    record(std::string("window ") + (scaling ? scaling : "unscaled") + " " +
           (method ? method : "default"));
}
} // namespace

extern "C" {

int SDL_PollEvent(SDL_Event* event) {
    static auto poll = real<int (*)(SDL_Event*)>("SDL_PollEvent");
    if (phase == Phase::Title && event && std::getenv("ROTORSTORM_RECORD_STAY_ON_TITLE")) {
        phase = Phase::Quitting; // from here on, whatever is freed is the shutdown
        record("title waiting");
        recordWindow();
    } else if (phase == Phase::Title && event) {
        phase = Phase::TitleDraining;
        *event = SDL_Event{};
        event->type = SDL_KEYDOWN;
        event->key.keysym.sym = SDLK_SPACE;
        record("title key");
        recordWindow();
        return 1;
    }
    const int found = poll(event);
    if (found || !event)
        return found;
    if (phase == Phase::TitleDraining) {
        phase = Phase::Playing;
    } else if (phase == Phase::Playing && ++quietPolls == kQuietPollsBeforeQuit) {
        phase = Phase::Quitting;
        *event = SDL_Event{};
        event->type = SDL_QUIT;
        record("quit request");
        return 1;
    }
    return 0;
}

SDL_RWops* SDL_RWFromFile(const char* file, const char* mode) {
    static auto open = real<SDL_RWops* (*)(const char*, const char*)>("SDL_RWFromFile");
    if (std::getenv("ROTORSTORM_RECORD_FILES"))
        record(std::string("read ") + file);
    return open(file, mode);
}

void SDL_JoystickClose(SDL_Joystick* joystick) {
    static auto close = real<void (*)(SDL_Joystick*)>("SDL_JoystickClose");
    if (!insideSdlQuit)
        record("close joystick");
    close(joystick);
}

void SDL_FreeSurface(SDL_Surface* surface) {
    static auto freeSurface = real<void (*)(SDL_Surface*)>("SDL_FreeSurface");
    static auto videoSurface = real<SDL_Surface* (*)()>("SDL_GetVideoSurface");
    if (phase == Phase::Quitting && !insideSdlQuit)
        record(surface && surface == videoSurface() ? "free display" : "free surface");
    freeSurface(surface);
}

void Mix_FreeChunk(Mix_Chunk* chunk) {
    static auto freeChunk = real<void (*)(Mix_Chunk*)>("Mix_FreeChunk");
    record("free sound");
    freeChunk(chunk);
}

void Mix_CloseAudio() {
    static auto closeAudio = real<void (*)()>("Mix_CloseAudio");
    record("close mixer");
    closeAudio();
}

void SDL_Quit() {
    static auto quit = real<void (*)()>("SDL_Quit");
    record("shut down SDL");
    insideSdlQuit = true;
    quit();
    insideSdlQuit = false;
}

int chdir(const char* path) {
    static auto changeDirectory = real<int (*)(const char*)>("chdir");
    record(std::string("chdir ") + path);
    return changeDirectory(path);
}

int execl(const char* path, const char* arg, ...) {
    std::string line = std::string("execl ") + path;
    va_list more;
    va_start(more, arg);
    for (const char* each = arg; each; each = va_arg(more, const char*))
        line += std::string(" ") + each;
    va_end(more);
    record(line);
    errno = ENOENT;
    return -1;
}
}
