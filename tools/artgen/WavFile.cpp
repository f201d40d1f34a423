/*
 * Turns raw samples of any level into a complete WAV file. The samples are faded at both ends,
 * measured for their peak, then scaled while being written behind a header whose sizes are worked
 * out beforehand from the sample count.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.008;

// Shifting and masking puts the low byte first whatever the host's byte order.
void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

bool writeWav(const std::string& path, std::vector<double> samples) {
    const auto n = samples.size();
    // Capped at half the sound so the fades never overlap; with 0 or 1 samples both lengths are
    // zero and the loops are skipped.
    const auto fadeIn =
        std::min<std::size_t>(n / 2, static_cast<std::size_t>(kFadeInSeconds * kSampleRate));
    const auto fadeOut =
        std::min<std::size_t>(n / 2, static_cast<std::size_t>(kFadeOutSeconds * kSampleRate));
    for (std::size_t i = 0; i < fadeIn; ++i)
        samples[i] *= double(i) / fadeIn;
    for (std::size_t i = 0; i < fadeOut; ++i)
        samples[n - 1 - i] *= double(i) / fadeOut;
    double peak = 0.0;
    for (double s : samples)
        peak = std::max(peak, std::fabs(s));
    // Measured after the fades, so the peak is that of what gets written. Silence gets gain 0
    // instead of a division by zero.
    const double gain = peak > 0.0 ? kPeakLevel / peak : 0.0;

    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(n * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 36 header bytes plus the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (double s : samples)
        put16(out, static_cast<std::uint16_t>(
                       static_cast<std::int16_t>(std::lround(s * gain * 32767.0))));
    return static_cast<bool>(out);
}
