#pragma once
// CRC-32, as zip and PNG check their bytes: a replay file's check of itself. It catches every
// change of one or two bits, any odd number of them, and any burst up to 32 bits long.
#include <cstddef>
#include <cstdint>
#include <string_view>

uint32_t crc32Of(std::string_view bytes);
