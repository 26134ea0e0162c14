#!/usr/bin/env bash
# Starts the game in a window; with no display, says so and runs a short
# headless demo of the pack instead, leaving a screenshot and a dump behind.
set -euo pipefail
cd "$(dirname "$0")/.."
pack="${1:-sampler}"
exe=build/release/dollhouse

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" play "$pack"
fi

out=build/demo
mkdir -p "$out"
echo "No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set), so here is a short headless demo instead."
"$exe" run "$pack" --headless --seconds 6 --scene 1 --script scripts/demo.touch \
  --screenshot "$out/demo.png" --dump "$out/demo.json" --log "$out/demo.log"
echo "Demo output: $out/demo.png (picture at the end), $out/drawer.png (the drawer open), $out/demo.json (every object), $out/demo.log (log)."
