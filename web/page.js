// The page around the game: what the browser must be told, and the game's options from the address.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');

  // Options: a few from the address (?script=NAME plays scripts/play/NAME.txt, ?scene=NAME,
  // ?offline), and a test's own through window.kgArgs and window.kgFiles (set before load).
  var args = [];
  var query = new URLSearchParams(location.search);
  var name = /^[A-Za-z0-9_-]{1,64}$/;
  if (name.test(query.get('script') || '')) args.push('--script', '/content/scripts/play/' + query.get('script') + '.txt');
  if (name.test(query.get('scene') || '')) args.push('--scene', query.get('scene'));
  if (query.has('offline')) args.push('--offline');
  if (query.has('fullscreen')) args.push('--fullscreen');
  if (Array.isArray(window.kgArgs)) args = args.concat(window.kgArgs.map(String));

  function started() { return typeof Module !== 'undefined' && Module.calledRun; }
  function call(fn, arg) { if (started() && Module[fn]) Module[fn](arg); }

  window.Module = {
    canvas: canvas,
    arguments: args,
    kgFiles: window.kgFiles || {},
    print: function (text) { console.log(text); },
    printErr: function (text) { console.log(text); },
    onFirstPicture: function () {
      window.kgFirstPicture = performance.now();
      registerServiceWorker();
    },
    onExit: function (code) { window.kgExitCode = code; },
    // The game's keep-awake setting: a screen wake lock while it is on and the page shows.
    kgKeepAwake: function (on) { wantAwake = on; followWakeLock(); },
    // The scene's orientation changed (the mini games stand upright).
    kgOrientation: function (portrait) { wantPortrait = portrait; followOrientation(); },
  };

  // An installed game (or one in full screen) turns the screen with its scenes, where the browser
  // allows a lock; in a tab, or where it is refused, the game is letterboxed in the view as it is.
  var wantPortrait = false;
  function installed() {
    return !!document.fullscreenElement || ['standalone', 'fullscreen'].some(function (mode) {
      return window.matchMedia('(display-mode: ' + mode + ')').matches;
    });
  }
  function followOrientation() {
    var o = screen.orientation;
    if (!o || typeof o.lock !== 'function' || !installed()) return;
    o.lock(wantPortrait ? 'portrait' : 'landscape').catch(function () {});
  }
  followOrientation();
  document.addEventListener('fullscreenchange', function () {
    call('_kg_web_fullscreen', document.fullscreenElement ? 1 : 0);
    followOrientation();
  });
  ['standalone', 'fullscreen'].forEach(function (mode) {
    var q = window.matchMedia('(display-mode: ' + mode + ')');
    if (q.addEventListener) q.addEventListener('change', followOrientation);
  });

  var wantAwake = false, wakeLock = null;
  function followWakeLock() {
    if (!('wakeLock' in navigator)) return;
    if (wantAwake && !wakeLock && document.visibilityState === 'visible') {
      navigator.wakeLock.request('screen').then(function (lock) {
        wakeLock = lock;
        lock.addEventListener('release', function () { wakeLock = null; });
        if (!wantAwake) lock.release();
      }).catch(function () {});
    } else if (!wantAwake && wakeLock) {
      wakeLock.release();
      wakeLock = null;
    }
  }
  document.addEventListener('visibilitychange', followWakeLock);

  // Any input wakes a resting game loop.
  ['pointerdown', 'pointermove', 'pointerup', 'touchstart', 'touchmove', 'touchend', 'mousedown', 'mousemove',
   'mouseup', 'keydown', 'keyup', 'wheel', 'resize', 'orientationchange', 'focus'].forEach(function (type) {
    window.addEventListener(type, function () { call('_kg_web_wake'); }, { capture: true, passive: true });
  });
  if (window.visualViewport) visualViewport.addEventListener('resize', function () { call('_kg_web_wake'); });
  document.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  // No pinch or double-tap zoom (some browsers ignore user-scalable=no).
  document.addEventListener('touchmove', function (e) { if (e.touches.length > 1) e.preventDefault(); }, { passive: false });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });

  // The browser's back gesture is the game's back key: one entry of history is kept in hand.
  history.replaceState({ kg: 'base' }, '');
  history.pushState({ kg: 'game' }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ kg: 'game' }, '');
    call('_kg_web_back');
  });

  // A hidden page pauses the game and its sound and saves; closing the page does too.
  document.addEventListener('visibilitychange', function () { call('_kg_web_hidden', document.hidden ? 1 : 0); });
  window.addEventListener('pagehide', function () { call('_kg_web_hidden', 1); });
  window.addEventListener('pageshow', function (e) { if (e.persisted) call('_kg_web_hidden', 0); });

  // Browsers start sound only after a touch: the sound asked for before then waits in the mixer
  // (its clock does not run while the browser holds it) and plays from that touch on.
  function unlockSound() {
    var ctx = started() && Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
    if (!ctx || ctx.state !== 'running') return;
    ['pointerdown', 'touchend', 'keydown'].forEach(function (t) { window.removeEventListener(t, unlockSound, true); });
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (t) { window.addEventListener(t, unlockSound, true); });

  // Offline and installable: the service worker keeps the game for the next visit. It starts
  // once the game shows, when the browser holds every file already: its copy then costs a
  // revalidation per file, not a second download.
  function registerServiceWorker() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('kidsgame: no offline copy (' + e + ')'); });
  }

  // Progress is worth keeping: ask the browser not to clear it under storage pressure.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
})();

