#!/usr/bin/python3
"""Draws the game's sprites into content/sprites: the icons, the menu's sliced panels and buttons and the tab
backgrounds. The PNGs, and the nine-slice borders beside the sliced ones, are committed, so a build never runs this.

Needs Pillow (Debian's python3-pil, hence Debian's own interpreter): /usr/bin/python3 scripts/make_sprites.py

One flat style: palette shapes drawn at four times their size, a dark outline grown around each silhouette,
then scaled down, so every edge comes out smooth at 96 px.
"""
import json
import math
import os

from PIL import Image, ImageChops, ImageDraw

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites")
SCALE = 4
ICON = 96
OUTLINE = "#2B2D42"
LINE = 3.5  # outline width at 96 px

SLATE, CARD = "#2B2D42", "#3D405B"
GOLD, GOLD_DARK = "#F2CC8F", "#C99A4E"
GREEN, RED, BLUE, PURPLE = "#81B29A", "#E07A5F", "#6C9BD2", "#9B72CF"
WHITE, PALE = "#FFFFFF", "#C9CCD8"
DISABLED_ALPHA = 0.45


def rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def shade(colour, factor):
    """Darker below 1, lighter above."""
    if factor <= 1:
        return "#%02X%02X%02X" % tuple(int(c * factor) for c in rgb(colour))
    return "#%02X%02X%02X" % tuple(int(c + (255 - c) * (factor - 1)) for c in rgb(colour))


class Canvas:
    """A drawing surface in sprite pixels, kept at four times the size until `finish`."""

    def __init__(self, width=ICON, height=ICON):
        self.width, self.height = width, height
        self.image = Image.new("RGBA", (width * SCALE, height * SCALE), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def _points(points):
        return [(x * SCALE, y * SCALE) for x, y in points]

    @staticmethod
    def _box(left, top, right, bottom):
        return [left * SCALE, top * SCALE, right * SCALE, bottom * SCALE]

    def circle(self, cx, cy, r, fill, outline=None, width=LINE):
        self.draw.ellipse(self._box(cx - r, cy - r, cx + r, cy + r), fill=fill, outline=outline,
                          width=int(width * SCALE) if outline else 0)

    def ellipse(self, box, fill, outline=None, width=LINE):
        self.draw.ellipse(self._box(*box), fill=fill, outline=outline, width=int(width * SCALE) if outline else 0)

    def rect(self, box, fill, radius=0, outline=None, width=LINE):
        self.draw.rounded_rectangle(self._box(*box), radius=radius * SCALE, fill=fill, outline=outline,
                                    width=int(width * SCALE) if outline else 0)

    def poly(self, points, fill, outline=None, width=LINE):
        self.draw.polygon(self._points(points), fill=fill)
        if outline:
            self.line(list(points) + [points[0]], outline, width)

    def line(self, points, fill, width=LINE):
        """A polyline with round joints and caps."""
        self.draw.line(self._points(points), fill=fill, width=int(width * SCALE), joint="curve")
        for x, y in (points[0], points[-1]):
            self.circle(x, y, width / 2, fill)

    def arc(self, cx, cy, r, start, end, fill, width):
        """Degrees clockwise from three o'clock, round caps."""
        steps = max(2, int(abs(end - start) / 6))
        points = [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
                   cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]
        self.line(points, fill, width)

    def finish(self, outline=True):
        """The sprite at its size, the dark outline grown around its silhouette unless `outline` is false."""
        image = with_outline(self.image, LINE * SCALE) if outline else self.image
        small = image.convert("RGBa").resize((self.width, self.height), Image.BOX)
        return small.convert("RGBA")


def with_outline(image, radius):
    # The silhouette shifted around a disc of the outline's radius: a dilation without any extra package.
    alpha = image.getchannel("A").point(lambda a: 255 if a > 24 else 0)
    grown = alpha.copy()
    for ring in (radius, radius * 0.66, radius * 0.33):
        count = max(8, int(ring * 1.2))
        for i in range(count):
            angle = 2 * math.pi * i / count
            shifted = Image.new("L", alpha.size, 0)
            shifted.paste(alpha, (round(ring * math.cos(angle)), round(ring * math.sin(angle))))
            grown = ImageChops.lighter(grown, shifted)
    base = Image.new("RGBA", image.size, rgb(OUTLINE) + (0,))
    base.putalpha(grown)
    return Image.alpha_composite(base, image)


def disabled(image):
    grey = image.convert("LA").convert("RGBA")
    alpha = image.getchannel("A").point(lambda a: int(a * DISABLED_ALPHA))
    grey.putalpha(alpha)
    return grey


def star_points(cx, cy, outer, inner, tips=5, turn=-90):
    points = []
    for i in range(tips * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + 180 * i / tips)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def arrow(c, tail, head, fill, width=10, head_size=16):
    """A chunky arrow from `tail` to `head`, with its own outline."""
    (x0, y0), (x1, y1) = tail, head
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    px, py = -uy, ux
    neck = (x1 - ux * head_size, y1 - uy * head_size)
    w, h = width / 2, head_size * 0.85
    shape = [(x0 + px * w, y0 + py * w), (neck[0] + px * w, neck[1] + py * w), (neck[0] + px * h, neck[1] + py * h),
             (x1, y1), (neck[0] - px * h, neck[1] - py * h), (neck[0] - px * w, neck[1] - py * w),
             (x0 - px * w, y0 - py * w)]
    c.poly(shape, fill, OUTLINE, 3)


# ---------------------------------------------------------------- currencies

def coin(c, cx=48, cy=48, r=38, face=GOLD, rim=GOLD_DARK):
    c.circle(cx, cy, r, rim)
    c.circle(cx, cy, r * 0.82, face)
    c.circle(cx - r * 0.25, cy - r * 0.25, r * 0.3, shade(face, 1.35))
    c.poly(star_points(cx, cy, r * 0.45, r * 0.2), rim)


def grey_coin(c):
    coin(c, face="#B8BBC6", rim="#8A8D99")


def ticket(c):
    body = [(10, 26), (86, 26), (86, 40), (80, 48), (86, 56), (86, 70), (10, 70), (10, 56), (16, 48), (10, 40)]
    c.poly(body, BLUE)
    c.rect((18, 32, 78, 64), shade(BLUE, 1.25), 4)
    for y in range(34, 64, 8):
        c.line([(62, y), (62, y + 4)], OUTLINE, 2.5)
    c.poly(star_points(40, 48, 11, 5), WHITE, OUTLINE, 2.5)


def tome(c, cx=48, cy=48, colour=PURPLE):
    c.rect((cx - 30, cy - 36, cx + 30, cy + 36), shade(colour, 0.7), 6)
    c.rect((cx - 24, cy - 36, cx + 30, cy + 30), colour, 6, OUTLINE, 3)
    c.rect((cx - 30, cy + 26, cx + 26, cy + 36), "#F3ECDD", 3, OUTLINE, 3)
    c.poly(star_points(cx + 3, cy - 4, 15, 7), GOLD, OUTLINE, 3)


# ---------------------------------------------------------------- chests

CHESTS = {
    "wooden": ("#A8703F", "#6B4226", "#B8BBC6"),
    "iron": ("#7D8597", "#4E5566", "#C9CCD8"),
    "silver": ("#D8DDE6", "#9AA3B5", "#6C9BD2"),
    "gold": (GOLD, GOLD_DARK, "#E07A5F"),
    "legendary": (PURPLE, GOLD, GOLD),
}


def chest(kind):
    body, trim, plate = CHESTS[kind]

    def draw(c):
        c.rect((12, 22, 84, 50), body, 12)
        c.rect((12, 44, 84, 82), body, 4)
        for x in (26, 70):
            c.rect((x - 5, 22, x + 5, 82), trim)
        c.line([(12, 46), (84, 46)], OUTLINE, 3)
        c.rect((40, 38, 56, 58), plate, 3, OUTLINE, 3)
        c.circle(48, 47, 2.5, OUTLINE)
        if kind == "legendary":
            c.poly(star_points(48, 14, 10, 4.5), GOLD, OUTLINE, 2.5)
    return draw


# ---------------------------------------------------------------- spell glyphs: each in the unit box (0..1)

class Glyph:
    """Draws a glyph inside a box of the canvas, its coordinates given in the unit square."""

    def __init__(self, c, left, top, size):
        self.c, self.left, self.top, self.size = c, left, top, size

    def p(self, u, v):
        return self.left + u * self.size, self.top + v * self.size

    def pts(self, points):
        return [self.p(u, v) for u, v in points]

    def s(self, length):
        return length * self.size


def flame(g, colour):
    outer = [(0.5, 0.04), (0.66, 0.3), (0.8, 0.2), (0.88, 0.55), (0.82, 0.8), (0.62, 0.95), (0.38, 0.95),
             (0.18, 0.8), (0.12, 0.55), (0.22, 0.3), (0.34, 0.42)]
    g.c.poly(g.pts(outer), colour, OUTLINE, g.s(0.05))
    inner = [(0.5, 0.42), (0.64, 0.62), (0.62, 0.82), (0.5, 0.9), (0.38, 0.82), (0.36, 0.62)]
    g.c.poly(g.pts(inner), "#FFD36B")


def drop(g, colour):
    g.c.circle(*g.p(0.5, 0.64), g.s(0.3), colour, OUTLINE, g.s(0.05))
    g.c.poly(g.pts([(0.5, 0.04), (0.77, 0.52), (0.23, 0.52)]), colour)
    g.c.line(g.pts([(0.5, 0.04), (0.78, 0.53)]), OUTLINE, g.s(0.05))
    g.c.line(g.pts([(0.5, 0.04), (0.22, 0.53)]), OUTLINE, g.s(0.05))
    g.c.arc(*g.p(0.5, 0.64), g.s(0.18), 150, 210, WHITE, g.s(0.06))


def rock(g, colour):
    stone = [(0.14, 0.78), (0.1, 0.5), (0.3, 0.24), (0.62, 0.18), (0.88, 0.42), (0.9, 0.76), (0.6, 0.9), (0.3, 0.9)]
    g.c.poly(g.pts(stone), colour, OUTLINE, g.s(0.05))
    moss = [(0.3, 0.24), (0.62, 0.18), (0.88, 0.42), (0.7, 0.4), (0.5, 0.34), (0.36, 0.38)]
    g.c.poly(g.pts(moss), "#7FA05A", OUTLINE, g.s(0.04))
    g.c.line(g.pts([(0.46, 0.56), (0.56, 0.66), (0.52, 0.78)]), OUTLINE, g.s(0.04))


def swirl(g, colour):
    # three gusts, each curling up at its end
    for y, x0, x1, r in ((0.3, 0.1, 0.56, 0.13), (0.56, 0.04, 0.7, 0.15), (0.82, 0.2, 0.5, 0.1)):
        for fill, width in ((OUTLINE, 0.16), (colour, 0.08)):
            g.c.line(g.pts([(x0, y), (x1, y)]), fill, g.s(width))
            g.c.arc(*g.p(x1, y - r), g.s(r), 90, -160, fill, g.s(width))


def fan(g, colour):
    for tip in ((0.14, 0.16), (0.5, 0.04), (0.86, 0.16)):
        arrow(g.c, g.p(0.5, 0.94), g.p(*tip), colour, g.s(0.1), g.s(0.24))


def twin(g, colour):
    for u in (0.3, 0.7):
        arrow(g.c, g.p(u, 0.94), g.p(u, 0.06), colour, g.s(0.13), g.s(0.28))


def bounce(g, colour):
    g.c.rect((*g.p(0.04, 0.06), *g.p(0.16, 0.94)), PALE, 2, OUTLINE, g.s(0.04))
    g.c.line(g.pts([(0.82, 0.9), (0.2, 0.52)]), OUTLINE, g.s(0.17))
    g.c.line(g.pts([(0.82, 0.9), (0.2, 0.52)]), colour, g.s(0.1))
    arrow(g.c, g.p(0.2, 0.52), g.p(0.9, 0.1), colour, g.s(0.1), g.s(0.26))


def shard(g, colour):
    crystal = [(0.5, 0.02), (0.76, 0.38), (0.56, 0.98), (0.26, 0.5)]
    g.c.poly(g.pts(crystal), colour, OUTLINE, g.s(0.05))
    g.c.poly(g.pts([(0.5, 0.02), (0.76, 0.38), (0.5, 0.5)]), shade(colour, 1.5))
    g.c.line(g.pts([(0.26, 0.5), (0.5, 0.5), (0.56, 0.98)]), OUTLINE, g.s(0.035))
    g.c.line(g.pts([(0.5, 0.5), (0.76, 0.38)]), OUTLINE, g.s(0.035))


def evolve_star(g, colour):
    g.c.poly(g.pts(star_points(0.5, 0.54, 0.46, 0.22)), colour, OUTLINE, g.s(0.05))
    arrow(g.c, g.p(0.5, 0.74), g.p(0.5, 0.3), GOLD, g.s(0.12), g.s(0.2))


def empty_slot(g, colour):
    for i in range(8):
        start = i * 45 + 8
        g.c.arc(*g.p(0.5, 0.5), g.s(0.36), start, start + 26, colour, g.s(0.1))


# kind: (glyph, colour); "iceshard" is the chest card's spelling of ice_shard
SPELLS = {
    "fire": (flame, "#EE6A3C"),
    "water": (drop, "#4F8FE0"),
    "earth": (rock, "#9C7A4B"),
    "air": (swirl, "#BDEFF4"),
    "diagonal": (fan, GOLD),
    "dual": (twin, GREEN),
    "ricochet": (bounce, "#F08FB4"),
    "ice_shard": (shard, "#A8DDF7"),
    "evolve": (evolve_star, PURPLE),
    "empty": (empty_slot, PALE),
}


def spell_card(kind, evolved=False):
    glyph, colour = SPELLS[kind]

    def draw(c):
        if evolved:
            c.rect((4, 4, 92, 92), PURPLE, 20)
            c.rect((10, 10, 86, 86), CARD, 15)
        else:
            c.rect((8, 8, 88, 88), CARD, 18)
        glyph(Glyph(c, 20, 20, 56), colour)
        if evolved:
            c.poly(star_points(78, 18, 15, 7), GOLD, OUTLINE, 3)
    return draw


def spell_description(kind):
    glyph, colour = SPELLS[kind]

    def draw(c):
        c.rect((6, 6, 138, 186), CARD, 22)
        c.rect((6, 6, 138, 40), colour, 22)
        c.rect((6, 24, 138, 40), colour)
        c.line([(8, 40), (136, 40)], OUTLINE, 3)
        c.rect((22, 54, 122, 154), shade(CARD, 1.2), 16)
        glyph(Glyph(c, 34, 66, 76), colour)
        for y in (166, 176):
            c.line([(30, y), (114, y)], PALE, 4)
    return draw


def orb(kind):
    glyph, colour = SPELLS[kind]

    def draw(c):
        c.circle(48, 48, 40, colour)
        c.circle(48, 48, 32, shade(colour, 0.75) if kind != "empty" else CARD)
        c.circle(34, 32, 8, shade(colour, 1.5))
        glyph(Glyph(c, 26, 26, 44), colour if kind == "empty" else shade(colour, 1.3))
    return draw


def render(kind):
    glyph, colour = SPELLS[kind]

    def draw(c):
        for r, a in ((44, 50), (36, 90), (28, 140)):
            c.circle(48, 48, r, rgb(colour) + (a,))
        glyph(Glyph(c, 14, 14, 68), colour)
    return draw


def reward_card(kind):
    glyph, colour = SPELLS[kind]

    def draw(c):
        c.rect((16, 4, 80, 92), GOLD, 12)
        c.rect((21, 9, 75, 87), colour if kind != "air" else "#7FC7D4", 8)
        c.rect((26, 24, 70, 68), CARD, 8)
        glyph(Glyph(c, 30, 28, 36), colour)
        c.poly(star_points(48, 79, 6, 3), GOLD)
    return draw


# ---------------------------------------------------------------- wands (the "hands" models) and pets

WANDS = [("#A8703F", None), ("#A8703F", BLUE), ("#6B4226", GREEN), ("#4E5566", PURPLE), (CARD, GOLD)]


def wand(level):
    stick, gem = WANDS[level]

    def draw(c):
        c.line([(18, 80), (62, 36)], OUTLINE, 15)
        c.line([(18, 80), (62, 36)], stick, 9)
        c.line([(22, 76), (30, 68)], shade(stick, 0.7), 9)
        if gem is None:
            c.circle(64, 34, 7, shade(stick, 1.3), OUTLINE, 3)
        elif level < 4:
            if level >= 2:
                c.line([(50, 48), (56, 54)], GOLD, 6)
            c.poly([(66, 14), (82, 30), (66, 46), (50, 30)], gem, OUTLINE, 3.5)
            c.poly([(66, 14), (82, 30), (66, 30)], shade(gem, 1.4))
        else:
            c.poly(star_points(66, 30, 22, 10, turn=-70), gem, OUTLINE, 3.5)
        for i in range(level):
            c.circle(80 - i * 8, 84, 3, GOLD, OUTLINE, 1.5)
    return draw


def eyes(c, y, spread, r, pupil=OUTLINE):
    for x in (48 - spread, 48 + spread):
        c.circle(x, y, r, WHITE, OUTLINE, 2.5)
        c.circle(x + r * 0.2, y + r * 0.1, r * 0.5, pupil)


def pet(index):
    def fox(c):
        c.poly([(18, 42), (22, 10), (42, 30)], "#E8894A", OUTLINE, 3)
        c.poly([(78, 42), (74, 10), (54, 30)], "#E8894A", OUTLINE, 3)
        c.circle(48, 54, 32, "#E8894A")
        c.ellipse((28, 58, 68, 86), "#F7E3CF")
        eyes(c, 50, 12, 7)
        c.circle(48, 66, 4, OUTLINE)

    def owl(c):
        c.poly([(20, 30), (26, 8), (40, 24)], "#8C6A4A")
        c.poly([(76, 30), (70, 8), (56, 24)], "#8C6A4A")
        c.ellipse((16, 16, 80, 90), "#8C6A4A")
        c.ellipse((28, 52, 68, 88), "#D9C3A0")
        eyes(c, 42, 13, 11, "#2B2D42")
        c.poly([(42, 56), (54, 56), (48, 66)], GOLD, OUTLINE, 2.5)

    def slime(c):
        c.poly([(12, 84), (16, 50), (30, 26), (48, 16), (66, 26), (80, 50), (84, 84)], GREEN)
        c.rect((12, 60, 84, 86), GREEN, 12)
        c.circle(34, 34, 6, shade(GREEN, 1.5))
        eyes(c, 54, 12, 8)
        c.arc(48, 64, 8, 20, 160, OUTLINE, 3)

    def bunny(c):
        for x in (34, 62):
            c.ellipse((x - 10, 4, x + 10, 50), "#F3ECDD", OUTLINE, 3)
            c.ellipse((x - 5, 12, x + 5, 44), "#F4A6B8")
        c.circle(48, 60, 30, "#F3ECDD")
        eyes(c, 56, 12, 7)
        c.poly([(43, 68), (53, 68), (48, 74)], "#F4A6B8", OUTLINE, 2.5)

    return [fox, owl, slime, bunny][index]


# ---------------------------------------------------------------- menu icons

def gear(c):
    teeth = []
    for i in range(16):
        r = 40 if i % 2 == 0 else 30
        for side in (-1, 1):
            a = math.radians(i * 22.5 + side * 7)
            teeth.append((48 + r * math.cos(a), 48 + r * math.sin(a)))
    c.poly(teeth, PALE)
    c.circle(48, 48, 26, shade(PALE, 1.3), OUTLINE, 3)
    c.circle(48, 48, 11, CARD, OUTLINE, 3)


def speaker(c):
    c.rect((10, 36, 30, 60), PALE, 3)
    c.poly([(26, 36), (48, 16), (48, 80), (26, 60)], PALE, OUTLINE, 3)


def sound_on(c):
    speaker(c)
    for r in (14, 26):
        c.arc(50, 48, r, -45, 45, OUTLINE, 11)
        c.arc(50, 48, r, -45, 45, WHITE, 5)


def cross(c, cx, cy, half, colour, width=9):
    for (dx, dy) in ((1, 1), (1, -1)):
        c.line([(cx - half * dx, cy - half * dy), (cx + half * dx, cy + half * dy)], OUTLINE, width + 6)
    for (dx, dy) in ((1, 1), (1, -1)):
        c.line([(cx - half * dx, cy - half * dy), (cx + half * dx, cy + half * dy)], colour, width)


def sound_off(c):
    speaker(c)
    cross(c, 70, 48, 12, RED)


def phone(c):
    c.rect((30, 12, 66, 84), PALE, 8)
    c.rect((35, 20, 61, 70), CARD, 3)
    c.circle(48, 77, 3, OUTLINE)


def haptics_on(c):
    phone(c)
    for side in (-1, 1):
        x = 48 + side * 28
        zig = [(x, 28), (x + side * 6, 36), (x, 44), (x + side * 6, 52), (x, 60), (x + side * 6, 68)]
        c.line(zig, OUTLINE, 9)
        c.line(zig, WHITE, 4)


def haptics_off(c):
    phone(c)
    c.line([(18, 80), (78, 16)], OUTLINE, 15)
    c.line([(18, 80), (78, 16)], RED, 9)


def shield(c):
    outline = [(48, 8), (82, 20), (80, 50), (66, 74), (48, 88), (30, 74), (16, 50), (14, 20)]
    c.poly(outline, BLUE)
    c.poly([(48, 8), (82, 20), (80, 50), (66, 74), (48, 88)], shade(BLUE, 0.8))
    c.circle(48, 42, 8, WHITE, OUTLINE, 3)
    c.poly([(44, 46), (52, 46), (56, 66), (40, 66)], WHITE, OUTLINE, 3)


def close(c):
    c.circle(48, 48, 40, RED)
    cross(c, 48, 48, 16, WHITE, 10)


def lock(c):
    c.arc(48, 40, 18, 180, 360, OUTLINE, 16)
    c.arc(48, 40, 18, 180, 360, PALE, 8)
    c.line([(30, 40), (30, 46)], PALE, 8)
    c.line([(66, 40), (66, 46)], PALE, 8)
    c.rect((18, 44, 78, 88), GOLD, 8, OUTLINE, 3)
    c.circle(48, 60, 6, OUTLINE)
    c.line([(48, 62), (48, 74)], OUTLINE, 5)


def check(c):
    tick = [(16, 50), (38, 72), (80, 24)]
    c.line(tick, GREEN, 18)


def ad(c):
    c.rect((8, 18, 88, 78), BLUE, 14)
    c.rect((16, 26, 80, 70), shade(BLUE, 0.7), 8)
    c.poly([(40, 34), (62, 48), (40, 62)], WHITE, OUTLINE, 3)


def no_ads(c):
    ad(c)
    c.arc(48, 48, 40, 0, 360, OUTLINE, 14)
    c.arc(48, 48, 40, 0, 360, RED, 8)
    c.line([(20, 20), (76, 76)], OUTLINE, 14)
    c.line([(20, 20), (76, 76)], RED, 8)


def hand(c, dx, dy, skin):
    """An open hand, palm towards the viewer, its wrist at the bottom."""
    for x, top in ((-15, 22), (-5, 14), (5, 14), (15, 20)):
        c.rect((dx + x - 5, dy + top, dx + x + 5, dy + 54), skin, 5, OUTLINE, 2.5)
    c.poly([(dx - 20, dy + 56), (dx - 32, dy + 40), (dx - 26, dy + 34), (dx - 12, dy + 46)], skin, OUTLINE, 2.5)
    c.rect((dx - 21, dy + 44, dx + 21, dy + 72), skin, 12, OUTLINE, 2.5)
    c.rect((dx - 13, dy + 70, dx + 13, dy + 82), shade(skin, 0.8), 4, OUTLINE, 2.5)


def double_hands(c):
    hand(c, 34, -2, shade("#F1C6A0", 0.8))
    hand(c, 60, 10, "#F1C6A0")
    c.poly(star_points(18, 18, 14, 6), GOLD, OUTLINE, 2.5)


def frenzy(c):
    c.circle(48, 48, 40, RED)
    c.circle(48, 48, 30, shade(RED, 1.2))
    bolt = [(56, 8), (26, 52), (44, 52), (36, 88), (72, 40), (52, 40), (62, 8)]
    c.poly(bolt, GOLD, OUTLINE, 3.5)


def spinner(c):
    """A ring with a gap and a bright head, to turn while the store works."""
    c.arc(48, 48, 34, 0, 360, shade(CARD, 1.2), 12)
    c.arc(48, 48, 34, -90, 180, GOLD, 12)
    c.circle(48, 14, 8, WHITE)


def arrow_icon(direction, colour):
    tail, head = {"up": ((48, 88), (48, 8)), "right": ((8, 48), (88, 48)), "left": ((88, 48), (8, 48))}[direction]

    def draw(c):
        arrow(c, tail, head, colour, 26, 40)
    return draw


def tab_store(c):
    c.rect((16, 30, 80, 86), GOLD, 8)
    c.arc(48, 30, 14, 180, 360, OUTLINE, 10)
    c.arc(48, 30, 14, 180, 360, GOLD_DARK, 5)
    coin(c, 48, 60, 16)


def tab_spellbook(c):
    c.poly([(48, 24), (86, 14), (86, 74), (48, 84)], shade(PURPLE, 1.2), OUTLINE, 3)
    c.poly([(48, 24), (10, 14), (10, 74), (48, 84)], PURPLE, OUTLINE, 3)
    for y in (34, 46, 58):
        c.line([(56, y), (76, y - 5)], OUTLINE, 3)
    c.poly(star_points(29, 44, 12, 5), GOLD, OUTLINE, 2.5)


def tab_home(c):
    c.rect((22, 44, 74, 86), "#F3ECDD", 3)
    c.poly([(8, 50), (48, 12), (88, 50)], RED, OUTLINE, 3.5)
    c.rect((40, 58, 56, 86), GREEN, 3, OUTLINE, 3)


def tab_pets(c):
    c.ellipse((26, 44, 70, 84), "#E8894A")
    for x, y in ((18, 40), (34, 22), (58, 22), (76, 40)):
        c.ellipse((x - 9, y - 11, x + 9, y + 11), "#E8894A", OUTLINE, 3)


def tab_map(c):
    panels = [[(8, 20), (34, 12), (34, 80), (8, 88)], [(34, 12), (62, 20), (62, 88), (34, 80)],
              [(62, 20), (88, 12), (88, 80), (62, 88)]]
    for i, panel in enumerate(panels):
        c.poly(panel, "#A8D5BA" if i % 2 == 0 else "#8CC2A4", OUTLINE, 3)
    c.line([(18, 70), (30, 56), (46, 62), (58, 44)], RED, 3)
    c.circle(66, 34, 11, RED, OUTLINE, 3)
    c.poly([(58, 38), (74, 38), (66, 52)], RED)
    c.circle(66, 34, 4, WHITE)


# ---------------------------------------------------------------- sliced panels, buttons and tab backgrounds

RADIUS = 24  # at the reference screen's scale: a sprite pixel is a canvas unit
EDGE = 8     # the darker lower edge
RIM = 2      # the outline of sliced shapes


def slice_sprite(face, accent=None, edge=EDGE):
    """A rounded rectangle with a darker lower edge (and a lighter top band when `accent`), and its border.
    The sprite is its border and a few pixels of middle to stretch."""
    top_band = 6 if accent else 0
    border = {"left": RADIUS + RIM, "right": RADIUS + RIM, "top": RADIUS + RIM + top_band,
              "bottom": RADIUS + RIM + edge}
    width, height = border["left"] + border["right"] + 4, border["top"] + border["bottom"] + 4

    def draw(c):
        c.rect((0, 0, width, height), OUTLINE, RADIUS + RIM)
        c.rect((RIM, RIM, width - RIM, height - RIM), shade(face, 0.7), RADIUS)
        if accent:
            c.rect((RIM, RIM, width - RIM, height - RIM - edge), accent, RADIUS)
        c.rect((RIM, RIM + top_band, width - RIM, height - RIM - edge), face, RADIUS)

    return draw, (width, height), border


SLICES = {
    "ui/slice_panel": slice_sprite(SLATE, edge=4),
    "ui/slice_card": slice_sprite(CARD, edge=6),
    "ui/slice_button_green": slice_sprite(GREEN),
    "ui/slice_button_blue": slice_sprite(BLUE),
    "ui/slice_button_red": slice_sprite(RED),
    "ui/slice_button_gold": slice_sprite(GOLD),
    "ui/slice_button_purple": slice_sprite(PURPLE),
    "ui/slice_button_disabled": slice_sprite(PALE),
    "ui/tab_selected": slice_sprite(CARD, accent=GOLD),
    "ui/tab_unselected": slice_sprite(shade(SLATE, 1.08), edge=4),
    "ui/tab_disabled": slice_sprite(shade(SLATE, 1.08), edge=4),
}
GREYED_SLICES = {"ui/tab_disabled", "ui/slice_button_disabled"}


# ---------------------------------------------------------------- boss HUD: bar fills and the hit overlay

def bar_fill():
    """A white bar layer for the HUD to tint: a bright top band over a slightly dimmer body and a darker lower
    edge, the same all along so that a horizontal fill may cut it anywhere."""
    width, height = 8, 32

    def draw(c):
        c.rect((0, 0, width, height), shade(WHITE, 0.82))
        c.rect((0, 3, width, 10), WHITE)
        c.rect((0, height - 6, width, height), shade(WHITE, 0.62))

    return draw, (width, height), None


def hit_vignette():
    """White, clear in the middle and thickening towards the edges: stretched over the screen and tinted, the
    hit overlay leaves the fight visible in its centre."""
    width, height = 90, 160

    def draw(c):
        pixels = c.image.load()
        for y in range(c.image.height):
            for x in range(c.image.width):
                dx = (x + 0.5) / c.image.width * 2 - 1
                dy = (y + 0.5) / c.image.height * 2 - 1
                edge = min(1.0, max(0.0, (math.hypot(dx, dy) - 0.45) / 0.75))
                pixels[x, y] = (255, 255, 255, int(255 * edge ** 1.5))

    return draw, (width, height), None


SLICES.update({"ui/bar_fill": bar_fill(), "ui/hit_vignette": hit_vignette()})


# ---------------------------------------------------------------- the level-end screen's timing needle

# The arc's slots, in degrees from straight up towards +x, left to right, with their colours; the
# screen's slot angles (content/UI/LevelEnd.json) are the inner boundaries.
NEEDLE_SLOTS = [(-60, -36, GREEN), (-36, -12, BLUE), (-12, 12, GOLD), (12, 36, BLUE), (36, 60, GREEN)]
NEEDLE_ARC_OUTER, NEEDLE_ARC_INNER, NEEDLE_ARC_MARGIN = 520, 370, 6
NEEDLE_ARC_SIZE = (914, 347)  # the needle's pivot lies 179 below the sprite's bottom edge, on its centre line


def needle_arc(c):
    cx, cy = NEEDLE_ARC_SIZE[0] / 2, NEEDLE_ARC_OUTER + NEEDLE_ARC_MARGIN

    def at(angle, r):
        return (cx + r * math.sin(math.radians(angle)), cy - r * math.cos(math.radians(angle)))

    for start, end, colour in NEEDLE_SLOTS:
        # A small gap between slots, which the outline fills.
        a0, a1 = start + 0.6, end - 0.6
        steps = 24
        outer = [at(a0 + (a1 - a0) * i / steps, NEEDLE_ARC_OUTER) for i in range(steps + 1)]
        inner = [at(a1 - (a1 - a0) * i / steps, NEEDLE_ARC_INNER) for i in range(steps + 1)]
        c.poly(outer + inner, colour)
        band = [at(a0 + (a1 - a0) * i / steps, NEEDLE_ARC_OUTER - 10) for i in range(steps + 1)]
        c.line(band, shade(colour, 1.25), 6)


def needle(c):
    c.poly([(20, 4), (31, 376), (9, 376)], WHITE)
    c.circle(20, 382, 16, WHITE)
    c.circle(20, 382, 7, PALE)


def needle_hub(c):
    c.circle(48, 48, 32, GOLD_DARK)
    c.circle(48, 48, 14, GOLD)


def needle_target(c):
    c.poly([(48, 18), (78, 48), (48, 78), (18, 48)], GOLD)
    c.circle(48, 48, 10, WHITE)


def needle_sprites():
    out = {}
    for name, draw, size in (("ui/needle_arc", needle_arc, NEEDLE_ARC_SIZE), ("ui/needle", needle, (40, 400)),
                             ("ui/needle_hub", needle_hub, (ICON, ICON)), ("ui/needle_target", needle_target, (ICON, ICON))):
        c = Canvas(*size)
        draw(c)
        out[name] = (c.finish(), None)
    return out


# ---------------------------------------------------------------- run HUD: the wand bar's track and fill, the slot pips, the scroll

HUD_RADIUS = 14


def hud_slice(face, radius=HUD_RADIUS, rim=RIM):
    """A flat rounded bar with an outline, sliced so any length keeps its round ends."""
    border = {"left": radius + rim, "right": radius + rim, "top": radius + rim, "bottom": radius + rim}
    width, height = border["left"] + border["right"] + 4, border["top"] + border["bottom"] + 4

    def draw(c):
        c.rect((0, 0, width, height), OUTLINE, radius + rim)
        c.rect((rim, rim, width - rim, height - rim), face, radius)

    return draw, (width, height), border


def hud_pip(c):
    """A slot pip at its drawn size (64 x 28): drawn white, tinted by the HUD."""
    c.rect((0, 0, 64, 28), WHITE, 10)


def scroll(c):
    """A rolled spell scroll: the wand bar's progress mark."""
    c.rect((22, 20, 74, 76), "#F4E3C1", 6, OUTLINE)
    for y in (34, 46, 58):
        c.line([(32, y), (64, y)], shade(GOLD_DARK, 0.8), 3)
    c.rect((14, 12, 82, 24), GOLD_DARK, 6, OUTLINE)
    c.rect((14, 72, 82, 84), GOLD_DARK, 6, OUTLINE)


def run_hud_sprites():
    out = {}
    for name, face in (("ui/hud_track", shade(SLATE, 0.7)), ("ui/hud_fill", PURPLE)):
        draw, (width, height), border = hud_slice(face)
        c = Canvas(width, height)
        draw(c)
        out[name] = (c.finish(outline=False), border)
    c = Canvas(64, 28)
    hud_pip(c)
    out["ui/hud_pip"] = (c.finish(outline=False), None)
    c = Canvas()
    scroll(c)
    out["icons/scroll"] = (c.finish(), None)
    return out


# ---------------------------------------------------------------- the tutorial overlay: the pointing finger and the cut-out's ring

FINGER_SIZE = (120, 150)  # the tip sits at (44, 6): the overlay's finger pivots there


def tutorial_finger(c):
    """A white hand in a blue cuff pointing up with its index finger."""
    c.rect((16, 70, 104, 136), WHITE, 30)           # palm
    c.rect((30, 4, 58, 96), WHITE, 14)              # index finger, its tip at the top
    for x, top in ((58, 56), (74, 62), (88, 70)):   # the folded fingers
        c.rect((x - 2, top, x + 16, top + 40), WHITE, 9)
    c.poly([(16, 104), (4, 84), (10, 74), (30, 92)], WHITE)  # thumb
    c.circle(10, 80, 7, WHITE)
    c.rect((20, 122, 100, 146), BLUE, 8)             # cuff
    for x, top in ((58, 56), (74, 62), (88, 70)):
        c.line([(x + 1, top + 30), (x + 13, top + 30)], PALE, 2.5)
    c.line([(36, 14), (36, 30)], shade(WHITE, 0.9), 3)


def tutorial_ring(c):
    """The rim of a round cut-out: a gold ring that the overlay stretches over the hole's edge."""
    c.circle(96, 96, 89, None, GOLD, 7)


def tutorial_sprites():
    out = {}
    for name, draw, size in (("ui/tutorial_finger", tutorial_finger, FINGER_SIZE), ("ui/tutorial_ring", tutorial_ring, (192, 192))):
        c = Canvas(*size)
        draw(c)
        out[name] = (c.finish(), None)
    return out


# ---------------------------------------------------------------- spell book: slot backgrounds, hover frame, badges

def slot_frame():
    """A gold rounded frame with a clear middle: the hover mark laid over an order slot."""
    border = {"left": RADIUS + 8, "right": RADIUS + 8, "top": RADIUS + 8, "bottom": RADIUS + 8}
    width, height = border["left"] + border["right"] + 4, border["top"] + border["bottom"] + 4

    def draw(c):
        c.rect((0, 0, width, height), OUTLINE, RADIUS + RIM)
        c.rect((RIM, RIM, width - RIM, height - RIM), GOLD, RADIUS)
        c.rect((RIM + 8, RIM + 8, width - RIM - 8, height - RIM - 8), (0, 0, 0, 0), RADIUS - 6)

    return draw, (width, height), border


def info_icon(colour):
    def draw(c):
        c.circle(48, 48, 38, colour)
        c.circle(48, 28, 7, WHITE)
        c.rect((41, 42, 55, 74), WHITE, 5)

    return draw


def info_upgrade(c):
    c.circle(48, 48, 38, GREEN)
    arrow(c, (48, 74), (48, 20), WHITE, width=12, head_size=20)


def evolved_badge(c):
    c.poly(star_points(48, 50, 40, 18), PURPLE)
    c.circle(48, 50, 9, GOLD)


def poof(c):
    c.poly(star_points(48, 48, 44, 20, tips=8), shade(GOLD, 1.3))
    c.circle(48, 48, 16, WHITE)


def spellbook_sprites():
    out = {}
    for name, face in (("ui/slot_gray", CARD), ("ui/slot_green", GREEN), ("ui/slot_red", RED)):
        draw, size, border = slice_sprite(face, edge=6)
        c = Canvas(*size)
        draw(c)
        out[name] = (c.finish(outline=False), border)
    draw, size, border = slot_frame()
    c = Canvas(*size)
    draw(c)
    out["ui/slot_hover"] = (c.finish(outline=False), border)
    for name, draw in (("icons/info", info_icon(BLUE)), ("icons/info_upgrade", info_upgrade),
                       ("icons/evolved_badge", evolved_badge), ("icons/poof", poof)):
        c = Canvas()
        draw(c)
        out[name] = (c.finish(), None)
    return out


# ---------------------------------------------------------------- spell info panel: the card's glow and frame, the card bar

def info_glow():
    """White rings fading outwards, for the panel to tint by the card's kind."""
    size = 160

    def draw(c):
        for r, a in ((78, 28), (66, 52), (54, 84), (42, 120), (30, 160)):
            c.circle(size / 2, size / 2, r, (255, 255, 255, a))

    return draw, (size, size), None


def info_frame():
    """A white rounded frame with a darker rim and a lighter inner band, sliced, for the panel to tint."""
    radius, band = 28, 10
    border = {"left": radius + band, "right": radius + band, "top": radius + band, "bottom": radius + band}
    width, height = border["left"] + border["right"] + 4, border["top"] + border["bottom"] + 4

    def draw(c):
        c.rect((0, 0, width, height), OUTLINE, radius + RIM)
        c.rect((RIM, RIM, width - RIM, height - RIM), shade(WHITE, 0.8), radius)
        c.rect((RIM + 4, RIM + 4, width - RIM - 4, height - RIM - 4), WHITE, radius - 4)
        c.rect((RIM + band, RIM + band, width - RIM - band, height - RIM - band), shade(SLATE, 0.8), radius - band)

    return draw, (width, height), border


def spell_info_sprites():
    out = {}
    c = Canvas()
    coin(c)
    # Rich text's <sprite name="coin"> reads the sprite "coin".
    out["coin"] = (c.finish(), None)
    draw, (width, height), border = info_glow()
    c = Canvas(width, height)
    draw(c)
    out["ui/info_glow"] = (c.finish(outline=False), border)
    draw, (width, height), border = info_frame()
    c = Canvas(width, height)
    draw(c)
    out["ui/info_frame"] = (c.finish(outline=False), border)
    draw, (width, height), border = hud_slice(GREEN)
    c = Canvas(width, height)
    draw(c)
    out["ui/info_fill_cards"] = (c.finish(outline=False), border)
    return out


# ---------------------------------------------------------------- the table of every sprite

def icons():
    table = {
        # Rich text's <sprite index=N> reads sprite "N": 0 coin, 1 ticket, 2 tome.
        "0": coin, "1": ticket, "2": tome,
        "icons/coin": coin, "icons/coin_disabled": grey_coin, "icons/ticket": ticket, "icons/tome": tome,
        "icons/settings": gear, "icons/sound_on": sound_on, "icons/sound_off": sound_off,
        "icons/haptics_on": haptics_on, "icons/haptics_off": haptics_off, "icons/privacy": shield,
        "icons/close": close, "icons/lock": lock, "icons/check": check, "icons/ad": ad,
        "icons/no_ads": no_ads, "icons/double_hands": double_hands, "icons/frenzy": frenzy,
        "icons/spinner": spinner,
        "icons/arrow_up": arrow_icon("up", GREEN), "icons/arrow_right": arrow_icon("right", WHITE),
        "icons/arrow_left": arrow_icon("left", WHITE),
        "icons/tab_store": tab_store, "icons/tab_spellbook": tab_spellbook, "icons/tab_home": tab_home,
        "icons/tab_pets": tab_pets, "icons/tab_map": tab_map,
    }
    for kind in CHESTS:
        table["icons/chest_" + kind] = chest(kind)
    for level in range(len(WANDS)):
        table["icons/hands_%d" % level] = wand(level)
    for index in range(4):
        table["icons/pet_%d" % index] = pet(index)
    for kind in SPELLS:
        table["icons/orb_" + kind] = orb(kind)
        table["render/spell_" + kind] = render(kind)
        table["icons/spell_" + kind] = spell_card(kind)
        table["icons/spell_%s_evolved" % kind] = spell_card(kind, evolved=True)
    for kind in ("air", "diagonal", "dual", "earth", "fire", "ricochet", "water"):
        table["icons/card_" + kind] = reward_card(kind)
    table["icons/card_iceshard"] = reward_card("ice_shard")
    return table


# ---------------------------------------------------------------- the chest screen: each chest's parts, drawn apart so the
# screen's skeleton can lift the lid and drop the lock; the prize card's glow

CHEST_PART_WIDTH = 300


def chest_body(kind):
    body, trim, plate = CHESTS[kind]
    w = CHEST_PART_WIDTH

    def draw(c):
        c.rect((8, 6, w - 8, 170), body, 14)
        c.rect((8, 6, w - 8, 30), shade(body, 0.8), 10)
        for x in (62, w - 62):
            c.rect((x - 13, 6, x + 13, 170), trim, 4)
        for y in (70, 118):
            c.line([(24, y), (w - 24, y)], shade(body, 0.75), 3)
        c.rect((8, 150, w - 8, 170), shade(body, 0.7), 10)
    return draw, (w, 178)


def chest_lid(kind):
    body, trim, plate = CHESTS[kind]
    w = CHEST_PART_WIDTH

    def draw(c):
        c.rect((8, 8, w - 8, 122), body, 40)
        c.rect((8, 70, w - 8, 122), body, 6)
        c.rect((20, 18, w - 20, 40), shade(body, 1.25), 20)
        for x in (62, w - 62):
            c.rect((x - 13, 10, x + 13, 122), trim, 4)
        c.rect((8, 106, w - 8, 122), shade(trim, 0.9), 4)
        if kind == "legendary":
            c.poly(star_points(w / 2, 46, 26, 11), GOLD, OUTLINE, 3)
    return draw, (w, 130)


def chest_lock(kind):
    body, trim, plate = CHESTS[kind]

    def draw(c):
        c.arc(40, 34, 20, 180, 360, shade(plate, 0.7), 9)
        c.rect((10, 32, 70, 94), plate, 10, OUTLINE, 3)
        c.circle(40, 56, 8, OUTLINE)
        c.poly([(35, 58), (45, 58), (48, 80), (32, 80)], OUTLINE)
    return draw, (80, 100)


def prize_glow(c):
    """White rays behind a prize card, tinted by the screen."""
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 12)
        c.poly([(160, 160), (160 + 160 * math.cos(a), 160 + 160 * math.sin(a)),
                (160 + 160 * math.cos(b), 160 + 160 * math.sin(b))], (255, 255, 255, 150))
    c.circle(160, 160, 90, (255, 255, 255, 120))


def chest_screen_sprites():
    out = {}
    for kind in CHESTS:
        for part, make in (("body", chest_body), ("lid", chest_lid), ("lock", chest_lock)):
            draw, size = make(kind)
            c = Canvas(*size)
            draw(c)
            out["chest/%s_%s" % (kind, part)] = (c.finish(), None)
    c = Canvas(320, 320)
    prize_glow(c)
    out["chest/glow"] = (c.finish(outline=False), None)
    return out


def sprites():
    """Every sprite by name: (image, nine-slice border or None)."""
    out = {}
    for name, draw in icons().items():
        c = Canvas()
        draw(c)
        out[name] = (c.finish(), None)
    for kind in SPELLS:
        for base in ("icons/spell_" + kind, "icons/spell_%s_evolved" % kind):
            out[base + "_disabled"] = (disabled(out[base][0]), None)
        c = Canvas(144, 192)
        spell_description(kind)(c)
        out["icons/spell_%s_description" % kind] = (c.finish(), None)
    for name, (draw, (width, height), border) in SLICES.items():
        c = Canvas(width, height)
        draw(c)
        image = c.finish(outline=False)
        out[name] = (disabled(image) if name in GREYED_SLICES else image, border)
    out.update(needle_sprites())
    out.update(run_hud_sprites())
    out.update(tutorial_sprites())
    out.update(spell_info_sprites())
    out.update(spellbook_sprites())
    out.update(chest_screen_sprites())
    return out


def write(name, image, border):
    path = os.path.join(ROOT, name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, optimize=True)
    if border:
        with open(os.path.join(ROOT, name + ".json"), "w") as f:
            json.dump({"border": border}, f, indent=2)
            f.write("\n")


def nine_slice(image, border, width, height):
    """The sprite stretched as the menu draws a sliced image."""
    xs = [0, border["left"], image.width - border["right"], image.width]
    ys = [0, border["top"], image.height - border["bottom"], image.height]
    to_x = [0, border["left"], width - border["right"], width]
    to_y = [0, border["top"], height - border["bottom"], height]
    out = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for j in range(3):
        for i in range(3):
            piece = image.crop((xs[i], ys[j], xs[i + 1], ys[j + 1]))
            out.paste(piece.resize((to_x[i + 1] - to_x[i], to_y[j + 1] - to_y[j])), (to_x[i], to_y[j]))
    return out


def contact_sheet(all_sprites, path, columns=12, cell=112):
    """Every sprite on the menu's slate, for a look by eye (not committed)."""
    names = sorted(all_sprites)
    rows = (len(names) + columns - 1) // columns
    sheet = Image.new("RGBA", (columns * cell, rows * (cell + 100)), rgb(SLATE) + (255,))
    draw = ImageDraw.Draw(sheet)
    for i, name in enumerate(names):
        image, border = all_sprites[name]
        if border:
            image = nine_slice(image, border, cell - 8, 120)
        if image.height > cell + 90:
            image = image.resize((image.width * (cell + 90) // image.height, cell + 90), Image.LANCZOS)
        x, y = (i % columns) * cell, (i // columns) * (cell + 100)
        draw.rectangle([x + 2, y + 2, x + cell - 3, y + cell + 97], fill=(0x34, 0x37, 0x52, 255))
        sheet.alpha_composite(image, (x + (cell - image.width) // 2, y + 4))
        draw.text((x + 4, y + cell + 84), name.replace("icons/", "").replace("render/", "r/")[:18], fill=WHITE)
    sheet.save(path)


if __name__ == "__main__":
    import sys
    made = sprites()
    if len(sys.argv) > 2 and sys.argv[1] == "--sheet":
        contact_sheet(made, sys.argv[2])
    else:
        for name, (image, border) in made.items():
            write(name, image, border)
        print("wrote %d sprites under %s" % (len(made), os.path.relpath(ROOT)))
