#!/usr/bin/env python3
"""Draws the attribute editor's 16x16 icons (our own pixel drawings) as PNG files."""
import os
import struct
import zlib

SIZE = 16
HERE = os.path.dirname(os.path.abspath(__file__))


class Canvas:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]

    def dot(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c, fill=None):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                edge = x in (x0, x1) or y in (y0, y1)
                if edge:
                    self.dot(x, y, c)
                elif fill:
                    self.dot(x, y, fill)

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.dot(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    def disc(self, cx, cy, r, c):
        for y in range(SIZE):
            for x in range(SIZE):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.dot(x, y, c)

    def save(self, path):
        raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


INK = (40, 40, 60, 255)
PAPER = (250, 250, 240, 255)
BLUE = (40, 90, 200, 255)
GREEN = (30, 150, 60, 255)
RED = (200, 40, 40, 255)
ORANGE = (230, 140, 20, 255)
GREY = (193, 205, 205, 255)
YELLOW = (240, 200, 40, 255)


def table(c):
    c.rect(1, 2, 12, 13, INK, PAPER)
    for y in (5, 8, 11):
        c.line(2, y, 11, y, GREY)
    c.line(5, 3, 5, 12, GREY)


def plus(c, x, y, col):
    c.line(x - 2, y, x + 2, y, col)
    c.line(x, y - 2, x, y + 2, col)
    c.line(x - 2, y + 1, x + 2, y + 1, col)
    c.line(x + 1, y - 2, x + 1, y + 2, col)


def icons():
    out = {}
    c = Canvas(); table(c); c.rect(8, 8, 14, 14, INK, YELLOW); c.line(10, 10, 12, 10, INK); c.line(10, 12, 12, 12, INK)
    out["attribute/icons/attributeLegend.png"] = c
    c = Canvas(); table(c); c.disc(11, 11, 3, BLUE); c.dot(11, 11, PAPER); c.line(13, 13, 15, 15, INK)
    out["attribute/icons/attributeShowValues.png"] = c
    c = Canvas(); c.rect(1, 1, 8, 8, INK, GREY); c.rect(7, 7, 14, 14, INK, PAPER); c.line(4, 10, 4, 13, GREEN); c.line(4, 13, 6, 13, GREEN); c.line(3, 12, 4, 13, GREEN)
    out["attribute/icons/attributeReplicate.png"] = c
    c = Canvas(); c.rect(1, 1, 8, 8, INK, GREY); c.rect(7, 7, 14, 14, INK, PAPER); c.line(2, 10, 6, 14, RED); c.line(6, 10, 2, 14, RED)
    out["attribute/icons/attributeDontReplicate.png"] = c
    c = Canvas(); table(c); c.disc(12, 12, 3.6, GREEN); plus(c, 11, 11, PAPER)
    out["attribute/icons/attributeAdd.png"] = c
    c = Canvas(); table(c); c.line(7, 14, 14, 7, ORANGE); c.line(8, 14, 15, 7, ORANGE); c.line(7, 15, 14, 8, ORANGE); c.dot(6, 15, INK)
    out["attribute/icons/attributeEdit.png"] = c
    c = Canvas(); table(c); c.disc(12, 12, 3.6, RED); c.line(10, 12, 14, 12, PAPER); c.line(10, 11, 14, 11, PAPER)
    out["attribute/icons/attributeRemove.png"] = c
    c = Canvas(); c.rect(1, 1, 14, 14, INK, BLUE); c.rect(4, 1, 11, 6, INK, PAPER); c.rect(3, 9, 12, 14, INK, PAPER); c.dot(9, 3, INK); c.dot(9, 4, INK)
    out["attribute/icons/attributeSave.png"] = c
    c = Canvas(); c.rect(1, 4, 13, 13, INK, YELLOW); c.line(1, 3, 5, 3, INK); c.line(4, 7, 15, 7, INK); c.line(4, 7, 1, 13, INK); c.line(15, 7, 13, 13, INK)
    out["attribute/icons/attributeOpen.png"] = c
    # Type icons: a letter T, the digits' sign, a calendar, and three stacked kinds.
    c = Canvas(); c.rect(1, 1, 14, 14, INK, PAPER); c.line(4, 4, 11, 4, BLUE); c.line(4, 5, 11, 5, BLUE); c.line(7, 4, 7, 12, BLUE); c.line(8, 4, 8, 12, BLUE)
    out["attribute/icons/attributeTypeText.png"] = c
    c = Canvas(); c.rect(1, 1, 14, 14, INK, PAPER); c.line(4, 5, 6, 3, GREEN); c.line(6, 3, 6, 12, GREEN); c.line(4, 12, 8, 12, GREEN); c.line(10, 7, 12, 7, GREEN); c.line(11, 6, 11, 8, GREEN)
    out["attribute/icons/attributeTypeFormula.png"] = c
    c = Canvas(); c.rect(1, 2, 14, 14, INK, PAPER); c.rect(1, 2, 14, 5, INK, RED); c.dot(4, 1, INK); c.dot(11, 1, INK)
    for y in (8, 11):
        for x in (4, 7, 10):
            c.rect(x, y, x + 1, y + 1, INK)
    out["attribute/icons/attributeTypeDate.png"] = c
    c = Canvas(); c.rect(0, 0, 8, 8, INK, (200, 215, 250, 255)); c.rect(3, 3, 11, 11, INK, (200, 240, 200, 255)); c.rect(6, 6, 15, 15, INK, (250, 210, 200, 255)); c.line(9, 10, 12, 10, INK); c.line(9, 12, 12, 12, INK)
    out["attribute/icons/attributeTypeDifferent.png"] = c
    c = Canvas(); c.disc(7, 7, 6, BLUE); c.disc(7, 7, 4, PAPER); c.disc(7, 7, 2, BLUE); c.line(11, 11, 15, 15, INK); c.line(12, 11, 15, 14, INK)
    out["globalData/icons/globalDataSemantic.png"] = c
    return out


if __name__ == "__main__":
    for name, canvas in icons().items():
        canvas.save(os.path.join(HERE, name))
