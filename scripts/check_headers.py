#!/usr/bin/env python3
"""Builds the public-header checks (tests/CMakeLists.txt, test check_headers).

  scripts/check_headers.py BUILD          the headers a branch can have broken
  scripts/check_headers.py BUILD --all    every public header (ZORNA_HEADER_CHECK=all too)

A header stops compiling alone only when it or a project header it includes changes, or when
what builds it changes (the build files, the precompiled headers' lists, the machine's packages).
So in a branch the check builds the headers changed since the merge base with main, those whose
forms (.ui) changed, and every header that includes one of them, directly or not: a header that
relied on an include dropped from another is among them. It checks all of them when the build
files, this script or the setup change, when no merge base is found, and on main itself, so the
whole check runs in CI whenever its answer could differ from the last full one. The full check
costs about 120 s of processor time, a thirteenth of a cold CI run; a branch's, seconds.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_sources_alone import TOP, changed_files  # noqa: E402

# What builds every check: a change here may break headers none of which changed.
BUILD_SETUP = re.compile(r'(^|/)CMakeLists\.txt$|^cmake/|^scripts/(check_headers|clang_header_check|setup)\.py$'
                         r'|^scripts/(setup|build)\.sh$')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
OBJECT = re.compile(r'^(tests/CMakeFiles/[^/]+_header_check\.dir/headerCheck/[^/]+/([^/]+)\.cpp\.o):')


def check_objects(build):
    """Header name (without .h) -> the objects that check it."""
    out = subprocess.run(['ninja', '-C', build, '-t', 'targets', 'all'], capture_output=True, text=True,
                         check=True).stdout
    objects = {}
    for line in out.splitlines():
        m = OBJECT.match(line)
        if m:
            objects.setdefault(m.group(2), []).append(m.group(1))
    return objects


def includers():
    """Header name -> names of the project headers that include it."""
    users = {}
    for folder in ('fonte',):
        for root, _, files in os.walk(os.path.join(TOP, folder)):
            for f in files:
                if not f.endswith('.h'):
                    continue
                with open(os.path.join(root, f), encoding='utf-8', errors='replace') as h:
                    for line in h:
                        m = INCLUDE.match(line)
                        if m:
                            users.setdefault(os.path.basename(m.group(1)), set()).add(f)
    return users


def affected(changed):
    """The header names the changed files can have broken: themselves and their includers."""
    todo = []
    for path in changed:
        name = os.path.basename(path)
        if name.endswith('.h'):
            todo.append(name)
        elif name.endswith('.ui'):
            todo.append('ui_' + name[:-3] + '.h')
    users = includers()
    seen = set(todo)
    while todo:
        for user in users.get(todo.pop(), ()):
            if user not in seen:
                seen.add(user)
                todo.append(user)
    return {n[:-2] for n in seen if n.endswith('.h')}


def main():
    args = sys.argv[1:]
    if not args:
        print(__doc__)
        return 2
    build = os.path.abspath(args[0])
    objects = check_objects(build)
    everything = '--all' in args or os.environ.get('ZORNA_HEADER_CHECK') == 'all'
    why = 'asked for'
    if not everything:
        base, changed = changed_files()
        setup = [c for c in changed if BUILD_SETUP.search(c)]
        if base is None:
            everything, why = True, 'no branch of main to compare with'
        elif setup:
            everything, why = True, 'the build setup changed (%s)' % ', '.join(setup[:3])
    if everything:
        names = sorted(objects)
        print('check_headers: every public header: %s' % why)
    else:
        names = sorted(affected(changed) & set(objects))
        print('check_headers: %d of %d public headers changed or include a changed one%s'
              % (len(names), len(objects), ': ' + ' '.join(names[:20]) if names else ''))
        if not names:
            return 0
    targets = [o for n in names for o in objects[n]]
    cmd = ['cmake', '--build', build]
    jobs = os.environ.get('ZORNA_JOBS')
    if jobs:
        cmd += ['-j', jobs]
    return subprocess.run(cmd + ['--target'] + targets).returncode


if __name__ == '__main__':
    sys.exit(main())
