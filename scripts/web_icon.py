#!/usr/bin/env python3
"""Draws the home-screen icons of the web page: a dollhouse (a roof, two floors
of windows and a door) on the game's warm background.

    web_icon.py WEB_DIR     writes icon-192.png and icon-512.png there
"""
import os
import struct
import sys
import zlib

BACKGROUND = (247, 200, 160)
WALL = (255, 246, 232)
ROOF = (214, 84, 84)
WINDOW = (120, 180, 230)
DOOR = (150, 96, 60)


def colour_at(u, v):
    """The icon's colour at (u, v), both from 0 to 1, v down."""
    # The roof: a triangle from the top of the walls up to a point.
    if 0.18 <= v < 0.42 and abs(u - 0.5) <= (v - 0.18) / 0.24 * 0.36:
        return ROOF
    if 0.2 <= u <= 0.8 and 0.42 <= v <= 0.86:
        for wx, wy in ((0.28, 0.48), (0.58, 0.48), (0.28, 0.64)):
            if wx <= u <= wx + 0.14 and wy <= v <= wy + 0.11:
                return WINDOW
        if 0.56 <= u <= 0.72 and 0.64 <= v <= 0.86:
            return DOOR
        return WALL
    return BACKGROUND


def png(size):
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            rows.extend(colour_at((x + 0.5) / size, (y + 0.5) / size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: web_icon.py WEB_DIR")
    for size in (192, 512):
        with open(os.path.join(sys.argv[1], f"icon-{size}.png"), "wb") as f:
            f.write(png(size))


if __name__ == "__main__":
    main()
