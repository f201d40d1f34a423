/*
 * Runs a recorded game through the real one. begin() saves the run's settings and starts the
 * world, each frame then goes through feedNextFrame(), the game's own frame and frameDone(), and
 * end() restores what was saved. The fed flag pairs the two halves, so a frame is counted only if
 * its buttons were fed.
 */
#include "replay/ReplayPlayer.h"

#include "game/Level.h"
#include "game/Random.h"
#include "game/Score.h"
#include "replay/StateCheck.h"

namespace {
constexpr uint32_t kVolumeButtons =
    (uint32_t{1} << kButtonVolumeUp) | (uint32_t{1} << kButtonVolumeDown);
} // namespace

ReplayPlayer::~ReplayPlayer() {
    end();
}

void ReplayPlayer::begin() {
    // Without this, a second begin() would save the replay's own settings as the run's.
    end();
    // The world's lists are built only where missing, so a replay must not find one standing.
    if (player())
        endGame();
    levelBefore = difficulty();
    drawsBefore = randomDraws();
    highScoreBefore = getHighScore();
    sourceBefore = buttonSource();
    begun = true;

    setDifficulty(replay.level);
    restartRandomAt(replay.drawsBefore);
    startScoreAgain();
    held.set(0);
    setButtonSource(&held);
    startGame(replay.firstMission);
    played = 0;
    fed = false;
    differsAfter.reset();
    endedAs.reset();
    // With no frames to play, frameDone() would never set the ending.
    if (isFinished())
        endedAs = {getScore(), level()->getMission()};
}

bool ReplayPlayer::feedNextFrame() {
    if (played >= replay.frames())
        return false;
    held.set(replay.buttons[played] & ~kVolumeButtons);
    fed = true;
    return true;
}

bool ReplayPlayer::frameDone() {
    if (!fed)
        return !differsAfter;
    fed = false;
    const int64_t frame = played++;
    const std::size_t check = static_cast<std::size_t>(frame / Replay::kFramesPerCheck);
    // A check missing from the recording counts as a difference. With 60 frames a check, frame 119
    // looks up check 1.
    if (Replay::isCheckedAfter(frame) && !differsAfter &&
        (check >= replay.checks.size() || stateCheck() != replay.checks[check]))
        differsAfter = frame;
    if (isFinished())
        endedAs = {getScore(), level()->getMission()};
    return !differsAfter;
}

bool ReplayPlayer::playFrame() {
    if (!feedNextFrame())
        return false;
    runFrame();
    frameDone();
    return true;
}

bool ReplayPlayer::endsAsClaimed() const {
    return endedAs && endedAs->score == replay.score && endedAs->mission == replay.mission;
}

void ReplayPlayer::end() {
    if (!begun)
        return;
    // Cleared so that the destructor does nothing after an explicit end().
    begun = false;
    endGame();
    setButtonSource(sourceBefore);
    setDifficulty(levelBefore);
    restartRandomAt(drawsBefore);
    resetScore();
    raiseHighScoreTo(highScoreBefore);
}
