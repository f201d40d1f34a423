#pragma once
// One small text file of the player's (the score table, the settings), kept so that nothing
// in it is ever lost or half-written:
//  - only a regular file is read, within a size limit, so a huge file cannot stall or exhaust
//    the game and a FIFO or a device in its place cannot hang it;
//  - it is saved beside itself, flushed, then renamed over the old one, so a crash or a power
//    cut at any moment leaves the old file or the new one, never a mix; a file that is a link
//    is saved through it, beside its target, and a file keeps its mode;
//  - saving happens under a lock, with the file read again first, so two copies of the game
//    running at once each add to what the other saved; a lock another copy holds is not
//    waited for in play, only tried again later;
//  - a damaged one is moved aside under the lock, under a name nothing has, never deleted;
//    the three newest damaged copies stay, and what a crash left half-written goes at the
//    next start.
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/types.h>
#include <unistd.h>

// A rename that refuses to replace anything (renameat2's RENAME_NOREPLACE), failing with EINVAL
// where the kernel or the file system cannot.
int renameWithoutReplacing(const char* from, const char* to);

// The system calls that change the player's files, one by one, so a test can make any of them
// fail as a full disk, a failing card or a file system without them would.
struct SaveCalls {
    ssize_t (*write)(int fd, const void* bytes, std::size_t count) = ::write;
    int (*fsync)(int fd) = ::fsync;
    int (*rename)(const char* from, const char* to) = ::rename;
    int (*renameNoReplace)(const char* from, const char* to) = renameWithoutReplacing;
    int (*link)(const char* from, const char* to) = ::link;
    int (*flock)(int fd, int operation) = ::flock;
};
extern const SaveCalls kSystemCalls;

class SavedFile {
  public:
    static constexpr int kDamagedCopiesKept = 3;

    // The file name in folder, which is made (with its parents) when first saved to. "scores.txt"
    // locks with "scores.lock" and is moved aside as "scores.damaged"; files that share a lock
    // name it (lockName "shelf": "shelf.lock").
    SavedFile(std::string folder, std::string name, std::size_t sizeLimit,
              const SaveCalls& calls = kSystemCalls, std::string lockName = {});

    struct Contents {
        enum Kind { Missing, Text, TooLarge, Unreadable, NotAFile } kind = Missing;
        std::string text;  // with Text
        std::string error; // with Unreadable: why; with NotAFile: what stands there ("a FIFO")
        // The file as it was read: it is moved aside only while it is still this one.
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        bool isSameFileAs(const Contents& other) const;
    };
    Contents read() const;

    // How long a save or a start waits for a lock another copy of the game holds: in play not
    // at all (it is tried again a second later), when the run starts or ends a moment.
    enum class Wait { No, Briefly };
    enum class Result { Done, Busy, Failed };

    // Under the lock: hands what the file holds now to rewrite, and saves the text rewrite
    // puts in its second argument, unless it returns false. Failed, with the reason in error,
    // when nothing was saved; the file is then exactly as it was. Busy, and nothing done, when
    // another copy of the game held the lock longer than wait allows. A FIFO, a device or a
    // folder in the file's place fails it, and is left alone.
    using Rewrite = std::function<bool(const Contents& now, std::string& text, std::string& error)>;
    Result update(const Rewrite& rewrite, std::string& error, Wait wait = Wait::No) const;

    // At start, under the lock where one can be had: what the file holds, handed to look (which
    // may move it aside); then what a crash left half-written is removed. Without the lock (a
    // folder that cannot be written, another copy saving), look is handed the file all the
    // same, and moveAside refuses.
    void load(const std::function<void(const Contents& now)>& look,
              Wait wait = Wait::Briefly) const;

    // Only under the lock (in a rewrite, or in load's look), and only while the file is still
    // the one judged: renames it to a name no file has, "scores.damaged", "scores.damaged-2",
    // ..., each newer than the last, and removes all but the three newest. The new path, or
    // empty with the reason in error.
    std::string moveAside(const Contents& judged, std::string& error) const;
    // As moveAside, but a copy of the text judged, so the file itself can be written over next.
    std::string keepCopy(const Contents& judged, std::string& error) const;

    // Runs work under this file's lock (the folder's, where files share one); false, with the
    // reason in error, when the lock could not be had.
    bool whileLocked(const std::function<void()>& work, std::string& error, Wait wait) const;
    // Whether a name in a folder is a half-written copy of the file called name: name and six
    // letters or digits, as a save names it.
    static bool isLeftoverOf(const std::string& entry, const std::string& name);

    const std::string& path() const { return filePath; }

  private:
    struct Place {
        std::string folder, name;
        std::string path() const { return folder + "/" + name; }
        std::string stem() const { return folder + "/" + name.substr(0, name.rfind('.')); }
    };
    // Where the file really is: a link is followed to its target.
    Place target() const;
    std::string lockPath() const;
    bool isStillThe(const Contents& judged) const;
    std::string nextDamagedName(const Place& place) const;
    void keepNewestDamaged(const Place& place) const;
    bool renameWithoutOverwriting(const std::string& from, const std::string& to) const;
    bool write(const std::string& text, std::string& error) const;

    std::string folder;
    std::string name;
    std::string lockName;
    std::string filePath;
    std::size_t sizeLimit;
    SaveCalls calls;
    mutable bool locked = false;     // the lock is held, by this file's update, load or whileLocked
    mutable std::string whyUnlocked; // why load could not have it, for moveAside to say
};
