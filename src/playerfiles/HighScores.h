#pragma once
// The score table as this run knows it, kept in the file the platform names. It is read at
// start; every game that earns a place is saved at once, merged with whatever another copy of
// the game saved meanwhile. Trouble with the file costs one line on stderr, never the game:
// a damaged file is moved aside and a new table begins; one that cannot be saved stays in the
// run, and the next save tries again.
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
    // Whether the game is in the player's file, or only in this run's table until a save takes
    // it.
    bool isSaved(const ScoreEntry& entry) const;
    // Where the game stands in its level's table as shown, from 0; -1 when it is not there.
    int placeOf(const ScoreEntry& entry) const { return shown.placeOf(entry); }
    const std::string& path() const { return file.path(); }

  private:
    // The table a file's contents hold; a damaged file is moved aside on the way. False when
    // the file must not be saved over (it cannot be read, or moved aside).
    bool tableIn(const SavedFile::Contents& contents, ScoreTable& table, std::string& error);
    bool save();

    bool kept;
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
