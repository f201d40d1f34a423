#pragma once
#include "shell/Buttons.h"
#include <cstdint>

// A set of buttons held down, as a bit mask: what a test or a replay script presses.
class HeldButtons : public ButtonSource {
  public:
    bool isHeld(int button) const override;
    void press(int button);
    void release(int button);
    void set(uint32_t mask) { held = mask; }
    uint32_t mask() const { return held; }

  private:
    uint32_t held = 0;
};
