/*
 * Looks names up by the action's number, so the table must keep the enum's order.
 */
#include "shell/Action.h"

namespace {
constexpr const char* kNames[kActions] = {"UP",    "DOWN",  "LEFT",   "RIGHT",     "FIRE",
                                          "START", "PAUSE", "SELECT", "VOLUME UP", "VOLUME DOWN"};
} // namespace

const char* nameOf(Action action) {
    return kNames[static_cast<int>(action)];
}
