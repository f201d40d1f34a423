/*
 * Ties the stores, the platform's callbacks and the screen stack into one run. The constructor
 * sets up the per-frame work, then loads the files and connects the settings to their users; play
 * or watch pushes a first screen and runs the loop, and end saves what is left. A change of volume
 * or full screen made outside the options goes into the settings store first, whose listeners then
 * pass it on.
 */
#include "screens/Run.h"

#include "platform/Host.h"
#include "platform/Input.h"
#include "platform/Storage.h"
#include "platform/Window.h"
#include "screens/PlayScreen.h"
#include "screens/TitleScreen.h"
#include "screens/WatchScreen.h"
#include "shell/BitmapBank.h"
#include "shell/Buttons.h"
#include "shell/Sound.h"

#include <cstdio>

namespace {
std::string folderFor(const platform::Extras& offers, platform::Keeps what) {
    return offers.keepsFiles ? platform::storage().folderFor(what) : std::string();
}

// The settings and the window each report a switch to the other; comparing first means a call that
// finds the window already as wanted does nothing.
void showFullscreen(bool on) {
    platform::Window& window = platform::window();
    if (window.offersFullscreen() && window.isFullscreen() != on)
        window.setFullscreen(on);
}
} // namespace

// Members are built in the order the class declares them: trouble before the table and shelf that
// take its address, and shared last, since it is made from the others.
Run::Run(const platform::Extras& offered)
    : offers(offered), playerSettings(folderFor(offered, platform::Keeps::Settings)),
      table(folderFor(offered, platform::Keeps::Scores), kSystemCalls, &trouble),
      shelf(offered.replays ? folderFor(offered, platform::Keeps::Replays) : std::string(),
            &trouble),
      shared{screens, playerSettings, table, shelf, offers} {
    // What could not be saved yet is tried again each second, never waiting for a lock.
    screens.everyFrame([this] {
        const Uint32 now = SDL_GetTicks();
        playerSettings.saveIfDue(now);
        table.saveIfDue(now);
        shelf.saveIfDue(now);
        // Requests are taken before the screens run their frames. If both come at once, the new
        // game starts first and the replay is then opened over it.
        if (platform::input().takeNewGameRequest())
            PlayScreen::startNew(shared, PlayScreen::lastChosen(shared));
        const std::string opened = platform::input().takeReplayRequest();
        if (!opened.empty())
            openReplay(opened);
    });
    // Runs after the screens have drawn, so the gauge lies on top of them.
    if (offers.addsPictures())
        screens.drawnLast(
            [this](SDL_Surface* screen, int panel) { volumeGauge.draw(screen, panel); });
    if (!offers.keepsFiles)
        return;
    if (!playerSettings.isKept())
        std::fprintf(stderr, "rotorstorm: there is no folder for the player's files here (HOME "
                             "is not set), so nothing of this run will be kept\n");
    // Full screen asked for at start (ROTORSTORM_FULLSCREEN) stays, whatever the file says.
    const bool fullscreenAtStart = platform::window().isFullscreen();
    // Connected before the load, so the listeners are already in place when the file's values
    // arrive.
    connectSettings();
    playerSettings.load();
    // With false in the file and full screen at start, the window stays full. The listener below
    // is added only after the load, or the file's false could have switched it off.
    showFullscreen(playerSettings.current().fullscreen || fullscreenAtStart);
    playerSettings.listen("fullscreen",
                          [](const Settings& now) { showFullscreen(now.fullscreen); });
    // Also added after the load, so that reading the file does not itself call up the gauge.
    playerSettings.listen("volume", [this](const Settings& now) { volumeGauge.show(now.volume); });
    table.load();
    shelf.removeLeftovers();
    if (!shelf.isKept())
        return;
    platform::host().replaysOffered(kMaxReplayFileBytes);
    const std::string newest = shelf.newest();
    // With no replay on the shelf the empty name is passed as it is, not made into a path.
    platform::host().newestReplay(newest.empty() ? newest : shelf.pathOf(newest));
}

Run::~Run() {
    // Both callbacks hold this Run's pointer, so they are withdrawn before its members go.
    setVolumeOwner(nullptr);
    platform::whenFullscreenSwitched(nullptr);
}

// Whatever uses a setting is told of it here: at start, and whenever it changes, whoever
// changed it - the options, the volume buttons, the full-screen keys.
void Run::connectSettings() {
    playerSettings.listen("key.", [](const Settings& now) { setKeyBindings(now.keys); });
    playerSettings.listen("pad.", [](const Settings& now) {
        // The swap is applied to a copy of the bindings for the present pad's layout; the stored
        // bindings stay unswapped.
        platform::PadBindings pad = now.padFor(platform::padBindings().layout());
        pad.setAbSwapped(now.swapAB);
        platform::setPadBindings(pad);
    });
    playerSettings.listen("volume", [](const Settings& now) { setVolume(now.volume); });
    playerSettings.listen("window-scale", [](const Settings& now) {
        platform::Window& window = platform::window();
        if (window.largestScale() > 0 && now.windowScale != window.scale())
            window.setScale(now.windowScale);
    });
    // The new level only goes into the settings; the volume listeners then set the sound and show
    // the gauge.
    setVolumeOwner(
        [this](int level) { playerSettings.change([level](Settings& s) { s.volume = level; }); });
    platform::whenFullscreenSwitched(
        [this](bool on) { playerSettings.change([on](Settings& s) { s.fullscreen = on; }); });
}

bool Run::play() {
    begin();
    // Returns once the stack is empty or the run is quit. Quitting lets a game finish its
    // recording first, so end has to follow the loop to save it.
    screens.run();
    return end();
}

bool Run::watch(const Replay& replay) {
    // On failure no screen is pushed and end is not called.
    if (!reloadPictures())
        return false;
    screens.push(std::make_unique<WatchScreen>(shared, replay, WatchScreen::Afterwards{}));
    screens.run();
    return end();
}

void Run::openReplay(const std::string& path) {
    std::string why;
    if (!WatchScreen::watchOpened(shared, path, why))
        platform::host().replayRefused(why);
}

void Run::begin() {
    screens.push(std::make_unique<TitleScreen>(shared));
}

// Play is over: here a moment's wait for another copy's lock costs nothing.
bool Run::end() {
    playerSettings.saveNow();
    shelf.saveNow();
    table.saveNow();
    return !shared.failed;
}
