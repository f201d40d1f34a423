#pragma once
// The player's settings for this run, kept in the file the platform names: read at start and
// put to work (keys, pad buttons, volume, screen), saved whenever they change. Trouble with
// the file costs one line on stderr, never the game: a damaged file is moved aside and the
// defaults stand; a damaged value leaves that setting at its default; one that cannot be saved
// stays for the run, and the next change tries again.
#include "frontend/SavedFile.h"
#include "frontend/Settings.h"

class PlayerSettings {
  public:
    // Nothing is kept, and nothing can be chosen, where folder is empty (the console).
    explicit PlayerSettings(const std::string& folder, const SaveCalls& calls = kSystemCalls);

    bool isKept() const { return kept; }
    void load();
    const Settings& current() const { return settings; }
    // Puts the new settings to work and saves them, when they differ.
    void change(const Settings& changed);
    // Puts them to work without keeping them yet: the keys, the pad's buttons (for the pad as
    // it is read now) and the volume; the options, while they are open.
    void tryOut(const Settings& trial) const;
    // Full screen and the window's size, as the trial has them, where they differ from the
    // screen's. Apart from tryOut, so that nothing else the options do undoes F11.
    void showScreen(const Settings& trial) const;
    // The volume buttons set the volume in play; once they are let go, it is kept.
    void keepVolume();

  private:
    bool save();
    void apply() const { tryOut(settings); }
    bool kept;
    SavedFile file;
    Settings settings;
};
