/*
 * Carries the player's settings between the saved file and the running game. Loading fills the
 * settings and then applies them; a change replaces them, applies them, and saves only if their
 * text differs. Trials act on the platform without touching the stored settings. With no folder,
 * loading, trials and volume keeping return at once, and nothing is written.
 */
#include "frontend/PlayerSettings.h"

#include "platform/Platform.h"
#include "shell/Buttons.h"
#include "shell/Sound.h"

#include <cstdio>

namespace {
constexpr const char* kFileName = "settings.txt";
constexpr std::size_t kSizeLimit = 16384; // a few dozen short lines, with room for notes

void say(const std::string& line) {
    std::fprintf(stderr, "rotorstorm: %s\n", line.c_str());
}

std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : "; ") + item;
    return text;
}
} // namespace

PlayerSettings::PlayerSettings(const std::string& folder, const SaveCalls& calls)
    : kept(!folder.empty()), file(folder, kFileName, kSizeLimit, calls) {}

void PlayerSettings::load() {
    if (!kept)
        return;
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
            (aside.empty() ? "; they cannot be moved aside (" + error + ")" : "; they are kept as " + aside) +
            ", and the defaults stand");
        // Parsing writes straight into the live settings, so anything it filled in before refusing
        // the text is dropped here.
        settings = Settings();
    } else if (!damaged.empty()) {
        say("the settings " + file.path() + " hold damaged values (" + listed(damaged) +
            "); the defaults stand for them");
    }
    apply();
    // Full screen asked for at start (ROTORSTORM_FULLSCREEN) stays full screen.
    Settings atStart = settings;
    // Only this copy is changed, so full screen forced at start is not saved as the player's
    // choice.
    atStart.fullscreen = settings.fullscreen || platform::isFullscreen();
    showScreen(atStart);
}

void PlayerSettings::change(const Settings& changed) {
    // Compared before the assignment below, which would make both texts equal. The settings are
    // applied even without a difference, which undoes an earlier trial.
    const bool differs = changed.toText() != settings.toText();
    settings = changed;
    apply();
    if (differs && kept)
        save();
}

void PlayerSettings::tryOut(const Settings& trial) const {
    if (!kept)
        return;
    setKeyBindings(trial.keys);
    // The trial's buttons are picked for the pad layout in use now, and the swap is set on them
    // before they are installed.
    platform::PadBindings pad = trial.padFor(platform::padBindings().layout());
    pad.setAbSwapped(trial.swapAB);
    platform::setPadBindings(pad);
    setVolume(trial.volume);
}

void PlayerSettings::showScreen(const Settings& trial) const {
    if (!kept)
        return;
    if (platform::offersFullscreen() && platform::isFullscreen() != trial.fullscreen)
        platform::setFullscreen(trial.fullscreen);
    if (platform::largestWindowScale() > 0 && trial.windowScale != platform::windowScale())
        platform::setWindowScale(trial.windowScale);
}

// Saving waits until both volume buttons are up, so a hold that moves the volume several steps
// costs one write. The stored volume is updated before the save, so a failed write is not tried
// again on every frame.
void PlayerSettings::keepVolume() {
    if (!kept || getVolume() == settings.volume || isButtonHeld(kButtonVolumeUp) ||
        isButtonHeld(kButtonVolumeDown))
        return;
    settings.volume = getVolume();
    save();
}

// What another copy of the game wrote meanwhile is read again under the lock: its lines this
// version does not know are kept. A damaged file is moved aside first, never written over.
bool PlayerSettings::save() {
    std::string error;
    const bool saved = file.update(
        [&](const SavedFile::Contents& now, std::string& text, std::string& why) {
            Settings onDisk;
            std::vector<std::string> damaged;
            if (now.kind == SavedFile::Contents::Unreadable) {
                why = "it cannot be read (" + now.error + ")";
                return false;
            }
            const bool isSettings =
                now.kind == SavedFile::Contents::Text && Settings::fromText(now.text, onDisk, damaged);
            // A missing file needs no care; one that is too large or refused by the parser must be
            // moved aside before new text may replace it.
            if (now.kind != SavedFile::Contents::Missing && !isSettings) {
                std::string moveError;
                if (file.moveAside(moveError).empty()) {
                    why = "it is damaged and cannot be moved aside (" + moveError + ")";
                    return false;
                }
            }
            // This run's values win and only the unknown lines come from disk: with volume 5 here
            // and 7 in the file, 5 is written.
            Settings written = settings;
            if (isSettings)
                written.unknownLines = onDisk.unknownLines;
            text = written.toText();
            return true;
        },
        error);
    if (!saved)
        say("cannot save the settings " + file.path() + ": " + error +
            "; they stay for this run, and the game tries again at the next change");
    return saved;
}
