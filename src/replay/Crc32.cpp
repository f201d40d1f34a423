#include "replay/Crc32.h"

namespace {
constexpr uint32_t kReversedPolynomial = 0xEDB88320;

// One byte's worth of the remainder, bit by bit; a replay is a few kilobytes, so no table.
uint32_t stepByte(uint32_t crc, unsigned char byte) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit)
        crc = (crc >> 1) ^ (kReversedPolynomial & (0u - (crc & 1u)));
    return crc;
}
} // namespace

uint32_t crc32Of(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (char byte : bytes)
        crc = stepByte(crc, static_cast<unsigned char>(byte));
    return ~crc;
}
