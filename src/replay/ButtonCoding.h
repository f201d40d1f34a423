#pragma once
// The buttons of every frame, coded as runs: a run is a stretch of frames holding the same
// buttons, and most take one byte. The high four bits of a run's byte say which buttons:
// 1 to 15 are the sets held most recently before this run (1 the one before it), kept in order
// of last use; 0 means a set not among them, whose 18-bit mask follows in three bytes, lowest
// first. The low four bits are the run's length, 1 to 15 frames; 0 means 16 frames or more,
// the length less 16 following as an unsigned LEB128 number (seven bits a byte, lowest first).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

std::string codeButtons(const std::vector<uint32_t>& frames);
// Exactly `frames` frames from exactly these bytes; false, with the first thing wrong in problem,
// when the bytes say anything else.
bool decodeButtons(std::string_view coded, int64_t frames, std::vector<uint32_t>& decoded,
                   std::string& problem);
