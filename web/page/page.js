// Rotorstorm's page: loads the game, shows how far it got, sizes the game in whole
// multiples of its pixels, hands the keyboard to the game only while it has the focus,
// shows the sound's state, keeps the page for offline play, and on a touch screen turns
// the pad and fire button into the keys the game reads.
'use strict';

(function () {
  const GAME_WIDTH = 320;
  const GAME_HEIGHT = 240;

  const canvas = document.getElementById('canvas');
  const screen = document.getElementById('screen');
  const veil = document.getElementById('veil');
  const veilTitle = document.getElementById('veil-title');
  const meter = document.getElementById('meter');
  const meterFill = document.getElementById('meter-fill');
  const again = document.getElementById('again');
  const soundButton = document.getElementById('sound');
  const soundHint = document.getElementById('sound-hint');
  const touchScreen = matchMedia('(pointer: coarse)').matches || 'ontouchstart' in window;

  let soundState = 'off';
  let muted = false;

  // What the tests and a curious player can read: when the title was first drawn, how many
  // frames the game has drawn (each frame redraws the whole height of the playfield), how
  // many it had when the page was last hidden and shown again, the game's scale in screen
  // pixels, whether the page is kept for offline play, and the display's last refreshes.
  const stats = (window.rotorstorm = {
    firstFrameMs: null, frames: 0, framesWhenHidden: null, framesWhenShown: null, scale: null,
    offline: false, shown: [],
  });
  let framesShown = 0;
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) stats.framesWhenHidden = stats.frames;
    else stats.framesWhenShown = stats.frames;
  });

  const press = (code, down) => Module.websdlKey && Module.websdlKey(code, down);
  const tap = (code) => {
    press(code, true);
    setTimeout(() => press(code, false), 60);
  };

  function showVeil(title, withButton) {
    veilTitle.textContent = title;
    meter.hidden = withButton;
    again.hidden = !withButton;
    veil.hidden = false;
  }

  window.Module = {
    canvas: canvas,
    fullscreenTarget: screen,
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    // The file packager reports "Downloading data... (done/total)".
    setStatus: (text) => {
      const progress = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (progress) meterFill.style.width = (100 * progress[1] / progress[2]).toFixed(0) + '%';
    },
    onRuntimeInitialized: () => {
      meterFill.style.width = '100%';
      veil.hidden = true;
    },
    onFrameDrawn: (x, y, width, height) => {
      if (stats.firstFrameMs === null) stats.firstFrameMs = performance.now();
      if (height === canvas.height) stats.frames++;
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
    onExit: () => showVeil('Thanks for playing!', true),
    onAbort: (what) => showVeil('Sorry, the game stopped (' + what + ').', true),
  };

  // ---- Size: whole multiples of the game's pixels -----------------------------------------
  // Each game pixel is the same whole number of screen pixels wide and high, the largest
  // that lets the game and what must stay in view with it (the buttons under it, the touch
  // controls) fit the window without scrolling. Only a window too small for even one screen
  // pixel per game pixel gets a fractional fit.
  function fitGame() {
    fitScale();
    // The layout may leave the game at a fraction of a screen pixel (text lines and centring
    // do), where some browsers would blur it: it moves to the next whole one.
    canvas.style.left = canvas.style.top = '';
    const ratio = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    const nudge = (at) => (Math.ceil(at * ratio - 0.001) - at * ratio) / ratio;
    canvas.style.left = nudge(box.left) + 'px';
    canvas.style.top = nudge(box.top + scrollY) + 'px';
  }

  function fitScale() {
    const ratio = window.devicePixelRatio || 1;
    const setWidth = (width) => {
      canvas.style.width = width + 'px';
      canvas.style.height = width * GAME_HEIGHT / GAME_WIDTH + 'px';
      document.documentElement.style.setProperty('--screen-width', width + 'px');
    };
    if (document.fullscreenElement === screen) {
      const scale = Math.floor(Math.min(innerWidth * ratio / GAME_WIDTH, innerHeight * ratio / GAME_HEIGHT));
      setWidth(scale * GAME_WIDTH / ratio);
      stats.scale = scale;
      return;
    }
    // Everything that must stay in view ends with the button bar (and, on a phone held
    // sideways, the controls beside the game). The largest scale whose layout fits wins.
    const bar = document.getElementById('bar');
    const cabinet = document.getElementById('cabinet');
    const fits = () => bar.getBoundingClientRect().bottom + scrollY <= innerHeight &&
                       cabinet.getBoundingClientRect().right <= innerWidth;
    let scale = Math.floor(innerWidth * ratio / GAME_WIDTH);
    for (; scale >= 1; --scale) {
      setWidth(scale * GAME_WIDTH / ratio);
      if (fits()) break;
    }
    if (scale >= 1) {
      stats.scale = scale;
      return;
    }
    // Too small for one screen pixel per game pixel: the largest fit, by the room left.
    setWidth(GAME_WIDTH / ratio);
    const over = Math.max((bar.getBoundingClientRect().bottom + scrollY - innerHeight) * GAME_WIDTH / GAME_HEIGHT,
                          cabinet.getBoundingClientRect().right - innerWidth);
    const width = Math.max(80, GAME_WIDTH / ratio - over);
    setWidth(width);
    stats.scale = width * ratio / GAME_WIDTH;
  }
  const fitLayout = () => fitGame();
  window.addEventListener('resize', fitLayout);
  document.addEventListener('fullscreenchange', fitLayout);
  matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
    .addEventListener('change', fitLayout);

  // ---- Focus: the keys are the game's only while it has them ------------------------------
  // As the desktop game pauses when its window loses the keyboard, the game here pauses
  // when the keyboard moves on to the page's buttons, and plays on when it comes back. A
  // button clicked with the mouse leaves the keyboard with the game.
  canvas.addEventListener('click', () => {
    canvas.focus();
    tap('Enter'); // a click on the game also starts it
  });
  // Focus events are not sent while the browser's window itself is in the background (some
  // browsers then move the focus silently), so the page also looks for itself.
  let gameHasKeys = true;
  function noticeFocus() {
    const now = document.activeElement === canvas;
    if (now === gameHasKeys || !Module.websdlFocus) return;
    gameHasKeys = now;
    Module.websdlFocus(now);
  }
  if (!touchScreen) {
    canvas.addEventListener('focus', noticeFocus);
    canvas.addEventListener('blur', noticeFocus);
    setInterval(noticeFocus, 100);
  }
  for (const button of document.querySelectorAll('.bar button, .sound-hint'))
    button.addEventListener('mousedown', (event) => event.preventDefault());
  window.addEventListener('load', () => {
    fitLayout();
    canvas.focus();
  });
  fitLayout();

  // Once the game has ended (Start and Back), only loading the page again brings it back.
  again.addEventListener('click', () => location.reload());
  // A new game, at once, in the running page: from the title, in play or after game over.
  document.getElementById('restart').addEventListener('click', () => {
    if (Module._rotorstorm_new_game) Module._rotorstorm_new_game();
    canvas.focus();
  });
  document.getElementById('fullscreen').addEventListener('click', () => {
    if (Module.websdlFullscreen) Module.websdlFullscreen();
    canvas.focus();
  });

  // ---- Sound ----------------------------------------------------------------------------
  // The button shows the volume the game's + and − (or the pad's shoulders) set, and mutes;
  // while the browser holds the sound back, a hint over the game says how to let it play.
  function showSound() {
    let label = 'Sound: off';
    const sound = Module.websdlSound;
    if (soundState === 'unsupported') label = 'No sound';
    else if (soundState === 'on' && muted) label = 'Sound: muted';
    else if (soundState === 'on' && sound && sound.audio && sound.audio.blocks > 0) {
      // Once the mixer has mixed, it is open: -1 reads its volume instead of setting it.
      const volume = Module._Mix_Volume(-1, -1);
      label = 'Sound: ' + Math.round(100 * volume / 128) + ' %';
    }
    if (soundButton.textContent !== label) soundButton.textContent = label;
    soundButton.setAttribute('aria-pressed', String(muted));
    soundButton.disabled = soundState === 'unsupported';
    soundHint.hidden = soundState !== 'blocked';
  }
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

  // ---- Offline: the page keeps itself after the first visit -------------------------------
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').then(() => navigator.serviceWorker.ready)
        .then(() => { stats.offline = true; }, (error) => console.log('Offline play is off: ' + error));
    });
  }

  // ---- Touch controls ----------------------------------------------------------------
  if (!touchScreen) return;
  document.body.classList.add('touch');
  document.getElementById('touch-pad').hidden = false;
  fitLayout();

  // The pad holds one or two arrow keys, by where the thumb is: eight directions, with a
  // small dead centre.
  const dpad = document.getElementById('dpad');
  const arrows = { up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight' };
  let held = new Set();
  function holdDirections(next) {
    for (const way of held) if (!next.has(way)) press(arrows[way], false);
    for (const way of next) if (!held.has(way)) press(arrows[way], true);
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

  const fire = document.getElementById('fire');
  fire.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    fire.setPointerCapture(event.pointerId);
    fire.classList.add('held');
    press('Space', true);
  });
  for (const end of ['pointerup', 'pointercancel'])
    fire.addEventListener(end, () => {
      fire.classList.remove('held');
      press('Space', false);
    });

  document.getElementById('touch-start').addEventListener('click', () => tap('Enter'));
  document.getElementById('touch-pause').addEventListener('click', () => tap('KeyP'));
  // Long presses and double taps on the controls must not select text or zoom the page.
  for (const control of [dpad, fire])
    control.addEventListener('contextmenu', (event) => event.preventDefault());
})();
