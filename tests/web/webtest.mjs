// The browser build's tests, in Debian's chromium (headless) driven by playwright-core:
//   node tests/web/webtest.mjs CASE        (ctest runs each case; see tests/web/CMakeLists part)
// Exits 0 when the case passes, 1 when it fails, 77 (skipped) without a web build, without
// chromium or without playwright-core (scripts/web.sh installs it).
// The page is touched as a finger would: real touch events at the places the page's test hooks
// give for the game's objects; the game's own play scripts run in the page too.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');
const build = path.resolve(process.env.KG_WEB_BUILD || path.join(repo, 'build-web'));
const chromiumPath = process.env.KG_CHROMIUM || '/usr/bin/chromium';
const SKIP = 77;

function skip(why) {
  console.log(`skipped: ${why}`);
  process.exit(SKIP);
}
if (!fs.existsSync(path.join(build, 'kidsgame.wasm'))) skip(`no web build in ${build} (bash scripts/web.sh)`);
if (!fs.existsSync(chromiumPath)) skip(`no chromium at ${chromiumPath}`);
let chromium;
try {
  ({ chromium } = await import(path.join(here, 'node_modules', 'playwright-core', 'index.mjs')));
} catch {
  skip('playwright-core is not installed (bash scripts/web.sh installs it)');
}
const { serve } = await import(path.join(repo, 'scripts', 'web-serve.mjs'));

// --- helpers -----------------------------------------------------------------------------

class Failure extends Error {}
function check(ok, what) {
  if (!ok) throw new Failure(what);
}

// A phone held sideways: touch, a pixel ratio of 2.
const phone = { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const launchArgs = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=user-gesture-required'];

function temporaryDir(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `kidsgame-web-${name}-`));
}

// A browser with a profile of its own (kept on disk, as a phone keeps it across restarts).
async function openBrowser(profile, options = {}) {
  return chromium.launchPersistentContext(profile,
    { executablePath: chromiumPath, headless: true, args: launchArgs, ...phone, ...options });
}

async function waitForLine(log, text, seconds = 15) {
  const until = Date.now() + seconds * 1000;
  while (Date.now() < until) {
    if (log.lines.some((l) => l.includes(text))) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Failure(`no line "${text}" in ${seconds} s:\n${log.lines.slice(-20).join('\n')}`);
}

// Gives the page files and options before it starts (as playScript does).
async function startWith(page, files, args) {
  await page.addInitScript(({ files, args }) => {
    window.kgFiles = files;
    window.kgArgs = args;
  }, { files, args });
}

// KG_WEB_THROTTLE=N slows the page's CPU N times (chromium's throttling), as on a slower phone.
async function throttle(page) {
  const rate = Number(process.env.KG_WEB_THROTTLE || 1);
  if (rate > 1) await (await page.context().newCDPSession(page)).send('Emulation.setCPUThrottlingRate', { rate });
}

// Everything the page says, and its errors.
function watch(page) {
  const log = { lines: [], errors: [] };
  page.on('console', (m) => {
    log.lines.push(m.text());
    if (m.type() === 'error') log.errors.push(m.text());
  });
  page.on('pageerror', (e) => log.errors.push(String(e.stack || e)));
  return log;
}

async function scene(page) {
  return page.evaluate(() => (window.Module && Module.calledRun ? Module.ccall('kg_web_scene', 'string', [], []) : ''));
}

async function waitForScene(page, name, seconds = 20) {
  const until = Date.now() + seconds * 1000;
  let now = '';
  while (Date.now() < until) {
    now = await scene(page);
    if (now === name) return;
    await page.waitForTimeout(100);
  }
  throw new Failure(`the scene is '${now}', not '${name}', after ${seconds} s`);
}

// Where an object is, in the page's pixels.
async function object(page, pathName) {
  return page.evaluate((p) => {
    const o = JSON.parse(Module.ccall('kg_web_object', 'string', ['string'], [p]));
    const c = document.getElementById('canvas');
    if (o.x !== undefined) {
      o.x = (o.x * c.clientWidth) / c.width;
      o.y = (o.y * c.clientHeight) / c.height;
    }
    return o;
  }, pathName);
}

async function where(page, pathName) {
  const o = await object(page, pathName);
  check(o.found && o.x !== undefined, `'${pathName}' is not on the screen (${JSON.stringify(o)})`);
  return o;
}

async function prefInt(page, key) {
  return page.evaluate((k) => Module.ccall('kg_web_pref_int', 'number', ['string', 'number'], [k, -1]), key);
}

async function tap(page, pathName) {
  const o = await where(page, pathName);
  await page.touchscreen.tap(o.x, o.y);
}

// A finger put down on one point, moved to another in small steps, and lifted.
async function drag(page, from, to) {
  const cdp = await page.context().newCDPSession(page);
  const point = (x, y) => [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from.x, from.y) });
  const steps = 12;
  for (let i = 1; i <= steps; ++i) {
    const x = from.x + ((to.x - from.x) * i) / steps, y = from.y + ((to.y - from.y) * i) / steps;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(x, y) });
    await page.waitForTimeout(16);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// The browser's back gesture.
async function back(page) {
  await page.evaluate(() => history.back());
}

// Runs one of the game's play scripts in the page; resolves to its exit code and the log.
// `settings`: a settings file's contents for the run (--settings), or null.
async function playScript(page, log, scriptFile, settings = null, seconds = 240) {
  const text = fs.readFileSync(scriptFile, 'utf8');
  await page.addInitScript(({ text, settings }) => {
    window.kgFiles = { '/tests/play.txt': text };
    window.kgArgs = ['--script', '/tests/play.txt'];
    if (settings) {
      window.kgFiles['/tests/settings.json'] = settings;
      window.kgArgs.push('--settings', '/tests/settings.json');
    }
  }, { text, settings });
  await throttle(page);
  await page.goto(serverUrl);
  await page.waitForFunction(() => window.kgExitCode !== undefined, null, { timeout: seconds * 1000 });
  return page.evaluate(() => window.kgExitCode);
}

// The letter puzzle: each small letter dragged onto the box of its capital.
async function solvePuzzle(page) {
  await waitForScene(page, 'Scene7');
  await page.waitForTimeout(3500);  // the boxes grow in, the letters pop up
  const pieces = (await object(page, 'Pieces')).children;
  check(pieces && pieces.length === 3, `the puzzle shows ${pieces && pieces.length} letters, not 3`);
  for (const letter of pieces) {
    let box = null;
    for (const slot of ['Boxes/Slot1/Box', 'Boxes/Slot2/Box', 'Boxes/Slot3/Box']) {
      const o = await object(page, slot);
      if (o.children && o.children[0] === letter) box = await where(page, slot);
    }
    check(box, `no box for the letter ${letter}`);
    await drag(page, await where(page, `Pieces/${letter}`), box);
    await page.waitForTimeout(300);
  }
}

async function waitForPref(page, key, value, seconds = 10) {
  const until = Date.now() + seconds * 1000;
  let now;
  while (Date.now() < until) {
    now = await prefInt(page, key);
    if (now === value) return;
    await page.waitForTimeout(100);
  }
  throw new Failure(`${key} is ${now}, not ${value}`);
}

// Waits until every write of the game is committed and copied to the browser's storage.
async function waitForStorage(page) {
  await page.waitForFunction(() => !Module.ccall('kg_web_prefs_unsaved', 'number', [], []) && !Module.kgStoring,
    null, { timeout: 10000, polling: 50 });
}

// --- cases -------------------------------------------------------------------------------

let serverUrl = '';
const cases = {
  // The page reaches the menu; a tap on play leads on; the back gesture and Escape return.
  async menu() {
    const profile = temporaryDir('menu');
    const context = await openBrowser(profile);
    const page = context.pages()[0] || (await context.newPage());
    const log = watch(page);
    await page.goto(serverUrl);
    await waitForScene(page, 'Home');
    await page.waitForTimeout(2600);
    // The title's play opens the letter puzzle; the browser's back gesture returns.
    await tap(page, 'play');
    await waitForScene(page, 'Scene7', 5);
    await back(page);
    await waitForScene(page, 'Home', 5);
    await page.waitForTimeout(1000);
    await tap(page, 'Canvas/ToMenu');
    await waitForScene(page, 'MainMenu', 5);
    await page.waitForTimeout(1500);
    await tap(page, 'Canvas/PrivacyPanel/Card/OK');
    await page.waitForTimeout(500);
    // The menu's play leads to the selection; Escape returns.
    await tap(page, 'PlayButton');
    await waitForScene(page, 'Selection', 5);
    if (process.env.KG_WEB_SHOTS) await page.screenshot({ path: path.join(process.env.KG_WEB_SHOTS, 'selection.png') });
    await page.waitForTimeout(1000);
    await page.keyboard.press('Escape');
    await waitForScene(page, 'MainMenu', 5);
    check(log.errors.length === 0, `console errors: ${log.errors.join(' | ')}`);
    await context.close();
  },

  // The letter puzzle played to its 5 coins with a finger; the coins last across a reload and
  // across closing the browser and starting it again on the same profile.
  async coins() {
    const profile = temporaryDir('coins');
    let context = await openBrowser(profile);
    let page = context.pages()[0] || (await context.newPage());
    watch(page);
    await page.goto(serverUrl);
    await waitForScene(page, 'Home');
    check((await prefInt(page, 'TotalScore')) <= 0, 'a fresh profile starts with no coins');
    await page.waitForTimeout(2600);
    await tap(page, 'play');
    await solvePuzzle(page);
    await waitForPref(page, 'TotalScore', 5);
    await waitForStorage(page);
    await page.reload();
    await waitForScene(page, 'Home');
    check((await prefInt(page, 'TotalScore')) === 5, `after a reload the coins are ${await prefInt(page, 'TotalScore')}, not 5`);
    await context.close();
    context = await openBrowser(profile);
    page = context.pages()[0] || (await context.newPage());
    await page.goto(serverUrl);
    await waitForScene(page, 'Home');
    check((await prefInt(page, 'TotalScore')) === 5, `after a restart the coins are ${await prefInt(page, 'TotalScore')}, not 5`);
    await context.close();
  },

  // With the network cut after the first visit, a reload still starts the game.
  async offline() {
    const profile = temporaryDir('offline');
    const context = await openBrowser(profile);
    const page = context.pages()[0] || (await context.newPage());
    watch(page);
    await page.goto(serverUrl);
    await waitForScene(page, 'Home');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 }).catch(() => {});
    await page.waitForFunction(async () => {
      const names = await caches.keys();
      for (const n of names) if ((await (await caches.open(n)).keys()).length >= 8) return true;
      return false;
    }, null, { timeout: 20000 });
    server.close();
    server.closeAllConnections();
    await context.setOffline(true);
    await page.reload();
    await waitForScene(page, 'Home');
    await context.close();
  },

  // A tab closed, or its renderer killed, while the store's copy to IndexedDB is in flight: the
  // next visit finds the copy's coins or the state committed before it, never a broken or empty
  // store. The copy is held in flight (its writes issued, its transaction kept open by reads)
  // until the tab is gone.
  async tornsave() {
    const profile = temporaryDir('tornsave');
    const context = await openBrowser(profile, { serviceWorkers: 'block' });
    const script = (lines) => ({ '/tests/play.txt': lines.join('\n') + '\n' });
    let page = context.pages()[0] || (await context.newPage());
    let log = watch(page);
    await startWith(page, script(['set-pref int privacy 1', 'set-pref int TotalScore 5']),
      ['--script', '/tests/play.txt']);
    await page.goto(serverUrl);
    await page.waitForFunction(() => window.kgExitCode !== undefined, null, { timeout: 30000 });
    await waitForStorage(page);
    await page.close();
    let coins = 5;
    for (const [how, more] of [['closed', 6], ['crashed', 7]]) {
      page = await context.newPage();
      log = watch(page);
      await page.addInitScript(() => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (...args) {
          const request = put.apply(this, args);
          if (!window.kgCopyHeld) {
            window.kgCopyHeld = true;
            const store = this;
            (function spin() { store.count().onsuccess = spin; })();
          }
          return request;
        };
      });
      await startWith(page, script([`set-pref int TotalScore ${coins + more}`]),
        ['--script', '/tests/play.txt']);
      await page.goto(serverUrl);
      await page.waitForFunction(() => window.kgCopyHeld === true, null, { timeout: 30000, polling: 20 });
      if (how === 'closed') {
        await page.close();
      } else {
        const cdp = await context.newCDPSession(page);
        cdp.send('Page.crash').catch(() => {});
        await new Promise((resolve) => page.once('crash', resolve));
        await page.close();
      }
      page = await context.newPage();
      log = watch(page);
      await page.goto(serverUrl);
      await page.waitForFunction(() => window.Module && Module.calledRun && Module.ccall('kg_web_scene', 'string', [], []) !== '',
        null, { timeout: 20000, polling: 50 });
      const now = await prefInt(page, 'TotalScore');
      check(now === coins || now === coins + more,
        `after a tab ${how} mid-copy the coins are ${now}, neither the committed ${coins} nor the copy's ${coins + more}`);
      check((await prefInt(page, 'privacy')) === 1, `after a tab ${how} mid-copy the store lost its earlier answers`);
      check(!log.lines.some((l) => /could not be read|corrupt|malformed/i.test(l)),
        `the store was not read whole:\n${log.lines.join('\n')}`);
      console.log(`tab ${how} mid-copy: ${now} coins (committed ${coins}, in flight ${coins + more})`);
      coins = now;
      await page.close();
    }
    await context.close();
  },

  // The configuration download through the page's fetch: a served answer is applied; a bad one is
  // logged and ignored, and the game starts all the same.
  async config() {
    const profile = temporaryDir('config');
    const context = await openBrowser(profile, { serviceWorkers: 'block' });
    const page = context.pages()[0] || (await context.newPage());
    const log = watch(page);
    const address = `${serverUrl}remote-config.json`;
    let answer = '{"Ads_Enable": true}';
    let asked = 0;
    await page.route(address, (route) => {
      asked += 1;
      route.fulfill({ status: 200, contentType: 'application/json', body: answer });
    });
    const settings = JSON.stringify({ remoteConfig: { url: address, timeoutSeconds: 3 } });
    await startWith(page, { '/tests/settings.json': settings }, ['--settings', '/tests/settings.json']);
    await page.goto(serverUrl);
    await waitForLine(log, 'Ads Status: True');
    check(asked === 1, `the configuration was asked for ${asked} times, not once`);
    answer = 'Ads_Enable: yes please';
    await page.reload();
    await waitForLine(log, 'Remote configuration unavailable (not json)');
    await waitForScene(page, 'Home');
    check(asked === 2, `the configuration was asked for ${asked} times, not twice`);
    check(log.errors.length === 0, `console errors: ${log.errors.join(' | ')}`);
    await context.close();
  },

  // The screen is kept awake in an activity and let sleep in a menu (Screen Wake Lock API).
  async wakelock() {
    const profile = temporaryDir('wakelock');
    const context = await openBrowser(profile, { serviceWorkers: 'block' });
    const page = context.pages()[0] || (await context.newPage());
    watch(page);
    // The browser's wake lock, recorded (headless chromium grants none).
    await page.addInitScript(() => {
      window.kgWake = [];
      Object.defineProperty(Navigator.prototype, 'wakeLock', {
        configurable: true,
        get: () => ({
          request: async (type) => {
            window.kgWake.push(`request ${type}`);
            const lock = new EventTarget();
            lock.release = async () => {
              window.kgWake.push('release');
              lock.dispatchEvent(new Event('release'));
            };
            return lock;
          },
        }),
      });
    });
    const wake = () => page.evaluate(() => window.kgWake.join(', '));
    await page.goto(serverUrl);
    await waitForScene(page, 'Home');
    await page.waitForTimeout(2600);
    check((await wake()) === '', `the title asked for a wake lock: ${await wake()}`);
    await tap(page, 'play');
    await waitForScene(page, 'Scene7', 5);
    await page.waitForFunction(() => window.kgWake.length === 1, null, { timeout: 5000 }).catch(() => {});
    check((await wake()) === 'request screen', `in the letter puzzle: ${await wake()}`);
    await back(page);
    await waitForScene(page, 'Home', 5);
    await page.waitForFunction(() => window.kgWake.length === 2, null, { timeout: 5000 }).catch(() => {});
    check((await wake()) === 'request screen, release', `back on the title: ${await wake()}`);
    await context.close();
  },

  // Full screen when asked for (?fullscreen): granted at the first tap; left through the browser,
  // the game follows and does not ask again at the next tap.
  async fullscreen() {
    const profile = temporaryDir('fullscreen');
    const context = await openBrowser(profile, { serviceWorkers: 'block' });
    const page = context.pages()[0] || (await context.newPage());
    const log = watch(page);
    await page.goto(`${serverUrl}?fullscreen`);
    await waitForScene(page, 'Home');
    check(!(await page.evaluate(() => !!document.fullscreenElement)), 'full screen before any tap');
    await page.touchscreen.tap(20, 20);
    await page.waitForFunction(() => !!document.fullscreenElement, null, { timeout: 5000 })
      .catch(() => { throw new Failure('no full screen after a tap'); });
    await page.evaluate(() => document.exitFullscreen());
    await page.waitForFunction(() => !document.fullscreenElement, null, { timeout: 5000 });
    await page.touchscreen.tap(20, 20);
    await page.waitForTimeout(500);
    check(!(await page.evaluate(() => !!document.fullscreenElement)), 'full screen asked for again after it was left');
    check(log.errors.length === 0, `console errors: ${log.errors.join(' | ')}`);
    await context.close();
  },

  // Installed, the game locks the screen to each scene's orientation (the tower stands upright);
  // in a tab it asks for no lock and letterboxes.
  async orientation() {
    const profile = temporaryDir('orientation');
    const context = await openBrowser(profile, { serviceWorkers: 'block' });
    for (const installed of [true, false]) {
      const page = await context.newPage();
      await page.addInitScript((installed) => {
        window.kgLocks = [];
        const real = window.matchMedia.bind(window);
        window.matchMedia = (q) => (/display-mode: *standalone/.test(q)
          ? { matches: installed, media: q, addEventListener() {}, removeEventListener() {} } : real(q));
        screen.orientation.lock = async (o) => { window.kgLocks.push(o); };
      }, installed);
      await page.goto(`${serverUrl}?scene=ClimbTheTower`);
      await waitForScene(page, 'ClimbTheTower');
      await page.waitForTimeout(500);
      const locks = await page.evaluate(() => window.kgLocks.join(', '));
      const want = installed ? 'landscape, portrait' : '';
      check(locks === want, `${installed ? 'installed' : 'in a tab'} the locks asked for are '${locks}', not '${want}'`);
      await page.close();
    }
    await context.close();
  },

  // The page passes Chromium's checks for an installable web app.
  async installable() {
    const profile = temporaryDir('install');
    const context = await openBrowser(profile);
    const page = context.pages()[0] || (await context.newPage());
    await page.goto(serverUrl);
    await waitForScene(page, 'Home');
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    check(manifest.errors.length === 0, `manifest errors: ${JSON.stringify(manifest.errors)}`);
    const installable = await cdp.send('Page.getInstallabilityErrors');
    check(installable.installabilityErrors.length === 0,
      `not installable: ${JSON.stringify(installable.installabilityErrors)}`);
    await context.close();
  },
};

// The game's play scripts (the ones the desktop build's tests run) play in the page too, with no
// console error from start to end, with the settings the desktop tests give them (a publisher's
// addresses) and the simulated ads playing out by themselves (nobody taps a video's close button).
const adsPlayOut = JSON.stringify({
  ...JSON.parse(fs.readFileSync(path.join(repo, 'tests', 'fixtures', 'published-settings.json'), 'utf8')),
  simulatedAds: { autoPlay: true },
});
for (const name of ['menus', 'back', 'unlock', 'fruitslice', 'tower']) {
  cases[`script-${name}`] = async () => {
    const profile = temporaryDir(name);
    // At a pixel ratio of 1: the software rasteriser draws a quarter of the pixels, so the
    // script's game time (fixed steps) runs nearer the page's clock on a busy machine.
    const context = await openBrowser(profile, { deviceScaleFactor: 1 });
    const page = context.pages()[0] || (await context.newPage());
    const log = watch(page);
    const code = await playScript(page, log, path.join(repo, 'tests', 'scripts', `${name}.txt`), adsPlayOut);
    check(code === 0 && log.lines.some((l) => l.includes('script passed')),
      `the script ended with ${code}:\n${log.lines.slice(-30).join('\n')}`);
    check(log.errors.length === 0, `console errors: ${log.errors.join(' | ')}`);
    await context.close();
  };
}

const name = process.argv[2];
if (!cases[name]) {
  console.log(`usage: node webtest.mjs ${Object.keys(cases).join('|')}`);
  process.exit(2);
}
const { server, url } = await serve(build);
serverUrl = url;
let code = 0;
try {
  await cases[name]();
  console.log(`${name}: passed`);
} catch (e) {
  console.log(`${name}: FAILED: ${e instanceof Failure ? e.message : e.stack}`);
  code = 1;
}
server.close();
server.closeAllConnections();
process.exit(code);
