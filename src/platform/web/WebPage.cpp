// What the page around the game adds: its "New game" button, touch controls that change
// what the sign after game over asks for, and a note and a screen reader's words that follow
// the game.
#include "platform/Platform.h"

#include <emscripten.h>

namespace {
bool newGameAsked = false;
bool optionsAsked = false;

bool taken(bool& asked) {
    const bool was = asked;
    asked = false;
    return was;
}
} // namespace

// The page's "New game" button calls this: a fresh game at once, without loading the page
// again.
extern "C" EMSCRIPTEN_KEEPALIVE void rotorstorm_new_game() {
    newGameAsked = true;
}

// The page's "Options" button: the options, from the title.
extern "C" EMSCRIPTEN_KEEPALIVE void rotorstorm_options() {
    optionsAsked = true;
}

namespace platform {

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
} // namespace

const char* anotherGameSign() {
    return showsTouchControls() ? "TAP TO PLAY" : "PRESS START";
}

Controls controlsInUse() {
    if (showsTouchControls())
        return Controls::Touch;
    return hasGamepad() ? Controls::Pad : Controls::Keyboard;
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

// The page's note under the game, and what it tells a screen reader, follow the scene.
void showScene(Scene scene) {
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
