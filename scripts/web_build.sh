#!/usr/bin/env bash
# `make web`: builds the game for WebAssembly and lays out build/web/, a folder
# that any static web host can serve as it is (see the README).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="${JOBS:-$(nproc)}"

bash scripts/setup.sh --web
bash scripts/web_deps.sh build/web-deps

export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
export PKG_CONFIG_LIBDIR="$root/build/web-deps/prefix/lib/pkgconfig"
export PKG_CONFIG_PATH=""
if [ ! -f build/web-obj/build.ninja ]; then
  emcmake cmake -S . -B build/web-obj -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DDH_WEB_DEPS="$root/build/web-deps/prefix" -DDH_BUILD_TESTS=OFF -DDH_BUILD_BENCH=OFF >/dev/null
fi
cmake --build build/web-obj -j "$jobs" --target dollhouse_web

rm -rf build/web
mkdir -p build/web/packs
cp build/web-obj/dollhouse.js build/web-obj/dollhouse.wasm build/web/
cp app/web/index.html app/web/shell.js app/web/sw.js app/web/manifest.webmanifest build/web/
python3 scripts/web_icon.py build/web
python3 scripts/web_pack.py content build/web
