#pragma once
// Which keys stand for what: the four directions, fire, START, pause and the volume. The
// player may choose other keys for the first seven; the volume keys stay + and -.
#include "shell/Bindings.h"

#include <SDL.h>

#include <string>

constexpr int kChosenKeyActions = 7; // Up to Pause: the ones a player may give other keys

class KeyBindings : public Bindings<SDLKey> {
  public:
    static KeyBindings defaults();

    // The action's keys by their brief names, "SPACE/CTRL/Z".
    std::string describe(Action action) const;
    // Makes key the action's only key, taking it from the action it stood for. Refused, with
    // the reason in why, when that would leave the other action without a key, or the key is
    // one the game keeps for itself (Escape leaves menus; F11 and the volume keys stay theirs).
    bool bind(Action action, SDLKey key, std::string& why);
    // Every chosen action has a key, no key stands for two actions, and none is one the game
    // keeps: what bind() guarantees, for bindings read from a file.
    bool isConsistent() const;
    // Escape, F11 and the volume keys: never a chosen action's.
    static bool isKeptByTheGame(SDLKey key);
};

// A key's name as the screens show it ("SPACE", "LEFT CTRL"), and the key a name stands for
// (in any case), SDLK_UNKNOWN for none. Keys without a name of their own are "KEY 312".
std::string keyName(SDLKey key);
SDLKey keyNamed(const std::string& name);
// The name a player would say: either Ctrl is "CTRL", Return and the keypad's Enter "ENTER".
std::string briefKeyName(SDLKey key);
// The name as the settings file writes it: "space", "left ctrl".
std::string fileKeyName(SDLKey key);
