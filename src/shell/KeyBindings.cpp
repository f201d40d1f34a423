/*
 * Decides which keyboard key may stand for which action, and turns keys into names and names back
 * into keys. bind() turns away reserved keys first and leaves the handover between actions to
 * give(), while isConsistent() tests a whole set against the same rules. The names come from
 * lowerName(): fileKeyName() returns them unchanged, keyName() capitalises them, and
 * briefKeyName() merges some keys before falling back to keyName(). keyNamed() searches those same
 * names, so changing one changes what can be read back.
 */
#include "shell/KeyBindings.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

bool KeyBindings::isKeptByTheGame(SDLKey key) {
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

KeyBindings KeyBindings::defaults() {
    // These go in through set(), because bind() would refuse the volume keys.
    KeyBindings bindings;
    bindings.set(Action::Up, {SDLK_UP});
    bindings.set(Action::Down, {SDLK_DOWN});
    bindings.set(Action::Left, {SDLK_LEFT});
    bindings.set(Action::Right, {SDLK_RIGHT});
    bindings.set(Action::Fire, {SDLK_SPACE, SDLK_LCTRL, SDLK_RCTRL, SDLK_z});
    bindings.set(Action::Start, {SDLK_RETURN, SDLK_KP_ENTER});
    bindings.set(Action::Pause, {SDLK_p, SDLK_PAUSE});
    // '+' shares its key with '=' on most layouts.
    bindings.set(Action::VolumeUp, {SDLK_PLUS, SDLK_EQUALS, SDLK_KP_PLUS});
    bindings.set(Action::VolumeDown, {SDLK_MINUS, SDLK_KP_MINUS});
    return bindings;
}

// Briefly, as a player names them: either Ctrl is CTRL, Return and the keypad's Enter are ENTER.
std::string KeyBindings::describe(Action action) const {
    std::vector<std::string> names;
    for (SDLKey key : controlsOf(action)) {
        const std::string name = briefKeyName(key);
        // Duplicates are dropped after shortening: the default fire keys give SPACE, CTRL, CTRL
        // and Z, shown as "SPACE/CTRL/Z".
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : "/") + name;
    return text.empty() ? "NONE" : text;
}

bool KeyBindings::bind(Action action, SDLKey key, std::string& why) {
    if (isKeptByTheGame(key)) {
        why = keyName(key) + " IS KEPT BY THE GAME";
        return false;
    }
    // Starts unset and is read only after a refusal, so give() has to fill it in whenever it
    // returns false.
    Action holder;
    if (!give(action, key, holder)) {
        why = keyName(key) + " IS " + nameOf(holder) + "'S ONLY KEY";
        return false;
    }
    return true;
}

bool KeyBindings::isConsistent() const {
    // Counts on the chosen actions having the values 0 to 6. The volume actions must lie beyond
    // them, since their reserved keys would fail this test.
    for (int each = 0; each < kChosenKeyActions; ++each) {
        const std::vector<SDLKey>& keys = controlsOf(static_cast<Action>(each));
        if (keys.empty() || std::any_of(keys.begin(), keys.end(), isKeptByTheGame))
            return false;
    }
    // The loop sees one action at a time, so a key shared between actions is left to this check.
    return eachControlOnce();
}

namespace {
// The keys' names, as the settings file writes them and the screens show them (in capitals):
// the game's own list, so that they are the same before SDL starts and with every SDL 1.2.
struct KeyNamed {
    SDLKey key;
    const char* name;
};
// No two names may be equal in any case, here or among the generated ones, because keyNamed()
// returns the first key that fits.
constexpr KeyNamed kSpecialKeys[] = {
    {SDLK_BACKSPACE, "backspace"},
    {SDLK_TAB, "tab"},
    {SDLK_CLEAR, "clear"},
    {SDLK_RETURN, "return"},
    {SDLK_PAUSE, "pause"},
    {SDLK_ESCAPE, "escape"},
    {SDLK_SPACE, "space"},
    {SDLK_QUOTE, "'"},
    {SDLK_COMMA, ","},
    {SDLK_MINUS, "-"},
    {SDLK_PERIOD, "."},
    {SDLK_SLASH, "/"},
    {SDLK_SEMICOLON, ";"},
    {SDLK_EQUALS, "="},
    {SDLK_LEFTBRACKET, "["},
    {SDLK_BACKSLASH, "\\"},
    {SDLK_RIGHTBRACKET, "]"},
    {SDLK_BACKQUOTE, "`"},
    {SDLK_PLUS, "+"},
    {SDLK_DELETE, "delete"},
    {SDLK_KP_PERIOD, "keypad ."},
    {SDLK_KP_DIVIDE, "keypad /"},
    {SDLK_KP_MULTIPLY, "keypad *"},
    {SDLK_KP_MINUS, "keypad -"},
    {SDLK_KP_PLUS, "keypad +"},
    {SDLK_KP_ENTER, "enter"},
    {SDLK_KP_EQUALS, "keypad ="},
    {SDLK_UP, "up"},
    {SDLK_DOWN, "down"},
    {SDLK_RIGHT, "right"},
    {SDLK_LEFT, "left"},
    {SDLK_INSERT, "insert"},
    {SDLK_HOME, "home"},
    {SDLK_END, "end"},
    {SDLK_PAGEUP, "page up"},
    {SDLK_PAGEDOWN, "page down"},
    {SDLK_NUMLOCK, "numlock"},
    {SDLK_CAPSLOCK, "caps lock"},
    {SDLK_SCROLLOCK, "scroll lock"},
    {SDLK_RSHIFT, "right shift"},
    {SDLK_LSHIFT, "left shift"},
    {SDLK_RCTRL, "right ctrl"},
    {SDLK_LCTRL, "left ctrl"},
    {SDLK_RALT, "right alt"},
    {SDLK_LALT, "left alt"},
    {SDLK_RMETA, "right meta"},
    {SDLK_LMETA, "left meta"},
    {SDLK_LSUPER, "left super"},
    {SDLK_RSUPER, "right super"},
    {SDLK_MODE, "alt gr"},
    {SDLK_MENU, "menu"},
};
constexpr int kFunctionKeys = 15;

// Letters and digits by themselves, the keypad's digits and the function keys by number,
// the rest from the list; a key on none of them by its number.
std::string lowerName(SDLKey key) {
    // In SDL 1.2 these key values are the characters' ASCII codes, so the cast gives the character
    // itself.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return std::string(1, static_cast<char>(key));
    if (key >= SDLK_KP0 && key <= SDLK_KP9)
        return "keypad " + std::to_string(key - SDLK_KP0);
    // The function keys are numbered in a row, so SDLK_F1 + 10 becomes "f11".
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

// For display only, as the way back is lost: keyNamed() knows no "CTRL", and takes "ENTER" for the
// keypad's key even when Return was meant.
std::string briefKeyName(SDLKey key) {
    switch (key) {
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return "CTRL";
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return "SHIFT";
    case SDLK_LALT:
    case SDLK_RALT:
        return "ALT";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "ENTER";
    default:
        return keyName(key);
    }
}

std::string fileKeyName(SDLKey key) {
    return lowerName(key);
}

SDLKey keyNamed(const std::string& name) {
    // Builds one name after another until one fits. No key has an empty name, so an empty string
    // ends at SDLK_UNKNOWN.
    for (int key = SDLK_FIRST + 1; key < SDLK_LAST; ++key)
        if (strcasecmp(lowerName(static_cast<SDLKey>(key)).c_str(), name.c_str()) == 0)
            return static_cast<SDLKey>(key);
    return SDLK_UNKNOWN;
}
