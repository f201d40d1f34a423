/* Rotorstorm's SDL 1.2 audio driver for the browser, built in the dummy driver's slot.
 *
 * There is no mixing thread: the page's AudioWorklet says when it has played a block, and
 * websdl_audio_mix runs the application's callback (SDL_mixer's) to mix the next one on the
 * page's thread, between two of the game's frames; the worklet plays it a few blocks later.
 *
 * Licensed like SDL itself: GNU LGPL 2.1 or later. */
#include "SDL_config.h"

#include "SDL_audio.h"
#include "../SDL_audio_c.h"
#include "../SDL_sysaudio.h"

#include <emscripten.h>

/* SDL's headers leave the drivers to say what a driver function's first argument is. */
#define _THIS SDL_AudioDevice *_this

#define WEBAUD_DRIVER_NAME "web"
/* Blocks of about 12 ms (a power of two of samples): the page keeps several queued, so small
 * blocks cost no safety, and a shot mixed into a fresh block is heard sooner. */
#define WEBAUD_MS_PER_BLOCK 12

/* The page's side, in library_websdl.js. Opening returns the rate the page plays at
 * (the one asked for where the browser allows it), or 0 without Web Audio. */
extern int websdl_audio_open(int freq);
extern void websdl_audio_start(int channels, int samples);
extern void websdl_audio_close(void);

struct SDL_PrivateAudioData {
	Uint8 *mixbuf;
};

static SDL_AudioDevice *web_audio = NULL; /* the one device, for the page's pulls */

static int WEBAUD_Available(void)
{
	return 1;
}

/* Called by the page for each block it plays; returns the block, spec.size bytes of
 * signed 16-bit samples, interleaved. */
EMSCRIPTEN_KEEPALIVE Uint8 *websdl_audio_mix(void)
{
	SDL_AudioDevice *audio = web_audio;
	if (!audio || !audio->hidden->mixbuf)
		return NULL;
	SDL_memset(audio->hidden->mixbuf, audio->spec.silence, audio->spec.size);
	if (!audio->paused)
		audio->spec.callback(audio->spec.userdata, audio->hidden->mixbuf, audio->spec.size);
	return audio->hidden->mixbuf;
}

static int WEBAUD_OpenAudio(_THIS, SDL_AudioSpec *spec)
{
	int samples = 1;
	int freq;

	spec->format = AUDIO_S16SYS;
	if (spec->channels > 2)
		spec->channels = 2;
	freq = websdl_audio_open(spec->freq);
	if (freq <= 0) {
		SDL_SetError("this browser has no Web Audio");
		return -1;
	}
	spec->freq = freq;
	while (samples * 2 * 1000 <= WEBAUD_MS_PER_BLOCK * freq)
		samples *= 2;
	spec->samples = samples;
	SDL_CalculateAudioSpec(spec);

	_this->hidden->mixbuf = SDL_malloc(spec->size);
	if (!_this->hidden->mixbuf) {
		websdl_audio_close();
		SDL_OutOfMemory();
		return -1;
	}
	websdl_audio_start(spec->channels, spec->samples);
	web_audio = _this;
	return 1; /* no thread: the page pulls */
}

static void WEBAUD_CloseAudio(_THIS)
{
	websdl_audio_close();
	web_audio = NULL;
	SDL_free(_this->hidden->mixbuf);
	_this->hidden->mixbuf = NULL;
}

static void WEBAUD_DeleteDevice(SDL_AudioDevice *device)
{
	SDL_free(device->hidden);
	SDL_free(device);
}

static SDL_AudioDevice *WEBAUD_CreateDevice(int devindex)
{
	SDL_AudioDevice *device = SDL_calloc(1, sizeof *device);
	if (device)
		device->hidden = SDL_calloc(1, sizeof *device->hidden);
	if (!device || !device->hidden) {
		SDL_free(device);
		SDL_OutOfMemory();
		return NULL;
	}
	device->OpenAudio = WEBAUD_OpenAudio;
	device->CloseAudio = WEBAUD_CloseAudio;
	device->free = WEBAUD_DeleteDevice;
	return device;
}

/* Named for the slot it fills; SDL_AUDIODRIVER=web picks it, as does no setting at all. */
AudioBootStrap DUMMYAUD_bootstrap = {
	WEBAUD_DRIVER_NAME, "Rotorstorm's Web Audio output",
	WEBAUD_Available, WEBAUD_CreateDevice
};
