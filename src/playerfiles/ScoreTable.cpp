/*
 * Keeps the games in one vector, grouped by level with the best score first, and turns that vector
 * to and from its text. The lookups lean on this order: the first game of a level is its best and
 * the last is the one to beat. insert and replace keep the order themselves, while fromText
 * appends the lines as they come and sorts once at the end. Reading is all or nothing: the first
 * line that fails gives up the whole table, with the reason in fault.
 */
#include "playerfiles/ScoreTable.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <sstream>

namespace {
constexpr const char* kVersionLine = "rotorstorm scores 2";
constexpr const char* kFirstVersionLine = "rotorstorm scores 1";
constexpr const char* kEndWord = "end";
constexpr const char* kNoReplay = "-";
constexpr std::size_t kLongestScore = 6; // 999999

bool allDigits(const std::string& text) {
    // all_of says yes to an empty text, and std::stoi or std::stoul would then throw on it, so
    // empty is refused first.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A whole number without sign or leading zero, up to the largest score a game can reach.
std::optional<uint32_t> readScore(const std::string& text) {
    // The length is checked before the conversion, so std::stoul never meets a number too large
    // for it. Refusing a leading zero refuses 0 itself too: "0" and "0120" give nothing, "120"
    // gives 120.
    if (!allDigits(text) || text.size() > kLongestScore || text[0] == '0')
        return std::nullopt;
    const unsigned long value = std::stoul(text);
    if (value > ScoreTable::kLargestScore)
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

bool isDate(const std::string& text) {
    // The length comes first because the fixed positions need all ten characters, and the digits
    // are checked before std::stoi, which would throw on letters.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !allDigits(text.substr(0, 4)) ||
        !allDigits(text.substr(5, 2)) || !allDigits(text.substr(8, 2)))
        return false;
    const int month = std::stoi(text.substr(5, 2)), day = std::stoi(text.substr(8, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// A replay's name: a plain file name in the replays' folder, never a path elsewhere.
bool isReplayName(const std::string& text) {
    // No slash is allowed and no dot at the front, so neither ".." nor "../x" passes. No space is
    // allowed either, which keeps the name one word of its line.
    return !text.empty() && text.size() <= 64 && text[0] != '.' &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isalnum(c) || c == '-' || c == '_' || c == '.';
           });
}

// One game of a table of the given version, or the reason the line is not one.
std::optional<ScoreEntry> readEntry(const std::string& line, bool firstVersion,
                                    std::string& fault) {
    std::istringstream words(line);
    std::string score, initials, mission, date, level, speed, replay, extra;
    const bool complete =
        firstVersion
            ? bool(words >> score >> initials >> mission >> date)
            : bool(words >> score >> initials >> mission >> date >> level >> speed >> replay);
    // A word too many refuses the line as well as one too few.
    if (!complete || (words >> extra)) {
        fault = firstVersion ? "not four values" : "not seven values";
        return std::nullopt;
    }
    ScoreEntry entry;
    if (const auto value = readScore(score))
        entry.score = *value;
    else
        fault = "the score " + score + " is not a whole number from 1 to " +
                std::to_string(ScoreTable::kLargestScore);
    if (!ScoreTable::areInitials(initials))
        fault = "the initials " + initials + " are not three capitals";
    // Compared as a character: with kMissions at 4, "1" to "4" pass, while "04" and "12" fail on
    // their length.
    if (mission.size() != 1 || mission[0] < '1' || mission[0] > '0' + ScoreTable::kMissions)
        fault = "the mission " + mission + " is not 1 to 4";
    else
        entry.mission = mission[0] - '0';
    if (!isDate(date))
        fault = "the date " + date + " is not a day written YYYY-MM-DD";
    if (!firstVersion) {
        if (const auto known = difficultyNamed(level))
            entry.level = *known;
        else
            fault = "the level " + level + " is not easy, normal or hard";
        // At most three digits reach std::stoi, so it can neither throw nor overflow.
        if (allDigits(speed) && speed.size() <= 3 && ScoreTable::isGameSpeed(std::stoi(speed)))
            entry.speed = std::stoi(speed);
        else
            fault = "the speed " + speed + " is not 100, 75 or 50";
        // The "-" for no replay would itself pass as a replay name, so it is told apart first, and
        // entry.replay then stays empty.
        if (replay != kNoReplay && !isReplayName(replay))
            fault = "the replay " + replay + " is not a replay's file name";
        else if (replay != kNoReplay)
            entry.replay = replay;
    }
    // fault must come in empty, since any text in it here refuses the line. The checks above do
    // not stop at the first trouble: where both the initials and the date are wrong, the date is
    // the one named.
    if (!fault.empty())
        return std::nullopt;
    entry.initials = initials;
    entry.date = date;
    return entry;
}

// The levels in their order, each level's best first, ties in the order they came.
bool comesBefore(const ScoreEntry& a, const ScoreEntry& b) {
    if (a.level != b.level)
        return static_cast<int>(a.level) < static_cast<int>(b.level);
    // The comparison must stay strict. Two equal scores of a level then come neither before the
    // other, which lets the stable sort keep them as they were.
    return a.score > b.score;
}
} // namespace

bool operator==(const ScoreEntry& a, const ScoreEntry& b) {
    // Each field counts, so replace and placeOf find a game only by an exact copy: once its
    // initials have changed, the old copy finds nothing.
    return a.score == b.score && a.initials == b.initials && a.mission == b.mission &&
           a.date == b.date && a.level == b.level && a.speed == b.speed && a.replay == b.replay;
}

bool ScoreTable::areInitials(const std::string& text) {
    return text.size() == kInitials &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool ScoreTable::isGameSpeed(int percent) {
    return percent == 100 || percent == 75 || percent == 50;
}

std::vector<ScoreEntry> ScoreTable::entriesOf(Difficulty level) const {
    // The copies keep the table's order, so an index here is the game's place at that level.
    std::vector<ScoreEntry> ofLevel;
    for (const ScoreEntry& game : games)
        if (game.level == level)
            ofLevel.push_back(game);
    return ofLevel;
}

bool ScoreTable::hasGamesOf(Difficulty level) const {
    return std::any_of(games.begin(), games.end(),
                       [level](const ScoreEntry& game) { return game.level == level; });
}

uint32_t ScoreTable::best(Difficulty level) const {
    const std::vector<ScoreEntry> ofLevel = entriesOf(level);
    return ofLevel.empty() ? 0 : ofLevel.front().score;
}

bool ScoreTable::earnsAPlace(uint32_t score, Difficulty level) const {
    const std::vector<ScoreEntry> ofLevel = entriesOf(level);
    // A tie with the last is not enough: with ten games ending at 5200, a 5200 earns nothing and a
    // 5201 does. The size is asked first, so back() is never called on an empty level.
    return score > 0 && (ofLevel.size() < kPlaces || score > ofLevel.back().score);
}

void ScoreTable::sort() {
    std::stable_sort(games.begin(), games.end(), comesBefore);
}

int ScoreTable::insert(const ScoreEntry& entry) {
    if (!earnsAPlace(entry.score, entry.level))
        return -1;
    // upper_bound lands after the equal scores, where lower_bound would put the newcomer above
    // them. It needs games already sorted by comesBefore.
    const auto place = std::upper_bound(games.begin(), games.end(), entry, comesBefore);
    games.insert(place, entry);
    std::vector<ScoreEntry> ofLevel = entriesOf(entry.level);
    // One game at most is over, and it is not the new one, which had to beat the old last to get
    // this far: a 6000 added to ten games ending at 5200 pushes out the 5200.
    if (ofLevel.size() > kPlaces) {
        const ScoreEntry& last = ofLevel.back();
        games.erase(std::find(games.begin(), games.end(), last));
    }
    return placeOf(entry);
}

int ScoreTable::placeOf(const ScoreEntry& entry) const {
    const std::vector<ScoreEntry> ofLevel = entriesOf(entry.level);
    const auto found = std::find(ofLevel.begin(), ofLevel.end(), entry);
    return found == ofLevel.end() ? -1 : static_cast<int>(found - ofLevel.begin());
}

bool ScoreTable::replace(const ScoreEntry& before, const ScoreEntry& after) {
    const auto found = std::find(games.begin(), games.end(), before);
    if (found == games.end())
        return false;
    *found = after;
    // With only the initials or the replay changed, the stable sort moves nothing; it matters when
    // after has another score or level.
    sort();
    return true;
}

std::string ScoreTable::toText() const {
    std::string text = std::string(kVersionLine) + "\n";
    for (const ScoreEntry& game : games)
        text += std::to_string(game.score) + " " + game.initials + " " +
                std::to_string(game.mission) + " " + game.date + " " + nameOf(game.level) + " " +
                std::to_string(game.speed) + " " + (game.replay.empty() ? kNoReplay : game.replay) +
                "\n";
    // The count covers the games of all levels together.
    return text + kEndWord + " " + std::to_string(games.size()) + "\n";
}

std::optional<ScoreTable> ScoreTable::fromText(const std::string& text, std::string& fault) {
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    const bool firstVersion = line == kFirstVersionLine;
    if (!firstVersion && line != kVersionLine) {
        fault = text.empty() ? "it is empty"
                             : "its first line is not \"" + std::string(kVersionLine) + "\"";
        return std::nullopt;
    }
    // std::getline hands over a last line without its newline as if it were whole, so the cut is
    // looked for here. In a version 1 table, which has no counting line, this is the check made
    // for one.
    if (!text.empty() && text.back() != '\n') {
        fault = "its last line is cut short";
        return std::nullopt;
    }
    ScoreTable table;
    bool ended = false;
    for (int number = 2; std::getline(lines, line); ++number) {
        if (ended) {
            fault = "line " + std::to_string(number) + " follows its last line";
            return std::nullopt;
        }
        std::istringstream words(line);
        std::string first, count, extra;
        if (!firstVersion && words >> first && first == kEndWord) {
            // The count is compared as text: after two games "end 2" passes, and "end 02" or "end
            // 2 x" does not.
            if (!(words >> count) || (words >> extra) ||
                count != std::to_string(table.games.size())) {
                fault = "its last line counts " + count + " games where it holds " +
                        std::to_string(table.games.size());
                return std::nullopt;
            }
            ended = true;
            continue;
        }
        const auto entry = readEntry(line, firstVersion, fault);
        if (!entry) {
            fault = "line " + std::to_string(number) + ": " + fault;
            return std::nullopt;
        }
        table.games.push_back(*entry);
        // Counted after each game, so the eleventh at a level stops the reading at once.
        if (table.entriesOf(entry->level).size() > kPlaces) {
            fault = "it holds more than " + std::to_string(kPlaces) + " games at " +
                    nameOf(entry->level);
            return std::nullopt;
        }
    }
    if (!firstVersion && !ended) {
        fault = "it ends without its last line (\"end\" and the number of games): it was cut short";
        return std::nullopt;
    }
    // Hand-edited tables may come in any order; the game keeps them best first.
    table.sort();
    return table;
}

std::string localNow(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // strftime returns 0 when the result and its terminator do not fit in text, whose contents are
    // then unspecified, so an empty string is given instead.
    return std::strftime(text, sizeof text, format, &local) ? text : "";
}

std::string today() {
    return localNow("%Y-%m-%d");
}
