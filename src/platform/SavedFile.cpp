#include "platform/SavedFile.h"

#include "platform/Storage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

const SaveCalls kSystemCalls = {::write, ::fsync, ::rename};

namespace {
constexpr mode_t kFolderMode = 0700; // the XDG rule for folders made on the player's behalf
constexpr mode_t kFileMode = 0644;
// Another copy of the game holds the lock only while it writes a few hundred bytes.
constexpr int kLockTries = 200;
constexpr useconds_t kLockRetryMicroseconds = 10000;

std::string reason() {
    return std::strerror(errno);
}

bool exists(const std::string& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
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
    explicit FolderLock(const std::string& path)
        : file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode)) {
        if (!file.isOpen()) {
            error = "cannot open the lock " + path + ": " + reason();
            return;
        }
        for (int tries = 0; tries < kLockTries; ++tries) {
            if (flock(file.get(), LOCK_EX | LOCK_NB) == 0) {
                held = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                error = "cannot lock " + path + ": " + reason();
                return;
            }
            usleep(kLockRetryMicroseconds);
        }
        error = "another copy of the game kept " + path + " locked";
    }
    bool isHeld() const { return held; }
    std::string error;

  private:
    Descriptor file;
    bool held = false;
};
} // namespace

SavedFile::SavedFile(std::string folder, std::string name, std::size_t sizeLimit,
                     const SaveCalls& calls, std::string lockName)
    : folder(std::move(folder)), name(std::move(name)), lockName(std::move(lockName)),
      sizeLimit(sizeLimit), calls(calls) {
    filePath = this->folder + "/" + this->name;
}

std::string SavedFile::stem() const {
    return folder + "/" + name.substr(0, name.rfind('.'));
}

SavedFile::Contents SavedFile::read() const {
    Contents contents;
    Descriptor file(open(filePath.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen()) {
        if (errno != ENOENT) {
            contents.kind = Contents::Unreadable;
            contents.error = reason();
        }
        return contents;
    }
    // One byte more than the limit tells a file that is too large from one that just fits.
    std::string text(sizeLimit + 1, '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t got = ::read(file.get(), &text[filled], text.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            contents.kind = Contents::Unreadable;
            contents.error = reason();
            return contents;
        }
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

std::string SavedFile::moveAside(std::string& error) const {
    std::string aside = stem() + ".damaged";
    for (int number = 2; exists(aside); ++number)
        aside = stem() + ".damaged-" + std::to_string(number);
    if (rename(filePath.c_str(), aside.c_str()) != 0) {
        error = reason();
        return {};
    }
    return aside;
}

bool SavedFile::update(const Rewrite& rewrite, std::string& error) const {
    if (!makeFolder(folder, error))
        return false;
    FolderLock lock((lockName.empty() ? stem() : folder + "/" + lockName) + ".lock");
    if (!lock.isHeld()) {
        error = lock.error;
        return false;
    }
    std::string text;
    if (!rewrite(read(), text, error) || !write(text, error))
        return false;
    platform::storage().filesSaved(); // where the folder is a copy (the page's), it is kept now
    return true;
}

// Beside the file, flushed to the disk, then renamed over it; the folder is flushed last, so
// the rename itself lasts through a power cut.
bool SavedFile::write(const std::string& text, std::string& error) const {
    std::string temporary = filePath + ".XXXXXX";
    Descriptor file(mkostemp(&temporary[0], O_CLOEXEC));
    if (!file.isOpen()) {
        error = "cannot write in " + folder + ": " + reason();
        return false;
    }
    fchmod(file.get(), kFileMode);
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
    if (calls.rename(temporary.c_str(), filePath.c_str()) != 0)
        return fail("cannot rename");
    Descriptor folderHandle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderHandle.isOpen())
        fsync(folderHandle.get());
    return true;
}
