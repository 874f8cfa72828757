#!/usr/bin/env python3
"""Runs one shard of a Qt Test program: test_shard.py <k> <n> <program> [--each <function>...].

A long test becomes n ctest entries (zorna_test_shards() in cmake/Zorna.cmake) that run side by
side. The program's items (each row of a function with a data table, each function without one)
are dealt out in turn: shard k runs items i with i % n == k - 1, selected by Qt Test's
function:tag arguments, so that the shards together run every item once. A function named after
--each runs whole in every shard and takes its own share of its work (a fuzz's seeds) from
ZORNA_TEST_SHARD="k/n" (tests/support/testShard.h), which the shard's process has.
"""
import os
import subprocess
import sys


def listing(program, option):
    done = subprocess.run([program, option], stdout=subprocess.PIPE)
    if done.returncode != 0:
        sys.stdout.buffer.write(done.stdout)
        sys.exit('%s %s failed (exit %d)' % (program, option, done.returncode))
    return done.stdout.decode('utf-8', 'surrogateescape').split('\n')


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
