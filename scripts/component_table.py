#!/usr/bin/env python3
"""Writes the table of where every game component lives in the shipped packs into content/README.md,
between the lines "<!-- component table -->" and "<!-- end of component table -->": one row per
component, pack and level, with the objects that carry it (template copies are opened, so a
component that a template brings counts where the copy stands).

Run it after changing a pack's scenes: `python3 scripts/component_table.py`. `--check` only says
whether the table is up to date (exit 1 when it is not). Running it again gives the same file."""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
CONTENT = os.path.join(ROOT, "content")
README = os.path.join(CONTENT, "README.md")
BEGIN, END = "<!-- component table -->", "<!-- end of component table -->"
SHOWN = 3  # object paths listed per row before "and N more"


def load_json(path):
    """JSON with // and /* */ comments, as the packs write it."""
    text = open(path, encoding="utf-8").read()
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
        elif text.startswith("/*", i):
            i = text.index("*/", i) + 2
        else:
            out.append(c)
            i += 1
    return json.loads("".join(out))


def engine_components():
    names = set()
    for folder, _, files in os.walk(os.path.join(ROOT, "engine")):
        for f in files:
            if f.endswith(".h"):
                names.update(re.findall(r"DH_COMPONENT\((\w+)", open(os.path.join(folder, f)).read()))
    return names


class Pack:
    def __init__(self, name):
        self.name = name
        self.folder = os.path.join(CONTENT, name)
        self.settings = load_json(os.path.join(self.folder, "pack.json"))
        self.libraries = {lib: Pack(lib) for lib in self.settings.get("libraries", [])}
        self.cache = {}

    def template(self, name):
        """The template's object and the pack it belongs to."""
        if name.startswith("@"):
            lib, rest = name[1:].split("/", 1)
            return self.libraries[lib].template(rest)
        if name not in self.cache:
            self.cache[name] = load_json(os.path.join(self.folder, "templates", name + ".json"))
        return self.cache[name], self


def components_of(obj, pack):
    """Component types of an object, its template's first (templates may start from templates)."""
    types = []
    if "template" in obj:
        base, owner = pack.template(obj["template"])
        types += components_of(base, owner)
    types += [c.get("type") for c in obj.get("components", []) if c.get("type")]
    return types


def children_of(obj, pack):
    """(child, pack that reads it) pairs: the template's children, then the instance's own."""
    kids = []
    if "template" in obj:
        base, owner = pack.template(obj["template"])
        kids += children_of(base, owner)
    kids += [(c, pack) for c in obj.get("children", [])]
    return kids


def object_name(obj, pack):
    if "name" in obj:
        return obj["name"]
    if "template" in obj:
        base, owner = pack.template(obj["template"])
        return object_name(base, owner)
    return "GameObject"


def walk(obj, pack, path, out):
    name = object_name(obj, pack)
    here = path + "/" + name if path else name
    for t in components_of(obj, pack):
        out.append((t, here))
    for child, owner in children_of(obj, pack):
        walk(child, owner, here, out)


def rows():
    skip = engine_components()
    table = {}
    packs = sorted(d for d in os.listdir(CONTENT) if os.path.isfile(os.path.join(CONTENT, d, "pack.json")))
    for name in packs:
        pack = Pack(name)
        for level, scene in enumerate(pack.settings.get("scenes", [])):
            found = []
            for obj in load_json(os.path.join(pack.folder, scene)).get("objects", []):
                walk(obj, pack, "", found)
            for comp, path in found:
                if comp not in skip:
                    table.setdefault((comp, name, level), []).append(path)
    lines = ["| component | pack | level | objects |", "|---|---|---|---|"]
    for (comp, name, level), paths in sorted(table.items()):
        unique = list(dict.fromkeys(paths))
        shown = ", ".join("`%s`" % p for p in unique[:SHOWN])
        if len(unique) > SHOWN:
            shown += " and %d more" % (len(unique) - SHOWN)
        lines.append("| `%s` | %s | %d | %s |" % (comp, name, level, shown))
    return "\n".join(lines)


def main():
    text = open(README, encoding="utf-8").read()
    if BEGIN not in text or END not in text:
        sys.exit("content/README.md has no '%s' ... '%s' lines to write the table between" % (BEGIN, END))
    head, rest = text.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    new = head + BEGIN + "\n" + rows() + "\n" + END + tail
    if "--check" in sys.argv:
        if new != text:
            sys.exit("content/README.md's component table is out of date: run scripts/component_table.py")
        return
    if new != text:
        open(README, "w", encoding="utf-8").write(new)


if __name__ == "__main__":
    main()
