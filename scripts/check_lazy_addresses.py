#!/usr/bin/env python3
"""Fails where an object of the build takes the address of a function loaded lazily.

  scripts/check_lazy_addresses.py BUILD SYMBOLS...

The stubs of cmake/lazyLibrary.cmake stand for the library's functions in calls; an address taken
of one is the stub's, not the function's, and a library comparing the pointers it is handed
(GDAL's warper recognises its own transformer) then takes another road. Such a use must go through
LAZY_FUNCTION (lazyLibrary.h). Every object under BUILD that references one is read with readelf: a relocation
against a listed symbol other than a call's or a jump's (R_X86_64_PLT32) is reported with its
object.
"""
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def names(files):
    found = set()
    for path in files:
        with open(path) as f:
            for line in f:
                line = line.strip()
                if line and not line.startswith('#'):
                    found.add(line)
    return found


def objects(build):
    for root, dirs, files in os.walk(build):
        dirs[:] = [d for d in dirs if d not in ('_deps', 'Testing')]
        for f in files:
            if f.endswith('.o'):
                yield os.path.join(root, f)


def addresses(path, symbols):
    # The symbol table first (short): most objects reference none of the library's functions.
    undefined = subprocess.run(['nm', '-u', path], capture_output=True, text=True).stdout.split()
    if not symbols.intersection(undefined):
        return path, []
    out = subprocess.run(['readelf', '-rW', path], capture_output=True, text=True).stdout
    taken = []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 5 and parts[2].startswith('R_X86_64_') and parts[4] in symbols:
            # Calls and jumps are given PLT32; a lea (PC32), a load from the GOT or a pointer in
            # data takes the address.
            if parts[2] != 'R_X86_64_PLT32':
                taken.append((parts[4], parts[2]))
    return path, taken


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    symbols = names(sys.argv[2:])
    paths = list(objects(sys.argv[1]))
    if not paths:
        print('check_lazy_addresses: no objects under %s' % sys.argv[1])
        return 2
    bad = []
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for path, taken in pool.map(lambda p: addresses(p, symbols), paths):
            for symbol, kind in taken:
                bad.append('%s: the address of %s (%s); use LAZY_FUNCTION' % (os.path.relpath(path, sys.argv[1]),
                                                                               symbol, kind))
    for line in sorted(set(bad)):
        print(line)
    print('check_lazy_addresses: %d objects, %d addresses of lazily loaded functions taken' % (len(paths), len(bad)))
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
