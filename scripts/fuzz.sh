#!/usr/bin/env bash
# Runs the scene-loader fuzzer for the given number of seconds, starting from
# the committed corpus; new inputs it finds go to build/fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
mkdir -p build/fuzz/corpus
cp -n tests/fuzz/corpus/* build/fuzz/corpus/ 2>/dev/null || true
exec build/fuzz/tests/fuzz/fuzz_scene_loader build/fuzz/corpus -max_total_time="$seconds" -timeout=5 \
  -rss_limit_mb=2048 -dict=tests/fuzz/scene.dict -artifact_prefix=build/fuzz/
