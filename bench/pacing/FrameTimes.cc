// Preloaded into the real game to time its frames: every copy of the playfield to the screen
// ends one frame. At exit it writes the frame rate and the spread of the frame times to the
// file named by ROTORSTORM_FRAME_LOG (one "key=value" per line), for scripts/measure-pacing.sh.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <vector>

namespace {
constexpr int kPlayfieldLeft = 64, kPlayfieldWidth = 192, kPlayfieldHeight = 240;

// Declared before the reporter below, so it is destroyed after the report is written.
std::vector<double> ends;

double secondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const size_t at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[at];
}

void report() {
    const char* path = std::getenv("ROTORSTORM_FRAME_LOG");
    if (!path || ends.size() < 3)
        return;
    std::vector<double> gaps;
    for (size_t i = 1; i < ends.size(); ++i)
        gaps.push_back((ends[i] - ends[i - 1]) * 1000.0);
    double mean = 0;
    for (double gap : gaps)
        mean += gap;
    mean /= static_cast<double>(gaps.size());
    double variance = 0;
    for (double gap : gaps)
        variance += (gap - mean) * (gap - mean);
    const double deviation = std::sqrt(variance / static_cast<double>(gaps.size()));
    // Frames per second in each whole second, to show how steady the rate is.
    std::vector<double> perSecond;
    const double start = ends.front();
    size_t counted = 0;
    for (int second = 1; start + second <= ends.back(); ++second) {
        size_t upTo = counted;
        while (upTo < ends.size() && ends[upTo] < start + second)
            ++upTo;
        perSecond.push_back(static_cast<double>(upTo - counted));
        counted = upTo;
    }
    FILE* out = std::fopen(path, "w");
    if (!out)
        return;
    const double span = ends.back() - ends.front();
    std::fprintf(out, "frames=%zu\nseconds=%.3f\nfps=%.2f\n", ends.size(), span,
                 static_cast<double>(gaps.size()) / span);
    std::fprintf(out, "frame_ms_mean=%.3f\nframe_ms_sd=%.3f\nframe_ms_min=%.3f\n", mean, deviation,
                 percentile(gaps, 0.0));
    std::fprintf(out, "frame_ms_p99=%.3f\nframe_ms_max=%.3f\n", percentile(gaps, 0.99),
                 percentile(gaps, 1.0));
    if (!perSecond.empty())
        std::fprintf(out, "fps_per_second_min=%.0f\nfps_per_second_max=%.0f\n",
                     percentile(perSecond, 0.0), percentile(perSecond, 1.0));
    // Game time against real time: ten seconds of game are 600 frames, wherever they start.
    constexpr size_t kTenSecondsOfFrames = 600;
    if (ends.size() > kTenSecondsOfFrames) {
        std::vector<double> spans;
        for (size_t i = 0; i + kTenSecondsOfFrames < ends.size(); ++i)
            spans.push_back(ends[i + kTenSecondsOfFrames] - ends[i]);
        std::fprintf(out, "seconds_per_600_frames_min=%.3f\nseconds_per_600_frames_max=%.3f\n",
                     percentile(spans, 0.0), percentile(spans, 1.0));
    }
    std::fclose(out);
}

struct ReportAtExit {
    ~ReportAtExit() { report(); }
} reportAtExit;
} // namespace

extern "C" void SDL_UpdateRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h) {
    using Real = void (*)(SDL_Surface*, Sint32, Sint32, Uint32, Uint32);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_UpdateRect"));
    real(screen, x, y, w, h);
    if (x == kPlayfieldLeft && y == 0 && w == kPlayfieldWidth && h == kPlayfieldHeight)
        ends.push_back(secondsNow());
}
