#!/usr/bin/env python3
"""Compiles sources one by one (syntax only), as a build without unity batches would.

A unity batch compiles eight sources as one, so a source that forgets an include still builds
when an earlier source of its batch brought it. Run this before landing a change that adds or
edits sources; it costs seconds, where a whole build without unity batches doubles the build.

  scripts/check_sources_alone.py                 sources changed since the merge base with main,
                                                 and the moc outputs of the headers changed
  scripts/check_sources_alone.py --base REV      sources changed since REV (and uncommitted ones)
  scripts/check_sources_alone.py FILE...         these sources
  scripts/check_sources_alone.py --all           every source of the build
  scripts/check_sources_alone.py --no-pch ...    any of the above, without the precompiled header

It reads the compile commands of a configured and built tree (ZORNA_BUILD_DIR, else build-ci,
else build), so generated headers (moc, forms, export headers) are there; each source is
compiled with its target's own flags and precompiled header. ZORNA_JOBS limits the jobs.

With --no-pch the precompiled header is left out of each command (its -include-pch and the
-include of the cmake_pch header), so a source that compiles only because the precompiled header
brings Qt's or the standard library's headers fails; a build without precompiled headers
(ZORNA_PCH=OFF, or a compiler without them) would fail there too.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_SUFFIXES = ('.cpp', '.c', '.cxx', '.cc')


def build_dir():
    candidates = [os.environ.get('ZORNA_BUILD_DIR'), os.path.join(TOP, 'build-ci'), os.path.join(TOP, 'build')]
    for d in candidates:
        if d and os.path.exists(os.path.join(d, 'compile_commands.json')):
            return d
    sys.exit('check_sources_alone: no compile_commands.json; build first (scripts/build.sh or scripts/test.sh)')


def commands_by_source(build):
    """Maps each source to the compile command of the batch or file that builds it."""
    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as f:
        entries = json.load(f)
    include = re.compile(r'^#include\s+"([^"]+)"')
    out = {}
    for e in entries:
        path = os.path.normpath(os.path.join(e['directory'], e['file']))
        # Split only for a source that is checked: splitting them all took 1.8 s.
        args = e.get('arguments') or e['command']
        members = [path]
        # A unity batch, a batch of tests (scripts/test_batches.py) and a unit of sources
        # optimised in CI (zorna_ci_optimised in cmake/Zorna.cmake) include their members.
        if '/Unity/unity_' in path or '/zornaTestBatch/' in path or '/zornaOptimised/' in path:
            members = []
            with open(path, encoding='utf-8') as u:
                for line in u:
                    m = include.match(line)
                    if m and (m.group(1).endswith(SOURCE_SUFFIXES) or '/zornaTestBatch/' not in path):
                        members.append(os.path.normpath(m.group(1)))
        for m in members:
            out.setdefault(m, (e['directory'], args, path))
            # A batch's moc outputs (zorna_mocs_in_unity in cmake/ZornaBuild.cmake): each moc_X.cpp
            # of the target's mocs_compilation.cpp, with the batch's command.
            if '/zornaMocs/' in m and os.path.isfile(m):
                for moc in moc_outputs(m):
                    out.setdefault(moc, (e['directory'], args, path))
    return out


def moc_outputs(unit):
    """The moc_X.cpp files a target's moc unit includes through its mocs_compilation.cpp."""
    include = re.compile(r'^#include\s+"([^"]+)"')
    found = []
    with open(unit, encoding='utf-8') as u:
        compilations = [m.group(1) for m in map(include.match, u) if m]
    for c in compilations:
        c = os.path.normpath(os.path.join(os.path.dirname(unit), c))
        try:
            with open(c, encoding='utf-8') as f:
                for m in map(include.match, f):
                    if m and os.path.basename(m.group(1)).startswith('moc_'):
                        found.append(os.path.normpath(os.path.join(os.path.dirname(c), m.group(1))))
        except OSError:
            pass
    return found


def is_pch_file(path):
    """A precompiled header CMake makes for a target: cmake_pch.hxx, .hxx.pch, .hxx.gch..."""
    return os.path.basename(path).startswith('cmake_pch.')


def without_pch(args):
    """The command without the precompiled header: Clang's -Xclang -include-pch -Xclang FILE and
    -Xclang -include -Xclang cmake_pch.hxx, GCC's -include cmake_pch.hxx, and -Winvalid-pch."""
    out = []
    i = 0
    while i < len(args):
        a = args[i]
        if (a == '-Xclang' and i + 3 < len(args) and args[i + 1] in ('-include-pch', '-include')
                and args[i + 2] == '-Xclang' and is_pch_file(args[i + 3])):
            i += 4
            continue
        if a in ('-include-pch', '-include') and i + 1 < len(args) and is_pch_file(args[i + 1]):
            i += 2
            continue
        if (a.startswith('-include') and not a.startswith('-include-pch') and len(a) > len('-include')
                and is_pch_file(a[len('-include'):])):
            i += 1
            continue
        if a == '-Winvalid-pch':
            i += 1
            continue
        out.append(a)
        i += 1
    return out


def syntax_command(args, batch, source, pch=True):
    """The batch's command with the source in place of the batch, checked for syntax only;
    without its precompiled header when pch is false."""
    if not pch:
        args = without_pch(args)
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ('-o', '-MF', '-MT', '-MQ'):
            skip = True
            continue
        if a in ('-MD', '-MMD', '-c'):
            continue
        if os.path.normpath(a) == batch:
            continue
        out.append(a)
    if out and os.path.basename(out[0]) in ('ccache', 'sccache'):
        out = out[1:]
    return out + ['-fsyntax-only', source]


def changed_files(base=None):
    """(base, files): the merge base with main (None on main itself or without one) and the files
    changed since it, committed or not, relative to the top folder."""
    def git(*a):
        return subprocess.run(['git', '-C', TOP] + list(a), capture_output=True, text=True).stdout.split()
    # A fresh clone's index marks the files written in its last second as possibly changed, and
    # every diff then reads them all again (0.2 s each: two a header check's part) until the
    # index is written anew; a refresh writes it, and fails harmlessly while another holds it.
    subprocess.run(['git', '-C', TOP, 'update-index', '-q', '--refresh'], capture_output=True)
    if not base:
        head = subprocess.run(['git', '-C', TOP, 'rev-parse', 'HEAD'], capture_output=True, text=True).stdout.strip()
        for ref in ('origin/main', 'main'):
            mb = subprocess.run(['git', '-C', TOP, 'merge-base', 'HEAD', ref], capture_output=True, text=True)
            if mb.returncode == 0 and mb.stdout.strip() != head:
                base = mb.stdout.strip()
                break
    names = set(git('diff', '--name-only', '--diff-filter=AMR', base or 'HEAD'))
    names |= set(git('diff', '--name-only', '--diff-filter=AMR'))
    names |= set(git('ls-files', '--others', '--exclude-standard'))
    return base, sorted(names)


def changed_sources(base, table=None):
    """The changed sources, and the moc output of each changed header: a moc output compiles in
    its target's batch after the other moc outputs, so a header whose signals name a type it only
    declares builds there and fails wherever the batch changes."""
    names = changed_files(base)[1]
    out = [os.path.join(TOP, n) for n in names if n.endswith(SOURCE_SUFFIXES)]
    headers = {'moc_' + os.path.basename(n)[:-2] + '.cpp' for n in names if n.endswith('.h')}
    if table and headers:
        out += sorted(s for s in table if os.path.basename(s) in headers and '_autogen' + os.sep in s)
    return out


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('files', nargs='*')
    p.add_argument('--base')
    p.add_argument('--all', action='store_true')
    p.add_argument('--no-pch', action='store_true',
                   help='compile without the precompiled header, so each source must include what it uses')
    o = p.parse_args()
    build = build_dir()
    table = commands_by_source(build)
    if o.all:
        sources = sorted(s for s in table if not s.startswith(os.path.abspath(build) + os.sep))
    elif o.files:
        sources = [os.path.normpath(os.path.abspath(f)) for f in o.files]
    else:
        sources = changed_sources(o.base, table)
    missing = [s for s in sources if s not in table]
    sources = [s for s in sources if s in table]
    for s in missing:
        # A source outside the build (a script's data, a file of a disabled target) has no flags.
        print('check_sources_alone: not built, skipped: ' + os.path.relpath(s, TOP))
    if not sources:
        print('check_sources_alone: no sources to check')
        return 0

    def check(source):
        directory, args, batch = table[source]
        if isinstance(args, str):
            args = shlex.split(args)
        r = subprocess.run(syntax_command(args, batch, source, not o.no_pch), cwd=directory, capture_output=True, text=True)
        return source, r.returncode, r.stderr

    jobs = int(os.environ.get('ZORNA_JOBS') or os.cpu_count() or 2)
    failed = 0
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for source, code, err in pool.map(check, sources):
            if code != 0:
                failed += 1
                print('FAILED ' + os.path.relpath(source, TOP))
                print(err.rstrip())
    print('check_sources_alone: %d of %d sources compile on their own%s'
          % (len(sources) - failed, len(sources), ' without the precompiled header' if o.no_pch else ''))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
