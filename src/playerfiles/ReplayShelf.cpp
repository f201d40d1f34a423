/*
 * Keeps recorded games as one file each in a folder, named by the moment the game ended and its
 * score, so that sorting the names sorts the games. A replay that cannot be written waits in
 * memory, and later calls try the waiting ones again, oldest first. Saving and the removal of
 * half-written files share one lock for the whole folder. Listing, tidying and cleaning up pick
 * files by the form of their names, so a change to how names are built must be matched in the
 * check that recognises them.
 */
#include "playerfiles/ReplayShelf.h"

#include "playerfiles/ScoreTable.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Given to each SavedFile made here, so copies of the game take turns on the folder as a whole and
// not file by file.
constexpr const char* kLockName = "replays";
constexpr uint32_t kRetryAfterMs = 1000;

// The shelf's own names: a moment and a score, and the extension. Nothing else in the folder is
// ever touched.
bool isShelfName(const std::string& name) {
    const std::string extension = ReplayShelf::kExtension;
    // The moment takes 17 characters and the dash after it one more, so at least one digit of
    // score must follow: 19 characters before the extension pass, 18 do not. Testing the length
    // first also keeps the subtraction in the next test from going below zero.
    if (name.size() <= extension.size() + 18 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return false;
    // The character is taken as unsigned because std::isdigit is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    return std::all_of(name.begin(), name.end() - static_cast<long>(extension.size()),
                       [](unsigned char c) { return std::isdigit(c) || c == '-'; });
}

} // namespace

ReplayShelf::ReplayShelf(std::string folder, Trouble* shared)
    : folder(std::move(folder)), trouble(shared ? *shared : ownTrouble) {}

std::string ReplayShelf::nameFor(uint32_t score) const {
    const std::string stem = localNow("%Y-%m-%d-%H%M%S") + "-" + std::to_string(score);
    std::string name = stem + kExtension;
    // Two games with the same score in the same second would share a name: if the one ending in
    // -700 exists, the next ends in -700-2, then -700-3. The added part is still digits and
    // dashes, so isShelfName() accepts it. Without a folder has() is false and the first name is
    // taken.
    for (int again = 2; has(name); ++again)
        name = stem + "-" + std::to_string(again) + kExtension;
    return name;
}

bool ReplayShelf::has(const std::string& name) const {
    struct stat status;
    // stat follows links, so a link to a regular file counts as a replay here, but a folder of
    // that name does not.
    return isKept() && stat(pathOf(name).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

SavedFile ReplayShelf::fileFor(const std::string& name) const {
    return SavedFile(folder, name, kMaxReplayFileBytes, kSystemCalls, kLockName);
}

bool ReplayShelf::keep(const std::string& name, const Replay& replay) {
    if (!isKept())
        return false;
    if (save(name, replay, SavedFile::Wait::No))
        return true;
    // The whole replay is copied, so the caller need not hold on to it for the later tries.
    waiting.push_back({name, replay});
    return false;
}

void ReplayShelf::saveIfDue(uint32_t nowMs) {
    if (waiting.empty() || nowMs - lastTryMs < kRetryAfterMs)
        return;
    lastTryMs = nowMs;
    // The first failure ends the round and keeps its place at the front, so a folder that cannot
    // be written costs one failed try a second, not one for every waiting replay.
    while (!waiting.empty() &&
           save(waiting.front().first, waiting.front().second, SavedFile::Wait::No))
        waiting.erase(waiting.begin());
}

bool ReplayShelf::saveNow() {
    while (!waiting.empty() &&
           save(waiting.front().first, waiting.front().second, SavedFile::Wait::Briefly))
        waiting.erase(waiting.begin());
    // False when a save failed; that replay and those behind it are still waiting.
    return waiting.empty();
}

bool ReplayShelf::save(const std::string& name, const Replay& replay, SavedFile::Wait wait) {
    const SavedFile file = fileFor(name);
    std::string error;
    const std::string bytes = replayFileBytes(replay);
    // Whatever stands under the name is replaced whole, with no merging as in the score table,
    // which is how setInitials() rewrites a replay.
    const SavedFile::Result result = file.update(
        [&bytes](const SavedFile::Contents&, std::string& text, std::string&) {
            text = bytes;
            return true;
        },
        error, wait);
    // A folder the table cannot be saved in either has been named already.
    if (result == SavedFile::Result::Failed ||
        (result == SavedFile::Result::Busy && wait == SavedFile::Wait::Briefly))
        trouble.sayOnce(Trouble::causeOf(error),
                        "cannot keep the replay " + file.path() + ": " + error +
                            (wait == SavedFile::Wait::No
                                 ? "; it stays for this run, and the game tries again"
                                 : "; it is not kept"));
    // A lock held by another copy during play is passed over in silence, but still gives false, so
    // the replay is kept for another try.
    return result == SavedFile::Result::Done;
}

void ReplayShelf::removeLeftovers() {
    if (!isKept())
        return;
    // This object serves only for its lock. Holding it keeps the cleanup from taking away a file
    // that another copy is still writing.
    const SavedFile lock = fileFor(kLockName);
    std::string error;
    lock.whileLocked(
        [this] {
            // The names are gathered before anything is removed, since POSIX leaves open what
            // readdir shows of files removed while a listing is being read.
            std::vector<std::string> names;
            if (DIR* listing = opendir(folder.c_str())) {
                while (const dirent* entry = readdir(listing))
                    names.push_back(entry->d_name);
                closedir(listing);
            }
            for (const std::string& entry : names) {
                // A leftover is a full shelf name with something more after a last dot, so the
                // part before that dot must itself pass as a shelf name. lstat looks at the entry
                // itself, so links are left alone.
                const std::size_t dot = entry.rfind('.');
                struct stat status;
                if (dot != std::string::npos && isShelfName(entry.substr(0, dot)) &&
                    SavedFile::isLeftoverOf(entry, entry.substr(0, dot)) &&
                    lstat(pathOf(entry).c_str(), &status) == 0 && S_ISREG(status.st_mode))
                    unlink(pathOf(entry).c_str());
            }
        },
        error, SavedFile::Wait::Briefly);
}

void ReplayShelf::setInitials(const std::string& name, const std::string& initials) {
    // A waiting replay is newer than anything on disk under its name, so it is changed in memory
    // and the next try writes it with the new initials.
    for (auto& [waitingName, replay] : waiting)
        if (waitingName == name) {
            replay.initials = initials;
            return;
        }
    ReplayReading reading = read(name);
    if (reading.verdict != ReplayReading::Verdict::Read || reading.replay.initials == initials)
        return;
    reading.replay.initials = initials;
    // If this save fails, the changed replay joins the waiting ones.
    keep(name, reading.replay);
}

ReplayReading ReplayShelf::read(const std::string& name) const {
    return readAt(pathOf(name));
}

// Never more than one byte past the largest a replay may be is read: a huge file is refused
// without being read whole.
ReplayReading ReplayShelf::readAt(const std::string& path) {
    // A path without a slash is looked for in the current folder: "a" gives "." and "a", while
    // "games/a" gives "games" and "a".
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const SavedFile::Contents contents =
        SavedFile(folder, name, kMaxReplayFileBytes, kSystemCalls, kLockName).read();
    // Only text gets a verdict from readReplayFile(); the other kinds fill in the problem and
    // leave the verdict at its default.
    ReplayReading reading;
    switch (contents.kind) {
    case SavedFile::Contents::Text:
        return readReplayFile(contents.text);
    case SavedFile::Contents::Missing:
        reading.problem = "there is no replay " + path;
        break;
    case SavedFile::Contents::TooLarge:
        reading.problem = path + " is far larger than a replay";
        break;
    case SavedFile::Contents::Unreadable:
        reading.problem = "cannot read " + path + ": " + contents.error;
        break;
    case SavedFile::Contents::NotAFile:
        reading.problem = path + " is " + contents.error + ", not a replay";
        break;
    }
    return reading;
}

std::vector<std::string> ReplayShelf::namesNewestFirst() const {
    std::vector<std::string> names;
    // With no folder, or one that cannot be opened, the list is simply empty. Sorting from the
    // reverse iterators below puts the greatest name first.
    if (DIR* listing = isKept() ? opendir(folder.c_str()) : nullptr) {
        while (const dirent* entry = readdir(listing))
            if (isShelfName(entry->d_name))
                names.push_back(entry->d_name);
        closedir(listing);
    }
    // The moment leads each name, so their order is the order the games ended in.
    std::sort(names.rbegin(), names.rend());
    return names;
}

std::string ReplayShelf::newest() const {
    const std::vector<std::string> names = namesNewestFirst();
    return names.empty() ? std::string() : names.front();
}

void ReplayShelf::tidy(const ScoreTable& table) {
    const std::vector<std::string> names = namesNewestFirst();
    // The newest kLastGamesKept replays stay whatever their score; an older one stays only while a
    // game in the table names it. The table must therefore be loaded before this is called: an
    // empty one would have all the older replays deleted.
    for (std::size_t index = kLastGamesKept; index < names.size(); ++index) {
        const std::string& name = names[index];
        const auto& games = table.entries();
        const bool inTable =
            std::any_of(games.begin(), games.end(),
                        [&name](const ScoreEntry& game) { return game.replay == name; });
        if (!inTable)
            unlink(pathOf(name).c_str());
    }
}
