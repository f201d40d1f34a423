/*
 * Hashes the pixels of a 16-bit surface into one number, which digestText spells as text. The
 * three public digests differ only in the rectangle they walk and in the cover they pass to
 * digest. An empty cover means that no pixel is read from underneath.
 */
#include "ScreenDigest.h"

#include <cstdio>

namespace {
constexpr uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ULL;
constexpr uint64_t kFnvPrime = 0x100000001b3ULL;

uint64_t mixByte(uint64_t hash, uint8_t byte) {
    // The product wraps at 64 bits, as FNV-1a expects.
    return (hash ^ byte) * kFnvPrime;
}

Uint16 pixelOf(SDL_Surface* surface, int x, int y) {
    // The pitch counts bytes, so the row is found on a byte pointer before x counts pixels.
    return reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(surface->pixels) +
                                           y * surface->pitch)[x];
}

bool contains(const SDL_Rect& area, int x, int y) {
    return x >= area.x && y >= area.y && x < area.x + area.w && y < area.y + area.h;
}

// FNV-1a over the pixels of area, row by row; each pixel comes from underneath where it lies
// in cover, from surface everywhere else.
uint64_t digest(SDL_Surface* surface, const SDL_Rect& area, const SDL_Rect& cover,
                SDL_Surface* underneath) {
    uint64_t hash = kFnvOffsetBasis;
    // Both may be the same surface; SDL's locks nest, so it is unlocked as often as it is locked.
    // Nothing clips area, which must lie within the surfaces.
    SDL_LockSurface(surface);
    SDL_LockSurface(underneath);
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            const Uint16 value =
                contains(cover, x, y) ? pixelOf(underneath, x, y) : pixelOf(surface, x, y);
            // Shifts instead of memory order: 0x1234 feeds 0x34, then 0x12.
            hash = mixByte(hash, static_cast<uint8_t>(value & 0xff));
            hash = mixByte(hash, static_cast<uint8_t>(value >> 8));
        }
    SDL_UnlockSurface(underneath);
    SDL_UnlockSurface(surface);
    return hash;
}

SDL_Rect wholeOf(SDL_Surface* surface) {
    return {0, 0, static_cast<Uint16>(surface->w), static_cast<Uint16>(surface->h)};
}

constexpr SDL_Rect kNothing = {0, 0, 0, 0};
} // namespace

uint64_t screenDigest(SDL_Surface* surface) {
    return digest(surface, wholeOf(surface), kNothing, surface);
}

uint64_t screenDigestUnder(SDL_Surface* screen, const SDL_Rect& cover, SDL_Surface* underneath) {
    return digest(screen, wholeOf(screen), cover, underneath);
}

uint64_t areaDigest(SDL_Surface* surface, const SDL_Rect& area) {
    return digest(surface, area, kNothing, surface);
}

std::string digestText(uint64_t digest) {
    // Sixteen digits and the terminating zero; small values are padded with zeros.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}
