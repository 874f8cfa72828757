#!/usr/bin/env python3
"""The tests' own folder, and the check that the tests wrote nowhere else.

  test_sandbox.py snapshot BUILD    lists what the checkout and the build's shared folders hold
  test_sandbox.py compare BUILD     after the tests: reports each file of those that the tests
                                    added, changed or removed, what they left in the home folder
                                    they were given, and each test that does not run in the
                                    tests' folder; then removes that folder

scripts/test.sh runs the first before ctest and the second after it. The tests' folder (TMPDIR
and HOME of each test, see zorna_test_sandbox in cmake/Zorna.cmake) is on a RAM-backed file
system where the machine has one, so that a test's syncs do not wait for a busy disk.
"""
import json
import os
import shutil
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIXTURE = 'zorna_test_sandbox'


def sandbox_of(build):
    with open(os.path.join(build, 'zorna-test-sandbox.txt'), encoding='utf-8') as f:
        return f.read().strip()


def listing(build, sandbox):
    """Each file's path with its size and time of change: the checkout without its .git and its
    build folders; of the build tree, the folders that tests share (bin/, lib/, config/), and the
    files and folders at its top and at the top of each test folder (the tests' working folders)."""
    build = os.path.realpath(build)
    sandbox = os.path.realpath(sandbox)
    out = {}

    def add(path):
        try:
            st = os.lstat(path)
        except OSError:
            return
        out[path] = [st.st_size, st.st_mtime_ns]

    def walk(top):
        for root, dirs, files in os.walk(top):
            real = os.path.realpath(root)
            dirs[:] = [d for d in dirs if d != '.git' and os.path.join(real, d) not in (build, sandbox)
                       and not os.path.exists(os.path.join(real, d, 'CMakeCache.txt'))]
            for f in files:
                add(os.path.join(real, f))

    def files_in(folder):
        try:
            entries = os.scandir(folder)
        except OSError:
            return
        with entries:
            for e in entries:
                if e.is_dir(follow_symlinks=False):
                    out[e.path + '/'] = 'folder'
                elif not e.name.startswith('.ninja'):
                    add(e.path)

    walk(TOP)
    for shared in ('bin', 'lib', 'config'):
        walk(os.path.join(build, shared))
    files_in(build)
    tests = os.path.join(build, 'tests')
    files_in(tests)
    if os.path.isdir(tests):
        for d in os.listdir(tests):
            files_in(os.path.join(tests, d))
    return out


def tests_outside(build):
    """Tests that do not require the fixture that points them into the tests' folder."""
    text = subprocess.run(['ctest', '--show-only=json-v1'], cwd=build, check=True,
                          capture_output=True, text=True).stdout
    outside = []
    for t in json.loads(text).get('tests', []):
        props = {p['name']: p['value'] for p in t.get('properties', [])}
        if FIXTURE not in props.get('FIXTURES_REQUIRED', []) and FIXTURE not in props.get('FIXTURES_SETUP', []):
            outside.append(t['name'])
    return outside


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ('snapshot', 'compare'):
        sys.exit(__doc__)
    mode, build = sys.argv[1:]
    sandbox = sandbox_of(build)
    state = os.path.join(build, 'Testing', 'sandbox-listing.json')
    if mode == 'snapshot':
        os.makedirs(os.path.dirname(state), exist_ok=True)
        with open(state, 'w', encoding='utf-8') as f:
            json.dump(listing(build, sandbox), f)
        return 0
    try:
        with open(state, encoding='utf-8') as f:
            before = json.load(f)
    except OSError:
        sys.exit('test_sandbox: no listing from before the tests')
    after = listing(build, sandbox)
    problems = []
    for p in sorted(set(before) | set(after)):
        if p not in after:
            problems.append('removed ' + p)
        elif p not in before:
            problems.append('added   ' + p)
        elif before[p] != after[p]:
            problems.append('changed ' + p)
    home = os.path.join(sandbox, 'home')
    for root, _dirs, files in os.walk(home):
        problems += ['in home ' + os.path.relpath(os.path.join(root, f), home) for f in files]
    problems += ['outside the tests\' folder: ' + t for t in tests_outside(build)]
    shutil.rmtree(sandbox, ignore_errors=True)
    if problems:
        print('test_sandbox: tests wrote outside their temporary folders:')
        print('\n'.join(problems))
        return 1
    print('test_sandbox: the tests wrote only in their temporary folders')
    return 0


if __name__ == '__main__':
    sys.exit(main())
