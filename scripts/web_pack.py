#!/usr/bin/env python3
"""Lays out the web page's packs and writes its size report.

    web_pack.py CONTENT_DIR WEB_DIR

Every pack folder under CONTENT_DIR (a folder with a pack.json) becomes one
data file, WEB_DIR/packs/<name>.<hash>.data: its files one after another. The
page fetches a pack's data file, and those of the libraries it lists, the first
time a location of that pack is entered, and writes the files back into its own
file system at content/<name>/<path>. WEB_DIR/packs/index.json lists, per pack,
the data file, the libraries and where each file sits in the data.

The page opens the home screen (the pack named "home"): WEB_DIR/packs/
cards.<hash>.data holds what it shows of every location, the location's
pack.json and its picture, so that no location pack is fetched before a child
enters it.

The hash in the name changes whenever a pack does, so caches never serve an old
pack under a new page. The same build version goes into the service worker, so a
new build replaces the old offline copy.

Then WEB_DIR/sizes.txt (also printed) gives the download size of the page and of
every pack, raw and gzip-compressed (what a static host sends to a browser that
asks for it).
"""
import gzip
import hashlib
import json
import os
import re
import sys

# The pack of the home screen, which the page opens first.
HOME = "home"
# What a pack holds that the game never reads.
SKIPPED_SUFFIXES = (".md",)


def strip_comments(text):
    """pack.json allows // comments outside strings."""
    out, i, in_string = [], 0, False
    while i < len(text):
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\" and i + 1 < len(text):
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            while i < len(text) and text[i] != "\n":
                i += 1
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = len(text) if end < 0 else end + 2
            continue
        else:
            out.append(c)
        i += 1
    return re.sub(r",(\s*[\]}])", r"\1", "".join(out))


def pack_files(folder):
    found = []
    for base, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SKIPPED_SUFFIXES):
                continue
            full = os.path.join(base, name)
            found.append((os.path.relpath(full, folder).replace(os.sep, "/"), full))
    return found


def gzip_size(data):
    return len(gzip.compress(data, compresslevel=9, mtime=0))


def human(n):
    return f"{n / 1024 / 1024:.2f} MiB" if n >= 1024 * 1024 else f"{n / 1024:.1f} KiB"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: web_pack.py CONTENT_DIR WEB_DIR")
    content, web = sys.argv[1], sys.argv[2]
    os.makedirs(os.path.join(web, "packs"), exist_ok=True)
    index = {"packs": {}}
    card_files = []
    version = hashlib.sha256()
    report = []
    for name in sorted(os.listdir(content)):
        folder = os.path.join(content, name)
        manifest = os.path.join(folder, "pack.json")
        if not os.path.isfile(manifest):
            continue
        try:
            with open(manifest, encoding="utf-8") as f:
                settings = json.loads(strip_comments(f.read()))
        except (OSError, ValueError) as e:
            sys.exit(f"web_pack: {manifest}: {e}")
        libraries = settings.get("libraries", [])
        is_library = bool(settings.get("library", False))
        if not is_library and name != HOME:
            card_files.append(f"{name}/pack.json")
            picture = settings.get("picture")
            if isinstance(picture, str) and picture:
                full = os.path.normpath(os.path.join(folder, picture))
                # The game itself warns of a picture that is missing or lies outside its pack.
                if os.path.isfile(full) and full.startswith(os.path.normpath(folder) + os.sep):
                    card_files.append(os.path.relpath(full, content).replace(os.sep, "/"))
        blob, files = bytearray(), []
        for rel, full in pack_files(folder):
            with open(full, "rb") as f:
                data = f.read()
            files.append([rel, len(blob), len(data)])
            blob += data
        digest = hashlib.sha256(blob).hexdigest()[:12]
        version.update(name.encode() + digest.encode())
        data_name = f"packs/{name}.{digest}.data"
        with open(os.path.join(web, data_name), "wb") as f:
            f.write(blob)
        index["packs"][name] = {
            "data": data_name,
            "bytes": len(blob),
            "library": is_library,
            "libraries": libraries,
            "files": files,
        }
        report.append((f"pack {name}", len(blob), gzip_size(bytes(blob))))
    for name, info in index["packs"].items():
        for lib in info["libraries"]:
            if lib not in index["packs"]:
                sys.exit(f"web_pack: the pack '{name}' lists the library '{lib}', which is not under {content}")
    if not index["packs"]:
        sys.exit(f"web_pack: no pack under {content}")
    # The page opens the home screen; without one, the town, else the first location pack.
    locations = [n for n, p in index["packs"].items() if not p["library"] and n != HOME]
    index["start"] = "town" if "town" in locations else (locations[0] if locations else None)
    if HOME in index["packs"]:
        index["home"] = HOME
        blob, files = bytearray(), []
        for rel in card_files:
            with open(os.path.join(content, rel), "rb") as f:
                data = f.read()
            files.append([rel, len(blob), len(data)])
            blob += data
        digest = hashlib.sha256(blob).hexdigest()[:12]
        version.update(b"cards" + digest.encode())
        data_name = f"packs/cards.{digest}.data"
        with open(os.path.join(web, data_name), "wb") as f:
            f.write(blob)
        index["cards"] = {"data": data_name, "bytes": len(blob), "files": files}
        report.append(("home screen cards", len(blob), gzip_size(bytes(blob))))
    index_text = json.dumps(index, separators=(",", ":"))
    with open(os.path.join(web, "packs", "index.json"), "w", encoding="utf-8") as f:
        f.write(index_text)

    page = 0
    page_gz = 0
    page_files = ["index.html", "shell.js", "dollhouse.js", "dollhouse.wasm", "manifest.webmanifest", "sw.js",
                  "icon-192.png", "icon-512.png"]
    for rel in page_files:
        path = os.path.join(web, rel)
        if not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            data = f.read()
        version.update(hashlib.sha256(data).digest())
        page += len(data)
        page_gz += gzip_size(data)
    page += len(index_text)
    page_gz += gzip_size(index_text.encode())
    report.insert(0, ("page (html, js, wasm, index)", page, page_gz))

    # The service worker's cache carries the build's version.
    sw = os.path.join(web, "sw.js")
    with open(sw, encoding="utf-8") as f:
        text = f.read()
    with open(sw, "w", encoding="utf-8") as f:
        f.write(text.replace("@BUILD_VERSION@", version.hexdigest()[:16]))

    lines = ["download sizes (raw, gzip):"]
    for what, raw, gz in report:
        lines.append(f"  {what:32} {human(raw):>11} {human(gz):>11}")
    with open(os.path.join(web, "sizes.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
