/*
 * Plays animations draw by draw and compares the frame numbers, countdowns and states with
 * sequences worked out by hand, then draws through the engine onto a test display. Arming a frame
 * sets the countdown to the delay plus the frame's duration, and the tick that finds it at 0 moves
 * on, so a frame lasts delay + duration + 1 draws. The timing tests need no display or bitmaps;
 * the engine test must load both before it asks for surfaces.
 */
#include "SpriteFixtures.h"

#include "shell/BitmapBank.h"
#include "shell/Pictures.h"
#include "shell/Screen.h"
#include "sprites/render/AnimationRenderEngine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The timing tests follow frames by their place in the animation; what they show is no matter.
constexpr int kAnyPicture = picture::kChopperCentre;

// The frame each of n draws would show: the current frame, then one tick, as the engine does.
std::vector<int> framesShown(Animation& animation, int draws) {
    // The index is noted before the tick, so the first entry is the frame current at the call.
    // Each call moves the animation on by that many ticks; callers that ignore the result only
    // want the time to pass.
    std::vector<int> shown;
    for (int i = 0; i < draws; ++i) {
        shown.push_back(animation.currentIndex());
        animation.tick();
    }
    return shown;
}

// One row of the table. The length of shown sets how many draws are made, and stateAfter is
// checked after the last of their ticks. A maxLoops of 0 sets no limit.
struct Sequence {
    const char* name;
    Animation::Mode mode;
    uint8_t delay;
    uint16_t maxLoops;
    std::vector<uint8_t> durations;
    std::vector<int> shown;
    Animation::State stateAfter;
};

// With delay 1, durations 2, 0 and 1 give 4, 2 and 3 draws, after which the last frame stays. A
// limit of 1 allows one repeat: the loop shows 0 1 twice and rests on frame 0, while ping-pong
// returns to 0 once and rests on frame 1.
TEST(AnimationPlay, SequencesOfEachModeStartedBeforeTheFirstDraw) {
    // clang-format off
    const Sequence sequences[] = {
        {"loop, delay 1", Animation::PlayLoop, 1, 0, {0, 0, 0, 0},
         {0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1}, Animation::Playing},
        {"ping-pong, delay 0", Animation::PlayPingPong, 0, 0, {0, 0, 0},
         {0, 1, 2, 1, 0, 1, 2, 1}, Animation::Playing},
        {"once, durations 2 0 1, delay 1", Animation::PlayOnce, 1, 0, {2, 0, 1},
         {0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2}, Animation::Stopped},
        {"loop limited to 1", Animation::PlayLoop, 0, 1, {0, 0},
         {0, 1, 0, 1, 0, 0, 0}, Animation::Stopped},
        {"ping-pong limited to 1", Animation::PlayPingPong, 0, 1, {0, 0, 0},
         {0, 1, 2, 1, 0, 1, 1, 1}, Animation::Stopped},
    };
    // clang-format on
    for (const Sequence& s : sequences) {
        Animation animation(s.delay, s.mode, s.maxLoops);
        for (uint8_t duration : s.durations)
            animation.addFrame(kAnyPicture, duration);
        // Starting comes after the frames are added, since it arms the first frame with that
        // frame's duration.
        animation.start();
        EXPECT_EQ(framesShown(animation, static_cast<int>(s.shown.size())), s.shown) << s.name;
        EXPECT_EQ(animation.getState(), s.stateAfter) << s.name;
    }
}

TEST(AnimationPlay, PlayOnceStopsRightAfterTheLastFramesTimeAndCanPlayAgain) {
    Animation animation(0, Animation::PlayOnce, 0);
    animation.addFrame(kAnyPicture, 1);
    animation.addFrame(kAnyPicture, 1);
    animation.start();
    // Each frame lasts 0 + 1 + 1 = 2 draws, so three draws leave one for frame 1. The fourth tick
    // stops the animation without changing the index, and the next start goes back to frame 0.
    framesShown(animation, 3);
    EXPECT_EQ(animation.getState(), Animation::Playing); // one draw of the last frame to go
    framesShown(animation, 1);
    EXPECT_EQ(animation.getState(), Animation::Stopped);
    EXPECT_EQ(animation.currentIndex(), 1);
    animation.start();
    EXPECT_EQ(framesShown(animation, 4), (std::vector<int>{0, 0, 1, 1}));
}

TEST(AnimationPlay, ARestartAfterTheLoopLimitGetsAllItsLoopsAgain) {
    Animation animation(0, Animation::PlayLoop, 1);
    animation.addFrame(kAnyPicture, 0);
    animation.addFrame(kAnyPicture, 0);
    animation.start();
    // Two passes of two frames use up the single repeat. If start kept the old loop count, the
    // second run would stop sooner than the same six draws expect.
    framesShown(animation, 4);
    ASSERT_EQ(animation.getState(), Animation::Stopped);
    animation.start();
    EXPECT_EQ(framesShown(animation, 6), (std::vector<int>{0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(animation.getState(), Animation::Stopped);
}

// The same start call does two things here: after a pause it goes on from the current frame, after
// a stop it begins again at frame 0.
TEST(AnimationPlay, PauseKeepsTheFrameAndStopRewinds) {
    Animation animation(1, Animation::PlayLoop, 0);
    for (int i = 0; i < 3; ++i)
        animation.addFrame(kAnyPicture, 2);
    EXPECT_EQ(animation.getState(), Animation::Stopped);
    EXPECT_EQ(framesShown(animation, 3), (std::vector<int>{0, 0, 0})); // not started: still

    animation.start();
    EXPECT_EQ(animation.getCountdown(), 3);
    framesShown(animation, 5); // frame 0 for 4 draws, then frame 1
    ASSERT_EQ(animation.currentIndex(), 1);
    animation.pause();
    // This is 2, as one of frame 1's four draws is already spent. The start below arms it to 3
    // again, which tells a resumed frame from one that merely continues.
    const uint16_t countdown = animation.getCountdown();
    framesShown(animation, 10);
    EXPECT_EQ(animation.currentIndex(), 1);
    EXPECT_EQ(animation.getCountdown(), countdown);
    animation.start(); // resumes on the same frame with its full time again
    EXPECT_EQ(animation.getState(), Animation::Playing);
    EXPECT_EQ(animation.getCountdown(), 3);
    EXPECT_EQ(framesShown(animation, 5), (std::vector<int>{1, 1, 1, 1, 2}));

    animation.stop(); // the frame last shown stays put until the next start
    EXPECT_EQ(animation.getCountdown(), 0);
    EXPECT_EQ(framesShown(animation, 2), (std::vector<int>{2, 2}));
    animation.start();
    EXPECT_EQ(framesShown(animation, 5), (std::vector<int>{0, 0, 0, 0, 1}));
}

TEST(AnimationPlay, SetFrameArmsThatFrameAndLeavesTheState) {
    Animation animation(1, Animation::PlayLoop, 0);
    animation.addFrame(kAnyPicture, 0);
    animation.addFrame(kAnyPicture, 5);
    // Works on an animation that was never started: the countdown becomes delay 1 plus duration 5,
    // and the state stays Stopped.
    animation.setFrame(1);
    EXPECT_EQ(animation.currentIndex(), 1);
    EXPECT_EQ(animation.getCountdown(), 6);
    EXPECT_EQ(animation.getState(), Animation::Stopped);
    animation.setDelay(3); // counts from the next time a frame is armed
    EXPECT_EQ(animation.getCountdown(), 6);
}

TEST(AnimationEngine, DrawsTheCurrentFrameThenTicks) {
    SDL_Surface* display = openTestDisplay();
    loadTestBitmaps();
    const Uint32 white = rgb(255, 255, 255);
    GameSprite sprite;
    auto* engine = new AnimationRenderEngine;
    sprite.setRenderEngine(engine);
    sprite.setX(100);
    sprite.setY(100);

    // An empty animation draws nothing and does not tick.
    engine->getAnimation()->start();
    SDL_FillRect(display, nullptr, white);
    EXPECT_FALSE(engine->draw());
    // Starting with no frames still arms the default delay of 1; a tick would have brought it to
    // 0.
    EXPECT_EQ(engine->getAnimation()->getCountdown(), 1);
    EXPECT_EQ(engine->getSurface(), nullptr);
    EXPECT_EQ(sprite.getWidth(), 0);

    // Two keyed pictures of different sizes, played with the engine's defaults.
    int first = 0;
    // Neither search checks for the end of the list, so it must hold two keyed pictures of
    // different widths. The widths have to differ for getWidth to tell the frames apart.
    while (!picture::kFiles[first].keyed)
        ++first;
    int second = first + 1;
    while (!picture::kFiles[second].keyed || surfaceOf(second)->w == surfaceOf(first)->w)
        ++second;
    Animation* animation = engine->getAnimation();
    animation->addFrame(first, 0);
    animation->addFrame(second, 0);
    animation->start();
    // The default delay of 1 gives each frame two draws, and the fifth shows the loop coming
    // round.
    const std::vector<int> expected = {first, first, second, second, first};
    for (int bitmap : expected) {
        // Surface and size are read before the draw, because its tick may already move on to the
        // next frame.
        EXPECT_EQ(engine->getSurface(), surfaceOf(bitmap));
        EXPECT_EQ(sprite.getWidth(), surfaceOf(bitmap)->w);
        EXPECT_EQ(sprite.getHeight(), surfaceOf(bitmap)->h);
        EXPECT_TRUE(engine->draw());
    }

    // What landed on the screen is the picture, keyed pixels left white.
    SDL_Surface* shown = engine->getSurface();
    // The fifth draw was the first of this frame's two, so the draw below still shows the surface
    // fetched above, and its tick then moves on. White removes what earlier draws left.
    SDL_FillRect(display, nullptr, white);
    engine->draw();
    for (int x = 0; x < shown->w; ++x)
        for (int y = 0; y < shown->h; ++y) {
            // Raw pixel values are compared, which works only while picture and display share one
            // pixel format.
            const Uint32 expectedPixel = isColourKey(shown, x, y) ? white : getPixel(shown, x, y);
            ASSERT_EQ(getPixel(display, 100 + x, 100 + y), expectedPixel) << x << "," << y;
        }
}

} // namespace
