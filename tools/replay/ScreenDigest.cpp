#include "ScreenDigest.h"

#include <cstdio>

namespace {
constexpr uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ULL;
constexpr uint64_t kFnvPrime = 0x100000001b3ULL;

uint64_t mixByte(uint64_t hash, uint8_t byte) {
    return (hash ^ byte) * kFnvPrime;
}
} // namespace

uint64_t screenDigest(SDL_Surface* surface) {
    uint64_t hash = kFnvOffsetBasis;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint16*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint16 value = row[x];
            hash = mixByte(hash, static_cast<uint8_t>(value & 0xff));
            hash = mixByte(hash, static_cast<uint8_t>(value >> 8));
        }
    }
    SDL_UnlockSurface(surface);
    return hash;
}

std::string digestText(uint64_t digest) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}
