#pragma once
// Which of a pad's own buttons stand for the actions that are not directions: fire, START,
// SELECT and the volume. The d-pad and the left stick always fly. The player may choose other
// buttons, and swap A and B in one step for pads whose labels are the other way round.
#include "platform/GamepadLayout.h"
#include "shell/Bindings.h"

#include <string>

namespace platform {

// The actions a pad's buttons may be given, in the order the options list them.
constexpr Action kPadActions[] = {Action::Fire, Action::Start, Action::Select, Action::VolumeUp,
                                  Action::VolumeDown};

class PadBindings : public Bindings<int> {
  public:
    static PadBindings defaultsFor(PadLayout layout);

    // Whether the pad's own button, as pressed, counts for the action: with A and B swapped,
    // pressing A counts as B.
    bool counts(Action action, int pressedButton) const;
    // Makes button (as pressed) the action's only button, taking it from the action it stood
    // for; refused, with the reason in why, when that would leave the other action without one.
    bool bind(Action action, int pressedButton, std::string& why);
    // No button stands for two actions: what bind() guarantees, for bindings read from a file.
    bool isConsistent() const { return eachControlOnce(); }

    bool abSwapped() const { return swapAB; }
    void setAbSwapped(bool swapped) { swapAB = swapped; }
    // The pad's A and B as pressed, in this layout, the swap taken into account: menus answer
    // to them whatever the player gave them.
    int buttonA() const;
    int buttonB() const;

    PadLayout layout() const { return padLayout; }
    // A pad button's name in this layout: "A", "START", "LB" on a game controller, "B3" where
    // buttons have only numbers.
    std::string buttonName(int button) const;
    std::string describe(Action action) const;

    bool operator==(const PadBindings& other) const {
        return Bindings<int>::operator==(other) && swapAB == other.swapAB &&
               padLayout == other.padLayout;
    }

  private:
    // The button as the bindings know it: A and B exchanged while they are swapped.
    int asBound(int pressedButton) const;

    PadLayout padLayout = PadLayout::Console;
    bool swapAB = false;
};

} // namespace platform
