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
async function openBrowser(profile) {
  return chromium.launchPersistentContext(profile, { executablePath: chromiumPath, headless: true, args: launchArgs, ...phone });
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
for (const name of ['menus', 'back', 'unlock', 'fruitslice']) {
  cases[`script-${name}`] = async () => {
    const profile = temporaryDir(name);
    const context = await openBrowser(profile);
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
