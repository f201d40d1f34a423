// Rotorstorm's page: loads the game and says what went wrong if it cannot, sizes the game in
// whole multiples of its pixels, hands the keyboard to the game only while it has the focus,
// shows the sound's state, opens the options, follows the game in its note and for screen
// readers, saves the last game's replay and opens replay files (picked, or dropped on the
// game), keeps the page for offline play, and on a touch screen turns the pad and fire button
// into the keys the game reads. The build puts it into index.html, so nothing holds
// the first paint back.
'use strict';

(function () {
  const GAME_WIDTH = 320;
  const GAME_HEIGHT = 240;

  const byId = (id) => document.getElementById(id);
  const canvas = byId('canvas');
  const screen = byId('screen');
  const cabinet = byId('cabinet');
  const veil = byId('veil');
  const veilTitle = byId('veil-title');
  const veilDetail = byId('veil-detail');
  const meter = byId('meter');
  const meterFill = byId('meter-fill');
  const again = byId('again');
  const soundButton = byId('sound');
  const soundHint = byId('sound-hint');
  const barNote = byId('bar-note');
  const announcer = byId('announcer');
  // Decided by the first lines of the page's body, before anything was drawn.
  const touchScreen = document.body.classList.contains('touch');
  // The note under the game in each scene, in the words for this device's controls.
  const NOTES = touchScreen ? {
    title: 'Tap the game or Start for the menu, and again to take off.',
    menu: 'The pad chooses, Fire or a tap on the game takes; BACK goes back.',
    play: 'Hold the pad to fly and Fire to shoot. Pause or Options: the menu.',
    paused: 'Paused: the pad and Fire choose in the menu; Pause plays on.',
    initials: 'A place in the table: the pad sets your initials, Fire keeps them.',
    gameover: 'Game over. Tap the game to play again.',
    replay: 'A replay: Pause pauses it, New game leaves it.',
  } : {
    title: 'Click the game or press Enter for the menu, and Enter again to take off; O opens the options.',
    menu: 'The arrows choose, Enter takes, Esc goes back.',
    play: 'Arrows fly, Space fires. P, Esc or Options pauses: the menu has the options.',
    paused: 'Paused: P or Esc plays on; the arrows and Enter choose in the menu.',
    initials: 'A place in the table: type your initials (or use the arrows), then Enter.',
    gameover: 'Game over. Press Enter or Space to play again, Esc for the title.',
    replay: 'A replay: Space pauses (→ a frame at a time), ↑ ↓ set the pace, Esc leaves.',
  };

  let soundState = 'off';
  let muted = false;

  // What the tests and a curious player can read: when the title was first drawn, how many
  // frames the game has drawn (each frame redraws the whole height of the playfield), how
  // many it had when the page was last hidden and shown again, the game's scale in screen
  // pixels, whether the page is kept for offline play, the display's last refreshes, the
  // scene the game is in, what was last announced, each of the game's files as it came
  // (its name, its size as sent and unpacked), and the name the last replay was saved under.
  const stats = (window.rotorstorm = {
    firstFrameMs: null, frames: 0, framesWhenHidden: null, framesWhenShown: null, scale: null,
    offline: false, shown: [], scene: null, announced: [], sent: [], replaySaved: null,
  });
  let framesShown = 0;
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) stats.framesWhenHidden = stats.frames;
    else stats.framesWhenShown = stats.frames;
  });

  const press = (code, down) => Module.websdlKey && Module.websdlKey(code, down);
  // The page's own controls press the key the player chose for each action, whatever the
  // options made it: the game's actions in its own order (KeyAction, src/shell/KeyBindings.h).
  const ACTIONS = ['up', 'down', 'left', 'right', 'fire', 'start', 'pause'];
  const pressAction = (action, down) => Module.websdlKey && Module._rotorstorm_key_of &&
    Module.websdlKey('page-' + action, down, Module._rotorstorm_key_of(ACTIONS.indexOf(action)));
  const tapAction = (action) => {
    pressAction(action, true);
    setTimeout(() => pressAction(action, false), 60);
  };

  // The veil over the game: what is happening, a line on why, and the one button that helps.
  function showVeil(title, detail, button) {
    veilTitle.textContent = title;
    veilDetail.textContent = detail || '';
    veilDetail.hidden = !detail;
    meter.hidden = true;
    again.hidden = !button;
    if (button) {
      again.textContent = button.label;
      again.onclick = button.action;
    }
    veil.hidden = false;
  }
  const playAgain = { label: 'Play again', action: () => location.reload() };

  window.Module = {
    canvas: canvas,
    // A phone's full screen is the whole cabinet, the pad and buttons with the game.
    fullscreenTarget: touchScreen ? cabinet : screen,
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    // The page fetched the game's files itself (below): they are next to the page.
    locateFile: (path) => path,
    onFrameDrawn: (x, y, width, height) => {
      // The veil says "Loading…" until the game has loaded its pictures and drawn the title.
      if (stats.firstFrameMs === null) {
        stats.firstFrameMs = performance.now();
        veil.hidden = true;
        keepForOffline();
      }
      if (height === GAME_HEIGHT) stats.frames++;
    },
    // Each refresh of the display, with how many new frames it showed: the last 2048.
    onRefresh: (time) => {
      stats.shown.push([time, stats.frames - framesShown]);
      if (stats.shown.length > 2048) stats.shown.shift();
      framesShown = stats.frames;
    },
    onSoundState: (state) => {
      soundState = state;
      showSound();
    },
    onScene: (scene) => showScene(scene),
    onAnnounce: (words) => announce(words),
    onSavesNotKept: () => { byId('saves-note').hidden = false; },
    onReplaysOffered: (largest) => offerReplays(largest),
    onNewestReplay: (path) => showNewestReplay(path),
    onReplayRefused: (why) => sayOfReplay('Cannot watch ' + openedName + ': ' + why, true),
    onExit: () => showVeil('Thanks for playing!', '', playAgain),
    onAbort: (what) => showVeil('Sorry, the game stopped.', String(what || ''), playAgain),
  };

  // ---- Loading: the three files, with what failed and a retry ----------------------------
  // The page asks for the game's code, its pictures and sounds and its start-up script at
  // once, and starts the game when all three are in. A worker of the page's own fetches
  // them, so that taking each one in (and a browser's developer tools keeping a copy of it)
  // happens away from the thread that the page and the game share, which a phone needs free
  // to draw the page and answer the player; each file is handed over whole, without a copy.
  // The code is then compiled, which browsers also do away from that thread. A file that does
  // not arrive is named, with a Retry that asks only for what is missing.
  const downloads = [
    { file: 'rotorstorm.wasm', what: 'the game\'s code' },
    { file: 'rotorstorm.data', what: 'the game\'s pictures and sounds' },
    { file: 'rotorstorm.js', what: 'the game\'s start-up script' },
  ];
  const [code, data, script] = downloads;
  // Each file's size as the game unpacks it, for the meter: the build writes them here.
  const SIZES = {/*@DOWNLOAD_SIZES@*/};

  // The meter moves at most once a frame, however often the worker reports.
  let progressShown = false;
  function showProgress() {
    if (progressShown) return;
    progressShown = true;
    requestAnimationFrame(() => {
      progressShown = false;
      const size = (item) => SIZES[item.file] || 1;
      const arrived = (item) => (item.result ? size(item) : Math.min(size(item), item.loaded || 0));
      const total = downloads.reduce((sum, item) => sum + size(item), 0);
      const loaded = downloads.reduce((sum, item) => sum + arrived(item), 0);
      meterFill.style.transform = 'scaleX(' + (loaded / total).toFixed(2) + ')';
    });
  }

  // One file's bytes, with reports as it arrives: { file, loaded } now and then, then
  // { file, bytes, sent } or { file, error }, where sent is the file's size as the server
  // sent it and unpacked. It runs in the worker, or here where there is none.
  function fetchWhole(url, file, report) {
    fetch(url).then((response) => {
      if (!response.ok) throw new Error('the server answered ' + response.status + ' ' + response.statusText);
      const reader = response.body.getReader();
      const pieces = [];
      let loaded = 0;
      let reportedAt = 0;
      const readOn = () => reader.read().then(({ done, value }) => {
        if (done) return;
        pieces.push(value);
        loaded += value.length;
        if (Date.now() - reportedAt > 50) {
          reportedAt = Date.now();
          report({ file, loaded });
        }
        return readOn();
      });
      return readOn().then(() => {
        const bytes = new Uint8Array(loaded);
        let at = 0;
        for (const piece of pieces) {
          bytes.set(piece, at);
          at += piece.length;
        }
        const sent = [Number(response.headers.get('Content-Length')) || 0, loaded];
        report({ file, bytes: bytes.buffer, sent }, [bytes.buffer]);
      });
    }).catch((error) => report({ file, error: error.message || String(error) }));
  }

  function received(report) {
    const item = downloads.find((each) => each.file === report.file);
    if (report.loaded !== undefined) {
      item.loaded = report.loaded;
      showProgress();
    } else if (report.error) {
      item.waiting.reject(new Error(report.error));
    } else {
      stats.sent.push([item.file].concat(report.sent));
      item.waiting.resolve(report.bytes);
    }
  }

  const urlOf = (item) => new URL(item.file, location.href).href;
  const fetchHere = (item) => fetchWhole(urlOf(item), item.file, received);

  // The worker, started when the first file is asked for and let go once all have come;
  // null where the browser cannot run one.
  let fetcher;
  function startFetcher() {
    try {
      const source = 'onmessage = ({ data }) => (' + fetchWhole + ')(data.url, data.file, postMessage);';
      fetcher = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
      fetcher.onmessage = (event) => received(event.data);
      // A worker that cannot run: what it was asked for is fetched here instead.
      fetcher.onerror = () => {
        fetcher = null;
        downloads.filter((item) => item.waiting).forEach(fetchHere);
      };
    } catch (error) {
      fetcher = null;
    }
  }

  function fetchFile(item) {
    return new Promise((resolve, reject) => {
      item.waiting = { resolve, reject };
      item.loaded = 0;
      if (fetcher === undefined) startFetcher();
      if (fetcher) fetcher.postMessage({ url: urlOf(item), file: item.file });
      else fetchHere(item);
    }).finally(() => { item.waiting = null; });
  }

  const fetchers = {
    [code.file]: (item) => fetchFile(item).then((bytes) => WebAssembly.compile(bytes)),
    [data.file]: fetchFile,
    [script.file]: (item) => fetchFile(item).then((bytes) => new Blob([bytes], { type: 'text/javascript' })),
  };

  function download(item) {
    item.failure = null;
    item.pending = fetchers[item.file](item).then((result) => {
      item.result = result;
      showProgress();
    }, (error) => {
      item.failure = error;
    }).then(startWhenReady);
  }

  function startWhenReady() {
    if (downloads.some((item) => !item.result && !item.failure)) return;
    const failed = downloads.filter((item) => item.failure);
    if (failed.length) {
      const names = failed.map((item) => item.what + ' (' + item.file + ')').join(' and ');
      const why = failed.map((item) => item.failure.message || String(item.failure)).join('; ');
      showVeil('Rotorstorm could not load', names + ' did not download: ' +
               (navigator.onLine === false ? 'this device is offline' : why) +
               '. Check the connection, then try again.', { label: 'Retry', action: retry });
      return;
    }
    startGame();
  }

  function retry() {
    veil.hidden = false;
    veilTitle.textContent = 'Loading…';
    veilDetail.hidden = true;
    again.hidden = true;
    meter.hidden = false;
    downloads.filter((item) => item.failure).forEach(download);
  }

  function startGame() {
    if (fetcher) fetcher.terminate();
    fetcher = undefined;
    Module.getPreloadedPackage = (name) => (name.endsWith(data.file) ? data.result : null);
    // The game starts in a task of its own, after the one that ran its start-up script: a
    // phone counts each long task as time the page did not answer.
    Module.instantiateWasm = (imports, receiveInstance) => {
      WebAssembly.instantiate(code.result, imports)
        .then((instance) => setTimeout(() => receiveInstance(instance, code.result)),
              (error) => showVeil('Sorry, the game could not start.', String(error), playAgain));
      return {};
    };
    const tag = document.createElement('script');
    tag.src = URL.createObjectURL(script.result);
    tag.onload = () => URL.revokeObjectURL(tag.src);
    document.body.appendChild(tag);
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function') {
    showVeil('This browser cannot run Rotorstorm',
             'The game needs WebAssembly, which this browser lacks or has turned off. Open the ' +
             'page in a current Firefox, Chrome, Edge or Safari, or turn WebAssembly back on ' +
             '(some security settings turn it off).');
  } else {
    afterFirstPaint(() => downloads.forEach(download));
  }

  // The game's files are asked for once the page is on the screen: on a fast link their
  // arrival (compiling, counting for the meter) would otherwise hold the first paint back,
  // and on a slow one they would share the link with it. The browser says when it showed
  // the page's first text; one that cannot say, or does not within a second of drawing it,
  // goes by the drawing. A page opened behind others is not drawn until it is shown, so it
  // asks at once.
  function afterFirstPaint(then) {
    let asked = false;
    const ask = () => {
      if (!asked) then();
      asked = true;
    };
    if (document.hidden) return ask();
    const told = (window.PerformanceObserver && PerformanceObserver.supportedEntryTypes || []).includes('paint');
    if (told) {
      new PerformanceObserver((list, observer) => {
        if (!list.getEntriesByName('first-contentful-paint').length) return;
        observer.disconnect();
        ask();
      }).observe({ type: 'paint', buffered: true });
    }
    requestAnimationFrame(() => setTimeout(ask, told ? 1000 : 0));
  }

  // ---- Size: whole multiples of the game's pixels -----------------------------------------
  // Each game pixel is the same whole number of screen pixels wide and high, the largest
  // that lets the game and what must stay in view with it (the buttons under it, the touch
  // controls) fit the window without scrolling. Only a window too small for even one screen
  // pixel per game pixel gets a fractional fit.
  // The layout's viewport: a phone's browser may zoom out to show a page wider than its
  // screen, which would make the window seem wider than it is.
  const viewWidth = () => document.documentElement.clientWidth;
  const viewHeight = () => document.documentElement.clientHeight;

  function fitGame() {
    fitScale();
    drawInScreenPixels(Math.max(1, Math.floor(stats.scale)));
    // The layout may leave the game at a fraction of a screen pixel (text lines and centring
    // do), where some browsers would blur it: it moves to the next whole one, or a sliver past
    // it (layout's 1/64 of a CSS pixel), never short of it.
    canvas.style.left = canvas.style.top = '';
    const ratio = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    const nudge = (at) => inLayoutUnits((Math.ceil(at * ratio - 0.001) - at * ratio) / ratio);
    canvas.style.left = nudge(box.left) + 'px';
    canvas.style.top = nudge(box.top + scrollY) + 'px';
  }

  // The canvas holds the game at the screen's own resolution: the game's driver draws each
  // game pixel as a block of scale x scale of the canvas's pixels, and the canvas is that
  // many screen pixels large, so the browser shows it without scaling. Every game column is
  // then the same whole number of screen pixels wide, even where that is not a whole number
  // of CSS pixels (a phone at 1.75 or 3 screen pixels to one).
  function drawInScreenPixels(scale) {
    if (canvas.width === GAME_WIDTH * scale && canvas.height === GAME_HEIGHT * scale) return;
    canvas.width = GAME_WIDTH * scale; // clears the canvas: the game draws it again
    canvas.height = GAME_HEIGHT * scale;
    if (Module.websdlRedraw) Module.websdlRedraw();
  }

  // Layout keeps lengths in 1/64 of a CSS pixel. The game's size is rounded up to that, never
  // a sliver short of its size in screen pixels, which would make the browser shrink the
  // canvas and blur one column of every block.
  const inLayoutUnits = (css) => Math.ceil(css * 64 - 1e-6) / 64;

  // On the game's own part of the page only: a change there lays out nothing else again.
  const game = byId('game');
  function setSize(width, height) {
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    game.style.setProperty('--screen-width', width + 'px');
  }
  // The game at a whole scale: each game pixel scale x scale screen pixels.
  function setScale(scale) {
    const ratio = window.devicePixelRatio || 1;
    setSize(inLayoutUnits(scale * GAME_WIDTH / ratio), inLayoutUnits(scale * GAME_HEIGHT / ratio));
  }

  // The largest whole scale at which everything that must stay in view does. Each try lays
  // the page out again, so after the widest, the next try is one above the scale that the
  // room under it allows (the text under the game may wrap otherwise at another width),
  // and it counts down from there until everything fits.
  function largestScaleThatFits(fits, roomBelow) {
    const ratio = window.devicePixelRatio || 1;
    const widest = Math.floor(viewWidth() * ratio / GAME_WIDTH);
    setScale(widest);
    if (widest < 1 || fits()) return widest;
    const height = canvas.getBoundingClientRect().height + roomBelow();
    for (let scale = Math.min(widest - 1, Math.floor(height * ratio / GAME_HEIGHT) + 1); scale >= 1; --scale) {
      setScale(scale);
      if (fits()) return scale;
    }
    return 0;
  }

  const inView = (element) => {
    const box = element.getBoundingClientRect();
    return box.left >= 0 && box.top >= 0 && box.right <= viewWidth() && box.bottom <= viewHeight();
  };

  function fitScale() {
    const ratio = window.devicePixelRatio || 1;
    const fullscreen = document.fullscreenElement === Module.fullscreenTarget;
    if (fullscreen && !touchScreen) {
      const scale = Math.floor(Math.min(viewWidth() * ratio / GAME_WIDTH, viewHeight() * ratio / GAME_HEIGHT));
      setScale(scale);
      stats.scale = scale;
      return;
    }
    // Everything that must stay in view: in full screen on a phone, the game and every touch
    // control; otherwise down to the button bar (on a phone held sideways, with the controls
    // beside the game), where the page may be scrolled.
    const bar = byId('bar');
    const controls = [screen, byId('dpad'), byId('fire'), byId('touch-middle')];
    const fits = fullscreen ? () => controls.every(inView)
      : () => bar.getBoundingClientRect().bottom + scrollY <= viewHeight() &&
              cabinet.getBoundingClientRect().right <= viewWidth();
    // The room left under everything as it is laid out now.
    const lowest = () => fullscreen ? Math.max(...controls.map((c) => c.getBoundingClientRect().bottom))
      : bar.getBoundingClientRect().bottom + scrollY;
    const scale = largestScaleThatFits(fits, () => viewHeight() - lowest());
    if (scale >= 1) {
      stats.scale = scale;
      return;
    }
    // Too small for one screen pixel per game pixel: the largest fit, by the room left.
    setScale(1);
    const over = Math.max((lowest() - viewHeight()) * GAME_WIDTH / GAME_HEIGHT,
                          cabinet.getBoundingClientRect().right - viewWidth());
    const width = Math.max(80, GAME_WIDTH / ratio - over);
    setSize(width, width * GAME_HEIGHT / GAME_WIDTH);
    stats.scale = width * ratio / GAME_WIDTH;
  }
  const fitLayout = () => fitGame();
  window.addEventListener('resize', fitLayout);
  document.addEventListener('fullscreenchange', fitLayout);
  matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
    .addEventListener('change', fitLayout);
  // Before the first paint: the page is drawn once, at its size, with the title's note in
  // this device's words until the game says which scene it is in.
  barNote.textContent = NOTES.title;
  fitLayout();
  document.body.classList.remove('laying-out');

  // ---- Focus: the keys are the game's only while it has them ------------------------------
  // As the desktop game pauses when its window loses the keyboard, the game here pauses
  // when the keyboard moves on to the page's buttons, and plays on when it comes back. A
  // button clicked with the mouse leaves the keyboard with the game.
  // A click on the game also starts it, as START does; in the pause it only brings the
  // keyboard back, and leaves the choice in the pause's menu to the player.
  canvas.addEventListener('click', () => {
    canvas.focus();
    if (stats.scene !== 'paused') tapAction('start');
  });
  // Focus events are not sent while the browser's window itself is in the background (some
  // browsers then move the focus silently), so the page also looks for itself. While the
  // keyboard is on the page's buttons the game is paused for that alone; the scene it was in
  // says what it is paused from.
  let gameHasKeys = true;
  let sceneBeforeKeysLeft = null;
  function noticeFocus() {
    const now = document.activeElement === canvas;
    if (now === gameHasKeys || !Module.websdlFocus) return;
    gameHasKeys = now;
    if (!now) sceneBeforeKeysLeft = stats.scene;
    Module.websdlFocus(now);
  }
  if (!touchScreen) {
    canvas.addEventListener('focus', noticeFocus);
    canvas.addEventListener('blur', noticeFocus);
    setInterval(noticeFocus, 100);
  }
  for (const button of document.querySelectorAll('.bar button, .replay-bar button, .sound-hint'))
    button.addEventListener('mousedown', (event) => event.preventDefault());
  window.addEventListener('load', () => {
    fitLayout();
    if (!touchScreen) canvas.focus();
  });
  if (!touchScreen) canvas.focus();

  // A new game, at once, in the running page: from the title, in play or after game over.
  byId('restart').addEventListener('click', () => {
    if (Module._rotorstorm_new_game) Module._rotorstorm_new_game();
    canvas.focus();
  });
  const toggleFullscreen = () => {
    if (Module.websdlFullscreen) Module.websdlFullscreen();
    if (!touchScreen) canvas.focus();
  };
  byId('fullscreen').addEventListener('click', toggleFullscreen);
  byId('touch-leave').addEventListener('click', toggleFullscreen);

  // Options: on the title, the options; in play or after game over, the pause, whose menu
  // offers OPTIONS (the game opens them from its title and its pause). In the pause the menu
  // is already there. Pressed from the keyboard, the button has taken the keyboard and so
  // paused the game, which the keyboard's return alone would undo: the pause is asked for
  // first.
  function options() {
    const scene = gameHasKeys ? stats.scene : sceneBeforeKeysLeft;
    if (scene === 'title') {
      if (Module._rotorstorm_options) Module._rotorstorm_options();
    } else if (scene === 'play' || scene === 'gameover') {
      tapAction('pause');
    }
    if (!touchScreen) canvas.focus();
  }
  byId('options').addEventListener('click', options);
  byId('touch-options').addEventListener('click', options);

  // ---- Sound ----------------------------------------------------------------------------
  // The button shows the volume the game's + and − (or the pad's shoulders) set, and mutes;
  // while the browser holds the sound back, a hint over the game says how to let it play.
  // Where the browser cannot play it at all, the button says why.
  function noSoundReason() {
    if (!(window.AudioContext || window.webkitAudioContext)) return 'No sound: this browser has no Web Audio';
    if (!window.AudioWorkletNode) {
      return window.isSecureContext === false ? 'No sound: sound needs a secure (https) page'
        : 'No sound: this browser cannot play it';
    }
    return soundState === 'unsupported' ? 'No sound: this browser cannot play it' : null;
  }

  function showSound() {
    let label = 'Sound: off';
    const sound = Module.websdlSound;
    const reason = noSoundReason();
    if (reason) label = reason;
    else if (soundState === 'on' && muted) label = 'Sound: muted';
    else if (soundState === 'on' && sound && sound.audio && sound.audio.blocks > 0) {
      // Once the mixer has mixed, it is open: -1 reads its volume instead of setting it.
      const volume = Module._Mix_Volume(-1, -1);
      label = 'Sound: ' + Math.floor(100 * volume / 128) + ' %'; // as the options show it
    }
    // Only what changed: the button is looked at five times a second.
    if (soundButton.textContent !== label) soundButton.textContent = label;
    if (soundButton.getAttribute('aria-pressed') !== String(muted)) soundButton.setAttribute('aria-pressed', String(muted));
    if (soundButton.disabled !== !!reason) soundButton.disabled = !!reason;
    const hintHidden = soundState !== 'blocked' || !!reason;
    if (soundHint.hidden !== hintHidden) soundHint.hidden = hintHidden;
  }
  showSound();
  setInterval(() => showSound(), 200);
  soundButton.addEventListener('click', () => {
    const sound = Module.websdlSound;
    if (!sound) return;
    if (soundState !== 'on') sound.start();
    else {
      muted = !muted;
      sound.setMuted(muted);
    }
    showSound();
  });
  soundHint.addEventListener('click', () => {
    if (Module.websdlSound) Module.websdlSound.start();
    canvas.focus();
  });
  // On a touch screen, the volume buttons hold the game's own volume keys, a step a frame.
  for (const [id, key] of [['volume-down', 'Minus'], ['volume-up', 'Equal']]) {
    const button = byId(id);
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      button.setPointerCapture(event.pointerId);
      press(key, true);
    });
    for (const end of ['pointerup', 'pointercancel']) button.addEventListener(end, () => press(key, false));
  }

  // ---- The scene: the note under the game, and a screen reader's words --------------------
  const SAID = { paused: 'Paused.', gameover: 'Game over.', initials: 'Game over: your initials, please.' };

  function showScene(scene) {
    const was = stats.scene;
    stats.scene = scene;
    if (scene === 'replay' && was !== 'replay') sayOfReplay('');
    if (NOTES[scene]) barNote.textContent = NOTES[scene];
    if (SAID[scene]) announce(SAID[scene]);
    else if (scene === 'play' && was === 'paused') announce('Playing again.');
  }

  // Each announcement is a new line in the live region, so the same words twice are said
  // twice; only the last few stay.
  function announce(words) {
    stats.announced.push(words);
    const line = document.createElement('p');
    line.textContent = words;
    announcer.appendChild(line);
    while (announcer.childElementCount > 3) announcer.firstElementChild.remove();
  }

  // ---- Replays: the last game's saved as a file, and a file opened or dropped watched -------
  // The game says, once it runs, whether it keeps replays and how large a replay file may be,
  // and names the newest replay it kept whenever that changes. A file larger than any replay is
  // refused here without being read; the game refuses a damaged one, or one of other rules, in
  // one line that the page shows under the buttons.
  const saveReplayButton = byId('save-replay');
  const openReplayButton = byId('open-replay');
  const replayPicker = byId('replay-file');
  const replayNote = byId('replay-note');
  let largestReplay = 0;
  let newestReplay = '';
  let openedName = '';

  function offerReplays(largest) {
    largestReplay = largest;
    openReplayButton.disabled = false;
  }

  function showNewestReplay(path) {
    newestReplay = path;
    saveReplayButton.disabled = !path;
  }

  function sayOfReplay(line, trouble) {
    replayNote.textContent = line;
    replayNote.classList.toggle('trouble', !!trouble);
    if (line) announce(line);
  }

  const megabytes = (bytes) => (bytes / (1024 * 1024)).toFixed(1) + ' MB';

  // Saved as rotorstorm-2026-12-18-071503-1300.rsr: when the game ended, and its score.
  function saveReplay() {
    const bytes = newestReplay && Module.replays && Module.replays.read(newestReplay);
    if (!bytes) {
      sayOfReplay('The last game\'s replay could not be read.', true);
      return;
    }
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = 'rotorstorm-' + newestReplay.slice(newestReplay.lastIndexOf('/') + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    stats.replaySaved = link.download;
    sayOfReplay('Saved as ' + link.download + '.');
  }

  function openReplay(file) {
    if (!file) return;
    if (!largestReplay || !Module.replays) {
      sayOfReplay('The game is still loading: open the replay again once it runs.', true);
      return;
    }
    if (file.size > largestReplay) {
      sayOfReplay('Cannot watch ' + file.name + ': it is larger than any replay (' +
                  megabytes(largestReplay) + ' at most), so it was not read.', true);
      return;
    }
    file.arrayBuffer().then((bytes) => {
      openedName = file.name;
      sayOfReplay('Opened ' + file.name + '.');
      Module.replays.open(file.name, new Uint8Array(bytes));
    }, (error) => sayOfReplay('Cannot read ' + file.name + ': ' + (error.message || error), true));
    if (!touchScreen) canvas.focus();
  }

  saveReplayButton.addEventListener('click', () => {
    saveReplay();
    if (!touchScreen) canvas.focus();
  });
  openReplayButton.addEventListener('click', () => replayPicker.click());
  replayPicker.addEventListener('change', () => {
    openReplay(replayPicker.files[0]);
    replayPicker.value = ''; // the same file chosen again opens again
  });
  // A file held over the game shows where it would land; dropped, it is watched. Dropped
  // anywhere else, the browser would leave the page to show it: that drop does nothing.
  const carriesFiles = (event) => event.dataTransfer && [...event.dataTransfer.types].includes('Files');
  window.addEventListener('dragover', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    const onGame = screen.contains(event.target);
    event.dataTransfer.dropEffect = onGame ? 'copy' : 'none';
    screen.classList.toggle('dropping', onGame);
  });
  window.addEventListener('dragleave', (event) => {
    if (!event.relatedTarget || !screen.contains(event.relatedTarget)) screen.classList.remove('dropping');
  });
  window.addEventListener('drop', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    screen.classList.remove('dropping');
    if (screen.contains(event.target)) openReplay(event.dataTransfer.files[0]);
  });

  // ---- Offline: the page keeps itself once the game runs -----------------------------------
  // After the first frame, when the player's downloads are done: keeping the files fetches
  // them again from the server.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    const register = () => navigator.serviceWorker.register('sw.js')
      .then(() => navigator.serviceWorker.ready)
      .then(() => { stats.offline = true; }, (error) => console.log('Offline play is off: ' + error));
    if (window.requestIdleCallback) requestIdleCallback(register, { timeout: 2000 });
    else setTimeout(register, 500);
  }

  // ---- Touch controls ----------------------------------------------------------------
  if (!touchScreen) return;

  // The pad holds one or two directions' keys (the arrows, unless the player chose others),
  // by where the thumb is: eight directions, with a small dead centre.
  const dpad = byId('dpad');
  let held = new Set();
  function holdDirections(next) {
    for (const way of held) if (!next.has(way)) pressAction(way, false);
    for (const way of next) if (!held.has(way)) pressAction(way, true);
    held = next;
    dpad.className = 'dpad' + [...held].map((way) => ' held-' + way).join('');
  }
  function directionsAt(event) {
    const box = dpad.getBoundingClientRect();
    const x = (event.clientX - box.left) / box.width - 0.5;
    const y = (event.clientY - box.top) / box.height - 0.5;
    const ways = new Set();
    if (Math.hypot(x, y) < 0.12) return ways;
    const angle = Math.atan2(-y, x) * 180 / Math.PI; // 0 is right, 90 is up
    const sector = Math.round(((angle + 360) % 360) / 45) % 8;
    const table = [['right'], ['up', 'right'], ['up'], ['up', 'left'], ['left'],
                   ['down', 'left'], ['down'], ['down', 'right']];
    for (const way of table[sector]) ways.add(way);
    return ways;
  }
  dpad.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    dpad.setPointerCapture(event.pointerId);
    holdDirections(directionsAt(event));
  });
  dpad.addEventListener('pointermove', (event) => {
    if (dpad.hasPointerCapture(event.pointerId)) holdDirections(directionsAt(event));
  });
  for (const end of ['pointerup', 'pointercancel'])
    dpad.addEventListener(end, () => holdDirections(new Set()));

  const fire = byId('fire');
  fire.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    fire.setPointerCapture(event.pointerId);
    fire.classList.add('held');
    pressAction('fire', true);
  });
  for (const end of ['pointerup', 'pointercancel'])
    fire.addEventListener(end, () => {
      fire.classList.remove('held');
      pressAction('fire', false);
    });

  byId('touch-start').addEventListener('click', () => tapAction('start'));
  // On the title a pause key would start the game, as any key does there.
  byId('touch-pause').addEventListener('click', () => {
    if (stats.scene !== 'title') tapAction('pause');
  });
  // Long presses and double taps on the controls must not select text or zoom the page.
  for (const control of [dpad, fire])
    control.addEventListener('contextmenu', (event) => event.preventDefault());
})();
