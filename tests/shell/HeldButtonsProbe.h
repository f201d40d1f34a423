#pragma once
#include "shell/Buttons.h"

#include <set>

// Every console button the game would read as held right now.
inline std::set<int> heldButtons() {
    std::set<int> held;
    for (int button = 0; button < kButtonCount; ++button)
        if (isButtonHeld(button))
            held.insert(button);
    return held;
}
