#pragma once
// How the player's input comes in: the one way events arrive, the gamepad in its layout, and
// what a platform's own controls add (the page's touch controls and buttons). The shared part
// is the same everywhere (Input.cpp); a platform overrides only what its controls add.
#include "platform/PadBindings.h"

#include <SDL.h>

#include <string>

namespace platform {

// The controls the title's hints speak of: the keyboard, a pad (joystick 0 is open), or the
// page's touch controls.
enum class Controls { Keyboard, Pad, Touch };

class Input {
  public:
    virtual ~Input() = default;
    // A pad when one is plugged in, the keyboard otherwise.
    virtual Controls controlsInUse() const;
    // The words that ask for another game, and for the first one on the title.
    virtual const char* startWords() const { return "PRESS START"; }
    // A new game asked for by the platform's own means (the page's "New game" button), at any
    // time: true once per request.
    virtual bool takeNewGameRequest() { return false; }
    // The same for the options (the page's "Options" button), taken on the title.
    virtual bool takeOptionsRequest() { return false; }
    // The title is shown anew: requests made before it are forgotten.
    virtual void forgetRequests() {}
    // A replay file the player opened by the platform's own means (the page's Open replay
    // button, a file dropped on the game), by its path: once per request, at any time; empty
    // when there is none.
    virtual std::string takeReplayRequest() { return {}; }
};

Input& input();

// ---- Events: the one way in --------------------------------------------------------------
// Play lets the pause keys through to the pause; menus and the title take every key.
enum class Phase { Title, Play };
// The next event that is the game's, or false when the queue is empty. On the way, the
// platform takes what is its own: the full-screen keys, the window manager's keys and modifier
// keys pressed alone, focus changes, the window being shown again (the screen is shown whole
// again then), and in play the pause keys (P, Pause, Escape). A quit request is always the
// game's.
bool nextEvent(SDL_Event& event, Phase phase);

// ---- The gamepad ---------------------------------------------------------------------------
// Joystick 0 as it opens, or null as it closes: its layout is decided here, each time.
void openGamepad(SDL_Joystick* pad);
// Whether joystick 0 holds the console button (by the handheld's numbers) in its layout.
bool isPadButtonHeld(int consoleButton);
// A press of the button that stands for START in joystick 0's layout, on any joystick.
bool isStartButtonPress(const SDL_Event& event);
bool hasGamepad();
// The pad's A and B, as menus read them (the player's swap taken into account).
bool isPadAHeld();
bool isPadBHeld();
// Which of joystick 0's own buttons stand for fire, START, SELECT and the volume: its layout's
// own until the player chooses others (bindings for another layout are ignored).
const PadBindings& padBindings();
void setPadBindings(const PadBindings& bindings);
// The first of joystick 0's own buttons held now that may be bound, or -1.
int padButtonHeld();
// START and SELECT held together: the handheld's way to ask to quit.
bool quitCombinationHeld();

} // namespace platform
