#pragma once
// Autofire: while a game is played, the fire button counts as held without anyone holding it,
// so the cannon fires at its own rate, as it does for a player who holds fire. It stands in
// front of whatever the buttons were read from, and only in play: the screens around the game
// read the buttons as they are.
#include "shell/Buttons.h"

class AutofireButtons : public ButtonSource {
  public:
    bool isHeld(int button) const override;
    // In front of the buttons from now on; back out of the way.
    void engage();
    void release();
    bool isEngaged() const { return engaged; }

  private:
    const ButtonSource* behind = nullptr;
    bool engaged = false;
};
