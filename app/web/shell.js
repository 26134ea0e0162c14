// The page around the game: fetches the packs a location needs into the game's
// file system, starts the game, turns the first touch into full screen (and
// sound: SDL resumes the browser's audio on it), keeps the browser's own
// gestures out of the way and registers the service worker for offline play.
//
// Address options (for trying things and for the browser test):
//   ?pack=NAME   the location pack to open (default: the one packs/index.json names)
//   ?scene=N     the level to open after the pack's first scene
//   ?seed=N      the game's random seed (default 1, as the headless runner's)
//   ?stepped=1   the game runs no frame of its own: a test steps it (see window.dollhouse)
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const stepped = params.get('stepped') === '1';
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = loading.querySelector('.fill');

  // No long-press menu, no pinch zoom, no double-tap zoom, no scrolling: fingers are the game's.
  for (const type of ['contextmenu', 'gesturestart', 'gesturechange', 'selectstart', 'dragstart']) {
    document.addEventListener(type, (e) => e.preventDefault(), { passive: false });
  }
  document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });
  document.addEventListener('dblclick', (e) => e.preventDefault(), { passive: false });

  // Full screen needs a touch of the player's; a browser that refuses simply keeps the page as it is.
  function goFullScreen() {
    if (stepped || document.fullscreenElement) return;
    const el = document.documentElement;
    const request = el.requestFullscreen || el.webkitRequestFullscreen;
    if (!request) return;
    try {
      const promise = request.call(el, { navigationUI: 'hide' });
      if (promise && promise.catch) promise.catch(() => {});
    } catch (e) { /* not allowed here */ }
  }
  canvas.addEventListener('touchend', goFullScreen, { passive: true });
  canvas.addEventListener('mouseup', goFullScreen, { passive: true });

  let index = null;
  const loaded = new Map(); // pack name -> Promise of its files being in place
  const fetched = [];       // the data files fetched so far, in order

  async function fetchIndex() {
    const response = await fetch('packs/index.json');
    if (!response.ok) throw new Error('packs/index.json: ' + response.status);
    return response.json();
  }

  // Writes a pack's files to content/<name>/ in the game's file system.
  function install(name, info, data) {
    const FS = Module.FS;
    const bytes = new Uint8Array(data);
    for (const [path, offset, size] of info.files) {
      const full = '/content/' + name + '/' + path;
      FS.mkdirTree(full.substring(0, full.lastIndexOf('/')));
      FS.writeFile(full, bytes.subarray(offset, offset + size));
    }
  }

  // A pack and the libraries it lists, each fetched once, the first time a location needs it.
  function ensurePack(name, progress) {
    if (loaded.has(name)) return loaded.get(name);
    const info = index.packs[name];
    if (!info) return Promise.reject(new Error("no pack named '" + name + "' in packs/index.json"));
    const promise = (async () => {
      await Promise.all(info.libraries.map((lib) => ensurePack(lib, progress)));
      const response = await fetch(info.data);
      if (!response.ok) throw new Error(info.data + ': ' + response.status);
      const data = await response.arrayBuffer();
      install(name, info, data);
      fetched.push(info.data);
      if (progress) progress(data.byteLength);
      rememberForOffline(info.data);
    })();
    loaded.set(name, promise);
    return promise;
  }

  function packBytes(name) {
    const info = index.packs[name];
    return info.bytes + info.libraries.reduce((sum, lib) => sum + (loaded.has(lib) ? 0 : packBytes(lib)), 0);
  }

  function fail(message) {
    console.error('dollhouse: ' + message);
    fill.style.background = '#777';
  }

  async function start() {
    try {
      index = await fetchIndex();
      const pack = params.get('pack') || index.start;
      if (!pack) return fail('packs/index.json names no location to open');
      const total = packBytes(pack);
      let done = 0;
      await ensurePack(pack, (bytes) => { done += bytes; fill.style.width = Math.round(100 * done / total) + '%'; });
      const scene = parseInt(params.get('scene') || '0', 10);
      const seed = parseInt(params.get('seed') || '1', 10);
      const ok = Module.ccall('dh_start', 'number', ['string', 'number', 'number', 'number'],
                              [pack, scene, seed, stepped ? 1 : 0]);
      if (!ok) return fail("the game could not start on the pack '" + pack + "'");
      loading.classList.add('hidden');
    } catch (e) {
      fail(e && e.message ? e.message : String(e));
    }
  }

  // The packs the page fetched before the service worker took over go into its cache too.
  function rememberForOffline(url) {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.ready.then((reg) => {
      if (reg.active) reg.active.postMessage({ keep: [url] });
    });
  }

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((e) => console.warn('dollhouse: no offline copy: ' + e));
    });
  }

  // The game's program (dollhouse.js) reads its settings from here.
  window.Module = {
    canvas,
    print: (text) => console.log(text),
    // The game's log goes to stderr; its lines are information, not page errors.
    printErr: (text) => console.warn(text),
    dhReady: start,
  };

  const call = (name, ret, types, args) => Module.ccall(name, ret, types || [], args || []);
  // For tests and for looking inside: the same JSON as `dollhouse run --dump`, and stepping.
  window.dollhouse = {
    status: () => JSON.parse(call('dh_status', 'string')),
    dump: () => call('dh_dump', 'string'),
    step: (frames, dt) => call('dh_step', 'number', ['number', 'number'], [frames, dt]) === 1,
    scriptBegin: (text) => call('dh_script_begin', 'string', ['string'], [text]),
    scriptNext: () => JSON.parse(call('dh_script_next', 'string')),
    scriptEnd: () => call('dh_script_end', 'number') === 1,
    fetchedPacks: () => fetched.slice(),
    ensurePack: (name) => ensurePack(name),
  };
})();
