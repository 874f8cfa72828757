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
whole check runs in CI whenever its answer could differ from the last full one.

Where the build's compiler is Clang and clang-check of the same LLVM is installed, the checks run
through it, many in one process, each header still a translation unit of its own with its
target's flags: a process per header spent a third of the full check in Clang's start, the object
and the dependency file (150 s of processor time against 93 s). A component whose
headers all passed is not checked again until a file in its include folders, its flags or its
precompiled header changes (ccache's part in the build's route). Without clang-check the build
compiles the checks' objects as before.
"""
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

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


def jobs():
    return int(os.environ.get('ZORNA_JOBS') or len(os.sched_getaffinity(0)) or 2)


def clang_check_of(compiler):
    """clang-check beside the Clang that compiles the checks (the same LLVM reads its
    precompiled headers), or None."""
    path = os.path.realpath(compiler)
    if not os.path.basename(path).startswith('clang'):
        return None
    tool = os.path.join(os.path.dirname(path), 'clang-check')
    return tool if os.access(tool, os.X_OK) else None


def check_commands(build, wanted):
    """{object: (directory, flags, source)} of the wanted objects, with the flags clang-check
    takes (no launcher, output, dependency file or source), and the compiler; None when the
    compile commands are missing or a check does not compile with Clang."""
    try:
        with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as f:
            entries = json.load(f)
    except OSError:
        return None, None
    out, compiler = {}, None
    for e in entries:
        args = e.get('arguments') or shlex.split(e['command'])
        if args and os.path.basename(args[0]) in ('ccache', 'sccache'):
            args = args[1:]
        if '-o' not in args:
            continue
        obj = args[args.index('-o') + 1]
        if obj not in wanted:
            continue
        flags, skip = [], False
        for a in args[1:]:
            if skip:
                skip = False
            elif a in ('-o', '-MF', '-MT', '-MQ'):
                skip = True
            elif a not in ('-MD', '-MMD', '-c') and a != e['file']:
                flags.append(a)
        if compiler not in (None, args[0]):
            return None, None
        compiler = args[0]
        out[obj] = (e['directory'], flags, os.path.join(e['directory'], e['file']))
    if set(out) != set(wanted):
        return None, None
    return out, compiler


def source_dir(build):
    """The checkout the build folder was configured from."""
    try:
        with open(os.path.join(build, 'CMakeCache.txt'), encoding='utf-8') as f:
            for line in f:
                if line.startswith('CMAKE_HOME_DIRECTORY:'):
                    return line.split('=', 1)[1].strip()
    except OSError:
        pass
    return TOP


def inputs_key(tool, directory, flags, sources, build):
    """What a group of checks reads besides the system's headers: the tool, the flags, the
    sources, every file in the include folders of the checkout and the build, the precompiled
    header (which changes with the system's headers it holds)."""
    h = hashlib.sha1('\0'.join([tool, directory] + flags + sources).encode())
    # The system's headers outside the precompiled one change with its packages.
    for f in ('/var/lib/dpkg/status',):
        if os.path.exists(f):
            h.update(str(os.stat(f).st_mtime_ns).encode())
    roots = tuple(os.path.realpath(r) + os.sep for r in (TOP, build, source_dir(build)))
    paths = [a[2:] for a in flags if a.startswith('-I') and len(a) > 2]
    paths += [flags[i + 1] for i, a in enumerate(flags[:-1]) if a == '-I']
    # The precompiled header and its header, wherever the flags name them.
    paths += [a for a in flags if os.path.isabs(a) and os.path.isfile(a)] + sources
    for p in paths:
        p = os.path.realpath(os.path.join(directory, p))
        if not p.startswith(roots):
            continue
        if os.path.isfile(p):
            files = [p]
        elif p + os.sep in roots:
            files = [e.path for e in os.scandir(p) if e.is_file()]
        else:
            files = [os.path.join(r, f) for r, _, fs in os.walk(p) for f in fs]
        for f in sorted(files):
            try:
                st = os.stat(f)
            except OSError:
                continue
            h.update(('%s %d %d\n' % (f, st.st_mtime_ns, st.st_size)).encode())
    return h.hexdigest()


def run_clang_check(tool, build, commands):
    """Checks the objects' sources through clang-check, in groups of one target's flags, the
    groups in chunks run side by side; returns the exit status."""
    groups = {}
    for obj in sorted(commands):
        directory, flags, source = commands[obj]
        stamp = os.path.join(build, obj.split('/headerCheck/')[0], 'header_check.ok')
        groups.setdefault((directory, tuple(flags), stamp), []).append(source)
    todo, skipped = [], 0
    # A start of clang-check costs as much as a few checks: chunks as large as keep every job busy.
    size = max(16, -(-len(commands) // (jobs() * 3)))
    for (directory, flags, stamp), sources in groups.items():
        key = inputs_key(tool, directory, list(flags), sources, build)
        try:
            with open(stamp, encoding='utf-8') as f:
                if f.read().strip() == key:
                    skipped += len(sources)
                    continue
        except OSError:
            pass
        n = -(-len(sources) // size)
        chunks = [sources[i::n] for i in range(n)]
        todo.append((directory, list(flags), stamp, key, chunks))

    def check(job):
        group, chunk = job
        directory, flags = todo[group][:2]
        r = subprocess.run([tool] + chunk + ['--'] + flags, cwd=directory, capture_output=True, text=True)
        return group, r.returncode, r.stdout + r.stderr

    work = sorted(((g, c) for g, t in enumerate(todo) for c in t[4]), key=lambda w: -len(w[1]))
    bad = {}
    with ThreadPoolExecutor(max_workers=jobs()) as pool:
        for group, code, text in pool.map(check, work):
            if code != 0:
                bad.setdefault(group, []).append(text.rstrip())
    for group, (_, _, stamp, key, _) in enumerate(todo):
        if group in bad:
            print('\n'.join(bad[group]))
        else:
            with open(stamp, 'w', encoding='utf-8') as f:
                f.write(key + '\n')
    failed = len(bad)
    checked = sum(len(c) for *_, cs in todo for c in cs)
    print('check_headers: %d headers checked by %s in %d runs (%d unchanged since they last passed); %d of %d '
          'targets failed' % (checked, os.path.basename(tool), len(work), skipped, failed, len(todo)))
    return 1 if failed else 0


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
    commands, compiler = check_commands(build, set(targets))
    tool = clang_check_of(compiler) if commands else None
    if tool:
        return run_clang_check(tool, build, commands)
    cmd = ['cmake', '--build', build]
    jobs = os.environ.get('ZORNA_JOBS')
    if jobs:
        cmd += ['-j', jobs]
    return subprocess.run(cmd + ['--target'] + targets).returncode


if __name__ == '__main__':
    sys.exit(main())
