"""Pictures of the town's salon, party room and winter party, as SVG: flat shapes, one warm outline,
pastel rooms, bright things to pick up. Every function returns the text of one file."""

from art_ink import INK, svg  # noqa: F401 (INK and svg are used by the level scripts as A.INK, A.svg)
from art_ink import ink as ln


def rect(x, y, w, h, fill, sw=3, r=6):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="{fill}" {ln(sw)}/>'


def flat(x, y, w, h, fill, r=0, opacity=None):
    op = f' fill-opacity="{opacity}"' if opacity is not None else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="{fill}"{op}/>'


def circle(cx, cy, r, fill, sw=3):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {ln(sw)}/>'


def dot(cx, cy, r, fill, opacity=None):
    op = f' fill-opacity="{opacity}"' if opacity is not None else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{op}/>'


def path(d, fill, sw=3):
    return f'<path d="{d}" fill="{fill}" {ln(sw)}/>'


def shine(x, y, w, h):
    return f'<ellipse cx="{x}" cy="{y}" rx="{w}" ry="{h}" fill="#ffffff" fill-opacity="0.6"/>'


# ---------------------------------------------------------------- building

def wall(base, accent, pattern):
    """A room's back wall, 8 x 4.5 units, with a skirting board; pivot at its bottom middle."""
    b = [flat(0, 0, 800, 450, base)]
    if pattern == "stripes":
        for x in range(0, 800, 80):
            b.append(flat(x + 40, 0, 40, 400, accent, opacity=0.55))
    elif pattern == "dots":
        for y in range(40, 400, 70):
            for x in range(40 + (y // 70 % 2) * 35, 800, 70):
                b.append(dot(x, y, 9, accent, 0.7))
    elif pattern == "tiles":
        for y in range(0, 400, 50):
            b.append(f'<path d="M0,{y} L800,{y}" stroke="{accent}" stroke-width="3"/>')
        for x in range(0, 800, 50):
            b.append(f'<path d="M{x},0 L{x},400" stroke="{accent}" stroke-width="3"/>')
    elif pattern == "panels":
        for x in range(100, 800, 200):
            b.append(flat(x - 70, 130, 140, 240, accent, r=14))
    elif pattern == "snow":
        for y in range(50, 400, 90):
            for x in range(45 + (y // 90 % 2) * 45, 800, 90):
                b.append(f'<path d="M{x - 10},{y} L{x + 10},{y} M{x},{y - 10} L{x},{y + 10} M{x - 7},{y - 7} '
                         f'L{x + 7},{y + 7} M{x - 7},{y + 7} L{x + 7},{y - 7}" stroke="{accent}" stroke-width="3" '
                         f'stroke-linecap="round"/>')
    b.append(flat(0, 400, 800, 50, "#f4e3d3"))
    b.append(f'<path d="M0,400 L800,400" stroke="#b08a74" stroke-width="3"/>')
    b.append(f'<path d="M1.5,0 L1.5,450 M798.5,0 L798.5,450" stroke="#d8c2b0" stroke-width="3"/>')
    return svg(800, 450, b)


def floor_slab(width_units, top, side):
    """A storey's floor seen edge-on, 0.35 thick; pivot on its top edge (the floor line)."""
    w = int(width_units * 100)
    b = [flat(0, 0, w, 35, side), flat(0, 0, w, 10, top)]
    for x in range(60, w, 120):
        b.append(f'<path d="M{x},12 L{x},33" stroke="{INK}" stroke-opacity="0.25" stroke-width="2"/>')
    b.append(f'<path d="M0,1.5 L{w},1.5 M0,33.5 L{w},33.5" stroke="{INK}" stroke-width="3"/>')
    return svg(w, 35, b)


def roof(width_units, tile, edge):
    """A roof over the top storey, 1.4 tall; pivot at its bottom middle (the ceiling line)."""
    w = int(width_units * 100)
    b = [path(f"M6,140 L60,10 L{w - 60},10 L{w - 6},140 Z", tile, 4)]
    for y in (50, 90):
        b.append(f'<path d="M{40 + (y - 10) * 0.4},{y} L{w - 40 - (y - 10) * 0.4},{y}" stroke="{edge}" '
                 f'stroke-width="4" stroke-linecap="round"/>')
    return svg(w, 145, b)


def side_wall():
    """The outer wall at either end of a building, 0.3 wide and three storeys plus the slabs tall."""
    return svg(30, 1390, [rect(2, 2, 26, 1386, "#e9d6c4", 3, 4)])


def sky(width_units, top, bottom, snow=False):
    w = int(width_units * 100)
    b = [f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
         f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>', f'<rect x="0" y="0" width="{w}" height="1600" fill="url(#g)"/>']
    if snow:
        for i in range(0, w, 97):
            y = (i * 37) % 1500 + 40
            b.append(dot(i + 20, y, 7, "#ffffff", 0.8))
    return svg(w, 1600, b)


def ground(width_units, grass, soil, snow=False):
    """The ground under the building and gardens, 1.6 deep; pivot on its top edge."""
    w = int(width_units * 100)
    b = [flat(0, 0, w, 160, soil), flat(0, 0, w, 26, "#ffffff" if snow else grass)]
    b.append(f'<path d="M0,2 L{w},2" stroke="{INK}" stroke-width="3"/>')
    for x in range(30, w, 140):
        b.append(dot(x, 80 + (x % 3) * 18, 8, "#000000", 0.08))
    return svg(w, 160, b)


def staircase(flip=False):
    """Nine steps of 0.333 by 0.5 rising over 3 units; pivot at the bottom middle."""
    pts = ["M0,450"]
    for i in range(9):
        x0 = i * 33.3 + 16
        y = 450 - (i + 1) * 50
        pts.append(f"L{x0:.1f},{y + 50} L{x0:.1f},{y}")
    pts.append("L316,0 L316,450 Z")
    d = " ".join(pts)
    b = [path(d, "#d9a77a", 3)]
    for i in range(9):
        x0 = i * 33.3 + 16
        y = 450 - (i + 1) * 50
        b.append(flat(x0 + 2, y + 2, 34, 8, "#f0c99f"))
    b.append(path("M0,430 L290,0 L300,6 L12,440 Z", "#a8714e", 2.5))
    body = "".join(b)
    if flip:
        body = f'<g transform="translate(316,0) scale(-1,1)">{body}</g>'
    return svg(316, 450, [body])


def window(frame, glass, night=False):
    b = [rect(4, 4, 152, 142, frame, 4, 10), rect(18, 18, 124, 114, "#27325e" if night else glass, 3, 6)]
    b.append(f'<path d="M80,18 L80,132 M18,75 L142,75" stroke="{frame}" stroke-width="8"/>')
    if night:
        b.append(dot(110, 45, 12, "#fff6c8"))
    else:
        b.append(shine(50, 45, 18, 8))
    return svg(160, 150, b)


# ---------------------------------------------------------------- furniture (pivot at the foot)

def counter(w_units, top, body, knobs=True):
    w = int(w_units * 100)
    b = [rect(4, 14, w - 8, 86, body, 3, 6), rect(0, 2, w, 16, top, 3, 5)]
    if knobs:
        for x in range(40, w - 20, 80):
            b.append(rect(x - 28, 30, 56, 58, body, 2.5, 6))
            b.append(dot(x, 42, 4, INK))
    return svg(w, 102, b)


def table(w_units, h_units, top, legs):
    w, h = int(w_units * 100), int(h_units * 100)
    return svg(w, h, [rect(20, 10, 12, h - 12, legs, 3, 3), rect(w - 32, 10, 12, h - 12, legs, 3, 3),
                      rect(2, 2, w - 4, 18, top, 3, 6)])


def wall_shelf(w_units, wood):
    w = int(w_units * 100)
    return svg(w, 30, [rect(2, 2, w - 4, 12, wood, 3, 4), path(f"M20,14 L30,28 L40,14 Z", wood, 2.5),
                       path(f"M{w - 40},14 L{w - 30},28 L{w - 20},14 Z", wood, 2.5)])


def sofa(w_units, fabric, cushion):
    w = int(w_units * 100)
    return svg(w, 105, [rect(4, 10, w - 8, 70, fabric, 3, 22), rect(20, 45, w - 40, 30, cushion, 3, 12),
                        rect(0, 40, 36, 55, fabric, 3, 14), rect(w - 36, 40, 36, 55, fabric, 3, 14),
                        rect(24, 90, 16, 13, INK, 0, 3), rect(w - 40, 90, 16, 13, INK, 0, 3)])


def bookcase(w_units, h_units, wood, shelves):
    w, h = int(w_units * 100), int(h_units * 100)
    b = [rect(3, 3, w - 6, h - 6, wood, 3, 6)]
    for y in shelves:
        b.append(flat(12, h - y * 100 - 6, w - 24, 8, "#8c5c3f", 2))
    return svg(w, h, b)


def mirror(frame):
    return svg(100, 140, [f'<ellipse cx="50" cy="70" rx="46" ry="66" fill="{frame}" {ln(3)}/>',
                          f'<ellipse cx="50" cy="70" rx="34" ry="53" fill="#dff4fb" {ln(2.5)}/>',
                          '<path d="M30,50 L48,32 M30,70 L58,42" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>'])


def styling_chair(seat):
    return svg(90, 130, [rect(12, 4, 66, 70, seat, 3, 18), rect(4, 62, 82, 24, seat, 3, 10),
                         rect(40, 86, 10, 30, "#b9b9c6", 3, 3), rect(14, 114, 62, 12, "#8f8fa3", 3, 5)])


def wash_basin():
    return svg(110, 110, [rect(45, 40, 20, 68, "#d9d9e6", 3, 4),
                          path("M4,30 Q55,70 106,30 L100,14 L10,14 Z", "#ffffff", 3),
                          rect(48, 0, 14, 18, "#b9b9c6", 2.5, 4)])


def hood_dryer(colour):
    return svg(100, 190, [path("M10,60 Q10,5 50,5 Q90,5 90,60 Z", colour, 3), rect(44, 60, 12, 100, "#b9b9c6", 3, 3),
                          rect(14, 160, 72, 14, "#8f8fa3", 3, 5), shine(35, 25, 12, 6)])


def reception_desk(body, top):
    return svg(220, 115, [rect(6, 14, 208, 99, body, 3, 10), rect(0, 2, 220, 18, top, 3, 6),
                          path("M30,60 Q110,30 190,60", "none", 3), dot(110, 80, 10, "#ffffff", 0.7)])


def garment_rail():
    """A clothes rail, 2.2 wide and 2.5 tall, for the three garment bags."""
    return svg(220, 250, [rect(6, 20, 10, 226, "#b9b9c6", 3, 4), rect(204, 20, 10, 226, "#b9b9c6", 3, 4),
                          rect(0, 14, 220, 12, "#8f8fa3", 3, 5), rect(0, 238, 40, 10, "#8f8fa3", 3, 4),
                          rect(180, 238, 40, 10, "#8f8fa3", 3, 4)])


def garment_bag(colour):
    return svg(60, 110, [path("M30,2 Q40,2 40,10 Q40,16 30,18", "none", 3), path("M6,30 Q30,10 54,30 L56,104 L4,104 Z", colour, 3),
                         '<path d="M30,24 L30,100" stroke="#ffffff" stroke-width="3" stroke-dasharray="6,6"/>'])


def plant(pot, leaf):
    return svg(80, 130, [path("M40,70 Q10,40 18,10 Q36,30 40,70 Z", leaf, 3), path("M40,70 Q70,40 62,6 Q44,30 40,70 Z", leaf, 3),
                         path("M40,72 Q40,30 40,18", "none", 3), path("M14,72 L66,72 L58,128 L22,128 Z", pot, 3)])


def rug(colour, stripe):
    return svg(260, 16, [rect(2, 2, 256, 12, colour, 2.5, 6),
                         f'<path d="M20,8 L240,8" stroke="{stripe}" stroke-width="4" stroke-dasharray="14,10"/>'])


def cabinet_body(colour, inner):
    """A shop or salon cabinet, 1.6 wide and 2.3 tall: open shelves at 0.26, 0.9 and 1.5."""
    b = [rect(3, 3, 154, 224, colour, 3, 8), rect(14, 16, 132, 200, inner, 2.5, 4)]
    for y in (26, 90, 150):
        b.append(rect(12, 230 - y - 8, 136, 9, colour, 2.5, 2))
    return svg(160, 230, b)


def cabinet_cover(colour, icon):
    """The closed front of a cabinet, with a picture of what waits inside."""
    b = [rect(10, 12, 140, 206, colour, 3, 6)]
    for x in (30, 60, 90, 120):
        b.append(f'<path d="M{x},24 L{x},206" stroke="#ffffff" stroke-opacity="0.35" stroke-width="6"/>')
    b.append(f'<g transform="translate(34,16) scale(0.66)">{icon}</g>')
    return svg(160, 230, b)


def crib():
    return svg(170, 110, [rect(4, 4, 14, 104, "#f7d58b", 3, 5), rect(152, 4, 14, 104, "#f7d58b", 3, 5),
                          rect(14, 60, 142, 22, "#fbe6ef", 3, 6), rect(14, 20, 142, 10, "#f7d58b", 3, 4)]
               + [rect(x, 28, 8, 34, "#f7d58b", 2, 3) for x in range(30, 150, 22)])


def changing_table():
    return svg(130, 110, [rect(4, 16, 122, 92, "#cfe8f7", 3, 8), rect(0, 4, 130, 16, "#ffffff", 3, 6),
                          rect(16, 34, 98, 28, "#ffffff", 2.5, 6), rect(16, 70, 98, 28, "#ffffff", 2.5, 6)])


def toy_chest(colour):
    return svg(120, 70, [rect(4, 16, 112, 52, colour, 3, 8), rect(0, 4, 120, 18, colour, 3, 8), dot(60, 40, 9, "#ffffff", 0.8)])


def fridge():
    return svg(90, 190, [rect(3, 3, 84, 184, "#f3f6f9", 3, 10), f'<path d="M5,70 L85,70" {ln(3)}/>',
                         rect(70, 30, 8, 26, "#b9b9c6", 2.5, 3), rect(70, 90, 8, 40, "#b9b9c6", 2.5, 3)])


def stove():
    return svg(100, 100, [rect(3, 10, 94, 88, "#f3f6f9", 3, 8), rect(16, 40, 68, 44, "#5b5b6e", 3, 6),
                          dot(25, 22, 5, INK), dot(45, 22, 5, INK), dot(65, 22, 5, INK)])


def sink_unit():
    return svg(110, 100, [rect(4, 14, 102, 84, "#cfe8f7", 3, 6), rect(0, 4, 110, 16, "#ffffff", 3, 5),
                          path("M40,4 L40,-10", "none", 3), rect(34, 0, 30, 8, "#b9b9c6", 2.5, 3)])


def bathtub():
    return svg(190, 90, [path("M4,20 L186,20 Q180,84 120,86 L70,86 Q10,84 4,20 Z", "#ffffff", 3),
                         rect(0, 12, 190, 14, "#cfe8f7", 3, 6), rect(30, 84, 14, 6, INK, 0, 2), rect(146, 84, 14, 6, INK, 0, 2)])


def wardrobe(colour):
    return svg(140, 226, [rect(3, 3, 134, 220, colour, 3, 8), f'<path d="M70,12 L70,214" {ln(3)}/>',
                          dot(58, 110, 5, INK), dot(82, 110, 5, INK)])


def fireplace_mantel():
    return svg(220, 20, [rect(2, 2, 216, 16, "#c98b6b", 3, 4)])


def long_table(w_units, cloth):
    w = int(w_units * 100)
    return svg(w, 92, [rect(2, 4, w - 4, 34, cloth, 3, 6), rect(24, 36, 14, 54, "#a8714e", 3, 3), rect(w - 38, 36, 14, 54, "#a8714e", 3, 3),
                       f'<path d="M10,38 ' + " ".join(f"Q{x + 15},52 {x + 30},38" for x in range(10, w - 40, 30)) + f'" fill="none" {ln(2.5)}/>'])


def bunting(w_units, colours):
    w = int(w_units * 100)
    b = [f'<path d="M0,6 Q{w / 2},40 {w},6" fill="none" {ln(3)}/>']
    n = int(w / 50)
    for i in range(1, n):
        x = i * w / n
        y = 6 + 34 * (1 - ((2 * x / w) - 1) ** 2)
        b.append(path(f"M{x - 16:.0f},{y:.0f} L{x + 16:.0f},{y:.0f} L{x:.0f},{y + 34:.0f} Z", colours[i % len(colours)], 2.5))
    return svg(w, 80, b)


def garland(w_units):
    w = int(w_units * 100)
    b = [f'<path d="M0,8 Q{w / 4},50 {w / 2},8 Q{3 * w / 4},50 {w},8" fill="none" stroke="#3f9a5b" stroke-width="14" stroke-linecap="round"/>']
    for i, x in enumerate(range(40, w, 70)):
        t = (x % (w / 2)) / (w / 2)
        y = 8 + 42 * 4 * t * (1 - t)
        b.append(circle(x, y + 10, 9, ["#ef3b3b", "#f2cf5b", "#5fa8e8", "#b98ae8"][i % 4], 2.5))
    return svg(w, 70, b)


def balloons(colours):
    b = []
    for i, c in enumerate(colours):
        x = 30 + i * 36
        b.append(f'<path d="M{x},60 Q{x - 6},100 {x + 4},140" fill="none" {ln(2)}/>')
        b.append(f'<ellipse cx="{x}" cy="{36 + (i % 2) * 10}" rx="22" ry="28" fill="{c}" {ln(3)}/>')
        b.append(shine(x - 8, 26 + (i % 2) * 10, 6, 9))
    return svg(40 + 36 * len(colours), 145, b)


def star(cx, cy, r, fill):
    import math
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return path("M" + " L".join(pts) + " Z", fill, 2.5)


def paper_star(colour):
    return svg(60, 60, [star(30, 30, 27, colour)])


def snowflake():
    return svg(60, 60, ['<path d="M30,4 L30,56 M8,17 L52,43 M8,43 L52,17" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>',
                        f'<path d="M30,4 L30,56 M8,17 L52,43 M8,43 L52,17" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>'])


def shop_shelf_unit(colour):
    """A pet-shop shelf unit, 2.4 wide and 2.4 tall, shelves at 0.9 and 1.7."""
    b = [rect(3, 3, 234, 234, colour, 3, 8)]
    for y in (90, 170):
        b.append(rect(8, 240 - y - 6, 224, 10, "#ffffff", 2.5, 3))
    return svg(240, 240, b)


def pet_pen():
    return svg(240, 60, [rect(3, 20, 234, 38, "#f7d58b", 3, 6)] + [rect(x, 4, 10, 30, "#f7d58b", 2.5, 3) for x in range(14, 230, 26)])


def fish_tank():
    return svg(150, 100, [rect(3, 3, 144, 94, "#bfe6f7", 3, 8), path("M20,90 Q40,60 30,30", "none", 3),
                          path("M120,90 Q105,60 115,35", "none", 3), dot(60, 40, 5, "#ffffff"), dot(80, 25, 4, "#ffffff")])


def signpost(colour, arrow_right=True):
    head = "M20,30 L120,30 L140,55 L120,80 L20,80 Z" if arrow_right else "M140,30 L40,30 L20,55 L40,80 L140,80 Z"
    return svg(160, 240, [rect(70, 60, 20, 178, "#a8714e", 3, 4), path(head, colour, 3)])


# ---------------------------------------------------------------- pictures on covers and buttons

ICON_WIG = path("M20,90 Q10,20 70,15 Q130,20 120,90 Q110,60 70,58 Q30,60 20,90 Z", "#f2a65a", 4)
ICON_DYE = (path("M50,40 L90,40 L96,140 L44,140 Z", "#ef6fa8", 4) + rect(58, 10, 24, 32, "#ffffff", 4, 5))
ICON_LIPSTICK = (rect(50, 70, 40, 70, "#f2cf5b", 4, 6) + path("M54,72 L54,30 L86,14 L86,72 Z", "#e8475f", 4))
ICON_BAG = (path("M30,70 L110,70 L120,150 L20,150 Z", "#b98ae8", 4) + path("M45,72 Q70,10 95,72", "none", 6))
ICON_SHOE = path("M15,120 L15,70 Q40,80 60,100 L120,110 Q130,130 110,140 L15,140 Z", "#e8475f", 4)
ICON_HANGER = path("M70,30 Q70,15 82,18 M70,40 L15,100 L125,100 Z", "none", 8)


def cover_picture(colour, icon):
    return cabinet_cover(colour, icon)


def button_picture(colour, icon):
    """A round button face, about a tenth of the screen's height (1.35 units)."""
    return svg(140, 140, [circle(70, 70, 64, colour, 5), f'<g transform="translate(22,20) scale(0.68)">{icon}</g>'])


ICON_PARTY = (path("M70,10 L110,130 L30,130 Z", "#f2cf5b", 5) + dot(55, 100, 8, "#ef3b3b") + dot(85, 80, 8, "#5fa8e8")
              + dot(70, 50, 7, "#3f9a5b") + circle(70, 10, 10, "#ef6fa8", 4))
ICON_BABY = (circle(70, 70, 45, "#f8c98f", 5) + dot(55, 65, 6, INK) + dot(85, 65, 6, INK) + path("M58,90 Q70,100 82,90", "none", 5)
             + path("M62,28 Q70,12 80,26", "none", 5))
ICON_PAW = (f'<ellipse cx="70" cy="95" rx="34" ry="28" fill="#c98b6b" {ln(5)}/>' + circle(30, 55, 14, "#c98b6b", 4)
            + circle(55, 32, 14, "#c98b6b", 4) + circle(85, 32, 14, "#c98b6b", 4) + circle(110, 55, 14, "#c98b6b", 4))
ICON_XMAS = (path("M70,8 L120,120 L20,120 Z", "#3f9a5b", 5) + rect(58, 118, 24, 20, "#a8714e", 4, 3)
             + dot(55, 80, 8, "#ef3b3b") + dot(88, 95, 8, "#f2cf5b") + dot(72, 50, 7, "#5fa8e8"))


# ---------------------------------------------------------------- props (pivot in the middle)

def prop_bottle(cap, body):
    return svg(36, 66, [rect(11, 2, 14, 14, cap, 3, 3), path("M6,20 Q6,14 12,14 L24,14 Q30,14 30,20 L30,60 Q30,64 26,64 L10,64 Q6,64 6,60 Z", body, 3), shine(13, 32, 3, 8)])


def dye_bottle_body():
    return svg(34, 68, [rect(10, 2, 14, 14, "#ffffff", 3, 3), path("M5,24 L12,16 L22,16 L29,24 L29,64 L5,64 Z", "#ffffff", 3)])


def dye_liquid():
    return svg(34, 68, [flat(8, 30, 18, 31, "#ffffff", 3)])


def comb(colour):
    b = [rect(2, 2, 76, 12, colour, 3, 4)] + [rect(6 + i * 8, 12, 4, 14, colour, 1.5, 1) for i in range(9)]
    return svg(80, 28, b)


def hairbrush(colour):
    return svg(80, 34, [rect(42, 10, 36, 12, "#a8714e", 3, 5), f'<ellipse cx="24" cy="16" rx="22" ry="14" fill="{colour}" {ln(3)}/>']
               + [dot(14 + i * 8, 12 + (i % 2) * 7, 2.5, INK) for i in range(4)])


def hair_dryer(colour):
    return svg(80, 70, [path("M8,10 L56,6 Q76,8 76,24 Q76,40 56,40 L8,36 Z", colour, 3), rect(34, 38, 16, 30, colour, 3, 5),
                        rect(2, 8, 10, 30, "#8f8fa3", 3, 3)])


def hand_mirror(colour):
    return svg(50, 80, [rect(20, 46, 10, 32, colour, 3, 4), f'<ellipse cx="25" cy="26" rx="22" ry="24" fill="{colour}" {ln(3)}/>',
                        f'<ellipse cx="25" cy="26" rx="15" ry="17" fill="#dff4fb" {ln(2)}/>'])


def nail_polish(colour):
    return svg(30, 46, [rect(9, 2, 12, 18, INK, 2, 3), path("M4,22 Q4,18 9,18 L21,18 Q26,18 26,22 L26,40 Q26,44 21,44 L9,44 Q4,44 4,40 Z", colour, 3), shine(11, 28, 2.5, 5)])


def lipstick(colour):
    return svg(24, 56, [rect(3, 26, 18, 28, "#f2cf5b", 3, 3), path("M6,27 L6,10 L18,3 L18,27 Z", colour, 3)])


def curlers():
    return svg(60, 30, [rect(2, 6, 18, 20, "#ef9bb8", 3, 8), rect(21, 4, 18, 22, "#8cc0ea", 3, 8), rect(40, 6, 18, 20, "#f2cf5b", 3, 8)])


def hair_clip(colour):
    return svg(50, 30, [path("M4,15 Q14,2 25,15 Q36,2 46,15 Q36,28 25,15 Q14,28 4,15 Z", colour, 3), dot(25, 15, 5, "#ffffff")])


def spray_bottle(colour):
    return svg(44, 70, [rect(8, 20, 26, 48, colour, 3, 6), rect(14, 8, 14, 14, "#ffffff", 3, 3), rect(26, 6, 16, 8, "#ffffff", 2.5, 3)])


def towel_roll(colour):
    return svg(60, 34, [rect(2, 2, 56, 30, colour, 3, 14), f'<path d="M8,17 L52,17" stroke="#ffffff" stroke-width="3"/>'])


def wig(colour, style):
    if style == "bob":
        return svg(90, 56, [path("M6,52 Q2,6 45,4 Q88,6 84,52 L70,52 Q70,22 45,22 Q20,22 20,52 Z", colour, 3)])
    return svg(90, 64, [circle(45, 14, 12, colour), path("M8,60 Q6,22 45,22 Q84,22 82,60 Q70,40 45,40 Q20,40 8,60 Z", colour, 3)])


def scarf(colour, stripe):
    return svg(90, 50, [path("M4,10 Q45,30 86,10 L86,24 Q45,44 4,24 Z", colour, 3), rect(60, 20, 16, 28, colour, 3, 4),
                        f'<path d="M20,20 L20,30 M40,26 L40,36" stroke="{stripe}" stroke-width="5"/>'])


def shoes(colour):
    return svg(70, 36, [path("M4,32 L4,10 Q20,14 30,24 L64,26 Q70,32 64,34 L4,34 Z", colour, 3), rect(4, 30, 10, 5, INK, 0, 1)])


def umbrella(colour):
    return svg(60, 80, [path("M4,34 Q30,-6 56,34 Q48,28 43,34 Q37,28 30,34 Q23,28 17,34 Q11,28 4,34 Z", colour, 3),
                        path("M30,34 L30,70 Q30,78 22,76", "none", 3.5)])


def necklace(colour):
    return svg(56, 40, [path("M6,6 Q28,46 50,6", "none", 3)] + [dot(6 + i * 7.3, 6 + 34 * (1 - ((i - 3) / 3.0) ** 2), 4.5, colour) for i in range(7)])


def roast_chicken():
    return svg(90, 56, [f'<ellipse cx="45" cy="50" rx="43" ry="6" fill="#ffffff" {ln(3)}/>', path("M12,46 Q8,14 40,12 Q74,10 78,40 Q78,48 68,48 L20,48 Q12,48 12,46 Z", "#d98b3a", 3),
                        circle(80, 22, 8, "#ffffff", 2.5), circle(8, 22, 8, "#ffffff", 2.5), shine(36, 22, 12, 5)])


def pudding():
    return svg(70, 60, [path("M6,54 Q4,14 35,12 Q66,14 64,54 Z", "#7a4a2f", 3), path("M10,26 Q20,18 24,28 Q34,16 40,28 Q50,16 60,26 Q56,10 35,8 Q14,10 10,26 Z", "#ffffff", 3),
                        circle(35, 8, 5, "#ef3b3b", 2), path("M28,6 Q22,0 18,6 Q24,8 28,6 Z", "#3f9a5b", 2)])


def gingerbread():
    return svg(50, 60, [path("M25,4 Q36,4 36,15 Q36,20 32,22 L46,26 Q50,32 44,34 L34,32 L40,54 Q40,58 34,58 L25,44 L16,58 Q10,58 10,54 L16,32 L6,34 Q0,32 4,26 L18,22 Q14,20 14,15 Q14,4 25,4 Z", "#c98146", 3),
                        dot(21, 14, 2.5, INK), dot(29, 14, 2.5, INK), dot(25, 30, 3, "#ef3b3b"), dot(25, 38, 3, "#3f9a5b")])


def candy_cane():
    return svg(40, 70, [path("M28,66 L28,20 Q28,6 18,6 Q8,6 8,18", "none", 12), '<path d="M28,66 L28,20 Q28,6 18,6 Q8,6 8,18" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>',
                        '<path d="M28,66 L28,20 Q28,6 18,6 Q8,6 8,18" fill="none" stroke="#ef3b3b" stroke-width="8" stroke-dasharray="7,7"/>'])


def cocoa_mug(colour):
    return svg(60, 56, [rect(6, 14, 38, 40, colour, 3, 6), path("M44,22 Q58,22 58,34 Q58,44 44,44", "none", 4),
                        f'<ellipse cx="25" cy="16" rx="17" ry="4" fill="#7a4a2f" {ln(2)}/>', circle(20, 10, 5, "#ffffff", 2), circle(30, 9, 5, "#ffffff", 2)])


def cracker(colour):
    return svg(80, 30, [path("M2,4 L16,10 L16,20 L2,26 Z", colour, 3), rect(16, 6, 48, 18, colour, 3, 4), path("M78,4 L64,10 L64,20 L78,26 Z", colour, 3),
                        f'<path d="M30,6 L30,24 M50,6 L50,24" stroke="#f2cf5b" stroke-width="4"/>'])


def cookie_plate():
    return svg(80, 34, [f'<ellipse cx="40" cy="28" rx="38" ry="6" fill="#ffffff" {ln(3)}/>', circle(24, 18, 12, "#d9a05b", 2.5), circle(48, 16, 12, "#d9a05b", 2.5),
                        dot(22, 16, 2.5, INK), dot(28, 20, 2, INK), dot(46, 14, 2.5, INK), dot(52, 18, 2, INK)])


def yule_log():
    return svg(90, 46, [f'<ellipse cx="45" cy="40" rx="43" ry="5" fill="#ffffff" {ln(3)}/>', rect(8, 12, 70, 28, "#7a4a2f", 3, 12),
                        f'<ellipse cx="78" cy="26" rx="9" ry="14" fill="#c98146" {ln(3)}/>', path("M20,14 Q30,22 40,14 Q50,22 60,14", "none", 2.5), circle(30, 10, 5, "#ef3b3b", 2)])


def trifle():
    return svg(56, 64, [path("M6,10 L50,10 L44,56 L12,56 Z", "#dff4fb", 3), flat(10, 40, 36, 14, "#f2cf5b"), flat(9, 26, 38, 14, "#ef6fa8"),
                        path("M6,10 Q16,2 28,8 Q40,2 50,10 Z", "#ffffff", 3), circle(28, 4, 4, "#ef3b3b", 2)])


def mince_pie():
    return svg(56, 34, [path("M4,22 L52,22 L46,32 L10,32 Z", "#d9a05b", 3), path("M6,22 Q28,2 50,22 Z", "#f0c99f", 3), star(28, 15, 7, "#ffffff")])


def snow_globe():
    return svg(56, 66, [rect(8, 48, 40, 16, "#a8714e", 3, 4), circle(28, 28, 24, "#dff4fb", 3), path("M16,42 Q28,26 40,42 Z", "#ffffff", 2),
                        dot(20, 20, 2.5, "#ffffff"), dot(34, 16, 2.5, "#ffffff"), dot(28, 26, 2, "#ffffff")])


def toy_snowman():
    return svg(50, 70, [circle(25, 50, 18, "#ffffff", 3), circle(25, 22, 13, "#ffffff", 3), rect(12, 4, 26, 6, INK, 0, 2), rect(17, 0, 16, 6, INK, 0, 2),
                        dot(21, 20, 2, INK), dot(29, 20, 2, INK), path("M25,24 L34,26 L25,27 Z", "#f29a3a", 1.5), path("M14,34 L36,34", "none", 5)])


def bauble(colour):
    return svg(40, 46, [rect(14, 2, 12, 8, "#f2cf5b", 2.5, 2), circle(20, 26, 17, colour, 3), shine(14, 20, 4, 6)])


def stocking(colour):
    return svg(50, 66, [path("M10,14 L34,14 L34,40 Q50,44 46,56 Q42,64 26,62 L12,58 Q6,50 10,40 Z", colour, 3), rect(6, 4, 32, 14, "#ffffff", 3, 5)])


def pet_dog(colour):
    return svg(90, 76, [f'<ellipse cx="50" cy="50" rx="32" ry="18" fill="{colour}" {ln(3)}/>', circle(22, 30, 17, colour, 3),
                        path("M8,20 Q2,36 12,42 L16,26 Z", "#7a4a2f", 2.5), rect(30, 58, 10, 16, colour, 2.5, 4), rect(62, 58, 10, 16, colour, 2.5, 4),
                        path("M80,44 Q92,32 86,24", "none", 5), dot(17, 27, 3, INK), dot(8, 33, 4, "#ef9bb8"), dot(27, 27, 3, INK)])


def pet_kitten(colour):
    return svg(84, 76, [f'<ellipse cx="50" cy="52" rx="28" ry="17" fill="{colour}" {ln(3)}/>', circle(22, 32, 16, colour, 3),
                        path("M9,22 L10,6 L20,17 Z", colour, 2.5), path("M26,17 L35,6 L36,22 Z", colour, 2.5),
                        rect(32, 60, 9, 14, colour, 2.5, 4), rect(60, 60, 9, 14, colour, 2.5, 4), path("M76,48 Q88,30 78,18", "none", 5),
                        dot(17, 30, 3, INK), dot(27, 30, 3, INK), dot(22, 37, 2.5, "#ef9bb8")])


def pet_bunny(colour):
    return svg(70, 80, [f'<ellipse cx="38" cy="58" rx="24" ry="18" fill="{colour}" {ln(3)}/>', circle(24, 38, 14, colour, 3),
                        f'<ellipse cx="18" cy="14" rx="5" ry="15" fill="{colour}" {ln(2.5)}/>', f'<ellipse cx="30" cy="13" rx="5" ry="15" fill="{colour}" {ln(2.5)}/>',
                        circle(60, 56, 7, "#ffffff", 2.5), dot(20, 36, 2.5, INK), dot(29, 36, 2.5, INK), dot(24, 42, 2.5, "#ef9bb8")])


def pet_hamster(colour):
    return svg(60, 44, [f'<ellipse cx="30" cy="26" rx="26" ry="16" fill="{colour}" {ln(3)}/>', circle(14, 12, 6, colour, 2.5), circle(44, 12, 6, colour, 2.5),
                        f'<ellipse cx="30" cy="32" rx="14" ry="8" fill="#ffffff"/>', dot(22, 22, 2.5, INK), dot(38, 22, 2.5, INK), dot(30, 28, 2.5, "#ef9bb8")])


def pet_fishbowl():
    return svg(64, 64, [path("M14,8 L50,8 Q64,20 62,38 Q58,62 32,62 Q6,62 2,38 Q0,20 14,8 Z", "#bfe6f7", 3),
                        path("M22,36 Q32,26 42,36 Q32,46 22,36 Z M42,36 L50,30 L50,42 Z", "#f29a3a", 2.5), dot(28, 34, 2, INK)])


def pet_parrot():
    return svg(56, 80, [path("M28,8 Q46,8 46,28 Q46,54 30,62 L22,78 L18,60 Q10,50 12,30 Q12,8 28,8 Z", "#3fbf7a", 3),
                        path("M14,22 Q4,26 8,34 Q14,30 16,26 Z", "#f2cf5b", 2.5), path("M30,30 Q44,36 40,54 Q30,48 30,30 Z", "#5fa8e8", 2.5),
                        circle(24, 20, 5, "#ffffff", 2), dot(24, 20, 2, INK)])


def pet_bowl(colour, food):
    return svg(60, 30, [f'<ellipse cx="30" cy="10" rx="24" ry="7" fill="{food}" {ln(2.5)}/>', path("M4,10 L56,10 L48,28 L12,28 Z", colour, 3)])


def seed_bag(colour):
    return svg(44, 56, [path("M6,12 L38,12 L42,54 L2,54 Z", colour, 3), path("M6,12 Q22,2 38,12", "none", 3), dot(22, 34, 6, "#f2cf5b"), dot(16, 40, 3, "#f2cf5b"), dot(28, 42, 3, "#f2cf5b")])


def bone():
    return svg(60, 26, [path("M12,8 Q4,2 4,10 Q2,14 8,16 Q2,20 6,24 Q12,26 14,18 L46,18 Q48,26 54,24 Q58,20 52,16 Q58,14 56,10 Q56,2 48,8 Z", "#fff6e3", 3)])


def pet_toy_ball():
    return svg(36, 36, [circle(18, 18, 15, "#ef3b3b", 3), path("M5,14 Q18,22 31,14", "none", 3)])


def cushion_pet(colour):
    return svg(100, 30, [rect(2, 4, 96, 24, colour, 3, 12), f'<path d="M14,16 L86,16" stroke="#ffffff" stroke-width="3" stroke-dasharray="8,8"/>'])


def rattle(colour):
    return svg(40, 60, [circle(20, 18, 15, colour, 3), rect(16, 32, 8, 26, "#ffffff", 3, 4), dot(15, 14, 3, "#ffffff")])


def baby_blanket(colour):
    return svg(80, 30, [rect(2, 4, 76, 22, colour, 3, 8)] + [dot(14 + i * 13, 15, 3, "#ffffff") for i in range(5)])


def nappy():
    return svg(60, 36, [path("M4,4 L56,4 L52,20 Q30,36 8,20 Z", "#ffffff", 3), rect(4, 4, 10, 8, "#8cc0ea", 2, 2), rect(46, 4, 10, 8, "#8cc0ea", 2, 2)])


def cot_mobile():
    return svg(120, 70, [path("M10,10 L110,10", "none", 4), path("M30,10 L30,40 M60,10 L60,50 M90,10 L90,40", "none", 2)]
               + [star(30, 46, 10, "#f2cf5b"), circle(60, 56, 9, "#ef9bb8", 2.5), star(90, 46, 10, "#8cc0ea")])


def signpost_to(colour, icon, arrow_right=True):
    """A signpost whose board shows the place it leads to; pivot at the foot of its post."""
    head = "M10,20 L150,20 L175,75 L150,130 L10,130 Z" if arrow_right else "M175,20 L35,20 L10,75 L35,130 L175,130 Z"
    return svg(185, 260, [rect(82, 100, 22, 158, "#a8714e", 3, 4), path(head, colour, 3),
                          f'<g transform="translate(55,32) scale(0.55)">{icon}</g>'])


ICON_SALON = (path("M40,20 L40,120 M100,20 L100,120", "none", 0) + f'<ellipse cx="45" cy="100" rx="22" ry="22" fill="#ffffff" {ln(6)}/>'
              + f'<ellipse cx="95" cy="100" rx="22" ry="22" fill="#ffffff" {ln(6)}/>' + path("M55,82 L110,10 M85,82 L30,10", "none", 8))
ICON_HOUSE = (path("M20,70 L70,20 L120,70 Z", "#ef6f5a", 5) + rect(32, 68, 76, 60, "#fdebdc", 5, 4) + rect(60, 92, 22, 36, "#a8714e", 4, 3))
ICON_SNOW = ('<path d="M70,10 L70,130 M18,40 L122,100 M18,100 L122,40" stroke="#5fa8e8" stroke-width="14" stroke-linecap="round"/>')
