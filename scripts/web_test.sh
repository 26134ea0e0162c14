#!/usr/bin/env bash
# `make web-test`: builds the web page and the native game, then plays the page
# in headless Chromium (tests/web/page_test.mjs) and compares it with the native
# headless runner. Prints "N passed, N failed".
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="${JOBS:-$(nproc)}"

bash scripts/setup.sh --web-test
bash scripts/web_build.sh
# The native game to compare with: the sanitizer build `make test` leaves, else the release one.
native="$root/build/asan/dollhouse"
if [ ! -x "$native" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$jobs" --target dollhouse
  native="$root/build/release/dollhouse"
fi

# The DevTools protocol client's one package, installed here, not on the machine.
modules="build/web-test/node_modules"
if [ ! -f "$modules/ws/package.json" ]; then
  mkdir -p build/web-test
  npm install --prefix build/web-test --no-audit --no-fund --no-save --silent ws@8 >/dev/null
fi

# Users' browsers may live elsewhere than Debian's: CHROMIUM=/path overrides.
chromium="${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}"
[ -n "$chromium" ] || { echo "web-test: no chromium on PATH (set CHROMIUM=/path/to/chromium)" >&2; exit 1; }

CHROMIUM="$chromium" DOLLHOUSE="$native" WEB_DIR="$root/build/web" \
  OUT_DIR="$root/build/web-test" NODE_PATH="$root/$modules" \
  node tests/web/page_test.mjs
