#include "playerfiles/HighScores.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr const char* kFileName = "scores.txt";
// Ten lines of about thirty characters; anything near this limit is not a score table.
constexpr std::size_t kSizeLimit = 4096;

void say(const std::string& line) {
    std::fprintf(stderr, "rotorstorm: %s\n", line.c_str());
}
} // namespace

HighScores::HighScores(const std::string& folder, const SaveCalls& calls)
    : kept(!folder.empty()), file(folder, kFileName, kSizeLimit, calls) {}

void HighScores::load() {
    if (!kept)
        return;
    std::string error;
    ScoreTable table;
    if (tableIn(file.read(), table, error))
        shown = table;
    else
        say("cannot use the score table " + file.path() + ": " + error +
            "; it is left as it is, and the game plays on with a new table");
}

int HighScores::add(const ScoreEntry& entry) {
    if (!earnsAPlace(entry.score))
        return -1;
    unsaved.push_back(entry);
    shown.insert(entry);
    if (kept)
        save();
    // Where it stands now: the save may have brought in games from another copy of the game.
    return placeOf(entry);
}

int HighScores::placeOf(const ScoreEntry& entry) const {
    const auto& games = shown.entries();
    const auto found = std::find(games.begin(), games.end(), entry);
    return found == games.end() ? -1 : static_cast<int>(found - games.begin());
}

int HighScores::replace(const ScoreEntry& before, const ScoreEntry& after) {
    if (before == after)
        return placeOf(after);
    if (!shown.replace(before, after))
        return -1;
    replaced.push_back({before, after});
    for (ScoreEntry& waiting : unsaved)
        if (waiting == before)
            waiting = after;
    if (kept)
        save();
    return placeOf(after);
}

bool HighScores::tableIn(const SavedFile::Contents& contents, ScoreTable& table,
                         std::string& error) {
    std::string fault;
    switch (contents.kind) {
    case SavedFile::Contents::Missing:
        table = ScoreTable();
        return true;
    case SavedFile::Contents::Unreadable:
        error = "it cannot be read (" + contents.error + ")";
        return false;
    case SavedFile::Contents::TooLarge:
        fault = "it is far larger than a score table";
        break;
    case SavedFile::Contents::Text:
        if (auto read = ScoreTable::fromText(contents.text, fault)) {
            table = *read;
            return true;
        }
        break;
    }
    std::string moveError;
    const std::string aside = file.moveAside(moveError);
    if (aside.empty()) {
        error = "it is damaged (" + fault + ") and cannot be moved aside (" + moveError + ")";
        return false;
    }
    say("the score table " + file.path() + " is damaged (" + fault + "); it is kept as " + aside +
        ", and a new table begins");
    table = ScoreTable();
    return true;
}

// The file is read again under the lock, so a game another copy saved since is kept too.
bool HighScores::save() {
    std::string error;
    ScoreTable merged;
    const bool saved = file.update(
        [&](const SavedFile::Contents& now, std::string& text, std::string& why) {
            if (!tableIn(now, merged, why))
                return false;
            for (const Replacement& each : replaced)
                merged.replace(each.before, each.after);
            for (const ScoreEntry& entry : unsaved)
                merged.insert(entry);
            text = merged.toText();
            return true;
        },
        error);
    if (!saved) {
        say("cannot save the score table " + path() + ": " + error +
            "; the scores stay for this run, and the game tries again after the next game");
        return false;
    }
    shown = merged;
    unsaved.clear();
    replaced.clear();
    return true;
}
