#pragma once
// Where the player's files live. The defaults keep nothing (the console). The files
// themselves are written the same way everywhere (platform/SavedFile.h).
#include <string>

namespace platform {

// What a player keeps from run to run: the score table, the settings, and the replays of the
// games in the table and of the last few.
enum class Keeps { Scores, Settings, Replays };

class Storage {
  public:
    virtual ~Storage() = default;
    // The folder where this platform keeps them, by its own convention; it may not exist yet.
    // Empty where there is no place for them.
    virtual std::string folderFor(Keeps) const { return {}; }
    // A file in one of those folders has just been saved: where the folder is only a copy of
    // the lasting storage (the page's), the copy goes there now.
    virtual void filesSaved() {}
    // The folder is being filled again from the lasting storage (the page's, with what another
    // tab saved): a save now would merge with what is about to be replaced, so it waits and is
    // tried again a second later.
    virtual bool isBeingRefreshed() const { return false; }
};

Storage& storage();

} // namespace platform
