/*
 * Reads a text script of button presses and answers which buttons are down on a given frame. load
 * hands the file's text to parse, which feeds it line by line to parseLine; that stores a span of
 * frames with a button mask, the quit frame, or, through parseSetting, the level or mission.
 * heldAt then combines the stored spans. A parse starts from a cleared script and a bad line
 * clears it again, so a half-read script is never left behind.
 */
#include "ButtonScript.h"

#include "game/Level.h"
#include "shell/Buttons.h"

#include <cctype>
#include <fstream>
#include <limits>
#include <sstream>

namespace {
struct ButtonName {
    const char* name;
    int button;
};
constexpr ButtonName kButtonNames[] = {
    {"up", kButtonUp},
    {"up-left", kButtonUpLeft},
    {"left", kButtonLeft},
    {"down-left", kButtonDownLeft},
    {"down", kButtonDown},
    {"down-right", kButtonDownRight},
    {"right", kButtonRight},
    {"up-right", kButtonUpRight},
    {"start", kButtonStart},
    {"fire", kButtonFire},
    {"volume-up", kButtonVolumeUp},
    {"volume-down", kButtonVolumeDown},
};
// As the last frame of a span, this lets heldAt use the same comparison for open ranges as for
// closed ones.
constexpr int64_t kOpenEnd = std::numeric_limits<int64_t>::max();

// A whole non-negative decimal number, nothing else; false on anything else or overflow.
bool readNumber(const std::string& text, int64_t& value) {
    // Twelve digits at most keeps the sum far inside int64_t, so the loop needs no overflow check.
    if (text.empty() || text.size() > 12)
        return false;
    value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// "12", "12-40" or "12-" (to the end).
bool readFrames(const std::string& text, int64_t& first, int64_t& last) {
    // Splits at the first dash: "-5" fails on its empty start and "1-2-3" on the "2-3" left as its
    // end. The order of the two numbers is left to parseLine.
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) {
        if (!readNumber(text, first))
            return false;
        last = first;
        return true;
    }
    if (!readNumber(text.substr(0, dash), first))
        return false;
    const std::string end = text.substr(dash + 1);
    if (end.empty()) {
        last = kOpenEnd;
        return true;
    }
    return readNumber(end, last);
}
} // namespace

// Names are matched exactly, case included, before plain numbers are tried, so a script can also
// give a button by its number below kButtonCount. Anything else returns -1.
int ButtonScript::buttonNumber(const std::string& name) {
    for (const ButtonName& entry : kButtonNames)
        if (name == entry.name)
            return entry.button;
    int64_t number = 0;
    if (readNumber(name, number) && number < kButtonCount)
        return static_cast<int>(number);
    return -1;
}

void ButtonScript::clear() {
    spans.clear();
    quit = kNoQuit;
    playedAt.reset();
    startsAt.reset();
}

bool ButtonScript::parse(const std::string& text, std::string& error) {
    clear();
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in the message matches the line in
    // the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string problem;
        if (!parseLine(line, problem)) {
            error = "line " + std::to_string(number) + ": " + problem;
            clear();
            return false;
        }
    }
    return true;
}

bool ButtonScript::load(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (!parse(text.str(), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool ButtonScript::parseLine(const std::string& line, std::string& error) {
    // Without a '#', find returns npos and substr keeps the whole line. Reading by words also
    // drops indentation and a trailing carriage return.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string first;
    if (!(words >> first))
        return true; // blank or comment only

    if (first == "quit") {
        std::string frame, extra;
        int64_t at = 0;
        // The last test must fail to read: a word after the frame number makes the line an error.
        if (!(words >> frame) || !readNumber(frame, at) || (words >> extra)) {
            error = "quit takes one frame number";
            return false;
        }
        if (quit != kNoQuit) {
            error = "a second quit";
            return false;
        }
        quit = at;
        return true;
    }
    if (first == "level" || first == "mission")
        return parseSetting(first, words, error);

    Span span{0, 0, 0};
    if (!readFrames(first, span.first, span.last)) {
        error = "expected a frame, a range like 10-20, or quit; got '" + first + "'";
        return false;
    }
    // "40-12" is refused here, while "12" passes with both ends equal and "12-" with kOpenEnd.
    if (span.last < span.first) {
        error = "range " + first + " ends before it starts";
        return false;
    }
    std::string name;
    // Names on one line add up in the mask, and repeating one changes nothing. A line with frames
    // but no names stores a span that holds no button.
    while (words >> name) {
        const int button = buttonNumber(name);
        if (button < 0) {
            error = "unknown button '" + name + "'";
            return false;
        }
        span.buttons |= uint32_t{1} << button;
    }
    spans.push_back(span);
    return true;
}

// "level easy" or "mission 3": once each, one word after the keyword.
bool ButtonScript::parseSetting(const std::string& keyword, std::istringstream& words,
                                std::string& error) {
    // words already stands past the keyword, which parseLine has read.
    std::string value, extra;
    if (!(words >> value) || (words >> extra)) {
        error = keyword + " takes one word";
        return false;
    }
    if (keyword == "level") {
        if (playedAt) {
            error = "a second level";
            return false;
        }
        // The result is stored before it is tested; an unknown name leaves playedAt empty and
        // fails the parse.
        playedAt = difficultyNamed(value);
        if (!playedAt) {
            error = "no level '" + value + "': easy, normal or hard";
            return false;
        }
        return true;
    }
    int64_t mission = 0;
    // A repeat is an error even with the same value; clear resets startsAt, so a new parse does
    // not trip over the previous script.
    if (startsAt) {
        error = "a second mission";
        return false;
    }
    if (!readNumber(value, mission) || mission < 1 || mission > Level::kMissions) {
        error = "no mission '" + value + "': 1 to 4";
        return false;
    }
    startsAt = static_cast<int>(mission);
    return true;
}

// Both ends count and overlapping spans merge: with "10-20 fire" and "15 left", frame 15 holds
// both buttons and frame 21 none. The order of the lines does not matter.
uint32_t ButtonScript::heldAt(int64_t frame) const {
    uint32_t held = 0;
    for (const Span& span : spans)
        if (frame >= span.first && frame <= span.last)
            held |= span.buttons;
    return held;
}
