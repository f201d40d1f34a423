// What the page around the game adds: its "New game" button, and touch controls that change
// what the sign after game over asks for.
#include "platform/Platform.h"

#include <emscripten.h>

namespace {
bool newGameAsked = false;
} // namespace

// The page's "New game" button calls this: a fresh game at once, without loading the page
// again.
extern "C" EMSCRIPTEN_KEEPALIVE void rotorstorm_new_game() {
    newGameAsked = true;
}

namespace platform {

bool takeNewGameRequest() {
    const bool asked = newGameAsked;
    newGameAsked = false;
    return asked;
}

// On a phone or tablet the page shows touch controls, and a tap on the game plays again.
// The page makes that choice once, as it loads, before the game leaves its title; the frames
// ask every time, so the page is asked only once.
const char* anotherGameSign() {
    static const bool touch =
        EM_ASM_INT({ return document.body.classList.contains('touch') ? 1 : 0; });
    return touch ? "TAP TO PLAY" : "PRESS START";
}

// For now the page follows only what it sees itself.
void showScene(Scene) {}
void announce(const std::string&) {}

} // namespace platform
