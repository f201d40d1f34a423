// The replays' shelf in real files: a replay that finds another copy saving is kept for the run
// and saved a second later, and what a crash left half-written goes as the next run starts.
#include "playerfiles/ReplayShelf.h"

#include "ScratchFolder.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

Replay aReplay(const char* initials) {
    Replay replay;
    replay.initials = initials;
    replay.score = 1300;
    replay.date = "2026-12-17";
    replay.buttons.assign(Replay::kFramesPerCheck - 1, 0);
    return replay;
}

TEST(ReplayShelf, AReplayThatFindsTheLockHeldIsSavedASecondLater) {
    ScratchFolder scratch;
    ReplayShelf shelf(scratch.path());
    const std::string name = "2026-12-17-120000-1300.rsr";
    const int held = open((scratch.path() + "/replays.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(shelf.keep(name, aReplay("AAA")));
    shelf.setInitials(name, "BOB");
    shelf.saveIfDue(5000);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a held lock is no trouble in play";
    EXPECT_FALSE(shelf.has(name));
    close(held);
    shelf.saveIfDue(5500);
    EXPECT_FALSE(shelf.has(name)) << "a second has not passed";
    shelf.saveIfDue(6000);
    ASSERT_TRUE(shelf.has(name));
    EXPECT_EQ(shelf.read(name).replay.initials, "BOB");
}

TEST(ReplayShelf, HalfWrittenReplaysGoAsTheRunStarts) {
    ScratchFolder scratch;
    const std::string kept = "2026-12-17-120000-1300.rsr";
    scratch.write(kept + ".Ab12Cd", "half a replay");
    scratch.write("notes.txt.Ab12Cd", "not the shelf's");
    ReplayShelf shelf(scratch.path());
    shelf.removeLeftovers();
    EXPECT_FALSE(fs::exists(scratch.path() + "/" + kept + ".Ab12Cd"));
    EXPECT_TRUE(fs::exists(scratch.path() + "/notes.txt.Ab12Cd"));
}

} // namespace
