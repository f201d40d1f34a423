#pragma once
#include <SDL.h>
#include <cstdint>
#include <string>

// A fingerprint of what a 16-bit surface shows: FNV-1a 64 over the pixel values, row by
// row from the top left, each value fed low byte first. It depends only on the values, so
// the same picture gives the same digest whatever the pitch or the machine's byte order.
uint64_t screenDigest(SDL_Surface* surface);
// The same over the whole screen, except that the pixels of cover are read from underneath
// (a picture of the screen's size in the same format) instead of the screen: the digest of
// the screen as it would be if what stands in cover had never been drawn over underneath.
uint64_t screenDigestUnder(SDL_Surface* screen, const SDL_Rect& cover, SDL_Surface* underneath);
// The same over one rectangle of the surface only.
uint64_t areaDigest(SDL_Surface* surface, const SDL_Rect& area);
std::string digestText(uint64_t digest); // 16 lower-case hex digits
