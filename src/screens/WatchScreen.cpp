#include "screens/WatchScreen.h"

#include "game/Game.h"
#include "playerfiles/ReplayShelf.h"
#include "replay/ReplayFile.h"
#include "screens/ConfirmScreen.h"
#include "screens/PlayScreen.h"
#include "screens/ScreenStack.h"
#include "shell/BitmapBank.h"
#include "shell/Buttons.h"
#include "shell/FontSheet.h"
#include "shell/Lettering.h"
#include "shell/PlayfieldSign.h"
#include "sprites/Playfield.h"

#include <cctype>
#include <cstdio>

namespace {
// Over the left-hand panel's name plate: REPLAY, whose game, and how it is being shown.
constexpr SDL_Rect kPanelSign = {4, 6, 56, 40};
constexpr int kLineHeight = fontsheet::kCellHeight + 3;
constexpr const char* kEndTheGameToWatch = "END THE GAME TO WATCH?";

std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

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
}

// The player gives back what the replay borrowed, the buttons' source among it.
WatchScreen::~WatchScreen() {
    if (left)
        return;
    setButtonSource(replayButtons);
    player.end();
}

// Escape or B leaves; P or Space pauses; while paused, the right arrow steps a frame; up and
// down, or 1, 2 and 4, choose the pace.
void WatchScreen::handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
        switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
            leave();
            break;
        case SDLK_p:
        case SDLK_SPACE:
        case SDLK_PAUSE:
            paused = !paused;
            break;
        case SDLK_RIGHT:
            stepAsked = paused;
            break;
        case SDLK_UP:
            framesAFrame = std::min(framesAFrame * 2, kFastest);
            break;
        case SDLK_DOWN:
            framesAFrame = std::max(framesAFrame / 2, 1);
            break;
        case SDLK_1:
        case SDLK_2:
        case SDLK_4:
            framesAFrame = event.key.keysym.sym - SDLK_0;
            break;
        default:
            break;
        }
    } else if (event.type == SDL_JOYBUTTONDOWN && platform::isPadBHeld()) {
        leave();
    }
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
    if (platform::isPadBHeld()) { // a pad in the standard layout sends no button events
        leave();
        return;
    }
    if (paused) {
        if (stepAsked)
            playOneFrame();
        stepAsked = false;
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
    SDL_Rect plate = kPanelSign;
    drawPlate(screen, plate);
    const SignColours colours = signColours(screen);
    const int centre = plate.x + plate.w / 2;
    const std::string pace = player.isFinished() ? "END"
                             : paused            ? "PAUSED"
                             : framesAFrame > 1  ? "X" + std::to_string(framesAFrame)
                                                 : upper(nameOf(replay.level));
    drawCentredText(screen, centre, plate.y + 4, "REPLAY", colours.ink);
    drawCentredText(screen, centre, plate.y + 4 + kLineHeight, replay.initials, colours.bright);
    drawCentredText(screen, centre, plate.y + 4 + 2 * kLineHeight, pace, colours.dim);
    if (player.isFinished())
        drawPlayfieldSign(screen, "REPLAY OVER", kAnotherGameSignY);
}

bool WatchScreen::show(SDL_Surface* screen) {
    showPlayfield();
    SDL_UpdateRect(screen, kPanelSign.x, kPanelSign.y, kPanelSign.w, kPanelSign.h);
    return true;
}
