#!/usr/bin/env python3
"""Writes the town's own pictures as SVG into content/town/art/: the supermarket, the pet shop and
the laundrette (level 1), the restaurant, the chemist's shelf and the house (level 2), the pets,
the town's own props, the generator button faces and the map. Flat shapes, one warm outline,
pastel rooms and bright things to pick up. Running it again rewrites the same files.

    python3 scripts/make_town_art.py
"""

import json
import os

from art_ink import INK, ink as ln
from art_ink import svg as _svg

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "town", "art")


def svg(w, h, body):
    return _svg(w, h, body, "\n")


FILES = {}  # folder -> {name: text}
SPRITES = {}  # folder -> {name: settings}


def put(folder, name, text, **settings):
    FILES.setdefault(folder, {})[name] = text
    if settings:
        SPRITES.setdefault(folder, {})[name] = settings


def rrect(x, y, w, h, r, fill, sw=3, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="{fill}" {ln(sw)} {extra}/>'


# ------------------------------------------------------------------ rooms
# Back walls: one storey (4.5 units) high and as wide as the room, at 25 px a unit.

ROOM_COLOURS = {
    "mint": ("#e3f5ea", "#d2ecdc", "#8fd3b0"),
    "peach": ("#fdebdc", "#f7dac4", "#f6a98b"),
    "sky": ("#e2f0fc", "#cfe4f6", "#8cc0ea"),
    "lilac": ("#efe6fa", "#e2d5f3", "#b9a2e3"),
    "lemon": ("#fdf6d8", "#f5eabb", "#f2cf5b"),
    "rose": ("#fce6ee", "#f6d3df", "#ef9bb8"),
    "sage": ("#e9f1de", "#dbe7cb", "#a9c98a"),
    "cream": ("#faf4e6", "#f1e6cf", "#c9a27a"),
}


def wall(width_units, colour, kind):
    """A room's back wall: panels or tiles, a skirting, a trim under the ceiling; `kind` adds windows."""
    base, panel, accent = ROOM_COLOURS[colour]
    w = int(width_units * 25)
    h = 113
    b = [f'<rect x="0" y="0" width="{w}" height="{h}" fill="{base}"/>']
    if kind == "tiles":
        for y in range(20, 98, 13):
            b.append(f'<path d="M0,{y} L{w},{y}" stroke="{panel}" stroke-width="1.5"/>')
        for x in range(0, w, 13):
            b.append(f'<path d="M{x},20 L{x},98" stroke="{panel}" stroke-width="1.5"/>')
    else:
        for x in range(25, w - 20, 50):
            b.append(f'<rect x="{x - 18}" y="30" width="36" height="60" rx="5" ry="5" fill="{panel}"/>')
    if kind == "windows":
        for x in range(60, w - 40, 150):
            b.append(rrect(x - 22, 28, 44, 40, 6, "#cfeaff", 2))
            b.append(f'<path d="M{x},28 L{x},68 M{x - 22},48 L{x + 22},48" stroke="{INK}" stroke-width="2"/>')
    b.append(f'<rect x="0" y="0" width="{w}" height="12" fill="{accent}"/>')
    b.append(f'<rect x="0" y="100" width="{w}" height="13" fill="{panel}"/>')
    b.append(f'<path d="M0,100 L{w},100" stroke="#b08a74" stroke-width="1.5"/>')
    return svg(w, h, b)


def floor_slab(width_units, wood):
    """The storey's floor seen edge-on: 0.4 units of boards or tiles under the floor line."""
    w = int(width_units * 25)
    b = [f'<rect x="0" y="0" width="{w}" height="10" fill="{wood}" {ln(1.5)}/>']
    for x in range(10, w, 20):
        b.append(f'<path d="M{x},1 L{x},9" stroke="{INK}" stroke-opacity="0.35" stroke-width="1"/>')
    return svg(w, 10, b)


def outside(width_units):
    """Sky and pavement for the whole street, 25 px a unit: 16 units of sky, 2 of pavement."""
    w = int(width_units * 25)
    b = ['<defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#92cff5"/>'
         '<stop offset="1" stop-color="#e3f4fd"/></linearGradient></defs>',
         f'<rect x="0" y="0" width="{w}" height="400" fill="url(#sky)"/>']
    for x in range(60, w, 220):
        y = 60 + (x // 220 % 3) * 25
        b.append(f'<path d="M{x},{y} q15,-22 35,-8 q18,-18 38,2 q22,-2 20,16 h-93 q-10,-8 0,-10 z" fill="#ffffff" fill-opacity="0.85"/>')
    b.append(f'<rect x="0" y="400" width="{w}" height="50" fill="#cfc7bb"/>')
    b.append(f'<rect x="0" y="400" width="{w}" height="8" fill="#e4ded3"/>')
    for x in range(0, w, 31):
        b.append(f'<path d="M{x},408 L{x},450" stroke="#bdb4a6" stroke-width="1.5"/>')
    b.append(f'<path d="M0,400 L{w},400" {ln(2)}/>')
    return svg(w, 450, b)


def roof(width_units, colour):
    w = int(width_units * 25)
    b = [f'<rect x="2" y="10" width="{w - 4}" height="28" rx="6" ry="6" fill="{colour}" {ln(2.5)}/>',
         f'<rect x="10" y="2" width="{w - 20}" height="12" rx="4" ry="4" fill="#ffffff" {ln(2)}/>']
    for x in range(30, w - 20, 60):
        b.append(f'<circle cx="{x}" cy="24" r="5" fill="#ffffff" fill-opacity="0.6"/>')
    return svg(w, 40, b)


def side_wall():
    return svg(10, 338, [f'<rect x="1" y="0" width="8" height="338" fill="#d9c3ae" {ln(1.5)}/>'])


# ------------------------------------------------------------------ furniture (100 px a unit, pivot at the foot)

def gondola(w_units, shelves, colour):
    """A shop shelf unit: uprights, `shelves` boards (the lowest 0.25 up), a top board."""
    w = int(w_units * 100)
    h = 40 + 60 * shelves
    b = [rrect(4, 4, w - 8, h - 8, 8, colour, 4)]
    b.append(f'<rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="4" ry="4" fill="#fffaf2"/>')
    for i in range(shelves):
        y = h - 25 - 60 * i
        b.append(f'<rect x="10" y="{y}" width="{w - 20}" height="9" rx="3" ry="3" fill="{colour}" {ln(2)}/>')
    return svg(w, h, b)


def shutter(w_units, h_units, colour):
    """A closed shop cabinet's roller shutter (the cover a padlock opens)."""
    w, h = int(w_units * 100), int(h_units * 100)
    b = [rrect(3, 3, w - 6, h - 6, 8, colour, 4)]
    for y in range(22, h - 8, 18):
        b.append(f'<path d="M10,{y} L{w - 10},{y}" stroke="{INK}" stroke-opacity="0.35" stroke-width="3"/>')
    b.append(rrect(w // 2 - 30, h - 22, 60, 12, 5, "#fff4ea", 2))
    return svg(w, h, b)


def fridge(w_units, h_units):
    w, h = int(w_units * 100), int(h_units * 100)
    b = [rrect(4, 4, w - 8, h - 8, 12, "#dff1fb", 4),
         f'<rect x="16" y="16" width="{w - 32}" height="{h - 40}" rx="6" ry="6" fill="#f7fcff"/>']
    for i in range(3):
        y = h - 25 - 60 * i
        b.append(f'<rect x="14" y="{y}" width="{w - 28}" height="8" rx="3" ry="3" fill="#a8cfe6" {ln(2)}/>')
    b.append(f'<rect x="4" y="{h - 14}" width="{w - 8}" height="10" rx="4" ry="4" fill="#8fb9d4" {ln(2)}/>')
    return svg(w, h, b)


def fridge_door(w_units, h_units):
    """Frosted glass over the fridge until it is opened."""
    w, h = int(w_units * 100), int(h_units * 100)
    b = [rrect(8, 8, w - 16, h - 24, 10, "#cde9f7", 3, 'fill-opacity="0.92"')]
    for x in range(30, w - 20, 40):
        b.append(f'<path d="M{x},24 L{x - 14},70" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-opacity="0.8"/>')
    b.append(rrect(w - 34, h // 2 - 30, 12, 60, 5, "#8fb9d4", 2))
    return svg(w, h, b)


def counter(w_units, h_units, top, front):
    w, h = int(w_units * 100), int(h_units * 100)
    b = [rrect(10, 16, w - 20, h - 20, 8, front, 4),
         rrect(2, 4, w - 4, 18, 6, top, 3)]
    for x in range(40, w - 30, 60):
        b.append(f'<rect x="{x}" y="34" width="36" height="{h - 60}" rx="6" ry="6" fill="#ffffff" fill-opacity="0.35"/>')
    return svg(w, h, b)


def till():
    b = [rrect(6, 30, 68, 40, 8, "#9fd3ff", 3), rrect(16, 6, 48, 28, 6, "#fffbe9", 3),
         '<rect x="22" y="12" width="36" height="12" rx="3" fill="#a8e0a0"/>']
    for x in (20, 36, 52):
        b.append(f'<circle cx="{x + 4}" cy="50" r="5" fill="#ffffff" {ln(1.5)}/>')
    return svg(80, 72, b)


def fruit_stand(w_units):
    """Crates for fruit and vegetables, the top 0.9 up."""
    w = int(w_units * 100)
    b = [rrect(10, 22, w - 20, 68, 8, "#e2b58a", 4), rrect(4, 10, w - 8, 16, 6, "#c98d62", 3)]
    for x in range(30, w - 20, 40):
        b.append(f'<path d="M{x},32 L{x},84" stroke="{INK}" stroke-opacity="0.3" stroke-width="3"/>')
    return svg(w, 92, b)


def table(w_units, h_units, top, legs, cloth=None):
    w, h = int(w_units * 100), int(h_units * 100)
    b = [rrect(16, 14, 12, h - 16, 4, legs, 3), rrect(w - 28, 14, 12, h - 16, 4, legs, 3),
         rrect(2, 4, w - 4, 16, 6, top, 3)]
    if cloth:
        b.append(f'<path d="M4,12 L{w - 4},12 L{w - 10},44 ' + " ".join(
            f"Q{x + 10},54 {x},44" for x in range(w - 30, 0, -20)) + ' Z" fill="' + cloth + f'" {ln(2.5)}/>')
    return svg(w, h, b)


def stairs():
    """Nine steps of 0.5 up and 0.333 across, rising to the right, 3 across and 4.5 high."""
    b = []
    pts = ["M2,448"]
    for i in range(9):
        x = 17 + i * 33.3
        y = 448 - (i + 1) * 50
        pts.append(f"L{x:.1f},{y + 50:.1f} L{x:.1f},{y:.1f}")
    pts.append("L316,0 L316,448 Z")
    b.append(f'<path d="{" ".join(pts)}" fill="#d8b48e" {ln(4)}/>')
    for i in range(9):
        x = 17 + i * 33.3
        y = 448 - (i + 1) * 50
        b.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="34" height="8" fill="#b88a64"/>')
    b.append(f'<path d="M10,360 L300,20" stroke="#a4714e" stroke-width="8" stroke-linecap="round"/>')
    return svg(320, 450, b)


def shelf_board(w_units, colour):
    w = int(w_units * 100)
    return svg(w, 24, [rrect(2, 2, w - 4, 12, 4, colour, 2.5),
                       f'<path d="M20,14 L30,22 M{w - 20},14 L{w - 30},22" stroke="{INK}" stroke-width="4"/>'])


def pet_cage(w_units):
    w = int(w_units * 100)
    h = 130
    b = [rrect(6, 110, w - 12, 18, 5, "#f0cf6a", 3)]
    b.append(f'<path d="M10,112 L10,40 Q{w / 2},-10 {w - 10},40 L{w - 10},112" fill="#fff8e8" fill-opacity="0.4" {ln(3)}/>')
    for x in range(24, w - 12, 16):
        b.append(f'<path d="M{x},112 L{x},{40 - (1 - abs(x - w / 2) / (w / 2)) * 30:.0f}" stroke="#b9bcc6" stroke-width="3"/>')
    return svg(w, h, b)


def fish_tank(w_units):
    w = int(w_units * 100)
    b = [rrect(6, 10, w - 12, 110, 10, "#bfe6ff", 4),
         f'<path d="M12,40 Q{w / 4},32 {w / 2},40 T{w - 12},40 L{w - 12},112 L12,112 Z" fill="#8fd0f2"/>',
         f'<path d="M20,112 Q{w / 3},96 {w / 2},112 Q{2 * w / 3},100 {w - 20},112 Z" fill="#f2d38a"/>']
    for x, y, c in ((w * 0.3, 70, "#ffa65c"), (w * 0.62, 86, "#ff8fb1"), (w * 0.75, 58, "#f6e35a")):
        b.append(f'<path d="M{x:.0f},{y} q12,-10 24,0 q-12,10 -24,0 z M{x:.0f},{y} l-9,-7 l0,14 z" fill="{c}" {ln(1.5)}/>')
    for x in (w * 0.2, w * 0.85):
        b.append(f'<path d="M{x:.0f},112 q-6,-20 0,-40 q6,-18 0,-30" fill="none" stroke="#6fbf73" stroke-width="6" stroke-linecap="round"/>')
    b.append(rrect(0, 118, w, 14, 5, "#c98d62", 3))
    return svg(w, 134, b)


def basket_bed(colour):
    b = [f'<path d="M6,20 Q6,60 60,60 Q114,60 114,20 Z" fill="{colour}" {ln(3)}/>',
         '<ellipse cx="60" cy="24" rx="46" ry="10" fill="#fff4ea"/>']
    return svg(120, 64, b)


def washer_deco(colour):
    """A dryer beside the washing machine (not a container): a round window and two knobs."""
    b = [rrect(4, 4, 112, 150, 12, "#f7f7fb", 4), f'<rect x="10" y="10" width="100" height="26" rx="6" fill="{colour}"/>',
         f'<circle cx="60" cy="94" r="36" fill="#cfe4f6" {ln(4)}/>', '<circle cx="60" cy="94" r="24" fill="#e8f3fb"/>',
         f'<circle cx="28" cy="23" r="6" fill="#ffffff" {ln(2)}/>', f'<circle cx="48" cy="23" r="6" fill="#ffffff" {ln(2)}/>']
    return svg(120, 158, b)


def laundry_basket():
    b = [f'<path d="M8,20 L112,20 L100,80 L20,80 Z" fill="#ffe0a8" {ln(3)}/>']
    for x in range(22, 104, 14):
        b.append(f'<path d="M{x},26 L{x + 2},74" stroke="#d9b070" stroke-width="3"/>')
    b.append('<path d="M20,20 q20,-16 40,-4 q20,-14 40,2" fill="#9fd3ff" stroke="#5b3a2f" stroke-width="2"/>')
    return svg(120, 84, b)


def ironing_board():
    b = [f'<path d="M20,90 L110,20 M110,90 L20,20" stroke="#b9bcc6" stroke-width="6" stroke-linecap="round"/>',
         rrect(2, 8, 150, 16, 8, "#c9e7ff", 3),
         rrect(96, -2, 40, 14, 6, "#ff8fb1", 2)]
    return svg(156, 92, b)


def sofa(colour):
    b = [rrect(4, 20, 292, 60, 16, colour, 4), rrect(4, 50, 40, 80, 12, colour, 4), rrect(256, 50, 40, 80, 12, colour, 4),
         rrect(40, 60, 220, 40, 10, "#fff4ea", 3), rrect(30, 96, 240, 30, 8, colour, 3)]
    return svg(300, 134, b)


def kitchen_unit(w_units):
    w = int(w_units * 100)
    b = [rrect(4, 16, w - 8, 88, 8, "#fff8ef", 4), rrect(0, 4, w, 16, 6, "#c9a27a", 3)]
    for x in range(8, w - 60, 70):
        b.append(rrect(x + 6, 26, 58, 70, 6, "#e3f5ea", 2.5))
        b.append(f'<circle cx="{x + 52}" cy="60" r="4" fill="{INK}"/>')
    return svg(w, 106, b)


def plant(colour="#8fcb86"):
    b = [f'<path d="M30,90 L70,90 L64,120 L36,120 Z" fill="#e0896b" {ln(3)}/>']
    for dx, dy in ((-18, -10), (0, -30), (18, -12), (-8, -48), (10, -52)):
        b.append(f'<ellipse cx="{50 + dx}" cy="{70 + dy}" rx="14" ry="22" fill="{colour}" {ln(2.5)}/>')
    return svg(100, 122, b)


def tree():
    """A street tree, 3 units tall."""
    b = [rrect(62, 180, 26, 120, 8, "#a8805e", 4)]
    for cx, cy, rr in ((75, 110, 62), (40, 140, 38), (112, 140, 38), (75, 60, 44)):
        b.append(f'<circle cx="{cx}" cy="{cy}" r="{rr}" fill="#8fcb86" {ln(4)}/>')
    b.append('<circle cx="58" cy="96" r="10" fill="#ff7b7b"/><circle cx="98" cy="128" r="10" fill="#ff7b7b"/>')
    return svg(150, 300, b)


def hedge(width_units):
    """A low hedge and a strip of lawn along a garden, 25 px a unit."""
    w = int(width_units * 25)
    b = [f'<rect x="0" y="26" width="{w}" height="14" fill="#a9da9c"/>']
    for x in range(0, w, 22):
        b.append(f'<circle cx="{x + 11}" cy="22" r="14" fill="#8fcb86" {ln(2)}/>')
    b.append(f'<rect x="0" y="24" width="{w}" height="16" fill="#8fcb86"/>')
    return svg(w, 40, b)


def street_lamp():
    b = [rrect(36, 40, 12, 256, 5, "#5b5b66", 3), rrect(20, 290, 44, 10, 4, "#5b5b66", 3),
         f'<path d="M14,44 L70,44 L58,14 L26,14 Z" fill="#fff4a8" {ln(3)}/>']
    return svg(84, 300, b)


def cot():
    b = [rrect(8, 30, 184, 70, 10, "#fff4ea", 4)]
    for x in range(24, 180, 18):
        b.append(f'<path d="M{x},34 L{x},96" stroke="#f6b36b" stroke-width="5"/>')
    b.append(rrect(4, 22, 192, 14, 6, "#f6b36b", 3))
    b.append(rrect(4, 96, 192, 14, 6, "#f6b36b", 3))
    b.append(f'<path d="M20,110 L20,128 M180,110 L180,128" {ln(6)}/>')
    return svg(200, 130, b)


def bunting(w_units):
    w = int(w_units * 100)
    b = [f'<path d="M0,8 Q{w / 2},40 {w},8" fill="none" {ln(3)}/>']
    cols = ["#ff8fb1", "#ffd84a", "#9fd3ff", "#a8e0a0", "#c9a7f0"]
    n = max(3, int(w / 60))
    for i in range(n):
        t = (i + 0.5) / n
        x = t * w
        y = 8 + 32 * 4 * t * (1 - t) * 0.98
        b.append(f'<path d="M{x - 18:.0f},{y:.0f} L{x + 18:.0f},{y:.0f} L{x:.0f},{y + 36:.0f} Z" fill="{cols[i % 5]}" {ln(2)}/>')
    return svg(w, 90, b)


def balloons():
    b = []
    for x, y, c in ((30, 40, "#ff8fb1"), (70, 28, "#ffd84a"), (105, 46, "#9fd3ff")):
        b.append(f'<path d="M{x},{y + 34} Q{x + 8},{y + 80} {70},{150}" fill="none" stroke="{INK}" stroke-width="2"/>')
        b.append(f'<ellipse cx="{x}" cy="{y}" rx="24" ry="30" fill="{c}" {ln(3)}/>')
    return svg(140, 152, b)


def medicine_cabinet():
    b = [rrect(4, 4, 192, 232, 12, "#ffffff", 4), f'<rect x="16" y="16" width="168" height="208" rx="6" fill="#f1f7fb"/>',
         rrect(80, 20, 40, 40, 6, "#ff7b7b", 2.5), '<rect x="94" y="26" width="12" height="28" fill="#ffffff"/>',
         '<rect x="86" y="34" width="28" height="12" fill="#ffffff"/>']
    for y in (95, 155, 215):
        b.append(f'<rect x="12" y="{y}" width="176" height="9" rx="3" fill="#c9d6e2" {ln(2)}/>')
    return svg(200, 240, b)


def medicine_cover():
    b = [rrect(10, 66, 180, 162, 8, "#cfe9f5", 3, 'fill-opacity="0.95"')]
    for x in (50, 110, 160):
        b.append(f'<path d="M{x},80 L{x - 24},150" stroke="#ffffff" stroke-width="8" stroke-linecap="round" stroke-opacity="0.8"/>')
    return svg(200, 240, b)


def radio():
    b = [rrect(4, 20, 112, 64, 12, "#f6a98b", 3.5), f'<circle cx="38" cy="52" r="20" fill="#fff4ea" {ln(2.5)}/>',
         rrect(70, 36, 34, 12, 4, "#ffffff", 2), f'<path d="M24,20 L50,2" {ln(3)}/>']
    return svg(120, 88, b)


def oven_range():
    b = [rrect(4, 16, 152, 110, 10, "#f7f7fb", 4), rrect(0, 4, 160, 16, 6, "#5b5b66", 3),
         rrect(20, 44, 120, 70, 8, "#ffcf8f", 3), f'<path d="M30,36 L130,36" stroke="{INK}" stroke-width="4"/>']
    return svg(160, 128, b)


# ------------------------------------------------------------------ props and pets (100 px a unit, pivot centred)

def pet(kind):
    """A small pet sitting side-on, about 0.7 units tall."""
    fur = {"puppy": "#d8b48e", "kitty": "#f6b36b", "bunny": "#f4f0ea", "hamster": "#f3c68a", "parrot": "#7fd1a0",
           "tortoise": "#9fc77a"}[kind]
    b = []
    if kind == "parrot":
        b += [f'<ellipse cx="40" cy="46" rx="20" ry="26" fill="{fur}" {ln(3)}/>',
              f'<path d="M30,66 L22,78 L40,72 Z" fill="#5fb0e8" {ln(2)}/>',
              f'<circle cx="44" cy="26" r="14" fill="#ff7b7b" {ln(3)}/>',
              f'<path d="M56,24 Q68,28 56,36 Z" fill="#ffd84a" {ln(2)}/>',
              f'<circle cx="48" cy="22" r="3" fill="{INK}"/>']
        return svg(80, 80, b)
    if kind == "tortoise":
        b += [f'<ellipse cx="66" cy="56" rx="10" ry="8" fill="{fur}" {ln(2.5)}/>',
              f'<path d="M10,58 Q14,20 40,20 Q66,20 68,58 Z" fill="#b88a64" {ln(3)}/>',
              '<path d="M24,40 L40,30 L56,40 L40,52 Z" fill="#d4a77b"/>',
              f'<circle cx="70" cy="54" r="2.5" fill="{INK}"/>',
              f'<path d="M18,58 L18,66 M58,58 L58,66" {ln(5)}/>']
        return svg(80, 70, b)
    ears = {"puppy": f'<path d="M36,14 Q20,18 24,40 Q34,34 38,24 Z" fill="#a97f5c" {ln(2.5)}/>',
            "kitty": f'<path d="M34,20 L38,2 L48,16 Z M52,16 L62,2 L64,20 Z" fill="{fur}" {ln(2.5)}/>',
            "bunny": f'<ellipse cx="42" cy="6" rx="6" ry="16" fill="{fur}" {ln(2.5)}/><ellipse cx="56" cy="6" rx="6" ry="16" fill="{fur}" {ln(2.5)}/>',
            "hamster": f'<circle cx="38" cy="18" r="6" fill="{fur}" {ln(2)}/><circle cx="60" cy="18" r="6" fill="{fur}" {ln(2)}/>'}[kind]
    body_w = 30 if kind != "hamster" else 26
    b += [f'<ellipse cx="36" cy="56" rx="{body_w}" ry="18" fill="{fur}" {ln(3)}/>']
    if kind in ("puppy", "kitty"):
        b.append(f'<path d="M8,50 Q-2,30 8,24" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>')
        b.append(f'<path d="M8,50 Q-2,30 8,24" fill="none" stroke="{fur}" stroke-width="3.5" stroke-linecap="round"/>')
    b += [ears, f'<circle cx="50" cy="34" r="20" fill="{fur}" {ln(3)}/>',
          f'<circle cx="56" cy="30" r="3" fill="{INK}"/>', f'<circle cx="44" cy="30" r="3" fill="{INK}"/>',
          f'<ellipse cx="51" cy="39" rx="4" ry="3" fill="#ff8fb1" {ln(1.5)}/>']
    for x in (20, 46):
        b.append(f'<ellipse cx="{x}" cy="72" rx="7" ry="4" fill="{fur}" {ln(2)}/>')
    return svg(80, 80, b)


def bone():
    b = [f'<path d="M14,20 a8,8 0 1 1 6,-10 L60,10 a8,8 0 1 1 6,10 a8,8 0 1 1 -6,10 L20,30 a8,8 0 1 1 -6,-10 z" fill="#fff8ef" {ln(2.5)}/>']
    return svg(82, 40, b)


def pet_bowl(colour, food):
    b = [f'<ellipse cx="35" cy="14" rx="26" ry="6" fill="{food}" {ln(2)}/>',
         f'<path d="M6,14 L64,14 L56,34 L14,34 Z" fill="{colour}" {ln(3)}/>']
    return svg(70, 38, b)


def food_box(colour, mark):
    b = [rrect(6, 4, 44, 58, 6, colour, 3), f'<circle cx="28" cy="32" r="12" fill="#ffffff" {ln(2)}/>', mark]
    return svg(56, 66, b)


def paw_mark(cx, cy, c):
    return (f'<circle cx="{cx}" cy="{cy + 3}" r="5" fill="{c}"/><circle cx="{cx - 6}" cy="{cy - 4}" r="2.5" fill="{c}"/>'
            f'<circle cx="{cx}" cy="{cy - 6}" r="2.5" fill="{c}"/><circle cx="{cx + 6}" cy="{cy - 4}" r="2.5" fill="{c}"/>')


def fish_mark(cx, cy, c):
    return f'<path d="M{cx - 8},{cy} q8,-8 16,0 q-8,8 -16,0 z M{cx - 8},{cy} l-5,-5 l0,10 z" fill="{c}"/>'


def seed_bag():
    b = [f'<path d="M10,12 L50,12 L56,62 L4,62 Z" fill="#f2cf5b" {ln(3)}/>', f'<path d="M10,12 L30,4 L50,12" fill="#e2b94a" {ln(2)}/>']
    for x, y in ((20, 36), (32, 44), (40, 30), (26, 52)):
        b.append(f'<ellipse cx="{x}" cy="{y}" rx="3" ry="2" fill="#8a5a40"/>')
    return svg(60, 66, b)


def mouse_toy():
    b = [f'<path d="M10,30 Q20,6 44,16 Q56,22 52,32 Z" fill="#b9bcc6" {ln(2.5)}/>',
         f'<circle cx="30" cy="14" r="6" fill="#ffc6d9" {ln(2)}/>',
         f'<path d="M10,30 Q2,36 6,44" fill="none" {ln(2.5)}/>', f'<circle cx="46" cy="24" r="2" fill="{INK}"/>']
    return svg(60, 48, b)


def lead(colour):
    b = [f'<path d="M10,30 Q30,4 50,26 Q60,40 40,40" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>',
         f'<path d="M10,30 Q30,4 50,26 Q60,40 40,40" fill="none" stroke="{colour}" stroke-width="4.5" stroke-linecap="round"/>',
         f'<circle cx="10" cy="30" r="6" fill="#ffd84a" {ln(2)}/>']
    return svg(64, 48, b)


def backpack(colour, flap):
    b = [f'<path d="M18,10 Q30,-2 42,10" fill="none" {ln(4)}/>',
         rrect(6, 10, 48, 56, 14, colour, 3), f'<path d="M8,26 Q30,40 52,26 L52,20 Q30,12 8,20 Z" fill="{flap}" {ln(2.5)}/>',
         rrect(18, 44, 24, 16, 5, flap, 2)]
    return svg(60, 70, b)


def shopping_bag(colour):
    b = [f'<path d="M18,20 Q18,4 30,4 Q42,4 42,20" fill="none" {ln(3.5)}/>',
         f'<path d="M6,20 L54,20 L50,70 L10,70 Z" fill="{colour}" {ln(3)}/>',
         '<path d="M20,22 q-4,-14 8,-10 q4,-10 10,0" fill="#8fcb86" stroke="#5b3a2f" stroke-width="2"/>']
    return svg(60, 74, b)


def plaster_box():
    b = [rrect(4, 6, 62, 40, 6, "#ffe0a8", 3), rrect(16, 16, 38, 20, 8, "#f6b36b", 2),
         '<circle cx="28" cy="26" r="2" fill="#ffffff"/><circle cx="42" cy="26" r="2" fill="#ffffff"/>']
    return svg(70, 50, b)


def medicine_bottle(colour):
    b = [rrect(16, 4, 24, 12, 3, "#ffffff", 2.5), rrect(8, 14, 40, 48, 10, colour, 3),
         rrect(16, 28, 24, 18, 4, "#ffffff", 2), '<path d="M28,31 L28,43 M22,37 L34,37" stroke="#ff7b7b" stroke-width="4"/>']
    return svg(56, 66, b)


def thermometer():
    b = [rrect(8, 10, 56, 16, 8, "#ffffff", 3), f'<circle cx="60" cy="18" r="9" fill="#ff7b7b" {ln(2.5)}/>',
         '<rect x="16" y="15" width="36" height="6" rx="3" fill="#ff9c9c"/>']
    return svg(76, 36, b)


def tissue_box():
    b = [rrect(4, 18, 62, 36, 6, "#c9e7ff", 3), f'<path d="M26,18 Q34,0 46,18" fill="#ffffff" {ln(2)}/>',
         '<circle cx="20" cy="38" r="5" fill="#ffffff"/><circle cx="50" cy="38" r="5" fill="#ffffff"/>']
    return svg(70, 58, b)


def party_cake():
    b = [rrect(8, 40, 84, 46, 10, "#ffc6d9", 3.5), rrect(4, 80, 92, 12, 5, "#ffffff", 2.5),
         f'<path d="M8,52 Q20,64 32,52 Q44,64 56,52 Q68,64 80,52 Q88,60 92,52" fill="none" stroke="#ffffff" stroke-width="5"/>']
    for x, c in ((30, "#9fd3ff"), (50, "#ffd84a"), (70, "#a8e0a0")):
        b.append(rrect(x - 4, 18, 8, 24, 3, c, 2))
        b.append(f'<path d="M{x},6 q6,8 0,12 q-6,-4 0,-12 z" fill="#ffb347" {ln(1.5)}/>')
    return svg(100, 96, b)


def party_popper(colour):
    b = [f'<path d="M10,56 L30,10 L50,56 Z" fill="{colour}" {ln(3)}/>',
         '<path d="M24,6 l-4,-4 M36,6 l4,-4 M30,2 l0,-2" stroke="#ffd84a" stroke-width="3"/>',
         f'<path d="M18,40 L42,40" stroke="#ffffff" stroke-width="4"/>']
    return svg(60, 60, b)


def jelly():
    b = [f'<path d="M14,52 L14,28 Q14,10 40,10 Q66,10 66,28 L66,52 Z" fill="#ff7b9c" {ln(3)}/>',
         rrect(4, 50, 72, 10, 5, "#ffffff", 2.5), '<ellipse cx="30" cy="24" rx="6" ry="4" fill="#ffffff" fill-opacity="0.6"/>']
    return svg(80, 62, b)


def sausage_rolls():
    b = [f'<ellipse cx="40" cy="46" rx="36" ry="8" fill="#ffffff" {ln(2.5)}/>']
    for x in (22, 40, 58):
        b.append(rrect(x - 12, 26, 24, 16, 7, "#e9b46b", 2.5))
    return svg(80, 58, b)


def lemonade_jug():
    b = [f'<path d="M14,10 L54,10 L50,66 L18,66 Z" fill="#fff4a8" fill-opacity="0.9" {ln(3)}/>',
         f'<path d="M54,18 Q70,24 54,48" fill="none" {ln(4)}/>', '<circle cx="30" cy="40" r="6" fill="#ffd84a"/>']
    return svg(74, 70, b)


# ------------------------------------------------------------------ buttons and the map

def button_face(bg, icon):
    return svg(120, 120, [f'<circle cx="60" cy="60" r="55" fill="{bg}" {ln(5)}/>', f'<circle cx="60" cy="60" r="45" fill="#ffffff" fill-opacity="0.35"/>', icon])


def badge(bg, icon):
    """An in-scene button: a round badge with a picture, 0.9 units across."""
    return svg(90, 90, [f'<circle cx="45" cy="45" r="41" fill="{bg}" {ln(4)}/>', f'<circle cx="45" cy="45" r="32" fill="#ffffff" fill-opacity="0.4"/>',
                        f'<g transform="translate(-15,-15) scale(1)">{icon}</g>'])


ICON_BAG = (f'<path d="M46,44 Q46,28 60,28 Q74,28 74,44" fill="none" {ln(4)}/>'
            f'<path d="M36,44 L84,44 L80,92 L40,92 Z" fill="#8fcb86" {ln(3.5)}/>')
ICON_BACKPACK = (f'<path d="M50,30 Q60,20 70,30" fill="none" {ln(4)}/>' + rrect(38, 30, 44, 58, 14, "#5fb0e8", 3.5)
                 + f'<path d="M40,46 Q60,58 80,46 L80,40 Q60,32 40,40 Z" fill="#ffd84a" {ln(2.5)}/>')
ICON_WASH = (rrect(32, 24, 56, 70, 10, "#ffffff", 3.5) + f'<circle cx="60" cy="64" r="20" fill="#9fd3ff" {ln(3.5)}/>'
             + '<path d="M46,66 q7,-8 14,0 q7,8 14,0" fill="none" stroke="#ffffff" stroke-width="4"/>')
ICON_FOOD = (f'<path d="M34,62 Q34,38 60,38 Q86,38 86,62 Z" fill="#f6b36b" {ln(3.5)}/>'
             + rrect(30, 60, 60, 12, 5, "#ffffff", 3) + f'<circle cx="60" cy="34" r="6" fill="#ff7b7b" {ln(2.5)}/>')
ICON_PET = (f'<circle cx="60" cy="68" r="14" fill="#d8b48e" {ln(3)}/><circle cx="42" cy="50" r="8" fill="#d8b48e" {ln(3)}/>'
            f'<circle cx="56" cy="40" r="8" fill="#d8b48e" {ln(3)}/><circle cx="72" cy="42" r="8" fill="#d8b48e" {ln(3)}/>'
            f'<circle cx="82" cy="56" r="8" fill="#d8b48e" {ln(3)}/>')
ICON_PARTY = (f'<path d="M60,84 Q64,96 56,104" fill="none" {ln(3)}/>'
              f'<ellipse cx="60" cy="56" rx="20" ry="26" fill="#ff8fb1" {ln(3.5)}/>'
              '<ellipse cx="52" cy="46" rx="5" ry="8" fill="#ffffff" fill-opacity="0.7"/>')
ICON_BABY = (rrect(34, 62, 52, 26, 10, "#ffc6d9", 3.5) + f'<circle cx="60" cy="52" r="16" fill="#fff4ea" {ln(3.5)}/>'
             + f'<circle cx="55" cy="50" r="2.5" fill="{INK}"/><circle cx="65" cy="50" r="2.5" fill="{INK}"/>')


def radial(colour, back):
    if back:
        return svg(120, 120, [f'<circle cx="60" cy="60" r="55" fill="#ffffff" {ln(5)}/>'])
    return svg(120, 120, [f'<circle cx="60" cy="60" r="48" fill="{colour}"/>'])


def map_picture():
    """The town seen from above the roofs: a road, the green, and room for the five places' buttons."""
    b = ['<rect x="0" y="0" width="1200" height="800" fill="#bfe6a8"/>',
         '<path d="M0,520 Q300,470 600,520 T1200,500 L1200,600 Q900,570 600,620 T0,610 Z" fill="#e4ded3" stroke="#5b3a2f" stroke-width="4"/>',
         '<path d="M0,565 Q300,520 600,570 T1200,550" fill="none" stroke="#ffffff" stroke-width="6" stroke-dasharray="30 24"/>',
         '<path d="M560,0 Q600,260 590,520 L650,520 Q660,260 640,0 Z" fill="#e4ded3" stroke="#5b3a2f" stroke-width="4"/>',
         '<ellipse cx="990" cy="160" rx="130" ry="70" fill="#9fd3ff" stroke="#5b3a2f" stroke-width="4"/>']
    for x, y in ((120, 110), (260, 70), (380, 400), (700, 410), (1100, 700), (300, 720), (760, 720), (80, 380), (1120, 360)):
        b.append(f'<circle cx="{x}" cy="{y}" r="34" fill="#8fcb86" stroke="#5b3a2f" stroke-width="3.5"/>')
        b.append(f'<rect x="{x - 6}" y="{y + 28}" width="12" height="22" fill="#a8805e" stroke="#5b3a2f" stroke-width="2"/>')
    return svg(1200, 800, b)


def map_place(roof_colour, wall_colour, sign, shop=False):
    """A place on the map as a little building: a roof, a wall with a door and windows (a shop
    gets a striped awning over a wide window), and a picture of its kind on the gable."""
    b = [f'<path d="M14,92 L110,20 L206,92 Z" fill="{roof_colour}" {ln(5)}/>',
         rrect(30, 86, 160, 120, 10, wall_colour, 5),
         rrect(92, 140, 36, 66, 6, "#c98d62", 3.5)]
    if shop:
        b.append(rrect(40, 128, 44, 40, 5, "#cfeaff", 3))
        b.append(rrect(136, 128, 44, 40, 5, "#cfeaff", 3))
        for i, x in enumerate(range(34, 186, 19)):
            b.append(f'<path d="M{x},104 L{x + 19},104 L{x + 19},118 Q{x + 9.5},128 {x},118 Z" '
                     f'fill="{roof_colour if i % 2 else "#ffffff"}" {ln(2.5)}/>')
    else:
        for x in (48, 146):
            b.append(rrect(x, 120, 28, 28, 4, "#cfeaff", 3))
    b += [f'<circle cx="110" cy="66" r="26" fill="#ffffff" {ln(4)}/>', sign]
    return svg(220, 212, b)


SIGN_SHOP = f'<g transform="translate(80,36) scale(0.5)">{ICON_BAG}</g>'
SIGN_PARTY = f'<g transform="translate(80,38) scale(0.5)">{ICON_PARTY}</g>'
SIGN_SALON = (f'<path d="M98,56 L122,78 M122,56 L98,78" {ln(4)}/>'
              f'<circle cx="98" cy="80" r="6" fill="#ff8fb1" {ln(2.5)}/><circle cx="122" cy="80" r="6" fill="#ff8fb1" {ln(2.5)}/>')
SIGN_TREE = f'<path d="M110,44 L128,84 L92,84 Z" fill="#6fbf73" {ln(3)}/><rect x="106" y="84" width="8" height="6" fill="#a8805e"/>'
SIGN_SNOW = (f'<path d="M110,46 L110,86 M93,56 L127,76 M93,76 L127,56" stroke="#5fb0e8" stroke-width="6" stroke-linecap="round"/>')


def main():
    # level 1: the supermarket, the pet shop and the laundrette; level 2: restaurant, chemist's, house
    for name, (w, colour, kind) in {
        "wall_supermarket_ground.svg": (36, "mint", "panels"),
        "wall_supermarket_first.svg": (36, "lemon", "windows"),
        "wall_supermarket_top.svg": (36, "sky", "windows"),
        "wall_pet_shop_ground.svg": (24, "peach", "tiles"),
        "wall_pet_shop_first.svg": (24, "lilac", "windows"),
        "wall_pet_shop_top.svg": (24, "sage", "windows"),
        "wall_laundrette_ground.svg": (28, "sky", "tiles"),
        "wall_laundrette_first.svg": (28, "rose", "windows"),
        "wall_laundrette_top.svg": (28, "cream", "windows"),
        "wall_restaurant_ground.svg": (28, "peach", "panels"),
        "wall_restaurant_first.svg": (28, "lemon", "windows"),
        "wall_restaurant_top.svg": (28, "lilac", "windows"),
        "wall_chemist_ground.svg": (14, "mint", "tiles"),
        "wall_chemist_first.svg": (14, "sky", "windows"),
        "wall_chemist_top.svg": (14, "cream", "windows"),
        "wall_house_ground.svg": (20, "rose", "panels"),
        "wall_house_first.svg": (20, "sage", "windows"),
        "wall_house_top.svg": (20, "lilac", "windows"),
    }.items():
        put("rooms", name, wall(w, colour, kind))
    for name, (w, wood) in {"floor_36.svg": (36, "#d9b48c"), "floor_24.svg": (24, "#c9a27a"), "floor_28b.svg": (28, "#e0c39c"),
                            "floor_28.svg": (28, "#d9b48c"), "floor_14.svg": (14, "#c9a27a"), "floor_20.svg": (20, "#e0c39c")}.items():
        put("rooms", name, floor_slab(w, wood))
    put("rooms", "outside_104.svg", outside(104))
    put("rooms", "outside_90.svg", outside(90))
    for name, (w, c) in {"roof_36.svg": (36, "#8fd3b0"), "roof_24.svg": (24, "#f6a98b"), "roof_28b.svg": (28, "#8cc0ea"),
                         "roof_28.svg": (28, "#ef9bb8"), "roof_14.svg": (14, "#8fd3b0"), "roof_20.svg": (20, "#b9a2e3")}.items():
        put("rooms", name, roof(w, c))
    put("rooms", "side_wall.svg", side_wall())
    SPRITES["rooms"] = {"default": {"pivot": [0.5, 0.0], "pixelsPerUnit": 25}}
    for n in FILES["rooms"]:
        if n.startswith("floor_"):
            SPRITES["rooms"][n] = {"pivot": [0.5, 1.0]}

    f = "furniture"
    put(f, "gondola_3.svg", gondola(3.0, 3, "#8fd3b0"))
    put(f, "gondola_3_peach.svg", gondola(3.0, 3, "#f6a98b"))
    put(f, "gondola_2.svg", gondola(2.4, 2, "#b9a2e3"))
    put(f, "shutter_cabinet.svg", shutter(3.0, 2.2, "#f2cf5b"))
    put(f, "fridge.svg", fridge(2.4, 2.2))
    put(f, "fridge_door.svg", fridge_door(2.4, 2.2))
    put(f, "checkout.svg", counter(3.2, 1.0, "#c9a27a", "#ef9bb8"))
    put(f, "pet_counter.svg", counter(2.6, 1.0, "#c9a27a", "#f6a98b"))
    put(f, "bar_counter.svg", counter(3.6, 1.0, "#a4714e", "#f2cf5b"))
    put(f, "till.svg", till())
    put(f, "fruit_stand.svg", fruit_stand(2.8))
    put(f, "cafe_table.svg", table(1.4, 0.9, "#f6a98b", "#a4714e"))
    put(f, "party_table.svg", table(2.6, 0.9, "#ffffff", "#a4714e", cloth="#ffc6d9"))
    put(f, "dining_table.svg", table(2.2, 0.9, "#c9a27a", "#a4714e"))
    put(f, "folding_table.svg", table(2.6, 1.0, "#c9e7ff", "#b9bcc6"))
    put(f, "grooming_table.svg", table(1.8, 1.0, "#b9a2e3", "#b9bcc6"))
    put(f, "stairs.svg", stairs())
    put(f, "shelf_board_2.svg", shelf_board(2.0, "#c9a27a"))
    put(f, "shelf_board_3.svg", shelf_board(3.0, "#c9a27a"))
    put(f, "pet_cage.svg", pet_cage(1.6))
    put(f, "fish_tank.svg", fish_tank(2.0))
    put(f, "pet_basket_bed.svg", basket_bed("#f6a98b"))
    put(f, "pet_basket_bed_blue.svg", basket_bed("#9fd3ff"))
    put(f, "dryer.svg", washer_deco("#b9a2e3"))
    put(f, "dryer_mint.svg", washer_deco("#8fd3b0"))
    put(f, "laundry_basket.svg", laundry_basket())
    put(f, "ironing_board.svg", ironing_board())
    put(f, "sofa_rose.svg", sofa("#ef9bb8"))
    put(f, "sofa_mint.svg", sofa("#8fd3b0"))
    put(f, "kitchen_unit_3.svg", kitchen_unit(3.0))
    put(f, "plant.svg", plant())
    put(f, "cot.svg", cot())
    put(f, "tree.svg", tree())
    put(f, "street_lamp.svg", street_lamp())
    put("rooms", "hedge_18.svg", hedge(18))
    put(f, "bunting_8.svg", bunting(8.0))
    put(f, "balloons.svg", balloons())
    put(f, "medicine_cabinet.svg", medicine_cabinet())
    put(f, "medicine_cabinet_cover.svg", medicine_cover())
    put(f, "radio.svg", radio())
    put(f, "oven_range.svg", oven_range())
    SPRITES[f] = {"default": {"pivot": [0.5, 0.0], "pixelsPerUnit": 100}, "bunting_8.svg": {"pivot": [0.5, 1.0]},
                  "shelf_board_2.svg": {"pivot": [0.5, 1.0]}, "shelf_board_3.svg": {"pivot": [0.5, 1.0]}}

    p = "props"
    for kind in ("puppy", "kitty", "bunny", "hamster", "parrot", "tortoise"):
        put(p, f"pet_{kind}.svg", pet(kind))
    put(p, "bone.svg", bone())
    put(p, "pet_bowl_kibble.svg", pet_bowl("#ff8fb1", "#c98d62"))
    put(p, "pet_bowl_water.svg", pet_bowl("#5fb0e8", "#cfeaff"))
    put(p, "pet_food_box.svg", food_box("#f6a98b", paw_mark(28, 32, "#c98d62")))
    put(p, "fish_food.svg", food_box("#9fd3ff", fish_mark(28, 32, "#ffa65c")))
    put(p, "seed_bag.svg", seed_bag())
    put(p, "mouse_toy.svg", mouse_toy())
    put(p, "pet_lead.svg", lead("#ff7b7b"))
    for name, (c, flap) in {"backpack_blue": ("#5fb0e8", "#ffd84a"), "backpack_pink": ("#ff8fb1", "#ffffff"),
                            "backpack_green": ("#8fcb86", "#f6a98b"), "backpack_yellow": ("#ffd84a", "#5fb0e8"),
                            "backpack_purple": ("#b9a2e3", "#ffc6d9"), "backpack_red": ("#ff7b7b", "#fff4ea"),
                            "backpack_orange": ("#f6a98b", "#8fd3b0")}.items():
        put(p, f"{name}.svg", backpack(c, flap))
    put(p, "shopping_bag.svg", shopping_bag("#f6e7c8"))
    put(p, "plaster_box.svg", plaster_box())
    put(p, "medicine_pink.svg", medicine_bottle("#ffb3c7"))
    put(p, "medicine_blue.svg", medicine_bottle("#9fd3ff"))
    put(p, "thermometer.svg", thermometer())
    put(p, "tissue_box.svg", tissue_box())
    put(p, "party_cake.svg", party_cake())
    put(p, "party_popper.svg", party_popper("#c9a7f0"))
    put(p, "jelly.svg", jelly())
    put(p, "sausage_rolls.svg", sausage_rolls())
    put(p, "lemonade_jug.svg", lemonade_jug())
    SPRITES[p] = {"default": {"pivot": [0.5, 0.5], "pixelsPerUnit": 100}}

    u = "ui"
    put(u, "button_shopping_bags.svg", button_face("#8fd3b0", ICON_BAG))
    put(u, "button_backpack.svg", button_face("#9fd3ff", ICON_BACKPACK))
    put(u, "button_washing.svg", button_face("#c9e7ff", ICON_WASH))
    put(u, "button_food.svg", button_face("#ffd84a", ICON_FOOD))
    put(u, "radial_back.svg", radial(None, True))
    put(u, "radial_fill.svg", radial("#8fd3b0", False))
    put(u, "badge_pet.svg", badge("#f6a98b", ICON_PET))
    put(u, "badge_party.svg", badge("#ffd84a", ICON_PARTY))
    put(u, "badge_baby.svg", badge("#c9e7ff", ICON_BABY))
    put(u, "map_picture.svg", map_picture())
    put(u, "map_supermarket.svg", map_place("#8fd3b0", "#e3f5ea", SIGN_SHOP, shop=True))
    put(u, "map_restaurant.svg", map_place("#ef9bb8", "#fdebdc", SIGN_PARTY, shop=True))
    put(u, "map_salon.svg", map_place("#b9a2e3", "#efe6fa", SIGN_SALON))
    put(u, "map_party_room.svg", map_place("#f6a98b", "#fdf6d8", SIGN_TREE))
    put(u, "map_winter_party.svg", map_place("#8cc0ea", "#e2f0fc", SIGN_SNOW))
    SPRITES[u] = {"default": {"pivot": [0.5, 0.5], "pixelsPerUnit": 100}, "map_picture.svg": {"pixelsPerUnit": 50}}

    for folder, files in FILES.items():
        d = os.path.join(ROOT, folder)
        os.makedirs(d, exist_ok=True)
        for name, text in files.items():
            with open(os.path.join(d, name), "w") as fh:
                fh.write(text)
        with open(os.path.join(d, "sprites.json"), "w") as fh:
            json.dump(SPRITES.get(folder, {}), fh, indent=1, sort_keys=True)
            fh.write("\n")


if __name__ == "__main__":
    main()
