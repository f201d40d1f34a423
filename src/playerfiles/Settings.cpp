/*
 * Reads and writes the player's settings as a version line followed by "key = value" lines. One
 * list of entries, built on first use, pairs each key with a function that writes its value and
 * one that reads it, and both toText and fromText work from that list. Plain values take effect
 * line by line, but key and pad button lines are gathered first and settled together by
 * giveClaims, since whether one stands depends on the others. Lines that cannot be read or do not
 * stand are named in damaged, and lines with an unknown key are carried along to be written back.
 */
#include "playerfiles/Settings.h"

#include "shell/Sound.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <sstream>

using platform::PadBindings;
using platform::PadLayout;

namespace {
constexpr const char* kVersionLine = "rotorstorm settings 1";
constexpr int kLargestWindowScale = 16;
constexpr int kLargestPadButton = 63;
constexpr int kMissions = 4;

std::string trimmed(const std::string& text) {
    // The carriage return counts as blank, so a file saved with Windows line ends reads the same.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    // From the first to the last character that is not blank, both included: in "  ab " these are
    // at 2 and 3, so 3 - 2 + 1 = 2 characters are taken.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string lowered(std::string text) {
    // std::tolower is undefined for a negative value other than EOF, which a plain char can hold,
    // hence the cast to unsigned char first.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const char* onOff(bool on) {
    return on ? "on" : "off";
}

bool readOnOff(const std::string& value, bool& on) {
    if (value != "on" && value != "off")
        return false;
    on = value == "on";
    return true;
}

// number changes only on success, so a caller may pass the setting itself. Four digits at most
// keep std::stoi from overflowing; leading zeros are let through, so "075" reads as 75.
bool readNumber(const std::string& value, int lowest, int highest, int& number) {
    if (value.empty() || value.size() > 4 ||
        !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    const int read = std::stoi(value);
    if (read < lowest || read > highest)
        return false;
    number = read;
    return true;
}

// The action's name in small letters with hyphens for spaces, so that the key is one word. Both
// makeEntries and isBindingKey build it here, and the two must agree or a key line would be taken
// for a plain setting.
std::string actionKey(Action action) {
    std::string name = lowered(nameOf(action));
    std::replace(name.begin(), name.end(), ' ', '-');
    return "key." + name;
}

std::string padKey(const char* layoutName, Action action) {
    std::string name = lowered(nameOf(action));
    std::replace(name.begin(), name.end(), ' ', '-');
    return std::string("pad.") + layoutName + "." + name;
}

struct PadLayoutName {
    PadLayout layout;
    const char* name;
};
constexpr PadLayoutName kPadLayouts[] = {{PadLayout::StandardController, "controller"},
                                         {PadLayout::Generic, "joystick"},
                                         {PadLayout::Console, "handheld"}};

std::string keysText(const std::vector<SDLKey>& keys) {
    std::string text;
    for (SDLKey key : keys)
        text += (text.empty() ? "" : ", ") + fileKeyName(key);
    return text;
}

// All or nothing: one unknown name refuses the whole line, and keys is written only once each name
// has been read. A line with no key at all is refused, unlike one for pad buttons.
bool readKeys(const std::string& value, std::vector<SDLKey>& keys) {
    std::vector<SDLKey> read;
    std::istringstream names(value);
    for (std::string name; std::getline(names, name, ',');) {
        const SDLKey key = keyNamed(trimmed(name));
        if (key == SDLK_UNKNOWN)
            return false;
        read.push_back(key);
    }
    if (read.empty())
        return false;
    keys = read;
    return true;
}

std::string buttonsText(const std::vector<int>& buttons) {
    std::string text;
    for (int button : buttons)
        text += (text.empty() ? "" : " ") + std::to_string(button);
    return text;
}

// Numbers parted by blanks, each from 0 to 63: "3 12" gives 3 and 12, while "3 64" is refused
// whole and leaves buttons as it was.
bool readButtons(const std::string& value, std::vector<int>& buttons) {
    std::vector<int> read;
    std::istringstream numbers(value);
    for (std::string number; numbers >> number;) {
        int button = 0;
        if (!readNumber(number, 0, kLargestPadButton, button))
            return false;
        read.push_back(button);
    }
    buttons = read; // none at all is allowed: a pad may have no volume buttons
    return true;
}

// The order here is the order of the lines in the written file. Each reader returns false and
// leaves its setting alone when the value is not one it takes, and fromText counts on that false
// to report the line.
std::vector<SettingEntry> makeEntries() {
    std::vector<SettingEntry> all = {
        {"volume", [](const Settings& s) { return std::to_string(s.volume); },
         [](const std::string& v, Settings& s) { return readNumber(v, 0, kMaxVolume, s.volume); }},
        {"autofire", [](const Settings& s) { return std::string(onOff(s.autofire)); },
         [](const std::string& v, Settings& s) { return readOnOff(v, s.autofire); }},
        {"fullscreen", [](const Settings& s) { return std::string(onOff(s.fullscreen)); },
         [](const std::string& v, Settings& s) { return readOnOff(v, s.fullscreen); }},
        {"window-scale",
         [](const Settings& s) {
             // In memory 0 stands for "auto". The file must use the word, as the reader takes
             // numbers from 1 to 16 and refuses "0".
             return s.windowScale == 0 ? std::string("auto") : std::to_string(s.windowScale);
         },
         [](const std::string& v, Settings& s) {
             if (v == "auto") {
                 s.windowScale = 0;
                 return true;
             }
             return readNumber(v, 1, kLargestWindowScale, s.windowScale);
         }},
        {"initials", [](const Settings& s) { return s.initials; },
         [](const std::string& v, Settings& s) {
             const bool valid = v.size() == 3 && std::all_of(v.begin(), v.end(), [](char c) {
                                    return c >= 'A' && c <= 'Z';
                                });
             if (valid)
                 s.initials = v;
             return valid;
         }},
        {"pad.swap-ab", [](const Settings& s) { return std::string(onOff(s.swapAB)); },
         [](const std::string& v, Settings& s) { return readOnOff(v, s.swapAB); }},
        {"difficulty", [](const Settings& s) { return std::string(nameOf(s.difficulty)); },
         [](const std::string& v, Settings& s) {
             const auto level = difficultyNamed(v);
             if (level)
                 s.difficulty = *level;
             return level.has_value();
         }},
        {"game-speed", [](const Settings& s) { return std::to_string(s.gameSpeed); },
         [](const std::string& v, Settings& s) {
             int speed = 0;
             // The range alone would let 60 through, so the three speeds are then compared one by
             // one.
             if (!readNumber(v, 50, 100, speed) || (speed != 100 && speed != 75 && speed != 50))
                 return false;
             s.gameSpeed = speed;
             return true;
         }},
    };
    for (int each = 0; each < kDifficulties; ++each) {
        const Difficulty level = static_cast<Difficulty>(each);
        // each is captured by value because these functions are called long after the loop has
        // ended.
        all.push_back({std::string("reached.") + nameOf(level),
                       [each](const Settings& s) { return std::to_string(s.reached[each]); },
                       [each](const std::string& v, Settings& s) {
                           return readNumber(v, 1, kMissions, s.reached[each]);
                       }});
    }
    // Counts through the first kChosenKeyActions values of Action, so the actions whose keys can
    // be chosen must stay at the front of that enum, without gaps.
    for (int each = 0; each < kChosenKeyActions; ++each) {
        const Action action = static_cast<Action>(each);
        all.push_back({actionKey(action),
                       [action](const Settings& s) { return keysText(s.keys.controlsOf(action)); },
                       [action](const std::string& v, Settings& s) {
                           std::vector<SDLKey> keys;
                           if (!readKeys(v, keys))
                               return false;
                           // Set only after the whole line was read, so a refused line leaves the
                           // action's keys alone.
                           s.keys.set(action, keys);
                           return true;
                       }});
    }
    // One line for each pair of layout and action, so each kind of pad keeps its own buttons.
    for (const PadLayoutName& pad : kPadLayouts)
        for (Action action : platform::kPadActions) {
            const PadLayout layout = pad.layout;
            all.push_back({padKey(pad.name, action),
                           [layout, action](const Settings& s) {
                               return buttonsText(s.padFor(layout).controlsOf(action));
                           },
                           [layout, action](const std::string& v, Settings& s) {
                               std::vector<int> buttons;
                               if (!readButtons(v, buttons))
                                   return false;
                               s.padFor(layout).set(action, buttons);
                               return true;
                           }});
        }
    return all;
}
// A key or pad button line of the file, before it is given its place among the others.
template <typename Control> struct Claim {
    Action action;
    // May repeat a control as the line did; giveClaims removes the repeats.
    std::vector<Control> controls;
    // Kept as the player wrote it, without the blanks around it, to be named in damaged.
    std::string line;
};

template <typename Control>
bool shares(const std::vector<Control>& mine, const std::vector<Control>& theirs) {
    // An empty list shares nothing, so a pad line without buttons never clashes with another.
    return std::any_of(mine.begin(), mine.end(), [&theirs](Control c) {
        return std::count(theirs.begin(), theirs.end(), c) > 0;
    });
}

// The file's key or button lines, taken as a whole: each stands unless it holds a key the
// game keeps, or a control an earlier line gave to another action; an action with no line keeps
// its default controls but those the lines took. Where that leaves such an action with none,
// the last line that took one of them does not stand either. A line that does not stand is
// named in damaged, and its action keeps its default.
template <typename Control>
void giveClaims(Bindings<Control>& bindings, std::vector<Claim<Control>> claims,
                bool (*isKept)(Control), std::vector<std::string>& damaged) {
    // bindings must still hold the defaults on entry. They are copied because bindings is
    // overwritten below, while each round has to start again from the defaults.
    const Bindings<Control> defaults = bindings;
    // For each line, why it does not stand. A line replaced by a later one for the same action
    // gets no reason here, and so is not reported at the end.
    std::vector<std::string> why(claims.size());
    std::vector<bool> stands(claims.size(), false);
    for (std::size_t i = 0; i < claims.size(); ++i) {
        std::vector<Control> once;
        for (Control control : claims[i].controls)
            if (std::count(once.begin(), once.end(), control) == 0)
                once.push_back(control);
        claims[i].controls = once;
        if (std::any_of(once.begin(), once.end(), isKept))
            why[i] = "a key the game keeps";
        // Only earlier lines that still stand are looked at, so a control held by a refused line
        // is free for the next one. The search ends at the first reason found.
        for (std::size_t j = 0; j < i && why[i].empty(); ++j) {
            if (stands[j] && claims[j].action == claims[i].action)
                stands[j] = false; // a later line for the same action replaces it
            else if (stands[j] && shares(once, claims[j].controls))
                why[i] = lowered(nameOf(claims[j].action)) + " has it too";
        }
        stands[i] = why[i].empty();
    }
    // Each further round comes after one more line was dropped, so the loop ends at the latest
    // when no line stands. It starts over because a dropped line frees its controls and leaves its
    // own action without a line, which can change what the other actions keep.
    for (bool settled = false; !settled;) {
        settled = true;
        std::vector<Control> taken;
        for (std::size_t i = 0; i < claims.size(); ++i)
            if (stands[i])
                taken.insert(taken.end(), claims[i].controls.begin(), claims[i].controls.end());
        for (int each = 0; each < kActions; ++each) {
            const Action action = static_cast<Action>(each);
            bool claimed = false;
            for (std::size_t i = 0; i < claims.size(); ++i)
                claimed = claimed || (stands[i] && claims[i].action == action);
            // Worked out from the defaults and not from bindings, so a control taken in one round
            // comes back once the line that took it has been dropped.
            std::vector<Control> left = defaults.controlsOf(action);
            left.erase(std::remove_if(left.begin(), left.end(),
                                      [&taken](Control c) {
                                          return std::count(taken.begin(), taken.end(), c) > 0;
                                      }),
                       left.end());
            if (!claimed)
                bindings.set(action, left);
            // An action whose defaults are empty lost nothing, and one with a standing line has
            // what that line says, even no button at all.
            if (claimed || !left.empty() || defaults.controlsOf(action).empty())
                continue;
            // All the defaults of this action were taken, so at least one standing line shares a
            // control with them and the search finds it. If an action's only default were W and a
            // line gave W to another action, that line is dropped, and the next round gives W
            // back.
            for (std::size_t i = claims.size(); i-- > 0;)
                if (stands[i] && shares(claims[i].controls, defaults.controlsOf(action))) {
                    stands[i] = false;
                    why[i] = "it leaves " + lowered(nameOf(action)) + " with none";
                    break;
                }
            settled = false;
            break;
        }
    }
    // Done last, once it is settled which lines stand; the rounds above set only the actions
    // without one.
    for (std::size_t i = 0; i < claims.size(); ++i) {
        if (stands[i])
            bindings.set(claims[i].action, claims[i].controls);
        else if (!why[i].empty())
            damaged.push_back(claims[i].line + " (" + why[i] + ")");
    }
}

// Lets pad buttons go through giveClaims as keys do, with no button ever refused as the game's
// own.
bool noButtonIsKept(int) {
    return false;
}

struct BindingLine {
    bool isKey = false; // or a pad's button
    // Has no meaning when isKey is true.
    PadLayout layout = PadLayout::Console;
    Action action = Action::Up;
};

// Whether the setting's key names a key or a pad's buttons, and whose.
bool isBindingKey(const std::string& key, BindingLine& binding) {
    for (int each = 0; each < kChosenKeyActions; ++each)
        if (key == actionKey(static_cast<Action>(each))) {
            binding = {true, PadLayout::Console, static_cast<Action>(each)};
            return true;
        }
    for (const PadLayoutName& pad : kPadLayouts)
        for (Action action : platform::kPadActions)
            if (key == padKey(pad.name, action)) {
                binding = {false, pad.layout, action};
                return true;
            }
    return false;
}
} // namespace

const std::vector<SettingEntry>& settingEntries() {
    // Built at the first call and then shared, so the reference handed out stays good while the
    // program runs.
    static const std::vector<SettingEntry> all = makeEntries();
    return all;
}

Settings::Settings() : volume(kInitialVolume) {}

// Whatever is neither StandardController nor Generic gets the handheld's bindings.
PadBindings& Settings::padFor(PadLayout layout) {
    return layout == PadLayout::StandardController ? controllerPad
           : layout == PadLayout::Generic          ? joystickPad
                                                   : handheldPad;
}

const PadBindings& Settings::padFor(PadLayout layout) const {
    // The other overload only picks a member and changes nothing, and its result goes back as
    // const, so the cast lets no one alter a const Settings.
    return const_cast<Settings*>(this)->padFor(layout);
}

bool Settings::sameChoicesAs(const Settings& other) const {
    Settings mine = *this, theirs = other;
    // The unknown lines are cleared in copies, as toText would write them and make two equal sets
    // of choices differ. Comparing the texts takes in each setting of the list, including one
    // added later.
    mine.unknownLines.clear();
    theirs.unknownLines.clear();
    return mine.toText() == theirs.toText();
}

std::string Settings::toText() const {
    std::string text = std::string(kVersionLine) + "\n";
    for (const SettingEntry& entry : settingEntries())
        text += entry.key + " = " + entry.write(*this) + "\n";
    for (const std::string& line : unknownLines)
        text += line + "\n";
    return text;
}

bool Settings::fromText(const std::string& text, Settings& settings,
                        std::vector<std::string>& damaged) {
    // Starts from the defaults, so a setting with no line keeps its default, and settings holds
    // nothing but defaults when the version line is wrong and false is returned. damaged is only
    // added to, not cleared.
    settings = Settings();
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || trimmed(line) != kVersionLine)
        return false;
    const std::vector<SettingEntry>& known = settingEntries();
    std::vector<Claim<SDLKey>> keyClaims;
    std::map<PadLayout, std::vector<Claim<int>>> padClaims;
    while (std::getline(lines, line)) {
        const auto equals = line.find('=');
        // The first equals sign parts the key from the value. A line without one gets an empty
        // key, which no entry has, so a note the player wrote is kept as an unknown line; toText
        // writes those after the settings.
        const std::string key = equals == std::string::npos ? "" : trimmed(line.substr(0, equals));
        const auto entry = std::find_if(known.begin(), known.end(),
                                        [&](const SettingEntry& each) { return each.key == key; });
        if (entry == known.end()) {
            if (!trimmed(line).empty())
                settings.unknownLines.push_back(line);
            continue;
        }
        // Read into a copy, because a key or button line must not reach settings yet: giveClaims
        // takes what it finds there for the defaults. For a plain setting the last readable line
        // wins, so "autofire = on" followed by "autofire = maybe" leaves it on and reports the
        // second.
        Settings trial = settings;
        BindingLine binding;
        if (!entry->read(trimmed(line.substr(equals + 1)), trial))
            damaged.push_back(trimmed(line));
        else if (!isBindingKey(key, binding))
            settings = trial;
        else if (binding.isKey)
            keyClaims.push_back(
                {binding.action, trial.keys.controlsOf(binding.action), trimmed(line)});
        else
            padClaims[binding.layout].push_back(
                {binding.action, trial.padFor(binding.layout).controlsOf(binding.action),
                 trimmed(line)});
    }
    // Runs after the last line was read, since a line further down can replace an earlier one.
    giveClaims<SDLKey>(settings.keys, keyClaims, KeyBindings::isKeptByTheGame, damaged);
    // Each layout is settled by itself, so the same button number may serve different actions on
    // two kinds of pad. A layout without lines is not visited and keeps its defaults.
    for (const auto& [layout, claims] : padClaims)
        giveClaims<int>(settings.padFor(layout), claims, noButtonIsKept, damaged);
    return true;
}
