#pragma once
// The player's input as menus read it, once a frame. Menus always answer to the arrows, Enter,
// Space, Escape and Backspace, and to a pad's d-pad, A, START and B, whatever the player gave
// those to; the keys and buttons the player chose for flying, fire and START work too. A press
// counts once, when it is new, and never while it is still held from before (fire held through
// the last moments of a game picks nothing); a direction held down repeats, as keyboards do.
#include <SDL.h>

#include <array>

enum class MenuCommand { Up, Down, Left, Right, Accept, Back };

class MenuInput {
  public:
    static constexpr int kCommands = 6;

    // A key press or a pad's button press seen as an event since the last frame: it counts even
    // if it was let go again before the frame looked, and each of two quick presses counts, one
    // a frame.
    void notice(const SDL_Event& event);
    // Reads the keyboard and the pad; once each frame, before asking.
    void update();
    // Pressed anew this frame, or repeating while held.
    bool pressed(MenuCommand command) const;
    // Nothing held now counts until it has been let go: after a press was used for something
    // else (a key just chosen for an action), so that it does not count twice.
    void waitForRelease();
    // The command a key stands for in menus, if any: the fixed keys, then the player's own.
    static bool commandOfKey(SDLKey key, MenuCommand& command);

  private:
    static constexpr int kRepeatDelay = 18; // frames before a held direction repeats
    static constexpr int kRepeatEvery = 4;
    using Held = std::array<bool, kCommands>;
    static Held heldNow();
    std::array<int, kCommands> heldFor{}; // frames each has been held; -1: not counted until let go
    std::array<int, kCommands> pressesSeen{};
};
