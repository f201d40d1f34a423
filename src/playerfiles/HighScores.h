#pragma once
// The score table as this run knows it, kept in the file the platform names. It is read at
// start; every game that earns a place is saved at once, merged with whatever another copy of
// the game saved meanwhile. Trouble with the file costs one line on stderr, never the game:
// a damaged file is moved aside and a new table begins; a game that cannot be saved stays in
// the run's table, marked as not yet kept, and is tried again every second and as the run
// ends. Play never waits for another copy's lock.
#include "platform/SavedFile.h"
#include "playerfiles/ScoreTable.h"
#include "playerfiles/Trouble.h"

#include <string>
#include <vector>

class HighScores {
  public:
    // Nothing is kept where folder is empty (no place for the player's files): the table lives
    // as long as the run.
    // Trouble is said through trouble, once a cause.
    explicit HighScores(const std::string& folder, const SaveCalls& calls = kSystemCalls,
                        Trouble* trouble = nullptr);

    bool isKept() const { return kept; }
    // Reads the table, once, as the run starts; a damaged file is moved aside, and what a crash
    // left half-written is removed.
    void load();
    const ScoreTable& table() const { return shown; }
    bool earnsAPlace(uint32_t score, Difficulty level) const {
        return shown.earnsAPlace(score, level);
    }
    // Adds the game and saves the table; its place in its level's table as shown (from 0), or -1.
    int add(const ScoreEntry& entry);
    // The game kept as before takes new initials, and the table is saved; its place, or -1 when
    // it is no longer in the table.
    int replace(const ScoreEntry& before, const ScoreEntry& after);
    // Whether the game is in the player's file as shown, or only in this run's table until a
    // save takes it.
    bool isSaved(const ScoreEntry& entry) const;
    bool hasUnsavedGames() const { return !unsaved.empty() || !replaced.empty(); }
    // Tries again to save what is not yet kept, a second after the last try: called with the
    // time every frame. The lock is not waited for.
    void saveIfDue(uint32_t nowMs);
    // Saves what is not yet kept, waiting a moment for another copy's lock (the run ends).
    // False when something stays unsaved.
    bool saveNow();
    // Where the game stands in its level's table as shown, from 0; -1 when it is not there.
    int placeOf(const ScoreEntry& entry) const { return shown.placeOf(entry); }
    const std::string& path() const { return file.path(); }

  private:
    // The table a file's contents hold; a damaged file is moved aside on the way. False when
    // the file must not be saved over (it cannot be read, or moved aside).
    bool tableIn(const SavedFile::Contents& contents, ScoreTable& table, std::string& error);
    bool save(SavedFile::Wait wait);

    bool kept;
    bool leftAlone = false; // something else than a file stands in its place: nothing is kept
    uint32_t lastTryMs = 0;
    Trouble ownTrouble;
    Trouble& trouble;
    SavedFile file;
    ScoreTable shown;
    std::vector<ScoreEntry> unsaved; // this run's games that no save has taken yet
    // Games whose initials changed since they were saved.
    struct Replacement {
        ScoreEntry before, after;
    };
    std::vector<Replacement> replaced;
};
