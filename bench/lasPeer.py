#!/usr/bin/env python3
"""Whole-process LAS import against a peer reader, lasio, on the same files, alternated.

Usage: bench/lasPeer.py LASIO_DIR [--build DIR] [--pairs N] [--big] [--dir TMP]

LASIO_DIR is a folder holding the peer's package "lasio" (put on PYTHONPATH; nothing of it is
here, nor fetched). The files are bench_lasMemory's: 200,000 rows x 25 curves (49.8 MB) with 1 %
of the cells null, its wrapped form and, with --big, 2,000,000 rows (500 MB). Our side is
`bench_lasMemory --one FILE deferred sums`, the import as the wizard runs it in a process of its
own; the peer's is `python3 -c 'import lasio; lasio.read(FILE) ...'`. Both print, per column, the
rows, the non-null values and their sum; the pairs run in turn (ours, then the peer's, N times),
each timed by /usr/bin/time -v (user + sys, wall, peak resident) with the load average before it.
Exit 1 when an output differs (rows and values exactly, sums to 1e-12 of their size: the two add
in different orders), 2 when a run fails.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

PEER = r'''
import sys
import numpy as np
import lasio
l = lasio.read(sys.argv[1])
for c in l.curves:
    d = np.asarray(c.data, dtype=float)
    ok = d[~np.isnan(d)]
    print("column %s rows %d values %d sum %.17g" % (c.mnemonic, len(d), len(ok), ok.sum()))
'''


def timed(command, env=None):
    """Runs command under /usr/bin/time -v: (stdout, cpu s, wall s, peak MiB), or None. The
    processor time is the kernel's accounting of the finished process (wait4, in microseconds),
    the wall time the parent's clock around it: /usr/bin/time prints both to 10 ms only."""
    with tempfile.TemporaryFile('w+') as out, tempfile.TemporaryFile('w+') as err:
        start = time.perf_counter()
        child = subprocess.Popen(['/usr/bin/time', '-v'] + command, stdout=out, stderr=err, env=env, text=True)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
        child.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        err.seek(0)
        stdout, stderr = out.read(), err.read()
    if child.returncode != 0:
        sys.stderr.write(stderr[-2000:])
        return None
    peak = int(re.search(r'Maximum resident set size \(kbytes\): (\d+)', stderr).group(1)) / 1024
    return stdout, usage.ru_utime + usage.ru_stime, wall, peak


def columns(text):
    """The columns printed: {name upper-cased: (rows, values, sum)}."""
    found = {}
    for line in text.splitlines():
        words = line.split()
        if len(words) == 8 and words[0] == 'column':
            found[words[1].upper()] = (int(words[3]), int(words[5]), float(words[7]))
    return found


def same(ours, theirs):
    if not ours or ours.keys() != theirs.keys():
        return False
    for name, (rows, values, total) in ours.items():
        peer_rows, peer_values, peer_total = theirs[name]
        if rows != peer_rows or values != peer_values:
            return False
        if abs(total - peer_total) > 1e-12 * max(abs(total), abs(peer_total), 1.0):
            return False
    return True


def load():
    with open('/proc/loadavg') as f:
        return float(f.read().split()[0])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument('lasio', help='folder holding the package lasio')
    parser.add_argument('--build', default=os.path.join(here, '..', 'build-rel'))
    parser.add_argument('--pairs', type=int, default=5)
    parser.add_argument('--big', action='store_true')
    parser.add_argument('--dir', default=tempfile.gettempdir())
    parser.add_argument('--python', default='/usr/bin/python3')
    args = parser.parse_args()
    ours_program = os.path.join(args.build, 'bin', 'bench_lasMemory')
    env = dict(os.environ, PYTHONPATH=os.path.abspath(args.lasio))
    env.setdefault('QT_QPA_PLATFORM', 'offscreen')
    files = [('49.8 MB, 1 % null', 200000, False), ('wrapped, 1 % null', 200000, True)]
    if args.big:
        files.append(('500 MB, 1 % null', 2000000, False))
    differ = False
    print('| file | ours cpu / wall / peak | lasio cpu / wall / peak | lasio / ours cpu, wall | load |')
    print('| --- | --- | --- | --- | --- |')
    for what, rows, wrapped in files:
        path = os.path.join(args.dir, 'lasPeer-%d%s.las' % (rows, '-wrapped' if wrapped else ''))
        if subprocess.run([ours_program, '--write', path, str(rows)] + (['wrapped'] if wrapped else []),
                          env=env, stderr=subprocess.DEVNULL).returncode != 0:
            print('lasPeer: %s: the file could not be written' % what)
            return 2
        ours_runs, peer_runs, loads = [], [], []
        try:
            for _ in range(args.pairs):
                loads.append(load())
                ours = timed([ours_program, '--one', path, 'deferred', 'sums'], env)
                loads.append(load())
                theirs = timed([args.python, '-c', PEER, path], env)
                if ours is None or theirs is None:
                    print('lasPeer: %s: a run failed' % what)
                    return 2
                if not same(columns(ours[0]), columns(theirs[0])):
                    differ = True
                    print('lasPeer: %s: outputs DIFFER\n--- ours\n%s--- lasio\n%s' % (what, ours[0], theirs[0]))
                ours_runs.append(ours[1:])
                peer_runs.append(theirs[1:])
        finally:
            os.remove(path)
        med = lambda runs, i: statistics.median(r[i] for r in runs)
        cpu_ratio = [p[0] / o[0] for o, p in zip(ours_runs, peer_runs)]
        wall_ratio = [p[1] / o[1] for o, p in zip(ours_runs, peer_runs)]
        print('| %s | %.2f s / %.3f s / %.0f MiB | %.2f s / %.2f s / %.0f MiB | %.1f (%.1f-%.1f), %.1f (%.1f-%.1f) '
              '| %.1f-%.1f |' % (what, med(ours_runs, 0), med(ours_runs, 1), max(r[2] for r in ours_runs),
                                 med(peer_runs, 0), med(peer_runs, 1), max(r[2] for r in peer_runs),
                                 statistics.median(cpu_ratio), min(cpu_ratio), max(cpu_ratio),
                                 statistics.median(wall_ratio), min(wall_ratio), max(wall_ratio),
                                 min(loads), max(loads)))
        sys.stdout.flush()
    print('lasPeer: outputs %s (%d pairs a file, medians; ratios pair by pair)'
          % ('DIFFER' if differ else 'equal', args.pairs))
    return 1 if differ else 0


if __name__ == '__main__':
    sys.exit(main())
