#!/usr/bin/env python3
"""Draws the style dialogs' button icons (24x24 PNG) with the standard library only.

Run from anywhere: python3 resources/pdmstylegui/drawIcons.py. Each icon is a list of layers,
each layer a shape (a predicate over a point) and a colour, painted in order with 4x4 supersampling.
"""
import math
import os
import struct
import zlib

SIZE = 24
HERE = os.path.dirname(os.path.abspath(__file__))


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, w):
    return lambda x, y: (r - w) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def line(x0, y0, x1, y1, w):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return math.hypot(x - x0 - t * dx, y - y0 - t * dy) <= w / 2
    return inside


def polyline(points, w):
    parts = [line(a[0], a[1], b[0], b[1], w) for a, b in zip(points, points[1:])]
    return lambda x, y: any(p(x, y) for p in parts)


def polygon(points):
    def inside(x, y):
        result = False
        for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
            if (ya > y) != (yb > y) and x < (xb - xa) * (y - ya) / (yb - ya) + xa:
                result = not result
        return result
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


GREEN, DARK_GREEN = (60, 170, 60, 255), (30, 110, 30, 255)
RED, BLUE, NAVY = (210, 50, 40, 255), (50, 100, 200, 255), (20, 40, 120, 255)
GREY, WHITE, PAPER = (90, 90, 90, 255), (255, 255, 255, 255), (250, 250, 240, 255)
YELLOW, ORANGE = (240, 200, 70, 255), (190, 140, 30, 255)


def page():
    outline = polygon([(4, 2), (15, 2), (20, 7), (20, 22), (4, 22)])
    inner = polygon([(5, 3), (14.5, 3), (19, 7.5), (19, 21), (5, 21)])
    return [(outline, GREY), (inner, PAPER), (polyline([(15, 2), (15, 7), (20, 7)], 1), GREY)]


def text_lines(x0, x1, ys, colour=GREY):
    return [(rect(x0, y, x1, y + 1.2), colour) for y in ys]


def lua_disc():
    return [(disc(10, 12, 8), NAVY), (disc(10, 12, 7), BLUE), (disc(14, 8, 2), WHITE)]


PLUS = union(rect(5, 10, 19, 14), rect(10, 5, 14, 19))
CHECK = polyline([(4, 12), (9, 18), (20, 6)], 3.5)

ICONS = {
    'global/globalAdd.png': [(PLUS, GREEN)],
    'global/globalRemove.png': [(rect(5, 10, 19, 14), RED)],
    'global/globalValidate.png': [(CHECK, GREEN)],
    'global/pdmStyleLegend.png': [
        (rect(3, 3, 21, 21), GREY), (rect(4, 4, 20, 20), WHITE),
        (rect(6, 6, 9, 9), RED), (rect(6, 11, 9, 14), GREEN), (rect(6, 16, 9, 19), BLUE)]
        + text_lines(11, 18, [7, 12, 17]),
    'global/pdmStyleRemoveObjStyle.png': [
        (rect(2, 2, 14, 14), GREY), (rect(3, 3, 13, 13), GREEN), (polyline([(3, 11), (8, 6), (13, 11)], 2), WHITE),
        (line(12, 12, 21, 21, 3), RED), (line(21, 12, 12, 21, 3), RED)],
    'semantic/semanticLuaCommands.png': lua_disc() + text_lines(15, 22, [13, 16, 19], NAVY),
    'semantic/semanticLuafunctions.png': lua_disc()
        + [(polyline([(20, 11), (17, 11), (17, 21)], 1.6), NAVY), (rect(15.5, 15, 20, 16.3), NAVY)],
    'semantic/semanticLuaIdent.png': text_lines(10, 21, [4, 8, 12, 16, 20])
        + [(polygon([(2, 8), (8, 12), (2, 16)]), BLUE)],
    'semantic/semanticLuaUnident.png': text_lines(10, 21, [4, 8, 12, 16, 20])
        + [(polygon([(8, 8), (2, 12), (8, 16)]), BLUE)],
    'semantic/semanticLuaCheck.png': lua_disc() + [(polyline([(12, 17), (15, 21), (22, 12)], 2.5), GREEN)],
    'files/openFile.png': [
        (polygon([(2, 6), (9, 6), (11, 8), (20, 8), (20, 20), (2, 20)]), ORANGE),
        (polygon([(5, 11), (23, 11), (20, 20), (2, 20)]), YELLOW)],
    'files/createSemanticFile.png': page() + text_lines(7, 13, [6, 9])
        + [(disc(16, 17, 6), DARK_GREEN), (union(rect(12.5, 16, 19.5, 18), rect(15, 13.5, 17, 20.5)), WHITE)],
    'files/loadSemanticFile.png': page() + text_lines(7, 13, [6, 9])
        + [(rect(11, 10, 14, 16), BLUE), (polygon([(8, 15), (17, 15), (12.5, 21)]), BLUE)],
}


def render(layers):
    n = 4
    pixels = [[(0.0, 0.0, 0.0, 0.0)] * SIZE for _ in range(SIZE)]
    for shape, (r, g, b, a) in layers:
        for py in range(SIZE):
            for px in range(SIZE):
                hits = sum(shape(px + (i + 0.5) / n, py + (j + 0.5) / n) for i in range(n) for j in range(n))
                if not hits:
                    continue
                alpha = a / 255.0 * hits / (n * n)
                pr, pg, pb, pa = pixels[py][px]
                out = alpha + pa * (1 - alpha)
                mix = lambda c, d: (c * alpha + d * pa * (1 - alpha)) / out
                pixels[py][px] = (mix(r, pr), mix(g, pg), mix(b, pb), out)
    return pixels


def write_png(path, pixels):
    raw = b''.join(b'\0' + b''.join(struct.pack('4B', round(r), round(g), round(b), round(a * 255))
                                   for r, g, b, a in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0))
                  + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


if __name__ == '__main__':
    for name, layers in ICONS.items():
        path = os.path.join(HERE, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, render(layers))
