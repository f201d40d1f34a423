/* Rotorstorm's SDL 1.2 timer for the browser, built in the dummy timer's slot.
 *
 * SDL_Delay hands the page back to the browser (Asyncify unwinds the game's stack), and the
 * page resumes the game on the display's refresh nearest to the end of the delay, so a
 * frame paced by SDL_Delay is drawn just as the display shows it. A waiting game never
 * freezes the tab. There is no thread for SDL's alarm timers; the game does not use them.
 *
 * Licensed like SDL itself: GNU LGPL 2.1 or later. */
#include "SDL_config.h"

#include "SDL_timer.h"
#include "../SDL_timer_c.h"
#include "../SDL_systimer.h"

/* The page's side, in library_websdl.js: the clock (ms, as performance.now() counts them,
 * but the time of the refresh being drawn while the game runs for one) and the sleep. */
extern double websdl_now(void);
extern void websdl_sleep(Uint32 ms);

static double start_ms;

void SDL_StartTicks(void)
{
	start_ms = websdl_now();
}

Uint32 SDL_GetTicks(void)
{
	return (Uint32)(websdl_now() - start_ms);
}

void SDL_Delay(Uint32 ms)
{
	websdl_sleep(ms);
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
