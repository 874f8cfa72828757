#!/usr/bin/env python3
"""Draws the program's own projection illustrations (242 x 156 PNG) into resources/maps/projection.

Each picture is the graticule (every 15 degrees) of the world, or of the projection's usual extent,
drawn through a simple forward formula of the projection family. Run from the repository root;
the PNGs are committed.
"""
import math
import os
import struct
import zlib

W, H = 242, 156
R = math.radians


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))


def plate(lon, lat):
    return lon, lat


def mercator(lon, lat):
    lat = max(min(lat, R(80)), R(-80))
    return lon, math.log(math.tan(math.pi / 4 + lat / 2))


def miller(lon, lat):
    return lon, 1.25 * math.log(math.tan(math.pi / 4 + 0.4 * lat))


def equal_area(lon, lat):
    return lon, math.sin(lat) * 1.6


def sinusoidal(lon, lat):
    return lon * math.cos(lat), lat


def mollweide(lon, lat):
    t = lat
    for _ in range(20):
        d = (2 * t + math.sin(2 * t) - math.pi * math.sin(lat)) / (2 + 2 * math.cos(2 * t) + 1e-12)
        t -= d
    return 2 * math.sqrt(2) / math.pi * lon * math.cos(t), math.sqrt(2) * math.sin(t)


def robinson_like(lon, lat):
    return lon * (0.55 + 0.45 * math.cos(lat)), lat * 0.85


def conic(lon, lat, n=0.6, scale=1.0):
    rho = (math.pi / 2 - lat) * scale + 0.3
    theta = n * lon
    return rho * math.sin(theta), -rho * math.cos(theta)


def polyconic(lon, lat):
    if abs(lat) < 1e-6:
        return lon, 0.0
    e = lon * math.sin(lat)
    return math.sin(e) / math.tan(lat), lat + (1 - math.cos(e)) / math.tan(lat)


def bonne(lon, lat, p1=R(45)):
    c = 1 / math.tan(p1) + p1
    rho = c - lat
    e = lon * math.cos(lat) / rho if rho else 0
    return rho * math.sin(e), 1 / math.tan(p1) - rho * math.cos(e)


def azimuthal(kind):
    def f(lon, lat):
        c = math.acos(max(-1.0, min(1.0, math.cos(lat) * math.cos(lon))))
        if kind == "ortho" and c > math.pi / 2:
            return None
        if kind == "gnomonic" and c > R(65):
            return None
        if kind == "stereo" and c > R(120):
            return None
        k = {"equi": c / math.sin(c) if c else 1, "ortho": 1, "stereo": 2 / (1 + math.cos(c)),
             "gnomonic": 1 / math.cos(c)}[kind]
        return k * math.cos(lat) * math.sin(lon), k * math.sin(lat)
    return f


def polar(lon, lat):
    if lat < R(10):
        return None
    rho = math.tan(math.pi / 4 - lat / 2)
    return rho * math.sin(lon), -rho * math.cos(lon)


def transverse(lon, lat):
    if abs(lon) > R(60):
        return None
    b = math.cos(lat) * math.sin(lon)
    if abs(b) >= 0.999:
        return None
    return 0.5 * math.log((1 + b) / (1 - b)), math.atan2(math.tan(lat), math.cos(lon))


def cassini(lon, lat):
    if abs(lon) > R(60):
        return None
    return math.asin(math.cos(lat) * math.sin(lon)), math.atan2(math.tan(lat), math.cos(lon))


def vandergrinten(lon, lat):
    x, y = sinusoidal(lon, lat)
    r = math.hypot(lon, lat) / math.pi
    return x * (1 + 0.2 * r), lat * (1 + 0.25 * r)


def goode(lon, lat):
    if abs(lat) < R(40):
        return sinusoidal(lon, lat)
    x, y = mollweide(lon, lat)
    return x * 1.1, y * 1.2


def eckert(lon, lat):
    return lon * (1 - abs(lat) / math.pi), lat


def two_point(lon, lat):
    return azimuthal("equi")(lon * 0.9, lat)


PICTURES = {
    "Albers": lambda lo, la: conic(lo, la, 0.55),
    "Cylindrical": equal_area,
    "Lambert": lambda lo, la: conic(lo, la, 0.7, 0.8) if la > R(-30) else None,
    "Mercator": mercator,
    "Polyconic": polyconic,
    "UTM": transverse,
    "Azimuthal": azimuthal("equi"),
    "Bonne": bonne,
    "Cassini": cassini,
    "Eckert": eckert,
    "EquidistantConic": lambda lo, la: conic(lo, la, 0.5),
    "GallStereograpic": lambda lo, la: (lo, 1.7 * math.tan(la / 2)),
    "Gauss": transverse,
    "Gnomonic": azimuthal("gnomonic"),
    "GoodeHomolosine": goode,
    "IMWPolyconic": lambda lo, la: polyconic(lo * 0.8, la),
    "Krovak": lambda lo, la: conic(lo, la, 0.9, 0.7) if la > R(0) and abs(lo) < R(90) else None,
    "Miller": miller,
    "Mollweide": mollweide,
    "ObliqueStereographic": lambda lo, la: azimuthal("stereo")(lo, la - R(30)),
    "Orthographic": azimuthal("ortho"),
    "PolarStereographic": polar,
    "Robinson": robinson_like,
    "Sinusoidal": sinusoidal,
    "Stereographic": azimuthal("stereo"),
    "TransverseMercator": transverse,
    "TwoPointEquidistant": two_point,
    "VanDerGrinten": vandergrinten,
    "defaultProjectionImage": plate,
}

BACKGROUND = (255, 255, 255)
LINE = (40, 80, 160)
EQUATOR = (200, 40, 40)


def draw(projection):
    def function(lon, lat):
        try:
            return projection(lon, lat)
        except (ValueError, ZeroDivisionError):
            return None

    points = []  # (x, y, colour)
    steps = [R(v) for v in range(-180, 181, 1)]
    for lat_deg in range(-75, 76, 15):
        for lon in steps:
            points.append((function(lon, R(lat_deg)), EQUATOR if lat_deg == 0 else LINE))
    for lon_deg in range(-180, 181, 15):
        for lat_deg in range(-89, 90):
            points.append((function(R(lon_deg), R(lat_deg)), EQUATOR if lon_deg == 0 else LINE))
    good = [(p, c) for p, c in points if p is not None and all(math.isfinite(v) for v in p)]
    xs = [p[0] for p, _ in good]
    ys = [p[1] for p, _ in good]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    scale = min((W - 12) / ((x1 - x0) or 1), (H - 12) / ((y1 - y0) or 1))
    pixels = [bytearray(BACKGROUND * W) for _ in range(H)]
    for (x, y), colour in good:
        px = int(round(W / 2 + (x - (x0 + x1) / 2) * scale))
        py = int(round(H / 2 - (y - (y0 + y1) / 2) * scale))
        if 0 <= px < W and 0 <= py < H:
            pixels[py][px * 3:px * 3 + 3] = bytes(colour)
    return pixels


def main():
    folder = os.path.join("resources", "maps", "projection")
    os.makedirs(folder, exist_ok=True)
    for name, function in PICTURES.items():
        png(os.path.join(folder, name + ".png"), draw(function))


if __name__ == "__main__":
    main()
