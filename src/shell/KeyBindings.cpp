#include "shell/KeyBindings.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace {
constexpr const char* kNames[kKeyActions] = {"UP",   "DOWN",  "LEFT",      "RIGHT",      "FIRE",
                                              "START", "PAUSE", "VOLUME UP", "VOLUME DOWN"};

bool isKeptByTheGame(SDLKey key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_F11:
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        return true;
    default:
        return false;
    }
}
} // namespace

KeyBindings KeyBindings::defaults() {
    KeyBindings bindings;
    bindings.setKeys(KeyAction::Up, {SDLK_UP});
    bindings.setKeys(KeyAction::Down, {SDLK_DOWN});
    bindings.setKeys(KeyAction::Left, {SDLK_LEFT});
    bindings.setKeys(KeyAction::Right, {SDLK_RIGHT});
    bindings.setKeys(KeyAction::Fire, {SDLK_SPACE, SDLK_LCTRL, SDLK_z});
    bindings.setKeys(KeyAction::Start, {SDLK_RETURN, SDLK_KP_ENTER});
    bindings.setKeys(KeyAction::Pause, {SDLK_p, SDLK_PAUSE});
    // '+' shares its key with '=' on most layouts.
    bindings.setKeys(KeyAction::VolumeUp, {SDLK_PLUS, SDLK_EQUALS, SDLK_KP_PLUS});
    bindings.setKeys(KeyAction::VolumeDown, {SDLK_MINUS, SDLK_KP_MINUS});
    return bindings;
}

const std::vector<SDLKey>& KeyBindings::keysOf(KeyAction action) const {
    return keys[static_cast<int>(action)];
}

bool KeyBindings::actionOf(SDLKey key, KeyAction& action) const {
    for (int each = 0; each < kKeyActions; ++each)
        if (std::find(keys[each].begin(), keys[each].end(), key) != keys[each].end()) {
            action = static_cast<KeyAction>(each);
            return true;
        }
    return false;
}

std::string KeyBindings::describe(KeyAction action) const {
    std::string text;
    for (SDLKey key : keysOf(action))
        text += (text.empty() ? "" : "/") + keyName(key);
    return text.empty() ? "NONE" : text;
}

bool KeyBindings::bind(KeyAction action, SDLKey key, std::string& why) {
    if (isKeptByTheGame(key)) {
        why = keyName(key) + " IS KEPT BY THE GAME";
        return false;
    }
    KeyAction holder;
    if (actionOf(key, holder) && holder != action) {
        std::vector<SDLKey>& theirs = keys[static_cast<int>(holder)];
        if (theirs.size() == 1) {
            why = keyName(key) + " IS " + nameOf(holder) + "'S ONLY KEY";
            return false;
        }
        theirs.erase(std::find(theirs.begin(), theirs.end(), key));
    }
    setKeys(action, {key});
    return true;
}

void KeyBindings::setKeys(KeyAction action, std::vector<SDLKey> newKeys) {
    keys[static_cast<int>(action)] = std::move(newKeys);
}

bool KeyBindings::isConsistent() const {
    std::vector<SDLKey> seen;
    for (int each = 0; each < kKeyActions; ++each) {
        const bool chosen = each < kChosenKeyActions;
        if (chosen && keys[each].empty())
            return false;
        for (SDLKey key : keys[each]) {
            if (std::count(seen.begin(), seen.end(), key) > 0 || (chosen && isKeptByTheGame(key)))
                return false;
            seen.push_back(key);
        }
    }
    return true;
}

const char* nameOf(KeyAction action) {
    return kNames[static_cast<int>(action)];
}

std::string keyName(SDLKey key) {
    std::string name = SDL_GetKeyName(key);
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

SDLKey keyNamed(const std::string& name) {
    for (int key = SDLK_FIRST + 1; key < SDLK_LAST; ++key) {
        const char* known = SDL_GetKeyName(static_cast<SDLKey>(key));
        if (strcasecmp(known, name.c_str()) == 0 && strcasecmp(known, "unknown key") != 0)
            return static_cast<SDLKey>(key);
    }
    return SDLK_UNKNOWN;
}
