/* Rotorstorm's SDL 1.2 timer for the browser, built in the dummy timer's slot.
 *
 * SDL_Delay hands the page back to the browser for that long (Asyncify unwinds the game's
 * stack and resumes it from a timeout), so a waiting game never freezes the tab. There is
 * no thread for SDL's alarm timers; the game does not use them.
 *
 * Licensed like SDL itself: GNU LGPL 2.1 or later. */
#include "SDL_config.h"

#include "SDL_timer.h"
#include "../SDL_timer_c.h"
#include "../SDL_systimer.h"

#include <emscripten.h>

static double start_ms;

void SDL_StartTicks(void)
{
	start_ms = emscripten_get_now();
}

Uint32 SDL_GetTicks(void)
{
	return (Uint32)(emscripten_get_now() - start_ms);
}

void SDL_Delay(Uint32 ms)
{
	emscripten_sleep(ms);
}

int SDL_SYS_TimerInit(void)
{
	return 0;
}

void SDL_SYS_TimerQuit(void)
{
}

int SDL_SYS_StartTimer(void)
{
	SDL_SetError("no alarm timers in the browser build");
	return -1;
}

void SDL_SYS_StopTimer(void)
{
}
