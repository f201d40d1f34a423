// Rotorstorm's page: loads the game, shows how far it got, keeps the keyboard on the game,
// and on a touch screen turns the pad and fire button into the keys the game reads.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const screen = document.getElementById('screen');
  const veil = document.getElementById('veil');
  const veilTitle = document.getElementById('veil-title');
  const meter = document.getElementById('meter');
  const meterFill = document.getElementById('meter-fill');
  const again = document.getElementById('again');

  // What the tests and a curious player can read: when the title was first drawn, how many
  // frames the game has drawn (each frame redraws the whole height of the playfield), and
  // how many it had when the page was last hidden.
  const stats = (window.rotorstorm = { firstFrameMs: null, frames: 0, framesWhenHidden: null });
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) stats.framesWhenHidden = stats.frames;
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
    onExit: () => showVeil('Thanks for playing!', true),
    onAbort: (what) => showVeil('Sorry, the game stopped (' + what + ').', true),
  };

  // Keys go to the game wherever the page has focus; clicking the game also starts it.
  canvas.addEventListener('click', () => {
    canvas.focus();
    tap('Enter');
  });
  window.addEventListener('load', () => canvas.focus());

  again.addEventListener('click', () => location.reload());
  document.getElementById('restart').addEventListener('click', () => location.reload());
  document.getElementById('fullscreen').addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else screen.requestFullscreen().catch(() => {});
    canvas.focus();
  });

  // ---- Touch controls ----------------------------------------------------------------
  const touchScreen = matchMedia('(pointer: coarse)').matches || 'ontouchstart' in window;
  if (!touchScreen) return;
  document.body.classList.add('touch');
  document.getElementById('touch-pad').hidden = false;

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
