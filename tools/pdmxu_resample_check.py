#!/usr/bin/env python3
"""Checks pdmxu_resample's grid against numpy.interp on the same converted depths.

Usage: pdmxu_resample_check.py SOURCE.csv GRID.csv
SOURCE.csv is the tool's --source output (depth_m,value with NA), GRID.csv its standard output.
Where neither bracketing source sample is NA the values must agree to 1e-9; outside the source
the grid must hold NA. Prints the counts and exits 1 on a disagreement.
"""
import csv
import sys

import numpy as np


def read(path):
    with open(path) as f:
        rows = list(csv.reader(f))[1:]
    depths = np.array([float(r[0]) for r in rows])
    values = np.array([np.nan if r[1] == "NA" else float(r[1]) for r in rows])
    return depths, values


def main():
    sd, sv = read(sys.argv[1])
    gd, gv = read(sys.argv[2])
    compared = outside = beside_na = bad = 0
    for d, v in zip(gd, gv):
        if d < sd[0] or d > sd[-1]:
            outside += 1
            if not np.isnan(v):
                bad += 1
                print("outside the source but not NA:", d, v)
            continue
        hi = int(np.searchsorted(sd, d, side="left"))
        lo = max(hi - 1, 0)
        if np.isnan(sv[lo]) or np.isnan(sv[hi]):
            beside_na += 1
            continue
        expected = np.interp(d, sd, sv)
        compared += 1
        if abs(expected - v) > 1e-9:
            bad += 1
            print("disagrees at", d, v, expected)
    print(f"compared {compared}, beside an NA sample {beside_na}, outside the source {outside}, disagreeing {bad}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
