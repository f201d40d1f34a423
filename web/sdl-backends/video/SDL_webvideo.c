/* Rotorstorm's SDL 1.2 video driver for the browser, built in the dummy driver's slot.
 *
 * The display is plain memory at the depth the game asks for (16-bit 565 for Rotorstorm),
 * so every blit, colour key and pixel read is SDL's own code, exactly as on a desktop.
 * SDL_UpdateRect converts the rectangle to RGBA for the page, which puts it on the canvas at
 * the display's next refresh; key, focus and visibility events from the page come back
 * through SDL's event queue.
 *
 * Licensed like SDL itself: GNU LGPL 2.1 or later. */
#include "SDL_config.h"

#include "SDL_video.h"
#include "../SDL_sysvideo.h"
#include "../SDL_pixels_c.h"
#include "../../events/SDL_events_c.h"

/* SDL's headers leave the drivers to say what a driver function's first argument is. */
#define _THIS SDL_VideoDevice *_this

#define WEBVID_DRIVER_NAME "web"

/* The page's side, in library_websdl.js. */
extern int websdl_canvas_open(int width, int height);
extern void websdl_canvas_draw(const Uint32 *rgba, int width, int x, int y, int w, int h);
extern int websdl_next_event(int *value);
extern int websdl_fullscreen(int on);
extern void websdl_close(void);
/* Hands the page back to the browser if the game has kept it for a whole refresh: a busy
 * polling loop must still let the page breathe (draw, take keys, play sound). */
extern void websdl_pump_yield(void);

/* What websdl_next_event returns; keep in step with library_websdl.js. */
enum {
	WEBEV_NONE = 0,
	WEBEV_KEY_DOWN = 1,
	WEBEV_KEY_UP = 2,
	WEBEV_FOCUS_GAINED = 3,
	WEBEV_FOCUS_LOST = 4,
	WEBEV_SHOWN = 5,
	WEBEV_HIDDEN = 6
};

struct SDL_PrivateVideoData {
	void *pixels;    /* the display surface's memory */
	Uint32 *rgba;    /* the canvas's copy, 4 bytes a pixel */
	Uint32 *lookup;  /* 16-bit pixel -> RGBA, made once per mode with SDL_GetRGB */
	int w, h;
};

static int WEB_Available(void)
{
	return 1;
}

static int WEB_VideoInit(_THIS, SDL_PixelFormat *vformat)
{
	vformat->BitsPerPixel = 16;
	vformat->BytesPerPixel = 2;
	return 0;
}

static SDL_Rect **WEB_ListModes(_THIS, SDL_PixelFormat *format, Uint32 flags)
{
	return (SDL_Rect **)-1; /* any size: the page scales the canvas */
}

static void WEB_FreeBuffers(_THIS)
{
	struct SDL_PrivateVideoData *data = _this->hidden;
	SDL_free(data->pixels);
	SDL_free(data->rgba);
	SDL_free(data->lookup);
	data->pixels = NULL;
	data->rgba = NULL;
	data->lookup = NULL;
}

/* RGBA in memory order, as ImageData wants it, through the same SDL_GetRGB the desktop's
 * screenshots use. */
static Uint32 WEB_RGBAOf(SDL_PixelFormat *format, Uint32 pixel)
{
	Uint8 r, g, b;
	SDL_GetRGB(pixel, format, &r, &g, &b);
	return (Uint32)r | (Uint32)g << 8 | (Uint32)b << 16 | 0xff000000u;
}

/* Every 16-bit pixel's RGBA. A channel's value depends on its own bits alone, so one
 * SDL_GetRGB per value of each channel makes the whole table: quick enough for the start-up,
 * which a phone's browser counts. */
static void WEB_FillLookup(Uint32 *lookup, SDL_PixelFormat *format)
{
	Uint32 red[256], green[256], blue[256];
	Uint32 value, pixel;

	for (value = 0; value <= format->Rmask >> format->Rshift; ++value)
		red[value] = WEB_RGBAOf(format, value << format->Rshift) & 0x000000ffu;
	for (value = 0; value <= format->Gmask >> format->Gshift; ++value)
		green[value] = WEB_RGBAOf(format, value << format->Gshift) & 0x0000ff00u;
	for (value = 0; value <= format->Bmask >> format->Bshift; ++value)
		blue[value] = WEB_RGBAOf(format, value << format->Bshift) & 0x00ff0000u;
	for (pixel = 0; pixel < 65536; ++pixel)
		lookup[pixel] = red[(pixel & format->Rmask) >> format->Rshift] |
		                green[(pixel & format->Gmask) >> format->Gshift] |
		                blue[(pixel & format->Bmask) >> format->Bshift] | 0xff000000u;
}

static SDL_Surface *WEB_SetVideoMode(_THIS, SDL_Surface *current, int width, int height,
                                     int bpp, Uint32 flags)
{
	struct SDL_PrivateVideoData *data = _this->hidden;

	/* 16 and 32 bits are drawn directly; SDL converts any other depth through a shadow. */
	if (bpp != 32)
		bpp = 16;
	WEB_FreeBuffers(_this);
	data->pixels = SDL_calloc(width * height, bpp / 8);
	data->rgba = SDL_calloc(width * height, sizeof(Uint32));
	if (!data->pixels || !data->rgba) {
		WEB_FreeBuffers(_this);
		SDL_OutOfMemory();
		return NULL;
	}
	if (!SDL_ReallocFormat(current, bpp, 0, 0, 0, 0)) {
		WEB_FreeBuffers(_this);
		return NULL;
	}
	if (bpp == 16) {
		data->lookup = SDL_malloc(65536 * sizeof(Uint32));
		if (!data->lookup) {
			WEB_FreeBuffers(_this);
			SDL_OutOfMemory();
			return NULL;
		}
		WEB_FillLookup(data->lookup, current->format);
	}
	if (!websdl_canvas_open(width, height)) {
		WEB_FreeBuffers(_this);
		SDL_SetError("the page has no canvas for the game");
		return NULL;
	}
	current->flags = SDL_SWSURFACE | (flags & SDL_FULLSCREEN);
	current->w = data->w = width;
	current->h = data->h = height;
	current->pitch = width * (bpp / 8);
	current->pixels = data->pixels;
	return current;
}

static void WEB_ConvertRect(_THIS, const SDL_Rect *rect)
{
	struct SDL_PrivateVideoData *data = _this->hidden;
	SDL_Surface *screen = _this->screen;
	int x, y;

	for (y = rect->y; y < rect->y + rect->h; ++y) {
		Uint32 *to = data->rgba + y * data->w + rect->x;
		if (data->lookup) {
			const Uint16 *from = (const Uint16 *)data->pixels + y * data->w + rect->x;
			for (x = 0; x < rect->w; ++x)
				to[x] = data->lookup[from[x]];
		} else {
			const Uint32 *from = (const Uint32 *)data->pixels + y * data->w + rect->x;
			for (x = 0; x < rect->w; ++x)
				to[x] = WEB_RGBAOf(screen->format, from[x]);
		}
	}
}

static void WEB_UpdateRects(_THIS, int numrects, SDL_Rect *rects)
{
	struct SDL_PrivateVideoData *data = _this->hidden;
	int i;

	for (i = 0; i < numrects; ++i) {
		SDL_Rect rect = rects[i];
		if (rect.w == 0 || rect.h == 0)
			continue;
		WEB_ConvertRect(_this, &rect);
		websdl_canvas_draw(data->rgba, data->w, rect.x, rect.y, rect.w, rect.h);
	}
}

static int WEB_SetColors(_THIS, int firstcolor, int ncolors, SDL_Color *colors)
{
	return 1;
}

static int WEB_AllocHWSurface(_THIS, SDL_Surface *surface)
{
	return -1;
}

static void WEB_FreeHWSurface(_THIS, SDL_Surface *surface)
{
}

static int WEB_LockHWSurface(_THIS, SDL_Surface *surface)
{
	return 0;
}

static void WEB_UnlockHWSurface(_THIS, SDL_Surface *surface)
{
}

/* The page shows the game full screen, scaled with sharp pixels; the browser allows it only
 * shortly after a key press or click, which is when a game asks. */
static int WEB_ToggleFullScreen(_THIS, int on)
{
	return websdl_fullscreen(on);
}

static void WEB_InitOSKeymap(_THIS)
{
}

static void WEB_PostKey(Uint8 state, int sym)
{
	SDL_keysym key;
	SDL_memset(&key, 0, sizeof key);
	key.sym = (SDLKey)sym;
	key.unicode = (state == SDL_PRESSED && sym < 128) ? sym : 0;
	SDL_PrivateKeyboard(state, &key);
}

static void WEB_PumpEvents(_THIS)
{
	int value;
	int type;

	websdl_pump_yield();
	while ((type = websdl_next_event(&value)) != WEBEV_NONE) {
		switch (type) {
		case WEBEV_KEY_DOWN:
			WEB_PostKey(SDL_PRESSED, value);
			break;
		case WEBEV_KEY_UP:
			WEB_PostKey(SDL_RELEASED, value);
			break;
		case WEBEV_FOCUS_GAINED:
			SDL_PrivateAppActive(1, SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS);
			break;
		case WEBEV_FOCUS_LOST:
			SDL_PrivateAppActive(0, SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS);
			break;
		case WEBEV_SHOWN:
			SDL_PrivateAppActive(1, SDL_APPACTIVE);
			break;
		case WEBEV_HIDDEN:
			SDL_PrivateAppActive(0, SDL_APPACTIVE);
			break;
		}
	}
}

static void WEB_VideoQuit(_THIS)
{
	WEB_FreeBuffers(_this);
	if (_this->screen)
		_this->screen->pixels = NULL;
	websdl_close();
}

static void WEB_DeleteDevice(SDL_VideoDevice *device)
{
	SDL_free(device->hidden);
	SDL_free(device);
}

static SDL_VideoDevice *WEB_CreateDevice(int devindex)
{
	SDL_VideoDevice *device = SDL_calloc(1, sizeof *device);
	if (device)
		device->hidden = SDL_calloc(1, sizeof *device->hidden);
	if (!device || !device->hidden) {
		SDL_free(device);
		SDL_OutOfMemory();
		return NULL;
	}
	device->VideoInit = WEB_VideoInit;
	device->ListModes = WEB_ListModes;
	device->SetVideoMode = WEB_SetVideoMode;
	device->SetColors = WEB_SetColors;
	device->UpdateRects = WEB_UpdateRects;
	device->VideoQuit = WEB_VideoQuit;
	device->AllocHWSurface = WEB_AllocHWSurface;
	device->LockHWSurface = WEB_LockHWSurface;
	device->UnlockHWSurface = WEB_UnlockHWSurface;
	device->FreeHWSurface = WEB_FreeHWSurface;
	device->ToggleFullScreen = WEB_ToggleFullScreen;
	device->InitOSKeymap = WEB_InitOSKeymap;
	device->PumpEvents = WEB_PumpEvents;
	device->free = WEB_DeleteDevice;
	return device;
}

/* Named for the slot it fills; SDL_VIDEODRIVER=web picks it, as does no setting at all. */
VideoBootStrap DUMMY_bootstrap = {
	WEBVID_DRIVER_NAME, "Rotorstorm's browser canvas",
	WEB_Available, WEB_CreateDevice
};
