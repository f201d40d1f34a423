#include "playerfiles/ScoreTable.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <sstream>

namespace {
constexpr const char* kVersionLine = "rotorstorm scores 1";
constexpr std::size_t kLongestScore = 10; // 4294967295

bool allDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A whole number without sign or leading zero, up to the largest score a game can hold.
std::optional<uint32_t> readScore(const std::string& text) {
    if (!allDigits(text) || text.size() > kLongestScore || text[0] == '0')
        return std::nullopt;
    const unsigned long long value = std::stoull(text);
    if (value > UINT32_MAX)
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

bool isDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !allDigits(text.substr(0, 4)) ||
        !allDigits(text.substr(5, 2)) || !allDigits(text.substr(8, 2)))
        return false;
    const int month = std::stoi(text.substr(5, 2)), day = std::stoi(text.substr(8, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// One game, or the reason the line is not one.
std::optional<ScoreEntry> readEntry(const std::string& line, std::string& fault) {
    std::istringstream words(line);
    std::string score, initials, mission, date, extra;
    if (!(words >> score >> initials >> mission >> date) || (words >> extra)) {
        fault = "not four values";
        return std::nullopt;
    }
    ScoreEntry entry;
    if (const auto value = readScore(score))
        entry.score = *value;
    else
        fault = "the score " + score + " is not a whole number from 1 to 4294967295";
    if (!ScoreTable::areInitials(initials))
        fault = "the initials " + initials + " are not three capitals";
    if (mission.size() != 1 || mission[0] < '1' || mission[0] > '0' + ScoreTable::kMissions)
        fault = "the mission " + mission + " is not 1 to 4";
    else
        entry.mission = mission[0] - '0';
    if (!isDate(date))
        fault = "the date " + date + " is not a day written YYYY-MM-DD";
    if (!fault.empty())
        return std::nullopt;
    entry.initials = initials;
    entry.date = date;
    return entry;
}
} // namespace

bool operator==(const ScoreEntry& a, const ScoreEntry& b) {
    return a.score == b.score && a.initials == b.initials && a.mission == b.mission &&
           a.date == b.date;
}

bool ScoreTable::areInitials(const std::string& text) {
    return text.size() == kInitials &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool ScoreTable::earnsAPlace(uint32_t score) const {
    return score > 0 && (games.size() < kPlaces || score > games.back().score);
}

int ScoreTable::insert(const ScoreEntry& entry) {
    if (!earnsAPlace(entry.score))
        return -1;
    const auto place = std::upper_bound(
        games.begin(), games.end(), entry,
        [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
    const int index = static_cast<int>(place - games.begin());
    games.insert(place, entry);
    if (games.size() > kPlaces)
        games.pop_back();
    return index;
}

bool ScoreTable::replace(const ScoreEntry& before, const ScoreEntry& after) {
    const auto found = std::find(games.begin(), games.end(), before);
    if (found == games.end())
        return false;
    *found = after;
    return true;
}

std::string ScoreTable::toText() const {
    std::string text = std::string(kVersionLine) + "\n";
    for (const ScoreEntry& game : games)
        text += std::to_string(game.score) + " " + game.initials + " " +
                std::to_string(game.mission) + " " + game.date + "\n";
    return text;
}

std::optional<ScoreTable> ScoreTable::fromText(const std::string& text, std::string& fault) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kVersionLine) {
        fault = text.empty() ? "it is empty"
                             : "its first line is not \"" + std::string(kVersionLine) + "\"";
        return std::nullopt;
    }
    ScoreTable table;
    for (int number = 2; std::getline(lines, line); ++number) {
        const auto entry = readEntry(line, fault);
        if (!entry) {
            fault = "line " + std::to_string(number) + ": " + fault;
            return std::nullopt;
        }
        if (table.games.size() == kPlaces) {
            fault = "it holds more than " + std::to_string(kPlaces) + " games";
            return std::nullopt;
        }
        table.games.push_back(*entry);
    }
    if (!text.empty() && text.back() != '\n') {
        fault = "its last line is cut short";
        return std::nullopt;
    }
    // Hand-edited tables may come in any order; the game keeps them best first.
    std::stable_sort(table.games.begin(), table.games.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
    return table;
}

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}
