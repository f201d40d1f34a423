#pragma once
// The player's settings for this run: the one place each of them lives. Whatever uses a
// setting listens for it and is told at start and whenever it changes, whoever changed it
// (the options, the volume buttons, the full-screen keys, the initials). Changes are kept in
// the file the platform names, a second after they are made and when the run ends; only the
// keys this run changed are written over what the file holds, so two copies of the game each
// keep their own changes. Trouble with the file costs one line on stderr, once a cause, never
// the game: a damaged value costs only itself (it goes back to its default, the file as it was
// is kept as a copy, and the file is written again with the rest as the player had it).
#include "platform/SavedFile.h"
#include "playerfiles/Settings.h"
#include "playerfiles/Trouble.h"

#include <SDL.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

class SettingsStore {
  public:
    // Nothing is kept where folder is empty (no place for the player's files): the settings
    // still work for the run.
    explicit SettingsStore(const std::string& folder, const SaveCalls& calls = kSystemCalls);

    bool isKept() const { return kept; }
    const std::string& path() const { return file.path(); }
    // Reads the file, once, and tells every listener. Damaged values are written again at once,
    // the file as it was kept beside it first; what a crash left half-written is removed.
    void load();
    const Settings& current() const { return settings; }

    // Told now, with the settings as they stand, and again whenever a setting whose key starts
    // with keyPrefix changes ("volume", "key.", "pad.").
    using Listener = std::function<void(const Settings&)>;
    void listen(const std::string& keyPrefix, Listener listener);
    // Tells the listeners of those keys again, as if they had changed (a pad plugged in since).
    void tellAgain(const std::string& keyPrefix) const;

    // Changes settings: the listeners of what changed are told at once.
    void change(const std::function<void(Settings&)>& edit);

    // Saves what changed once the change is a second old: called with the time every frame. A
    // lock another copy holds is not waited for: the save is tried again a second later.
    void saveIfDue(Uint32 nowMs);
    // Saves what changed now, waiting a moment for another copy's lock (the run ends). False
    // when it could not be saved.
    bool saveNow();
    bool hasUnsavedChanges() const { return !changedKeys.empty() || repairDue; }

  private:
    struct Subscription {
        std::string keyPrefix;
        Listener listener;
    };
    void tell(const std::set<std::string>& keys) const;
    void take(const SavedFile::Contents& contents, std::vector<std::string>& damaged);
    bool save(SavedFile::Wait wait, bool runEnds);

    bool kept;
    bool leftAlone = false;     // something else than a file stands in its place: nothing is kept
    bool repairDue = false;     // the file holds damaged values, to be written again
    std::string keptCopy;       // where the file as it was went before its repair
    SavedFile::Contents copied; // the file last kept as a copy: never copied twice
    Trouble trouble;
    SavedFile file;
    Settings settings;
    std::vector<Subscription> subscriptions;
    std::set<std::string> changedKeys; // changed this run and not saved since
    Uint32 firstUnsavedChangeMs = 0;
};
