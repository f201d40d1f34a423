// Recording a game as the play screen will, and playing it again in the real game: frame for
// frame as recorded, at any mission and level, from wherever the run's random sequence stood;
// a changed button is told at the first state check after it; and watching gives back all it
// borrowed from the run.
#include "replay/ReplayPlayer.h"

#include "ButtonScript.h"
#include "TestDisplay.h"
#include "game/Game.h"
#include "game/Level.h"
#include "game/Random.h"
#include "game/RandomSequence.h"
#include "game/Score.h"
#include "replay/Crc32.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"
#include "replay/VerifyReplay.h"
#include "shell/Sound.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace {
constexpr const char* kDay = "2026-12-18";

ButtonScript scripted(const char* text) {
    ButtonScript script;
    std::string error;
    EXPECT_TRUE(script.parse(text, error)) << error;
    return script;
}

// From one wall to the other and up and down, firing all the while: rockets from frame 1001.
const ButtonScript kWeaving = scripted("0-299 left fire\n"
                                       "300-599 right fire\n"
                                       "600-700 up fire\n"
                                       "701-1100 down-left fire\n"
                                       "1101- right fire\n");

std::string withChecksum(std::string bytes) {
    bytes.erase(bytes.rfind("crc32 "));
    char line[16];
    std::snprintf(line, sizeof line, "crc32 %08x\n", static_cast<unsigned>(crc32Of(bytes)));
    return bytes + line;
}

// Each test plays its games in a run of its own, from the run's seed.
class ReplayGame : public testing::Test {
  protected:
    void SetUp() override {
        loadTestBitmaps();
        loadTestSounds();
        resetScore();
        seedRandom(kRunSeed);
        setDifficulty(Difficulty::Normal);
    }
    void TearDown() override {
        setButtonSource(nullptr);
        setDifficulty(Difficulty::Normal);
        setVolume(kInitialVolume);
    }

    // A game played as the play screen plays one: each frame's buttons sampled once into the
    // mask the game reads, the recorder told before and after the frame.
    Replay record(const ButtonScript& script, int64_t frames, int firstMission = kFirstMission) {
        HeldButtons held;
        setButtonSource(&held);
        ReplayRecorder recorder;
        recorder.begin(difficulty(), Replay::kFullSpeed, firstMission, randomDraws());
        startScoreAgain();
        startGame(firstMission);
        for (int64_t frame = 0; frame < frames && recorder.isTakingFrames(); ++frame) {
            held.set(script.heldAt(frame));
            recorder.buttons(held.mask());
            runFrame();
            recorder.frameDone();
        }
        endGame();
        setButtonSource(nullptr);
        return recorder.finish("ANN", kDay);
    }

    // Played again to the end in a run of its own, as verify plays it; the first difference.
    std::optional<int64_t> playAgain(const Replay& replay, bool* endsAsClaimed = nullptr) {
        seedRandom(kRunSeed);
        resetScore();
        ReplayPlayer player(replay);
        player.begin();
        while (player.playFrame()) {
        }
        EXPECT_TRUE(player.isFinished());
        if (endsAsClaimed)
            *endsAsClaimed = player.endsAsClaimed();
        player.end();
        return player.firstDifference();
    }
};

TEST_F(ReplayGame, PlaysARecordedGameAgainFrameForFrameAtAnyMissionAndLevel) {
    const struct {
        int firstMission;
        Difficulty level;
    } cases[] = {{kFirstMission, Difficulty::Normal}, {3, Difficulty::Hard}};
    for (const auto& c : cases) {
        SetUp();
        setDifficulty(c.level);
        const Replay recorded = record(kWeaving, 1500, c.firstMission);
        ASSERT_EQ(recorded.frames(), 1500);
        EXPECT_EQ(recorded.checks.size(), 25u);
        EXPECT_EQ(recorded.score, getScore()) << "the score as the recording ended";
        EXPECT_EQ(recorded.firstMission, c.firstMission);

        setDifficulty(Difficulty::Easy); // the watcher's choice for the next game
        const ReplayReading reading = readReplayFile(replayFileBytes(recorded));
        ASSERT_EQ(reading.verdict, ReplayReading::Verdict::Read) << reading.problem;
        bool endsAsClaimed = false;
        EXPECT_EQ(playAgain(reading.replay, &endsAsClaimed), std::nullopt)
            << "mission " << c.firstMission;
        EXPECT_TRUE(endsAsClaimed);
    }
}

// Fire held from the start: the game is over at frame 2706 with 1300 points. The recording
// stops once its game-over banner has gone, and holds what the table will show.
TEST_F(ReplayGame, RecordingEndsAsTheGameOverBannerGoes) {
    const Replay recorded = record(scripted("0- fire"), 10000);
    EXPECT_GT(recorded.frames(), 2706);
    EXPECT_LT(recorded.frames(), 3100);
    EXPECT_EQ(recorded.score, 1300u);
    EXPECT_EQ(recorded.mission, 1);
    EXPECT_EQ(recorded.initials, "ANN");
    EXPECT_EQ(recorded.date, kDay);
    EXPECT_LE(replayFileBytes(recorded).size(), 8u * 1024);
}

// One byte of the buttons changed, the checksum made right again: the run that held right and
// fire from frame 600 now holds up and fire, and the check after frame 659 says so.
TEST_F(ReplayGame, TellsTheFirstStateCheckAfterAChangedButtonByte) {
    const Replay recorded = record(scripted("0-299 fire\n300-599 left fire\n600-899 right fire\n"
                                            "900-1199 left fire\n"),
                                   1200);
    const std::string bytes = replayFileBytes(recorded);
    const std::size_t buttonsAt = bytes.find('\n', bytes.find("\nbuttons ") + 1) + 1;
    const std::size_t rightAndFire = bytes.find(std::string("\x40\x20\x00", 3), buttonsAt);
    ASSERT_NE(rightAndFire, std::string::npos);
    std::string changed = bytes;
    changed[rightAndFire] = 0x01; // up
    changed = withChecksum(changed);

    const ReplayReading reading = readReplayFile(changed);
    ASSERT_EQ(reading.verdict, ReplayReading::Verdict::Read) << reading.problem;
    for (int64_t frame = 0; frame < 1200; ++frame)
        ASSERT_EQ(reading.replay.buttons[frame] != recorded.buttons[frame],
                  frame >= 600 && frame < 900)
            << "frame " << frame;
    EXPECT_EQ(playAgain(reading.replay), 659);

    std::ostringstream out, errors;
    seedRandom(kRunSeed);
    EXPECT_EQ(verifyReplay(changed, "changed.rsr", out, errors), kReplayDoesNotHold);
    EXPECT_NE(errors.str().find("changed.rsr: the game differs from its recording by frame 659"),
              std::string::npos)
        << errors.str();
    seedRandom(kRunSeed);
    std::ostringstream outAsRecorded, noErrors;
    EXPECT_EQ(verifyReplay(bytes, "as-recorded.rsr", outAsRecorded, noErrors), kReplayHolds)
        << noErrors.str();
    EXPECT_EQ(outAsRecorded.str(),
              "score=" + std::to_string(recorded.score) + " mission=1 frames=1200\n");
}

// A score the game never reached, even in a file whose checksum was made right for it.
TEST_F(ReplayGame, VerifyHoldsTheClaimedScoreAgainstTheGame) {
    const std::string bytes = replayFileBytes(record(scripted("0- fire"), 10000));
    std::string claimed = bytes;
    claimed.replace(claimed.find("score 1300\n"), 11, "score 1400\n");
    std::ostringstream out, errors;
    EXPECT_EQ(verifyReplay(withChecksum(claimed), "claimed.rsr", out, errors), kReplayDoesNotHold);
    EXPECT_NE(out.str().find("score=1300 mission=1"), std::string::npos) << out.str();
    EXPECT_EQ(errors.str(), "claimed.rsr: its header claims a score of 1400 in mission 1; the "
                            "game it records ends with a score of 1300 in mission 1\n");
}

// The second game of a run goes on from the first game's random sequence; its replay starts
// there in any run, and from anywhere else it parts from the recording at the first check.
TEST_F(ReplayGame, StartsALaterGameOfARunWhereTheSequenceStood) {
    record(kWeaving, 700); // the run's first game
    const uint64_t drawsAfterFirst = randomDraws();
    ASSERT_GT(drawsAfterFirst, 0u);
    const Replay second = record(kWeaving, 1500);
    EXPECT_EQ(second.drawsBefore, drawsAfterFirst);
    EXPECT_EQ(playAgain(second), std::nullopt);

    Replay fromTheStart = second;
    fromTheStart.drawsBefore = 0;
    EXPECT_EQ(playAgain(fromTheStart), Replay::kFramesPerCheck - 1);
}

// The level the player chose, the run's random sequence and high score, where the buttons are
// read from and the volume: as they were before the replay was watched.
TEST_F(ReplayGame, WatchingGivesBackEverythingItBorrowed) {
    setDifficulty(Difficulty::Hard);
    Replay recorded = record(scripted("0- fire\n100-200 volume-up"), 10000);
    ASSERT_GT(recorded.score, 100u);

    seedRandom(kRunSeed);
    for (int i = 0; i < 1234; ++i)
        nextRandom();
    const int nextDraw = [] {
        RandomSequence copy(kRunSeed);
        for (int i = 0; i < 1234; ++i)
            copy.next();
        return static_cast<int>(copy.next());
    }();
    resetScore();
    raiseHighScoreTo(100);
    setDifficulty(Difficulty::Easy);
    setVolume(kInitialVolume); // the recording turned it up to the top
    const int volume = getVolume();
    HeldButtons watchersOwn;
    setButtonSource(&watchersOwn);

    {
        ReplayPlayer player(recorded);
        player.begin();
        EXPECT_EQ(difficulty(), Difficulty::Hard) << "the replay is played at its own level";
        while (player.playFrame()) {
        }
        EXPECT_EQ(player.firstDifference(), std::nullopt);
        EXPECT_EQ(getHighScore(), recorded.score);
        EXPECT_EQ(getVolume(), volume) << "the recorded volume buttons are not the watcher's";
    } // leaving without end(): the player ends itself

    EXPECT_EQ(player(), nullptr) << "the replay's world is gone";
    EXPECT_EQ(difficulty(), Difficulty::Easy);
    EXPECT_EQ(randomDraws(), 1234u);
    EXPECT_EQ(nextRandom(), nextDraw);
    EXPECT_EQ(getHighScore(), 100u);
    EXPECT_EQ(getScore(), 0u);
    EXPECT_EQ(buttonSource(), &watchersOwn);
}
} // namespace
