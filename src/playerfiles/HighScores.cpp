#include "playerfiles/HighScores.h"

#include "playerfiles/Trouble.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr const char* kFileName = "scores.txt";
// Thirty lines of about fifty characters; anything near this limit is not a score table.
constexpr std::size_t kSizeLimit = 8192;

void say(const std::string& line) {
    std::fprintf(stderr, "rotorstorm: %s\n", line.c_str());
}
} // namespace

HighScores::HighScores(const std::string& folder, const SaveCalls& calls, Trouble* shared)
    : kept(!folder.empty()), trouble(shared ? *shared : ownTrouble),
      file(folder, kFileName, kSizeLimit, calls) {}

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
    if (!earnsAPlace(entry.score, entry.level))
        return -1;
    unsaved.push_back(entry);
    shown.insert(entry);
    if (kept)
        save();
    // Where it stands now: the save may have brought in games from another copy of the game.
    return placeOf(entry);
}

bool HighScores::isSaved(const ScoreEntry& entry) const {
    const bool renamed =
        std::any_of(replaced.begin(), replaced.end(),
                    [&entry](const Replacement& each) { return each.after == entry; });
    return kept && !renamed && std::find(unsaved.begin(), unsaved.end(), entry) == unsaved.end();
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
        trouble.sayOnce(
            error.substr(error.rfind(": ") + 2),
            "cannot save the score table " + path() + ": " + error +
                "; the scores stay for this run, and the game tries again after the next game");
        return false;
    }
    shown = merged;
    unsaved.clear();
    replaced.clear();
    return true;
}
