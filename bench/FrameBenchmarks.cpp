// What a frame of the game costs. The scenes are recorded replays played up to a known
// frame; the bare frame only clears the playfield and copies it to the screen, which every
// frame does too, so a scene's cost over the bare frame is the game's own work. Start-up
// and a whole cycle of the four missions are timed as well.
//
//   rotorstorm-bench                     Google Benchmark timings (median of repetitions)
//   rotorstorm-bench --callgrind NAME    one measurement for valgrind --tool=callgrind
//                                        --collect-atstart=no; prints how many frames
//                                        were counted (scripts/bench.sh does the rest)
#include "ButtonScript.h"
#include "HeadlessGame.h"
#include "Scene.h"

#include "game/Game.h"
#include "game/Level.h"
#include "game/Random.h"
#include "game/Score.h"
#include "shell/BitmapBank.h"
#include "shell/Screen.h"
#include "shell/Sound.h"
#include "sprites/Playfield.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <valgrind/callgrind.h>

namespace {
constexpr int kRepetitions = 9;
constexpr int64_t kBareFrames = 60;
constexpr const char* kCycleScript = "tests/replay/goldens/four-missions.script";
// Mission 4 hands over to mission 1 in frame 6700; frame 6701 starts mission 1 again.
constexpr int64_t kCycleFrames = 6702;

HeadlessGame game;

std::string sourcePath(const char* relative) {
    return std::string(ROTORSTORM_SOURCE_DIR) + "/" + relative;
}

bool loadScript(const std::string& path, ButtonScript& script) {
    std::string error;
    if (script.load(path, error))
        return true;
    std::fprintf(stderr, "rotorstorm-bench: %s\n", error.c_str());
    return false;
}

// Every recorded replay began where a run starts the random sequence.
void startAsRecorded() {
    seedRandom(kRunSeed);
    resetScore();
    game.startGame();
}

void playUpTo(const ButtonScript& script, int64_t frame) {
    for (int64_t f = 0; f < frame; ++f)
        game.runFrame(script.heldAt(f));
}

void bareFrame() {
    fillPlayfield();
    SDL_UpdateRect(getDisplay(), kPlayfieldLeft, 0, kPlayfieldWidth, kPlayfieldHeight);
}

void measureScene(benchmark::State& state, const Scene* scene) {
    ButtonScript script;
    if (!loadScript(scriptPath(*scene), script)) {
        state.SkipWithError("cannot read the scene's script");
        return;
    }
    startAsRecorded();
    playUpTo(script, scene->firstFrame);
    int64_t frame = scene->firstFrame;
    for (auto _ : state)
        game.runFrame(script.heldAt(frame++));
    std::string problem;
    if (!sceneIsAsDescribed(*scene, problem))
        state.SkipWithError(problem.c_str());
    game.endGame();
}

void measureBareFrame(benchmark::State& state) {
    startAsRecorded(); // the background and side panels on screen, as in play
    for (auto _ : state)
        bareFrame();
    game.endGame();
}

void measureStartUp(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        freeBitmaps();
        freeSounds();
        state.ResumeTiming();
        loadBitmaps();
        loadSounds();
    }
}

void measureCycle(benchmark::State& state) {
    ButtonScript script;
    if (!loadScript(sourcePath(kCycleScript), script)) {
        state.SkipWithError("cannot read the cycle's script");
        return;
    }
    for (auto _ : state) {
        startAsRecorded();
        playUpTo(script, kCycleFrames);
        const bool backAtMission1 = level()->getMission() == 1;
        game.endGame();
        if (!backAtMission1)
            state.SkipWithError("the replay did not come back to mission 1");
    }
}

void registerBenchmarks() {
    benchmark::RegisterBenchmark("bare", measureBareFrame)
        ->Iterations(kBareFrames)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
    for (const char* name : {"quiet", "busy", "worst"}) {
        const Scene* scene = findScene(name);
        benchmark::RegisterBenchmark(name, measureScene, scene)
            ->Iterations(scene->frames)
            ->Repetitions(scene->frames == 1 ? 5 * kRepetitions : kRepetitions)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("startup", measureStartUp)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("cycle", measureCycle)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

// Counts only what lies between the two toggles; prints the number of frames counted.
int countForCallgrind(const std::string& name) {
    int64_t counted = 0;
    if (const Scene* scene = findScene(name)) {
        ButtonScript script;
        if (!loadScript(scriptPath(*scene), script))
            return 2;
        startAsRecorded();
        playUpTo(script, scene->firstFrame);
        CALLGRIND_TOGGLE_COLLECT;
        for (int64_t frame = scene->firstFrame; frame < scene->firstFrame + scene->frames; ++frame)
            game.runFrame(script.heldAt(frame));
        CALLGRIND_TOGGLE_COLLECT;
        counted = scene->frames;
        std::string problem;
        if (!sceneIsAsDescribed(*scene, problem)) {
            std::fprintf(stderr, "rotorstorm-bench: %s\n", problem.c_str());
            return 1;
        }
        game.endGame();
    } else if (name == "bare") {
        startAsRecorded();
        CALLGRIND_TOGGLE_COLLECT;
        for (counted = 0; counted < kBareFrames; ++counted)
            bareFrame();
        CALLGRIND_TOGGLE_COLLECT;
        game.endGame();
    } else if (name == "startup") {
        freeBitmaps();
        freeSounds();
        CALLGRIND_TOGGLE_COLLECT;
        loadBitmaps();
        loadSounds();
        CALLGRIND_TOGGLE_COLLECT;
        counted = 1;
    } else if (name == "cycle") {
        ButtonScript script;
        if (!loadScript(sourcePath(kCycleScript), script))
            return 2;
        startAsRecorded();
        CALLGRIND_TOGGLE_COLLECT;
        playUpTo(script, kCycleFrames);
        CALLGRIND_TOGGLE_COLLECT;
        game.endGame();
        counted = kCycleFrames;
    } else {
        std::fprintf(stderr, "rotorstorm-bench: no measurement called %s\n", name.c_str());
        return 2;
    }
    std::printf("frames=%lld\n", static_cast<long long>(counted));
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    if (!game.open())
        return 3;
    int status = 0;
    if (argc == 3 && std::string(argv[1]) == "--callgrind") {
        status = countForCallgrind(argv[2]);
    } else {
        registerBenchmarks();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    game.close();
    return status;
}
