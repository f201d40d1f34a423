#pragma once
// Positions, speeds and accelerations are fixed point with 8 fractional bits: a "raw" value
// is 256 per pixel. Positive y points down the screen.
#include <cstdint>

constexpr int32_t kRawPerPixel = 256;

// Whole pixels of a raw value, rounded towards minus infinity (arithmetic shift).
constexpr int32_t rawToPixel(int32_t raw) {
    return raw >> 8;
}
constexpr int32_t pixelToRaw(int32_t pixel) {
    return pixel * kRawPerPixel;
}
