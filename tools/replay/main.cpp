// rotorstorm-replay: plays the real game headless from a button script, fast, and tells
// what came out: screen digests, screenshots and a one-line summary. The golden replays,
// the preview animation and the frame-cost measurements are all made with it. It also records
// a script's game as a replay file, and verifies replay files as the game's --verify does.
#include "ButtonScript.h"
#include "GameEvents.h"
#include "HeadlessGame.h"
#include "ReplayOutput.h"
#include "ScreenDigest.h"
#include "ScreenShot.h"

#include "game/Difficulty.h"
#include "game/Level.h"
#include "playerfiles/ScoreTable.h"
#include "game/LivesAndShieldPanel.h"
#include "game/Random.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"
#include "replay/VerifyReplay.h"
#include "shell/BitmapBank.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// The exit statuses. Scripts that call the program can tell a replay that differs (1) from one
// that could not be run or written.
constexpr int kOk = 0;
constexpr int kMismatch = 1;
constexpr int kUsageError = 2;
constexpr int kStartupFailed = 3;
constexpr int kCannotWrite = 4;

constexpr const char* kUsage =
    "usage: rotorstorm-replay [options] [SCRIPT]\n"
    "  SCRIPT                 button script (see docs/replay.md); none holds no button\n"
    "  --frames N             stop after N frames even without a quit\n"
    "  --data DIR             folder holding gfx/ and sfx/ (default: this program's folder)\n"
    "  --digest-every N       print a digest of the screen after frames 0, N, 2N, ..., with\n"
    "                         the lives and shield's plate read from the background picture\n"
    "  --panel-digest-every N print a digest of the lives and shield's plate as shown\n"
    "  --shot FRAMES:PATH     save the whole screen after FRAMES (F or F-L/STEP) as .png or\n"
    "                         .bmp; a %d in PATH becomes the frame number\n"
    "  --playfield-shot FRAMES:PATH   the same, playfield columns 64..255 only\n"
    "  --level LEVEL          play at easy, normal or hard (default: the script's, or normal)\n"
    "  --mission N            start at mission N, 1 to 4 (default: the script's, or 1)\n"
    "  --events               report missions, UFOs, power-ups, lives and game over\n"
    "  --check FILE           compare the output with FILE instead of printing it\n"
    "  --record OUT           write the game as a replay file; it ends as the game-over\n"
    "                         banner goes, or at the script's quit or --frames\n"
    "  --initials ABC         the replay's initials (default AAA)\n"
    "  --date YYYY-MM-DD      the replay's day (default today)\n"
    "usage: rotorstorm-replay --verify FILE [--data DIR]\n"
    "  play a replay file again and print score=S mission=M frames=F; status 0 when it\n"
    "  holds, 1 when it is damaged or the game differs, 2 when it is of other rules\n";

// Frames first to last inclusive, every step frames. readShot lets only a step of at least 1
// through, which the division in wants depends on.
struct ShotRequest {
    int64_t first;
    int64_t last;
    int64_t step;
    std::string path;
    bool playfieldOnly;

    bool wants(int64_t frame) const {
        // Steps count from first, not from 0: 10-20/4 takes frames 10, 14 and 18.
        return frame >= first && frame <= last && (frame - first) % step == 0;
    }
    // "%d", or "%05d" for zero-padded names, becomes the frame number.
    std::string pathFor(int64_t frame) const {
        // "shot-%04d.png" at frame 12 has the width "04", so "12" gets two zeros and the name is
        // "shot-0012.png". A number longer than the width is kept whole. Without a '%', a later
        // 'd', or with anything but digits between them, the path is used as it stands.
        const std::size_t percent = path.find('%');
        const std::size_t d = path.find('d', percent);
        if (percent == std::string::npos || d == std::string::npos)
            return path;
        const std::string width = path.substr(percent + 1, d - percent - 1);
        if (width.find_first_not_of("0123456789") != std::string::npos)
            return path;
        std::string number = std::to_string(frame);
        const std::size_t padded = width.empty() ? 0 : std::stoul(width);
        if (number.size() < padded)
            number.insert(0, padded - number.size(), '0');
        return path.substr(0, percent) + number + path.substr(d + 1);
    }
};

// What the command line asked for. An empty text or optional means the option was not given; a
// frameLimit of -1 means no limit, and 0 in either digest interval means no such digest.
struct Options {
    std::string script;
    std::string dataFolder;
    std::string expected;
    int64_t frameLimit = -1;
    int64_t digestEvery = 0;
    int64_t panelDigestEvery = 0;
    bool events = false;
    std::optional<Difficulty> level;
    std::optional<int> firstMission;
    std::vector<ShotRequest> shots;
    std::string record;
    std::string initials = "AAA";
    std::string date;
    std::string verify;
    int playOptions = 0; // those that say how to play a script, which --verify does not take
};

// The game runs from its data folder, so a shot's relative path is taken from where the
// player was started.
std::string fromStartFolder(const std::string& path) {
    // Has to run before the data folder is entered, which is why readOptions calls it while
    // parsing. The script and the --check file need no such change, as main reads both before it
    // opens the game. If the current folder cannot be told, the path stays relative.
    if (path.empty() || path[0] == '/')
        return path;
    std::vector<char> folder(4096);
    if (!getcwd(folder.data(), folder.size()))
        return path;
    return std::string(folder.data()) + "/" + path;
}

bool readCount(const char* text, int64_t& value) {
    char* end = nullptr;
    const long long number = std::strtoll(text, &end, 10);
    // The whole text must be a number: "", "12x" and "-1" are refused, and value is then left
    // alone.
    if (end == text || *end != '\0' || number < 0)
        return false;
    value = number;
    return true;
}

// "120:out.png" or "0-600/4:frame-%04d.png".
bool readShot(const std::string& text, bool playfieldOnly, ShotRequest& shot) {
    // The first colon divides the text, so the path itself may hold more of them.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size())
        return false;
    shot.path = fromStartFolder(text.substr(colon + 1));
    shot.playfieldOnly = playfieldOnly;
    shot.step = 1;
    long long first = 0, last = 0, step = 1;
    const std::string frames = text.substr(0, colon);
    // %n stores how many characters were read and is not counted in sscanf's result. Comparing it
    // with the length refuses trailing text such as "0-600/4x". A range without a step is refused
    // as well: "0-600" fails the first form, and the second reads only its "0".
    int used = 0;
    if (std::sscanf(frames.c_str(), "%lld-%lld/%lld%n", &first, &last, &step, &used) == 3 &&
        used == static_cast<int>(frames.size())) {
    } else if (std::sscanf(frames.c_str(), "%lld%n", &first, &used) == 1 &&
               used == static_cast<int>(frames.size())) {
        last = first;
    } else {
        return false;
    }
    // Also catches a minus sign, which %lld accepts.
    if (first < 0 || last < first || step < 1)
        return false;
    shot.first = first;
    shot.last = last;
    shot.step = step;
    return true;
}

bool readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        // Counted by spelling before the option is understood, so a new option starting with "--"
        // counts as one for playing a script unless it is excluded here.
        if (option.rfind("--", 0) == 0 && option != "--data" && option != "--verify")
            ++options.playOptions;
        if (option == "--help" || option == "-h") {
            // Help takes the same way as a mistake: the usage text on stderr and status 2.
            return false;
        } else if (option == "--frames" && hasValue) {
            // 0 is allowed here and plays no frame at all, whereas the digest intervals below
            // refuse it because 0 means off.
            if (!readCount(argv[++i], options.frameLimit))
                return false;
        } else if (option == "--digest-every" && hasValue) {
            if (!readCount(argv[++i], options.digestEvery) || options.digestEvery == 0)
                return false;
        } else if (option == "--panel-digest-every" && hasValue) {
            if (!readCount(argv[++i], options.panelDigestEvery) || options.panelDigestEvery == 0)
                return false;
        } else if (option == "--level" && hasValue) {
            options.level = difficultyNamed(argv[++i]);
            if (!options.level)
                return false;
        } else if (option == "--mission" && hasValue) {
            int64_t mission = 0;
            if (!readCount(argv[++i], mission) || mission < 1 || mission > Level::kMissions)
                return false;
            options.firstMission = static_cast<int>(mission);
        } else if (option == "--events") {
            options.events = true;
        } else if (option == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (option == "--check" && hasValue) {
            options.expected = argv[++i];
        } else if ((option == "--shot" || option == "--playfield-shot") && hasValue) {
            ShotRequest shot;
            if (!readShot(argv[++i], option == "--playfield-shot", shot))
                return false;
            // The option may be repeated; each request is kept and checked on every frame.
            options.shots.push_back(shot);
        } else if (option == "--record" && hasValue) {
            options.record = fromStartFolder(argv[++i]);
        } else if (option == "--initials" && hasValue) {
            options.initials = argv[++i];
        } else if (option == "--date" && hasValue) {
            options.date = argv[++i];
        } else if (option == "--verify" && hasValue) {
            options.verify = fromStartFolder(argv[++i]);
        } else if (option[0] != '-' && options.script.empty()) {
            options.script = option;
        } else {
            return false;
        }
    }
    return true;
}
// A replay file is verified exactly as the game's own --verify does it, so CI can run it here
// natively and in the browsers.
int verify(const Options& options) {
    // Checked before anything is read, so that an option which would have no effect is refused
    // rather than ignored.
    if (options.playOptions > 0 || !options.script.empty()) {
        std::fputs("rotorstorm-replay: --verify takes only --data besides its file\n", stderr);
        return kUsageError;
    }
    // Only the folder is entered here; no HeadlessGame is opened. The replay's path was made
    // absolute during parsing and still holds afterwards.
    if (!HeadlessGame::enterDataFolder(options.dataFolder.empty() ? HeadlessGame::programFolder()
                                                                  : options.dataFolder))
        return kStartupFailed;
    return verifyReplayFile(options.verify, std::cout, std::cerr);
}

// The recorded game as a file, read back before it is kept: a value the file cannot hold (the
// initials, the day) is told now rather than found by the next reader.
int saveRecording(const Options& options, ReplayRecorder& recorder) {
    // Without --date the day is today's, so two recordings of the same game may differ in it.
    const Replay replay =
        recorder.finish(options.initials, options.date.empty() ? today() : options.date);
    const std::string bytes = replayFileBytes(replay);
    const ReplayReading check = readReplayFile(bytes);
    if (check.verdict != ReplayReading::Verdict::Read) {
        std::fprintf(stderr, "rotorstorm-replay: the replay would be %s\n", check.problem.c_str());
        // A usage error, since the initials and the day come from the command line.
        return kUsageError;
    }
    std::ofstream file(options.record, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, because buffered bytes may fail only when they are flushed. The
    // stream remembers a failed open or write, so one test covers all three.
    file.close();
    if (!file) {
        std::fprintf(stderr, "rotorstorm-replay: cannot write %s\n", options.record.c_str());
        return kCannotWrite;
    }
    return kOk;
}

// A script that names its level or first mission is played that way wherever it runs; the
// command line may say the same, or fill in what the script leaves open, but a command line
// that says otherwise is a mistake worth stopping for.
template <typename T>
bool agree(const std::optional<T>& fromScript, const std::optional<T>& fromOptions,
           const char* what, std::optional<T>& chosen) {
    // Script "hard" with --level easy stops here and leaves chosen alone; "hard" with no option,
    // or with the same one, gives hard. When neither names a value, chosen is empty and main puts
    // in the default.
    if (fromScript && fromOptions && *fromScript != *fromOptions) {
        std::fprintf(stderr, "rotorstorm-replay: the script names another %s than --%s\n", what,
                     what);
        return false;
    }
    chosen = fromScript ? fromScript : fromOptions;
    return true;
}
} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    // Leaves before the script and the frame limit are looked at, as a replay file needs neither.
    if (!options.verify.empty())
        return verify(options);
    ButtonScript script;
    std::string error;
    // Without a script the object stays empty, and the replay holds no button and names no quit
    // frame, level or mission.
    if (!options.script.empty() && !script.load(options.script, error)) {
        std::fprintf(stderr, "rotorstorm-replay: %s\n", error.c_str());
        return kUsageError;
    }
    // A recording ends by itself once the game is over.
    if (!script.hasQuit() && options.frameLimit < 0 && options.record.empty()) {
        std::fputs("rotorstorm-replay: nothing ends the replay: put 'quit N' in the script or "
                   "give --frames N\n",
                   stderr);
        return kUsageError;
    }
    std::optional<Difficulty> level;
    std::optional<int> firstMission;
    if (!agree(script.level(), options.level, "level", level) ||
        !agree(script.firstMission(), options.firstMission, "mission", firstMission))
        return kUsageError;
    ReplayOutput output;
    // Read before the game is opened: a relative path still counts from the start folder, and an
    // unreadable file is told before any frame is played.
    if (!options.expected.empty() && !output.loadExpected(options.expected, error)) {
        std::fprintf(stderr, "rotorstorm-replay: %s\n", error.c_str());
        return kUsageError;
    }
    HeadlessGame game;
    if (!game.open(options.dataFolder.empty() ? HeadlessGame::programFolder() : options.dataFolder))
        return kStartupFailed;
    // Draws the title even when nothing looks at it; the digest that follows needs the picture on
    // the display.
    game.passTitle();
    if (options.digestEvery > 0)
        output.add("title digest " + digestText(screenDigest(getDisplay())));
    // Set before the recorder and the game start, as the recorder is given difficulty() and the
    // new world is built at that level.
    setDifficulty(level.value_or(Difficulty::Normal));
    ReplayRecorder recorder;
    // Begins before startGame, so randomDraws() is taken as it stands before the new game can draw
    // anything. Level and mission are the same values the game is started with.
    if (!options.record.empty())
        recorder.begin(difficulty(), Replay::kFullSpeed, firstMission.value_or(kFirstMission),
                       randomDraws());
    game.startGame(firstMission.value_or(kFirstMission));
    bool shotsSaved = true;
    GameEvents events;
    std::vector<std::string> eventLines;
    // A limit of 3 plays frames 0, 1 and 2; a negative one leaves the end to the quit frame or the
    // recorder.
    for (int64_t frame = 0; options.frameLimit < 0 || frame < options.frameLimit; ++frame) {
        const uint32_t held = script.heldAt(frame);
        // The recorder gets the buttons before the frame and frameDone after it, once each per
        // frame. Both are called without --record too, but then nothing is saved.
        recorder.buttons(held);
        // Without a quit line quitFrame() is -1, which no frame equals, so no quit is queued.
        const bool running = game.runFrame(held, frame == script.quitFrame());
        recorder.frameDone();
        if (options.events) {
            // observe appends, so the previous frame's lines have to go first.
            eventLines.clear();
            events.observe(frame, eventLines);
            for (const std::string& line : eventLines)
                output.add(line);
        }
        // The screen as it was before the lives and shield were drawn: their plate is read
        // from the background picture, which is all the game shows there otherwise.
        if (options.digestEvery > 0 && frame % options.digestEvery == 0)
            output.add("frame " + std::to_string(frame) + " digest " +
                       digestText(screenDigestUnder(getDisplay(), LivesAndShieldPanel::area(),
                                                    surfaceOf(picture::kBackground))));
        // The digest above leaves the plate out, so a change in the lives or the shield shown
        // there appears only in this one.
        if (options.panelDigestEvery > 0 && frame % options.panelDigestEvery == 0)
            output.add("frame " + std::to_string(frame) + " panel " +
                       digestText(areaDigest(getDisplay(), LivesAndShieldPanel::area())));
        // saveScreenShot stands before shotsSaved in the condition, so the remaining pictures are
        // still written after one has failed.
        for (const ShotRequest& shot : options.shots)
            if (shot.wants(frame))
                shotsSaved =
                    saveScreenShot(getDisplay(), shot.pathFor(frame), shot.playfieldOnly) &&
                    shotsSaved;
        // Tested at the end of the round, so the last frame still gets its events, digests and
        // shots. A recording also ends once the recorder takes no more frames.
        if (!running || (!options.record.empty() && !recorder.isTakingFrames()))
            break;
    }
    // The summary reads the level and the player, so it has to come before endGame.
    output.add(game.summary());
    game.endGame();
    game.close();

    // The recording is saved before the output is printed or compared; if that fails, its status
    // is returned and the report is not shown.
    if (!options.record.empty()) {
        if (const int saved = saveRecording(options, recorder); saved != kOk)
            return saved;
    }
    // A missing picture outranks the comparison: status 4 is returned even if every line would
    // have matched.
    if (!shotsSaved)
        return kCannotWrite;
    if (options.expected.empty()) {
        output.print();
        return kOk;
    }
    return output.matchesExpected(options.expected) ? kOk : kMismatch;
}
