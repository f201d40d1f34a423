#include "shell/Sound.h"

#include "shell/Buttons.h"
#include "shell/DataFolder.h"
#include "shell/HeldButtons.h"

#include "ScratchFolder.h"
#include "TestDisplay.h"

#include <SDL_mixer.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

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

// Everything the sound module says on stderr while loading the sounds of the working folder.
std::string loadSoundsSaying() {
    ::testing::internal::CaptureStderr();
    loadSounds();
    return ::testing::internal::GetCapturedStderr();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

TEST(SoundWithoutFiles, MissingSoundFilesLeaveTheGameSilentAndAreEachNamedOnce) {
    openTestDisplay();
    ScratchFolder folder;
    const std::vector<std::string> lines = linesOf(loadSoundsSaying());
    for (int index = 0; index < kSoundCount; ++index)
        playSound(index);
    playSoundOn(kSoundMachineGun, 1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    freeSounds();

    ASSERT_EQ(lines.size(), static_cast<size_t>(kSoundCount));
    for (int index = 0; index < kSoundCount; ++index)
        EXPECT_EQ(lines[index], "rotorstorm: the sound " + fullPathOf(kSoundFiles[index]) +
                                    " is missing; that effect stays silent");
}

// A mono WAV file of a few silent frames, in the given format: 1 is integer PCM, 3 float.
std::string wavFile(Uint16 formatTag, Uint16 bitsPerSample) {
    constexpr Uint32 kRate = 22050, kFrames = 64;
    const Uint16 frameBytes = bitsPerSample / 8;
    const Uint32 dataBytes = kFrames * frameBytes;
    std::string bytes;
    auto put = [&bytes](Uint32 value, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes.push_back(static_cast<char>(value >> (8 * byte)));
    };
    bytes += "RIFF";
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(formatTag, 2);
    put(1, 2); // mono
    put(kRate, 4);
    put(kRate * frameBytes, 4);
    put(frameBytes, 2);
    put(bitsPerSample, 2);
    bytes += "data";
    put(dataBytes, 4);
    bytes.append(dataBytes, '\0');
    return bytes;
}

struct SoundFile {
    std::string bytes;
    bool plays;
};

// Sounds as players replace them: what editors export, and a file that is not a WAV.
TEST(ReplacedSounds, EachUnusableOneIsNamedOnOneLineWithTheReasonAndTheFormatsThatWork) {
    constexpr Uint16 kPcm = 1, kFloat = 3;
    const SoundFile files[kSoundCount] = {
        {wavFile(kPcm, 16), true},    {wavFile(kPcm, 8), true},      {wavFile(kPcm, 24), false},
        {wavFile(kFloat, 32), false}, {"RIFF\x04\0\0\0WAVE", false},
    };
    openTestDisplay();
    ScratchFolder folder;
    for (int index = 0; index < kSoundCount; ++index)
        folder.write(kSoundFiles[index], files[index].bytes);

    const std::vector<std::string> lines = linesOf(loadSoundsSaying());
    std::vector<bool> playing;
    for (int index = 0; index < kSoundCount; ++index) {
        playSoundOn(index, index);
        playing.push_back(Mix_Playing(index) == 1);
    }
    freeSounds();

    size_t line = 0;
    for (int index = 0; index < kSoundCount; ++index) {
        EXPECT_EQ(playing[index], files[index].plays) << kSoundFiles[index];
        if (files[index].plays)
            continue;
        ASSERT_LT(line, lines.size()) << "nothing said about " << kSoundFiles[index];
        const std::string& said = lines[line++];
        const std::string named =
            "rotorstorm: cannot use the sound " + fullPathOf(kSoundFiles[index]) + " (";
        EXPECT_EQ(said.rfind(named, 0), 0u) << said;
        EXPECT_GT(said.find(')'), named.size() + 1) << "no reason in " << said;
        EXPECT_NE(said.find("16-bit or 8-bit PCM WAV"), std::string::npos) << said;
    }
    EXPECT_EQ(line, lines.size()) << "more lines than unusable sounds";
}

// Without a sound device every load fails for that alone: blaming the files would send the
// player to fix what is not broken.
TEST(SoundWithoutADevice, SaysNothingAboutTheFiles) {
    openTestDisplay();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const std::string said = loadSoundsSaying();
    freeSounds();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    EXPECT_EQ(said, "");
}

// Without a sound device the volume is still the player's to set and keep. (The mixer is not
// asked: the page's build of it divides by its count of channels, none, and stops the game;
// the page's checks play without Web Audio.)
TEST(SoundWithoutADevice, TheVolumeIsSetAndRememberedWithoutAMixer) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            openTestDisplay();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            loadSoundsSaying();
            HeldButtons buttons;
            setButtonSource(&buttons);
            setVolume(40);
            buttons.set(1u << kButtonVolumeUp);
            checkVolumeButtons();
            freeSounds();
            std::exit(getVolume() == 41 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
