#!/usr/bin/env bash
# Runs every benchmark program of the release build, writing Google Benchmark
# JSON under build/bench/ and a short table to the terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build/bench
found=0
for exe in build/release/bench/bench_*; do
  [ -x "$exe" ] || continue
  found=1
  name=$(basename "$exe")
  echo "== $name"
  "$exe" --benchmark_out="build/bench/$name.json" --benchmark_out_format=json --benchmark_counters_tabular=true
done
[ "$found" = 1 ] || { echo "no benchmark programs were built" >&2; exit 1; }
echo "Results: build/bench/*.json"
