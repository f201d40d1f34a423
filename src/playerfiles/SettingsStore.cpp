/*
 * Holds the run's settings in memory and carries each edit two ways: at once to the listeners, and
 * later to the file. load fills the settings through take and tells the listeners; change compares
 * the settings before and after an edit, marks the keys that differ in changedKeys and tells
 * whoever listens for them. saveIfDue and saveNow both end in save, which merges the marked keys
 * into what the file holds at that moment. The marks are cleared only by a finished save, so after
 * a failed one the same keys are still due.
 */
#include "playerfiles/SettingsStore.h"

namespace {
constexpr const char* kFileName = "settings.txt";
constexpr std::size_t kSizeLimit = 16384; // a few dozen short lines, with room for notes
constexpr Uint32 kSaveAfterMs = 1000;     // a volume held down is kept once, when let go

std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : "; ") + item;
    return text;
}

// The full set of keys lets load reach each listener whose prefix fits at least one setting, even
// when there was no file to read.
std::set<std::string> everyKey() {
    std::set<std::string> keys;
    for (const SettingEntry& entry : settingEntries())
        keys.insert(entry.key);
    return keys;
}

// compare stops at the end of a shorter text, so "key" simply does not start with "key.".
bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}
} // namespace

SettingsStore::SettingsStore(const std::string& folder, const SaveCalls& calls)
    : kept(!folder.empty()), file(folder, kFileName, kSizeLimit, calls) {}

void SettingsStore::load() {
    // Without a folder the file is not touched, but the listeners are still told below.
    if (kept) {
        std::vector<std::string> damaged;
        file.load([&](const SavedFile::Contents& contents) { take(contents, damaged); });
        if (!damaged.empty()) {
            // Marked before the save so that a repair that fails stays due: hasUnsavedChanges is
            // then true without any changed key, and saveIfDue counts its second from the time set
            // here.
            repairDue = true;
            firstUnsavedChangeMs = SDL_GetTicks();
            save(SavedFile::Wait::Briefly, false);
            // Said after the save, because save is what fills keptCopy, and the line names that
            // copy.
            trouble.sayOnce("damaged values",
                            "the settings " + file.path() + " hold damaged values (" +
                                listed(damaged) + "); they are back to their defaults" +
                                (keptCopy.empty()
                                     ? " for this run"
                                     : ", and the file as it was is kept as " + keptCopy));
        }
    }
    tell(everyKey());
}

// What the file held as the run starts: the settings, or one line on why the defaults stand.
void SettingsStore::take(const SavedFile::Contents& contents, std::vector<std::string>& damaged) {
    switch (contents.kind) {
    case SavedFile::Contents::Missing:
        return;
    case SavedFile::Contents::Unreadable:
        trouble.sayOnce(contents.error, "cannot read the settings " + file.path() + ": " +
                                            contents.error + "; the defaults stand for this run");
        return;
    case SavedFile::Contents::NotAFile:
        leftAlone = true;
        trouble.sayOnce("not a file", "the settings " + file.path() + " are " + contents.error +
                                          ", not a file; they are left alone, and no setting "
                                          "is kept this run");
        return;
    case SavedFile::Contents::Text:
        if (Settings::fromText(contents.text, settings, damaged))
            return;
        break;
    case SavedFile::Contents::TooLarge:
        break;
    }
    // Two cases come here: a text that fromText refuses, and a file reported as too large.
    settings = Settings();
    std::string error;
    const std::string aside = file.moveAside(contents, error);
    trouble.sayOnce(aside.empty() ? Trouble::causeOf(error) : "damaged",
                    "the settings " + file.path() +
                        " are damaged (not a settings file of this game)" +
                        (aside.empty() ? "; they cannot be moved aside: " + error
                                       : "; they are kept as " + aside) +
                        ", and the defaults stand");
}

void SettingsStore::listen(const std::string& keyPrefix, Listener listener) {
    subscriptions.push_back({keyPrefix, std::move(listener)});
}

void SettingsStore::tellAgain(const std::string& keyPrefix) const {
    // Prefixes match in either direction: tellAgain("pad.") reaches a listener for "pad.x" and one
    // for "pad" alike.
    for (const Subscription& each : subscriptions)
        if (startsWith(each.keyPrefix, keyPrefix) || startsWith(keyPrefix, each.keyPrefix))
            each.listener(settings);
}

// Each listener is told once, however many of its keys changed.
void SettingsStore::tell(const std::set<std::string>& keys) const {
    // Listeners run inside this loop, so none of them may call listen: its push_back could move
    // the subscriptions being walked.
    for (const Subscription& each : subscriptions)
        for (const std::string& key : keys)
            if (startsWith(key, each.keyPrefix)) {
                each.listener(settings);
                break;
            }
}

void SettingsStore::change(const std::function<void(Settings&)>& edit) {
    const Settings before = settings;
    edit(settings);
    std::set<std::string> changed;
    // Compared as the text the file would hold, so an edit that sets a value to what it already
    // was marks nothing and tells nobody.
    for (const SettingEntry& entry : settingEntries())
        if (entry.write(before) != entry.write(settings))
            changed.insert(entry.key);
    if (changed.empty())
        return;
    // Asked before the new keys go in: after the insert the answer would be yes each time and the
    // clock would not start. Later edits leave it alone, so changes at 5000 and 5600 ms both fall
    // due at 6000.
    if (!hasUnsavedChanges())
        firstUnsavedChangeMs = SDL_GetTicks();
    changedKeys.insert(changed.begin(), changed.end());
    tell(changed);
}

void SettingsStore::saveIfDue(Uint32 nowMs) {
    if (!kept || leftAlone || !hasUnsavedChanges() || nowMs - firstUnsavedChangeMs < kSaveAfterMs)
        return;
    // Without a new start time a failing save would be repeated every frame.
    if (!save(SavedFile::Wait::No, false))
        firstUnsavedChangeMs = nowMs; // tried again a second later
}

// True also when there is nothing to save or no folder to save in; with leftAlone set, pending
// changes make it false.
bool SettingsStore::saveNow() {
    return !kept || !hasUnsavedChanges() || save(SavedFile::Wait::Briefly, true);
}

// Under the lock, the file as another copy of the game may have left it is read again: every
// key this run did not change keeps its value there, and lines this version does not know stay.
// A damaged file is moved aside first, never written over; one with damaged values is kept as
// a copy first, then written again with them repaired.
bool SettingsStore::save(SavedFile::Wait wait, bool runEnds) {
    if (leftAlone)
        return false;
    std::string error;
    const SavedFile::Result result = file.update(
        [&](const SavedFile::Contents& now, std::string& text, std::string& why) {
            // Starts as the defaults and takes on the file's values. A damaged value therefore
            // stands at its default here, and writing this out is the repair.
            Settings written;
            std::vector<std::string> damaged;
            if (now.kind == SavedFile::Contents::Unreadable) {
                why = "it cannot be read: " + now.error;
                return false;
            }
            const bool isSettings = now.kind == SavedFile::Contents::Text &&
                                    Settings::fromText(now.text, written, damaged);
            if (now.kind != SavedFile::Contents::Missing && !isSettings) {
                std::string moveError;
                if (file.moveAside(now, moveError).empty()) {
                    why = "it is damaged and cannot be moved aside: " + moveError;
                    return false;
                }
            }
            // There is nothing to merge with, as the file is missing or was just moved aside, so
            // the run's whole settings are written and not only the changed keys.
            if (!isSettings) {
                text = settings.toText();
                return true;
            }
            // A save that fails after the copy was made comes back here on the next attempt;
            // copied keeps the same file from being copied once per attempt.
            if (!damaged.empty() && !now.isSameFileAs(copied)) {
                std::string copyError;
                const std::string copy = file.keepCopy(now, copyError);
                if (copy.empty()) {
                    why = "no copy of its damaged values can be kept: " + copyError;
                    return false;
                }
                keptCopy = copy;
                copied = now;
            }
            // Each changed key travels as its file text from the run's settings into the file's.
            // If this run set the volume to 60 and the file has since gained "difficulty = easy",
            // the result holds both.
            for (const SettingEntry& entry : settingEntries())
                if (changedKeys.count(entry.key))
                    entry.read(entry.write(settings), written);
            text = written.toText();
            return true;
        },
        error, wait);
    if (result == SavedFile::Result::Done) {
        changedKeys.clear();
        repairDue = false;
        return true;
    }
    // Another copy saving holds the lock for a moment: in play that is only a second's wait.
    if (result == SavedFile::Result::Failed || wait == SavedFile::Wait::Briefly)
        trouble.sayOnce(Trouble::causeOf(error),
                        "cannot save the settings " + file.path() + ": " + error +
                            (runEnds ? "; this run's changes are not kept"
                                     : "; they stay for this run, and the game tries again"));
    return false;
}
