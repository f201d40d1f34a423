// The settings file: what it keeps, what it keeps of lines it does not know, and what a
// damaged file or value comes to.
#include "playerfiles/Settings.h"
#include "playerfiles/SettingsStore.h"

#include "ScratchFolder.h"
#include "shell/Sound.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(Settings, ReadBackWhatTheyWriteAndKeepLinesTheyDoNotKnow) {
    Settings chosen;
    chosen.volume = 96;
    chosen.autofire = true;
    chosen.windowScale = 2;
    chosen.swapAB = true;
    chosen.initials = "ZED";
    std::string why;
    ASSERT_TRUE(chosen.keys.bind(Action::Fire, SDLK_x, why));
    ASSERT_TRUE(chosen.controllerPad.bind(Action::Fire, 2, why));
    chosen.unknownLines = {"# my own note", "music = loud"};

    Settings read;
    std::vector<std::string> damaged;
    ASSERT_TRUE(Settings::fromText(chosen.toText(), read, damaged));
    EXPECT_TRUE(damaged.empty());
    EXPECT_EQ(read.toText(), chosen.toText());
    EXPECT_NE(chosen.toText().find("\nkey.fire = x\n"), std::string::npos);
    EXPECT_NE(chosen.toText().find("\nmusic = loud\n"), std::string::npos);
}

struct DamagedValue {
    const char* name;
    std::string line;
    const char* named; // what the note of the damage must say
};
void PrintTo(const DamagedValue& c, std::ostream* out) {
    *out << c.name;
}

class DamagedValues : public ::testing::TestWithParam<DamagedValue> {};

// The damage is named, and what it touches is the default; the good line after it counts.
TEST_P(DamagedValues, LeaveWhatTheyTouchAtTheDefault) {
    const std::string text = "rotorstorm settings 1\n" + GetParam().line + "\nautofire = on\n";
    Settings read;
    std::vector<std::string> damaged;
    ASSERT_TRUE(Settings::fromText(text, read, damaged));
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_NE(damaged[0].find(GetParam().named), std::string::npos) << damaged[0];
    Settings expected;
    expected.autofire = true;
    EXPECT_EQ(read.toText(), expected.toText());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedValues,
    ::testing::Values(DamagedValue{"VolumeNotANumber", "volume = loud", "volume = loud"},
                      DamagedValue{"VolumeTooHigh", "volume = 129", "volume = 129"},
                      DamagedValue{"NeitherOnNorOff", "fullscreen = maybe", "fullscreen = maybe"},
                      DamagedValue{"NoSuchWindowScale", "window-scale = 0", "window-scale = 0"},
                      DamagedValue{"BadInitials", "initials = ab", "initials = ab"},
                      DamagedValue{"NoSuchKey", "key.fire = hyperspace", "key.fire = hyperspace"},
                      DamagedValue{"NoKeyAtAll", "key.up =", "key.up ="},
                      DamagedValue{"TheOnlyKeyOfAnother", "key.fire = up",
                                   "key.fire = up (it leaves up with none)"},
                      DamagedValue{"AKeyTheGameKeeps", "key.pause = escape",
                                   "key.pause = escape (a key the game keeps)"},
                      DamagedValue{"TheOnlyButtonsOfAnother", "pad.controller.start = 1 0",
                                   "pad.controller.start = 1 0 (it leaves fire with none)"},
                      DamagedValue{"NotAPadButton", "pad.controller.fire = A",
                                   "pad.controller.fire = A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Settings, AFileThatIsNotOneIsMovedAsideAndTheDefaultsStand) {
    ScratchFolder folder(ScratchFolder::Enter::No);
    const std::string junk = std::string("\x89PNG\r\n\x1a\n\0\0", 10);
    folder.write("settings.txt", junk);
    SettingsStore settings(folder.path());
    testing::internal::CaptureStderr();
    settings.load();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(folder.path() + "/settings.txt"), std::string::npos) << said;
    EXPECT_EQ(contentsOf(folder.path() + "/settings.damaged"), junk);
    EXPECT_EQ(settings.current().toText(), Settings().toText());

    settings.change([](Settings& s) { s.volume = 80; });
    ASSERT_TRUE(settings.saveNow());
    EXPECT_NE(contentsOf(folder.path() + "/settings.txt").find("\nvolume = 80\n"),
              std::string::npos);
}

// Another copy of the game, or a newer version, may have written the file since: a save writes
// only what this run changed over what is on the disk at that moment, and keeps lines it does
// not know as they are.
TEST(Settings, ASaveWritesOnlyThisRunsChangesOverTheDiskNow) {
    ScratchFolder folder(ScratchFolder::Enter::No);
    SettingsStore settings(folder.path());
    settings.load();
    folder.write("settings.txt", "rotorstorm settings 1\nvolume = 30\ntheme = night\n");
    settings.change([](Settings& s) { s.autofire = true; });
    ASSERT_TRUE(settings.saveNow());
    const std::string saved = contentsOf(folder.path() + "/settings.txt");
    EXPECT_NE(saved.find("\nautofire = on\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\ntheme = night\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nvolume = 30\n"), std::string::npos) << "the other copy's volume stays";
}

// A change is kept a second after it is made, once however many followed it (a volume held
// down), and the listeners of what changed hear of it at once.
TEST(Settings, AChangeIsKeptASecondLaterAndItsListenersHearAtOnce) {
    ScratchFolder folder(ScratchFolder::Enter::No);
    SettingsStore settings(folder.path());
    int volumeHeard = 0, keysHeard = 0;
    settings.listen("volume", [&](const Settings&) { ++volumeHeard; });
    settings.listen("key.", [&](const Settings&) { ++keysHeard; });
    settings.load();
    EXPECT_EQ(volumeHeard, 1) << "told at start";
    EXPECT_EQ(keysHeard, 1);
    const Uint32 start = SDL_GetTicks();
    for (int step = 1; step <= 10; ++step)
        settings.change([step](Settings& s) { s.volume = kInitialVolume + step; });
    EXPECT_EQ(volumeHeard, 11);
    EXPECT_EQ(keysHeard, 1);
    settings.saveIfDue(start + 500);
    EXPECT_EQ(contentsOf(folder.path() + "/settings.txt"), "") << "not yet";
    settings.saveIfDue(start + 100000);
    EXPECT_NE(contentsOf(folder.path() + "/settings.txt").find("\nvolume = 70\n"),
              std::string::npos);
    EXPECT_FALSE(settings.hasUnsavedChanges());
}

struct Clash {
    const char* name;
    std::string lines;
    std::vector<std::string> damaged;  // as named, in the file's order
    std::vector<std::string> bindings; // lines of the settings as read
};
void PrintTo(const Clash& c, std::ostream* out) {
    *out << c.name;
}

class Clashes : public ::testing::TestWithParam<Clash> {};

// A key given to two actions costs only the later of the two lines: that action goes back to
// its default, and every other key the player chose stands.
TEST_P(Clashes, CostOnlyTheLineThatClashes) {
    Settings read;
    std::vector<std::string> damaged;
    ASSERT_TRUE(Settings::fromText("rotorstorm settings 1\n" + GetParam().lines, read, damaged));
    EXPECT_EQ(damaged, GetParam().damaged);
    const std::string text = read.toText();
    for (const std::string& line : GetParam().bindings)
        EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos) << line << " in\n" << text;
    EXPECT_TRUE(read.keys.isConsistent());
    EXPECT_TRUE(read.controllerPad.isConsistent());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Clashes,
    ::testing::Values(Clash{"TheLaterOfTwo",
                            "key.left = a\nkey.right = d\nkey.fire = a\n",
                            {"key.fire = a (left has it too)"},
                            {"key.left = a", "key.right = d",
                             "key.fire = space, left ctrl, right ctrl, z"}},
                      Clash{"AKeptKeyAmongOthers",
                            "key.left = a\nkey.pause = p, escape\n",
                            {"key.pause = p, escape (a key the game keeps)"},
                            {"key.left = a", "key.pause = p, pause"}},
                      Clash{"AKeyTakenFromADefaultThatHasMore",
                            "key.up = space\n",
                            {},
                            {"key.up = space", "key.fire = left ctrl, right ctrl, z"}},
                      Clash{"SwappedKeysAreNoClash",
                            "key.up = down\nkey.down = up\n",
                            {},
                            {"key.up = down", "key.down = up"}},
                      Clash{"APadButtonTwice",
                            "pad.controller.start = 3\npad.controller.select = 3\n",
                            {"pad.controller.select = 3 (start has it too)"},
                            {"pad.controller.start = 3", "pad.controller.select = 4"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The player's file with damaged values: one line names them; the file as it was is kept as a
// copy, then written again with those values at their defaults and everything else as it was
// (the player's keys, notes of their own). The next run finds nothing to say.
TEST(Settings, DamagedValuesAreRepairedAfterTheFileIsKeptAsACopy) {
    ScratchFolder folder(ScratchFolder::Enter::No);
    const std::string damaged = "rotorstorm settings 1\nvolume = loud\nkey.left = a\n"
                                "key.right = d\nkey.fire = a\n# my own note\n";
    folder.write("settings.txt", damaged);
    SettingsStore settings(folder.path());
    testing::internal::CaptureStderr();
    settings.load();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("volume = loud; key.fire = a (left has it too)"), std::string::npos)
        << said;
    EXPECT_NE(said.find(folder.path() + "/settings.damaged"), std::string::npos) << said;
    EXPECT_EQ(contentsOf(folder.path() + "/settings.damaged"), damaged);
    EXPECT_FALSE(settings.hasUnsavedChanges());

    const std::string repaired = contentsOf(folder.path() + "/settings.txt");
    for (const char* line : {"\nvolume = 60\n", "\nkey.left = a\n", "\nkey.right = d\n",
                             "\nkey.fire = space, left ctrl, right ctrl, z\n", "\n# my own note\n"})
        EXPECT_NE(repaired.find(line), std::string::npos) << line << " in\n" << repaired;

    SettingsStore nextRun(folder.path());
    testing::internal::CaptureStderr();
    nextRun.load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(nextRun.current().keys.controlsOf(Action::Left), std::vector<SDLKey>{SDLK_a});
}

// A FIFO where the settings belong is never read nor written over: one line, and the run's
// changes stay in the run.
TEST(Settings, AFifoInTheirPlaceIsLeftAloneWithOneLine) {
    ScratchFolder folder(ScratchFolder::Enter::No);
    const std::string path = folder.path() + "/settings.txt";
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    SettingsStore settings(folder.path());
    testing::internal::CaptureStderr();
    settings.load();
    settings.change([](Settings& s) { s.volume = 80; });
    settings.saveIfDue(SDL_GetTicks() + 100000);
    EXPECT_FALSE(settings.saveNow());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(path + " are a FIFO"), std::string::npos) << said;
    EXPECT_EQ(settings.current().volume, 80);
    EXPECT_EQ(std::filesystem::status(path).type(), std::filesystem::file_type::fifo);
}

// A folder that cannot be read costs one line in the run, not one when read and another for
// every save that fails after it.
TEST(Settings, AFolderThatCannotBeReadCostsOneLineInTheRun) {
    ScratchFolder folder(ScratchFolder::Enter::No);
    folder.write("config", "a file where the folder belongs");
    SettingsStore settings(folder.path() + "/config/rotorstorm");
    testing::internal::CaptureStderr();
    settings.load();
    settings.change([](Settings& s) { s.volume = 80; });
    settings.saveIfDue(SDL_GetTicks() + 100000);
    settings.saveNow();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(folder.path() + "/config/rotorstorm/settings.txt"), std::string::npos)
        << said;
}

} // namespace
