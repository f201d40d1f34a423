#pragma once
// Verifying a replay: its game played again with no window and no sound, as fast as it goes,
// every state check compared and the claimed score and mission held against the game's. It
// prints "score=S mission=M frames=F" for the game as played, and a line on errors for each
// thing wrong.
#include <iosfwd>
#include <string>

// How it ends, as a program's exit status.
constexpr int kReplayHolds = 0;        // every check, the score and the mission as recorded
constexpr int kReplayDoesNotHold = 1;  // damaged or unreadable; or the game differs somewhere
constexpr int kReplayOfOtherRules = 2; // recorded under other rules of play, never played
constexpr int kReplayCannotStart = 3;  // no screen or pictures to play it with

// The bytes of a replay file, named for the messages, with the shell already up (the screen,
// the pictures as loaded) and no world standing.
int verifyReplay(const std::string& bytes, const std::string& name, std::ostream& out,
                 std::ostream& errors);
// The file read, the shell brought up on SDL's dummy drivers (unless SDL_VIDEODRIVER and
// SDL_AUDIODRIVER say otherwise) from the working directory's gfx/ and sfx/, the replay
// verified, and the shell shut down again.
int verifyReplayFile(const std::string& path, std::ostream& out, std::ostream& errors);
