#include "screens/WatchScreen.h"

#include "game/Game.h"
#include "playerfiles/ReplayShelf.h"
#include "replay/ReplayFile.h"
#include "screens/ConfirmScreen.h"
#include "screens/PanelSign.h"
#include "screens/PlayScreen.h"
#include "screens/ScreenStack.h"
#include "shell/BitmapBank.h"
#include "shell/Buttons.h"
#include "shell/PlayfieldSign.h"
#include "sprites/Playfield.h"

#include <cstdio>

namespace {
constexpr const char* kEndTheGameToWatch = "END THE GAME TO WATCH?";

bool refused(const ReplayReading& reading, std::string& why) {
    if (reading.verdict == ReplayReading::Verdict::Read)
        return false;
    why = reading.problem;
    std::fprintf(stderr, "rotorstorm: cannot watch the replay: %s\n", why.c_str());
    return true;
}

bool watch(Session& session, const ReplayReading& reading, std::string& why,
           WatchScreen::Afterwards afterwards) {
    if (refused(reading, why))
        return false;
    // A replay watched already ends before this one begins: both play in the one world.
    if (auto* watching = dynamic_cast<WatchScreen*>(session.stack.top()))
        watching->letGo();
    // Every game starts in the first mission's colours, a watched one too.
    if (!reloadPictures()) {
        session.failed = true;
        session.stack.quit();
        return false;
    }
    session.stack.replaceAll(
        std::make_unique<WatchScreen>(session, reading.replay, std::move(afterwards)));
    return true;
}
} // namespace

bool WatchScreen::watchKept(Session& session, const std::string& name, std::string& why,
                            Afterwards afterwards) {
    return watch(session, session.replays.read(name), why, std::move(afterwards));
}

bool WatchScreen::watchBytes(Session& session, const std::string& bytes, std::string& why,
                             Afterwards afterwards) {
    return watch(session, readReplayFile(bytes), why, std::move(afterwards));
}

// A game over already is in the table: only its initials' question, or the offer of another
// game, goes.
bool WatchScreen::watchOpened(Session& session, const std::string& path, std::string& why) {
    ReplayReading reading = ReplayShelf::readAt(path);
    if (refused(reading, why))
        return false;
    PlayScreen* game = PlayScreen::current();
    if (!game || isGameOver()) {
        if (game)
            game->leave();
        platform::resume();
        return watch(session, reading, why, {});
    }
    session.stack.push(
        std::make_unique<ConfirmScreen>(session, kEndTheGameToWatch, [&session, reading] {
            std::string refusal;
            if (PlayScreen* playing = PlayScreen::current())
                playing->leave();
            platform::resume();
            watch(session, reading, refusal, {});
        }));
    return true;
}

// The game reads the recorded buttons only during its own frames: the watcher's keys, the
// volume's among them, stay the watcher's.
WatchScreen::WatchScreen(Session& session, Replay recorded, Afterwards afterwards)
    : session(session), replay(std::move(recorded)), player(replay),
      afterwards(std::move(afterwards)) {
    const ButtonSource* devices = buttonSource();
    player.begin();
    replayButtons = buttonSource();
    setButtonSource(devices);
    setLivesPlateShown(session.offers.livesPlate);
    input.waitForRelease(); // the press that chose the replay
}

// The player gives back what the replay borrowed, the buttons' source among it.
WatchScreen::~WatchScreen() {
    if (left)
        return;
    setButtonSource(replayButtons);
    player.end();
}

// As in the menus, by keys or pad: Back leaves; Accept pauses and goes on; while paused, right
// steps a frame; up and down choose the pace. The pause keys pause too, and 1, 2 and 4 name a
// pace.
void WatchScreen::handle(const SDL_Event& event) {
    input.notice(event);
    if (event.type != SDL_KEYDOWN)
        return;
    switch (event.key.keysym.sym) {
    case SDLK_p:
    case SDLK_PAUSE:
        paused = !paused;
        break;
    case SDLK_1:
    case SDLK_2:
    case SDLK_4:
        framesAFrame = event.key.keysym.sym - SDLK_0;
        break;
    default:
        break;
    }
}

void WatchScreen::followTheWatcher() {
    input.update();
    if (input.pressed(MenuCommand::Back)) {
        leave();
        return;
    }
    if (input.pressed(MenuCommand::Accept))
        paused = !paused;
    if (input.pressed(MenuCommand::Up))
        framesAFrame = std::min(framesAFrame * 2, kFastest);
    if (input.pressed(MenuCommand::Down))
        framesAFrame = std::max(framesAFrame / 2, 1);
    stepAsked = paused && input.pressed(MenuCommand::Right);
}

void WatchScreen::playOneFrame() {
    if (!player.feedNextFrame())
        return;
    const ButtonSource* devices = buttonSource();
    setButtonSource(replayButtons);
    advanceWorld();
    setButtonSource(devices);
    player.frameDone();
}

void WatchScreen::frame() {
    if (left)
        return;
    followTheWatcher();
    if (left)
        return;
    if (paused) {
        if (stepAsked)
            playOneFrame();
        return;
    }
    for (int each = 0; each < framesAFrame; ++each)
        playOneFrame();
}

void WatchScreen::letGo() {
    if (left)
        return;
    left = true;
    setButtonSource(replayButtons);
    player.end();
}

void WatchScreen::leave() {
    if (left)
        return;
    Session& run = session;
    Afterwards next = afterwards;
    letGo();
    if (!reloadPictures()) {
        run.failed = true;
        run.stack.quit();
        return;
    }
    if (next)
        next(run);
    else
        PlayScreen::backToTitle(run);
}

void WatchScreen::draw(SDL_Surface* screen) {
    if (left)
        return;
    // How it is shown, or else what game it was.
    const std::string shown = player.isFinished() ? "END"
                              : paused            ? "PAUSED"
                              : framesAFrame > 1  ? "X" + std::to_string(framesAFrame)
                              : replay.practice   ? "PRACTICE"
                                                  : titleOf(replay.level);
    drawPanelSign(screen, "REPLAY", replay.initials, shown);
    if (player.isFinished())
        drawPlayfieldSign(screen, "REPLAY OVER", kAnotherGameSignY);
}

bool WatchScreen::show(SDL_Surface* screen) {
    showPlayfield();
    showPanelSign(screen);
    return true;
}
