#!/usr/bin/env python3
"""Recomputes EASY%Ro at the base of a layer from a run report's own temperatures and compares
it with the report's present-day value.  usage: easyRoCheck.py report.txt layerName"""
import math
import sys

R = 8.3144621
MYR = 3.15576e13
WEIGHTS = [0.03, 0.03, 0.04, 0.04, 0.05, 0.05, 0.06, 0.04, 0.04, 0.07,
           0.06, 0.06, 0.06, 0.05, 0.05, 0.04, 0.03, 0.02, 0.02, 0.01]
ENERGIES = [(34 + 2 * i) * 4.1868 * 1000 for i in range(20)]
A = 1.0e13


def table_after(lines, title):
    start = lines.index(title)
    header = lines[start + 1]
    rows = []
    for line in lines[start + 3:]:
        if line.startswith("---"):
            break
        rows.append(line.split())
    return header, rows


def integral(T, E):
    x = E / (R * T)
    p = x * x + 2.334733 * x + 0.250621
    q = x * x + 3.330657 * x + 1.681534
    return T * A * (1 - p / q) * math.exp(-x)


def main():
    lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
    layer = sys.argv[2]
    header, rows = table_after(lines, "Paleo temperatura na base das camadas (degC):")
    ages = [float(a) for a in header.replace("M.yr", "").split()[2:]]
    temps = next(r for r in rows if r[1] == layer)[2:]
    _, ro_rows = table_after(lines, "Easy Ro na base (%):")
    ro_report = float(next(r for r in ro_rows if r[1] == layer)[2])
    _, surface = table_after(lines, "Paleo temperatura na interface entre sedimentos e água/ar:")
    surface = {float(r[1]): float(r[2]) for r in surface}
    # Oldest first; the first step starts from the surface temperature of its stop age.
    history = [(age, float(t)) for age, t in zip(ages, temps) if t != "nil"][::-1]
    acc = [0.0] * 20
    t1 = surface[history[0][0]] + 273.15
    prev_age = min(a for a in ages if a > history[0][0])
    for age, temp in history:
        dt = (prev_age - age) * MYR
        t2 = temp + 273.15
        for i, E in enumerate(ENERGIES):
            if abs(t2 - t1) < 1e-9:
                acc[i] += A * math.exp(-E / (R * t1)) * dt
            else:
                acc[i] += (integral(t2, E) - integral(t1, E)) / ((t2 - t1) / dt)
        t1, prev_age = t2, age
    F = sum(w * (1 - math.exp(-a)) for w, a in zip(WEIGHTS, acc))
    ro = math.exp(-1.6 + 3.7 * F)
    print("recomputed Ro %.4f %%, report %.2f %%" % (ro, ro_report))
    # The report prints temperatures with two decimals and Ro with two.
    sys.exit(0 if abs(ro - ro_report) <= 0.006 else 1)


main()
