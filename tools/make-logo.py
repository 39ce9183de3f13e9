#!/usr/bin/env python3
"""Draws the Tessarion logo, resources/logo.bmp: 324 x 82 pixels, 24 bits.

A plate in miniature: a grid of stepped labels between two bearer bars, a
registration target, and the name in block letters.  The dialogs draw the
bitmap at the top-left corner of their logo item 151 and show no more of it
than the item holds.  With the dialog font's 6 x 13 pixels per 4 x 8 dialog
units, the parameter dialog's item (205 x 54 units) is 308 x 87 pixels and
the about box's (196 x 51 units) 294 x 83.  So the art keeps to the first
294 columns less a margin, and the columns after them hold only the
background.  Run it again after a change and commit the bitmap with it:

    tools/make-logo.py [output.bmp]
"""
import math
import struct
import sys
from pathlib import Path

WIDTH, HEIGHT = 324, 82
SHOWN_WIDTH = 294  # the narrower of the two logo items, the about box's
MARGIN = 10

# Block letters, 5 x 7 cells each.
GLYPHS = {
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
}


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def draw():
    # Rows top first, each pixel (r, g, b).
    px = [[(0, 0, 0)] * WIDTH for _ in range(HEIGHT)]

    def fill(x0, y0, x1, y1, color):
        for y in range(max(0, y0), min(HEIGHT, y1)):
            for x in range(max(0, x0), min(WIDTH, x1)):
                px[y][x] = color

    # Background: deep plate blue fading to teal.
    for y in range(HEIGHT):
        for x in range(WIDTH):
            px[y][x] = lerp((18, 32, 74), (16, 110, 120), x / (WIDTH - 1) * 0.8 + y / (HEIGHT - 1) * 0.2)

    # Bearer bars above and below the grid.
    fill(8, 6, 90, 10, (235, 235, 235))
    fill(8, 72, 90, 76, (235, 235, 235))

    # Three by two stepped labels with gaps, each with a little art.
    for row in range(2):
        for col in range(3):
            x, y = 12 + col * 26, 16 + row * 28
            fill(x, y, x + 22, y + 24, (250, 250, 246))
            fill(x + 3, y + 5, x + 19, y + 9, (220, 60, 50))
            fill(x + 3, y + 12, x + 15, y + 14, (40, 40, 40))
            fill(x + 3, y + 17, x + 11, y + 19, (40, 40, 40))

    # Registration target: a ring and a cross.
    cx, cy, r = 103, 41, 8
    for y in range(cy - r - 3, cy + r + 4):
        for x in range(cx - r - 3, cx + r + 4):
            d = math.hypot(x - cx, y - cy)
            if abs(d - r) < 1.0 or (abs(x - cx) < 1 and d < r + 3) or (abs(y - cy) < 1 and d < r + 3):
                px[y][x] = (245, 245, 245)

    # The name, underlined.
    scale, left = 3, 122
    x = left
    for letter in "TESSARION":
        for gy, line in enumerate(GLYPHS[letter]):
            for gx, cell in enumerate(line):
                if cell == "#":
                    fill(x + gx * scale, 30 + gy * scale, x + (gx + 1) * scale, 30 + (gy + 1) * scale, (255, 255, 255))
        x += 6 * scale
    right = x - scale  # no gap after the last letter
    assert right <= SHOWN_WIDTH - MARGIN, f"the name ends at column {right}, past what the dialogs show"
    fill(left, 56, right, 58, (120, 210, 200))
    return px


def bmp(px):
    row_size = (WIDTH * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(px):  # bottom row first
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (row_size - len(line))
        data += line
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    return header + info + data


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources" / "logo.bmp"
    out.write_bytes(bmp(draw()))


if __name__ == "__main__":
    main()
