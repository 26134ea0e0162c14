#!/usr/bin/env python3
"""Writes the town's levels 3 to 5 into content/town: the salon and shop (scenes/salon.json), the
party room and house (scenes/party_room.json) and the winter party with its house and pet shop
(scenes/winter_party.json), their pictures (art/salon, art/party, art/petshop), their templates
(templates/salon, templates/party, templates/petshop, templates/babies) and the persistent props of
levels 3 and 4, which it writes at the end of the map's PERSIST_PROPS (between the markers
"levels 3 and 4: scripts/make_town_levels.py"). Running it again rewrites the same files.

    python3 scripts/make_town_levels.py
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from town_levels import build as B  # noqa: E402
from town_levels import level3, level4, level5, props  # noqa: E402

BEGIN = "// levels 3 and 4: scripts/make_town_levels.py"
END = "// end of levels 3 and 4"


def _skip_string(s, i):
    i += 1
    while s[i] != '"':
        i += 2 if s[i] == "\\" else 1
    return i + 1


def _matching(s, i):
    """The index just after the bracket that closes the one at s[i] (strings and comments skipped)."""
    depth = 0
    while i < len(s):
        c = s[i]
        if c == '"':
            i = _skip_string(s, i)
            continue
        if s.startswith("//", i):
            i = s.index("\n", i)
            continue
        if s.startswith("/*", i):
            i = s.index("*/", i) + 2
            continue
        if c in "[{":
            depth += 1
        elif c in "]}":
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    raise SystemExit("map.json: unbalanced brackets")


def splice_list(text, key_at, entries, indent):
    """Puts `entries` (JSON texts) at the end of the list that starts after `key_at`, between the
    markers, replacing what the markers held before."""
    start = text.index("[", key_at)
    end = _matching(text, start) - 1
    body = text[start + 1:end]
    if BEGIN in body:
        b = body.index(BEGIN)
        e = body.index(END) + len(END)
        head, tail = body[:b].rstrip(), body[e:]
    else:
        head, tail = body.rstrip(), "\n" + " " * (indent - 2)
    head = head.rstrip(",")
    sep = "," if head.strip() and not head.rstrip().endswith("[") else ""
    pad = " " * indent
    block = (f"{sep}\n{pad}{BEGIN}\n" + ",\n".join(pad + e for e in entries) + f"\n{pad}{END}")
    return text[:start + 1] + head + block + tail + text[end:]


def camera_fields(text):
    """The entry spots and 4:3 limits of levels 3 to 5 on the map's Camera_Controller."""
    fields = {"cameraPosScene03_House01": list(level3.ENTRY), "cameraPosScene04_House02": list(level4.ENTRY),
              "cameraPosScene05_Bonus": list(level5.ENTRY)}
    for n, lv in ((3, level3), (4, level4), (5, level5)):
        fields[f"LeftEdgeBoundaryScene{n}"] = lv.CAMERA_LEFT
        fields[f"RightEdgeBoundaryScene{n}"] = lv.CAMERA_RIGHT
    at = text.index('"type": "Camera_Controller"')
    end = _matching(text, text.rindex("{", 0, at))
    comp = text[at:end]
    missing = []
    for key, value in fields.items():
        v = B.dump(value)
        m = re.search(r'"%s":\s*(\[[^\]]*\]|[-0-9.]+)' % key, comp)
        if m:
            comp = comp[:m.start()] + f'"{key}": {v}' + comp[m.end():]
        else:
            missing.append(f'"{key}": {v}')
    if missing:
        close = comp.rindex("}")
        body = comp[:close].rstrip()
        comp = body + ",\n          // levels 3 to 5: scripts/make_town_levels.py\n          " + ",\n          ".join(missing) + "\n        " + comp[close:]
    return text[:at] + comp + text[end:]


def splice_map(entries):
    path = os.path.join(B.PACK, "scenes", "map.json")
    if not os.path.exists(path):
        print("no content/town/scenes/map.json yet: the persistent props of levels 3 and 4 are not written")
        return
    text = open(path).read()
    obj = re.search(r'"name":\s*"PERSIST_PROPS"', text)
    comp = text.index('"allProps"', obj.end())
    refs = [f'"/PERSIST_PROPS/{e["name"]}"' for e in entries]
    text = splice_list(text, comp, refs, 12)
    obj = re.search(r'"name":\s*"PERSIST_PROPS"', text)
    children = text.find('"children"', obj.end())
    # the children of PERSIST_PROPS: the first "children" after its components
    text = splice_list(text, children, [B.dump(e, 6, 200) for e in entries], 6)
    text = camera_fields(text)
    with open(path, "w") as f:
        f.write(text)


def main():
    props.write_all()
    persistent = level3.build() + level4.build()
    level5.build()
    names = [e["name"] for e in persistent]
    dup = {n for n in names if names.count(n) > 1}
    if dup:
        raise SystemExit(f"props named twice: {sorted(dup)}")
    splice_map(persistent)


if __name__ == "__main__":
    main()
