#pragma once
// What a platform adds around the game's shell: the window, how events come in, the
// gamepad's layout, pause, frame pacing, and how the program leaves. The shell and the frame
// loop call these few functions at named points; the game's own files never ask which
// platform they run on.
//
// Platform.cpp holds what every platform shares. The rest is each platform's own, in a
// folder of its name (desktop/, console/, web/), and the build picks the one it needs.
#include <SDL.h>

namespace platform {

// ---- Start-up and the window (each platform's own) ---------------------------------------
// Before SDL starts: what the SDL layer underneath should know from the start.
void setUpVideoDefaults();
// Between SDL's start and the video mode: false, after one line on stderr, when the game
// cannot be shown (no display, a broken window icon). Otherwise names the window and sizes it.
bool prepareWindow();
// Once the screen exists: full screen if the player asked for it at start.
void openWindow(SDL_Surface* screen);
void toggleFullscreen(SDL_Surface* screen);

// ---- The gamepad (shared) -------------------------------------------------------------------
// Joystick 0, or null: its layout is decided here, once, when it opens.
void openGamepad(SDL_Joystick* pad);
// Whether joystick 0 holds the console button (by the handheld's numbers) in its layout.
bool isPadButtonHeld(int consoleButton);
// A press of the button that stands for START in joystick 0's layout, on any joystick.
bool isStartButtonPress(const SDL_Event& event);
// START and SELECT held together: the handheld's way to ask to quit.
bool quitCombinationHeld();

// ---- Events: the one way in (shared) --------------------------------------------------------
enum class Phase { Title, Play };
// The next event that is the game's, or false when the queue is empty. On the way, the
// platform takes what is its own: the full-screen keys, the window manager's keys and
// modifier keys pressed alone, focus changes, the window being shown again (every screen is
// repainted then), and in play the pause keys. A quit request is always the game's.
bool nextEvent(SDL_Event& event, Phase phase);

// ---- Time (shared) ----------------------------------------------------------------------------
// The title's rest between empty polls of the event queue: short enough to answer within a
// frame, long enough that waiting costs next to nothing.
void restWhileIdle();
// In place of a fixed pause at the end of every frame: 60 frames a second of game time.
void restUntilNextFrame();

// ---- Between frames (shared) ------------------------------------------------------------------
enum class NextStep { NextFrame, AnotherGame, Quit };
// After every frame of play. While the game is paused, shows the sign and waits for the player
// (Quit when a quit was asked for meanwhile). Once the game-over screen has settled (its
// banner gone), offers another game where a run may hold more than one.
NextStep betweenFrames(bool gameOverSettled);
// Just before a frame's playfield is shown: the platform's own sign over it, if one is up.
void signOverPlayfield(SDL_Surface* screen);

// ---- What the player sees (each platform's own) ----------------------------------------------
// Whether the left-hand panel shows the lives left and the shield's time during play. The
// console keeps its panel as it always was, the picture alone.
bool showsLivesAndShield();

// ---- Another game, and leaving (each platform's own) ---------------------------------------
// The words of the sign that offers another game after game over ("PRESS START"), or null
// where a run holds exactly one game.
const char* anotherGameSign();
// A new game asked for by the platform's own means (the page's "New game" button), at any
// time: true once per request; never where there are no such means.
bool takeNewGameRequest();
// Called last, after SDL has shut down. A console with a menu program hands the machine back
// to it and does not return; everywhere else there is nothing left to do.
void leaveToMenu();

} // namespace platform
