"""What every picture script of the game draws with: the one warm outline colour, the SVG frame and
the outline's stroke. Every picture of a pack is flat shapes in this ink."""

INK = "#5b3a2f"


def svg(w, h, body, between=""):
    """The text of one SVG file of w x h pixels holding the elements of `body`."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + between.join(body) + "\n</svg>\n")


def ink(sw):
    """The attributes of an outline `sw` pixels wide, with round joins and ends."""
    return f'stroke="{INK}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'
