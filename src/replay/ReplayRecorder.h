#pragma once
// Records the game being played for its replay. The play screen drives it: begin() as a game
// begins, buttons() with the buttons each frame will read before the frame runs, frameDone()
// after it, and finish() once the game's frames are over. It records exactly what the game
// read only if the game read nothing else: sample the devices once a frame into a mask (with
// autofire in it) and let the game read that mask from a HeldButtons.
#include "replay/Replay.h"

#include <string>

class ReplayRecorder {
  public:
    // drawsBefore is randomDraws() read before startGame() builds the world, whose clouds draw
    // as they are made. speed is the game speed in per cent.
    void begin(Difficulty level, int speed, int firstMission, uint64_t drawsBefore);
    // The game begun is a practice game, which its replay says.
    void markAsPractice() { recording.practice = true; }
    // The buttons the coming frame will read, bit n for button n.
    void buttons(uint32_t mask);
    // After the frame: a state check when one is due, and the score and mission as they stand.
    // Once the game-over banner has gone only the sky moves on, so the recording stops there
    // by itself, or after a day of play; later frames are not taken.
    void frameDone();

    bool isTakingFrames() const { return taking; }
    int64_t frames() const { return recording.frames(); }
    // The replay of the game, ending with its last recorded frame; initials as entered (or as
    // last entered), date as YYYY-MM-DD. The recorder is then empty until the next begin().
    Replay finish(const std::string& initials, const std::string& date);

  private:
    Replay recording;
    bool taking = false;
};
