// The generated sound effects: loadable by the mixer, not clipped, no click at either end.
#include "TestDisplay.h"
#include "shell/Sound.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The format fields stay 0 and the samples stay empty when readWav rejects the header or meets no
// matching chunk, so an unreadable file fails the format checks instead of passing unnoticed.
struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

// Little-endian: the bytes 22 56 00 00 (hex) give 0x5622, which is 22050. Going through uint8_t
// stops a negative char from smearing its sign over the higher bytes. The caller must make sure
// that at + 3 is inside the buffer.
std::uint32_t read32(const std::vector<char>& b, std::size_t at) {
    return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8 | std::uint8_t(b[at + 2]) << 16 |
           std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

// Walks the RIFF chunks for the format and the data.
Wav readWav(const char* path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> b{std::istreambuf_iterator<char>(in), {}};
    Wav wav;
    if (b.size() < 12 || std::string(b.data(), 4) != "RIFF" ||
        std::string(b.data() + 8, 4) != "WAVE")
        return wav;
    // Chunks start after the 12-byte RIFF header; the condition guarantees that a whole id and
    // size can be read.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.data() + at, 4);
        const std::uint32_t size = read32(b, at + 4);
        if (id == "fmt ") {
            wav.channels = std::uint8_t(b[at + 10]) | std::uint8_t(b[at + 11]) << 8;
            wav.rate = static_cast<int>(read32(b, at + 12));
            wav.bits = std::uint8_t(b[at + 22]) | std::uint8_t(b[at + 23]) << 8;
        } else if (id == "data") {
            // Bounded by the chunk and by the file, so a truncated file yields the samples it has
            // and an odd last byte is dropped.
            for (std::size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < b.size(); i += 2)
                wav.samples.push_back(
                    static_cast<std::int16_t>(std::uint8_t(b[i]) | std::uint8_t(b[i + 1]) << 8));
        }
        // RIFF pads odd-sized chunks to an even length: a size of 5 moves on by 14 bytes, not 13.
        at += 8 + size + (size & 1);
    }
    return wav;
}

TEST(GeneratedSounds, EveryEffectLoadsThroughTheMixer) {
    openTestDisplay();
    // The mixer converts each effect to the open device's format while loading, so the device must
    // be opened first.
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128), 0) << Mix_GetError();
    for (const char* path : kSoundFiles) {
        // The final 1 hands the SDL_RWops to the mixer, which closes it.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
        EXPECT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        if (chunk) {
            EXPECT_GT(chunk->alen, 0u) << path;
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
}

TEST(GeneratedSounds, LevelsPeakNearMinus3dBWithoutClippingOrClicks) {
    constexpr int kFullScale = 32767;
    for (const char* path : kSoundFiles) {
        SCOPED_TRACE(path);
        const Wav wav = readWav(path);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.rate, 22050);
        EXPECT_EQ(wav.bits, 16);
        // Must stop the test here, because front() and back() below are undefined on an empty
        // vector.
        ASSERT_GT(wav.samples.size(), 100u);
        int peak = 0;
        for (std::int16_t s : wav.samples)
            peak = std::max(peak, std::abs(int(s)));
        // -3 dBFS is about 0.71 of full scale; allow the last step of rounding either way.
        EXPECT_LT(peak, kFullScale);
        EXPECT_GT(peak, kFullScale * 0.65);
        EXPECT_LT(peak, kFullScale * 0.75);
        // Starting or stopping far from zero is heard as a click.
        EXPECT_LT(std::abs(int(wav.samples.front())), kFullScale / 100);
        // Integer division makes the limit 327, so the end samples must lie within -326 to 326.
        EXPECT_LT(std::abs(int(wav.samples.back())), kFullScale / 100);
    }
}

} // namespace
