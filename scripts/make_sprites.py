#!/usr/bin/env python3
"""Draws the game's flat icons into content/sprites. The PNGs are committed, so a build never runs this.

Only the standard library: each icon is a function from a point in the unit square to a colour,
sampled four times per pixel for smooth edges.
"""
import math
import os
import struct
import zlib

SIZE = 96
OUTLINE = (0x2B, 0x2D, 0x42)
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites")


def write_png(path, pixels):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def render(shade):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sx, sy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
                colour = shade((x + sx) / SIZE, (y + sy) / SIZE)
                if colour is None:
                    continue
                for i in range(3):
                    acc[i] += colour[i]
                acc[3] += 255
            alpha = acc[3] / 4
            row.append(tuple(int(acc[i] / (acc[3] / 255)) if acc[3] else 0 for i in range(3)) + (int(alpha),))
        rows.append(row)
    return rows


def coin(u, v):
    d = math.hypot(u - 0.5, v - 0.5)
    if d > 0.46:
        return None
    if d > 0.40:
        return OUTLINE
    if 0.27 < d < 0.31:
        return (0xC9, 0x9A, 0x4E)
    # a soft highlight up and to the left
    light = max(0.0, 1.0 - math.hypot(u - 0.38, v - 0.36) * 2.2)
    return tuple(min(255, int(c + 40 * light)) for c in (0xF2, 0xCC, 0x8F))


# Rich text's <sprite index=N> reads sprite "N": index 0 is the coin, the price of every upgrade.
ICONS = {"0": coin, "icons/coin": coin}

if __name__ == "__main__":
    for name, shade in ICONS.items():
        path = os.path.join(ROOT, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, render(shade))
        print("wrote", os.path.relpath(path))
