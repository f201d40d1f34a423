// What the page's own controls add to the player's input: its "New game" and "Options"
// buttons, a replay file opened or dropped on the game, and on a phone or tablet touch controls
// that press the player's own keys and make a tap on the game the way to play again.
#include "platform/Input.h"

#include "shell/Buttons.h"

#include <emscripten.h>
#include <string>
#include <utility>

namespace {
bool newGameAsked = false;
bool optionsAsked = false;
std::string replayAsked; // the path of the replay file the page opened last

bool taken(bool& asked) {
    const bool was = asked;
    asked = false;
    return was;
}

// The page makes that choice once, as it loads, before the game leaves its title; the frames
// ask every time, so the page is asked only once.
bool showsTouchControls() {
    static const bool touch =
        EM_ASM_INT({ return document.body.classList.contains('touch') ? 1 : 0; });
    return touch;
}

// Joystick 0 is always there in the page, pad or none (the browser shows a pad only once one of
// its buttons is pressed): whether the browser shows one now.
bool browserShowsAGamepad() {
    return EM_ASM_INT({
        const pads = navigator.getGamepads ? navigator.getGamepads() : [];
        for (let i = 0; i < pads.length; ++i)
            if (pads[i] && pads[i].connected)
                return 1;
        return 0;
    });
}

class PageInput : public platform::Input {
  public:
    platform::Controls controlsInUse() const override {
        if (showsTouchControls())
            return platform::Controls::Touch;
        return browserShowsAGamepad() ? platform::Controls::Pad : platform::Controls::Keyboard;
    }
    const char* startWords() const override {
        return showsTouchControls() ? "TAP TO PLAY" : "PRESS START";
    }
    bool takeNewGameRequest() override { return taken(newGameAsked); }
    bool takeOptionsRequest() override { return taken(optionsAsked); }
    std::string takeReplayRequest() override { return std::exchange(replayAsked, {}); }
    // A press of Options while the title was not waiting for one (the options already open) is
    // forgotten when the title comes back.
    void forgetRequests() override { optionsAsked = false; }
};
} // namespace

// The page's "New game" button: a fresh game at once, without loading the page again.
extern "C" EMSCRIPTEN_KEEPALIVE void rotorstorm_new_game() {
    newGameAsked = true;
}

// The page's "Options" button: the options, from the title.
extern "C" EMSCRIPTEN_KEEPALIVE void rotorstorm_options() {
    optionsAsked = true;
}

// The page's Open replay button, or a file dropped on the game: the page has written the file
// into the game's own file system at path, and the game watches it from its next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void rotorstorm_watch_replay(const char* path) {
    replayAsked = path ? path : "";
}

// The key the page's touch controls press for an action (an Action, by its number): the first
// of the keys the player chose for it, so the pad, Fire, Start and Pause keep working whatever
// keys the options gave those actions. 0 for none.
extern "C" EMSCRIPTEN_KEEPALIVE int rotorstorm_key_of(int action) {
    if (action < 0 || action >= kActions)
        return SDLK_UNKNOWN;
    const std::vector<SDLKey>& keys = keyBindings().controlsOf(static_cast<Action>(action));
    return keys.empty() ? SDLK_UNKNOWN : keys.front();
}

platform::Input& platform::input() {
    static PageInput page;
    return page;
}
