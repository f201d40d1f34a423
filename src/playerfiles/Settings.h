#pragma once
// The player's choices, kept from run to run: the keys and pad buttons, autofire, the volume,
// the screen, and the initials last entered. As text, a version line and then `key = value`
// lines; keys this version does not know (from a newer one, or the player's own notes) are
// kept as they are when the file is written again.
//
//   rotorstorm settings 1
//   volume = 60
//   difficulty = easy
//   key.fire = space, left ctrl, right ctrl, z
#include "game/Difficulty.h"
#include "platform/PadBindings.h"
#include "shell/KeyBindings.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

struct Settings {
    KeyBindings keys = KeyBindings::defaults();
    // One set of pad buttons for each way a pad can be read; swapping A and B goes for all.
    platform::PadBindings controllerPad =
        platform::PadBindings::defaultsFor(platform::PadLayout::StandardController);
    platform::PadBindings joystickPad =
        platform::PadBindings::defaultsFor(platform::PadLayout::Generic);
    platform::PadBindings handheldPad =
        platform::PadBindings::defaultsFor(platform::PadLayout::Console);
    bool swapAB = false;
    bool autofire = false; // fire without holding it, in play
    int volume;            // 0 to 128
    bool fullscreen = false;
    int windowScale = 0; // 0: automatic; otherwise that whole multiple
    std::string initials = "AAA";
    Difficulty difficulty = Difficulty::Normal; // the level last chosen
    int gameSpeed = 100;                        // per cent: 100, 75 or 50
    // The furthest mission reached at each level, for practice: mission 1 always.
    std::array<int, kDifficulties> reached = {1, 1, 1};
    // Lines of the file this version does not know, kept as they were.
    std::vector<std::string> unknownLines;

    Settings();
    platform::PadBindings& padFor(platform::PadLayout layout);
    const platform::PadBindings& padFor(platform::PadLayout layout) const;
    // Everything but the lines kept from the file: what "reset to defaults" compares.
    bool sameChoicesAs(const Settings& other) const;

    std::string toText() const;
    // The settings the text holds. A line whose value is damaged leaves that setting at its
    // default and is named in damaged ("volume = loud"); so does a key or pad button line that
    // would give a key to two actions, or a key the game keeps ("key.fire = a (left has it
    // too)"): the later of two such lines, every other line standing. False when the text is
    // not a settings file at all (no version line, or another version's): then everything is
    // the default.
    static bool fromText(const std::string& text, Settings& settings,
                         std::vector<std::string>& damaged);
};

// Every setting the file holds, one entry each: its key, how its value is written, and how it
// is read (false: damaged, and the setting keeps what it had). Adding a setting is a member of
// Settings, its entry here (Settings.cpp), and the code that listens for it.
struct SettingEntry {
    std::string key;
    std::function<std::string(const Settings&)> write;
    std::function<bool(const std::string&, Settings&)> read;
};
const std::vector<SettingEntry>& settingEntries();
