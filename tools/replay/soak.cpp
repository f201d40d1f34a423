// rotorstorm-soak: a million frames of restless play, game after game, meant for the
// sanitized build. After every frame the pools must be within their bounds; once the first
// game is over and torn down, the heap must not grow any more.
#include "HeadlessGame.h"
#include "HeapUsage.h"
#include "RandomButtons.h"

#include "actors/CloudList.h"
#include "game/Game.h"
#include "game/Level.h"
#include "game/ParticleList.h"
#include "game/Score.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
constexpr int64_t kDefaultFrames = 1000000;
constexpr uint32_t kDefaultSeed = 1;
// The game itself goes on after game over until the player quits; the soak watches the
// game-over screen this long (the banner's flight and the last debris) and starts a new game.
constexpr int64_t kFramesAfterGameOver = 300;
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

std::string ownFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    path[length] = '\0';
    std::string folder = path;
    return folder.substr(0, folder.rfind('/'));
}

// False, after saying which bound broke and when, when a pool has left its bounds.
bool poolsWithinBounds(const Totals& totals) {
    const std::size_t particleCount = particles()->size();
    const std::size_t cloudCount = clouds()->size();
    if (particleCount <= kMostParticles && cloudCount == kClouds)
        return true;
    std::fprintf(stderr, "rotorstorm-soak: game %lld frame %lld: %zu particles, %zu clouds\n",
                 static_cast<long long>(totals.games), static_cast<long long>(totals.frames), particleCount,
                 cloudCount);
    return false;
}

// One game from start to a while after game over, or until the soak's frames are used up.
bool playOneGame(HeadlessGame& game, RandomButtons& player, int64_t frameBudget, Totals& totals) {
    resetScore();
    game.startGame();
    int64_t framesAfterGameOver = 0;
    int32_t missionPasses = 1;
    int32_t mission = level()->getMission();
    bool healthy = true;
    while (healthy && totals.frames < frameBudget && framesAfterGameOver < kFramesAfterGameOver) {
        game.runFrame(player.next());
        ++totals.frames;
        if (isPaused())
            ++framesAfterGameOver;
        if (level()->getMission() != mission) {
            mission = level()->getMission();
            ++missionPasses;
        }
        totals.mostParticles = std::max(totals.mostParticles, particles()->size());
        healthy = poolsWithinBounds(totals);
    }
    totals.furthestMission = std::max(totals.furthestMission, missionPasses);
    totals.topScore = std::max(totals.topScore, getScore());
    ++totals.games;
    game.endGame();
    return healthy;
}
} // namespace

int main(int argc, char** argv) {
    int64_t frameBudget = kDefaultFrames;
    uint32_t seed = kDefaultSeed;
    std::string dataFolder = ownFolder();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--frames")
            frameBudget = std::atoll(argv[i + 1]);
        else if (option == "--seed")
            seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (option == "--data")
            dataFolder = argv[i + 1];
        else
            frameBudget = -1;
    }
    if (frameBudget <= 0 || argc % 2 == 0) {
        std::fputs("usage: rotorstorm-soak [--frames N] [--seed S] [--data DIR]\n", stderr);
        return kUsageError;
    }
    if (chdir(dataFolder.c_str()) != 0) {
        std::fprintf(stderr, "rotorstorm-soak: cannot enter %s\n", dataFolder.c_str());
        return kUsageError;
    }

    HeadlessGame game;
    if (!game.open())
        return kStartupFailed;
    RandomButtons player(seed);
    Totals totals;
    std::size_t heapAfterFirstGame = 0;
    bool healthy = true;
    while (healthy && totals.frames < frameBudget) {
        healthy = playOneGame(game, player, frameBudget, totals);
        if (totals.games == 1)
            heapAfterFirstGame = heapInUse();
    }
    const std::size_t heapAtEnd = heapInUse();
    game.close();

    std::printf("soak: %lld frames in %lld games, seed %u; furthest mission pass %d, top score %u, "
                "at most %zu particles\n",
                static_cast<long long>(totals.frames), static_cast<long long>(totals.games), seed,
                totals.furthestMission, totals.topScore, totals.mostParticles);
    std::printf("heap in use between games: %zu bytes after the first, %zu after the last\n",
                heapAfterFirstGame, heapAtEnd);
    if (heapAtEnd > heapAfterFirstGame) {
        std::fprintf(stderr, "rotorstorm-soak: the heap grew by %zu bytes after the first game\n",
                     heapAtEnd - heapAfterFirstGame);
        healthy = false;
    }
    return healthy ? kOk : kFault;
}
