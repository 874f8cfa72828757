#!/usr/bin/env python3
"""The probe on a real SQLite project, as a user would run it: curves dropped from W2::RUN1
onto W1::RUN1 (copy, extend), saved and reopened; undo gives back the original dump; grouping
then ungrouping gives back the values and invalid marks; the removal of a well with its data is
one undo step.

Usage: probeRoundTrip.py <tree_probe> <work folder>
"""
import csv
import io
import os
import subprocess
import sys


def run(probe, *args):
    done = subprocess.run([probe] + list(args), capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit("tree_probe %s failed: %s" % (" ".join(args), done.stderr))
    return done.stdout


def table(text):
    """The CSV part of a probe output (lines of other operations dropped), as column -> values."""
    lines = [l for l in text.splitlines() if "," in l and not l.startswith("- ")]
    rows = list(csv.reader(io.StringIO("\n".join(lines))))
    return {name: [r[i] for r in rows[1:]] for i, name in enumerate(rows[0])}


def check(condition, what):
    if not condition:
        sys.exit("FAILED: " + what)
    print("ok: " + what)


def main():
    probe, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    demo = os.path.join(work, "drop_demo.zdb")
    run(probe, "--make-demo", demo)
    original = run(probe, "--project", demo, "--dump-group", "W1::RUN1")
    drop = ["--answer", "yes", "--expand", "yes", "--drop", "W2::RUN1::GR,W2::RUN1::RHOB", "--to", "W1::RUN1", "--copy"]
    undone = run(probe, "--project", demo, *drop, "--undo", "--dump-group", "W1::RUN1")
    check(table(undone) == table(original), "an undo of the drop gives back the original dump")
    dropped = table(run(probe, "--project", demo, *drop, "--dump-group", "W1::RUN1", "--save"))
    depths = [float(v) for v in dropped["DEPT"]]
    check(depths[0] == 900 and depths[-1] == 2100 and len(depths) == 2201, "W1::RUN1 runs from 900 to 2100 m")
    check(dropped["GR_2"][100] == "22.5" and dropped["RHOB_2"][0] == "20", "the copies hold W2's values")
    check(table(run(probe, "--project", demo, "--dump-group", "W1::RUN1")) == dropped, "reopened: the same dump")

    before = table(run(probe, "--project", demo, "--dump-group", "W1::RUN1"))
    grouped = run(probe, "--project", demo, "--group", "W1::RUN1::GR,W1::RUN1::RHOB,W1::RUN1::NPHI", "--undo-texts",
                  "--save")
    check("- Agrupamento de curvas: W1::RUN1::GR e outras" in grouped, "one grouping step")
    after = table(run(probe, "--project", demo, "--ungroup", "W1::RUN1::GR", "--save", "--dump-group", "W1::RUN1"))
    same = all(after["GR_" + name] == before[name] for name in ("GR", "RHOB", "NPHI"))
    check(same and any(v.endswith("*") for v in after["GR_RHOB"]), "ungrouped: the values and invalid marks again")

    texts = run(probe, "--project", demo, "--answer", "yes", "--remove", "W1,W1::RUN1,W1::RUN1::GR_GR", "--undo-texts")
    check([l for l in texts.splitlines() if l.startswith("- ")] == ["- Remoção de objeto(s): W1"],
          "one removal step for W1 with its group and curve")


if __name__ == "__main__":
    main()
