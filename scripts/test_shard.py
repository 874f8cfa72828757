#!/usr/bin/env python3
"""Runs one shard of a Qt Test program: test_shard.py <k> <n> <program> [--each <function>...].

A long test becomes n ctest entries (zorna_test_shards() in cmake/Zorna.cmake) that run side by
side. The program's items (each row of a function with a data table, each function without one)
are dealt out in turn: shard k runs items i with i % n == k - 1, selected by Qt Test's
function:tag arguments, so that the shards together run every item once. A function named after
--each runs whole in every shard and takes its own share of its work (a fuzz's seeds) from
ZORNA_TEST_SHARD="k/n" (tests/support/testShard.h), which the shard's process has.
"""
import fcntl
import os
import subprocess
import sys
import time
import zlib


def run_listing(program, option):
    done = subprocess.run([program, option], stdout=subprocess.PIPE)
    if done.returncode != 0:
        sys.stdout.buffer.write(done.stdout)
        sys.exit('%s %s failed (exit %d)' % (program, option, done.returncode))
    return done.stdout


def keep(kept, out, folder):
    """Keeps a listing for the run's other shards; one that cannot be written is only not shared."""
    try:
        with open(kept + '.new', 'wb') as f:
            f.write(out)
        os.replace(kept + '.new', kept)
    except OSError:
        return
    # Those of earlier runs go.
    for name in os.listdir(folder):
        if name.startswith('zorna-shard-listing-'):
            try:
                if time.time() - os.stat(os.path.join(folder, name)).st_mtime > 600:
                    os.remove(os.path.join(folder, name))
            except OSError:
                pass


def listing(program, option):
    """The program's -functions or -datatags lines. The shards of a program list the same and
    run side by side: the first lists, the others wait for it and read its list, kept in the
    temporary folder for the shards of one run (one parent, a few minutes), under the program's
    name, its file's identity and the environment (a program built again lists anew, and so does
    the next run, whose data tables may read other files)."""
    info = os.stat(program)
    # Cheap to import, unlike hashlib and tempfile (a fifth of this script's start).
    places = repr((os.path.abspath(program), sorted(os.environ.items()))).encode('utf-8', 'surrogateescape')
    folder = os.environ.get('TMPDIR') or '/tmp'
    kept = os.path.join(folder, 'zorna-shard-listing-%d-%s-%d-%d-%d-%d-%08x-%08x%s' % (
        os.getppid(), os.path.basename(program), info.st_dev, info.st_ino, info.st_size, info.st_mtime_ns,
        zlib.crc32(places), zlib.adler32(places), option))
    try:
        lock = open(kept + '.lock', 'a')
    except OSError:
        # A temporary folder that takes no file: this shard lists the program itself.
        lock = None
    if lock is None:
        out = run_listing(program, option)
    else:
        with lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            try:
                if time.time() - os.stat(kept).st_mtime > 600:
                    raise OSError('old')
                with open(kept, 'rb') as f:
                    out = f.read()
            except OSError:
                out = run_listing(program, option)
                keep(kept, out, folder)
    return out.decode('utf-8', 'surrogateescape').split('\n')


def items(program):
    """The program's items in its order: 'function' or 'function:tag'."""
    functions = [line[:-2] for line in listing(program, '-functions') if line.endswith('()')]
    known = set(functions)
    found = []
    seen = set()
    for line in listing(program, '-datatags'):
        parts = line.split(' ', 2)
        if len(parts) < 2 or parts[1] not in known:
            continue
        function = parts[1]
        # Rows of a global data table as well: the function whole.
        if len(parts) == 2 or ' __global__ ' in ' ' + parts[2]:
            item = function
        else:
            item = function + ':' + parts[2]
        if item not in seen:
            seen.add(item)
            found.append(item)
    # A function the tags did not list still runs, whole.
    listed = {item.split(':', 1)[0] for item in found}
    found += [f for f in functions if f not in listed]
    return found


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    k, n, program = int(argv[1]), int(argv[2]), argv[3]
    each = argv[5:] if len(argv) > 4 and argv[4] == '--each' else []
    if not 1 <= k <= n:
        sys.exit('shard %d of %d: no such shard' % (k, n))
    dealt = [item for item in items(program) if item.split(':', 1)[0] not in each]
    mine = [f for f in each] + [item for i, item in enumerate(dealt) if i % n == k - 1]
    if not mine:
        # Without arguments the program would run everything.
        print('shard %d of %d of %s: nothing to run' % (k, n, os.path.basename(program)))
        return 0
    env = dict(os.environ, ZORNA_TEST_SHARD='%d/%d' % (k, n))
    sys.stdout.flush()
    os.execve(program, [program] + mine, env)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
