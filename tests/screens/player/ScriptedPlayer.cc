// Loaded into the real game with LD_PRELOAD: a player who follows a script, frame by frame,
// on a keyboard, with a clock that runs as fast as the game can go. The game's own code runs
// untouched; only what SDL tells it about the keys and the time comes from here.
//
// ROTORSTORM_PLAYER holds the script, steps separated by ';':
//   "F-L KEY"    hold the key (an SDL key name: space, return, up, a ...) in frames F to L
//   "F quit"     a quit request, read in frame F
//   "F shot P"   the whole screen saved as the BMP file P once frame F is on it
//   "F volume P" the mixer's volume written to the file P in frame F
//   "F signal S" the signal S (hup, term or int) sent to the game in frame F, as a terminal
//                closed, a session ending or Ctrl+C would
//   "title KEY"  the key that leaves the title (Return unless told)
// Frame numbers count the frames after the title, from 0, each of which ends with the game's
// rest until the next (one SDL_Delay). The title is left with Return at once, and Return takes
// PLAY in the title's menu, so the game's first frame is frame 1 (where there is no menu, the
// second Return falls on the game, which does not read it). A script that chooses the title's
// key ("title o") goes on from whatever that key opens. A key held or let go between two
// frames arrives as an event too, as from a real keyboard.
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <pthread.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

template <typename Function> Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

struct Step {
    int first = 0, last = 0;
    enum Kind { Hold, Quit, Shot, Volume, Signal, Title } kind = Hold;
    int signal = 0;
    SDLKey key = SDLK_UNKNOWN;
    std::string path;
};

SDLKey keyNamed(const std::string& name) {
    for (int key = SDLK_FIRST; key < SDLK_LAST; ++key)
        if (name == SDL_GetKeyName(static_cast<SDLKey>(key)))
            return static_cast<SDLKey>(key);
    return SDLK_UNKNOWN;
}

std::vector<Step> readScript() {
    std::vector<Step> steps;
    const char* script = std::getenv("ROTORSTORM_PLAYER");
    std::istringstream parts(script ? script : "");
    for (std::string part; std::getline(parts, part, ';');) {
        std::istringstream words(part);
        std::string frames, what;
        if (!(words >> frames >> what))
            continue;
        Step step;
        if (frames == "title") {
            step.kind = Step::Title;
            step.key = keyNamed(what);
            steps.push_back(step);
            continue;
        }
        const std::size_t dash = frames.find('-');
        step.first = std::atoi(frames.c_str());
        step.last = dash == std::string::npos ? step.first : std::atoi(frames.c_str() + dash + 1);
        if (what == "quit") {
            step.kind = Step::Quit;
        } else if (what == "signal") {
            step.kind = Step::Signal;
            std::string name;
            words >> name;
            step.signal = name == "hup" ? SIGHUP : name == "term" ? SIGTERM : SIGINT;
        } else if (what == "shot" || what == "volume") {
            step.kind = what == "shot" ? Step::Shot : Step::Volume;
            words >> step.path;
        } else {
            step.key = keyNamed(what);
        }
        steps.push_back(step);
    }
    return steps;
}

const std::vector<Step>& script() {
    static const std::vector<Step> steps = readScript();
    return steps;
}

pthread_t gameThread;   // the thread that reads the events: the game's
int frame = 0;          // frames of play shown so far
bool titleLeft = false; // the Return that leaves the title has been given
Uint32 clockMs = 0;     // the game's time: each of its rests passes at once
Uint8 keys[SDLK_LAST];  // the keyboard as the game sees it now
std::vector<SDL_Event> pending;

bool heldInScript(SDLKey key, int at) {
    for (const Step& step : script())
        if (step.kind == Step::Hold && step.key == key && at >= step.first && at <= step.last)
            return true;
    return false;
}

// The keyboard for this frame; every change since the last one becomes an event.
void pressKeysOf(int at) {
    for (int key = SDLK_FIRST; key < SDLK_LAST; ++key) {
        const bool down = heldInScript(static_cast<SDLKey>(key), at);
        if (down == (keys[key] != 0))
            continue;
        keys[key] = down;
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = static_cast<SDLKey>(key);
        pending.push_back(event);
    }
    for (const Step& step : script())
        if (step.kind == Step::Quit && step.first == at) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            pending.push_back(quit);
        }
}

} // namespace

extern "C" {

Uint32 SDL_GetTicks() {
    return clockMs;
}

// Each frame ends with the game's rest: the frame is on the screen, and the next begins. The
// classic SDL's own threads (its sound's) rest too, for real, and count for nothing.
void SDL_Delay(Uint32 ms) {
    if (!titleLeft || !pthread_equal(pthread_self(), gameThread)) {
        static auto rest = real<void (*)(Uint32)>("SDL_Delay");
        rest(ms);
        return;
    }
    clockMs += ms;
    static auto mixVolume = real<int (*)(int, int)>("Mix_Volume");
    for (const Step& step : script()) {
        if (step.first != frame)
            continue;
        if (step.kind == Step::Shot)
            SDL_SaveBMP(SDL_GetVideoSurface(), step.path.c_str());
        if (step.kind == Step::Signal)
            kill(getpid(), step.signal);
        if (step.kind == Step::Volume && mixVolume)
            if (FILE* file = std::fopen(step.path.c_str(), "w")) {
                std::fprintf(file, "%d\n", mixVolume(-1, -1));
                std::fclose(file);
            }
    }
    ++frame;
    pressKeysOf(frame);
}

Uint8* SDL_GetKeyState(int* count) {
    if (count)
        *count = SDLK_LAST;
    return keys;
}

int SDL_PollEvent(SDL_Event* event) {
    static auto poll = real<int (*)(SDL_Event*)>("SDL_PollEvent");
    if (!titleLeft && event) {
        titleLeft = true;
        gameThread = pthread_self();
        *event = SDL_Event{};
        event->type = SDL_KEYDOWN;
        event->key.keysym.sym = SDLK_RETURN;
        bool chosen = false;
        for (const Step& step : script())
            if (step.kind == Step::Title) {
                event->key.keysym.sym = step.key;
                chosen = true;
            }
        if (!chosen) {
            SDL_Event play{};
            play.type = SDL_KEYDOWN;
            play.key.state = SDL_PRESSED;
            play.key.keysym.sym = SDLK_RETURN;
            pending.push_back(play);
        }
        pressKeysOf(0);
        return 1;
    }
    if (!pending.empty()) {
        if (event) {
            *event = pending.front();
            pending.erase(pending.begin());
        }
        return 1;
    }
    return poll(event);
}
}
