#!/usr/bin/env python3
"""Writes the high street's and the farm's pictures as SVG into content/sampler/art/street/ (the shop
walls) and content/sampler/art/farm/ (the farm, the street's ground and the country sky) (flat shapes, one warm outline, pastel rooms and bright things to pick up).
Running it again rewrites the same files.

    python3 scripts/make_farm_art.py
"""

import json
import os

from art_ink import INK, svg
from art_ink import ink as line

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sampler", "art")


def write(folder, name, text):
    path = os.path.join(ROOT, folder, name)
    with open(path, "w") as f:
        f.write(text)


# ---------------------------------------------------------------- street

def shop_wall(base, panel, stripe_a, stripe_b):
    """A shop's back wall, 8 x 4.5 units: a striped awning under the ceiling, panels, a skirting."""
    b = [f'<rect x="0" y="0" width="800" height="450" fill="{base}"/>']
    for x in range(100, 800, 200):  # tall panels
        b.append(f'<rect x="{x - 70}" y="120" width="140" height="250" rx="14" ry="14" fill="{panel}"/>')
    b.append(f'<rect x="0" y="390" width="800" height="60" fill="{panel}"/>')
    b.append(f'<path d="M0,390 L800,390" fill="none" stroke="#b08a74" stroke-width="2.5"/>')
    # awning: stripes, then a scalloped hem
    b.append(f'<rect x="0" y="0" width="800" height="70" fill="{stripe_a}"/>')
    for x in range(0, 800, 80):
        b.append(f'<rect x="{x + 40}" y="0" width="40" height="70" fill="{stripe_b}"/>')
    hem = "M0,70 " + " ".join(f"Q{x + 20},98 {x + 40},70" for x in range(0, 800, 40)) + " Z"
    b.append(f'<path d="{hem}" fill="{stripe_a}" {line(2.5)}/>')
    b.append(f'<path d="M0,70 L800,70" fill="none" {line(2.5)}/>')
    return svg(800, 450, b)


WALLS = {
    # ground floor
    "shop_wall_mint.svg": ("#e3f5ea", "#d2ecdc", "#ffffff", "#8fd3b0"),
    "shop_wall_peach.svg": ("#fdebdc", "#f7dac4", "#ffffff", "#f6a98b"),
    "shop_wall_sky.svg": ("#e2f0fc", "#cfe4f6", "#ffffff", "#8cc0ea"),
    # first floor
    "shop_wall_lilac.svg": ("#efe6fa", "#e2d5f3", "#ffffff", "#b9a2e3"),
    "shop_wall_lemon.svg": ("#fdf6d8", "#f5eabb", "#ffffff", "#f2cf5b"),
    "shop_wall_rose.svg": ("#fce6ee", "#f6d3df", "#ffffff", "#ef9bb8"),
    # top floor
    "shop_wall_sage.svg": ("#e9f1de", "#dbe7cb", "#ffffff", "#a9c98a"),
    "shop_wall_apricot.svg": ("#fdeede", "#f8dfc4", "#ffffff", "#f3b66f"),
    "shop_wall_cream.svg": ("#faf4e6", "#f1e6cf", "#ffffff", "#c9a27a"),
}


def street_ground():
    """60 x 3 units at 25 px a unit: paving under the shops, grass and soil in the gardens."""
    b = ['<defs><linearGradient id="soil" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#c99b6e"/>'
         '<stop offset="1" stop-color="#b08258"/></linearGradient></defs>',
         '<rect x="0" y="10" width="1500" height="65" fill="url(#soil)"/>',
         '<rect x="0" y="0" width="1500" height="16" fill="#8fd07f"/>']
    for x in range(12, 1500, 46):
        if 430 < x < 1070:
            continue
        b.append(f'<path d="M{x},2 Q{x + 6},-6 {x + 12},2" fill="#8fd07f"/>')
        b.append(f'<ellipse cx="{x + 20}" cy="28" rx="6" ry="3.5" fill="#d8b189"/>')
    # the high street's paving, a kerb at each end
    b.append('<rect x="436" y="0" width="628" height="75" fill="#cfc7bb"/>')
    b.append('<rect x="436" y="0" width="628" height="16" fill="#e4ded3"/>')
    for x in range(436, 1064, 31):
        b.append(f'<path d="M{x},0 L{x},16" fill="none" stroke="#bdb4a6" stroke-width="1.5"/>')
    for row, y in enumerate(range(30, 75, 16)):
        off = 16 if row % 2 else 0
        for x in range(436 + off, 1064, 32):
            b.append(f'<rect x="{x + 2}" y="{y - 12}" width="28" height="13" rx="3" ry="3" fill="#c3baac"/>')
    b.append('<rect x="430" y="0" width="10" height="75" fill="#a79c8d"/><rect x="1060" y="0" width="10" height="75" fill="#a79c8d"/>')
    b.append(f'<path d="M0,16 L436,16 M1064,16 L1500,16" fill="none" {line(2.5)}/>')
    b.append(f'<path d="M436,16 L1064,16" fill="none" stroke="#a79c8d" stroke-width="2"/>')
    return svg(1500, 75, b)


def street_sky():
    """60 x 20 units at 25 px a unit: a clear sky over fields and hedges (the clouds drift by themselves)."""
    b = ['<defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#92cff5"/>'
         '<stop offset="0.65" stop-color="#d5eefc"/><stop offset="1" stop-color="#fdf3dc"/></linearGradient></defs>',
         '<rect x="0" y="0" width="1500" height="500" fill="url(#sky)"/>',
         '<path d="M0,370 Q200,300 420,350 Q620,290 820,345 Q1040,285 1240,340 Q1380,310 1500,335 V500 H0 Z" fill="#c8e8b6"/>']
    # field patches and hedges on the far hills
    for i, x in enumerate(range(40, 1500, 170)):
        fill = "#e9dc9a" if i % 3 == 0 else ("#b5dc9c" if i % 3 == 1 else "#d9e9a8")
        b.append(f'<path d="M{x},{372 - (i % 2) * 12} L{x + 130},{366 - (i % 2) * 10} L{x + 150},{398} L{x - 10},{402} Z" fill="{fill}"/>')
        b.append(f'<path d="M{x - 10},{402} L{x + 150},{398}" fill="none" stroke="#8cbf7c" stroke-width="5" stroke-linecap="round"/>')
    b.append('<path d="M0,425 Q260,370 540,415 Q800,372 1060,414 Q1300,380 1500,410 V500 H0 Z" fill="#a9da9c"/>')
    for x in range(70, 1500, 150):
        y = 405 - (x // 150 % 3) * 8
        b.append(f'<rect x="{x - 3}" y="{y}" width="6" height="18" rx="2" ry="2" fill="#a8805e"/>')
        b.append(f'<circle cx="{x}" cy="{y - 6}" r="15" fill="#8fcb86" stroke="#6f9e6a" stroke-width="2"/>')
    return svg(1500, 500, b)


# ---------------------------------------------------------------- farm scenery

def barn():
    """4.6 x 4.3 units, pivot at the foot: open at the front, straw on the floor (0.4 units deep)."""
    b = [f'<ellipse cx="230" cy="426" rx="220" ry="6" fill="{INK}" fill-opacity="0.15"/>',
         # inside
         '<rect x="56" y="140" width="348" height="290" fill="#e8b98f"/>']
    for x in range(88, 404, 36):
        b.append(f'<path d="M{x},150 L{x},390" fill="none" stroke="#d49e74" stroke-width="2.5"/>')
    b.append('<rect x="56" y="140" width="348" height="22" fill="#c98d62"/>')
    # hay bales at the back
    for x, y in ((78, 330), (142, 330), (110, 276)):
        b.append(f'<rect x="{x}" y="{y}" width="62" height="54" rx="8" ry="8" fill="#f0cf6a" {line(3)}/>')
        b.append(f'<path d="M{x + 8},{y + 18} L{x + 54},{y + 18} M{x + 8},{y + 36} L{x + 54},{y + 36}" fill="none" stroke="#d2ad45" stroke-width="3"/>')
    # straw bed
    b.append(f'<path d="M56,392 Q90,380 124,390 Q160,378 196,390 Q232,380 268,390 Q304,378 340,390 Q372,380 404,390 L404,430 L56,430 Z" fill="#f5d872" {line(3)}/>')
    for x in range(70, 400, 26):
        b.append(f'<path d="M{x},418 L{x + 10},400" fill="none" stroke="#d9b448" stroke-width="2.5" stroke-linecap="round"/>')
    # posts and roof
    for x in (18, 404):
        b.append(f'<rect x="{x}" y="140" width="38" height="290" rx="6" ry="6" fill="#d8645a" {line(4)}/>')
        b.append(f'<path d="M{x + 6},170 L{x + 32},400 M{x + 32},170 L{x + 6},400" fill="none" stroke="#fff4ea" stroke-width="5" stroke-linecap="round"/>')
    b.append(f'<path d="M6,150 L230,18 L454,150 Z" fill="#c9524b" {line(5)}/>')
    b.append(f'<path d="M40,140 L230,36 L420,140 Z" fill="#de6d62"/>')
    b.append(f'<circle cx="230" cy="96" r="26" fill="#8a5a40" stroke="#fff4ea" stroke-width="6"/>')
    b.append(f'<path d="M6,150 L454,150" fill="none" {line(5)}/>')
    return svg(460, 430, b)


def windmill_tower():
    """1.8 x 4.6 units, pivot at the foot; the sails' hub sits 4.2 units up."""
    b = [f'<ellipse cx="90" cy="456" rx="86" ry="5" fill="{INK}" fill-opacity="0.15"/>',
         f'<path d="M14,456 L46,70 L134,70 L166,456 Z" fill="#f4e7cf" {line(5)}/>']
    for y in (160, 250, 340):
        w = 44 + (y - 70) * 32 / 386
        b.append(f'<path d="M{90 - w + 6},{y} L{90 + w - 6},{y}" fill="none" stroke="#e1cfae" stroke-width="3"/>')
    b.append(f'<path d="M64,456 L64,396 Q90,370 116,396 L116,456 Z" fill="#a66b4b" {line(4)}/>')
    b.append(f'<rect x="74" y="200" width="32" height="40" rx="14" ry="14" fill="#c8e6ff" {line(3.5)}/>')
    b.append(f'<path d="M30,76 Q90,-6 150,76 Z" fill="#b35a43" {line(5)}/>')
    return svg(180, 460, b)


def windmill_sails():
    """3.6 units across, pivot at the hub: four lattice sails."""
    b = []
    for angle in (0, 90, 180, 270):
        g = [f'<rect x="172" y="10" width="16" height="170" rx="6" ry="6" fill="#a66b4b" {line(3)}/>',
             f'<rect x="188" y="22" width="52" height="140" rx="6" ry="6" fill="#fff8ea" {line(3.5)}/>']
        for y in range(50, 162, 28):
            g.append(f'<path d="M188,{y} L240,{y}" fill="none" stroke="#d7c3a4" stroke-width="3"/>')
        g.append('<path d="M214,24 L214,160" fill="none" stroke="#d7c3a4" stroke-width="3"/>')
        b.append(f'<g transform="rotate({angle} 180 180)">' + "".join(g) + "</g>")
    b.append(f'<circle cx="180" cy="180" r="20" fill="#8a5a40" {line(4)}/>')
    return svg(360, 360, b)


def cloud(w, h):
    s = w / 260
    b = [f'<g transform="scale({s:.3f})">',
         '<path d="M40,100 Q8,100 10,76 Q12,52 44,54 Q50,18 92,22 Q118,0 150,18 Q190,8 204,44 Q250,44 250,76 Q250,104 216,102 Z" '
         'fill="#ffffff" stroke="#cfe2f2" stroke-width="4" stroke-linejoin="round"/></g>']
    return svg(w, h, b)


# ---------------------------------------------------------------- farm animals

def eyes():
    write("farm", "eye_open.svg", svg(12, 12, ['<circle cx="6" cy="6" r="5" fill="#3a2824"/><circle cx="4.5" cy="4.4" r="1.7" fill="#ffffff"/>']))
    write("farm", "eye_closed.svg", svg(14, 8, ['<path d="M2,2 Q7,8 12,2" fill="none" stroke="#3a2824" stroke-width="2.4" stroke-linecap="round"/>']))
    write("farm", "pony_eye_open.svg", svg(16, 16, ['<ellipse cx="8" cy="8" rx="6" ry="7" fill="#3a2824"/><circle cx="6" cy="5.5" r="2.2" fill="#ffffff"/>']))
    write("farm", "pony_eye_closed.svg", svg(18, 10, ['<path d="M2,3 Q9,10 16,3" fill="none" stroke="#3a2824" stroke-width="2.6" stroke-linecap="round"/>']))
    write("farm", "sleep_z.svg", svg(24, 24, ['<path d="M5,5 L19,5 L5,19 L19,19" fill="none" stroke="#7f9fd6" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round"/>']))


def legs(xs, top, bottom, fill):
    return [f'<rect x="{x}" y="{top}" width="11" height="{bottom - top}" rx="5" ry="5" fill="{fill}" {line(2.5)}/>' for x in xs]


def sheep():
    """1.2 x 0.9 units; the face looks out of the picture at (92, 38)."""
    b = [f'<ellipse cx="60" cy="87" rx="44" ry="3" fill="{INK}" fill-opacity="0.15"/>']
    b += legs((24, 38, 66, 80), 58, 88, "#6b5650")
    fluff = "M22,62 Q6,56 12,42 Q6,26 24,24 Q30,10 48,16 Q60,6 72,16 Q88,12 90,28 Q104,36 96,50 Q100,66 82,66 Q70,76 56,68 Q38,76 22,62 Z"
    b.append(f'<path d="{fluff}" fill="#fbf6ea" {line(3)}/>')
    b.append(f'<ellipse cx="80" cy="36" rx="12" ry="6" transform="rotate(-30 80 36)" fill="#f0d4c4" {line(2.5)}/>')
    b.append(f'<ellipse cx="106" cy="36" rx="12" ry="6" transform="rotate(30 106 36)" fill="#f0d4c4" {line(2.5)}/>')
    b.append(f'<circle cx="92" cy="40" r="19" fill="#f3ddcf" {line(3)}/>')
    b.append('<path d="M78,26 Q86,16 94,24 Q102,16 108,28 Z" fill="#fbf6ea"/>')
    b.append('<ellipse cx="92" cy="50" rx="4" ry="2.6" fill="#e59aa8"/>')
    return svg(120, 90, b)


def pig():
    """1.1 x 0.75 units; the face at (84, 34)."""
    b = [f'<ellipse cx="55" cy="73" rx="40" ry="2.5" fill="{INK}" fill-opacity="0.15"/>']
    b += legs((22, 34, 60, 72), 50, 73, "#f29fb0")
    b.append(f'<path d="M14,34 Q4,26 10,20 Q16,16 14,26" fill="none" {line(2.5)}/>')
    b.append(f'<ellipse cx="50" cy="42" rx="38" ry="20" fill="#f7b7c4" {line(3)}/>')
    b.append(f'<path d="M70,18 L74,4 L82,16 Z M88,16 L96,4 L98,18 Z" fill="#f29fb0" {line(2.5)}/>')
    b.append(f'<circle cx="84" cy="34" r="18" fill="#f9c3ce" {line(3)}/>')
    b.append(f'<ellipse cx="84" cy="44" rx="9" ry="6" fill="#f29fb0" {line(2.2)}/>')
    b.append('<circle cx="81" cy="44" r="1.6" fill="#a0505f"/><circle cx="87" cy="44" r="1.6" fill="#a0505f"/>')
    return svg(110, 75, b)


def cow():
    """1.3 x 1.0 units; the face at (102, 38)."""
    b = [f'<ellipse cx="62" cy="97" rx="50" ry="3" fill="{INK}" fill-opacity="0.15"/>']
    b += legs((20, 36, 74, 90), 64, 98, "#f6f1ea")
    b.append(f'<path d="M12,46 Q2,58 6,72" fill="none" {line(2.5)}/>')
    b.append(f'<rect x="10" y="28" width="98" height="48" rx="22" ry="22" fill="#fbf8f2" {line(3)}/>')
    b.append('<path d="M30,32 Q44,30 46,46 Q40,58 26,52 Q20,40 30,32 Z M62,50 Q76,44 82,58 Q74,72 60,66 Q54,56 62,50 Z" fill="#8a5a40"/>')
    b.append(f'<path d="M84,18 Q78,6 86,4 M120,18 Q126,6 118,4" fill="none" stroke="#e8d2a6" stroke-width="5" stroke-linecap="round"/>')
    b.append(f'<ellipse cx="84" cy="26" rx="10" ry="5" transform="rotate(-25 84 26)" fill="#fbf8f2" {line(2.5)}/>')
    b.append(f'<ellipse cx="120" cy="26" rx="10" ry="5" transform="rotate(25 120 26)" fill="#fbf8f2" {line(2.5)}/>')
    b.append(f'<circle cx="102" cy="38" r="20" fill="#fbf8f2" {line(3)}/>')
    b.append('<path d="M92,22 Q102,16 110,24 Q104,30 96,28 Z" fill="#8a5a40"/>')
    b.append(f'<ellipse cx="102" cy="52" rx="14" ry="9" fill="#f6c1c6" {line(2.5)}/>')
    b.append('<circle cx="97" cy="52" r="2" fill="#a0505f"/><circle cx="107" cy="52" r="2" fill="#a0505f"/>')
    return svg(130, 100, b)


def pony():
    """1.3 x 1.2 units, facing right; the eye at (102, 30); the hair is a separate picture."""
    b = [f'<ellipse cx="62" cy="117" rx="48" ry="3" fill="{INK}" fill-opacity="0.15"/>']
    b += legs((26, 40, 74, 88), 78, 118, "#fbf1e4")
    b.append(f'<ellipse cx="58" cy="72" rx="40" ry="22" fill="#fbf1e4" {line(3)}/>')
    b.append(f'<path d="M78,62 Q80,36 92,22 L110,28 Q98,46 98,70 Z" fill="#fbf1e4" {line(3)}/>')
    b.append(f'<path d="M88,20 Q100,8 114,16 Q126,24 124,38 Q122,48 110,46 Q98,44 92,34 Z" fill="#fbf1e4" {line(3)}/>')
    b.append(f'<path d="M94,12 L96,0 L104,10 Z" fill="#fbf1e4" {line(2.5)}/>')
    b.append('<ellipse cx="118" cy="40" rx="6" ry="4.5" fill="#f3c9c4"/><circle cx="120" cy="38" r="1.4" fill="#a0505f"/>')
    for x in (26, 40, 74, 88):
        b.append(f'<rect x="{x}" y="110" width="11" height="8" rx="2" ry="2" fill="#a3826c"/>')
    return svg(130, 120, b)


def pony_hair():
    """The pony's mane and tail on the pony's own canvas, nearly white so that a dye's colour shows true."""
    b = [f'<path d="M90,12 Q80,22 78,40 Q74,52 80,66 Q88,56 90,46 Q96,34 106,24 Q100,14 90,12 Z" fill="#fbf8ff" {line(2.5)}/>',
         f'<path d="M92,14 Q100,6 108,14 Q104,22 96,22 Z" fill="#fbf8ff" {line(2.2)}/>',
         f'<path d="M20,62 Q4,70 8,96 Q12,104 18,96 Q16,80 26,70 Z" fill="#fbf8ff" {line(2.5)}/>']
    return svg(130, 120, b)


def hair_dye():
    glass = [f'<rect x="15" y="2" width="10" height="12" rx="2" ry="2" fill="#ffffff" {line(2.2)}/>',
             f'<path d="M12,18 Q12,14 16,14 L24,14 Q28,14 28,18 L34,30 Q36,34 36,40 L36,62 Q36,68 30,68 L10,68 Q4,68 4,62 L4,40 Q4,34 6,30 Z" '
             f'fill="#ffffff" fill-opacity="0.3" {line(2.2)}/>',
             '<path d="M9,38 L9,60" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-opacity="0.8"/>']
    liquid = ['<path d="M6,34 Q20,28 34,34 L34,62 Q34,66 30,66 L10,66 Q6,66 6,62 Z" fill="#ffffff"/>',
              '<path d="M20,44 L22,49 L27,50 L23,53 L24,58 L20,55 L16,58 L17,53 L13,50 L18,49 Z" fill="#ffffff" stroke="#00000022" stroke-width="1"/>']
    write("farm", "hair_dye_bottle.svg", svg(40, 70, glass))
    write("farm", "hair_dye_liquid.svg", svg(40, 70, liquid))


# ---------------------------------------------------------------- map icons

def map_haunted_house_icon():
    """The haunted house on the town map: a lilac house with a crooked roof, a round window and a little ghost."""
    sw = 'stroke="%s" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"' % INK
    b = [f'<ellipse cx="120" cy="226" rx="96" ry="10" fill="{INK}" fill-opacity="0.18"/>',
         f'<rect x="44" y="104" width="152" height="120" rx="12" ry="12" fill="#d9c8f0" {sw}/>',
         f'<path d="M22,118 L108,26 L128,40 L220,112 Q224,122 212,122 H30 Q16,122 22,118 Z" fill="#7d62a8" {sw}/>',
         f'<rect x="100" y="152" width="42" height="72" rx="20" ry="20" fill="#5f4a86" {sw}/>',
         f'<circle cx="120" cy="84" r="16" fill="#ffe89a" {sw}/>',
         f'<rect x="56" y="140" width="32" height="34" rx="6" ry="6" fill="#ffe89a" {sw}/>',
         f'<path d="M164,206 L164,150 Q164,128 184,128 Q204,128 204,150 L204,206 L194,198 L184,206 L174,198 Z" fill="#ffffff" {sw}/>',
         '<circle cx="177" cy="152" r="4" fill="#3a2824"/><circle cx="191" cy="152" r="4" fill="#3a2824"/>']
    return svg(240, 240, b)


def map_high_street_icon():
    """The high street on the town map: three shop fronts with striped awnings side by side."""
    sw = 'stroke="%s" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"' % INK
    b = [f'<ellipse cx="120" cy="226" rx="104" ry="10" fill="{INK}" fill-opacity="0.18"/>']
    for i, (x, wall, stripe) in enumerate(((18, "#e3f5ea", "#8fd3b0"), (86, "#fdebdc", "#f6a98b"), (154, "#e2f0fc", "#8cc0ea"))):
        top = 70 if i == 1 else 92
        b.append(f'<rect x="{x}" y="{top}" width="68" height="{224 - top}" rx="8" ry="8" fill="{wall}" {sw}/>')
        b.append(f'<path d="M{x - 4},{top + 30} L{x + 72},{top + 30} L{x + 68},{top + 54} L{x},{top + 54} Z" fill="{stripe}" {sw}/>')
        b.append(f'<path d="M{x + 22},{top + 32} L{x + 20},{top + 52} M{x + 46},{top + 32} L{x + 48},{top + 52}" fill="none" stroke="#ffffff" stroke-width="8"/>')
        b.append(f'<rect x="{x + 12}" y="{top + 70}" width="44" height="{min(40, 150 - top)}" rx="6" ry="6" fill="#bfe3ff" {sw}/>')
        b.append(f'<rect x="{x + 22}" y="190" width="24" height="34" rx="6" ry="6" fill="#ff8fb5" {sw}/>')
    return svg(240, 240, b)


def main():
    for folder in ("street", "farm"):
        os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    for name, colours in WALLS.items():
        write("street", name, shop_wall(*colours))
    # The street's folder keeps the default pivot (the middle) for every picture in it, so it
    # has no sprites.json: the walls are placed by their middles.
    write("farm", "high_street_ground.svg", street_ground())
    write("farm", "country_sky.svg", street_sky())

    write("farm", "barn.svg", barn())
    write("farm", "windmill_tower.svg", windmill_tower())
    write("farm", "windmill_sails.svg", windmill_sails())
    write("farm", "cloud.svg", cloud(260, 120))
    write("farm", "cloud_small.svg", cloud(180, 84))
    write("farm", "sheep.svg", sheep())
    write("farm", "pig.svg", pig())
    write("farm", "cow.svg", cow())
    write("farm", "pony.svg", pony())
    write("farm", "pony_hair.svg", pony_hair())
    hair_dye()
    eyes()
    write("map", "map_haunted_house_icon.svg", map_haunted_house_icon())
    write("map", "map_high_street_icon.svg", map_high_street_icon())
    farm = {"default": {"pivot": [0.5, 0.5], "pixelsPerUnit": 100},
            "barn.svg": {"pivot": [0.5, 0.0]},
            "windmill_tower.svg": {"pivot": [0.5, 0.0]},
            "high_street_ground.svg": {"pivot": [0.5, 1.0], "pixelsPerUnit": 25},
            "country_sky.svg": {"pivot": [0.5, 0.5], "pixelsPerUnit": 25}}
    write("farm", "sprites.json", json.dumps(farm, indent=2) + "\n")


if __name__ == "__main__":
    main()
