#pragma once
// Plays a replay's game again in the real game, frame by frame, checking the state as each
// second passes. The watch screen runs the frames at whatever pace it likes (and may pause or
// step); verify runs them headless as fast as they go. What a replay borrows from the run -
// the level chosen for the next game, the random sequence's place, the run's high score, where
// the buttons are read from - is given back by end(), so watching changes nothing after it.
#include "replay/Replay.h"
#include "shell/HeldButtons.h"

#include <optional>

class ReplayPlayer {
  public:
    // The replay must outlive the player.
    explicit ReplayPlayer(const Replay& replay) : replay(replay) {}
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // The recorded game begins: its level, the random sequence where it stood, a score of 0 and
    // a fresh world at its first mission (a world still standing is torn down first), the game
    // reading its buttons from the replay. Its pictures are the caller's: as loaded, as for any
    // new game, or they keep the last game's mission colours (which change no frame).
    void begin();
    // Before a frame: its recorded buttons, for the game to read. False when none are left.
    // The volume buttons are left out: they change only the watcher's sound, never a frame.
    bool feedNextFrame();
    // After that frame: its state check, when one is due, against the recorded one. False from
    // the first that differs on.
    bool frameDone();
    // Both, around one frame of the game run headless; false when none was left to play.
    bool playFrame();
    // The world torn down, and everything borrowed given back.
    void end();

    int64_t framesPlayed() const { return played; }
    bool isFinished() const { return played == replay.frames(); }
    // The frame after which the first state check differed: the game parted from the
    // recording within the second before it.
    std::optional<int64_t> firstDifference() const { return differsAfter; }
    // How the game stood after the last frame, once finished.
    struct Ending {
        uint32_t score;
        int mission;
    };
    std::optional<Ending> ending() const { return endedAs; }
    // Finished, with the score and mission the replay claims.
    bool endsAsClaimed() const;

  private:
    const Replay& replay;
    HeldButtons held;
    int64_t played = 0;
    bool fed = false;
    std::optional<int64_t> differsAfter;
    std::optional<Ending> endedAs;

    bool begun = false;
    Difficulty levelBefore = Difficulty::Normal;
    uint64_t drawsBefore = 0;
    uint32_t highScoreBefore = 0;
    const ButtonSource* sourceBefore = nullptr;
};
