// The web page in a real browser: headless Chromium over the DevTools protocol
// against scripts/web_serve.py. Run by scripts/web_test.sh (`make web-test`),
// which builds the page and the native game and installs the WebSocket client.
//
// Each check prints "ok" or "FAIL" and a closing "N passed, N failed" line.
// Any exception in the page, or any console error, fails the run.
//
// Environment: CHROMIUM (the browser), DOLLHOUSE (the native executable),
// WEB_DIR (build/web), OUT_DIR (for the dumps and the browser's profile).
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const WebSocket = require('ws');

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, '../..');
const chromium = process.env.CHROMIUM;
const dollhouse = process.env.DOLLHOUSE || path.join(root, 'build/release/dollhouse');
const webDir = process.env.WEB_DIR || path.join(root, 'build/web');
const outDir = process.env.OUT_DIR || path.join(root, 'build/web-test');
// The location the touch script enters from the home screen.
const pack = 'sampler';
const scriptFile = path.join(here, 'play.touch');

let passed = 0;
let failed = 0;
const pageErrors = [];
const children = [];

function check(name, ok, detail) {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${!ok && detail ? `: ${detail}` : ''}`);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Starts a child process and resolves with the first match of `pattern` in its output.
function startAndWaitFor(cmd, args, pattern, stream, timeoutMs) {
  const child = spawn(cmd, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  children.push(child);
  return new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(`${cmd} did not start: ${text.slice(-2000)}`)), timeoutMs);
    const onData = (d) => {
      text += d.toString();
      const m = text.match(pattern);
      if (m) {
        clearTimeout(timer);
        resolve({ child, match: m });
      }
    };
    child[stream].on('data', onData);
    child.on('exit', (code) => reject(new Error(`${cmd} ended (${code}) before it was ready: ${text.slice(-2000)}`)));
  });
}

// A small client of the DevTools protocol: one browser socket, sessions per page.
class Browser {
  constructor(ws) {
    this.ws = ws;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    ws.on('message', (data) => {
      const msg = JSON.parse(data.toString());
      if (msg.id && this.pending.has(msg.id)) {
        const { resolve, reject } = this.pending.get(msg.id);
        this.pending.delete(msg.id);
        if (msg.error) reject(new Error(`${msg.error.message} ${msg.error.data || ''}`));
        else resolve(msg.result);
      } else if (msg.method) {
        for (const l of this.listeners) l(msg);
      }
    });
  }
  static async connect(url) {
    const ws = new WebSocket(url, { perMessageDeflate: false, maxPayload: 512 * 1024 * 1024 });
    await new Promise((resolve, reject) => { ws.once('open', resolve); ws.once('error', reject); });
    return new Browser(ws);
  }
  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    this.ws.send(JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) }));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }
  async newPage(width, height) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId);
    this.listeners.push((msg) => { if (msg.sessionId === sessionId) page.onEvent(msg); });
    await page.send('Runtime.enable');
    await page.send('Log.enable');
    await page.send('Page.enable');
    await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 10 });
    return page;
  }
}

class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.fingers = new Map(); // finger -> {x, y} of the touches down now
  }
  send(method, params) { return this.browser.send(method, params, this.sessionId); }
  onEvent(msg) {
    const p = msg.params;
    if (msg.method === 'Runtime.exceptionThrown') {
      pageErrors.push(`exception: ${p.exceptionDetails.exception?.description || p.exceptionDetails.text}`);
    } else if (msg.method === 'Runtime.consoleAPICalled' && (p.type === 'error' || p.type === 'assert')) {
      pageErrors.push(`console.${p.type}: ${p.args.map((a) => a.value ?? a.description).join(' ')}`);
    } else if (msg.method === 'Log.entryAdded' && p.entry.level === 'error') {
      pageErrors.push(`${p.entry.source}: ${p.entry.text} ${p.entry.url || ''}`);
    }
  }
  async eval(expression) {
    const r = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  }
  async go(url) {
    // A page that was already there must not pass for the new one.
    const before = await this.eval('performance.timeOrigin').catch(() => 0);
    await this.send('Page.navigate', { url });
    const end = Date.now() + 120000;
    while (Date.now() < end) {
      const s = await this.eval(`performance.timeOrigin !== ${before} && window.dollhouse && window.Module &&
                                 Module.calledRun ? dollhouse.status() : null`).catch(() => null);
      if (s && s.started) return s;
      await sleep(100);
    }
    throw new Error(`the game did not start at ${url} within two minutes`);
  }
  // Sends one finger event the way a touch screen would: every touch down now, after the change.
  // Positions go in whole CSS pixels, as a browser reports touches.
  async touch(e) {
    if (e.action === 'down' || e.action === 'move') this.fingers.set(e.finger, { x: Math.round(e.x), y: Math.round(e.y) });
    else this.fingers.delete(e.finger);
    const points = [...this.fingers].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1 }));
    let type = e.action === 'down' ? 'touchStart' : 'touchMove';
    if (points.length === 0) type = e.action === 'cancel' ? 'touchCancel' : 'touchEnd';
    // A touch that lifts while others stay down is the one missing from the list.
    await this.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }
  // Plays a touch script on the page's frame clock: each frame's fingers go to the
  // canvas as real touches, then the page runs that frame.
  // Returns the frames run and the page's dumps for the script's dump lines, by file name.
  async playScript(text) {
    const error = await this.eval(`dollhouse.scriptBegin(${JSON.stringify(text)})`);
    if (error) throw new Error(error);
    const dumps = {};
    for (let frames = 0; frames < 100000; frames++) {
      const f = await this.eval('dollhouse.scriptNext()');
      if (f.error) throw new Error(f.error);
      if (f.done) return { frames, dumps };
      for (const e of f.events) {
        if (e.finger < 0) throw new Error('the page test plays fingers, not the mouse');
        await this.touch(e);
      }
      await this.eval('dollhouse.scriptEnd()');
      for (const d of f.dumps) dumps[path.basename(d)] = JSON.parse(await this.eval('dollhouse.dump()'));
    }
    throw new Error('the script did not end');
  }
}

// A file of the shipped content, wherever each side keeps its content folder
// (the source tree natively, /content in the page's file system).
const contentFile = (s) => s.replace(/^.*\/content\//, 'content/');

// Numbers may differ in their last bits between the two builds' maths libraries.
function compare(a, b, where, out, tolerance) {
  if (out.length >= 12) return;
  if (typeof a === 'string' && typeof b === 'string') {
    if (contentFile(a) !== contentFile(b)) out.push(`${where}: ${JSON.stringify(a)} vs ${JSON.stringify(b)}`);
  } else if (typeof a === 'number' && typeof b === 'number') {
    if (Math.abs(a - b) > tolerance * Math.max(1, Math.abs(a), Math.abs(b))) out.push(`${where}: ${a} vs ${b}`);
  } else if (Array.isArray(a) && Array.isArray(b)) {
    if (a.length !== b.length) return out.push(`${where}: ${a.length} vs ${b.length} entries`);
    a.forEach((x, i) => compare(x, b[i], `${where}[${i}]`, out, tolerance));
  } else if (a && b && typeof a === 'object' && typeof b === 'object') {
    const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
    for (const k of keys) {
      if (!(k in a) || !(k in b)) out.push(`${where}.${k}: only in the ${k in a ? 'native' : 'page'} dump`);
      else compare(a[k], b[k], `${where}.${k}`, out, tolerance);
    }
  } else if (a !== b) {
    out.push(`${where}: ${JSON.stringify(a)} vs ${JSON.stringify(b)}`);
  }
}

// The objects of a dump by path, for the checks that say what the fingers did.
function objectsByPath(dump) {
  const found = new Map();
  for (const o of dump.objects) if (!found.has(o.path)) found.set(o.path, o);
  return found;
}

async function framesPerSecond(browser, base, level, width, height) {
  const page = await browser.newPage(width, height);
  await page.go(`${base}?pack=${level.pack}&scene=${level.scene}`);
  await sleep(3000); // the level settles and the browser warms up
  const a = await page.eval('dollhouse.status()');
  const t0 = Date.now();
  await sleep(5000);
  const b = await page.eval('dollhouse.status()');
  const fps = ((b.frames - a.frames) * 1000) / (Date.now() - t0);
  await browser.send('Target.closeTarget', { targetId: page.targetId });
  return { fps, objects: b.objects };
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const script = fs.readFileSync(scriptFile, 'utf8');

  // The native headless runner plays the script first, from the home screen: the state the page must reach.
  const run = (args) => execFileSync(dollhouse, ['run', ...args], { cwd: root, stdio: ['ignore', 'pipe', 'inherit'] }).toString();
  const nativeDump = path.join(outDir, 'native.json');
  run(['--home', '--headless', '--script', scriptFile, '--out', outDir, '--dump', nativeDump]);
  const native = JSON.parse(fs.readFileSync(nativeDump, 'utf8'));
  const startDump = path.join(outDir, 'native-start.json');
  run(['--home', '--headless', '--seconds', '0', '--dump', startDump]);
  const start = JSON.parse(fs.readFileSync(startDump, 'utf8'));

  // The busiest level of every shipped location, by objects, for the frame rate.
  const index = JSON.parse(fs.readFileSync(path.join(webDir, 'packs/index.json'), 'utf8'));
  const busiest = { pack: null, scene: 0, objects: 0 };
  for (const [name, info] of Object.entries(index.packs)) {
    if (info.library || name === index.home) continue;
    for (let scene = 1; scene < 100; scene++) {
      let out;
      try {
        out = execFileSync(dollhouse, ['run', name, '--headless', '--seconds', '0', '--scene', String(scene)],
                           { cwd: root, stdio: ['ignore', 'pipe', 'ignore'] }).toString();
      } catch (e) {
        break; // past the pack's last scene
      }
      const objects = Number((out.match(/objects (\d+)/) || [])[1]);
      if (objects > busiest.objects) Object.assign(busiest, { pack: name, scene, objects });
    }
  }

  const server = await startAndWaitFor('python3', [path.join(root, 'scripts/web_serve.py'), '--port', '0', '--quiet', '--dir', webDir],
                                       /serving (http:\/\/127\.0\.0\.1:\d+\/)/, 'stdout', 20000);
  const base = server.match[1];
  const profile = fs.mkdtempSync(path.join(outDir, 'profile-'));
  const flags = ['--headless=new', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                 '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                 '--disable-sync', '--autoplay-policy=no-user-gesture-required', '--remote-debugging-port=0',
                 `--user-data-dir=${profile}`, '--window-size=1280,720', 'about:blank'];
  // Chromium refuses to start as root without this; other users keep the sandbox.
  if (process.getuid?.() === 0) flags.unshift('--no-sandbox');
  const chrome = await startAndWaitFor(chromium, flags, /DevTools listening on (ws:\/\/\S+)/, 'stderr', 60000);
  const browser = await Browser.connect(chrome.match[1]);

  try {
    // 1. The page opens the home screen, having fetched no location's packs.
    const page = await browser.newPage(1280, 720);
    const status = await page.go(`${base}?stepped=1`);
    check('the page opens the home screen', status.home && status.pack === index.home && status.scene === 0,
          JSON.stringify(status));
    const homeData = [index.packs[index.home].data, index.cards.data].sort();
    let fetched = (await page.eval('dollhouse.fetchedPacks()')).sort();
    check('the home screen fetches its own pack and the locations\' cards only',
          JSON.stringify(fetched) === JSON.stringify(homeData), `${fetched} vs ${homeData}`);
    const pageStart = JSON.parse(await page.eval('dollhouse.dump()'));
    const startDiffs = [];
    compare(start, pageStart, 'dump', startDiffs, 1e-4);
    check('the page starts in the state the native game starts in', startDiffs.length === 0, startDiffs.join('; '));

    // 2. Fingers: a tap into a level, one character dragged, two at once, a pan.
    const { frames, dumps } = await page.playScript(script);
    const end = JSON.parse(await page.eval('dollhouse.dump()'));
    const entered = await page.eval('dollhouse.status()');
    const wanted = [...index.packs[pack].libraries.map((l) => index.packs[l].data), index.packs[pack].data];
    fetched = await page.eval('dollhouse.fetchedPacks()');
    check(`a touch on the ${pack}'s card fetches its packs and enters it`,
          entered.pack === pack && dumps['native-map.json'] && dumps['native-map.json'].activeScene === 0 &&
          JSON.stringify(fetched.slice(homeData.length).sort()) === JSON.stringify(wanted.sort()),
          `shown ${entered.pack}, fetched ${fetched}`);
    const level = dumps['native-level.json'];
    const beforePan = dumps['native-before-pan.json'];
    check('a tap on the map enters a level', level && level.activeScene === 1 && end.activeScene === 1,
          `scene ${level && level.activeScene}, then ${end.activeScene}`);
    // What the fingers went down on was carried off: the nearest character to each finger.
    // (A character in a finger leaves its place among the others, so it is known by its name.)
    const dolls = (dump) => dump.objects.filter((o) => o.components.some((c) => c.type === 'Doll_Controller'));
    const carried = (x, y) => {
      const [doll] = dolls(level).sort((a, b) => Math.hypot(a.world.position[0] - x, a.world.position[1] - y) -
                                                 Math.hypot(b.world.position[0] - x, b.world.position[1] - y));
      const after = doll && dolls(beforePan).find((o) => o.name === doll.name);
      return !!after && Math.hypot(after.world.position[0] - doll.world.position[0],
                                   after.world.position[1] - doll.world.position[1]) > 1.5;
    };
    check('one finger carries a character', carried(-8.1, -5.1));
    check('two fingers carry two characters at once', carried(7.1, -0.6) && carried(2.6, -5.1));
    const camera = (dump) => dump.objects.find((o) => o.path === '/Main Camera' || o.name === 'Main Camera');
    const panned = camera(beforePan) && camera(end) &&
                   Math.abs(camera(end).world.position[0] - camera(beforePan).world.position[0]) > 0.5;
    check('a finger on the background pans', panned,
          `camera x ${camera(beforePan)?.world.position[0]} then ${camera(end)?.world.position[0]}`);
    for (const [name, pageDump] of [['native-map.json', dumps['native-map.json']], ['native-level.json', level],
                                    ['native-before-pan.json', beforePan], ['end', end]]) {
      const nativeDump = name === 'end' ? native : JSON.parse(fs.readFileSync(path.join(outDir, name), 'utf8'));
      // Kept beside the native dumps, for a look when they differ.
      fs.writeFileSync(path.join(outDir, `page-${name === 'end' ? 'end.json' : name}`), JSON.stringify(pageDump, null, 1));
      const diffs = [];
      compare(nativeDump, pageDump, 'dump', diffs, 1e-3);
      check(`the page and the native runner agree at ${name === 'end' ? `the end (frame ${frames})` : name}`,
            diffs.length === 0, diffs.join('; '));
    }

    // 3. Offline: with the server gone, the page comes back from the service worker's cache.
    const controlled = await page.eval(
      `navigator.serviceWorker.ready.then(async () => { for (let i = 0; i < 50 && !navigator.serviceWorker.controller; i++) await new Promise(r => setTimeout(r, 100)); return !!navigator.serviceWorker.controller; })`);
    check('a service worker looks after the page', controlled === true);
    // The packs fetched before the worker took over reach its cache a little later.
    const offline = [...homeData, ...wanted];
    let cached = [];
    for (let i = 0; i < 100 && !offline.every((w) => cached.includes('/' + w)); i++) {
      if (i) await sleep(100);
      cached = await page.eval(`caches.keys().then(async (keys) => { const out = [];
        for (const k of keys) for (const r of await (await caches.open(k)).keys()) out.push(new URL(r.url).pathname);
        return out; })`);
    }
    check('the packs fetched are in the offline cache', offline.every((w) => cached.includes('/' + w)), cached.join(' '));
    const manifest = await page.eval(`fetch(document.querySelector('link[rel=manifest]').href).then(r => r.json())`);
    check('the page has a web-app manifest with icons', manifest.display === 'fullscreen' && manifest.icons.length >= 2);
    server.child.kill();
    await sleep(300);
    const again = await page.go(`${base}?stepped=1`);
    // The same card again, with no server: the location comes from the offline copy.
    await page.playScript(script.slice(0, script.indexOf('dump native-map.json')));
    const offlineEntered = await page.eval('dollhouse.status()');
    check('the page plays again offline and enters a location it fetched before',
          again.started && again.home && offlineEntered.pack === pack, JSON.stringify(offlineEntered));
    await browser.send('Target.closeTarget', { targetId: page.targetId });

    check('no page exception or console error', pageErrors.length === 0, pageErrors.slice(0, 8).join(' | '));
    pageErrors.length = 0;

    // 4. The frame rate of the busiest shipped level, reported (speed is measured, not asserted).
    const restarted = await startAndWaitFor('python3', [path.join(root, 'scripts/web_serve.py'), '--port', String(new URL(base).port), '--quiet', '--dir', webDir],
                                            /serving (http:\/\/127\.0\.0\.1:\d+\/)/, 'stdout', 20000);
    void restarted;
    for (const [w, h] of [[1280, 720], [2048, 1536]]) {
      const r = await framesPerSecond(browser, base, busiest, w, h);
      // SwiftShader draws on the machine's cores, so the figure is read beside how busy they were.
      console.log(`frame rate: ${busiest.pack} scene ${busiest.scene} (${r.objects} objects) at ${w}x${h}: ` +
                  `${r.fps.toFixed(1)} frames a second (machine load ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores)`);
    }
    // A turn of the tablet, on a screen of twice the pixels: the game takes the new shape at full resolution.
    // Live, at the browser's own pace: a touch on the town's card enters the town once its pack has come.
    const turned = await browser.newPage(1280, 720);
    await turned.go(base);
    const town = index.packs.town ? 'town' : pack;
    const card = JSON.parse(await turned.eval('dollhouse.dump()')).objects.find((o) => o.path === `Home/${town}`);
    const offset = card.components.find((c) => c.type === 'UIImage').offset;
    await turned.touch({ action: 'down', finger: 0, x: 640 + offset[0], y: 360 - offset[1] });
    await sleep(100);
    await turned.touch({ action: 'up', finger: 0, x: 640 + offset[0], y: 360 - offset[1] });
    let live = null;
    for (let i = 0; i < 200 && !(live && live.pack === town); i++) {
      await sleep(100);
      live = await turned.eval('dollhouse.status()');
    }
    check(`live, a touch on the ${town}'s card enters the ${town}`, live.pack === town, JSON.stringify(live));
    await turned.send('Emulation.setDeviceMetricsOverride', { width: 600, height: 960, deviceScaleFactor: 2, mobile: true });
    let shape = null;
    for (let i = 0; i < 50 && !(shape && shape.width === 1200 && shape.height === 1920); i++) {
      await sleep(100);
      shape = await turned.eval('dollhouse.status()');
    }
    check('the canvas follows a turn of the screen at its pixel ratio', shape.width === 1200 && shape.height === 1920,
          `${shape.width}x${shape.height}`);
    await browser.send('Target.closeTarget', { targetId: turned.targetId });
    check('no page exception or console error while playing live', pageErrors.length === 0, pageErrors.slice(0, 8).join(' | '));
  } catch (e) {
    check('the browser test ran to its end', false, e.stack || String(e));
  } finally {
    browser.ws.close();
    for (const c of children) c.kill('SIGKILL');
    await Promise.all(children.map((c) => new Promise((r) => (c.exitCode !== null || c.signalCode ? r() : c.once('exit', r)))));
    // The browser's helper processes may still be writing its profile: what is left is only tidied later.
    try {
      fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
    } catch (e) { /* left in build/web-test */ }
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(e.stack || String(e));
  for (const c of children) c.kill('SIGKILL');
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
