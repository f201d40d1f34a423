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

namespace {
// The keys' names, as the settings file writes them and the screens show them (in capitals):
// the game's own list, so that they are the same before SDL starts and with every SDL 1.2.
struct KeyNamed {
    SDLKey key;
    const char* name;
};
constexpr KeyNamed kSpecialKeys[] = {
    {SDLK_BACKSPACE, "backspace"}, {SDLK_TAB, "tab"},           {SDLK_CLEAR, "clear"},
    {SDLK_RETURN, "return"},       {SDLK_PAUSE, "pause"},       {SDLK_ESCAPE, "escape"},
    {SDLK_SPACE, "space"},         {SDLK_QUOTE, "'"},           {SDLK_COMMA, ","},
    {SDLK_MINUS, "-"},             {SDLK_PERIOD, "."},          {SDLK_SLASH, "/"},
    {SDLK_SEMICOLON, ";"},         {SDLK_EQUALS, "="},          {SDLK_LEFTBRACKET, "["},
    {SDLK_BACKSLASH, "\\"},        {SDLK_RIGHTBRACKET, "]"},    {SDLK_BACKQUOTE, "`"},
    {SDLK_PLUS, "+"},              {SDLK_DELETE, "delete"},     {SDLK_KP_PERIOD, "keypad ."},
    {SDLK_KP_DIVIDE, "keypad /"},  {SDLK_KP_MULTIPLY, "keypad *"}, {SDLK_KP_MINUS, "keypad -"},
    {SDLK_KP_PLUS, "keypad +"},    {SDLK_KP_ENTER, "enter"},    {SDLK_KP_EQUALS, "keypad ="},
    {SDLK_UP, "up"},               {SDLK_DOWN, "down"},         {SDLK_RIGHT, "right"},
    {SDLK_LEFT, "left"},           {SDLK_INSERT, "insert"},     {SDLK_HOME, "home"},
    {SDLK_END, "end"},             {SDLK_PAGEUP, "page up"},    {SDLK_PAGEDOWN, "page down"},
    {SDLK_NUMLOCK, "numlock"},     {SDLK_CAPSLOCK, "caps lock"}, {SDLK_SCROLLOCK, "scroll lock"},
    {SDLK_RSHIFT, "right shift"},  {SDLK_LSHIFT, "left shift"}, {SDLK_RCTRL, "right ctrl"},
    {SDLK_LCTRL, "left ctrl"},     {SDLK_RALT, "right alt"},    {SDLK_LALT, "left alt"},
    {SDLK_RMETA, "right meta"},    {SDLK_LMETA, "left meta"},   {SDLK_LSUPER, "left super"},
    {SDLK_RSUPER, "right super"},  {SDLK_MODE, "alt gr"},       {SDLK_MENU, "menu"},
};
constexpr int kFunctionKeys = 15;

// Letters and digits by themselves, the keypad's digits and the function keys by number,
// the rest from the list; a key on none of them by its number.
std::string lowerName(SDLKey key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return std::string(1, static_cast<char>(key));
    if (key >= SDLK_KP0 && key <= SDLK_KP9)
        return "keypad " + std::to_string(key - SDLK_KP0);
    if (key >= SDLK_F1 && key < SDLK_F1 + kFunctionKeys)
        return "f" + std::to_string(key - SDLK_F1 + 1);
    for (const KeyNamed& each : kSpecialKeys)
        if (each.key == key)
            return each.name;
    return "key " + std::to_string(static_cast<int>(key));
}
} // namespace

std::string keyName(SDLKey key) {
    std::string name = lowerName(key);
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string fileKeyName(SDLKey key) {
    return lowerName(key);
}

SDLKey keyNamed(const std::string& name) {
    for (int key = SDLK_FIRST + 1; key < SDLK_LAST; ++key)
        if (strcasecmp(lowerName(static_cast<SDLKey>(key)).c_str(), name.c_str()) == 0)
            return static_cast<SDLKey>(key);
    return SDLK_UNKNOWN;
}
