#include "playerfiles/ReplayShelf.h"

#include "playerfiles/ScoreTable.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kLockName = "replays";

// The shelf's own names: a moment and a score, and the extension. Nothing else in the folder is
// ever touched.
bool isShelfName(const std::string& name) {
    const std::string extension = ReplayShelf::kExtension;
    if (name.size() <= extension.size() + 18 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return false;
    return std::all_of(name.begin(), name.end() - static_cast<long>(extension.size()),
                       [](unsigned char c) { return std::isdigit(c) || c == '-'; });
}

std::string localMoment() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char moment[32];
    std::strftime(moment, sizeof moment, "%Y-%m-%d-%H%M%S", &local);
    return moment;
}
} // namespace

ReplayShelf::ReplayShelf(std::string folder, Trouble* shared)
    : folder(std::move(folder)), trouble(shared ? *shared : ownTrouble) {}

std::string ReplayShelf::nameFor(uint32_t score) const {
    const std::string stem = localMoment() + "-" + std::to_string(score);
    std::string name = stem + kExtension;
    for (int again = 2; has(name); ++again)
        name = stem + "-" + std::to_string(again) + kExtension;
    return name;
}

bool ReplayShelf::has(const std::string& name) const {
    struct stat status;
    return isKept() && stat(pathOf(name).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool ReplayShelf::keep(const std::string& name, const Replay& replay) {
    if (!isKept())
        return false;
    SavedFile file(folder, name, kMaxReplayFileBytes, kSystemCalls, kLockName);
    std::string error;
    const std::string bytes = replayFileBytes(replay);
    const bool saved = file.update(
        [&bytes](const SavedFile::Contents&, std::string& text, std::string&) {
            text = bytes;
            return true;
        },
        error);
    // A folder the table cannot be saved in either has been named already.
    if (!saved)
        trouble.sayOnce(error.substr(error.rfind(": ") + 2),
                        "cannot keep the replay " + file.path() + ": " + error +
                            "; the game is not recorded, and the next game tries again");
    return saved;
}

void ReplayShelf::setInitials(const std::string& name, const std::string& initials) {
    ReplayReading reading = read(name);
    if (reading.verdict != ReplayReading::Verdict::Read || reading.replay.initials == initials)
        return;
    reading.replay.initials = initials;
    keep(name, reading.replay);
}

ReplayReading ReplayShelf::read(const std::string& name) const {
    return readAt(pathOf(name));
}

// Never more than one byte past the largest a replay may be is read: a huge file is refused
// without being read whole.
ReplayReading ReplayShelf::readAt(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const SavedFile::Contents contents =
        SavedFile(folder, name, kMaxReplayFileBytes, kSystemCalls, kLockName).read();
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
    }
    return reading;
}

std::vector<std::string> ReplayShelf::namesNewestFirst() const {
    std::vector<std::string> names;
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
