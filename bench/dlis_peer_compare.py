#!/usr/bin/env python3
"""Whole-process DLIS read of the same files by welllog_probe and by a peer reader, in turn.

Usage: dlis_peer_compare.py --peer 'COMMAND' [--probe PATH] [--pairs N] FILE...

The peer command is run as COMMAND FILE and must print, like `welllog_probe --sums FILE`, one
line per channel: "sum LF FRAME CHANNEL COUNT BITS SUM" (BITS: the sum of the values' bit
patterns as doubles, mod 2^64, in hex). Neither the peer nor its build is part of this project:
the command names wherever it was built. Each pair runs both readers one after the other (the
order swapped from pair to pair), each under /usr/bin/time -v, with the load average read
before; both outputs are compared in the run (counts and bit sums exactly, sums to 1e-9) and a
difference ends the script with status 1. Prints each run, then per file the medians and the
ratio peer / ours of processor time (user + system) and of wall time, pair by pair.
"""

import argparse
import os
import shlex
import statistics
import subprocess
import sys
import tempfile


def timed(cmd):
    """Runs cmd under /usr/bin/time -v: (stdout, user+sys s, wall s, peak MiB, load)"""
    with open('/proc/loadavg') as f:
        load = float(f.read().split()[0])
    with tempfile.NamedTemporaryFile('r', suffix='.time') as t:
        p = subprocess.run(['/usr/bin/time', '-v', '-o', t.name] + cmd, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, text=True)
        if p.returncode != 0:
            sys.exit('%s: exit %d\n%s' % (' '.join(cmd), p.returncode, p.stderr))
        fields = {}
        for line in t.read().splitlines():
            key, _, value = line.strip().rpartition(': ')
            fields[key] = value
    wall = 0.0
    for part in fields['Elapsed (wall clock) time (h:mm:ss or m:ss)'].split(':'):
        wall = wall * 60 + float(part)
    cpu = float(fields['User time (seconds)']) + float(fields['System time (seconds)'])
    peak = int(fields['Maximum resident set size (kbytes)']) / 1024.0
    return p.stdout, cpu, wall, peak, load


def sums(text):
    out = {}
    for line in text.splitlines():
        w = line.split()
        if len(w) == 7 and w[0] == 'sum':
            out[(w[1], w[2], w[3])] = (int(w[4]), int(w[5], 16), float(w[6]))
    return out


def compare(ours, peer, path):
    a, b = sums(ours), sums(peer)
    if not a:
        return ['%s: no channel sums printed by the probe' % path]
    bad = []
    for key in sorted(set(a) | set(b)):
        if key not in a or key not in b:
            bad.append('%s: channel %s read by only one side' % (path, '/'.join(key)))
            continue
        (na, ba, sa), (nb, bb, sb) = a[key], b[key]
        if na != nb or ba != bb or abs(sa - sb) > 1e-9 * max(abs(sa), abs(sb), 1.0):
            bad.append('%s: channel %s differs: ours %d values, bits %016x, sum %.12e; peer %d, %016x, %.12e'
                       % (path, '/'.join(key), na, ba, sa, nb, bb, sb))
    return bad


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--peer', required=True, help="the peer reader's command, run as COMMAND FILE")
    ap.add_argument('--probe', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..',
                                                    'build-release', 'bin', 'welllog_probe'))
    ap.add_argument('--pairs', type=int, default=5)
    ap.add_argument('files', nargs='+')
    args = ap.parse_args()
    peer = shlex.split(args.peer)
    failed = False
    for path in args.files:
        rows = []
        for i in range(args.pairs):
            sides = [('ours', [args.probe, '--sums', path]), ('peer', peer + [path])]
            if i % 2:
                sides.reverse()
            got = {}
            for name, cmd in sides:
                got[name] = timed(cmd)
                out, cpu, wall, peak, load = got[name]
                print('%s pair %d %-4s cpu %.3f s  wall %.3f s  peak %.1f MiB  load %.1f'
                      % (os.path.basename(path), i + 1, name, cpu, wall, peak, load), flush=True)
            bad = compare(got['ours'][0], got['peer'][0], path)
            for line in bad:
                print('DIFFERENT: ' + line)
            failed = failed or bool(bad)
            rows.append(got)
        med = lambda side, k: statistics.median(r[side][k] for r in rows)
        ratio = lambda k: [r['peer'][k] / r['ours'][k] for r in rows if r['ours'][k] > 0]
        loads = [r[s][4] for r in rows for s in ('ours', 'peer')]
        cr, wr = ratio(1), ratio(2)
        print('%s: ours cpu %.3f / wall %.3f s / peak %.1f MiB; peer cpu %.3f / wall %.3f s / peak %.1f MiB; '
              'peer/ours cpu median %.1f (%.1f-%.1f), wall median %.1f (%.1f-%.1f); peak peer/ours %.2f; '
              'load %.1f-%.1f; outputs %s'
              % (path, med('ours', 1), med('ours', 2), med('ours', 3), med('peer', 1), med('peer', 2),
                 med('peer', 3), statistics.median(cr), min(cr), max(cr), statistics.median(wr), min(wr),
                 max(wr), med('peer', 3) / med('ours', 3), min(loads), max(loads),
                 'DIFFERENT' if failed else 'equal'), flush=True)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
