#pragma once
// The replays a player keeps: one file for each game in the score table, and for the last five
// games played, whatever they scored. They are plain files in a folder of the platform's
// (replays/ beside the table), named after the moment the game ended and its score, so a
// player may copy them elsewhere and share them. Each is written like the player's other files
// (beside itself, flushed, renamed over); trouble costs one line, never the game.
#include "platform/SavedFile.h"
#include "playerfiles/Trouble.h"
#include "replay/ReplayFile.h"

#include <optional>
#include <string>
#include <vector>

class ScoreTable;

class ReplayShelf {
  public:
    static constexpr int kLastGamesKept = 5;
    static constexpr const char* kExtension = ".rsr";

    // Nothing is kept where folder is empty. Trouble is said through trouble, once a cause.
    explicit ReplayShelf(std::string folder, Trouble* trouble = nullptr);

    bool isKept() const { return !folder.empty(); }
    // A free name for a game that ended now with this score: "2026-12-18-071503-1300.rsr".
    std::string nameFor(uint32_t score) const;
    // Writes the replay under its name; false when it could not be kept yet: it is then tried
    // again with the table, every second and as the run ends, and a failure costs one line.
    bool keep(const std::string& name, const Replay& replay);
    void saveIfDue(uint32_t nowMs);
    bool saveNow();
    // What a crash left half-written in the folder goes, as the run starts.
    void removeLeftovers();
    // The replay kept under this name takes the initials entered after it was kept.
    void setInitials(const std::string& name, const std::string& initials);
    // The replay kept under this name, read as the game reads a replay file.
    ReplayReading read(const std::string& name) const;
    // Any replay file, read the same way (one the player opened from elsewhere).
    static ReplayReading readAt(const std::string& path);
    bool has(const std::string& name) const;
    // The newest replay kept, to watch as the last game; empty when there is none.
    std::string newest() const;
    // Replays of games neither in the table nor among the last five go: they were the game's
    // own recordings, kept only while one of those held them.
    void tidy(const ScoreTable& table);
    std::string pathOf(const std::string& name) const { return folder + "/" + name; }

  private:
    std::vector<std::string> namesNewestFirst() const;
    SavedFile fileFor(const std::string& name) const;
    bool save(const std::string& name, const Replay& replay, SavedFile::Wait wait);

    std::string folder;
    std::vector<std::pair<std::string, Replay>> waiting; // not yet kept, tried again
    uint32_t lastTryMs = 0;
    Trouble ownTrouble;
    Trouble& trouble;
};
