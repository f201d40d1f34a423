// rotorstorm-soak: a million frames of restless play, game after game, meant for the
// sanitized build. After every frame the pools must be within their bounds; once a first
// game has been through the four missions and torn down, the heap must not grow any more.
#include "Autopilot.h"
#include "HeadlessGame.h"
#include "HeapUsage.h"
#include "RandomButtons.h"

#include "actors/CloudList.h"
#include "game/Game.h"
#include "game/Level.h"
#include "game/ParticleList.h"
#include "game/Score.h"
#include "shell/BitmapBank.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr int64_t kDefaultFrames = 1000000;
constexpr uint32_t kDefaultSeed = 1;
// After game over the soak watches the game-over screen this long (the banner's flight and
// the last debris), hands off the buttons, then presses START for another game, as a player
// does.
constexpr int64_t kFramesAfterGameOver = 300;
constexpr uint32_t kStartPressed = uint32_t{1} << kButtonStart;
// Random play seldom gets past the rocket waves, so the first game and every fourth after it
// the autopilot flies the four missions and into the next, with the UFO, its power-up and
// the planes, and random play takes over from there.
constexpr int64_t kPilotedEvery = 4;
constexpr int64_t kPilotedFrames = 7000;
constexpr int32_t kMissions = 4;
constexpr std::size_t kMostParticles = 200;
constexpr std::size_t kClouds = 8;

constexpr int kOk = 0;
constexpr int kFault = 1;
constexpr int kUsageError = 2;
constexpr int kStartupFailed = 3;

struct Totals {
    int64_t frames = 0;
    int64_t games = 0;
    int32_t furthestMission = 1; // counting mission passes: 5 is mission 1 the second time
    uint32_t topScore = 0;
    std::size_t mostParticles = 0;
};

// False, after saying which bound broke and when, when a pool has left its bounds.
bool poolsWithinBounds(const Totals& totals) {
    const std::size_t particleCount = particles()->size();
    const std::size_t cloudCount = clouds()->size();
    if (particleCount <= kMostParticles && cloudCount == kClouds)
        return true;
    std::fprintf(stderr, "rotorstorm-soak: game %lld frame %lld: %zu particles, %zu clouds\n",
                 static_cast<long long>(totals.games + 1), static_cast<long long>(totals.frames),
                 particleCount, cloudCount);
    return false;
}

// One game, from its start to the START pressed a while after game over, which begins the
// next; or until the soak's frames are used up.
bool playOneGame(HeadlessGame& game, RandomButtons& player, int64_t frameBudget, Totals& totals) {
    const bool piloted = totals.games % kPilotedEvery == 0;
    Autopilot pilot;
    int64_t frameInGame = 0;
    int64_t framesAfterGameOver = 0;
    int32_t missionPasses = 1;
    int32_t mission = level()->getMission();
    bool healthy = true;
    bool anotherGame = false;
    while (healthy && totals.frames < frameBudget && !anotherGame) {
        uint32_t held = piloted && frameInGame < kPilotedFrames ? pilot.choose() : player.next();
        if (isGameOver())
            held = framesAfterGameOver < kFramesAfterGameOver ? 0 : kStartPressed;
        const bool wasOver = isGameOver();
        totals.topScore = std::max(totals.topScore, getScore()); // before another game resets it
        game.runFrame(held);
        anotherGame = wasOver && !isGameOver();
        ++frameInGame;
        ++totals.frames;
        if (isGameOver())
            ++framesAfterGameOver;
        if (level()->getMission() != mission) {
            mission = level()->getMission();
            ++missionPasses;
        }
        totals.mostParticles = std::max(totals.mostParticles, particles()->size());
        healthy = poolsWithinBounds(totals);
    }
    totals.furthestMission = std::max(totals.furthestMission, missionPasses);
    ++totals.games;
    return healthy;
}

// SDL keeps a small blit map on each picture, made the first time the picture is drawn. A
// game may first show a picture (a rare power-up, say) long after the first cycle, so every
// picture is drawn once before the soak starts and that one-off cost stays out of the count.
void drawEveryPictureOnce() {
    for (int index = 0; index < picture::kCount; ++index)
        SDL_BlitSurface(surfaceOf(index), nullptr, getDisplay(), nullptr);
}
} // namespace

int main(int argc, char** argv) {
    int64_t frameBudget = kDefaultFrames;
    uint32_t seed = kDefaultSeed;
    std::string dataFolder = HeadlessGame::programFolder();
    bool verbose = false;
    bool understood = true;
    for (int i = 1; i < argc && understood; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--frames" && hasValue)
            frameBudget = std::atoll(argv[++i]);
        else if (option == "--seed" && hasValue)
            seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (option == "--data" && hasValue)
            dataFolder = argv[++i];
        else if (option == "--verbose")
            verbose = true;
        else
            understood = false;
    }
    if (!understood || frameBudget <= 0) {
        std::fputs("usage: rotorstorm-soak [--frames N] [--seed S] [--data DIR] [--verbose]\n",
                   stderr);
        return kUsageError;
    }
    HeadlessGame game;
    if (!game.open(dataFolder))
        return kStartupFailed;
    drawEveryPictureOnce();
    RandomButtons player(seed);
    Totals totals;
    // Printing once before measuring anything gives stdout its buffer for good.
    std::printf("soak: %lld frames, seed %u\n", static_cast<long long>(frameBudget), seed);
    std::fflush(stdout);
    // Measured where every game begins alike: a fresh world, before its first frame. The first
    // cycle - a piloted game and the random ones up to the next - makes what SDL and the C
    // library keep for good once pictures have been loaded again; the most the second cycle
    // holds (games alternate by a small block) is the mark the heap must never pass again.
    std::size_t heapAfterFirstCycle = 0;
    std::size_t heapAtEnd = 0;
    bool healthy = true;
    game.startGame();
    while (healthy && totals.frames < frameBudget) {
        healthy = playOneGame(game, player, frameBudget, totals);
        const bool freshWorld = !isGameOver() && level()->getFrameCounter() == 0;
        if (freshWorld && totals.games >= kPilotedEvery && totals.games < 2 * kPilotedEvery)
            heapAfterFirstCycle = std::max(heapAfterFirstCycle, heapInUse());
        if (freshWorld)
            heapAtEnd = heapInUse();
        if (verbose)
            std::printf("game %lld over after frame %lld; heap in use %zu bytes\n",
                        static_cast<long long>(totals.games), static_cast<long long>(totals.frames),
                        heapInUse());
    }
    game.endGame();
    game.close();

    std::printf("soak: %lld frames in %lld games; furthest mission pass %d, top score %u, at most "
                "%zu particles\n",
                static_cast<long long>(totals.frames), static_cast<long long>(totals.games),
                totals.furthestMission, totals.topScore, totals.mostParticles);
    std::printf("heap in use between games: %zu bytes after the first cycle of missions, %zu after "
                "the last\n",
                heapAfterFirstCycle, heapAtEnd);
    std::fflush(stdout);
    if (totals.furthestMission <= kMissions) {
        std::fputs("rotorstorm-soak: no game got through the four missions\n", stderr);
        healthy = false;
    } else if (heapAtEnd > heapAfterFirstCycle) {
        std::fprintf(stderr, "rotorstorm-soak: the heap grew by %zu bytes after the first cycle\n",
                     heapAtEnd - heapAfterFirstCycle);
        healthy = false;
    }
    return healthy ? kOk : kFault;
}
