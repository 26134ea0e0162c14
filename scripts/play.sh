#!/usr/bin/env bash
# Starts the game in a window (on the home screen, or straight in PACK when one
# is given); with no display, says so and runs a short headless demo instead,
# leaving screenshots and a dump behind.
set -euo pipefail
cd "$(dirname "$0")/.."
pack="${1:-}"
exe=build/release/dollhouse

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  if [ -z "$pack" ]; then exec "$exe" play; fi
  exec "$exe" play "$pack"
fi

out=build/demo
mkdir -p "$out"
echo "No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set), so here is a short headless demo instead."
if [ -z "$pack" ]; then
  "$exe" run --home --headless --seconds 6 --script scripts/home_demo.touch \
    --screenshot "$out/demo.png" --dump "$out/demo.json" --log "$out/demo.log"
  echo "Demo output: $out/demo.png (home again at the end), $out/demo.json (the home screen's objects), $out/demo.log (log)."
  exit 0
fi
"$exe" run "$pack" --headless --seconds 6 --scene 1 --script scripts/demo.touch \
  --screenshot "$out/demo.png" --dump "$out/demo.json" --log "$out/demo.log"
echo "Demo output: $out/demo.png (picture at the end), $out/drawer.png (the drawer open), $out/demo.json (every object), $out/demo.log (log)."
