// The table as the player keeps it, in real files: saved and read back, a damaged file moved
// aside, a save that fails at any step, a folder that cannot be written, two copies of the
// game saving at once.
#include "playerfiles/HighScores.h"

#include "ChildProcess.h"
#include "ScratchFolder.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

ScoreEntry game(uint32_t score, const char* initials = "ANN") {
    ScoreEntry entry;
    entry.score = score;
    entry.initials = initials;
    entry.mission = 3;
    entry.date = "2026-12-17";
    return entry;
}

// The table's text as the game writes it: its games at NORMAL, then the line that counts them.
std::string tableOf(const std::vector<std::string>& games) {
    std::string text = "rotorstorm scores 2\n";
    for (const std::string& each : games)
        text += each + " normal 100 -\n";
    return text + "end " + std::to_string(games.size()) + "\n";
}

int countLines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(HighScores, GamesSavedInOneRunAreTheTableOfTheNext) {
    ScratchFolder scratch;
    const std::string folder = scratch.path() + "/data/rotorstorm"; // made on the first save
    {
        HighScores scores(folder);
        scores.load();
        EXPECT_TRUE(scores.table().empty()) << "no file yet: a new table, quietly";
        EXPECT_EQ(scores.add(game(1300)), 0);
        EXPECT_EQ(scores.add(game(2500, "BOB")), 0);
        EXPECT_EQ(scores.add(game(700, "CAT")), 2);
    }
    EXPECT_EQ(contentsOf(folder + "/scores.txt"),
              tableOf({"2500 BOB 3 2026-12-17", "1300 ANN 3 2026-12-17", "700 CAT 3 2026-12-17"}));
    HighScores nextRun(folder);
    nextRun.load();
    EXPECT_EQ(nextRun.table().best(Difficulty::Normal), 2500u);
    EXPECT_EQ(nextRun.table().entries().size(), 3u);
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"scores.lock", "scores.txt"}))
        << "nothing half-written left behind";
}

// Without a place for the player's files the table still works for the run, and is kept
// nowhere.
TEST(HighScores, WithoutAFolderTheTableLivesAsLongAsTheRun) {
    HighScores scores("");
    scores.load();
    EXPECT_FALSE(scores.isKept());
    EXPECT_TRUE(scores.earnsAPlace(5000, Difficulty::Normal));
    EXPECT_EQ(scores.add(game(5000)), 0);
    EXPECT_EQ(scores.table().best(Difficulty::Normal), 5000u);
}

// A game kept as it ended takes its initials later: the same entry, renamed, and saved so.
TEST(HighScores, AKeptGameTakesItsInitialsInItsOwnPlace) {
    ScratchFolder folder(ScratchFolder::Enter::No);
    HighScores scores(folder.path());
    scores.load();
    scores.add(game(2000, "TOP"));
    const ScoreEntry kept = game(1300, "AAA");
    ASSERT_EQ(scores.add(kept), 1);
    ScoreEntry named = kept;
    named.initials = "BQZ";
    EXPECT_EQ(scores.replace(kept, named), 1);
    EXPECT_EQ(scores.placeOf(named), 1);
    EXPECT_EQ(scores.table().entries().size(), 2u) << "renamed, not added again";
    HighScores reread(folder.path());
    reread.load();
    EXPECT_EQ(reread.placeOf(named), 1);
}

struct DamagedFile {
    const char* name;
    std::string bytes;
};
void PrintTo(const DamagedFile& c, std::ostream* out) {
    *out << c.name;
}

class DamagedFiles : public ::testing::TestWithParam<DamagedFile> {};

// One line naming the file, the file kept under another name byte for byte, a new table; and
// the next game saves a good file in its place.
TEST_P(DamagedFiles, AreMovedAsideWithOneLineAndANewTableBegins) {
    ScratchFolder scratch;
    scratch.write("scores.txt", GetParam().bytes);
    HighScores scores(scratch.path());

    testing::internal::CaptureStderr();
    scores.load();
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(countLines(said), 1) << said;
    EXPECT_NE(said.find(scratch.path() + "/scores.txt"), std::string::npos) << said;
    EXPECT_NE(said.find("scores.damaged"), std::string::npos) << said;
    EXPECT_TRUE(scores.table().empty());
    EXPECT_EQ(contentsOf(scratch.path() + "/scores.damaged"), GetParam().bytes);

    EXPECT_EQ(scores.add(game(1300)), 0);
    EXPECT_EQ(contentsOf(scratch.path() + "/scores.txt"), tableOf({"1300 ANN 3 2026-12-17"}));
}

const std::string kHead = "rotorstorm scores 1\n";

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedFiles,
    ::testing::Values(DamagedFile{"Truncated", kHead + "1300 ANN 3 20"}, DamagedFile{"Empty", ""},
                      DamagedFile{"BinaryJunk", std::string("\0\xff\x13\x37junk\n", 9)},
                      DamagedFile{"Huge", kHead + std::string(1 << 20, '7')},
                      DamagedFile{"NegativeScore", kHead + "-5 ANN 3 2026-12-17\n"},
                      DamagedFile{"BadInitials", kHead + "1300 a!n 3 2026-12-17\n"},
                      DamagedFile{"UnknownVersion", "rotorstorm scores 9\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HighScores, ASecondDamagedFileDoesNotReplaceTheFirst) {
    ScratchFolder scratch;
    scratch.write("scores.damaged", "the first");
    scratch.write("scores.txt", "the second");
    HighScores scores(scratch.path());
    testing::internal::CaptureStderr();
    scores.load();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(contentsOf(scratch.path() + "/scores.damaged"), "the first");
    EXPECT_EQ(contentsOf(scratch.path() + "/scores.damaged-2"), "the second");
}

// The steps of a save, each of which can fail as a full disk or a failing card makes it fail.
enum class Step { Write, ShortWrite, Flush, Rename };
Step failing;
bool failuresOn = false;

ssize_t writeOrFail(int fd, const void* bytes, std::size_t count) {
    if (failuresOn && failing == Step::Write) {
        errno = ENOSPC;
        return -1;
    }
    if (failuresOn && failing == Step::ShortWrite) { // some bytes go, then the disk is full
        if (count > 8)
            return ::write(fd, bytes, 8);
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, bytes, count);
}
int flushOrFail(int fd) {
    if (failuresOn && failing == Step::Flush) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}
int renameOrFail(const char* from, const char* to) {
    if (failuresOn && failing == Step::Rename) {
        errno = EROFS;
        return -1;
    }
    return ::rename(from, to);
}
constexpr SaveCalls kFailingCalls = {writeOrFail, flushOrFail, renameOrFail};

class InterruptedSaves : public ::testing::TestWithParam<Step> {};

// The old table stays exactly as it was, nothing half-written is left, the game keeps its
// place for the run, and the next save takes it along.
TEST_P(InterruptedSaves, LeaveTheOldTableAndTryAgainAtTheNextSave) {
    ScratchFolder scratch;
    HighScores scores(scratch.path(), kFailingCalls);
    scores.load();
    scores.add(game(900, "OLD"));
    const std::string before = contentsOf(scratch.path() + "/scores.txt");

    failing = GetParam();
    failuresOn = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(scores.add(game(1300)), 0) << "kept in the table for this run";
    const std::string said = testing::internal::GetCapturedStderr();
    failuresOn = false;

    EXPECT_EQ(countLines(said), 1) << said;
    EXPECT_NE(said.find("cannot save the score table " + scratch.path()), std::string::npos)
        << said;
    EXPECT_EQ(contentsOf(scratch.path() + "/scores.txt"), before);
    EXPECT_EQ(namesIn(scratch.path()), (std::vector<std::string>{"scores.lock", "scores.txt"}));
    EXPECT_EQ(scores.table().best(Difficulty::Normal), 1300u);

    scores.add(game(500, "NEW"));
    EXPECT_EQ(contentsOf(scratch.path() + "/scores.txt"),
              tableOf({"1300 ANN 3 2026-12-17", "900 OLD 3 2026-12-17", "500 NEW 3 2026-12-17"}));
}

std::string stepName(const ::testing::TestParamInfo<Step>& info) {
    static const char* const kNames[] = {"Write", "ShortWrite", "Flush", "Rename"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Table, InterruptedSaves,
                         ::testing::Values(Step::Write, Step::ShortWrite, Step::Flush,
                                           Step::Rename),
                         stepName);

// Runs body in a child process that may not write in folder, whose modes forbid it (as root,
// the child sees it mounted read-only). Returns what it said on stderr, and its exit status
// in status.
template <typename Body>
std::string inChildThatCannotWriteIn(const std::string& folder, Body body, int& status) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        if (keepRootFromWriting(folder.c_str()) != 0)
            _exit(3);
        _exit(body());
    }
    close(pipeEnds[1]);
    std::string said;
    char buffer[512];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    waitpid(child, &status, 0);
    return said;
}

TEST(HighScores, AFolderThatCannotBeWrittenCostsOneLineAndTheRunKeepsItsScores) {
    ScratchFolder scratch;
    if (const std::string why = whyRootWritesAnyway(scratch.path()); !why.empty())
        GTEST_SKIP() << why;
    scratch.write("scores.txt", "rotorstorm scores 1\n900 OLD 3 2026-12-17\n");
    chmod(scratch.path().c_str(), 0555);
    int status = 0;
    const std::string said = inChildThatCannotWriteIn(
        scratch.path(),
        [&] {
            HighScores scores(scratch.path());
            scores.load();
            const bool readIt = scores.table().best(Difficulty::Normal) == 900;
            const bool kept =
                scores.add(game(1300)) == 0 && scores.table().best(Difficulty::Normal) == 1300;
            return readIt && kept ? 0 : 1;
        },
        status);
    chmod(scratch.path().c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << said;
    EXPECT_EQ(countLines(said), 1) << said;
    EXPECT_NE(said.find("cannot save the score table " + scratch.path() + "/scores.txt"),
              std::string::npos)
        << said;
    EXPECT_EQ(contentsOf(scratch.path() + "/scores.txt"),
              "rotorstorm scores 1\n900 OLD 3 2026-12-17\n");
}

// A save that takes its time, so that copies of the game saving at once truly overlap.
ssize_t slowWrite(int fd, const void* bytes, std::size_t count) {
    usleep(20000);
    return ::write(fd, bytes, count);
}
constexpr SaveCalls kSlowCalls = {slowWrite, ::fsync, ::rename};

TEST(HighScores, CopiesOfTheGameSavingAtOnceLoseNoGame) {
    ScratchFolder scratch;
    const char* pilots[] = {"AAA", "BBB", "CCC", "DDD", "EEE"};
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < 5; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            close(go[1]);
            HighScores scores(scratch.path(), kSlowCalls);
            scores.load(); // every copy starts from the same empty table
            char start;
            const bool started = read(go[0], &start, 1) == 0; // the pipe closes for all at once
            // A copy that finds the lock held keeps its game and saves it as its run ends.
            const bool added = started && scores.add(game(1000 + 100 * i, pilots[i])) >= 0;
            _exit(added && scores.saveNow() ? 0 : 1);
        }
        children.push_back(child);
    }
    close(go[0]);
    close(go[1]);
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    HighScores after(scratch.path());
    after.load();
    std::vector<std::string> saved;
    for (const ScoreEntry& entry : after.table().entries())
        saved.push_back(entry.initials);
    EXPECT_EQ(saved, (std::vector<std::string>{"EEE", "DDD", "CCC", "BBB", "AAA"}));
}

// A save that fails is tried again a second after the last try, and the game shows as not yet
// kept until a save takes it, with the initials entered meanwhile.
TEST(HighScores, AGameNotSavedIsTriedAgainEachSecondAndMarkedUntilItIs) {
    ScratchFolder scratch;
    HighScores scores(scratch.path(), kFailingCalls);
    scores.load();
    failing = Step::Write;
    failuresOn = true;
    testing::internal::CaptureStderr();
    const ScoreEntry kept = game(1300, "AAA");
    ASSERT_EQ(scores.add(kept), 0);
    EXPECT_FALSE(scores.isSaved(kept));
    scores.saveIfDue(5000); // fails again, and says nothing new
    ScoreEntry named = kept;
    named.initials = "BOB";
    scores.replace(kept, named);
    EXPECT_FALSE(scores.isSaved(named));
    failuresOn = false;
    scores.saveIfDue(5500);
    EXPECT_EQ(contentsOf(scratch.path() + "/scores.txt"), "") << "a second has not passed";
    EXPECT_FALSE(scores.isSaved(named));
    scores.saveIfDue(6000);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(said), 1) << said;
    EXPECT_TRUE(scores.isSaved(named));
    EXPECT_FALSE(scores.hasUnsavedGames());
    EXPECT_EQ(contentsOf(scratch.path() + "/scores.txt"), tableOf({"1300 BOB 3 2026-12-17"}));
}

// The lock's calls, counted; the lock itself is real.
int lockTries = 0;
int countedFlock(int fd, int operation) {
    ++lockTries;
    return ::flock(fd, operation);
}
SaveCalls countedLockCalls() {
    SaveCalls calls;
    calls.flock = countedFlock;
    return calls;
}

// Another copy of the game holding the lock costs play nothing: one try, no wait, no line; the
// game waits a moment only as the run ends, and says so if it could not save then.
TEST(HighScores, ALockHeldElsewhereIsNeverWaitedForInPlay) {
    ScratchFolder scratch;
    const SaveCalls calls = countedLockCalls();
    HighScores scores(scratch.path(), calls);
    scores.load();
    const int held = open((scratch.path() + "/scores.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    testing::internal::CaptureStderr();
    lockTries = 0;
    const ScoreEntry kept = game(1300);
    EXPECT_EQ(scores.add(kept), 0);
    EXPECT_EQ(lockTries, 1) << "tried once, not waited for";
    scores.saveIfDue(5000);
    EXPECT_EQ(lockTries, 2);
    EXPECT_FALSE(scores.isSaved(kept));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(scores.saveNow());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_GT(lockTries, 3) << "as the run ends, it waits a moment";
    EXPECT_EQ(countLines(said), 1) << said;
    EXPECT_NE(said.find("another copy of the game"), std::string::npos) << said;

    close(held);
    EXPECT_TRUE(scores.saveNow());
    EXPECT_TRUE(scores.isSaved(kept));
    EXPECT_EQ(contentsOf(scratch.path() + "/scores.txt"), tableOf({"1300 ANN 3 2026-12-17"}));
}

struct NotAFile {
    const char* name;
    void (*make)(const std::string& path);
    const char* said;
};
void PrintTo(const NotAFile& c, std::ostream* out) {
    *out << c.name;
}

class NotFiles : public ::testing::TestWithParam<NotAFile> {};

// Something else in the table's place is never read (a FIFO would wait for a writer forever),
// never written over and never moved: one line, and the run keeps its games unsaved.
TEST_P(NotFiles, InTheTablesPlaceAreLeftAloneWithOneLine) {
    ScratchFolder scratch;
    const std::string path = scratch.path() + "/scores.txt";
    GetParam().make(path);
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    HighScores scores(scratch.path());
    testing::internal::CaptureStderr();
    scores.load();
    const ScoreEntry kept = game(1300);
    EXPECT_EQ(scores.add(kept), 0);
    EXPECT_FALSE(scores.saveNow());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(said), 1) << said;
    EXPECT_NE(said.find(path + " is " + GetParam().said), std::string::npos) << said;
    EXPECT_FALSE(scores.isSaved(kept));
    EXPECT_EQ(scores.table().best(Difficulty::Normal), 1300u);
    struct stat after;
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(namesIn(scratch.path()), (std::vector<std::string>{"scores.lock", "scores.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NotFiles,
    ::testing::Values(
        NotAFile{"Fifo", [](const std::string& path) { mkfifo(path.c_str(), 0644); }, "a FIFO"},
        NotAFile{"Folder", [](const std::string& path) { mkdir(path.c_str(), 0755); }, "a folder"},
        NotAFile{"Device",
                 [](const std::string& path) { (void)symlink("/dev/zero", path.c_str()); },
                 "a device"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Arrangement {
    const char* name;
    const char* linkTo;   // where scores.txt leads, from the scratch folder; "": no link
    const char* realFile; // the file the table really is, from the scratch folder
    mode_t mode;          // of the real file, which holds a table of one game
};
void PrintTo(const Arrangement& c, std::ostream* out) {
    *out << c.name;
}

class Arrangements : public ::testing::TestWithParam<Arrangement> {};

// A table that is a link is saved through it: the target is replaced in its own folder, the
// link stays, and nothing is left beside either; a file keeps its mode.
TEST_P(Arrangements, AreKeptAsThePlayerMadeThem) {
    ScratchFolder scratch;
    const Arrangement& arranged = GetParam();
    const std::string real = scratch.path() + "/" + arranged.realFile;
    scratch.write(arranged.realFile, tableOf({"900 OLD 3 2026-12-17"}));
    chmod(real.c_str(), arranged.mode);
    if (*arranged.linkTo) {
        ASSERT_EQ(symlink(arranged.linkTo, (scratch.path() + "/scores.txt").c_str()), 0);
    }

    HighScores scores(scratch.path());
    scores.load();
    EXPECT_EQ(scores.table().best(Difficulty::Normal), 900u);
    ASSERT_EQ(scores.add(game(1300)), 0);
    EXPECT_TRUE(scores.isSaved(game(1300)));

    EXPECT_EQ(contentsOf(real), tableOf({"1300 ANN 3 2026-12-17", "900 OLD 3 2026-12-17"}));
    struct stat status;
    ASSERT_EQ(stat(real.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, arranged.mode);
    if (*arranged.linkTo) {
        EXPECT_TRUE(fs::is_symlink(scratch.path() + "/scores.txt"));
    }
    const fs::path realFolder = fs::path(real).parent_path();
    for (const auto& entry : fs::directory_iterator(realFolder))
        EXPECT_FALSE(SavedFile::isLeftoverOf(entry.path().filename().string(),
                                             fs::path(real).filename().string()));
}

INSTANTIATE_TEST_SUITE_P(Table, Arrangements,
                         ::testing::Values(Arrangement{"Private", "", "scores.txt", 0600},
                                           Arrangement{"ReadOnly", "", "scores.txt", 0444},
                                           Arrangement{"LinkElsewhere", "elsewhere/my-scores.txt",
                                                       "elsewhere/my-scores.txt", 0640}),
                         [](const auto& info) { return std::string(info.param.name); });

// A link may lead through another: each is followed to the file itself.
TEST(HighScores, ALinkToALinkIsFollowedToTheFile) {
    ScratchFolder scratch;
    ASSERT_EQ(symlink("second-link-target.txt", (scratch.path() + "/second-link").c_str()), 0);
    scratch.write("second-link-target.txt", tableOf({}));
    ASSERT_EQ(symlink("second-link", (scratch.path() + "/scores.txt").c_str()), 0);
    HighScores scores(scratch.path());
    scores.load();
    ASSERT_EQ(scores.add(game(1300)), 0);
    EXPECT_TRUE(fs::is_symlink(scratch.path() + "/second-link"));
    EXPECT_EQ(contentsOf(scratch.path() + "/second-link-target.txt"),
              tableOf({"1300 ANN 3 2026-12-17"}));
}

// What a save cut off by a crash left (the table's name and six letters or digits) goes at the
// next start; other files stay. While another copy holds the lock it may be that copy's save in
// progress, and stays too.
TEST(HighScores, HalfWrittenCopiesGoAtTheNextStartUnlessAnotherCopyIsSaving) {
    ScratchFolder scratch;
    scratch.write("scores.txt", tableOf({"900 OLD 3 2026-12-17"}));
    const std::vector<std::string> others = {"scores.txt.bak", "scores.txt.Ab12Cd7",
                                             "settings.txt.Ab12Cd", "scores.lock"};
    for (const std::string& name : others)
        scratch.write(name, "not ours to remove");
    scratch.write("scores.txt.Ab12Cd", "half a table");

    const int held = open((scratch.path() + "/scores.lock").c_str(), O_RDWR);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    HighScores whileSaving(scratch.path());
    whileSaving.load();
    EXPECT_EQ(whileSaving.table().best(Difficulty::Normal), 900u) << "read all the same";
    EXPECT_TRUE(fs::exists(scratch.path() + "/scores.txt.Ab12Cd"));
    close(held);

    HighScores scores(scratch.path());
    scores.load();
    EXPECT_FALSE(fs::exists(scratch.path() + "/scores.txt.Ab12Cd"));
    for (const std::string& name : others)
        EXPECT_TRUE(fs::exists(scratch.path() + "/" + name)) << name;
}

// Each damaged table is kept under a new name, never over an older copy; only the three newest
// copies stay.
TEST(HighScores, OnlyTheThreeNewestDamagedCopiesStay) {
    ScratchFolder scratch;
    testing::internal::CaptureStderr();
    for (int start = 1; start <= 5; ++start) {
        scratch.write("scores.txt", "damaged " + std::to_string(start));
        HighScores(scratch.path()).load();
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(namesIn(scratch.path()),
              (std::vector<std::string>{"scores.damaged-3", "scores.damaged-4", "scores.damaged-5",
                                        "scores.lock"}));
    EXPECT_EQ(contentsOf(scratch.path() + "/scores.damaged-5"), "damaged 5");
    EXPECT_EQ(contentsOf(scratch.path() + "/scores.damaged-3"), "damaged 3");
}

// How a file system renames without replacing: at once (renameat2), with a second name and then
// the first one gone, or neither (a FAT card): a rename to a name checked free under the lock.
enum class Renames { NoReplace, Link, Plain };
Renames renames = Renames::NoReplace;
bool someoneTakesTheName = false; // another program makes the name chosen, just before

void takeTheName(const char* to) {
    if (!someoneTakesTheName)
        return;
    someoneTakesTheName = false;
    FILE* theirs = std::fopen(to, "w");
    std::fputs("theirs", theirs);
    std::fclose(theirs);
}
int noReplaceAsTold(const char* from, const char* to) {
    if (renames != Renames::NoReplace) {
        errno = EINVAL;
        return -1;
    }
    takeTheName(to);
    return renameWithoutReplacing(from, to);
}
int linkAsTold(const char* from, const char* to) {
    if (renames == Renames::Plain) {
        errno = EPERM;
        return -1;
    }
    takeTheName(to);
    return ::link(from, to);
}

class MovingAside : public ::testing::TestWithParam<Renames> {};

// Whichever way the file system renames, a damaged table never replaces a file: neither the
// older copies, nor one another program made under the name chosen at the last moment.
TEST_P(MovingAside, NeverReplacesAFile) {
    ScratchFolder scratch;
    scratch.write("scores.damaged", "first");
    scratch.write("scores.damaged-2", "second");
    scratch.write("scores.txt", "third");
    renames = GetParam();
    someoneTakesTheName = renames != Renames::Plain; // Plain checks first: nothing can come between
    SaveCalls calls;
    calls.renameNoReplace = noReplaceAsTold;
    calls.link = linkAsTold;
    HighScores scores(scratch.path(), calls);
    testing::internal::CaptureStderr();
    scores.load();
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string aside = renames == Renames::Plain ? "scores.damaged-3" : "scores.damaged-4";
    EXPECT_NE(said.find(scratch.path() + "/" + aside), std::string::npos) << said;
    EXPECT_EQ(contentsOf(scratch.path() + "/" + aside), "third");
    EXPECT_EQ(contentsOf(scratch.path() + "/scores.damaged-2"), "second");
    if (renames != Renames::Plain) {
        EXPECT_EQ(contentsOf(scratch.path() + "/scores.damaged-3"), "theirs");
    }
    EXPECT_FALSE(fs::exists(scratch.path() + "/scores.txt"));
}

std::string renamesName(const ::testing::TestParamInfo<Renames>& info) {
    static const char* const kNames[] = {"NoReplace", "Link", "Plain"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Table, MovingAside,
                         ::testing::Values(Renames::NoReplace, Renames::Link, Renames::Plain),
                         renamesName);

// Two copies start at once with a damaged table: the first to have the lock moves it aside and
// saves a game; the other, having waited for the lock, reads that table and moves nothing.
std::string sharedFolder;
bool otherCopyFirst = false;
int otherCopyGoesFirst(int fd, int operation) {
    if (otherCopyFirst) {
        otherCopyFirst = false;
        HighScores other(sharedFolder);
        other.load();
        other.add(game(2000, "BOB"));
    }
    return ::flock(fd, operation);
}

TEST(HighScores, ACopyStartingAtOnceNeverMovesAsideAnothersFreshTable) {
    ScratchFolder scratch;
    scratch.write("scores.txt", "damaged");
    sharedFolder = scratch.path();
    otherCopyFirst = true;
    SaveCalls calls;
    calls.flock = otherCopyGoesFirst;
    HighScores scores(scratch.path(), calls);
    testing::internal::CaptureStderr();
    scores.load();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(said), 1) << "the other copy's line alone: " << said;
    EXPECT_EQ(scores.table().best(Difficulty::Normal), 2000u);
    EXPECT_EQ(contentsOf(scratch.path() + "/scores.damaged"), "damaged");
    EXPECT_EQ(namesIn(scratch.path()),
              (std::vector<std::string>{"scores.damaged", "scores.lock", "scores.txt"}));
    EXPECT_EQ(contentsOf(scratch.path() + "/scores.txt"), tableOf({"2000 BOB 3 2026-12-17"}));
}

// A folder that cannot be read (here a file stands where a folder of the path should) is one
// problem: one line for the table in the run, however many saves fail after it.
TEST(HighScores, AFolderThatCannotBeReadCostsOneLineInTheRun) {
    ScratchFolder scratch;
    scratch.write("data", "a file where the folder belongs");
    HighScores scores(scratch.path() + "/data/rotorstorm");
    testing::internal::CaptureStderr();
    scores.load();
    scores.add(game(1300));
    scores.saveIfDue(5000);
    scores.saveNow();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(said), 1) << said;
    EXPECT_NE(said.find(scratch.path() + "/data/rotorstorm/scores.txt"), std::string::npos) << said;
}

} // namespace
