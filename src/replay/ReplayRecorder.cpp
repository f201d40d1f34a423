/*
 * Builds one Replay as a game is played: begin() empties it, buttons() and frameDone() extend it
 * frame by frame, and finish() moves it out. Both per-frame calls do nothing unless taking is set.
 */
#include "replay/ReplayRecorder.h"

#include "game/Level.h"
#include "game/Score.h"
#include "replay/StateCheck.h"

#include <utility>

void ReplayRecorder::begin(Difficulty level, int speed, int firstMission, uint64_t drawsBefore) {
    recording = Replay();
    recording.level = level;
    recording.speed = speed;
    recording.firstMission = firstMission;
    // Gives a game that ends before its first frame a mission to name.
    recording.mission = firstMission;
    recording.drawsBefore = drawsBefore;
    taking = true;
}

void ReplayRecorder::buttons(uint32_t mask) {
    if (taking)
        recording.buttons.push_back(mask);
}

void ReplayRecorder::frameDone() {
    if (!taking || recording.buttons.empty())
        return;
    // The mask is already stored, so the frame just run is the last index.
    if (Replay::isCheckedAfter(recording.frames() - 1))
        recording.checks.push_back(stateCheck());
    recording.score = getScore();
    recording.mission = level()->getMission();
    if (isGameOverBannerGone() || recording.frames() >= Replay::kMaxFrames)
        taking = false;
}

Replay ReplayRecorder::finish(const std::string& initials, const std::string& date) {
    taking = false;
    recording.initials = initials;
    recording.date = date;
    return std::exchange(recording, Replay());
}
