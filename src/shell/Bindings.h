#pragma once
// Which controls of one device stand for the player's actions: the keyboard's keys, or one
// pad's buttons. Each action has its controls, and a control stands for one action at most.
// What a device adds (keys the game keeps, a pad's swapped A and B, the controls' names) is
// the device's own (shell/KeyBindings.h, platform/PadBindings.h).
#include "shell/Action.h"

#include <algorithm>
#include <array>
#include <vector>

template <typename Control> class Bindings {
  public:
    const std::vector<Control>& controlsOf(Action action) const {
        return controls[static_cast<int>(action)];
    }

    // The action the control stands for, or none (false).
    bool actionOf(Control control, Action& action) const {
        for (int each = 0; each < kActions; ++each)
            if (std::count(controls[each].begin(), controls[each].end(), control) > 0) {
                action = static_cast<Action>(each);
                return true;
            }
        return false;
    }

    void set(Action action, std::vector<Control> newControls) {
        controls[static_cast<int>(action)] = std::move(newControls);
    }

    // Makes control the action's only one, taking it from the action it stood for. Refused
    // (false, with that action in holder) when it was that action's only control: a choice
    // never leaves an action without one.
    bool give(Action action, Control control, Action& holder) {
        if (actionOf(control, holder) && holder != action) {
            std::vector<Control>& theirs = controls[static_cast<int>(holder)];
            if (theirs.size() == 1)
                return false;
            theirs.erase(std::find(theirs.begin(), theirs.end(), control));
        }
        set(action, {control});
        return true;
    }

    // No control stands for two actions: what give() keeps true, for bindings read from a file.
    bool eachControlOnce() const {
        std::vector<Control> seen;
        for (const std::vector<Control>& mine : controls)
            for (Control control : mine) {
                if (std::count(seen.begin(), seen.end(), control) > 0)
                    return false;
                seen.push_back(control);
            }
        return true;
    }

    bool operator==(const Bindings& other) const { return controls == other.controls; }

  private:
    std::array<std::vector<Control>, kActions> controls;
};
