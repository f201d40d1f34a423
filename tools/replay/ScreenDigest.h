#pragma once
#include <SDL.h>
#include <cstdint>
#include <string>

// A fingerprint of what a 16-bit surface shows: FNV-1a 64 over the pixel values, row by
// row from the top left, each value fed low byte first. It depends only on the values, so
// the same picture gives the same digest whatever the pitch or the machine's byte order.
uint64_t screenDigest(SDL_Surface* surface);
std::string digestText(uint64_t digest); // 16 lower-case hex digits
