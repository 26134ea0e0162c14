#!/usr/bin/env bash
# Command lines and touch scripts a careless user or a hostile author could
# hand the game: each must stop with its exit code and a message that names
# the option, the line or the path, never run for ever, crash or report a
# success that did not happen. Usage: hostile_command_lines.sh DOLLHOUSE
set -uo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A pack with one empty scene: quick to start.
mkdir -p "$work/pack/scenes" "$work/scripts/inner"
echo '{"name": "tiny", "scenes": ["scenes/map.json"]}' >"$work/pack/pack.json"
# The mismatched bursts make the game log a line, for --log to write.
echo '{"objects": [{"name": "Fx", "components": [{"type": "ParticleSystem", "burstTimes": [0]}]}]}' >"$work/pack/scenes/map.json"
pack="$work/pack"
script() { printf '%b' "$2" >"$work/scripts/$1"; echo "$work/scripts/$1"; }

source "$(dirname "$0")/verdicts.sh"
# expect CODE REGEX -- ARGS...: runs the game (for 60 s at most) and checks its exit code and its output.
expect() {
  local code="$1" pattern="$2"
  shift 3
  local out rc
  out="$(timeout 60 "$game" "$@" 2>&1 </dev/null)"
  rc=$?
  local passed=yes
  [ "$rc" -ne "$code" ] || ! grep -qE -- "$pattern" <<<"$out" && passed=no
  verdict "$passed" "dollhouse $* exited $rc (want $code)" "$out" "$pattern"
}

# Unknown options are called unknown, wherever they stand.
expect 2 "unknown option --bogus" -- run "$pack" --headless --seconds 1 --bogus
expect 2 "unknown option --bogus" -- validate "$pack" --bogus
expect 2 "unknown option --bogus" -- soak "$pack" --bogus 3
# Numbers must be finite and in range, and the message names the option.
for bad in nan inf -inf 1e300 -1 abc ""; do
  expect 2 "--seconds needs a number from 0 to 86400" -- run "$pack" --headless --seconds "$bad"
done
for bad in nan 0 1e-9 2 inf; do
  expect 2 "--frame-time needs a number from 0.001 to 1" -- run "$pack" --headless --seconds 1 --frame-time "$bad"
done
expect 2 "more than 10000000 frames" -- run "$pack" --headless --seconds 86400 --frame-time 0.001
expect 2 "--seed needs a whole number" -- run "$pack" --headless --seconds 1 --seed 1e99
expect 2 "--scene needs a whole number" -- run "$pack" --headless --seconds 1 --scene nan
expect 2 "--at needs a number from 0 to 86400" -- run "$pack" --headless --seconds 1 --at inf --screenshot "$work/a.png"
expect 2 "--size needs WIDTHxHEIGHT, each from 16 to 8192" -- run "$pack" --headless --seconds 1 --size 100000x100000
expect 2 "--size needs WIDTHxHEIGHT" -- run "$pack" --headless --seconds 1 --size 64x64junk
expect 2 "--seconds needs a number from 0.1 to 86400" -- soak "$pack" --seconds nan
expect 2 "--fingers needs a whole number from 1 to 10" -- soak "$pack" --fingers 1e9
expect 2 "--scene needs a whole number" -- play "$pack" --scene inf

# Touch-script numbers get the same limits, with the line named.
expect 1 ":1: bad size '100000x100000'" -- run "$pack" --headless --script "$(script size.touch 'size 100000x100000\n')"
expect 1 ":2: bad duration '1e300'" -- run "$pack" --headless --script "$(script wait.touch 'wait 1\nwait 1e300\n')"
expect 1 ":1: bad frame time 'nan'" -- run "$pack" --headless --script "$(script ft.touch 'frametime nan\n')"
expect 1 ":1: bad frame time '1e-09'" -- run "$pack" --headless --script "$(script ft2.touch 'frametime 1e-09\n')"
expect 1 ":1: bad x coordinate 'inf'" -- run "$pack" --headless --script "$(script inf.touch 'down 0 screen inf 3\n')"
expect 1 ":1: bad frame number '99999999999'" -- run "$pack" --headless --script "$(script at.touch 'at 99999999999\n')"
expect 1 ":1: bad frame count" -- run "$pack" --headless --script "$(script frames.touch 'wait 1e12 frames\n')"
# A bad line is told once: the log names it, and the command does not repeat it.
out="$(timeout 60 "$game" run "$pack" --headless --script "$(script twice.touch 'bogus\n')" 2>&1 </dev/null)"
once=no
[ "$(grep -c "twice.touch:1: unknown command 'bogus'" <<<"$out")" = 1 ] && once=yes
verdict "$once" "a bad script line is reported once" "$out" "exactly one line naming twice.touch:1"
# A million waits of a thousand seconds each: refused at the line that passes a day, and only there.
yes 'wait 1000' | head -n 1000000 >"$work/scripts/long.touch"
expect 1 "long.touch:87: the script's waits, holds and timed moves add up to more than 86400 seconds" -- run "$pack" --headless --script "$work/scripts/long.touch"

# A recording cut short is reported as cut; a whole one replays.
expect 1 "cut short: it has no 'end' line" -- run "$pack" --headless --script "$(script cut.touch 'recording\nsize 64x64\nframetime 0.016\ndown 0 screen 1 1\nat 3\n')"
expect 0 "frames" -- run "$pack" --headless --script "$(script whole.touch 'recording\nsize 64x64\nframetime 0.016\nat 3\nend\n')"
expect 1 ":3: nothing may follow 'end'" -- run "$pack" --headless --script "$(script after.touch 'wait 1 frames\nend\nwait 1\n')"

# Script outputs stay inside the output folder (the script's own, or --out).
expect 1 "leaves the output folder" -- run "$pack" --headless --script "$(script up.touch 'dump ../../../../tmp/dollhouse-escape.json\n')"
expect 1 "leaves the output folder" -- run "$pack" --headless --script "$(script abs.touch "screenshot $work/outside.png\n")"
ln -s "$work" "$work/scripts/link"
expect 1 "leaves the output folder" -- run "$pack" --headless --script "$(script link.touch 'dump link/escaped.json\n')"
expect 0 "frames" -- run "$pack" --headless --script "$(script in.touch 'wait 1 frames\ndump inner/state.json\n')"
expect 0 "frames" -- run "$pack" --headless --out "$work/out" --script "$(script out.touch 'wait 1 frames\ndump state.json\n')"
[ -s "$work/scripts/inner/state.json" ] && [ -s "$work/out/state.json" ] || { echo "FAIL: script dumps missing"; failures=$((failures + 1)); }
[ ! -e "$work/escaped.json" ] && [ ! -e "$work/outside.png" ] && [ ! -e /tmp/dollhouse-escape.json ] || { echo "FAIL: a script wrote outside its folder"; failures=$((failures + 1)); }

# A file that could not be written is a failure, with its path.
expect 1 "cannot write '/dev/full'" -- run "$pack" --headless --seconds 0.1 --dump /dev/full
expect 1 "cannot write '/dev/full'" -- run "$pack" --headless --seconds 0.1 --screenshot /dev/full
expect 1 "cannot write the usage-event file '/dev/full'" -- run "$pack" --headless --seconds 0.1 --usage-log /dev/full
expect 1 "cannot write the log file '/dev/full'" -- run "$pack" --headless --seconds 0.1 --log /dev/full
expect 1 "line 2: cannot write '/dev/full'" -- run "$pack" --headless --out /dev --script "$(script full.touch 'wait 1 frames\ndump full\n')"

summary
