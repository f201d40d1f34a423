#include "platform/FramePacer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Schedule {
    const char* name;
    std::vector<Uint32> workMs;     // how long each frame's work takes
    std::vector<Uint32> expectRest; // what the pacer must rest after it
    int speedPercent = FramePacer::kFullSpeed;
};
void PrintTo(const Schedule& schedule, std::ostream* out) {
    *out << schedule.name;
}

class FrameSchedules : public ::testing::TestWithParam<Schedule> {};

// Plays frames on a pretend clock: a frame's work, then the rest the pacer asks for.
TEST_P(FrameSchedules, RestWhatIsLeftOfEachFramesTime) {
    const Schedule& schedule = GetParam();
    FramePacer pacer;
    pacer.setSpeedPercent(schedule.speedPercent);
    Uint32 now = 5000;
    std::vector<Uint32> rests;
    for (Uint32 work : schedule.workMs) {
        now += work;
        const Uint32 rest = pacer.restAt(now);
        rests.push_back(rest);
        now += rest;
    }
    EXPECT_EQ(rests, schedule.expectRest);
}

INSTANTIATE_TEST_SUITE_P(
    Pacing, FrameSchedules,
    ::testing::Values(
        // 17 + 17 + 16 ms: three frames in 50 ms, sixty in a second.
        Schedule{
            "QuickFramesMakeSixtyASecond", {0, 5, 5, 5, 5, 5, 5}, {17, 12, 11, 12, 12, 11, 12}},
        Schedule{"NoWorkAtAll", {0, 0, 0, 0}, {17, 17, 16, 17}},
        // A frame that takes 40 ms ends 24 ms late: the next frames run at once until the
        // schedule is met again (frames due at 17, 34, 50, 67, 84 and 100 ms).
        Schedule{"ALateFrameIsMadeUp", {0, 5, 40, 5, 5, 5}, {17, 12, 0, 0, 0, 11}},
        Schedule{"AFrameThatEndsJustInTimeRunsTheNextAtOnce", {0, 17, 17}, {17, 0, 0}},
        // A machine that is slow for a while runs flat out and then keeps the schedule.
        Schedule{"ASlowStretchIsMadeUp", {0, 25, 25, 5, 5, 5, 5}, {17, 0, 0, 0, 7, 11, 12}},
        // 200 ms stalled (a debugger, a suspended machine): not raced through, a new schedule.
        Schedule{"ALongStallStartsANewSchedule", {0, 200, 5, 5}, {17, 0, 11, 12}},
        // The same frames shown more slowly: 45 a second (9 frames in 200 ms) ...
        Schedule{"ThreeQuarterSpeedMakesFortyFiveASecond",
                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                 {23, 22, 22, 22, 23, 22, 22, 22, 22, 23},
                 75},
        // ... and 30 a second (3 frames in 100 ms), with lateness made up as at full speed.
        Schedule{"HalfSpeedMakesThirtyASecond", {0, 0, 0, 0}, {34, 33, 33, 34}, 50},
        Schedule{"ALateFrameIsMadeUpAtHalfSpeed", {0, 5, 80, 5, 5}, {34, 28, 0, 0, 10}, 50},
        // Five frames behind is the limit at every speed: at half speed 150 ms late is made
        // up (frames due at 67, 100, 134, 167, 200 and 234 ms), where full speed would let it go.
        Schedule{"CatchingUpIsCountedInFrames",
                 {0, 180, 5, 5, 5, 5, 5, 5},
                 {34, 0, 0, 0, 0, 0, 0, 23},
                 50},
        Schedule{"ALongerStallStartsANewScheduleAtHalfSpeed", {0, 300, 5}, {34, 0, 28}, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// After a restart (the game was paused), the schedule begins again from the next frame.
TEST(FramePacer, ARestartForgetsTheTimeSpentPaused) {
    FramePacer pacer;
    EXPECT_EQ(pacer.restAt(1000), 17u);
    pacer.restart();
    EXPECT_EQ(pacer.restAt(9000), 17u) << "a new schedule, not 8000 ms of lateness";
    EXPECT_EQ(pacer.restAt(9017 + 4), 12u);
}

TEST(FramePacer, SurvivesTheTickCounterWrapping) {
    FramePacer pacer;
    const Uint32 nearTheEnd = 0xFFFFFFFFu - 5;
    EXPECT_EQ(pacer.restAt(nearTheEnd), 17u);
    EXPECT_EQ(pacer.restAt(nearTheEnd + 17 + 5), 12u);
}

// A new speed takes effect at once, with a schedule of its own from the next frame; what
// lies outside the speeds the pacer can keep is brought within them.
TEST(FramePacer, ANewSpeedStartsANewSchedule) {
    FramePacer pacer;
    EXPECT_EQ(pacer.restAt(1000), 17u);
    pacer.setSpeedPercent(50);
    EXPECT_EQ(pacer.restAt(1005), 34u) << "a new schedule from 1005 ms, not the old one's";
    EXPECT_EQ(pacer.restAt(1039), 33u);

    const std::pair<int, int> kept[] = {{100, 100}, {75, 75}, {50, 50}, {150, 100}, {0, 1}};
    for (const auto& [asked, got] : kept) {
        pacer.setSpeedPercent(asked);
        EXPECT_EQ(pacer.speedPercent(), got) << asked;
    }
}

// On the real clock: a second's frames with no work take one second at every speed (60, 45
// and 30 of them), and a busy machine only makes the rests overrun a little, never vanish.
TEST(FramePacer, ASecondsFramesTakeASecondOnTheRealClock) {
    SDL_InitSubSystem(SDL_INIT_TIMER);
    const std::pair<int, int> speeds[] = {{100, 60}, {75, 45}, {50, 30}};
    for (const auto& [percent, framesInASecond] : speeds) {
        FramePacer pacer;
        pacer.setSpeedPercent(percent);
        const Uint32 start = SDL_GetTicks();
        for (int frame = 0; frame < framesInASecond; ++frame)
            pacer.restUntilNextFrame();
        const Uint32 took = SDL_GetTicks() - start;
        EXPECT_GE(took, 990u) << percent << " %";
        EXPECT_LE(took, 2000u) << percent << " %";
    }
}

} // namespace
