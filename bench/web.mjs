// The browser build's figures, measured in headless chromium on this machine, as played and with
// chromium's CPU throttling at 4x (a stand-in for a mid-range phone). Prints figures; checks nothing.
//   node bench/web.mjs [build-web]
// - transfer: what the first visit downloads, as the server sent it (gzip where the browser
//   accepts it): each file once, and every byte with the service worker's copy (which a browser
//   whose HTTP cache holds the page's files revalidates instead)
// - first picture: navigation to the game's first presented frame
// - fruit slicing: frame durations (the engine's frame with its drawing) over a played round
// - the busiest slicing frame: frame durations over 10 s with 30 fruit in flight and the pieces of
//   10 shattered oranges falling, kept on the board (the desktop's bench_fruitslice load)
// - memory: the WebAssembly heap and the page's JS heap after a play-through of many scenes
// - the page's CPU over 10 s with nothing touched: on the main menu (its decorations move at
//   30 Hz) and on a screen where nothing moves (the loop rests)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..');
const build = path.resolve(process.argv[2] || path.join(repo, 'build-web'));
const { chromium } = await import(path.join(repo, 'tests', 'web', 'node_modules', 'playwright-core', 'index.mjs'));
const { serve } = await import(path.join(repo, 'scripts', 'web-serve.mjs'));

const phone = { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader'];

function percentile(values, p) {
  const v = [...values].sort((a, b) => a - b);
  return v.length ? v[Math.min(v.length - 1, Math.floor(p * v.length))] : NaN;
}
const MiB = 1024 * 1024;

async function session(throttle) {
  const { server, url, sent } = await serve(build);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kidsgame-bench-'));
  const context = await chromium.launchPersistentContext(profile, { executablePath: '/usr/bin/chromium', headless: true, args, ...phone });
  const page = context.pages()[0] || (await context.newPage());
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  return { server, url, sent, context, page, cdp, profile };
}

async function close(s) {
  await s.context.close();
  s.server.close();
  s.server.closeAllConnections();
  fs.rmSync(s.profile, { recursive: true, force: true });
}

async function sceneIs(page, name, seconds) {
  await page.waitForFunction((n) => window.Module && Module.calledRun && Module.ccall('kg_web_scene', 'string', [], []) === n,
    name, { timeout: seconds * 1000, polling: 100 });
}

// The play-throughs run with the publisher's settings and ads that play out by themselves, as in
// the browser tests: in a page nobody taps a video's close button.
const adsPlayOut = JSON.stringify({
  ...JSON.parse(fs.readFileSync(path.join(repo, 'tests', 'fixtures', 'published-settings.json'), 'utf8')),
  simulatedAds: { autoPlay: true },
});

async function runScript(s, file, seconds) {
  const text = fs.readFileSync(file, 'utf8');
  await s.page.addInitScript(({ t, settings }) => {
    window.kgFiles = { '/bench/play.txt': t, '/bench/settings.json': settings };
    window.kgArgs = ['--script', '/bench/play.txt', '--settings', '/bench/settings.json'];
  }, { t: text, settings: adsPlayOut });
  await s.page.goto(s.url);
  await s.page.waitForFunction(() => window.kgExitCode !== undefined, null, { timeout: seconds * 1000 });
  return s.page.evaluate(() => window.kgExitCode);
}

async function firstVisit(throttle) {
  const s = await session(throttle);
  await s.page.goto(s.url);
  await s.page.waitForFunction(() => window.kgFirstPicture !== undefined, null, { timeout: 60000 });
  const firstPicture = await s.page.evaluate(() => window.kgFirstPicture);
  // Everything the first visit brings: the service worker's copy too.
  await s.page.evaluate(() => navigator.serviceWorker.ready);
  await s.page.waitForFunction(async () => {
    for (const n of await caches.keys()) if ((await (await caches.open(n)).keys()).length >= 8) return true;
    return false;
  }, null, { timeout: 60000 });
  await s.page.waitForTimeout(500);
  const bytes = s.sent.bytes;
  // The still screen: the main menu with its pop-ups closed, nothing touched for 10 s.
  await sceneIs(s.page, 'Home', 60);
  await s.page.waitForTimeout(2600);
  const tapAt = async (name) => {
    const o = await s.page.evaluate((p) => {
      const r = JSON.parse(Module.ccall('kg_web_object', 'string', ['string'], [p]));
      const c = document.getElementById('canvas');
      return r.x === undefined ? null : { x: (r.x * c.clientWidth) / c.width, y: (r.y * c.clientHeight) / c.height };
    }, name);
    if (o) await s.page.touchscreen.tap(o.x, o.y);
  };
  await tapAt('Canvas/ToMenu');
  await sceneIs(s.page, 'MainMenu', 20);
  await s.page.waitForTimeout(1500);
  await tapAt('Canvas/PrivacyPanel/Card/OK');
  await s.page.waitForTimeout(4000);
  await s.cdp.send('Performance.enable');
  const metric = async () => Object.fromEntries((await s.cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const before = await metric();
  await s.page.waitForTimeout(10000);
  const after = await metric();
  const busy = after.TaskDuration - before.TaskDuration;
  const wall = after.Timestamp - before.Timestamp;
  // A screen with nothing moving (the grown-ups' page): the loop rests, no frame runs.
  await s.page.goto(`${s.url}?scene=GrownUps`);
  await sceneIs(s.page, 'GrownUps', 60);
  await s.page.waitForTimeout(5000);
  await s.page.evaluate(() => Module.ccall('kg_web_frame_times', 'string', [], []));
  const before2 = await metric();
  await s.page.waitForTimeout(10000);
  const after2 = await metric();
  const stillFrames = JSON.parse(await s.page.evaluate(() => Module.ccall('kg_web_frame_times', 'string', [], []))).length;
  await close(s);
  return { bytes, files: s.sent.files, notModified: s.sent.notModified, firstPicture, menuCpu: (100 * busy) / wall,
           stillCpu: (100 * (after2.TaskDuration - before2.TaskDuration)) / (after2.Timestamp - before2.Timestamp), stillFrames };
}

async function fruitSlicing(throttle) {
  const s = await session(throttle);
  const code = await runScript(s, path.join(repo, 'tests', 'scripts', 'fruitslice.txt'), 300);
  const times = JSON.parse(await s.page.evaluate(() => Module.ccall('kg_web_frame_times', 'string', [], [])));
  await close(s);
  return { code, frames: times.length, median: percentile(times, 0.5), p99: percentile(times, 0.99), max: Math.max(...times) };
}

// The desktop benchmark's busiest frame in the page: the round started from its tutorial, the
// spawner and the stopwatch stopped, then 30 fruit thrown and 10 oranges shattered, all of them
// kept on the board (WebPortBench.web.cpp).
async function busiestSlicing(throttle) {
  const s = await session(throttle);
  await s.page.goto(`${s.url}?scene=MiniGameFruitSlice`);
  await sceneIs(s.page, 'MiniGameFruitSlice', 120);
  await s.page.waitForTimeout(1500);
  const play = await s.page.evaluate(() => {
    const r = JSON.parse(Module.ccall('kg_web_object', 'string', ['string'], ['Canvas/PopUps/Tutorial/Card/Play']));
    const c = document.getElementById('canvas');
    return r.x === undefined ? null : { x: (r.x * c.clientWidth) / c.width, y: (r.y * c.clientHeight) / c.height };
  });
  if (play) await s.page.touchscreen.tap(play.x, play.y);
  await s.page.waitForTimeout(1500);
  const fruit = ['SliceApple', 'SliceOrange', 'SliceWatermelon', 'SlicePeach', 'SliceCoconut', 'SliceBanana',
    'SlicePineapple', 'SliceKiwi', 'SliceLemon', 'SlicePear', 'SliceStrawberry', 'SliceMango'];
  const config = { stop: ['FruitSpawner', 'Stopwatch'], throw: fruit, count: 30,
    shatter: 'SliceOrange', shatterCount: 10, force: 60, pieceName: 'Orange_child' };
  const thrown = await s.page.evaluate((c) => Module.ccall('kg_web_bench_storm', 'number', ['string'], [c]), JSON.stringify(config));
  await s.page.waitForTimeout(2000);
  await s.page.evaluate(() => Module.ccall('kg_web_frame_times', 'string', [], []));
  await s.page.waitForTimeout(10000);
  const times = JSON.parse(await s.page.evaluate(() => Module.ccall('kg_web_frame_times', 'string', [], [])));
  const left = await s.page.evaluate(() => [Module.ccall('kg_web_bench_storm_left', 'number', ['number'], [0]),
    Module.ccall('kg_web_bench_storm_left', 'number', ['number'], [1])]);
  await close(s);
  return { thrown, left, frames: times.length, median: percentile(times, 0.5), p99: percentile(times, 0.99) };
}

async function memory(throttle) {
  const s = await session(throttle);
  const scripts = ['fruit', 'garden_tour', 'tower'];
  let heap = 0, js = 0;
  const codes = [];
  for (const name of scripts) {
    // One play-through per page; the figure is the largest of them.
    const code = await runScript(s, path.join(repo, 'tests', 'scripts', `${name}.txt`), 400);
    codes.push(`${name} ${code}`);
    const usage = await s.cdp.send('Runtime.getHeapUsage');
    heap = Math.max(heap, await s.page.evaluate(() => HEAP8.length));
    js = Math.max(js, usage.usedSize);
  }
  await close(s);
  return { heap, js, codes };
}

for (const throttle of [1, 4]) {
  console.log(`headless chromium, CPU throttling ${throttle}x, a ${phone.viewport.width}x${phone.viewport.height} touch screen at pixel ratio 2`);
  const v = await firstVisit(throttle);
  const once = Object.values(v.files).reduce((a, b) => a + b, 0);
  console.log(`  first visit transfer (gzip): ${(once / MiB).toFixed(2)} MiB for the page's files, ` +
    `${(v.bytes / MiB).toFixed(2)} MiB with the service worker's copy (${v.notModified} files answered 304)   ` +
    Object.entries(v.files).map(([f, b]) => `${f} ${(b / 1024).toFixed(0)} KiB`).join(', '));
  console.log(`  navigation to first picture: ${(v.firstPicture / 1000).toFixed(2)} s`);
  console.log(`  main menu (decorations at 30 Hz), 10 s: ${v.menuCpu.toFixed(1)} % of a core`);
  console.log(`  still screen (grown-ups page), 10 s: ${v.stillFrames} frames, ${v.stillCpu.toFixed(1)} % of a core`);
  const f = await fruitSlicing(throttle);
  console.log(`  fruit slicing played (script exit ${f.code}), ${f.frames} frames: median ${f.median.toFixed(2)} ms   ` +
    `p99 ${f.p99.toFixed(2)} ms   busiest ${f.max.toFixed(2)} ms`);
  const b = await busiestSlicing(throttle);
  console.log(`  busiest slicing frame (${b.left[0]} of ${b.thrown} fruit in flight, ${b.left[1]} pieces falling), ` +
    `${b.frames} frames in 10 s: median ${b.median.toFixed(2)} ms   p99 ${b.p99.toFixed(2)} ms`);
  const m = await memory(throttle);
  console.log(`  memory after fruit, garden and tower play-throughs (${m.codes.join(', ')}): ` +
    `WebAssembly heap ${(m.heap / MiB).toFixed(1)} MiB, JS heap ${(m.js / MiB).toFixed(1)} MiB`);
}
