#!/usr/bin/env python3
"""Draws the program's own lithology pattern tiles (16 x 16 PNG) into config/Patterns.

Each tile is a rule over (x, y): a background colour with ink where the rule says so. The
tiles repeat seamlessly. Run from the repository root; the PNGs are committed.
"""
import os
import struct
import sys
import zlib

SIZE = 16


def png(path, pixels):
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))


def rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4)) + (255,)


def dots(step, offset=0):
    return lambda x, y: x % step == offset and y % step == offset or (x + step // 2) % step == offset and (y + step // 2) % step == offset


def hlines(step, dash=0):
    return lambda x, y: y % step == 0 and (dash == 0 or x % dash < dash - 2)


def bricks(x, y):
    return y % 8 == 0 or (x % 8 == 0 and (y // 8) % 2 == 0) or ((x + 4) % 8 == 0 and (y // 8) % 2 == 1)


def rhombs(x, y):
    return y % 8 == 0 or ((x + y) % 8 == 0 and (y // 8) % 2 == 0) or ((x - y) % 8 == 0 and (y // 8) % 2 == 1)


def circles(x, y):
    cx, cy = (x % 8) - 3.5, (y % 8) - 3.5
    return 5.0 <= cx * cx + cy * cy <= 11.0


def crosses(x, y):
    return (x % 8 == 4 and 2 <= y % 8 <= 6) or (y % 8 == 4 and 2 <= x % 8 <= 6)


def vees(x, y):
    lx, ly = x % 8, y % 8
    return ly in (2, 3, 4) and (lx == 2 + (ly - 2) or lx == 6 - (ly - 2))


def waves(x, y):
    return (y - (0, 1, 1, 0, 0, -1, -1, 0)[x % 8]) % 8 == 3


TILES = {
    # name: (background, ink, rule)
    "default": ("ffffff", "a0a0a0", dots(8)),
    "defaultPattern": ("e6e6e6", "9a9a9a", lambda x, y: (x + y) % 8 == 0),
    "sandstone": ("f7e26b", "5a4a00", dots(4)),
    "fineSandstone": ("fbef9c", "6b5a10", dots(3)),
    "coarseSandstone": ("f0c93c", "4a3800", circles),
    "siltstone": ("d8c7a0", "4d4030", lambda x, y: hlines(8, 8)(x, y) or (y % 8 == 4 and x % 4 == 1)),
    "shale": ("9fb39b", "2f3d2c", hlines(4, 8)),
    "marl": ("a9c8d8", "2a3f50", lambda x, y: bricks(x, y) or (y % 8 == 4 and x % 4 != 0)),
    "limestone": ("8fc8f0", "1b3d5c", bricks),
    "dolomite": ("c7a8e0", "3e2a55", rhombs),
    "conglomerate": ("f2a65a", "5a2e00", circles),
    "halite": ("f5c0d0", "7a2f48", lambda x, y: x % 8 == 0 or y % 8 == 0),
    "anhydrite": ("dcd0f5", "45387a", lambda x, y: x % 4 == 0),
    "coal": ("303030", "8a8a8a", hlines(8)),
    "basement": ("e87070", "5a1010", crosses),
    "granite": ("f4a0a0", "6a1a1a", lambda x, y: crosses(x, y) or (x % 8 == 0 and y % 8 == 0)),
    "gneiss": ("d4a373", "4a2a10", waves),
    "basalt": ("6fa06a", "12300f", vees),
    "diabase": ("96c08c", "1f4a18", lambda x, y: vees(x, y) or vees(x + 4, y + 4)),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("config", "Patterns")
    os.makedirs(out, exist_ok=True)
    for name, (back, ink, rule) in TILES.items():
        b, i = rgb(back), rgb(ink)
        pixels = [[i if rule(x, y) else b for x in range(SIZE)] for y in range(SIZE)]
        png(os.path.join(out, name + ".png"), pixels)


if __name__ == "__main__":
    main()
