#pragma once
// Which of a pad's own buttons stand for the console's buttons that are not directions: fire,
// START, SELECT and the volume. The d-pad and the left stick always fly. The player may choose
// other buttons, and swap A and B in one step for pads whose labels are the other way round.
#include "platform/GamepadLayout.h"

#include <array>
#include <string>
#include <vector>

namespace platform {

enum class PadAction { Fire, Start, Select, VolumeUp, VolumeDown };
constexpr int kPadActions = 5;

class PadBindings {
  public:
    static PadBindings defaultsFor(PadLayout layout);

    const std::vector<int>& buttonsOf(PadAction action) const;
    // The console button the action stands for (kButtonFire, ...).
    static int consoleButtonOf(PadAction action);
    // Whether the pad's own button, as pressed, counts for the action: with A and B swapped,
    // pressing A counts as B.
    bool counts(PadAction action, int pressedButton) const;

    // Makes button (as pressed) the action's only button, taking it from the action it stood
    // for; refused, with the reason in why, when that would leave the other action without one.
    bool bind(PadAction action, int pressedButton, std::string& why);
    void setButtons(PadAction action, std::vector<int> buttons);
    // No button stands for two actions: what bind() guarantees, for bindings read from a file.
    bool isConsistent() const;

    bool abSwapped() const { return swapAB; }
    void setAbSwapped(bool swapped) { swapAB = swapped; }

    PadLayout layout() const { return padLayout; }
    // A pad button's name in this layout: "A", "START", "LB" on a game controller, "B3" where
    // buttons have only numbers.
    std::string buttonName(int button) const;
    std::string describe(PadAction action) const;

    bool operator==(const PadBindings& other) const {
        return buttons == other.buttons && swapAB == other.swapAB && padLayout == other.padLayout;
    }

  private:
    // The button as the bindings know it: A and B exchanged while they are swapped.
    int asBound(int pressedButton) const;

    PadLayout padLayout = PadLayout::Console;
    std::array<std::vector<int>, kPadActions> buttons;
    bool swapAB = false;
};

const char* nameOf(PadAction action);

} // namespace platform
