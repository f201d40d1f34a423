/*
 * Plays a recorded game headless and turns the outcome into an exit status. Both entry points
 * parse the bytes, let refusal() stop what cannot be played and hand the rest to playAndCompare().
 * verifyReplayFile() also reads the file, and brings the shell up and down around the game.
 */
#include "replay/VerifyReplay.h"

#include "game/Game.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayPlayer.h"
#include "shell/BitmapBank.h"
#include "shell/Screen.h"
#include "shell/Sound.h"

#include <SDL.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <ostream>

namespace {
// Everything in the file, up to one byte more than any replay holds.
bool readWhole(const std::string& path, std::string& bytes, std::string& problem) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        problem = std::strerror(errno);
        return false;
    }
    // One byte over the limit, so a file that is too large still shows as such without being read
    // whole.
    bytes.resize(kMaxReplayFileBytes + 1);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets eofbit and failbit, which is expected here; only badbit
    // means the read itself failed.
    if (file.bad()) {
        problem = "it cannot be read";
        return false;
    }
    // Cut to what was really read; an empty file gives an empty string and still counts as read.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return true;
}

std::string scoreAndMission(uint32_t score, int mission) {
    return "a score of " + std::to_string(score) + " in mission " + std::to_string(mission);
}

// A file that is not a game to play, with its line; nothing when it is.
std::optional<int> refusal(const ReplayReading& reading, const std::string& name,
                           std::ostream& errors) {
    if (reading.verdict == ReplayReading::Verdict::Read)
        return std::nullopt;
    errors << name << ": " << reading.problem << "\n";
    return reading.verdict == ReplayReading::Verdict::OtherRules ? kReplayOfOtherRules
                                                                 : kReplayDoesNotHold;
}

// Played to the end even past a difference, so the line printed is the whole game's.
int playAndCompare(const Replay& replay, const std::string& name, std::ostream& out,
                   std::ostream& errors) {
    ReplayPlayer player(replay);
    player.begin();
    while (player.playFrame()) {
    }
    // Set by now: the loop stops only when no frame is left, and begin() fills it in for a replay
    // of no frames.
    const ReplayPlayer::Ending ending = *player.ending();
    const std::optional<int64_t> differsAfter = player.firstDifference();
    const bool endsAsClaimed = player.endsAsClaimed();
    player.end();

    out << "score=" << ending.score << " mission=" << ending.mission
        << " frames=" << replay.frames() << "\n";
    if (differsAfter) {
        // A difference after frame 119 gives 59, the last check that matched; one after frame 59
        // gives -1, as no check came before it.
        const int64_t lastSame = *differsAfter - Replay::kFramesPerCheck;
        errors << name << ": the game differs from its recording by frame " << *differsAfter
               << ": the state check after it does not match"
               << (lastSame >= 0
                       ? " (the one after frame " + std::to_string(lastSame) + " still did)"
                       : std::string(" (the first one)"))
               << "\n";
        return kReplayDoesNotHold;
    }
    // Reached only when no state check differed, so the header's claim is what disagrees.
    if (!endsAsClaimed) {
        errors << name << ": its header claims " << scoreAndMission(replay.score, replay.mission)
               << "; the game it records ends with "
               << scoreAndMission(ending.score, ending.mission) << "\n";
        return kReplayDoesNotHold;
    }
    return kReplayHolds;
}
} // namespace

int verifyReplay(const std::string& bytes, const std::string& name, std::ostream& out,
                 std::ostream& errors) {
    const ReplayReading reading = readReplayFile(bytes);
    // This tests whether there is a status, not whether it is zero.
    if (const auto status = refusal(reading, name, errors))
        return *status;
    return playAndCompare(reading.replay, name, out, errors);
}

// The file is read before the shell comes up: one that cannot be played needs no screen.
int verifyReplayFile(const std::string& path, std::ostream& out, std::ostream& errors) {
    std::string bytes, problem;
    if (!readWhole(path, bytes, problem)) {
        errors << path << ": " << problem << "\n";
        return kReplayDoesNotHold;
    }
    const ReplayReading reading = readReplayFile(bytes);
    if (const auto status = refusal(reading, path, errors))
        return *status;

    // Set before the shell starts, since SDL picks its drivers as it initialises; the final 0
    // keeps a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Each says what went wrong in its own line on stderr.
    if (!initScreen())
        return kReplayCannotStart;
    // The screen is already up here, so a failure has to shut SDL down before returning.
    if (!loadBitmaps()) {
        freeBitmaps();
        SDL_Quit();
        return kReplayCannotStart;
    }
    loadSounds();
    const int status = playAndCompare(reading.replay, path, out, errors);
    // Pictures and sounds are released while SDL is still running, before SDL_Quit().
    freeBitmaps();
    freeSounds();
    SDL_Quit();
    return status;
}
