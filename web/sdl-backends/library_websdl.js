// The page's half of Rotorstorm's SDL backends (video/, audio/, timer/, joystick/): the
// canvas and the display's refresh, the game's keys, focus and visibility, Web Audio and the
// Gamepad API. Linked with --js-library; the C half calls these functions by name.
//
// Licensed like SDL itself: GNU LGPL 2.1 or later.

var LibraryWebSDL = {
  // Also needs $WebSDLRefresh, which needs this: the functions below name both.
  $WebSDL__deps: ['$WebSDLSound'],
  $WebSDL: {
    canvas: null,      // the page's canvas, at the game's size or a whole multiple of it
    context: null,
    frame: null,       // the game's picture at its own size, the canvas's source
    frameContext: null,
    image: null,       // an ImageData over the driver's RGBA copy, rebuilt if memory moves
    dirty: null,       // the part of the picture drawn since the last refresh: [x0, y0, x1, y1]
    events: [],        // [type, value] pairs waiting for SDL_PumpEvents
    listening: false,
    heldKeys: {},      // KeyboardEvent.code -> the SDL key sent when it went down

    // Event types; keep in step with SDL_webvideo.c.
    KEY_DOWN: 1, KEY_UP: 2, FOCUS_GAINED: 3, FOCUS_LOST: 4, SHOWN: 5, HIDDEN: 6,

    // KeyboardEvent.code -> SDLKey for the keys the game reads: flying, firing, starting,
    // pausing and the volume as they come; Escape and Backspace in its menus and initials;
    // and the letters (added by addLetters), digits and Shift, which a player may type as
    // initials or choose in the options for any action. A key always comes up as the key it
    // went down as, whatever the layout or Shift does in between. Every other key (Tab, the
    // function keys, Alt) is the browser's.
    keys: {
      ArrowUp: 273, ArrowDown: 274, ArrowRight: 275, ArrowLeft: 276,
      Space: 32, ControlLeft: 306, ControlRight: 305, ShiftLeft: 304, ShiftRight: 303,
      Enter: 13, NumpadEnter: 271, Pause: 19, Escape: 27, Backspace: 8,
      Equal: 61, Minus: 45, NumpadAdd: 270, NumpadSubtract: 269,
      Digit0: 48, Digit1: 49, Digit2: 50, Digit3: 51, Digit4: 52,
      Digit5: 53, Digit6: 54, Digit7: 55, Digit8: 56, Digit9: 57,
      Numpad0: 256, Numpad1: 257, Numpad2: 258, Numpad3: 259, Numpad4: 260,
      Numpad5: 261, Numpad6: 262, Numpad7: 263, Numpad8: 264, Numpad9: 265
    },
    addLetters: function () {
      for (var letter = 'a'.charCodeAt(0); letter <= 'z'.charCodeAt(0); ++letter)
        WebSDL.keys['Key' + String.fromCharCode(letter).toUpperCase()] = letter;
    },
    // A letter key is the letter the player's layout puts on it (the A of an AZERTY
    // keyboard, where a QWERTY one has Q), as the desktop game sees it; a layout without
    // Latin letters keeps the key's place.
    symOf: function (event) {
      var letter = event.key && event.key.length === 1 ? event.key.toLowerCase() : '';
      if (/^Key[A-Z]$/.test(event.code) && /^[a-z]$/.test(letter)) return letter.charCodeAt(0);
      return WebSDL.keys[event.code];
    },
    // While Ctrl (a fire key), Alt or Meta is held, a key is the browser's shortcut, but
    // the arrows still steer too: firing with Ctrl while flying must work.
    steering: { ArrowUp: true, ArrowDown: true, ArrowLeft: true, ArrowRight: true },

    post: function (type, value) {
      WebSDL.events.push(type, value || 0);
    },

    // A key from the keyboard, or from the page's touch controls, which name the key to
    // press (sym) where their code is one of their own.
    key: function (code, down, sym) {
      if (down) {
        if (sym === undefined) sym = WebSDL.keys[code];
        if (!sym || WebSDL.heldKeys[code] !== undefined) return false;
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

    // The window has the keyboard again: its focus event, or a key or click that could only
    // have come to a window that has it (some browsers send no focus event to a window
    // without a window manager).
    windowFocused: true,
    windowHasKeys: function () {
      if (WebSDL.windowFocused) return;
      WebSDL.windowFocused = true;
      WebSDL.post(WebSDL.FOCUS_GAINED);
    },

    releaseKeys: function () {
      for (var code in WebSDL.heldKeys) WebSDL.key(code, false);
    },

    // F11, or Alt+Enter as in the desktop game: the page goes full screen itself, while the
    // browser still counts the key press as the player's.
    isFullscreenKey: function (event) {
      return (event.code === 'F11' && !event.ctrlKey && !event.altKey && !event.metaKey) ||
             ((event.code === 'Enter' || event.code === 'NumpadEnter') && event.altKey &&
              !event.ctrlKey && !event.metaKey);
    },

    toggleFullscreen: function () {
      var target = Module['fullscreenTarget'] || WebSDL.canvas;
      if (!target || !target.requestFullscreen) return false;
      var change = document.fullscreenElement ? document.exitFullscreen()
                                              : target.requestFullscreen();
      change.catch(function () {}); // refused without a recent key press: nothing changes
      return true;
    },

    // Keys reach the game only while its canvas has the focus, so Tab, and every shortcut
    // with Ctrl, Alt or Meta, stay the browser's.
    onKeyDown: function (event) {
      WebSDLSound.start();
      WebSDL.windowHasKeys();
      if (WebSDL.isFullscreenKey(event)) {
        event.preventDefault();
        if (!event.repeat) WebSDL.toggleFullscreen();
        return;
      }
      var shortcut = (event.ctrlKey && !/^Control/.test(event.code)) || event.altKey ||
                     event.metaKey;
      if (shortcut) {
        if (WebSDL.steering[event.code] && !event.repeat) WebSDL.key(event.code, true);
        return;
      }
      if (WebSDL.keys[event.code] === undefined) return;
      // Ctrl also starts the browser's shortcuts, so its own press is left to the browser.
      if (!/^Control/.test(event.code)) event.preventDefault();
      // SDL 1.2 sends no repeats unless asked
      if (!event.repeat) WebSDL.key(event.code, true, WebSDL.symOf(event));
    },

    onKeyUp: function (event) {
      if (WebSDL.key(event.code, false) && !/^Control/.test(event.code)) event.preventDefault();
    },

    listen: function () {
      if (WebSDL.listening || Module['websdlNoInput']) return;
      WebSDL.listening = true;
      WebSDL.addLetters();
      var canvas = WebSDL.canvas;
      canvas.addEventListener('keydown', WebSDL.onKeyDown);
      // Released anywhere: a key let go after the focus moved on still comes up.
      window.addEventListener('keyup', WebSDL.onKeyUp);
      canvas.addEventListener('blur', WebSDL.releaseKeys);
      // A key elsewhere on the page, a click or a touch may start the sound too.
      window.addEventListener('keydown', function (event) {
        if (event.code !== 'Escape') WebSDLSound.start();
      });
      window.addEventListener('pointerdown', function () { WebSDLSound.start(); });
      window.addEventListener('touchend', function () { WebSDLSound.start(); }, { passive: true });
      window.addEventListener('click', function () { WebSDLSound.start(); });
      // Everything held is let go when the page loses the keyboard; SDL does the same.
      window.addEventListener('blur', function () {
        WebSDL.releaseKeys();
        WebSDL.windowFocused = false;
        WebSDL.post(WebSDL.FOCUS_LOST);
      });
      window.addEventListener('focus', WebSDL.windowHasKeys);
      canvas.addEventListener('pointerdown', WebSDL.windowHasKeys);
      document.addEventListener('visibilitychange', function () {
        WebSDL.post(document.hidden ? WebSDL.HIDDEN : WebSDL.SHOWN);
        if (!document.hidden) WebSDLRefresh.request();
      });
      Module['websdlKey'] = WebSDL.key; // the page's touch controls press keys too
      // The page says when the game itself gains or loses the keyboard (its canvas).
      Module['websdlFocus'] = function (gained) {
        if (!gained) WebSDL.releaseKeys();
        WebSDL.post(gained ? WebSDL.FOCUS_GAINED : WebSDL.FOCUS_LOST);
      };
      Module['websdlFullscreen'] = WebSDL.toggleFullscreen;
    },

    // The page may give its canvas a whole multiple of the game's size, in the screen's own
    // pixels: the game's pixels are then drawn that many times larger, each one a block of
    // whole screen pixels, and the browser shows the canvas as it is, without scaling it.
    // A canvas of any other size gets the game's own.
    openCanvas: function (width, height) {
      var canvas = Module['canvas'] || document.getElementById('canvas');
      if (!canvas) return 0;
      var scale = canvas.width / width;
      if (scale < 1 || scale !== Math.floor(scale) || canvas.height !== height * scale) {
        canvas.width = width;
        canvas.height = height;
      }
      var frame = document.createElement('canvas');
      frame.width = width;
      frame.height = height;
      WebSDL.canvas = canvas;
      WebSDL.context = canvas.getContext('2d');
      WebSDL.frame = frame;
      WebSDL.frameContext = frame.getContext('2d');
      WebSDL.image = null;
      WebSDL.listen();
      Module['websdlRefresh'] = WebSDLRefresh; // the refresh rate and count, for the curious
      // The page changed the canvas's size (which clears it): the whole picture again.
      Module['websdlRedraw'] = function () { WebSDL.copy(0, 0, width, height); };
      return 1;
    },

    // Part of the game's picture onto the canvas, each game pixel a block of the canvas's
    // pixels, copied as they are (no smoothing between them).
    copy: function (x, y, w, h) {
      var canvas = WebSDL.canvas, frame = WebSDL.frame;
      if (!canvas) return;
      var across = canvas.width / frame.width, down = canvas.height / frame.height;
      var context = WebSDL.context;
      context.imageSmoothingEnabled = false; // a new size resets it
      context.drawImage(frame, x, y, w, h, x * across, y * down, w * across, h * down);
    },

    // What SDL_UpdateRect drew since the last refresh goes on the canvas in one piece.
    present: function () {
      var dirty = WebSDL.dirty;
      if (!dirty || !WebSDL.canvas) return;
      WebSDL.dirty = null;
      var x = dirty[0], y = dirty[1], w = dirty[2] - dirty[0], h = dirty[3] - dirty[1];
      WebSDL.frameContext.putImageData(WebSDL.image, 0, 0, x, y, w, h);
      WebSDL.copy(x, y, w, h);
    }
  },

  // The display's refresh paces what the player sees. The game keeps its own schedule of
  // 60 frames a second and sleeps (SDL_Delay) between frames; it is woken on the refresh
  // that comes closest to when it asked to be, and what it drew is shown on that same
  // refresh. So each refresh of a 60 Hz display shows one new frame, while the game still
  // keeps game time: a late game runs the frames it owes without sleeping, and only the
  // last of them is shown.
  $WebSDLRefresh__deps: ['$WebSDL', '$WebSDLSound', '$callUserCallback'],
  $WebSDLRefresh: {
    sleeper: null,     // the game's wake-up while it sleeps, and when it is due
    requested: false,
    interval: 1000 / 60, // the display's refresh, as measured
    lastRefresh: 0,
    lastControl: 0,    // when the game last gave the page back, by performance.now()
    refreshes: 0,
    // The game's clock (SDL_GetTicks) is the display's: the time of the latest refresh,
    // the moment its frame is shown, however late the browser got round to running it on a
    // busy machine. So the game's schedule keeps step with the display, and a refresh the
    // browser dropped is a frame made up on the next. The mixer reads the clock between
    // refreshes too, and must not move it on. With no refresh for a second (a hidden page,
    // a page the browser does not paint), the time now.
    refreshTime: 0,
    lastTime: 0,
    stillDisplayMs: 1000,
    // Nothing new to show (a still title, the pause's menu): the game is woken by a timer and
    // keeps the time now, and the browser is spared drawing the page again on every refresh.
    idle: false,

    now: function () {
      var self = WebSDLRefresh;
      var wall = performance.now();
      var time = !self.idle && wall - self.refreshTime < self.stillDisplayMs ? self.refreshTime : wall;
      if (time > self.lastTime) self.lastTime = time;
      return self.lastTime;
    },
    // A frame due less than this share of a refresh from now is run on this refresh: the
    // game's schedule (whole milliseconds, 17, 17 and 16) and the refresh never quite agree,
    // and a frame a little early on the refresh it belongs to is what the player should see.
    early: 0.75,
    // With no refresh at all (a page the browser does not paint), the game still runs.
    fallbackMs: 250,
    // The longest the game may keep the page without handing it back: frames made up run
    // back to back within this, and a loop that never sleeps (the replay player) yields
    // once it has run this long. On a busy machine a frame of its own may take a refresh's
    // time, and must still finish within its refresh.
    holdMs: 100,

    request: function () {
      if (WebSDLRefresh.requested) return;
      WebSDLRefresh.requested = true;
      requestAnimationFrame(WebSDLRefresh.onRefresh);
    },

    wake: function () {
      var sleeper = WebSDLRefresh.sleeper;
      WebSDLRefresh.sleeper = null;
      WebSDLRefresh.lastControl = performance.now();
      {{{ runtimeKeepalivePop() }}}
      callUserCallback(sleeper.wakeUp);
    },

    onRefresh: function (time) {
      var self = WebSDLRefresh;
      self.requested = false;
      self.refreshes++;
      var since = time - self.lastRefresh;
      if (since > 4 && since < 50) self.interval += (since - self.interval) / 16;
      self.lastRefresh = time;
      // A hidden page shows nothing, and the game stands still until it is back.
      self.refreshTime = time;
      if (self.sleeper && !document.hidden && self.sleeper.due - self.now() < self.interval * self.early)
        self.wake();
      WebSDL.present();
      if (Module['onRefresh']) Module['onRefresh'](time);
      WebSDLSound.topUp(); // one more chance to mix, should a message from the worklet wait
      // Another refresh while a frame waits to be shown, or the game waits to be woken on one.
      if ((WebSDL.dirty || (self.sleeper && !self.idle)) && !document.hidden) self.request();
    },

    // Sleeping the game for `ms`: SDL_Delay. A zero rest returns at once, unless the game
    // has kept the page too long, which a busy loop must never do.
    sleep: function (ms, wakeUp) {
      var self = WebSDLRefresh;
      if (ms <= 0 && performance.now() - self.lastControl < self.holdMs) {
        wakeUp();
        return;
      }
      // With a frame waiting to be shown, or a refresh already asked for, the refresh wakes
      // the game; with nothing new, a timer does.
      self.idle = !WebSDL.dirty && !self.requested;
      var sleeper = { due: self.now() + ms, wakeUp: wakeUp };
      self.sleeper = sleeper;
      {{{ runtimeKeepalivePush() }}}
      var wakeWhenShown = function () {
        if (self.sleeper !== sleeper) return;
        if (document.hidden) setTimeout(wakeWhenShown, self.fallbackMs);
        else self.wake();
      };
      if (self.idle) {
        setTimeout(wakeWhenShown, Math.max(0, sleeper.due - performance.now()));
        return;
      }
      self.request();
      setTimeout(wakeWhenShown, ms + self.fallbackMs);
    }
  },

  // ---- The canvas -------------------------------------------------------------------------

  // The game's start-up (the screen, then every picture, then the sounds) is long work for
  // one turn of the page: it gives the page a turn when the screen opens and when the sound
  // opens, so the page stays responsive while the game loads.
  $WebSDLStartUp__deps: ['$Asyncify', '$safeSetTimeout'],
  $WebSDLStartUp: {
    pause: function (result) {
      return Asyncify.handleSleep(function (wakeUp) {
        safeSetTimeout(function () { wakeUp(result); }, 0);
      });
    }
  },

  websdl_canvas_open__deps: ['$WebSDL', '$WebSDLRefresh', '$WebSDLStartUp'],
  websdl_canvas_open: function (width, height) {
    return WebSDLStartUp.pause(WebSDL.openCanvas(width, height));
  },

  // The driver's RGBA copy is up to date; the canvas gets it on the next refresh.
  websdl_canvas_draw__deps: ['$WebSDL', '$WebSDLRefresh'],
  websdl_canvas_draw: function (rgba, width, x, y, w, h) {
    var height = WebSDL.frame.height;
    var image = WebSDL.image;
    if (!image || image.data.buffer !== HEAPU8.buffer || image.pointer !== rgba) {
      var bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
      image = WebSDL.image = new ImageData(bytes, width, height);
      image.pointer = rgba;
    }
    var dirty = WebSDL.dirty;
    if (!dirty) WebSDL.dirty = [x, y, x + w, y + h];
    else WebSDL.dirty = [Math.min(dirty[0], x), Math.min(dirty[1], y),
                         Math.max(dirty[2], x + w), Math.max(dirty[3], y + h)];
    WebSDLRefresh.request();
    if (Module['onFrameDrawn']) Module['onFrameDrawn'](x, y, w, h);
  },

  // Whatever SDL believes, the page knows whether it is full screen (the player may have
  // left with Escape), so this goes by the page.
  websdl_fullscreen__deps: ['$WebSDL'],
  websdl_fullscreen: function (on) {
    return WebSDL.toggleFullscreen() ? 1 : 0;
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
    WebSDL.frame = null;
    WebSDL.image = null;
    WebSDL.dirty = null;
  },

  // ---- Time -------------------------------------------------------------------------------

  websdl_now__deps: ['$WebSDLRefresh'],
  websdl_now: function () {
    return WebSDLRefresh.now();
  },

  websdl_sleep__deps: ['$WebSDLRefresh', '$Asyncify'],
  websdl_sleep: function (ms) {
    Asyncify.handleSleep(function (wakeUp) { WebSDLRefresh.sleep(ms, wakeUp); });
  },

  // The event pump of a game that never sleeps (the replay player) hands the page back now
  // and then, so it can still draw and take keys.
  websdl_pump_yield__deps: ['$WebSDLRefresh', '$Asyncify', '$safeSetTimeout'],
  websdl_pump_yield: function () {
    Asyncify.handleSleep(function (wakeUp) {
      var self = WebSDLRefresh;
      if (performance.now() - self.lastControl < self.holdMs) {
        wakeUp();
        return;
      }
      safeSetTimeout(function () {
        self.lastControl = performance.now();
        wakeUp();
      }, 0);
    });
  },

  // ---- Sound ------------------------------------------------------------------------------

  // The mixer opens at start, but the browser's sound output is made only when the browser
  // allows it: after the player's first key press, click or touch, or on a gamepad's first
  // button where the browser lets a page play sound without one. Where it does not, the page
  // says how to turn the sound on. The output is an AudioWorklet that plays blocks the page
  // mixes ahead (a few tens of milliseconds), so a busy page does not starve the speaker.
  $WebSDLSound__deps: ['$WebSDLSoundOutput'],
  $WebSDLSound: {
    audio: null,   // the mixer's side once it is open: rate, channels, block size
    // How far ahead the page mixes: how long the page's thread may be kept from mixing (on a
    // busy machine) without a gap in the sound. It is also how late a sound is heard.
    bufferMs: 300,

    // The worklet: plays the queued blocks, and says when one is done so the page mixes the
    // next. Counts the render quanta it had too little for (gaps the player would hear), and
    // the times the sound's own thread was kept waiting longer than the page mixes ahead (a
    // busy machine's doing, not the page's), so that a gap can be told apart from those.
    processorSource: function () {
      class RotorstormOutput extends AudioWorkletProcessor {
        constructor(options) {
          super();
          this.channels = options.processorOptions.channels;
          this.aheadMs = options.processorOptions.aheadMs;
          this.queue = [];
          this.offset = 0;
          this.started = false;
          this.quanta = 0;
          this.starved = 0;
          this.heldUp = 0;
          this.lastCall = 0;
          this.port.onmessage = (event) => {
            this.queue.push(event.data);
            this.started = true;
          };
        }
        process(inputs, outputs) {
          const out = outputs[0];
          const frames = out[0].length;
          let filled = 0;
          let played = 0;
          while (filled < frames && this.queue.length) {
            const block = this.queue[0];
            const take = Math.min(frames - filled, block[0].length - this.offset);
            for (let c = 0; c < out.length; ++c)
              out[c].set(block[Math.min(c, block.length - 1)].subarray(this.offset, this.offset + take), filled);
            filled += take;
            this.offset += take;
            if (this.offset === block[0].length) {
              this.queue.shift();
              this.offset = 0;
              ++played;
            }
          }
          if (this.started) {
            ++this.quanta;
            if (filled < frames) ++this.starved;
            const now = Date.now();
            if (this.lastCall && now - this.lastCall > this.aheadMs) ++this.heldUp;
            this.lastCall = now;
          }
          if (played) {
            this.port.postMessage({ played: played, quanta: this.quanta, starved: this.starved,
                                    heldUp: this.heldUp });
          }
          return true;
        }
      }
      registerProcessor('rotorstorm-output', RotorstormOutput);
    },

    allowed: function () {
      if (navigator.getAutoplayPolicy) return navigator.getAutoplayPolicy('audiocontext') === 'allowed';
      if (navigator.userActivation) return navigator.userActivation.hasBeenActive;
      return true; // no way to ask: try, and see whether it runs
    },

    setState: function (state) {
      var audio = WebSDLSound.audio;
      if (!audio || audio.state === state) return;
      audio.state = state;
      if (Module['onSoundState']) Module['onSoundState'](state);
    },

    // The mixer's side opens; every current browser plays 8 to 96 kHz as asked.
    open: function (freq) {
      if (!(window.AudioContext || window.webkitAudioContext)) return 0;
      var rate = freq >= 8000 && freq <= 96000 ? freq : 44100;
      WebSDLSound.audio = { rate: rate, channels: 0, samples: 0, context: null, node: null,
                            gain: null, muted: false, state: 'off', blocks: 0, played: 0, quanta: 0,
                            starved: 0, heldUp: 0, bufferMs: 0, lastFeed: 0, longestFeedGapMs: 0,
                            feed: null };
      Module['websdlAudio'] = WebSDLSound.audio;
      Module['websdlSound'] = WebSDLSound;
      return rate;
    },

    // Starts the sound if it can; says why not otherwise. From any input of the player's.
    start: function () {
      var audio = WebSDLSound.audio;
      if (!audio || !audio.samples) return;
      if (audio.context) {
        if (audio.context.state === 'suspended' && WebSDLSound.allowed()) audio.context.resume();
        return;
      }
      if (!window.AudioWorkletNode) {
        WebSDLSound.setState('unsupported');
        return;
      }
      if (!WebSDLSound.allowed()) {
        WebSDLSound.setState('blocked');
        return;
      }
      WebSDLSoundOutput(audio);
    },

    // Mixes what the worklet lacks of its blocks ahead.
    topUp: function () {
      var audio = WebSDLSound.audio;
      if (audio && audio.feed) audio.feed();
    },

    setMuted: function (muted) {
      var audio = WebSDLSound.audio;
      if (!audio) return;
      audio.muted = muted;
      if (audio.gain) audio.gain.gain.value = muted ? 0 : 1;
    }
  },

  $WebSDLSoundOutput__deps: ['websdl_audio_mix'],
  $WebSDLSoundOutput: function (audio) {
    var Context = window.AudioContext || window.webkitAudioContext;
    try {
      audio.context = new Context({ sampleRate: audio.rate, latencyHint: 'interactive' });
    } catch (e) {
      console.warn('Rotorstorm plays without sound: this browser has no ' + audio.rate + ' Hz output');
      audio.samples = 0;
      WebSDLSound.setState('unsupported');
      return;
    }
    var context = audio.context;
    var source = '(' + WebSDLSound.processorSource.toString() + ')();';
    var url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    var blocksAhead = Math.max(2, Math.ceil(WebSDLSound.bufferMs / 1000 * audio.rate / audio.samples));
    audio.bufferMs = blocksAhead * audio.samples / audio.rate * 1000;

    // Blocks from the mixer, planar, handed to the worklet until it has its blocks ahead.
    var mixOne = function () {
      var block = _websdl_audio_mix();
      var planes = [];
      for (var c = 0; c < audio.channels; ++c) {
        var plane = new Float32Array(audio.samples);
        if (block) {
          for (var i = 0, from = (block >> 1) + c; i < audio.samples; ++i, from += audio.channels)
            plane[i] = HEAP16[from] / 32768;
        }
        planes.push(plane);
      }
      audio.node.port.postMessage(planes, planes.map(function (p) { return p.buffer; }));
      audio.blocks++;
    };
    var feed = function () {
      if (audio.blocks - audio.played >= blocksAhead) return;
      var now = performance.now();
      if (audio.lastFeed) audio.longestFeedGapMs = Math.max(audio.longestFeedGapMs, now - audio.lastFeed);
      audio.lastFeed = now;
      while (audio.blocks - audio.played < blocksAhead) mixOne();
    };

    context.audioWorklet.addModule(url).then(function () {
      URL.revokeObjectURL(url);
      if (WebSDLSound.audio !== audio) return; // closed meanwhile
      audio.node = new AudioWorkletNode(context, 'rotorstorm-output', {
        numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [audio.channels],
        processorOptions: { channels: audio.channels, aheadMs: audio.bufferMs } });
      audio.node.port.onmessage = function (event) {
        audio.quanta = event.data.quanta;
        audio.starved = event.data.starved;
        audio.heldUp = event.data.heldUp;
        audio.played += event.data.played;
        feed();
      };
      audio.gain = context.createGain();
      audio.gain.gain.value = audio.muted ? 0 : 1;
      audio.node.connect(audio.gain).connect(context.destination);
      audio.feed = feed;
      feed();
    }).catch(function (e) {
      console.warn('Rotorstorm plays without sound: ' + e);
      WebSDLSound.setState('unsupported');
    });
    context.onstatechange = function () {
      WebSDLSound.setState(context.state === 'running' ? 'on' : 'blocked');
    };
    if (context.state === 'running') WebSDLSound.setState('on');
    else context.resume().then(function () {
      WebSDLSound.setState(context.state === 'running' ? 'on' : 'blocked');
    }, function () { WebSDLSound.setState('blocked'); });
  },

  // A turn for the page first: the pictures are loaded, the sounds come next.
  websdl_audio_open__deps: ['$WebSDLSound', '$WebSDLStartUp'],
  websdl_audio_open: function (freq) {
    return WebSDLStartUp.pause(WebSDLSound.open(freq));
  },

  websdl_audio_start__deps: ['$WebSDLSound'],
  websdl_audio_start: function (channels, samples) {
    var audio = WebSDLSound.audio;
    audio.channels = channels;
    audio.samples = samples;
    // A page reloaded by the player may play at once; a fresh one waits for the player.
    // Once the mixer is open, not while it opens.
    if (navigator.userActivation && navigator.userActivation.hasBeenActive)
      setTimeout(WebSDLSound.start, 0);
  },

  websdl_audio_close__deps: ['$WebSDLSound'],
  websdl_audio_close: function () {
    var audio = WebSDLSound.audio;
    if (!audio) return;
    if (audio.node) audio.node.disconnect();
    if (audio.context) audio.context.close();
    WebSDLSound.audio = null;
  },

  // ---- The gamepad ------------------------------------------------------------------------

  // The first gamepad in the handheld's numbering: 0-7 the d-pad (only the four straight
  // directions are used; two at once make a diagonal), 8 START, 9 SELECT, 13 fire,
  // 16 and 17 volume up and down. Its first button press also asks for sound.
  websdl_gamepad_read__deps: ['$WebSDLSound'],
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
    var any = false;
    var set = function (button, on) {
      if (on) {
        HEAPU8[buttons + button] = 1;
        any = true;
      }
    };
    set(0, pressed(12) || axis(1) <= -deadZone);
    set(4, pressed(13) || axis(1) >= deadZone);
    set(2, pressed(14) || axis(0) <= -deadZone);
    set(6, pressed(15) || axis(0) >= deadZone);
    set(8, pressed(9));
    set(9, pressed(8));
    set(13, pressed(0) || pressed(1));
    set(16, pressed(5));
    set(17, pressed(4));
    if (any) WebSDLSound.start();
  }
};

mergeInto(LibraryManager.library, LibraryWebSDL);
