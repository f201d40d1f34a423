#include "platform/PadBindings.h"

#include "shell/Buttons.h"

namespace platform {
namespace {
// SDL 2's game controller order, which the SDL 1.2 layer keeps.
constexpr const char* kControllerNames[] = {"A",  "B",  "X",  "Y",  "BACK", "GUIDE", "START", "LS",
                                            "RS", "LB", "RB", "UP", "DOWN", "LEFT",  "RIGHT"};
// A and B where a pad's buttons have names; the handheld's own A and B are its 12 and 13.
constexpr int kPadA = 0, kPadB = 1;
constexpr int kConsoleA = 12, kConsoleB = 13;
} // namespace

// A game controller: south or east fires, Start and Back are START and SELECT, the right and
// left shoulders turn the volume up and down. Any other pad: its first two buttons fire, and
// Back and Start where raw Xbox-style pads have them. The handheld: its own numbers.
PadBindings PadBindings::defaultsFor(PadLayout layout) {
    PadBindings bindings;
    bindings.padLayout = layout;
    switch (layout) {
    case PadLayout::StandardController:
        bindings.set(Action::Fire, {0, 1});
        bindings.set(Action::Start, {6});
        bindings.set(Action::Select, {4});
        bindings.set(Action::VolumeUp, {10});
        bindings.set(Action::VolumeDown, {9});
        break;
    case PadLayout::Generic:
        bindings.set(Action::Fire, {0, 1});
        bindings.set(Action::Start, {7});
        bindings.set(Action::Select, {6});
        break;
    case PadLayout::Console:
        for (Action action : kPadActions)
            bindings.set(action, {consoleButtonOf(action)});
        break;
    }
    return bindings;
}

int PadBindings::buttonA() const {
    const int a = padLayout == PadLayout::Console ? kConsoleA : kPadA;
    return asBound(a);
}

int PadBindings::buttonB() const {
    const int b = padLayout == PadLayout::Console ? kConsoleB : kPadB;
    return asBound(b);
}

int PadBindings::asBound(int pressedButton) const {
    if (!swapAB)
        return pressedButton;
    const int a = padLayout == PadLayout::Console ? kConsoleA : kPadA;
    const int b = padLayout == PadLayout::Console ? kConsoleB : kPadB;
    return pressedButton == a ? b : pressedButton == b ? a : pressedButton;
}

bool PadBindings::counts(Action action, int pressedButton) const {
    const std::vector<int>& mine = controlsOf(action);
    return std::find(mine.begin(), mine.end(), asBound(pressedButton)) != mine.end();
}

bool PadBindings::bind(Action action, int pressedButton, std::string& why) {
    Action holder;
    if (!give(action, asBound(pressedButton), holder)) {
        why = buttonName(pressedButton) + " IS " + nameOf(holder) + "'S ONLY BUTTON";
        return false;
    }
    return true;
}

std::string PadBindings::buttonName(int button) const {
    if (padLayout == PadLayout::StandardController && button >= 0 &&
        button < static_cast<int>(std::size(kControllerNames)))
        return kControllerNames[button];
    return "B" + std::to_string(button);
}

// As the player presses them: with A and B swapped, the button that now does it.
std::string PadBindings::describe(Action action) const {
    std::string text;
    for (int button : controlsOf(action))
        text += (text.empty() ? "" : "/") + buttonName(asBound(button));
    return text.empty() ? "NONE" : text;
}

} // namespace platform
