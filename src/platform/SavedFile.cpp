#include "platform/SavedFile.h"

#include "platform/Storage.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <vector>

int renameWithoutReplacing(const char* from, const char* to) {
#if defined(SYS_renameat2) && !defined(__EMSCRIPTEN__)
    constexpr unsigned kNoReplace = 1; // RENAME_NOREPLACE, which older headers do not name
    return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, kNoReplace));
#else
    (void)from;
    (void)to;
    errno = EINVAL;
    return -1;
#endif
}

const SaveCalls kSystemCalls{};

namespace {
constexpr mode_t kFolderMode = 0700; // the XDG rule for folders made on the player's behalf
constexpr mode_t kFileMode = 0644;   // a new file's; a file saved again keeps its own
// Another copy of the game holds the lock only while it writes a few hundred bytes: as a run
// starts or ends, a second is long enough to wait for it.
constexpr int kBriefLockTries = 100;
constexpr useconds_t kLockRetryMicroseconds = 10000;
constexpr int kMostLinksFollowed = 8;
constexpr const char* kDamaged = ".damaged";

std::string reason() {
    return std::strerror(errno);
}

bool exists(const std::string& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

bool isRegularFile(const std::string& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// What stands where a file should: said in the line about it.
std::string whatIs(mode_t mode) {
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a plain file";
}

// Like mkdir -p.
bool makeFolder(const std::string& folder, std::string& error) {
    for (std::size_t slash = 1; slash != std::string::npos;) {
        slash = folder.find('/', slash + 1);
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), kFolderMode) != 0 && errno != EEXIST) {
            error = "cannot make the folder " + part + ": " + reason();
            return false;
        }
    }
    return true;
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* listing = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(listing))
            names.push_back(entry->d_name);
        closedir(listing);
    }
    return names;
}

// A file descriptor that closes itself.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0)
            close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd; }
    bool isOpen() const { return fd >= 0; }

  private:
    int fd;
};

// Holds an exclusive lock on a file beside the saved one for as long as it lives. The saved
// file itself cannot carry the lock: it is replaced by every save.
class FolderLock {
  public:
    FolderLock(const std::string& path, const SaveCalls& calls, SavedFile::Wait wait)
        : file(
              open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, kFileMode)) {
        if (!file.isOpen()) {
            error = "cannot open the lock " + path + ": " + reason();
            return;
        }
        const int tries = wait == SavedFile::Wait::Briefly ? kBriefLockTries : 1;
        for (int tried = 0; tried < tries;) {
            if (calls.flock(file.get(), LOCK_EX | LOCK_NB) == 0) {
                held = true;
                return;
            }
            if (errno == EINTR)
                continue;
            // A file system without locks: a copy of the game alone is by far the usual case,
            // and its saves are whole all the same.
            if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) {
                held = true;
                return;
            }
            if (errno != EWOULDBLOCK) {
                error = "cannot lock " + path + ": " + reason();
                return;
            }
            if (++tried < tries)
                usleep(kLockRetryMicroseconds);
        }
        busy = true;
        error = "another copy of the game is saving (" + path + " is locked)";
    }
    bool isHeld() const { return held; }
    bool isBusy() const { return busy; }
    std::string error;

  private:
    Descriptor file;
    bool held = false;
    bool busy = false;
};

// The lock is the file's while work runs: moveAside and keepCopy may act.
class HoldingLock {
  public:
    explicit HoldingLock(bool& locked) : locked(locked) { locked = true; }
    ~HoldingLock() { locked = false; }
    HoldingLock(const HoldingLock&) = delete;
    HoldingLock& operator=(const HoldingLock&) = delete;

  private:
    bool& locked;
};

// The number of a damaged copy's name: "scores.damaged" 1, "scores.damaged-7" 7; 0 for any
// other name.
int damagedNumber(const std::string& entry, const std::string& stemName) {
    const std::string base = stemName + kDamaged;
    if (entry.compare(0, base.size(), base) != 0)
        return 0;
    const std::string rest = entry.substr(base.size());
    if (rest.empty())
        return 1;
    if (rest.size() < 2 || rest.size() > 9 || rest[0] != '-' ||
        !std::all_of(rest.begin() + 1, rest.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 0;
    return std::stoi(rest.substr(1));
}
} // namespace

bool SavedFile::Contents::isSameFileAs(const Contents& other) const {
    return kind == other.kind && device == other.device && inode == other.inode &&
           size == other.size && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec && text == other.text;
}

SavedFile::SavedFile(std::string folder, std::string name, std::size_t sizeLimit,
                     const SaveCalls& calls, std::string lockName)
    : folder(std::move(folder)), name(std::move(name)), lockName(std::move(lockName)),
      sizeLimit(sizeLimit), calls(calls) {
    filePath = this->folder + "/" + this->name;
}

SavedFile::Place SavedFile::target() const {
    Place place{folder, name};
    for (int hops = 0; hops < kMostLinksFollowed; ++hops) {
        char link[PATH_MAX];
        const ssize_t length = readlink(place.path().c_str(), link, sizeof link - 1);
        if (length <= 0)
            break;
        std::string to(link, static_cast<std::size_t>(length));
        if (to[0] != '/')
            to = place.folder + "/" + to;
        const std::size_t slash = to.rfind('/');
        place = {slash == 0 ? "/" : to.substr(0, slash), to.substr(slash + 1)};
    }
    return place;
}

std::string SavedFile::lockPath() const {
    return folder + "/" + (lockName.empty() ? name.substr(0, name.rfind('.')) : lockName) + ".lock";
}

SavedFile::Contents SavedFile::read() const {
    Contents contents;
    const auto unreadable = [&contents] {
        contents.kind = Contents::Unreadable;
        contents.error = reason();
        return contents;
    };
    struct stat status;
    if (stat(filePath.c_str(), &status) != 0)
        return errno == ENOENT ? contents : unreadable();
    // Opened without waiting, and looked at again once open: a FIFO put there meanwhile must
    // not hang the game either.
    Descriptor file(S_ISREG(status.st_mode)
                        ? open(filePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)
                        : -1);
    if (file.isOpen() && fstat(file.get(), &status) != 0)
        return unreadable();
    if (!S_ISREG(status.st_mode)) {
        contents.kind = Contents::NotAFile;
        contents.error = whatIs(status.st_mode);
        return contents;
    }
    if (!file.isOpen())
        return errno == ENOENT ? contents : unreadable();
    contents.device = status.st_dev;
    contents.inode = status.st_ino;
    contents.size = status.st_size;
    contents.modified = status.st_mtim;
    // One byte more than the limit tells a file that is too large from one that just fits.
    std::string text(sizeLimit + 1, '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t got = ::read(file.get(), &text[filled], text.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return unreadable();
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > sizeLimit) {
        contents.kind = Contents::TooLarge;
        return contents;
    }
    text.resize(filled);
    contents.kind = Contents::Text;
    contents.text = std::move(text);
    return contents;
}

bool SavedFile::whileLocked(const std::function<void()>& work, std::string& error,
                            Wait wait) const {
    FolderLock lock(lockPath(), calls, wait);
    if (!lock.isHeld()) {
        error = lock.error;
        return false;
    }
    HoldingLock holding(locked);
    work();
    return true;
}

SavedFile::Result SavedFile::update(const Rewrite& rewrite, std::string& error, Wait wait) const {
    // As the run ends nothing else can run meanwhile (the page has one thread): it saves.
    if (wait == Wait::No && platform::storage().isBeingRefreshed()) {
        error = "the folder is being filled again from the lasting storage";
        return Result::Busy;
    }
    if (!makeFolder(folder, error))
        return Result::Failed;
    FolderLock lock(lockPath(), calls, wait);
    if (!lock.isHeld()) {
        error = lock.error;
        return lock.isBusy() ? Result::Busy : Result::Failed;
    }
    HoldingLock holding(locked);
    const Contents now = read();
    if (now.kind == Contents::NotAFile) {
        error = filePath + " is " + now.error + ", not a file; it is left alone";
        return Result::Failed;
    }
    std::string text;
    if (!rewrite(now, text, error) || !write(text, error))
        return Result::Failed;
    platform::storage().filesSaved(); // where the folder is a copy (the page's), it is kept now
    return Result::Done;
}

void SavedFile::load(const std::function<void(const Contents& now)>& look, Wait wait) const {
    std::string error;
    const bool tidied = whileLocked(
        [&] {
            look(read());
            // A save in progress holds the lock: what is left now, no save will finish.
            const Place place = target();
            for (const std::string& entry : namesIn(place.folder))
                if (isLeftoverOf(entry, place.name) && isRegularFile(place.folder + "/" + entry))
                    unlink((place.folder + "/" + entry).c_str());
        },
        error, wait);
    if (!tidied) {
        whyUnlocked = error;
        look(read());
        whyUnlocked.clear();
    }
}

bool SavedFile::isLeftoverOf(const std::string& entry, const std::string& name) {
    constexpr std::size_t kRandomPart = 6; // mkostemp's XXXXXX
    return entry.size() == name.size() + 1 + kRandomPart &&
           entry.compare(0, name.size() + 1, name + ".") == 0 &&
           std::all_of(entry.end() - kRandomPart, entry.end(),
                       [](unsigned char c) { return std::isalnum(c); });
}

bool SavedFile::isStillThe(const Contents& judged) const {
    return read().isSameFileAs(judged);
}

// One more than the newest copy's number, so the newest always has the highest.
std::string SavedFile::nextDamagedName(const Place& place) const {
    const std::string stemName = place.stem().substr(place.folder.size() + 1);
    int newest = 0;
    for (const std::string& entry : namesIn(place.folder))
        newest = std::max(newest, damagedNumber(entry, stemName));
    return place.stem() + kDamaged + (newest == 0 ? "" : "-" + std::to_string(newest + 1));
}

void SavedFile::keepNewestDamaged(const Place& place) const {
    const std::string stemName = place.stem().substr(place.folder.size() + 1);
    std::vector<std::pair<int, std::string>> copies;
    for (const std::string& entry : namesIn(place.folder))
        if (const int number = damagedNumber(entry, stemName);
            number > 0 && isRegularFile(place.folder + "/" + entry))
            copies.push_back({number, entry});
    std::sort(copies.begin(), copies.end());
    for (std::size_t oldest = 0; oldest + kDamagedCopiesKept < copies.size(); ++oldest)
        unlink((place.folder + "/" + copies[oldest].second).c_str());
}

// Never over another file: the rename that refuses to replace; where the file system has none,
// a second name and then the first one goes; where it has neither (a FAT card), a rename to a
// name checked free, which only another copy of the game could take, and it waits for the lock.
bool SavedFile::renameWithoutOverwriting(const std::string& from, const std::string& to) const {
    if (calls.renameNoReplace(from.c_str(), to.c_str()) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (calls.link(from.c_str(), to.c_str()) == 0) {
        if (unlink(from.c_str()) == 0)
            return true;
        const int why = errno;
        unlink(to.c_str());
        errno = why;
        return false;
    }
    if (errno == EEXIST)
        return false;
    if (exists(to)) {
        errno = EEXIST;
        return false;
    }
    return calls.rename(from.c_str(), to.c_str()) == 0;
}

std::string SavedFile::moveAside(const Contents& judged, std::string& error) const {
    if (!locked) {
        error = whyUnlocked.empty() ? "another copy of the game holds its lock" : whyUnlocked;
        return {};
    }
    if (!isStillThe(judged)) {
        error = "another copy of the game changed it meanwhile";
        return {};
    }
    const Place place = target();
    for (int tries = 0; tries < 10; ++tries) {
        const std::string aside = nextDamagedName(place);
        if (renameWithoutOverwriting(place.path(), aside)) {
            keepNewestDamaged(place);
            return aside;
        }
        if (errno != EEXIST)
            break;
    }
    error = reason();
    return {};
}

std::string SavedFile::keepCopy(const Contents& judged, std::string& error) const {
    if (!locked || !isStillThe(judged)) {
        error = locked                ? "another copy of the game changed it meanwhile"
                : whyUnlocked.empty() ? "another copy of the game holds its lock"
                                      : whyUnlocked;
        return {};
    }
    const Place place = target();
    for (int tries = 0; tries < 10; ++tries) {
        const std::string aside = nextDamagedName(place);
        Descriptor copy(open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode));
        if (!copy.isOpen() && errno == EEXIST)
            continue;
        bool whole = copy.isOpen();
        for (std::size_t written = 0; whole && written < judged.text.size();) {
            const ssize_t put =
                calls.write(copy.get(), judged.text.data() + written, judged.text.size() - written);
            if (put < 0 && errno == EINTR)
                continue;
            whole = put > 0;
            written += whole ? static_cast<std::size_t>(put) : 0;
        }
        if (whole && calls.fsync(copy.get()) == 0) {
            keepNewestDamaged(place);
            return aside;
        }
        error = reason();
        if (copy.isOpen())
            unlink(aside.c_str()); // only the copy begun here, never whole
        return {};
    }
    error = "no free name beside it";
    return {};
}

// Beside the file (its target's, where it is a link), flushed to the disk, then renamed over
// it; the folder is flushed last, so the rename itself lasts through a power cut.
bool SavedFile::write(const std::string& text, std::string& error) const {
    const Place place = target();
    mode_t mode = kFileMode;
    struct stat status;
    if (stat(place.path().c_str(), &status) == 0 && S_ISREG(status.st_mode))
        mode = status.st_mode & 07777;
    std::string temporary = place.path() + ".XXXXXX";
    Descriptor file(mkostemp(&temporary[0], O_CLOEXEC));
    if (!file.isOpen()) {
        error = "cannot write in " + place.folder + ": " + reason();
        return false;
    }
    fchmod(file.get(), mode);
    const auto fail = [&](const char* step) {
        error = std::string(step) + " the new copy: " + reason();
        unlink(temporary.c_str()); // only our own unfinished copy
        return false;
    };
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t put = calls.write(file.get(), text.data() + written, text.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            if (put == 0)
                errno = ENOSPC;
            return fail("cannot write");
        }
        written += static_cast<std::size_t>(put);
    }
    if (calls.fsync(file.get()) != 0)
        return fail("cannot flush");
    if (calls.rename(temporary.c_str(), place.path().c_str()) != 0)
        return fail("cannot rename");
    Descriptor folderHandle(open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderHandle.isOpen())
        fsync(folderHandle.get());
    return true;
}
