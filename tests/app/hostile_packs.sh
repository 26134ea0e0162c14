#!/usr/bin/env bash
# Malformed packs a hostile or careless author could hand the game: each is a
# small good pack with one thing wrong, and `validate` must name that thing
# (file, object, field), exit 1, stay within a minute and read nothing outside
# the pack. Usage: hostile_packs.sh DOLLHOUSE
set -uo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
png() { # png FILE WIDTH HEIGHT: a PNG whose header declares that size
  python3 - "$@" <<'PY'
import struct, sys, zlib
path, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
open(path, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) +
                       chunk(b'IDAT', zlib.compress(b'\0' * min(h * (1 + 4 * w), 1000))) + chunk(b'IEND', b''))
PY
}

# A good pack: one scene with a sprite, a template and its sprites.json.
good() {
  rm -rf "$work/pack"
  mkdir -p "$work/pack/scenes" "$work/pack/templates/props" "$work/pack/art"
  echo '{"name": "tiny", "scenes": ["scenes/map.json"]}' >"$work/pack/pack.json"
  echo '{"objects": [{"name": "Cup", "template": "props/cup"}, {"name": "Lamp", "position": [1, 2],
         "components": [{"type": "SpriteRenderer", "sprite": "art/lamp.png"}]}]}' >"$work/pack/scenes/map.json"
  echo '{"name": "Cup", "children": [{"name": "Handle"}]}' >"$work/pack/templates/props/cup.json"
  echo '{"default": {"pivot": [0.5, 0], "pixelsPerUnit": 100}}' >"$work/pack/art/sprites.json"
  png "$work/pack/art/lamp.png" 4 4
}
scene() { echo "{\"objects\": [$1]}" >"$work/pack/scenes/map.json"; }

source "$(dirname "$0")/verdicts.sh"
# expect REGEX: validate fails within a minute and its report matches.
expect() {
  local out rc
  out="$(timeout 60 "$game" validate "$work/pack" 2>&1 </dev/null)"
  rc=$?
  # Nothing outside the pack may be read, so none of it may show in a report.
  local passed=yes
  [ "$rc" -ne 1 ] || ! grep -qE -- "$1" <<<"$out" || grep -q SECRET <<<"$out" && passed=no
  verdict "$passed" "($2) validate exited $rc (want 1)" "$out" "$1"
}

good
out="$(timeout 60 "$game" validate "$work/pack" 2>&1)" || { echo "FAIL: the good pack does not validate: $out"; exit 1; }

# Values that read but cannot be played.
good; scene '{"name": "Far", "position": [1e308, -1e308]}'
expect "object 'Far': field position: value 1e\+308 is far outside any scene" "huge position"
good; scene '{"name": "Big", "scale": 1e30}'
expect "object 'Big': field scale: value 1e\+30 is far outside any scene" "huge scale"
good; scene '{"name": "Box", "components": [{"type": "BoxCollider2D", "size": [1e38, 1e38]}]}'
expect "object 'Box': component BoxCollider2D: field size: value .* is far outside any scene" "huge collider"
good; scene '{"name": "Up", "scale": 1000000, "children": [{"name": "Away", "position": [1000000, 0]}]}'
expect "object 'Up/Away': field position: the object's place in the scene, \[1e\+12, 0\], .* once its parents' transforms" "composed place"
# Silently ambiguous or silently dropped.
good; scene '{"name": "Twin"}, {"name": "Twin"}'
expect "object 'Twin': field name: two objects at the top are named 'Twin'" "top-level twins"
good; echo '{"name": "Cup", "children": [{"name": "Handle"}, {"name": "Handle"}]}' >"$work/pack/templates/props/cup.json"
expect "templates/props/cup.json: object 'Cup/Handle': field name: two objects under 'Cup' are named 'Handle'" "template twins"
good; scene '{"name": "Lamp", "name": "Lamp2"}'
expect "scenes/map.json: field name: the key 'name' is written twice in one object" "duplicate key in a scene"
good; echo '{"name": "tiny", "scenes": ["scenes/map.json"], "name": "other"}' >"$work/pack/pack.json"
expect "pack.json: field name: the key 'name' is written twice" "duplicate key in pack.json"
good; echo '{"default": {"pivot": [0.5, 0], "pivot": [0, 0]}}' >"$work/pack/art/sprites.json"
expect "sprites.json.*the key 'pivot' is written twice" "duplicate key in sprites.json"
good; echo '{"default": {"pivot": "x", "pixelsPerUnit": 0}}' >"$work/pack/art/sprites.json"
expect "sprites.json \"default\".pivot: expected \[x, y\]" "corrupt sprites.json"
expect "sprites.json \"default\".pixelsPerUnit: expected a number above 0" "corrupt sprites.json"
# A pack reads only its own files, and never waits on one.
good; echo '{"default": {"pivot": [0.5, 0]}}' >"$work/outside.json"; rm "$work/pack/art/sprites.json"
ln -s "$work/outside.json" "$work/pack/art/sprites.json"
expect "sprites.json: not a regular file inside its folder; not read" "sprites.json linked outside"
good; rm "$work/pack/art/sprites.json"; mkfifo "$work/pack/art/sprites.json"
expect "sprites.json: not a regular file inside its folder; not read" "sprites.json as a pipe"
echo 'SECRET-CONTENT {"name": "Leak"}' >"$work/secret.json"
good; ln -s "$work/secret.json" "$work/pack/templates/props/leak.json"
expect "templates/props/leak.json: leads outside the pack folder; not read" "template linked outside"
good; rm "$work/pack/pack.json"; ln -s "$work/secret.json" "$work/pack/pack.json"
expect "pack.json: leads outside the pack folder; not read" "pack.json linked outside"
good; ln -s loop.json "$work/pack/templates/props/loop.json"
expect "templates/props/loop.json: not a regular file" "template link loop"
good; mkfifo "$work/pack/templates/props/pipe.json"
expect "templates/props/pipe.json: not a regular file" "template as a pipe"
good; echo '{"name": "tiny", "scenes": ["scenes/map.json", "scenes/map.json"]}' >"$work/pack/pack.json"
expect "pack.json: field scenes: 'scenes/map.json' is listed twice" "scene listed twice"
good; scene '{"name": "PERSISTENCE", "components": [{"type": "FSM"}]}, {"name": "Spare", "components": [{"type": "FSM"}]}'
expect "object 'Spare': component FSM: a second FSM \(the first is on 'PERSISTENCE'\)" "second FSM"
# Sizes have limits.
good; scene "$(python3 -c "print(', '.join('{\"name\": \"B%d\", \"components\": [{\"type\": \"BoxCollider2D\", \"isTrigger\": true}]}' % i for i in range(1001)))")"
expect "scenes/map.json: field colliders: the scene has 1001 colliders; a scene has at most 1000" "too many colliders"
good; scene "$(python3 -c "print(', '.join('{\"name\": \"O%d\"}' % i for i in range(20001)))")"
expect "field objects: the scene holds 20001 objects; a scene holds at most 20000" "too many objects"
good; png "$work/pack/art/lamp.png" 60000 60000
expect "image '.*lamp.png' is 60000x60000 pixels; images are at most 8192 on a side" "huge PNG header"
good; png "$work/pack/art/lamp.png" 0 0
expect "lamp.png' is 0x0 pixels" "empty PNG header"
good; echo '<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="10"/>' >"$work/pack/art/lamp.png"
expect "lamp.png' is 100000x10 pixels" "huge SVG"
good; echo '<svg xmlns="http://www.w3.org/2000/svg"><rect width="1" height="1"/></svg>' >"$work/pack/art/lamp.png"
expect "an SVG states its size" "SVG without a size"
good; printf 'BM\x36\x00\x00\x00' >"$work/pack/art/lamp.png"
expect "lamp.png' is neither a PNG nor an SVG file" "another format"

summary
