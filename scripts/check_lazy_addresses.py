#!/usr/bin/env python3
"""Fails where an object of the build takes the address of a function loaded lazily.

  scripts/check_lazy_addresses.py BUILD SYMBOLS...

The stubs of cmake/lazyLibrary.cmake stand for the library's functions in calls; an address taken
of one is the stub's, not the function's, and a library comparing the pointers it is handed
(GDAL's warper recognises its own transformer) then takes another road. Such a use must go through
LAZY_FUNCTION (lazyLibrary.h). Every object under BUILD is read: a relocation (outside the debug
sections) against a listed undefined symbol other than a call's or a jump's (R_X86_64_PLT32) is
reported with its object.
"""
import os
import struct
import sys
from concurrent.futures import ThreadPoolExecutor

# x86-64 relocation types by number, for the report.
KINDS = {1: 'R_X86_64_64', 2: 'R_X86_64_PC32', 4: 'R_X86_64_PLT32', 9: 'R_X86_64_GOTPCREL',
         10: 'R_X86_64_32', 11: 'R_X86_64_32S', 24: 'R_X86_64_PC64', 41: 'R_X86_64_GOTPCRELX',
         42: 'R_X86_64_REX_GOTPCRELX'}
PLT32 = 4
SHT_SYMTAB = 2
SHT_RELA = 4
SHN_XINDEX = 0xffff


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
            path = os.path.join(root, f)
            # Empty: a compile for syntax only (the benchmarks of the CI build type), linked nowhere.
            if f.endswith('.o') and os.path.getsize(path) > 0:
                yield path


def addresses(path, symbols, encoded):
    # The object is read in this process (one nm and one readelf a file cost most of the check on
    # two busy cores, readelf printing every debug relocation): the string table first, as most
    # objects name none of the library's functions.
    with open(path, 'rb') as f:
        data = f.read()
    if data[:4] != b'\x7fELF' or data[4] != 2 or data[5] != 1:
        raise SystemExit('check_lazy_addresses: %s is not a little-endian 64-bit object' % path)
    shoff, = struct.unpack_from('<Q', data, 0x28)
    shentsize, shnum, shstrndx = struct.unpack_from('<HHH', data, 0x3A)
    # An object of 65,280 sections or more (a large unity batch) keeps their count in the first
    # section header's size and the names' index in its link (the ELF extended numbering).
    first = struct.unpack_from('<IIQQQQIIQQ', data, shoff)
    if shnum == 0:
        shnum = first[5]
    if shstrndx == SHN_XINDEX:
        shstrndx = first[6]
    sections = [struct.unpack_from('<IIQQQQIIQQ', data, shoff + i * shentsize) for i in range(shnum)]
    shstr = sections[shstrndx]

    def section_name(sh):
        start = shstr[4] + sh[0]
        return data[start:data.index(b'\0', start)]

    taken = []
    for index, sh in enumerate(sections):
        if sh[1] != SHT_SYMTAB:
            continue
        strtab = sections[sh[6]]
        strings = data[strtab[4]:strtab[4] + strtab[5]]
        if encoded.isdisjoint(strings.split(b'\0')):
            continue
        # Only undefined symbols of the list matter; a symbol's index is its place in the table.
        wanted = {}
        for i, (st_name, _, _, st_shndx, _, _) in enumerate(struct.iter_unpack('<IBBHQQ', data[sh[4]:sh[4] + sh[5]])):
            if st_shndx == 0 and st_name:
                name = strings[st_name:strings.index(b'\0', st_name)]
                if name in encoded:
                    wanted[i] = name.decode()
        if not wanted:
            continue
        for rela in sections:
            if rela[1] != SHT_RELA or rela[6] != index or section_name(rela).startswith(b'.rela.debug'):
                continue
            for _, info, _ in struct.iter_unpack('<QQq', data[rela[4]:rela[4] + rela[5]]):
                symbol = wanted.get(info >> 32)
                # Calls and jumps are given PLT32; a lea (PC32), a load from the GOT or a pointer
                # in data takes the address.
                if symbol is not None and (info & 0xffffffff) != PLT32:
                    kind = info & 0xffffffff
                    taken.append((symbol, KINDS.get(kind, 'type %d' % kind)))
    return path, taken


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    symbols = names(sys.argv[2:])
    encoded = {s.encode() for s in symbols}
    paths = list(objects(sys.argv[1]))
    if not paths:
        print('check_lazy_addresses: no objects under %s' % sys.argv[1])
        return 2
    bad = []
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for path, taken in pool.map(lambda p: addresses(p, symbols, encoded), paths):
            for symbol, kind in taken:
                bad.append('%s: the address of %s (%s); use LAZY_FUNCTION' % (os.path.relpath(path, sys.argv[1]),
                                                                               symbol, kind))
    for line in sorted(set(bad)):
        print(line)
    print('check_lazy_addresses: %d objects, %d addresses of lazily loaded functions taken' % (len(paths), len(bad)))
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
