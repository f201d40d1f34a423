#pragma once
// Mono 16-bit PCM WAV files at the mixer's rate.
#include <string>
#include <vector>

constexpr int kSampleRate = 22050;
// Loudest sample after normalising: about -3 dBFS.
constexpr double kPeakLevel = 0.708;

// Scales the sound so its loudest sample sits at kPeakLevel, softens its first and last
// few milliseconds so it starts and stops without a click, and writes it.
bool writeWav(const std::string& path, std::vector<double> samples);
