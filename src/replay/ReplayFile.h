#pragma once
// A replay file: a short plain-text header, one "key value" a line, then the coded buttons and
// the state checks as bytes, then a last line with a CRC-32 of everything before it.
//
//     rotorstorm replay 2       the file's format
//     version 1.0.0             the game that recorded it
//     rules 1                   the rules of play it was recorded under (game/RulesVersion.h)
//     level normal              easy, normal or hard
//     speed 100                 the game speed, per cent: 100, 75 or 50
//     initials ANN
//     score 1300                as the game ended
//     mission 1                 the mission being played as it ended
//     frames 2850
//     date 2026-12-18
//     first-mission 1           a practice game may start later
//     practice no               yes: a practice game, kept out of the tables (format 2 on)
//     draws 0                   the random sequence's place as it began
//     checks 47                 state checks, one per 60 frames
//     buttons 5                 bytes of coded buttons (ButtonCoding.h), which follow this line
//     <buttons><checks, four bytes each, lowest first>crc32 89abcdef
//
// The body is bytes, not text: a busy ten-minute game must fit 16 KB, and the checksum catches
// any damage a text coding would have guarded against. The header stays readable as it is.
#include "replay/Replay.h"

#include <string>
#include <string_view>

// No replay is larger: a day of play as busy as a busy ten minutes is about 2.5 MB.
constexpr std::size_t kMaxReplayFileBytes = std::size_t{4} << 20;
// The draws a run may have made before a game, which playing its replay skips: at some 80 draws
// a frame, about 250 hours of play in one run (and half a minute to skip them all).
constexpr uint64_t kMaxDrawsBefore = UINT32_MAX;
constexpr int kReplayFormat = 2; // format 1 had no practice line

struct ReplayReading {
    enum class Verdict {
        Read,
        Damaged,    // not a replay, cut short, junk, a wrong checksum, a value that cannot be
        OtherRules, // recorded under other rules of play, or in a format this game cannot read
    };
    Verdict verdict = Verdict::Damaged;
    std::string problem; // one line, unless Read
    Replay replay;       // only when Read
};

std::string replayFileBytes(const Replay& replay);
ReplayReading readReplayFile(std::string_view bytes);
