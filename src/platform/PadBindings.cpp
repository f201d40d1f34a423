#include "platform/PadBindings.h"

#include "shell/Buttons.h"

#include <algorithm>

namespace platform {
namespace {
constexpr const char* kActionNames[kPadActions] = {"FIRE", "START", "SELECT", "VOLUME UP",
                                                   "VOLUME DOWN"};
constexpr int kConsoleButtons[kPadActions] = {kButtonFire, kButtonStart, kButtonSelect,
                                              kButtonVolumeUp, kButtonVolumeDown};
// SDL 2's game controller order, which the SDL 1.2 layer keeps.
constexpr const char* kControllerNames[] = {"A",  "B",  "X",  "Y",  "BACK", "GUIDE", "START",
                                            "LS", "RS", "LB", "RB", "UP",   "DOWN",  "LEFT",
                                            "RIGHT"};
// The handheld's own A and B, by its numbers.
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
        bindings.buttons = {{{0, 1}, {6}, {4}, {10}, {9}}};
        break;
    case PadLayout::Generic:
        bindings.buttons = {{{0, 1}, {7}, {6}, {}, {}}};
        break;
    case PadLayout::Console:
        for (int action = 0; action < kPadActions; ++action)
            bindings.buttons[action] = {kConsoleButtons[action]};
        break;
    }
    return bindings;
}

const std::vector<int>& PadBindings::buttonsOf(PadAction action) const {
    return buttons[static_cast<int>(action)];
}

int PadBindings::consoleButtonOf(PadAction action) {
    return kConsoleButtons[static_cast<int>(action)];
}

int PadBindings::asBound(int pressedButton) const {
    if (!swapAB)
        return pressedButton;
    const int a = padLayout == PadLayout::Console ? kConsoleA : 0;
    const int b = padLayout == PadLayout::Console ? kConsoleB : 1;
    return pressedButton == a ? b : pressedButton == b ? a : pressedButton;
}

bool PadBindings::counts(PadAction action, int pressedButton) const {
    const std::vector<int>& mine = buttonsOf(action);
    return std::find(mine.begin(), mine.end(), asBound(pressedButton)) != mine.end();
}

bool PadBindings::bind(PadAction action, int pressedButton, std::string& why) {
    const int button = asBound(pressedButton);
    for (int other = 0; other < kPadActions; ++other) {
        std::vector<int>& theirs = buttons[other];
        const auto found = std::find(theirs.begin(), theirs.end(), button);
        if (other == static_cast<int>(action) || found == theirs.end())
            continue;
        if (theirs.size() == 1) {
            why = buttonName(pressedButton) + " IS " + kActionNames[other] + "'S ONLY BUTTON";
            return false;
        }
        theirs.erase(found);
    }
    setButtons(action, {button});
    return true;
}

void PadBindings::setButtons(PadAction action, std::vector<int> newButtons) {
    buttons[static_cast<int>(action)] = std::move(newButtons);
}

bool PadBindings::isConsistent() const {
    std::vector<int> seen;
    for (const std::vector<int>& mine : buttons)
        for (int button : mine) {
            if (std::count(seen.begin(), seen.end(), button) > 0)
                return false;
            seen.push_back(button);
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
std::string PadBindings::describe(PadAction action) const {
    std::string text;
    for (int button : buttonsOf(action))
        text += (text.empty() ? "" : "/") + buttonName(asBound(button));
    return text.empty() ? "NONE" : text;
}

const char* nameOf(PadAction action) {
    return kActionNames[static_cast<int>(action)];
}

} // namespace platform
