#pragma once
#include <SDL.h>

// Whether the game stands still between frames, and why. The player pauses and resumes with
// the pause keys (P, Pause or Escape); the window pauses the game when it loses the keyboard focus
// or is minimised, and resumes it when it is back, so nobody loses a life to a game playing on
// unseen.
class PauseControl {
  public:
    // Takes in one event; true when it was a pause key or a change of the window's state.
    bool notice(const SDL_Event& event);
    bool isPaused() const { return pausedByPlayer || !hasFocus || !isVisible; }
    // The player chose to play on (the pause's menu).
    void resume() { pausedByPlayer = false; }

  private:
    bool pausedByPlayer = false;
    // A window starts focused and shown; SDL says when that changes.
    bool hasFocus = true;
    bool isVisible = true;
};
