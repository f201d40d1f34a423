#include "shell/Sound.h"

#include "shell/Buttons.h"
#include "shell/HeldButtons.h"

#include "TestDisplay.h"

#include <SDL_mixer.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int kMixingChannels = 8;

// The mixer opened on the dummy audio driver with the build tree's sound files.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        openTestDisplay();
        loadSounds();
        setButtonSource(&buttons);
    }

    void TearDown() override {
        setButtonSource(nullptr);
        freeSounds();
    }

    void holdFor(int frames, uint32_t mask) {
        buttons.set(mask);
        for (int frame = 0; frame < frames; ++frame)
            checkVolumeButtons();
        buttons.set(0);
    }

    int mixerVolume() const { return Mix_Volume(-1, -1); }

    HeldButtons buttons;
};

constexpr uint32_t kUp = 1u << kButtonVolumeUp;
constexpr uint32_t kDown = 1u << kButtonVolumeDown;
constexpr int kWholeRange = kMaxVolume + 10;

TEST_F(SoundTest, EachHeldFrameMovesTheVolumeOneStepAndTheMixerFollows) {
    holdFor(kWholeRange, kDown);
    ASSERT_EQ(getVolume(), 0);
    struct Step {
        uint32_t held;
        int frames;
        int volume;
    };
    const Step steps[] = {
        {kUp, 1, 1},
        {kUp, 9, 10},
        {kDown, 3, 7},
        {0, 5, 7},
        {kUp | kDown, 4, 11},           // volume-up wins when both are held
        {kUp, kWholeRange, kMaxVolume}, // stops at the top...
        {kUp | kDown, 3, kMaxVolume},   // ...and volume-down is not looked at meanwhile
        {kDown, 1, kMaxVolume - 1},
        {kDown, kWholeRange, 0}, // stops at the bottom
        {kDown, 2, 0},
    };
    for (const Step& step : steps) {
        holdFor(step.frames, step.held);
        EXPECT_EQ(getVolume(), step.volume) << "after holding " << step.held;
        EXPECT_EQ(mixerVolume(), step.volume);
    }
}

TEST_F(SoundTest, ARepeatedSoundOnOneChannelRestartsInsteadOfPilingUp) {
    playSoundOn(kSoundMachineGun, 1);
    playSoundOn(kSoundMachineGun, 1);
    EXPECT_EQ(Mix_Playing(1), 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SoundTest, ANinthSoundAtOnceFindsNoFreeChannelAndIsDropped) {
    for (int started = 0; started < kMixingChannels + 1; ++started)
        playSound(kSoundExplosion);
    EXPECT_EQ(Mix_Playing(-1), kMixingChannels);
}

TEST(SoundWithoutFiles, MissingSoundFilesLeaveTheGameSilentNotBroken) {
    openTestDisplay();
    char* here = getcwd(nullptr, 0);
    std::string empty = ::testing::TempDir() + "rotorstorm_no_sfx_XXXXXX";
    ASSERT_NE(mkdtemp(empty.data()), nullptr);
    ASSERT_EQ(chdir(empty.c_str()), 0);
    loadSounds();
    for (int index = 0; index < kSoundCount; ++index)
        playSound(index);
    playSoundOn(kSoundMachineGun, 1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    freeSounds();
    ASSERT_EQ(chdir(here), 0);
    std::free(here);
    rmdir(empty.c_str());
}

} // namespace
