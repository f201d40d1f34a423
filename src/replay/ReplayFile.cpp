/*
 * Writes a replay as bytes and reads such bytes back, refusing what does not fit. The layout is a
 * format line, a "key value" line for each Key, the coded buttons, the state checks at four bytes
 * each, and a checksum line over all that comes before it. replayFileBytes builds it in that
 * order. readReplayFile works from the outside in: size and first line, header lines, total
 * length, checksum, rules, and only then the meaning of the values, the buttons and the checks,
 * each step resting on those before it.
 */
#include "replay/ReplayFile.h"

#include "replay/ButtonCoding.h"
#include "replay/Crc32.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
constexpr std::string_view kFormatLine = "rotorstorm replay ";
constexpr std::string_view kChecksumKey = "crc32 ";
constexpr int kChecksumDigits = 8;
// Six bytes of key, eight digits and the line's end: 15 bytes. The fixed size lets the reader work
// out where the file must stop.
constexpr std::size_t kChecksumLineBytes = kChecksumKey.size() + kChecksumDigits + 1;
constexpr int kCheckBytes = 4;
constexpr std::size_t kLongestValue = 40;
// The format line has the longest fixed part, 18 characters, so 58 is the limit for every header
// line, key included.
constexpr std::size_t kLongestLine = kFormatLine.size() + kLongestValue;
constexpr std::size_t kInitials = 3;

// The header's lines after the format line, in this order.
namespace key {
// The order here is the order in the file, and both the writer and the reader loop over it. A new
// key needs its name at the same place in kKeyNames, and a way to fill its value when an older
// format lacks the line, as Practice has.
enum Key {
    Version,
    Rules,
    Level,
    Speed,
    Initials,
    Score,
    Mission,
    Frames,
    Date,
    FirstMission,
    Practice, // from format 2; a game of format 1 was played for the table
    Draws,
    Checks,
    Buttons,
    Count
};
} // namespace key
using key::Key;
constexpr const char* kKeyNames[key::Count] = {
    "version", "rules", "level",         "speed",    "initials", "score",  "mission",
    "frames",  "date",  "first-mission", "practice", "draws",    "checks", "buttons"};
constexpr int kFirstFormatWithPractice = 2;
using HeaderValues = std::string[key::Count];

// Lower case and padded with zeros, which matters because the reader compares checksums as text:
// the same number in capitals would not match.
std::string hex8(uint32_t value) {
    char text[kChecksumDigits + 1];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
    return text;
}

void appendLittleEndian(std::string& bytes, uint32_t value) {
    for (int i = 0; i < kCheckBytes; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The caller sees to it that four bytes lie at this position; nothing is checked here.
uint32_t littleEndianAt(std::string_view bytes, std::size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < kCheckBytes; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// A whole number as the header writes it: digits only, no sign, no leading zero.
std::optional<uint64_t> wholeNumber(const std::string& text, uint64_t largest) {
    // One spelling for each number: "0" is taken, "007" and an empty text are not.
    if (text.empty() || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, so value cannot overflow or pass largest. With largest 100
        // and value 10, a digit 0 gives 10 > 10, false, and 100 is taken; a digit 1 gives 10 > 9,
        // true, and 101 is refused. The first test keeps largest - digit from wrapping below zero.
        if (digit > largest || value > (largest - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

bool isDay(const std::string& text) {
    const auto digits = [&](std::size_t from, std::size_t count) {
        return std::all_of(text.begin() + from, text.begin() + from + count,
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    // The length comes first because the tests after it index up to the tenth character, and the
    // digit tests come before stoi, which would throw on other text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !digits(0, 4) || !digits(5, 2) ||
        !digits(8, 2))
        return false;
    const int month = std::stoi(text.substr(5, 2)), day = std::stoi(text.substr(8, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool areInitials(const std::string& text) {
    return text.size() == kInitials &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool isSpeed(uint64_t speed) {
    return std::find(std::begin(Replay::kSpeeds), std::end(Replay::kSpeeds), speed) !=
           std::end(Replay::kSpeeds);
}

// The header's lines, one after another.
class HeaderLines {
  public:
    explicit HeaderLines(std::string_view bytes) : bytes(bytes) {}

    // The next line, without its end; false, saying why in problem, when there is none.
    bool next(std::string& line, std::string& problem) {
        // Counted before the search, so messages number lines from 1, the format line being the
        // first, and a missing line is named too.
        ++number;
        const std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos || end - at > kLongestLine) {
            problem = "it is cut short or not a replay: no line " + std::to_string(number);
            return false;
        }
        line = std::string(bytes.substr(at, end - at));
        at = end + 1;
        // A copy that turned line ends into CR LF is caught at its first line and gets a reason of
        // its own, not a puzzling complaint about a value or a length.
        if (!line.empty() && line.back() == '\r') {
            problem = "line " + std::to_string(number) +
                      " ends in a carriage return: the file was changed as text on its way";
            return false;
        }
        return true;
    }
    // The value of the next line, which must be "key value".
    bool value(Key key, std::string& value, std::string& problem) {
        std::string line;
        if (!next(line, problem))
            return false;
        // The space belongs to the comparison, so a line "mission-x 2" does not pass for
        // "mission".
        const std::string expected = std::string(kKeyNames[key]) + " ";
        if (line.compare(0, expected.size(), expected) != 0) {
            problem = "line " + std::to_string(number) + " is '" + line + "' where '" +
                      kKeyNames[key] + " ...' should be";
            return false;
        }
        value = line.substr(expected.size());
        // Only visible ASCII without spaces is taken, so a second space or a second word on the
        // line is refused, and the value can be quoted in a message as it stands.
        if (value.empty() ||
            !std::all_of(value.begin(), value.end(), [](char c) { return c > ' ' && c < 0x7F; })) {
            problem = "line " + std::to_string(number) + " '" + line + "' has no single value";
            return false;
        }
        return true;
    }
    // Once the last header line has been read, this is where the coded buttons begin.
    std::size_t end() const { return at; }

  private:
    // A view and not a copy: the bytes must outlive this reader.
    std::string_view bytes;
    std::size_t at = 0;
    int number = 0;
};

ReplayReading damaged(const std::string& problem) {
    ReplayReading reading;
    reading.verdict = ReplayReading::Verdict::Damaged;
    reading.problem = "damaged: " + problem;
    return reading;
}

// Unlike damaged, this adds no prefix to the problem, as the file itself may be whole and merely
// not playable here.
ReplayReading otherRules(const std::string& problem) {
    ReplayReading reading;
    reading.verdict = ReplayReading::Verdict::OtherRules;
    reading.problem = problem;
    return reading;
}

std::string thisGame() {
    return "this game, Rotorstorm " + std::string(kGameVersion) + ", plays by rules " +
           std::to_string(kRulesVersion);
}

// What each value of a whole header of these rules means, and whether it can be.
bool readValues(const HeaderValues& values, Replay& replay, int64_t& frames, std::string& problem) {
    // Returns false so that each check below can name its fault and leave in one statement.
    const auto fault = [&](Key key, const char* what) {
        problem = "its " + std::string(kKeyNames[key]) + " '" + values[key] + "' " + what;
        return false;
    };
    uint64_t number[key::Count] = {};
    // The upper bound goes into wholeNumber, which stops there; the lower one is tested
    // afterwards. A value that fails leaves 0 in number, but then readValues returns before using
    // it.
    const auto read = [&](Key key, uint64_t smallest, uint64_t largest) {
        const auto value = wholeNumber(values[key], largest);
        number[key] = value.value_or(0);
        return value && *value >= smallest;
    };
    const auto level = difficultyNamed(values[key::Level]);
    if (!level)
        return fault(key::Level, "is not easy, normal or hard");
    // Two steps: the bound admits 80, and isSpeed then refuses it as none of the speeds on offer.
    if (!read(key::Speed, 0, Replay::kFullSpeed) || !isSpeed(number[key::Speed]))
        return fault(key::Speed, "is not 100, 75 or 50");
    if (!areInitials(values[key::Initials]))
        return fault(key::Initials, "are not three capitals");
    if (!read(key::Score, 0, UINT32_MAX))
        return fault(key::Score, "is not a score");
    if (!read(key::Mission, 1, Replay::kLastMission))
        return fault(key::Mission, "is not 1 to 4");
    if (!read(key::Frames, 0, Replay::kMaxFrames))
        return fault(key::Frames, "is not a count of frames, at most a day's");
    if (!isDay(values[key::Date]))
        return fault(key::Date, "is not a day written YYYY-MM-DD");
    if (!read(key::FirstMission, 1, Replay::kLastMission))
        return fault(key::FirstMission, "is not 1 to 4");
    const std::string& practice = values[key::Practice];
    if (practice != "yes" && practice != "no")
        return fault(key::Practice, "is not yes or no");
    if (!read(key::Draws, 0, kMaxDrawsBefore))
        return fault(key::Draws, "is not a count of draws a run can reach");
    // Nothing is stored until every check has passed, so a refused header leaves replay as it came
    // in. The casts below lose nothing, since each number was held to a bound that fits its type.
    replay.gameVersion = values[key::Version];
    // The caller has already compared the header's rules with this number.
    replay.rules = kRulesVersion;
    replay.level = *level;
    replay.speed = static_cast<int>(number[key::Speed]);
    replay.initials = values[key::Initials];
    replay.score = static_cast<uint32_t>(number[key::Score]);
    replay.mission = static_cast<int>(number[key::Mission]);
    replay.date = values[key::Date];
    replay.firstMission = static_cast<int>(number[key::FirstMission]);
    replay.practice = practice == "yes";
    replay.drawsBefore = number[key::Draws];
    frames = static_cast<int64_t>(number[key::Frames]);
    return true;
}
} // namespace

std::string replayFileBytes(const Replay& replay) {
    // Coded first, because the header written ahead of the buttons has to give their size in
    // bytes.
    const std::string buttons = codeButtons(replay.buttons);
    HeaderValues values;
    // Values are written unchecked. A version or date with a space in it, or an empty one, would
    // give a file that readReplayFile refuses.
    values[key::Version] = replay.gameVersion;
    values[key::Rules] = std::to_string(replay.rules);
    values[key::Level] = nameOf(replay.level);
    values[key::Speed] = std::to_string(replay.speed);
    values[key::Initials] = replay.initials;
    values[key::Score] = std::to_string(replay.score);
    values[key::Mission] = std::to_string(replay.mission);
    values[key::Frames] = std::to_string(replay.frames());
    values[key::Date] = replay.date;
    values[key::FirstMission] = std::to_string(replay.firstMission);
    values[key::Practice] = replay.practice ? "yes" : "no";
    values[key::Draws] = std::to_string(replay.drawsBefore);
    values[key::Checks] = std::to_string(replay.checks.size());
    values[key::Buttons] = std::to_string(buttons.size());

    std::string bytes = std::string(kFormatLine) + std::to_string(kReplayFormat) + "\n";
    for (int key = 0; key < key::Count; ++key)
        bytes += std::string(kKeyNames[key]) + " " + values[key] + "\n";
    bytes += buttons;
    for (uint32_t check : replay.checks)
        appendLittleEndian(bytes, check);
    // The checksum is taken before this line is added, so it covers everything from the first byte
    // to the last state check, and not itself.
    bytes += std::string(kChecksumKey) + hex8(crc32Of(bytes)) + "\n";
    return bytes;
}

// Damage is looked for before the rules: a file is whole, or it is damaged, whoever made it.
ReplayReading readReplayFile(std::string_view bytes) {
    if (bytes.size() > kMaxReplayFileBytes)
        return damaged("it is larger than any replay, " + std::to_string(bytes.size()) + " bytes");
    HeaderLines header(bytes);
    std::string line, problem;
    // substr shortens itself to what is there, so an empty or tiny file compares unequal and is
    // refused.
    const bool startsAsReplay = bytes.substr(0, kFormatLine.size()) == kFormatLine;
    if (!startsAsReplay)
        return damaged("it is not a Rotorstorm replay");
    if (!header.next(line, problem))
        return damaged(problem);
    const std::string format = line.substr(kFormatLine.size());
    const auto formatNumber = wholeNumber(format, INT32_MAX);
    if (!formatNumber || *formatNumber == 0)
        return damaged("its first line '" + line + "' names no format");
    // Decided before any further line is read: a later format may have other lines, and judging it
    // by these would call a whole file damaged.
    if (*formatNumber > static_cast<uint64_t>(kReplayFormat))
        return otherRules("it is a replay of format " + format +
                          ", from a later version of the game; " + thisGame() +
                          " and reads formats up to " + std::to_string(kReplayFormat));

    // Older formats stay readable: a replay kept by an earlier version plays as it did.
    HeaderValues values;
    for (int key = 0; key < key::Count; ++key) {
        // Nothing is read for this key, so the next line stays in place for Draws.
        if (key == key::Practice && *formatNumber < kFirstFormatWithPractice) {
            values[key] = "no";
            continue;
        }
        if (!header.value(static_cast<Key>(key), values[key], problem))
            return damaged(problem);
    }
    // At most 86400, a check for each 60 of a day's 5184000 frames. The bounds on both counts also
    // keep the sum below from overflowing.
    const auto checks = wholeNumber(values[key::Checks], Replay::checksFor(Replay::kMaxFrames));
    if (!checks)
        return damaged("its checks '" + values[key::Checks] + "' are more than a day's");
    const auto buttonBytes = wholeNumber(values[key::Buttons], kMaxReplayFileBytes);
    if (!buttonBytes)
        return damaged("its buttons '" + values[key::Buttons] + "' are more bytes than a replay's");

    // Whole, and nothing after: the checksum line comes where the header's counts put it.
    const std::size_t checksumAt = header.end() + *buttonBytes + *checks * kCheckBytes;
    // With the header ending at 200, 50 bytes of buttons and 3 checks, the checksum line starts at
    // 200 + 50 + 12 = 262 and the file must be 277 bytes long.
    const std::size_t whole = checksumAt + kChecksumLineBytes;
    if (bytes.size() < whole)
        return damaged("it is cut short: " + std::to_string(bytes.size()) + " bytes of the " +
                       std::to_string(whole) + " its header promises");
    if (bytes.size() > whole)
        return damaged(std::to_string(bytes.size() - whole) +
                       " bytes of junk follow its checksum line");
    // The size is now known to be exact, so this line, the buttons and the checks can be cut out
    // without further tests of range. The line's end is left out here and tested through
    // bytes.back().
    const std::string_view checksumLine = bytes.substr(checksumAt, kChecksumLineBytes - 1);
    if (checksumLine.substr(0, kChecksumKey.size()) != kChecksumKey || bytes.back() != '\n')
        return damaged("its last line is not its checksum");
    const std::string written(checksumLine.substr(kChecksumKey.size()));
    const std::string computed = hex8(crc32Of(bytes.substr(0, checksumAt)));
    if (written != computed)
        return damaged("its checksum " + written + " does not match its contents, " + computed);

    // After the checksum, so a rules number garbled on its way counts as damage and not as another
    // version. Before readValues, whose limits and names are those of the present rules only.
    const auto rules = wholeNumber(values[key::Rules], INT32_MAX);
    if (!rules || *rules == 0)
        return damaged("its rules '" + values[key::Rules] + "' are not a version of the rules");
    if (*rules != static_cast<uint64_t>(kRulesVersion))
        return otherRules("it was recorded under rules " + values[key::Rules] + " by Rotorstorm " +
                          values[key::Version] + "; " + thisGame());

    ReplayReading reading;
    int64_t frames = 0;
    if (!readValues(values, reading.replay, frames, problem))
        return damaged(problem);
    // The count that placed the checksum line must also suit the frames: 150 frames have 2 checks,
    // after frames 59 and 119, and a third would belong to no frame.
    if (*checks != static_cast<uint64_t>(Replay::checksFor(frames)))
        return damaged("it has " + values[key::Checks] + " state checks where " +
                       std::to_string(frames) + " frames have " +
                       std::to_string(Replay::checksFor(frames)));
    // frames has passed its limit of a day in readValues, which bounds what decoding can allocate.
    if (!decodeButtons(bytes.substr(header.end(), *buttonBytes), frames, reading.replay.buttons,
                       problem))
        return damaged(problem);
    // Steps of four end exactly at checksumAt, which was worked out from the same count.
    for (std::size_t at = header.end() + *buttonBytes; at < checksumAt; at += kCheckBytes)
        reading.replay.checks.push_back(littleEndianAt(bytes, at));
    // Set last, when buttons and checks are both in place; each return before this one carries
    // another verdict.
    reading.verdict = ReplayReading::Verdict::Read;
    return reading;
}
