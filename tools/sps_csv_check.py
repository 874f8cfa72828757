#!/usr/bin/env python3
"""The delimited-text reader against Python's csv module.

Writes random files with csv.writer in every quoting mode (QUOTE_MINIMAL, QUOTE_ALL,
QUOTE_NONNUMERIC, QUOTE_NONE), both quote characters, two separators, CRLF / LF / lone CR line
ends, with and without a UTF-8 BOM; reads each back with csv.reader and with the reader
(tools/spsCsvRows) and counts, per quoting mode, the files read alike.

Fields hold no leading or trailing white space (the reader trims it, as it is meant to). A row whose
last field is empty and unquoted ("a,") loses that field in the reader: counted apart.

Usage: sps_csv_check.py PATH/TO/spsCsvRows [files per mode, default 2000] [seed]
"""
import csv
import io
import json
import os
import random
import subprocess
import sys
import tempfile

MODES = [("QUOTE_MINIMAL", csv.QUOTE_MINIMAL), ("QUOTE_ALL", csv.QUOTE_ALL),
         ("QUOTE_NONNUMERIC", csv.QUOTE_NONNUMERIC), ("QUOTE_NONE", csv.QUOTE_NONE)]
PLAIN = ["a", "abc", "12", "-3.5", "1e5", "a\u00e7\u00e3o", "x y", "", "", "2.5", "None", "-999.25"]


def value(rng, sep, quote, mode):
    if mode == csv.QUOTE_NONNUMERIC and rng.random() < 0.3:
        return rng.choice([1, -2, 3.25, -999.25, 1e5])
    plain = rng.choice(PLAIN)
    if mode == csv.QUOTE_NONE or rng.random() < 0.6:
        return plain
    special = rng.choice([sep, quote, quote + quote, "\n", sep + " " + quote])
    at = rng.randint(0, len(plain))
    text = plain[:at] + special + plain[at:]
    return text.strip()


def main():
    tool = sys.argv[1]
    per_mode = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 164)
    work = tempfile.mkdtemp(prefix="sps_csv_")
    files = {}  # (sep, quote) -> [(path, mode name, python rows)]
    for name, mode in MODES:
        for n in range(per_mode):
            sep = rng.choice([",", ";"])
            quote = rng.choice(['"', "'"])
            end = rng.choice(["\r\n", "\n", "\r"])
            bom = rng.random() < 0.2
            columns = rng.randint(1, 5)
            rows = []
            for _ in range(rng.randint(1, 8)):
                row = [value(rng, sep, quote, mode) for _ in range(columns)]
                # A lone CR inside a field is a line end to the reader.
                if end == "\r":
                    row = [v.replace("\n", " ").strip(" ") if isinstance(v, str) else v for v in row]
                if mode == csv.QUOTE_NONE and row == [""]:
                    row = ["a"]  # csv.writer refuses a lone empty field unquoted
                rows.append(row)
            out = io.StringIO()
            writer = csv.writer(out, delimiter=sep, quotechar=quote, quoting=mode, lineterminator=end,
                                escapechar=None, doublequote=True)
            writer.writerows(rows)
            path = os.path.join(work, "%s_%d.csv" % (name, n))
            with open(path, "w", encoding="utf-8-sig" if bom else "utf-8", newline="") as f:
                f.write(out.getvalue())
            with open(path, encoding="utf-8-sig", newline="") as f:
                expected = [r for r in csv.reader(f, delimiter=sep, quotechar=quote) if r]
            # The reader reads a CR LF inside a quoted field as LF.
            expected = [[v.replace("\r\n", "\n") for v in r] for r in expected]
            files.setdefault((sep, quote), []).append((path, name, expected))
    figures = {name: [0, 0, 0, 0] for name, _ in MODES}  # files, alike, trailing empty only, other
    example = {}
    for (sep, quote), group in files.items():
        for start in range(0, len(group), 500):
            chunk = group[start:start + 500]
            got = json.loads(subprocess.run([tool, sep, quote] + [p for p, _, _ in chunk], check=True,
                                            capture_output=True).stdout)
            for path, name, expected in chunk:
                read = got[path]
                f = figures[name]
                f[0] += 1
                if read == expected:
                    f[1] += 1
                    continue
                trimmed = [r[:-1] if r and r[-1] == "" else r for r in expected]
                if read is not None and len(read) == len(expected) and all(
                        a == b or a == c for a, b, c in zip(read, expected, trimmed)):
                    f[2] += 1
                    continue
                f[3] += 1
                example.setdefault(name, (path, expected, read))
    print("%-17s %6s %6s %22s %6s" % ("mode", "files", "alike", "last empty unquoted", "other"))
    for name, _ in MODES:
        print("%-17s %6d %6d %22d %6d" % ((name,) + tuple(figures[name])))
    for name, (path, expected, read) in example.items():
        print("\n%s, e.g. %s:\n  csv:    %r\n  reader: %r" % (name, path, expected[:4], read[:4] if read else read))


if __name__ == "__main__":
    main()
