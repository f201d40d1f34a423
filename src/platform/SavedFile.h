#pragma once
// One small text file of the player's (the score table, the settings), kept so that nothing
// in it is ever lost or half-written:
//  - it is read within a size limit, so a huge file cannot stall or exhaust the game;
//  - it is saved beside itself, flushed, then renamed over the old one, so a crash or a power
//    cut at any moment leaves the old file or the new one, never a mix;
//  - saving happens under a lock, with the file read again first, so two copies of the game
//    running at once each add to what the other saved;
//  - a damaged one is moved aside under a free name, never deleted.
#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>

// The system calls a save makes that can fail after the new file is begun, one by one, so a
// test can make any of them fail as a full disk or a failing card would.
struct SaveCalls {
    ssize_t (*write)(int fd, const void* bytes, std::size_t count);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
};
extern const SaveCalls kSystemCalls;

class SavedFile {
  public:
    // The file name in folder, which is made (with its parents) when first saved to. "scores.txt"
    // locks with "scores.lock" and is moved aside as "scores.damaged"; files that share a lock
    // name it (lockName "shelf": "shelf.lock").
    SavedFile(std::string folder, std::string name, std::size_t sizeLimit,
              const SaveCalls& calls = kSystemCalls, std::string lockName = {});

    struct Contents {
        enum Kind { Missing, Text, TooLarge, Unreadable } kind = Missing;
        std::string text;  // with Text
        std::string error; // with Unreadable: why
    };
    Contents read() const;

    // Renames the file to the first free name of "scores.damaged", "scores.damaged-2", ...
    // The new path, or empty with the reason in error.
    std::string moveAside(std::string& error) const;

    // Under the lock: hands what the file holds now to rewrite, and saves the text rewrite
    // puts in its second argument, unless it returns false. False, with the reason in error,
    // when nothing was saved; the file is then exactly as it was.
    using Rewrite = std::function<bool(const Contents& now, std::string& text, std::string& error)>;
    bool update(const Rewrite& rewrite, std::string& error) const;

    const std::string& path() const { return filePath; }

  private:
    std::string stem() const;
    bool write(const std::string& text, std::string& error) const;

    std::string folder;
    std::string name;
    std::string lockName;
    std::string filePath;
    std::size_t sizeLimit;
    SaveCalls calls;
};
