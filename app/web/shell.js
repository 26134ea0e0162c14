// The page around the game: fetches the packs a location needs into the game's
// file system, starts the game, turns the first touch into full screen (and
// sound: SDL resumes the browser's audio on it), keeps the browser's own
// gestures out of the way and registers the service worker for offline play.
//
// The page opens the home screen: its own pack and the cards of every location
// (their pack.json and picture). A location's packs are fetched the first time
// a child enters it: the game asks through Module.dhPackState and plays on
// until they are in place, with the loading bar showing how far they have come.
//
// Address options (for trying things and for the browser test):
//   ?pack=NAME   open one location straight away, with no home screen (as `dollhouse play NAME`)
//   ?scene=N     with a pack: the level to open after the pack's first scene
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
  const loaded = new Map(); // pack name -> Promise of its files (and its libraries') being in place
  const ready = new Set();  // packs whose files are in place, with their libraries'
  const failed = new Set(); // packs whose fetch failed since the game last asked
  const fetched = [];       // the data files fetched so far, in order

  async function fetchIndex() {
    const response = await fetch('packs/index.json');
    if (!response.ok) throw new Error('packs/index.json: ' + response.status);
    return response.json();
  }

  async function fetchData(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': ' + response.status);
    return response.arrayBuffer();
  }

  // Writes files of a data file under /content/<root> in the game's file system.
  function install(root, files, data) {
    const FS = Module.FS;
    const bytes = new Uint8Array(data);
    for (const [path, offset, size] of files) {
      const full = '/content/' + root + path;
      FS.mkdirTree(full.substring(0, full.lastIndexOf('/')));
      FS.writeFile(full, bytes.subarray(offset, offset + size));
    }
  }

  // A pack and the libraries it lists, each fetched once, the first time a location needs it.
  // A fetch that fails is forgotten, so the next entry tries again.
  function ensurePack(name, progress) {
    if (loaded.has(name)) return loaded.get(name);
    const info = index.packs[name];
    if (!info) return Promise.reject(new Error("no pack named '" + name + "' in packs/index.json"));
    const promise = (async () => {
      await Promise.all(info.libraries.map((lib) => ensurePack(lib, progress)));
      const data = await fetchData(info.data);
      install(name + '/', info.files, data);
      fetched.push(info.data);
      if (progress) progress(data.byteLength);
      rememberForOffline(info.data);
      ready.add(name);
    })();
    loaded.set(name, promise);
    promise.catch(() => loaded.delete(name));
    return promise;
  }

  // What the home screen shows of every location: its pack.json and its picture.
  async function installCards() {
    if (!index.cards) return;
    const data = await fetchData(index.cards.data);
    install('', index.cards.files, data);
    fetched.push(index.cards.data);
    rememberForOffline(index.cards.data);
  }

  function packBytes(name, counted = new Set()) {
    const info = index.packs[name];
    if (!info || counted.has(name) || ready.has(name)) return 0;
    counted.add(name);
    return info.bytes + info.libraries.reduce((sum, lib) => sum + packBytes(lib, counted), 0);
  }

  // Fetches a pack with the loading bar over the page; resolves once it is in place.
  function loadWithBar(name) {
    const total = Math.max(1, packBytes(name));
    let done = 0;
    fill.style.width = '0';
    loading.classList.remove('hidden');
    const promise = ensurePack(name, (bytes) => {
      done += bytes;
      fill.style.width = Math.round(100 * done / total) + '%';
    });
    promise.then(() => loading.classList.add('hidden'), () => loading.classList.add('hidden'));
    return promise;
  }

  // The game's question before it enters a location: 0 its packs are in place,
  // 1 they are on their way (asked again after every frame), 2 they cannot be had.
  function packState(name) {
    if (!index || !index.packs[name]) return 2;
    if (ready.has(name)) return 0;
    if (failed.delete(name)) return 2;
    if (!loaded.has(name)) {
      loadWithBar(name).catch((e) => {
        failed.add(name);
        console.error('dollhouse: the location ' + name + ' could not be fetched: ' + (e && e.message ? e.message : e));
      });
    }
    return 1;
  }

  // Resolves once no fetch is under way (a stepped game waits for this between frames).
  async function settled() {
    while (true) {
      const pending = [...loaded.entries()].filter(([name]) => !ready.has(name)).map(([, p]) => p);
      if (pending.length === 0) return;
      await Promise.allSettled(pending);
    }
  }

  function fail(message) {
    console.error('dollhouse: ' + message);
    fill.style.background = '#777';
  }

  async function start() {
    try {
      index = await fetchIndex();
      const pack = params.get('pack') || '';
      const first = pack || index.home || index.start;
      if (!first) return fail('packs/index.json names no location to open');
      const total = packBytes(first);
      let done = 0;
      await Promise.all([
        ensurePack(first, (bytes) => { done += bytes; fill.style.width = Math.round(100 * done / total) + '%'; }),
        pack || !index.home ? null : installCards(),
      ]);
      const home = !pack && first === index.home;
      const scene = parseInt(params.get('scene') || '0', 10);
      const seed = parseInt(params.get('seed') || '1', 10);
      const ok = Module.ccall('dh_start', 'number', ['string', 'number', 'number', 'number'],
                              [home ? '' : first, scene, seed, stepped ? 1 : 0]);
      if (!ok) return fail(home ? 'the game could not open the home screen' : "the game could not start on the pack '" + first + "'");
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
    dhPackState: packState,
  };

  const call = (name, ret, types, args) => Module.ccall(name, ret, types || [], args || []);
  // For tests and for looking inside: the same JSON as `dollhouse run --dump`, and stepping.
  window.dollhouse = {
    status: () => JSON.parse(call('dh_status', 'string')),
    dump: () => call('dh_dump', 'string'),
    step: (frames, dt) => call('dh_step', 'number', ['number', 'number'], [frames, dt]) === 1,
    scriptBegin: (text) => call('dh_script_begin', 'string', ['string'], [text]),
    scriptNext: () => JSON.parse(call('dh_script_next', 'string')),
    // Runs the frame, then waits for any pack it asked for, so the next frame enters where it would natively.
    scriptEnd: () => { const ran = call('dh_script_end', 'number') === 1; return settled().then(() => ran); },
    settled,
    fetchedPacks: () => fetched.slice(),
    ensurePack: (name) => ensurePack(name),
  };
})();
