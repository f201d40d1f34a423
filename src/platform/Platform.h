#pragma once
// What a platform adds around the game's shell: the window and its display check, full
// screen, pause, frame pacing, the gamepad layout and the quit combination. The shell and
// the frame loop call these few functions at named points; the game's own files never ask
// which platform they run on.
//
// Platform.cpp holds what every platform shares. The window is each platform's own:
// desktop/DesktopWindow.cpp here, and the build picks the one it needs.
#include <SDL.h>

namespace platform {

// ---- The window (one per platform) ------------------------------------------------------
// Before SDL starts: what the SDL layer underneath should know from the start.
void setUpVideoDefaults();
// Between SDL's start and the video mode: false, after one line on stderr, when nothing the
// game draws would be seen (no display). Otherwise names the window and sizes it.
bool prepareWindow();
// Once the screen exists: full screen if the player asked for it at start.
void openWindow(SDL_Surface* screen);
void toggleFullscreen(SDL_Surface* screen);

// ---- Events, shared -----------------------------------------------------------------------
// Every event that the title or a frame reads passes here first. True when the platform used
// it - a full-screen key, a change of the window's focus, and in play a pause key - so the
// title does not take it for a start input.
bool noticeTitleEvent(const SDL_Event& event);
bool noticeFrameEvent(const SDL_Event& event);
// START and SELECT held together: the handheld's way to ask to quit.
bool quitCombinationHeld();

// ---- Time, shared --------------------------------------------------------------------------
// The title's rest between empty polls of the event queue: short enough to answer within a
// frame, long enough that waiting costs next to nothing.
void restWhileIdle();
// In place of a fixed pause at the end of every frame: 60 frames a second everywhere.
void restUntilNextFrame();
// Between frames: while the game is paused, shows the sign and waits for the player. False
// when a quit was asked for meanwhile.
bool holdWhilePaused();

} // namespace platform
