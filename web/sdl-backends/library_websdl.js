// The page's half of Rotorstorm's SDL backends (video/, audio/, joystick/): the canvas,
// the keys, focus and visibility, Web Audio and the Gamepad API. Linked with
// --js-library; the C half calls these functions by name.
//
// Licensed like SDL itself: GNU LGPL 2.1 or later.

var LibraryWebSDL = {
  $WebSDL: {
    canvas: null,
    context: null,
    image: null,       // an ImageData over the driver's RGBA copy, rebuilt if memory moves
    events: [],        // [type, value] pairs waiting for SDL_PumpEvents
    listening: false,
    heldKeys: {},      // KeyboardEvent.code -> the SDL key sent when it went down
    audio: null,       // the mixer's output once it is open: rate, block size, context
    gesture: false,    // the browser lets sound start only after a click or key

    // Event types; keep in step with SDL_webvideo.c.
    KEY_DOWN: 1, KEY_UP: 2, FOCUS_GAINED: 3, FOCUS_LOST: 4, SHOWN: 5, HIDDEN: 6,

    // KeyboardEvent.code -> SDLKey. By position, so a key always comes up as the key it
    // went down as, whatever the layout or Shift does in between.
    keys: (function () {
      var keys = {
        ArrowUp: 273, ArrowDown: 274, ArrowRight: 275, ArrowLeft: 276,
        Insert: 277, Home: 278, End: 279, PageUp: 280, PageDown: 281,
        Backspace: 8, Tab: 9, Enter: 13, Pause: 19, Escape: 27, Space: 32, Delete: 127,
        Quote: 39, Comma: 44, Minus: 45, Period: 46, Slash: 47, Semicolon: 59, Equal: 61,
        BracketLeft: 91, Backslash: 92, BracketRight: 93, Backquote: 96,
        NumpadDecimal: 266, NumpadDivide: 267, NumpadMultiply: 268, NumpadSubtract: 269,
        NumpadAdd: 270, NumpadEnter: 271, NumpadEqual: 272,
        ShiftRight: 303, ShiftLeft: 304, ControlRight: 305, ControlLeft: 306,
        AltRight: 307, AltLeft: 308, MetaRight: 309, MetaLeft: 310
      };
      for (var i = 0; i < 26; ++i) keys['Key' + String.fromCharCode(65 + i)] = 97 + i;
      for (var d = 0; d < 10; ++d) {
        keys['Digit' + d] = 48 + d;
        keys['Numpad' + d] = 256 + d;
      }
      for (var f = 1; f <= 15; ++f) keys['F' + f] = 281 + f;
      return keys;
    })(),
    // Keys the browser keeps: reloading and its developer tools.
    browserKeys: { F5: true, F12: true },

    post: function (type, value) {
      WebSDL.events.push(type, value || 0);
    },

    // A key from the keyboard or the page's touch controls.
    key: function (code, down) {
      if (down) {
        var sym = WebSDL.keys[code];
        if (sym === undefined || WebSDL.heldKeys[code] !== undefined) return false;
        WebSDL.heldKeys[code] = sym;
        WebSDL.post(WebSDL.KEY_DOWN, sym);
      } else {
        var held = WebSDL.heldKeys[code];
        if (held === undefined) return false;
        delete WebSDL.heldKeys[code];
        WebSDL.post(WebSDL.KEY_UP, held);
      }
      return true;
    },

    userGesture: function () {
      WebSDL.gesture = true;
      WebSDLAudioOutput();
    },

    listen: function () {
      if (WebSDL.listening || Module['websdlNoInput']) return;
      WebSDL.listening = true;
      window.addEventListener('keydown', function (event) {
        WebSDL.userGesture();
        if (WebSDL.browserKeys[event.code] || event.metaKey) return;
        if (event.repeat) { // SDL 1.2 sends no repeats unless asked
          if (WebSDL.keys[event.code] !== undefined) event.preventDefault();
          return;
        }
        if (WebSDL.key(event.code, true)) event.preventDefault();
      });
      window.addEventListener('keyup', function (event) {
        if (WebSDL.key(event.code, false)) event.preventDefault();
      });
      window.addEventListener('pointerdown', WebSDL.userGesture);
      window.addEventListener('touchstart', WebSDL.userGesture, { passive: true });
      // Everything held is let go when the page loses the keyboard; SDL does the same.
      window.addEventListener('blur', function () {
        WebSDL.heldKeys = {};
        WebSDL.post(WebSDL.FOCUS_LOST);
      });
      window.addEventListener('focus', function () { WebSDL.post(WebSDL.FOCUS_GAINED); });
      document.addEventListener('visibilitychange', function () {
        WebSDL.post(document.hidden ? WebSDL.HIDDEN : WebSDL.SHOWN);
      });
      Module['websdlKey'] = WebSDL.key; // the page's touch controls press keys too
    }
  },

  websdl_canvas_open__deps: ['$WebSDL', '$WebSDLAudioOutput'],
  websdl_canvas_open: function (width, height) {
    var canvas = Module['canvas'] || document.getElementById('canvas');
    if (!canvas) return 0;
    canvas.width = width;
    canvas.height = height;
    WebSDL.canvas = canvas;
    WebSDL.context = canvas.getContext('2d');
    WebSDL.image = null;
    WebSDL.listen();
    return 1;
  },

  websdl_canvas_draw__deps: ['$WebSDL'],
  websdl_canvas_draw: function (rgba, width, x, y, w, h) {
    var canvas = WebSDL.canvas;
    var image = WebSDL.image;
    if (!image || image.data.buffer !== HEAPU8.buffer || image.pointer !== rgba) {
      var bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * canvas.height * 4);
      image = WebSDL.image = new ImageData(bytes, width, canvas.height);
      image.pointer = rgba;
    }
    WebSDL.context.putImageData(image, 0, 0, x, y, w, h);
    if (Module['onFrameDrawn']) Module['onFrameDrawn'](x, y, w, h);
  },

  // Whatever SDL believes, the page knows whether it is full screen (the player may have
  // left with Escape), so this goes by the page.
  websdl_fullscreen__deps: ['$WebSDL'],
  websdl_fullscreen: function (on) {
    var target = Module['fullscreenTarget'] || WebSDL.canvas;
    if (!target || !target.requestFullscreen) return 0;
    var change = document.fullscreenElement ? document.exitFullscreen()
                                            : target.requestFullscreen();
    change.catch(function () {}); // refused without a recent key press: nothing changes
    return 1;
  },

  websdl_next_event__deps: ['$WebSDL'],
  websdl_next_event: function (valuePointer) {
    if (WebSDL.events.length === 0) return 0;
    var type = WebSDL.events.shift();
    HEAP32[valuePointer >> 2] = WebSDL.events.shift();
    return type;
  },

  websdl_close__deps: ['$WebSDL'],
  websdl_close: function () {
    WebSDL.canvas = null;
    WebSDL.image = null;
  },

  // The mixer opens at start, but the browser's audio output is made only at the player's
  // first key press or click, as browsers allow: before that nothing plays and nothing is
  // asked of the mixer. Every current browser plays 8 to 96 kHz as asked.
  websdl_audio_open__deps: ['$WebSDL'],
  websdl_audio_open: function (freq) {
    if (!(window.AudioContext || window.webkitAudioContext)) return 0;
    var rate = freq >= 8000 && freq <= 96000 ? freq : 44100;
    WebSDL.audio = { rate: rate, channels: 0, samples: 0, context: null, node: null, blocks: 0 };
    Module['websdlAudio'] = WebSDL.audio;
    return rate;
  },

  websdl_audio_start__deps: ['$WebSDL', '$WebSDLAudioOutput'],
  websdl_audio_start: function (channels, samples) {
    WebSDL.audio.channels = channels;
    WebSDL.audio.samples = samples;
    if (WebSDL.gesture) WebSDLAudioOutput();
  },

  $WebSDLAudioOutput__deps: ['$WebSDL', 'websdl_audio_mix'],
  $WebSDLAudioOutput: function () {
    var audio = WebSDL.audio;
    if (!audio || !audio.samples || audio.context) return;
    var Context = window.AudioContext || window.webkitAudioContext;
    try {
      audio.context = new Context({ sampleRate: audio.rate });
    } catch (e) {
      console.warn('Rotorstorm plays without sound: this browser has no ' + audio.rate + ' Hz output');
      audio.samples = 0;
      return;
    }
    var channels = audio.channels;
    var node = audio.context.createScriptProcessor(audio.samples, 0, channels);
    node.onaudioprocess = function (event) {
      var output = event.outputBuffer;
      var block = _websdl_audio_mix();
      for (var c = 0; c < channels; ++c) {
        var out = output.getChannelData(c);
        if (!block) { out.fill(0); continue; }
        var from = (block >> 1) + c;
        for (var i = 0; i < out.length; ++i, from += channels) out[i] = HEAP16[from] / 32768;
      }
      audio.blocks++;
    };
    node.connect(audio.context.destination);
    audio.node = node;
    if (audio.context.state === 'suspended') audio.context.resume();
  },

  websdl_audio_close__deps: ['$WebSDL'],
  websdl_audio_close: function () {
    var audio = WebSDL.audio;
    if (!audio) return;
    if (audio.node) audio.node.disconnect();
    if (audio.context) audio.context.close();
    WebSDL.audio = null;
  },

  // The first gamepad in the handheld's numbering: 0-7 the d-pad (only the four straight
  // directions are used; two at once make a diagonal), 8 START, 9 SELECT, 13 fire,
  // 16 and 17 volume up and down.
  websdl_gamepad_read: function (buttons, count) {
    HEAPU8.fill(0, buttons, buttons + count);
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    var pad = null;
    for (var i = 0; i < pads.length && !pad; ++i)
      if (pads[i] && pads[i].connected) pad = pads[i];
    if (!pad) return;
    var pressed = function (index) {
      return index < pad.buttons.length && pad.buttons[index].pressed;
    };
    var axis = function (index) { return index < pad.axes.length ? pad.axes[index] : 0; };
    var deadZone = 0.5; // half way: a resting stick never flies the helicopter
    var set = function (button, on) { if (on) HEAPU8[buttons + button] = 1; };
    set(0, pressed(12) || axis(1) <= -deadZone);
    set(4, pressed(13) || axis(1) >= deadZone);
    set(2, pressed(14) || axis(0) <= -deadZone);
    set(6, pressed(15) || axis(0) >= deadZone);
    set(8, pressed(9));
    set(9, pressed(8));
    set(13, pressed(0) || pressed(1));
    set(16, pressed(5));
    set(17, pressed(4));
  }
};

mergeInto(LibraryManager.library, LibraryWebSDL);
