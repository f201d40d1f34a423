/*
 * Builds each effect as a vector of doubles, one value per output sample, by summing oscillators
 * and filtered noise under decaying envelopes. Values need not stay within 1.0, because writeWav
 * later scales by the measured peak, so only the balance between the layers matters here. Noise
 * sources and filters are local to each call and start from constants, so nothing carries over
 * from one sound to the next.
 */
#include "SoundArt.h"

#include "Prng.h"
#include "WavFile.h"

#include <cmath>

namespace sound {
namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// The fraction is cut off: 0.075 s gives 1653 samples, not 1653.75.
std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

// A square wave softened by averaging with its own sine, less buzzy than a bare square.
double softSquare(double phase) {
    const double s = std::sin(phase);
    return 0.6 * (s >= 0 ? 1.0 : -1.0) + 0.4 * s;
}

// One-pole low-pass filter for shaping noise.
struct LowPass {
    // amount is the share of the gap to the input closed per call: with 0.35, a step from 0 to 1
    // gives 0.35, then 0.5775. Smaller values give a duller sound. Each call advances state, so
    // call it once per sample.
    double amount, state = 0.0;
    double operator()(double in) { return state += amount * (in - state); }
};

} // namespace

std::vector<double> laserZap() {
    std::vector<double> out(samplesFor(0.14));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / out.size();
        // Falls from 2100 Hz to about 499 Hz. Summing it into phase keeps the wave continuous
        // while the pitch moves.
        const double freq = 1800.0 * std::exp(-2.2 * t) + 300.0;
        phase += kTwoPi * freq / kSampleRate;
        out[i] = softSquare(phase) * (1.0 - t) * (1.0 - t);
    }
    return out;
}

std::vector<double> enemyShot() {
    std::vector<double> out(samplesFor(0.26));
    double phase = 0.0, wobble = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / out.size();
        wobble += kTwoPi * 38.0 / kSampleRate;
        const double freq = (1500.0 - 1280.0 * t) * (1.0 + 0.05 * std::sin(wobble));
        phase += kTwoPi * freq / kSampleRate;
        // phase is never wrapped at a full turn, so halving it gives a steady tone one octave
        // down.
        const double body = 0.7 * std::sin(phase) + 0.3 * softSquare(phase * 0.5);
        out[i] = body * std::pow(1.0 - t, 1.4);
    }
    return out;
}

std::vector<double> explosion() {
    std::vector<double> out(samplesFor(1.3)); // long enough for the rumble to die away
    Prng noise(0xb00a);
    LowPass crackle{0.35}, roar{0.06};
    double rumblePhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double seconds = double(i) / kSampleRate;
        const double white = noise.unit() * 2.0 - 1.0;
        const double burst = crackle(white) * std::exp(-seconds * 9.0);
        // The heavy filtering in roar takes away most of the level, which the factor 3 partly
        // restores.
        const double body = roar(white) * 3.0 * std::exp(-seconds * 3.2);
        rumblePhase += kTwoPi * (62.0 - 22.0 * seconds) / kSampleRate;
        const double rumble =
            std::sin(rumblePhase) * std::exp(-seconds * 2.6) * std::min(1.0, seconds * 60.0);
        out[i] = 0.55 * burst + 0.6 * body + 0.55 * rumble;
    }
    return out;
}

std::vector<double> clank() {
    std::vector<double> out(samplesFor(0.22));
    // Inharmonic partials, as a struck plate rings, each dying at its own pace.
    static const double kPartials[4][3] = {
        {612.0, 1.0, 22.0}, {1457.0, 0.6, 30.0}, {2213.0, 0.45, 40.0}, {3390.0, 0.3, 55.0}};
    Prng noise(0xc1a2);
    LowPass tick{0.5};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double seconds = double(i) / kSampleRate;
        double s = 0.0;
        // Each row holds frequency, level and decay rate. The frequencies are fixed, so phase
        // comes straight from time without a running sum.
        for (const auto& p : kPartials)
            s += p[1] * std::sin(kTwoPi * p[0] * seconds) * std::exp(-seconds * p[2]);
        s += tick(noise.unit() * 2.0 - 1.0) * 1.2 * std::exp(-seconds * 160.0);
        out[i] = s;
    }
    return out;
}

std::vector<double> machineGunShot() {
    // Short enough to finish before the cannon fires again, so restarts never cut a tail.
    std::vector<double> out(samplesFor(0.075));
    Prng noise(0x6a11);
    LowPass crack{0.55}, thump{0.08};
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double seconds = double(i) / kSampleRate;
        const double white = noise.unit() * 2.0 - 1.0;
        // Sinks from 180 Hz to about 112 Hz; a sound longer than 0.2 s would take this frequency
        // below zero.
        phase += kTwoPi * (180.0 - 900.0 * seconds) / kSampleRate;
        const double pop = std::sin(phase) * std::exp(-seconds * 45.0);
        out[i] = 0.8 * crack(white) * std::exp(-seconds * 70.0) +
                 0.9 * thump(white) * 4.0 * std::exp(-seconds * 40.0) + 0.7 * pop;
    }
    return out;
}

} // namespace sound
