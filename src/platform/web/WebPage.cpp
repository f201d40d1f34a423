// What the page around the game adds: turns for the page while the game loads, its "New
// game" and "Options" buttons, touch controls that press the player's own keys and change
// what the sign after game over asks for, and a note and a screen reader's words that
// follow the game.
#include "platform/Platform.h"

#include "shell/Buttons.h"

#include <emscripten.h>

namespace {
bool newGameAsked = false;
bool optionsAsked = false;

bool taken(bool& asked) {
    const bool was = asked;
    asked = false;
    return was;
}

// The longest the start-up keeps the page in one go. Browsers count a task of more than
// 50 ms as one that kept the page from answering, and a phone runs the game several times
// slower than a desktop does.
constexpr double kLoadingTurnMs = 5;
double loadingTurnStarted = 0;

// The page's turn: a task of its own, for the browser to draw, take the player's input and
// run what it queued, then the game goes on. A message comes back at once where a timer
// could wait several milliseconds.
EM_ASYNC_JS(void, handPageATurn, (), {
    await new Promise((goOn) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => goOn();
        channel.port2.postMessage(null);
    });
});
} // namespace

// The page's "New game" button calls this: a fresh game at once, without loading the page
// again.
extern "C" EMSCRIPTEN_KEEPALIVE void rotorstorm_new_game() {
    newGameAsked = true;
}

// The page's "Options" button: the options, from the title. A press while the title is not
// waiting for one (the options already open) is forgotten when the title comes back.
extern "C" EMSCRIPTEN_KEEPALIVE void rotorstorm_options() {
    optionsAsked = true;
}

// The key the page's touch controls press for an action (a KeyAction, by its number): the
// first of the keys the player chose for it, so the pad, Fire, Start and Pause keep working
// whatever keys the options gave those actions. 0 for none.
extern "C" EMSCRIPTEN_KEEPALIVE int rotorstorm_key_of(int action) {
    if (action < 0 || action >= kKeyActions)
        return SDLK_UNKNOWN;
    const std::vector<SDLKey>& keys = keyBindings().keysOf(static_cast<KeyAction>(action));
    return keys.empty() ? SDLK_UNKNOWN : keys.front();
}

namespace platform {

// The files load in turns of a few milliseconds, each followed by the page's turn.
void loadingStep() {
    if (emscripten_get_now() - loadingTurnStarted < kLoadingTurnMs)
        return;
    handPageATurn();
    loadingTurnStarted = emscripten_get_now();
}

bool takeNewGameRequest() {
    return taken(newGameAsked);
}

bool takeOptionsRequest() {
    return taken(optionsAsked);
}

// On a phone or tablet the page shows touch controls, and a tap on the game plays again.
// The page makes that choice once, as it loads, before the game leaves its title; the frames
// ask every time, so the page is asked only once.
namespace {
bool showsTouchControls() {
    static const bool touch =
        EM_ASM_INT({ return document.body.classList.contains('touch') ? 1 : 0; });
    return touch;
}

// Joystick 0 is always there in the page, pad or none (the browser shows a pad only once
// one of its buttons is pressed): whether the browser shows one now.
bool browserShowsAGamepad() {
    return EM_ASM_INT({
        const pads = navigator.getGamepads ? navigator.getGamepads() : [];
        for (let i = 0; i < pads.length; ++i)
            if (pads[i] && pads[i].connected)
                return 1;
        return 0;
    });
}
} // namespace

const char* anotherGameSign() {
    return showsTouchControls() ? "TAP TO PLAY" : "PRESS START";
}

Controls controlsInUse() {
    if (showsTouchControls())
        return Controls::Touch;
    return browserShowsAGamepad() ? Controls::Pad : Controls::Keyboard;
}

namespace {
const char* sceneName(Scene scene) {
    switch (scene) {
    case Scene::Title:
        return "title";
    case Scene::Play:
        return "play";
    case Scene::Paused:
        return "paused";
    case Scene::GameOver:
        return "gameover";
    }
    return "play";
}
} // namespace

// The page's note under the game, and what it tells a screen reader, follow the scene. The
// title shown anew takes only the requests for the options made while it shows.
void showScene(Scene scene) {
    if (scene == Scene::Title)
        optionsAsked = false;
    EM_ASM(
        {
            if (Module.onScene)
                Module.onScene(UTF8ToString($0));
        },
        sceneName(scene));
}

// Into the page's polite live region: a screen reader says it when the player is not busy.
void announce(const std::string& words) {
    EM_ASM(
        {
            if (Module.onAnnounce)
                Module.onAnnounce(UTF8ToString($0));
        },
        words.c_str());
}

} // namespace platform
