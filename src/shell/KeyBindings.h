#pragma once
// Which keys stand for what: the four directions, fire, START, pause and the volume. Each
// action has its keys, and a key stands for one action at most. The player may choose other
// keys for the first seven; the volume keys stay + and -.
#include <SDL.h>

#include <array>
#include <string>
#include <vector>

enum class KeyAction { Up, Down, Left, Right, Fire, Start, Pause, VolumeUp, VolumeDown };
constexpr int kKeyActions = 9;
constexpr int kChosenKeyActions = 7; // Up to Pause: the ones a player may bind

class KeyBindings {
  public:
    static KeyBindings defaults();

    const std::vector<SDLKey>& keysOf(KeyAction action) const;
    // The action the key stands for, or none (false).
    bool actionOf(SDLKey key, KeyAction& action) const;
    // The action's keys by their names, "SPACE/LEFT CTRL/Z".
    std::string describe(KeyAction action) const;

    // Makes key the action's only key, taking it from the action it stood for. Refused, with
    // the reason in why, when that would leave the other action without a key, or the key is
    // one the game keeps for itself (Escape leaves menus; F11 and the volume keys stay theirs).
    bool bind(KeyAction action, SDLKey key, std::string& why);
    void setKeys(KeyAction action, std::vector<SDLKey> keys);
    // Every chosen action has a key, no key stands for two actions, and none is one the game
    // keeps: what bind() guarantees, for bindings read from a file.
    bool isConsistent() const;

    bool operator==(const KeyBindings& other) const { return keys == other.keys; }

  private:
    std::array<std::vector<SDLKey>, kKeyActions> keys;
};

// The action's name on the screen and in the settings file: "UP", "FIRE", "PAUSE".
const char* nameOf(KeyAction action);
// A key's name as the screens show it ("SPACE", "LEFT CTRL"), and the key a name stands for
// (SDL's own names, any case), SDLK_UNKNOWN for none.
std::string keyName(SDLKey key);
SDLKey keyNamed(const std::string& name);
