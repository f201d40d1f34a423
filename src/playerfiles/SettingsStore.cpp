#include "playerfiles/SettingsStore.h"

#include <cstdio>

namespace {
constexpr const char* kFileName = "settings.txt";
constexpr std::size_t kSizeLimit = 16384; // a few dozen short lines, with room for notes
constexpr Uint32 kSaveAfterMs = 1000;     // a volume held down is kept once, when let go

void say(const std::string& line) {
    std::fprintf(stderr, "rotorstorm: %s\n", line.c_str());
}

std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : "; ") + item;
    return text;
}

std::set<std::string> everyKey() {
    std::set<std::string> keys;
    for (const SettingEntry& entry : settingEntries())
        keys.insert(entry.key);
    return keys;
}

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}
} // namespace

SettingsStore::SettingsStore(const std::string& folder, const SaveCalls& calls)
    : kept(!folder.empty()), file(folder, kFileName, kSizeLimit, calls) {}

void SettingsStore::load() {
    if (kept) {
        const SavedFile::Contents contents = file.read();
        std::vector<std::string> damaged;
        if (contents.kind == SavedFile::Contents::Unreadable) {
            say("cannot read the settings " + file.path() + " (" + contents.error +
                "); the defaults stand for this run");
        } else if (contents.kind == SavedFile::Contents::TooLarge ||
                   (contents.kind == SavedFile::Contents::Text &&
                    !Settings::fromText(contents.text, settings, damaged))) {
            std::string error;
            const std::string aside = file.moveAside(error);
            say("the settings " + file.path() + " are damaged (not a settings file of this game)" +
                (aside.empty() ? "; they cannot be moved aside (" + error + ")"
                               : "; they are kept as " + aside) +
                ", and the defaults stand");
            settings = Settings();
        } else if (!damaged.empty()) {
            say("the settings " + file.path() + " hold damaged values (" + listed(damaged) +
                "); the defaults stand for them");
        }
    }
    tell(everyKey());
}

void SettingsStore::listen(const std::string& keyPrefix, Listener listener) {
    subscriptions.push_back({keyPrefix, std::move(listener)});
}

void SettingsStore::tellAgain(const std::string& keyPrefix) const {
    for (const Subscription& each : subscriptions)
        if (startsWith(each.keyPrefix, keyPrefix) || startsWith(keyPrefix, each.keyPrefix))
            each.listener(settings);
}

// Each listener is told once, however many of its keys changed.
void SettingsStore::tell(const std::set<std::string>& keys) const {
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
    for (const SettingEntry& entry : settingEntries())
        if (entry.write(before) != entry.write(settings))
            changed.insert(entry.key);
    if (changed.empty())
        return;
    if (changedKeys.empty())
        firstUnsavedChangeMs = SDL_GetTicks();
    changedKeys.insert(changed.begin(), changed.end());
    tell(changed);
}

void SettingsStore::saveIfDue(Uint32 nowMs) {
    if (!kept || changedKeys.empty() || nowMs - firstUnsavedChangeMs < kSaveAfterMs)
        return;
    if (!save())
        firstUnsavedChangeMs = nowMs; // tried again a second later
}

bool SettingsStore::saveNow() {
    return !kept || changedKeys.empty() || save();
}

// Under the lock, the file as another copy of the game may have left it is read again: every
// key this run did not change keeps its value there, and lines this version does not know stay.
// A damaged file is moved aside first, never written over.
bool SettingsStore::save() {
    std::string error;
    const bool saved = file.update(
        [&](const SavedFile::Contents& now, std::string& text, std::string& why) {
            Settings written;
            std::vector<std::string> damaged;
            if (now.kind == SavedFile::Contents::Unreadable) {
                why = "it cannot be read (" + now.error + ")";
                return false;
            }
            const bool isSettings = now.kind == SavedFile::Contents::Text &&
                                    Settings::fromText(now.text, written, damaged);
            if (now.kind != SavedFile::Contents::Missing && !isSettings) {
                std::string moveError;
                if (file.moveAside(moveError).empty()) {
                    why = "it is damaged and cannot be moved aside (" + moveError + ")";
                    return false;
                }
            }
            if (!isSettings) {
                text = settings.toText();
                return true;
            }
            for (const SettingEntry& entry : settingEntries())
                if (changedKeys.count(entry.key))
                    entry.read(entry.write(settings), written);
            text = written.toText();
            return true;
        },
        error);
    if (saved) {
        changedKeys.clear();
        failedLastTime = false;
    } else if (!failedLastTime) {
        say("cannot save the settings " + file.path() + ": " + error +
            "; they stay for this run, and the game tries again");
        failedLastTime = true;
    }
    return saved;
}
