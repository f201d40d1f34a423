#pragma once
// What a platform adds around the game's shell: the window, how events come in, the
// gamepad's layout, pause, frame pacing, and how the program leaves. The shell and the frame
// loop call these few functions at named points; the game's own files never ask which
// platform they run on.
//
// Platform.cpp holds what every platform shares. The rest is each platform's own, in a
// folder of its name (desktop/, console/, web/), and the build picks the one it needs.
#include "platform/PadBindings.h"

#include <SDL.h>
#include <string>

namespace platform {

// ---- Start-up and the window (each platform's own) ---------------------------------------
// Before SDL starts: what the SDL layer underneath should know from the start.
void setUpVideoDefaults();
// Between SDL's start and the video mode: false, after one line on stderr, when the game
// cannot be shown (no display, a broken window icon). Otherwise names the window and sizes it.
bool prepareWindow();
// Once the screen exists: full screen if the player asked for it at start.
void openWindow(SDL_Surface* screen);
// F11 and Alt+Enter.
void toggleFullscreen(SDL_Surface* screen);
// Between one file loaded at start-up and the next: a moment for the page, so that loading
// dozens of pictures never keeps it from drawing or answering; nothing where the game has
// the machine to itself.
void loadingStep();

// ---- The screen's size, the player's choice where the platform has a window (each its own) --
// Each takes effect at once, in the running game, and shows the whole picture again.
// Whether full screen is the player's to switch here: on a desktop; not on the console or a
// handheld's bare screen (PortMaster), whose screen is all there is, nor on the page, whose
// own button and keys do it.
bool offersFullscreen();
// Whether the window fills the screen now; false where full screen is not offered.
bool isFullscreen();
void setFullscreen(bool on);
// The largest whole multiple of 320 x 240 the window may take on this desktop, with room for
// its frame; 0 where the window's size is not the player's to choose: the console, a bare
// screen, the page, and the classic SDL 1.2, whose window is always the screen's own size.
int largestWindowScale();
// 0: automatic (the size the window opened at: the largest that fits, up to 3, unless the
// player set SDL12COMPAT_WINDOW_SCALING); 1 to largestWindowScale(): that multiple. A larger
// one takes the largest, as on a desktop smaller than the one it was chosen on. In full screen
// the choice waits for the window to come back.
void setWindowScale(int scale);
// The multiple chosen last (0: automatic), as far as it fits.
int windowScale();

// ---- The gamepad (shared) -------------------------------------------------------------------
// Joystick 0 as it opens, or null as it closes: its layout is decided here, each time.
void openGamepad(SDL_Joystick* pad);
// Whether joystick 0 holds the console button (by the handheld's numbers) in its layout.
bool isPadButtonHeld(int consoleButton);
// A press of the button that stands for START in joystick 0's layout, on any joystick.
bool isStartButtonPress(const SDL_Event& event);
bool hasGamepad();
// Which of joystick 0's own buttons stand for fire, START, SELECT and the volume: its layout's
// own until the player chooses others (for the layout joystick 0 is read in; bindings for
// another layout are ignored).
const PadBindings& padBindings();
void setPadBindings(const PadBindings& bindings);
// The first of joystick 0's own buttons held now that may be bound, or -1.
int padButtonHeld();
// START and SELECT held together: the handheld's way to ask to quit.
bool quitCombinationHeld();

// ---- What the player plays with (each platform's own) --------------------------------------
// The controls the title's hints speak of: the keyboard, a pad (joystick 0 is open), the
// page's touch controls; or the title picture's own words, which the console keeps.
enum class Controls { AsPictured, Keyboard, Pad, Touch };
Controls controlsInUse();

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
enum class NextStep { NextFrame, Paused, AnotherGame, Quit };
// After every frame of play: Paused while the game stands still (the player's pause key, or
// the window out of sight or out of focus), for the screens around the game to show the pause;
// AnotherGame when the platform's own means asked for a new game.
NextStep betweenFrames();
bool isPaused();
// The player chose to play on from the pause's own menu.
void resume();
// The pause is shown (the page says so), or over.
void pauseShown(bool shown);
// Time spent away from the frames (paused, in the options) is nobody's frame.
void restartPacing();

// ---- What the player is looking at --------------------------------------------------------
enum class Scene { Title, Play, Paused, GameOver };
// The run moved on to another scene (shared: the pause shows its own, then this one again).
void sceneChanged(Scene scene);
// Each platform's own: a page follows the scene in its note, and tells a screen reader.
void showScene(Scene scene);
// A moment worth saying to a player who cannot see the screen ("New high score: 12300").
void announce(const std::string& words);

// ---- The player's files (each platform's own) -------------------------------------------
// What a player keeps from run to run: the score table, and the settings.
enum class Keeps { Scores, Settings };
// The folder where this platform keeps them, by its own convention; it may not exist yet.
// Empty where a run keeps nothing (the console), or where there is no place for them.
std::string folderFor(Keeps what);
// A file in one of those folders has just been saved: where the folder is only a copy of
// the lasting storage (the page's), the copy goes there now.
void filesSaved();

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
// The same for the options (the page's "Options" button), taken on the title.
bool takeOptionsRequest();
// Called last, after SDL has shut down. A console with a menu program hands the machine back
// to it and does not return; everywhere else there is nothing left to do.
void leaveToMenu();

} // namespace platform
