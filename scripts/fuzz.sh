#!/usr/bin/env bash
# Runs every fuzz target in turn, sharing the given number of seconds between
# them (at least a few seconds each). Each corpus starts from the committed
# malformed cases (tests/fuzz/corpus/KIND) and the shipped packs' files of
# that kind; new inputs the fuzzers find go to build/fuzz/corpus/KIND, and
# crashes to build/fuzz/.
# Usage: fuzz.sh SECONDS [KIND...]   (KIND: scene pack template sprites image sound controller touch_script)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
kinds=("$@")
[ ${#kinds[@]} -eq 0 ] && kinds=(scene pack template sprites image sound controller touch_script)
share=$(( seconds / ${#kinds[@]} ))
[ "$share" -lt 3 ] && share=3

# The shipped files of each kind, so the fuzzers start from real content.
shipped() {
  case "$1" in
    scene) find content -path '*/scenes/*.json' ;;
    pack) find content -name pack.json ;;
    template) find content -path '*/templates/*.json' ;;
    sprites) find content -name sprites.json ;;
    image) find content \( -name '*.png' -o -name '*.svg' \) -size -16k | sort | head -n 200 ;;
    sound) find content -name '*.wav' -size -64k | sort | head -n 50 ;;
    controller) find content -path '*/anim/*.json' ;;
    touch_script) find scripts tests -name '*.touch' ;;
  esac
}

status=0
for kind in "${kinds[@]}"; do
  target="build/fuzz/tests/fuzz/fuzz_$kind"
  [ -x "$target" ] || { echo "fuzz: $target is not built (make fuzz builds it)" >&2; exit 1; }
  corpus="build/fuzz/corpus/$kind"
  mkdir -p "$corpus"
  cp -n tests/fuzz/corpus/"$kind"/* "$corpus"/ 2>/dev/null || true
  n=0
  while IFS= read -r file; do
    n=$((n + 1))
    cp -n "$file" "$corpus/shipped_${n}_$(basename "$file")" 2>/dev/null || true
  done < <(shipped "$kind")
  dict=()
  [ "$kind" = scene ] || [ "$kind" = template ] && dict=(-dict=tests/fuzz/scene.dict)
  echo "fuzz: $kind for $share s ($(ls "$corpus" | wc -l) corpus files)"
  if ! "$target" "$corpus" -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
       "${dict[@]}" -artifact_prefix="build/fuzz/$kind-" -print_final_stats=0 2>"build/fuzz/$kind.log"; then
    echo "fuzz: $kind FAILED; see build/fuzz/$kind.log and build/fuzz/$kind-*" >&2
    tail -n 30 "build/fuzz/$kind.log" >&2
    status=1
  fi
done
exit $status
