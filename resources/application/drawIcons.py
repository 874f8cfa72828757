#!/usr/bin/env python3
"""Draws the project tree's 16x16 "synchronised table" icon: two curved arrows chasing each other
round a circle (run again after a change; the PNG is kept)."""
import math, os, subprocess

N = 16
S = 4  # sub-samples per pixel side, for smooth edges

def png(path, px):
    # ImageMagick writes the file from the raw pixels.
    raw = bytes(v for row in px for p in row for v in p)
    subprocess.run(['convert', '-size', '%dx%d' % (N, N), '-depth', '8', 'rgba:-', 'PNG32:' + path],
                   input=raw, check=True)

def in_triangle(p, a, b, c):
    def side(u, v, w):
        return (v[0] - u[0]) * (w[1] - u[1]) - (v[1] - u[1]) * (w[0] - u[0])
    d = [side(a, b, p), side(b, c, p), side(c, a, p)]
    return all(x >= 0 for x in d) or all(x <= 0 for x in d)

C = 8.0; R0 = 4.6; R1 = 6.6  # ring centre and radii

def arrow(start, end):
    """A ring sector from start to end degrees (clockwise on screen) and its head at the end."""
    mid = (R0 + R1) / 2
    t = math.radians(end)
    e = (C + mid * math.cos(t), C + mid * math.sin(t))
    d = (-math.sin(t), math.cos(t)); n = (math.cos(t), math.sin(t))
    tip = (e[0] + 3.2 * d[0], e[1] + 3.2 * d[1])
    a = (e[0] + 2.8 * n[0], e[1] + 2.8 * n[1]); b = (e[0] - 2.8 * n[0], e[1] - 2.8 * n[1])
    def inside(x, y):
        r = math.hypot(x - C, y - C)
        ang = math.degrees(math.atan2(y - C, x - C)) % 360
        if R0 <= r <= R1 and (ang - start) % 360 <= (end - start) % 360:
            return True
        return in_triangle((x, y), tip, a, b)
    return inside

BLUE = (47, 109, 181); GREEN = (74, 154, 60)
shapes = [(arrow(185, 315), BLUE), (arrow(5, 135), GREEN)]
px = []
for y in range(N):
    row = []
    for x in range(N):
        hits = {c: 0 for _, c in shapes}
        for sy in range(S):
            for sx in range(S):
                for inside, c in shapes:
                    if inside(x + (sx + 0.5) / S, y + (sy + 0.5) / S):
                        hits[c] += 1
                        break
        c, k = max(hits.items(), key=lambda h: h[1])
        total = sum(hits.values())
        row.append(c + (round(255 * total / (S * S)),) if total else (0, 0, 0, 0))
    px.append(row)
png(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'icons', 'projectTreeSynchronizedItem.png'), px)
