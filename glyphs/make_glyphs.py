#!/usr/bin/env python3
"""Writes the icon glyph bitmaps "sound" and "hidden" into this folder.

Each file is a 24-bit bitmap of two 16 x 16 images side by side: the picture
as it shows on an enabled button, and the same shape grey and embossed for a
disabled one. The pixel maps below are the source; run this script after
changing one and commit the files it writes.
"""
import os
import struct

# Magenta is the see-through colour: a button takes the colour of the
# bottom-left pixel as see-through, and every picture keeps that pixel free.
COLOURS = {
    ".": (255, 0, 255),
    "k": (0, 0, 0),
    "w": (255, 255, 255),
    "y": (255, 255, 0),
    "b": (0, 0, 128),
    "g": (128, 128, 128),
}

# A loudspeaker sending out sound waves.
SOUND = [
    "................",
    "................",
    "........k.......",
    ".......kk...b...",
    "......kyk....b..",
    ".kkkkkyyk.b...b.",
    ".kwwkyyyk..b..b.",
    ".kwwkyyyk..b..b.",
    ".kwwkyyyk..b..b.",
    ".kwwkyyyk..b..b.",
    ".kkkkkyyk.b...b.",
    "......kyk....b..",
    ".......kk...b...",
    "........k.......",
    "................",
    "................",
]

# A page of text with a plus box: more text to open.
HIDDEN = [
    "................",
    ".kkkkkkkk.......",
    ".kwwwwwwkk......",
    ".kwwwwwwkwk.....",
    ".kwbbbbwkkkk....",
    ".kwwwwwwwwwk....",
    ".kwbbbbbbbwk....",
    ".kwwwwwwwwwk....",
    ".kwbbbbbbbwk....",
    ".kwwwwwwkkkkkkk.",
    ".kwbbbbwkwwwwwk.",
    ".kwwwwwwkwwkwwk.",
    ".kwbbbbwkwkkkwk.",
    ".kkkkkkkkwwkwwk.",
    "........kwwwwwk.",
    "........kkkkkkk.",
]


def disabled(picture):
    """The shape in grey over a white copy one pixel down and right."""
    size = len(picture)
    rows = []
    for y in range(size):
        row = ""
        for x in range(size):
            if picture[y][x] != ".":
                row += "g"
            elif x > 0 and y > 0 and picture[y - 1][x - 1] != ".":
                row += "w"
            else:
                row += "."
        rows.append(row)
    return rows


def write_bitmap(path, picture):
    size = len(picture)
    assert all(len(row) == size for row in picture), path
    assert picture[size - 1][0] == ".", "the bottom-left pixel must stay see-through"
    rows = [a + b for a, b in zip(picture, disabled(picture))]
    width, height = 2 * size, size
    stride = (width * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(rows):  # bitmaps store the bottom row first
        line = bytearray()
        for key in row:
            r, g, b = COLOURS[key]
            line += bytes((b, g, r))
        pixels += line + bytes(stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(path, "wb") as out:
        out.write(header + info + pixels)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_bitmap(os.path.join(here, "sound"), SOUND)
    write_bitmap(os.path.join(here, "hidden"), HIDDEN)
