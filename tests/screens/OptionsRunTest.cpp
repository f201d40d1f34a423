// The real game with a scripted player, run after run: the options it keeps and what they do
// to play. The game is deterministic, so two runs given the same keys show the same screen;
// a key that does nothing leaves the screen as no key at all does.
#include "ScratchFolder.h"
#include "ScriptedRun.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

constexpr int kTimeoutSeconds = 120;

class OptionsRuns : public ::testing::Test {
  protected:
    // One run of the game with this script; its stderr, which must be empty unless expected.
    ChildResult play(const std::string& script) {
        return runChild(ROTORSTORM_BINARY, fs::current_path().string(),
                        scriptedRun(folder.path() + "/data", folder.path() + "/config", script),
                        kTimeoutSeconds);
    }
    // The screen in frame 100 of play, with these keys held from the start.
    std::string screenHolding(const std::string& keys) {
        const std::string shot = folder.path() + "/shot-" + std::to_string(++shots) + ".bmp";
        const ChildResult run =
            play((keys.empty() ? "" : "0-100 " + keys + "; ") + "100 shot " + shot + "; 101 quit");
        EXPECT_TRUE(run.exited && run.status == 0) << run.errors;
        return contentsOf(shot);
    }
    std::string settingsFile() const { return folder.path() + "/config/rotorstorm/settings.txt"; }
    void writeSettings(const std::string& text) {
        folder.write("config/rotorstorm/settings.txt", "rotorstorm settings 1\n" + text);
    }

    ScratchFolder folder{ScratchFolder::Enter::No};
    int shots = 0;
};

// O on the title, KEYBOARD, down to FIRE, X for it, back, back, and a game; the next run fires
// with X, and Space does nothing any more.
TEST_F(OptionsRuns, AKeyChosenForFireFiresInTheNextRunAndTheOldOneNoLonger) {
    const ChildResult choosing =
        play("title o; 5-7 return; 10-12 down; 14-16 down; 18-20 down; 22-24 down; 26-28 return; "
             "32-34 x; 38-40 escape; 44-46 escape; 50-52 return; 70 quit");
    ASSERT_TRUE(choosing.exited) << choosing.errors;
    EXPECT_EQ(choosing.status, 0);
    EXPECT_EQ(choosing.errors, "");
    EXPECT_NE(contentsOf(settingsFile()).find("\nkey.fire = x\n"), std::string::npos)
        << contentsOf(settingsFile());

    const std::string still = screenHolding("");
    EXPECT_NE(screenHolding("x"), still) << "X fires";
    EXPECT_EQ(screenHolding("space"), still) << "Space fires no more";
}

TEST_F(OptionsRuns, AutofireFiresWithNoButtonHeld) {
    const std::string firing = screenHolding("space");
    const std::string still = screenHolding("");
    ASSERT_NE(firing, still);
    writeSettings("autofire = on\n");
    EXPECT_EQ(screenHolding(""), firing);
}

// Held + raises the volume a step a frame, and the window is closed in play before the second
// after which a change is saved: the next run starts at it all the same.
TEST_F(OptionsRuns, TheVolumeSetInPlayIsTheNextRunsVolume) {
    const ChildResult setting = play("0-39 =; 41 quit");
    ASSERT_TRUE(setting.exited && setting.status == 0) << setting.errors;
    const std::string volume = folder.path() + "/volume.txt";
    const ChildResult next = play("5 volume " + volume + "; 6 quit");
    ASSERT_TRUE(next.exited && next.status == 0) << next.errors;
    EXPECT_EQ(contentsOf(volume), "100\n") << "60, and 40 steps up";
}

// P in play, down three times to QUIT, fire, and YES when it asks: the run ends by itself,
// with status 0.
TEST_F(OptionsRuns, ThePausesQuitEndsTheRunWithStatusZero) {
    const ChildResult run = play("200-201 p; 205-207 down; 210-212 down; 215-217 down; "
                                 "220-222 space; 226-228 down; 232-234 space");
    ASSERT_TRUE(run.exited) << "it did not end by itself; " << run.errors;
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
}

// One line names the file and what is damaged in it; the defaults stand for those values, the
// file as it was is kept beside it, and the file is written again with the rest as it was.
TEST_F(OptionsRuns, DamagedValuesCostOneLineAndOnlyThemselves) {
    const std::string still = screenHolding("");
    const std::string damaged = "rotorstorm settings 1\nvolume = loud\nautofire = maybe\n"
                                "key.fire = x\nkey.left = a\nkey.right = a\n";
    folder.write("config/rotorstorm/settings.txt", damaged);
    const std::string volume = folder.path() + "/volume.txt";
    const ChildResult run = play("0-20 x; 5 volume " + volume + "; 30 quit");
    ASSERT_TRUE(run.exited && run.status == 0) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_NE(run.errors.find(settingsFile()), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("volume = loud; autofire = maybe; key.right = a"), std::string::npos)
        << run.errors;
    EXPECT_EQ(contentsOf(volume), "60\n");
    EXPECT_EQ(contentsOf(folder.path() + "/config/rotorstorm/settings.damaged"), damaged);
    const std::string repaired = contentsOf(settingsFile());
    for (const char* line : {"\nvolume = 60\n", "\nautofire = off\n", "\nkey.fire = x\n",
                             "\nkey.left = a\n", "\nkey.right = right\n"})
        EXPECT_NE(repaired.find(line), std::string::npos) << line << " in " << repaired;

    const ChildResult next = play("30 quit");
    EXPECT_EQ(next.errors, "") << "repaired: nothing more to say";
    EXPECT_EQ(screenHolding(""), still) << "no autofire";
}

} // namespace
