/*
 * Holds the table the player sees and two lists of what the file has not taken yet: games added
 * and initials changed. Adding or renaming a game changes the table in memory first and then tries
 * a save. A save reads the file afresh, applies both lists to it and writes the result; only when
 * that succeeds does the result become the table shown and the lists are emptied. A failed save so
 * leaves the lists for the next try. Loading must come first, as it replaces the table shown.
 */
#include "playerfiles/HighScores.h"

#include "playerfiles/Trouble.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr const char* kFileName = "scores.txt";
// Thirty lines of about fifty characters; anything near this limit is not a score table.
constexpr std::size_t kSizeLimit = 8192;
constexpr uint32_t kRetryAfterMs = 1000;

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
    file.load([this](const SavedFile::Contents& contents) {
        std::string error;
        ScoreTable table;
        if (contents.kind == SavedFile::Contents::NotAFile) {
            // From here on save() returns before it touches the path, so what stands there is not
            // written over.
            leftAlone = true;
            trouble.sayOnce("not a file: " + path(),
                            "the score table " + path() + " is " + contents.error +
                                ", not a file; it is left alone, and no game is kept this run");
        } else if (tableIn(contents, table, error)) {
            shown = table;
        } else {
            trouble.sayOnce(Trouble::causeOf(error),
                            "cannot use the score table " + path() + ": " + error +
                                "; it is left as it is, and the game plays on "
                                "with a new table");
        }
    });
}

int HighScores::add(const ScoreEntry& entry) {
    if (!earnsAPlace(entry.score, entry.level))
        return -1;
    unsaved.push_back(entry);
    shown.insert(entry);
    // The result can be ignored: a game that was not saved stays in unsaved, where saveIfDue()
    // finds it. After a save the table shown is the merged one, which may have no room left for
    // this game, so -1 can still come back.
    save(SavedFile::Wait::No);
    // Where it stands now: the save may have brought in games from another copy of the game.
    return placeOf(entry);
}

bool HighScores::isSaved(const ScoreEntry& entry) const {
    // Until a save applies the change, the file has a renamed game under its old initials at best,
    // so it does not count as saved.
    const bool renamed =
        std::any_of(replaced.begin(), replaced.end(),
                    [&entry](const Replacement& each) { return each.after == entry; });
    return kept && !leftAlone && !renamed &&
           std::find(unsaved.begin(), unsaved.end(), entry) == unsaved.end();
}

int HighScores::replace(const ScoreEntry& before, const ScoreEntry& after) {
    if (before == after)
        return placeOf(after);
    if (!shown.replace(before, after))
        return -1;
    // The change is noted for a game the file already holds; one still waiting is changed in
    // unsaved as well, or the next save would insert it with its old initials.
    replaced.push_back({before, after});
    for (ScoreEntry& waiting : unsaved)
        if (waiting == before)
            waiting = after;
    save(SavedFile::Wait::No);
    return placeOf(after);
}

void HighScores::saveIfDue(uint32_t nowMs) {
    // The unsigned difference stays right when the clock wraps: a last try at 4294967000 and a
    // time of 704 are 1000 ms apart, so a try is due.
    if (!hasUnsavedGames() || nowMs - lastTryMs < kRetryAfterMs)
        return;
    lastTryMs = nowMs;
    save(SavedFile::Wait::No);
}

bool HighScores::saveNow() {
    return save(SavedFile::Wait::Briefly);
}

bool HighScores::tableIn(const SavedFile::Contents& contents, ScoreTable& table,
                         std::string& error) {
    // Only damage leaves the switch by break, with its reason in fault; the other cases return
    // before the file is moved.
    std::string fault;
    switch (contents.kind) {
    case SavedFile::Contents::Missing:
        table = ScoreTable();
        return true;
    case SavedFile::Contents::Unreadable:
        error = "it cannot be read: " + contents.error;
        return false;
    case SavedFile::Contents::NotAFile:
        error = "it is " + contents.error + ", not a file";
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
    const std::string aside = file.moveAside(contents, moveError);
    // Returning false keeps save() from writing a new table over damaged contents that still stand
    // in their place.
    if (aside.empty()) {
        error = "it is damaged (" + fault + ") and cannot be moved aside: " + moveError;
        return false;
    }
    say("the score table " + file.path() + " is damaged (" + fault + "); it is kept as " + aside +
        ", and a new table begins");
    table = ScoreTable();
    return true;
}

// The file is read again under the lock, so a game another copy saved since is kept too.
bool HighScores::save(SavedFile::Wait wait) {
    // Nothing to save counts as success, even where no file is kept.
    if (!hasUnsavedGames())
        return true;
    if (!kept || leftAlone)
        return false;
    std::string error;
    ScoreTable merged;
    const SavedFile::Result result = file.update(
        [&](const SavedFile::Contents& now, std::string& text, std::string& why) {
            if (!tableIn(now, merged, why))
                return false;
            // Changes are applied in the order they were made, so AAA to BBB and then BBB to CCC
            // ends as CCC.
            for (const Replacement& each : replaced)
                merged.replace(each.before, each.after);
            for (const ScoreEntry& entry : unsaved)
                merged.insert(entry);
            text = merged.toText();
            return true;
        },
        error, wait);
    if (result == SavedFile::Result::Done) {
        shown = merged;
        unsaved.clear();
        replaced.clear();
        return true;
    }
    // Another copy saving holds the lock for a moment: in play that is no trouble, only a
    // second's wait. As the run ends, it is.
    if (result == SavedFile::Result::Failed || wait == SavedFile::Wait::Briefly)
        trouble.sayOnce(Trouble::causeOf(error),
                        "cannot save the score table " + path() + ": " + error +
                            (wait == SavedFile::Wait::No
                                 ? "; the scores stay for this run, and the game tries again"
                                 : "; the games of this run not saved yet are not kept"));
    return false;
}
