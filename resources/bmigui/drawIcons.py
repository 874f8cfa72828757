#!/usr/bin/env python3
"""Draws the kinetics dialogs' 24x24 icons (run again after a change; the PNGs are kept)."""
import math, os, struct, zlib

N = 24

def png(path, px):
    raw = b''.join(b'\x00' + bytes(v for p in row for v in p) for row in px)
    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', N, N, 8, 6, 0, 0, 0)) \
        + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(data)

class Img:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * N for _ in range(N)]
    def set(self, x, y, c):
        if 0 <= x < N and 0 <= y < N:
            self.px[y][x] = c + (255,) if len(c) == 3 else c
    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)
    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.set(x, y0, c); self.set(x, y1, c)
        for y in range(y0, y1 + 1):
            self.set(x0, y, c); self.set(x1, y, c)
    def line(self, x0, y0, x1, y1, c, w=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(n + 1):
            t = i / n
            x = x0 + (x1 - x0) * t; y = y0 + (y1 - y0) * t
            for dx in range(w):
                for dy in range(w):
                    self.set(int(round(x)) + dx, int(round(y)) + dy, c)
    def poly(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            xs = []
            for i in range(len(pts)):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % len(pts)]
                if (ya <= y + 0.5 < yb) or (yb <= y + 0.5 < ya):
                    xs.append(xa + (y + 0.5 - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(int(round(xs[i])), int(round(xs[i + 1]))):
                    self.set(x, y, c)
    def disc(self, cx, cy, r, c):
        for y in range(N):
            for x in range(N):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, c)

DARK = (40, 40, 60); RED = (200, 40, 40); GREEN = (40, 150, 60); BLUE = (40, 90, 200)
ORANGE = (230, 140, 30); GREY = (150, 150, 150); WHITE = (255, 255, 255); YELLOW = (240, 200, 40)

def bars(img):
    for i, (h, c) in enumerate([(8, BLUE), (14, GREEN), (18, ORANGE), (11, RED)]):
        img.rect(3 + i * 5, 21 - h, 6 + i * 5, 21, c)
    img.line(2, 22, 22, 22, DARK)

def axes(img):
    img.line(3, 2, 3, 21, DARK); img.line(3, 21, 22, 21, DARK)

def curveF(img):
    axes(img)
    pts = [(x, 20 - 16 / (1 + math.exp(-(x - 12) / 2.0))) for x in range(4, 22)]
    for a, b in zip(pts, pts[1:]):
        img.line(a[0], a[1], b[0], b[1], BLUE, 2)

def curveDF(img):
    axes(img)
    pts = [(x, 20 - 16 * math.exp(-((x - 12) / 3.5) ** 2)) for x in range(4, 22)]
    for a, b in zip(pts, pts[1:]):
        img.line(a[0], a[1], b[0], b[1], RED, 2)

def arrow(img, left):
    if left:
        img.poly([(3, 12), (11, 4), (11, 20)], BLUE); img.rect(11, 9, 20, 15, BLUE)
    else:
        img.poly([(21, 12), (13, 4), (13, 20)], BLUE); img.rect(4, 9, 13, 15, BLUE)

def table(img, c=GREY):
    img.rect(3, 4, 20, 19, WHITE); img.frame(3, 4, 20, 19, DARK)
    for y in (8, 12, 16):
        img.line(3, y, 20, y, c)
    img.line(9, 4, 9, 19, c); img.line(15, 4, 15, 19, c)

def swatches(img):
    for i, c in enumerate([RED, GREEN, BLUE]):
        img.rect(3 + i * 6, 6, 7 + i * 6, 11, c); img.frame(3 + i * 6, 6, 7 + i * 6, 11, DARK)

def manager(img):
    img.rect(2, 3, 21, 20, WHITE); img.frame(2, 3, 21, 20, DARK)
    bars_small = [(5, BLUE), (9, GREEN), (12, ORANGE), (7, RED)]
    for i, (h, c) in enumerate(bars_small):
        img.rect(5 + i * 4, 18 - h, 7 + i * 4, 18, c)

def props(img):
    img.rect(4, 2, 19, 21, WHITE); img.frame(4, 2, 19, 21, DARK)
    for y in (6, 10, 14, 18):
        img.line(7, y, 16, y, BLUE)

def gear(img):
    img.disc(12, 12, 8, GREY); img.disc(12, 12, 3.5, WHITE)
    for a in range(0, 360, 45):
        r = math.radians(a)
        img.disc(12 + 9 * math.cos(r), 12 + 9 * math.sin(r), 2, GREY)

def fromTemplate(img):
    swatches(img); img.poly([(12, 22), (6, 15), (18, 15)], GREEN)

def toTemplate(img):
    swatches(img); img.poly([(12, 13), (6, 20), (18, 20)], ORANGE)
    img.rect(4, 20, 20, 22, DARK)

def templateEdit(img):
    swatches(img); img.line(6, 21, 19, 14, ORANGE, 2); img.set(5, 22, DARK)

def templateRemove(img):
    swatches(img); img.line(6, 14, 18, 22, RED, 2); img.line(18, 14, 6, 22, RED, 2)

def cut(img):
    img.disc(7, 18, 3.5, RED); img.disc(17, 18, 3.5, RED)
    img.disc(7, 18, 1.5, (0, 0, 0, 0)); img.disc(17, 18, 1.5, (0, 0, 0, 0))
    img.line(8, 15, 16, 3, DARK, 2); img.line(16, 15, 8, 3, DARK, 2)

def copy(img):
    img.rect(3, 3, 13, 16, WHITE); img.frame(3, 3, 13, 16, DARK)
    img.rect(9, 8, 20, 21, WHITE); img.frame(9, 8, 20, 21, BLUE)

def paste(img):
    img.rect(4, 4, 19, 21, ORANGE); img.frame(4, 4, 19, 21, DARK)
    img.rect(8, 2, 15, 6, GREY); img.rect(9, 10, 17, 19, WHITE); img.frame(9, 10, 17, 19, BLUE)

def openFile(img):
    img.poly([(2, 7), (9, 7), (11, 9), (21, 9), (21, 20), (2, 20)], YELLOW); img.frame(2, 9, 21, 20, DARK)
    img.poly([(12, 2), (7, 7), (17, 7)], GREEN)

def saveFile(img):
    img.rect(3, 3, 20, 20, BLUE); img.rect(7, 3, 16, 9, WHITE); img.rect(6, 13, 17, 20, GREY)

def add(img):
    img.rect(10, 4, 14, 20, GREEN); img.rect(4, 10, 20, 14, GREEN)

def remove(img):
    img.rect(4, 10, 20, 14, RED)

icons = {
    'kineticsManager': manager, 'kineticsProperties': props, 'kineticsHisto': bars,
    'kineticsGraphsF': curveF, 'kineticsGraphsDF': curveDF, 'kineticsEditGraphs': gear,
    'kineticsMoveLeft': lambda i: arrow(i, True), 'kineticsMoveRight': lambda i: arrow(i, False),
    'kineticsFromTemplate': fromTemplate, 'kineticsToTemplate': toTemplate,
    'kineticsTemplateEdit': templateEdit, 'kineticsTemplateRemove': templateRemove,
    'kineticsCut': cut, 'kineticsCopy': copy, 'kineticsPaste': paste,
    'kineticsOpenFile': openFile, 'kineticsSaveFile': saveFile,
    'bmiAdd': add, 'bmiRemove': remove,
}
here = os.path.dirname(os.path.abspath(__file__))
for name, draw in icons.items():
    img = Img(); draw(img)
    png(os.path.join(here, 'icons', name + '.png'), img.px)
