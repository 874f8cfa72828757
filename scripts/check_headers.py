#!/usr/bin/env python3
"""Checks that the public headers compile alone (tests/CMakeLists.txt, tests check_headers_*).

  scripts/check_headers.py BUILD                the headers a branch can have broken
  scripts/check_headers.py BUILD --all          every public header (ZORNA_HEADER_CHECK=all too)
  scripts/check_headers.py BUILD --shard K/N    the K-th of N even parts of them
  scripts/check_headers.py BUILD --prepare      builds what the checks read, nothing else
  scripts/check_headers.py BUILD --measure      writes each header's cost (header_check_costs.txt;
                                                a Clang build with clang-check)

A header stops compiling alone only when it or a project header it includes changes, or when
what builds it changes (the build files, the precompiled headers' lists, the machine's packages).
So in a branch the check builds the headers changed since the merge base with main, those whose
forms (.ui) changed, and every header that includes one of them, directly or not: a header that
relied on an include dropped from another is among them. It checks all of them when the build
files, this script or the setup change, when no merge base is found, and on main itself, so the
whole check runs in CI whenever its answer could differ from the last full one.

The whole check took 30 s on two cold cores, so ctest runs it as N entries side by side, each
its part of the chosen headers: cut in their order (a component's headers stay together, in few
processes) where the measured costs of header_check_costs.txt (a new header: the median) add up
to an N-th. Only --prepare, the entries' setup, runs ninja (the precompiled headers and the
generated headers the checks need; nothing when they are built): two ninja in one build folder
share its log unsafely. The parts compile the commands ninja would run, which `ninja -t
commands` gives without touching that log.

Where the build's compiler is Clang and clang-check of the same LLVM is installed, the checks run
through it, many in one process, each header still a translation unit of its own with its
target's flags: a process per header spent a third of the full check in Clang's start, the object
and the dependency file (150 s of processor time against 93 s). Otherwise each check's command
runs as the build has it (GCC, or Clang through scripts/clang_header_check.py). A component whose
headers of a part all passed is not checked again until a file in its include folders, its
flags or its precompiled header changes (ccache's part in the build's route).
"""
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_sources_alone import TOP, changed_files  # noqa: E402

# What builds every check: a change here may break headers none of which changed.
BUILD_SETUP = re.compile(r'(^|/)CMakeLists\.txt$|^cmake/|^scripts/(check_headers|clang_header_check|setup)\.py$'
                         r'|^scripts/(setup|build)\.sh$')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
OBJECT = re.compile(r'^(tests/CMakeFiles/[^/]+_header_check\.dir/headerCheck/([^/]+)/([^/]+)\.cpp\.o):')
# Words of a command line: unquoted text, quotes and escapes, as the shell joins them.
WORD = re.compile(r'''(?:[^\s'"\\]+|'[^']*'|"(?:[^"\\]|\\.)*"|\\.)+''', re.S)
WORD_PART = re.compile(r'''([^'"\\]+)|('[^']*')|("(?:[^"\\]|\\.)*")|(\\.)''', re.S)
DOUBLE_ESCAPE = re.compile(r'\\([$`"\\\n])')
# What --prepare kept of ninja's answers for the parts (ninja_answers), in a folder the build's
# setup makes: the tests' sandbox check sees no file added there.
ANSWERS = os.path.join('tests', 'headerCheck', 'answers', 'ninja.json')
COSTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'header_check_costs.txt')
# Diagnostics shown in full; past them only the headers' names.
SHOWN = 5


def check_objects(build, cached=True):
    """Header name (without .h) -> the objects that check it."""
    kept = ninja_answers(build) if cached else None
    if kept:
        return kept[0]
    out = subprocess.run(['ninja', '-C', build, '-t', 'targets', 'all'], capture_output=True, text=True,
                         check=True).stdout
    objects = {}
    for line in out.splitlines():
        m = OBJECT.match(line)
        if m:
            objects.setdefault(m.group(3), []).append(m.group(1))
    return objects


def cost_name(obj):
    """component/header of a check's object, the costs' key."""
    m = OBJECT.match(obj + ':')
    return '%s/%s' % (m.group(2), m.group(3))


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


def read_costs():
    costs = {}
    try:
        with open(COSTS, encoding='utf-8') as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2 and not line.startswith('#'):
                    costs[parts[0]] = int(parts[1])
    except OSError:
        pass
    return costs


def shard_of(targets, k, n):
    """The targets of part k of n: the targets in their order, cut where their costs add up to
    k n-ths of the whole (each target in the part where the middle of its cost falls)."""
    if n == 1:
        return list(targets)
    costs = read_costs()
    known = sorted(costs.values())
    default = known[len(known) // 2] if known else 1
    weights = [max(1, costs.get(cost_name(t), default)) for t in targets]
    total = sum(weights)
    part, before = [], 0
    for t, w in zip(targets, weights):
        if min(n, int((before + w / 2) * n // total) + 1) == k:
            part.append(t)
        before += w
    return part


def split_command(line):
    """A command line's words as the shell reads them (shlex.split read a part's hundred commands
    of a hundred words a character at a time: a third of a second)."""
    if not any(c in line for c in "\"'\\"):
        return line.split()
    words = []
    for word in WORD.findall(line):
        text = []
        for plain, single, double, escaped in WORD_PART.findall(word):
            if single or double:
                text.append(single[1:-1] if single else DOUBLE_ESCAPE.sub(r'\1', double[1:-1]))
            else:
                text.append(escaped[1:] if escaped else plain)
        words.append(''.join(text))
    return words


def ninja_files(build):
    """The build files ninja's answers come from, with their times and sizes."""
    key = []
    for name in ('build.ninja', os.path.join('CMakeFiles', 'rules.ninja')):
        try:
            st = os.stat(os.path.join(build, name))
            key.append([name, st.st_mtime_ns, st.st_size])
        except OSError:
            key.append([name])
    return key


def ninja_answers(build):
    """(check objects, {object: command line}) that --prepare kept, while the build files are
    those it read them from; else None. The parts read them instead of asking ninja each."""
    try:
        with open(os.path.join(build, ANSWERS), encoding='utf-8') as f:
            kept = json.load(f)
    except (OSError, ValueError):
        return None
    return (kept['objects'], kept['commands']) if kept.get('files') == ninja_files(build) else None


def keep_ninja_answers(build):
    """Writes what the parts would ask ninja: the check objects and their commands."""
    files = ninja_files(build)
    objects = check_objects(build, cached=False)
    lines = ninja_commands(build, sorted(o for objs in objects.values() for o in objs))
    path = os.path.join(build, ANSWERS)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + '.new', 'w', encoding='utf-8') as f:
        json.dump({'files': files, 'objects': objects, 'commands': lines}, f)
    os.replace(path + '.new', path)


def ninja_commands(build, objects):
    """{object: command line}: what ninja would run to build each, read from the build file only
    (ninja -t commands does not open ninja's log)."""
    out = {}
    for i in range(0, len(objects), 500):
        lines = subprocess.run(['ninja', '-C', build, '-t', 'commands', '-s'] + objects[i:i + 500],
                               capture_output=True, text=True, check=True).stdout.splitlines()
        for line in lines:
            args = split_command(line)
            if '-o' in args:
                out[args[args.index('-o') + 1]] = line
    return out


def commands_of(build, objects):
    """{object: (directory, command line, arguments)} of the objects ninja has a command for."""
    kept = ninja_answers(build)
    lines = kept[1] if kept else ninja_commands(build, objects)
    return {o: (build, lines[o], split_command(lines[o])) for o in objects if o in lines}


def clang_flags(args):
    """(compiler, flags clang-check takes, source) of a compile command: no launcher, output,
    dependency file or source."""
    if args and os.path.basename(args[0]) in ('ccache', 'sccache'):
        args = args[1:]
    source = args[args.index('-c') + 1] if '-c' in args[:-1] else args[-1]
    flags, skip = [], False
    for a in args[1:]:
        if skip:
            skip = False
        elif a in ('-o', '-MF', '-MT', '-MQ'):
            skip = True
        elif a not in ('-MD', '-MMD', '-c') and a != source:
            flags.append(a)
    return args[0], flags, source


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


def header_of(obj, flags, directory):
    """The checked header's path, as its include folders find it."""
    name = cost_name(obj).split('/')[1] + '.h'
    dirs = [a[2:] for a in flags if a.startswith('-I') and len(a) > 2]
    dirs += [flags[i + 1] for i, a in enumerate(flags[:-1]) if a == '-I']
    for d in dirs:
        p = os.path.join(directory, d, name)
        if os.path.isfile(p):
            return os.path.relpath(p, TOP) if p.startswith(TOP + os.sep) else p
    return name


# A Widgets component's header that includes Qt Core's headers only (directly or through the
# project's headers) is checked against the core precompiled header: Clang reads every
# specialization a template has in the precompiled header at its first use in a translation unit,
# which costs about 1.7 times as much with the Widgets one (a QList of a new type: 63 ms against
# 36 ms; such a header's check a quarter less). What the header does not include itself is then
# missing where it was not before: the check can only get stricter. Qt's other modules, the
# standard library's and other packages' headers are parsed from their sources where the
# precompiled header does not hold them, as before.
PCH_WIDGETS = 'zornapch_lib_widgets.dir'
PCH_CORE = 'zornapch_lib_core.dir'
INCLUDE_ANY = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
_included = {}


def includes_of(path):
    """[(quoted, name)] of a file's #include lines (each file read once a run)."""
    if path not in _included:
        found = []
        try:
            with open(path, encoding='utf-8', errors='replace') as f:
                for line in f:
                    m = INCLUDE_ANY.match(line)
                    if m:
                        found.append((m.group(1) == '"', m.group(2)))
        except OSError:
            pass
        _included[path] = found
    return _included[path]


def qt_core_only(source, flags, directory):
    """Whether every Qt header the source reaches through the project's headers is Qt Core's
    (an unknown or missing include counts against it)."""
    project = tuple(os.path.join(directory, a[2:]) for a in flags if a.startswith('-I') and len(a) > 2)
    system = tuple(os.path.join(directory, flags[i + 1]) for i, a in enumerate(flags[:-1]) if a == '-isystem')
    todo, seen = [os.path.join(directory, source)], set()
    while todo:
        path = todo.pop()
        if path in seen:
            continue
        seen.add(path)
        here = os.path.dirname(path)
        for quoted, name in includes_of(path):
            found = os.path.join(here, name) if quoted else None
            if not found or not os.path.isfile(found):
                found = found_in(name, project)
            if found:
                todo.append(found)
            elif quoted:
                return False
            else:
                module = os.path.basename(os.path.dirname(found_in(name, system) or ''))
                if module.startswith('Qt') and module != 'QtCore':
                    return False
    return True


_found = {}


def found_in(name, folders):
    """The real path of the first of the folders that holds name, or None (cached)."""
    key = (name, folders)
    if key not in _found:
        _found[key] = next((os.path.realpath(os.path.join(d, name)) for d in folders
                            if os.path.isfile(os.path.join(d, name))), None)
    return _found[key]


def check_flags(flags, source, directory, tool):
    """The flags a header's check runs with through clang-check: the core precompiled header in
    place of the Widgets one where the header reaches Qt Core's headers only; no warnings, which
    never fail the check (the build shows them)."""
    if not tool:
        return flags
    if '-Werror' not in flags and not any(f.startswith('-Werror=') for f in flags):
        flags = flags + ['-w']
    pch = [f for f in flags if PCH_WIDGETS in f and f.endswith('.pch')]
    if not pch:
        return flags
    core = [f.replace(PCH_WIDGETS, PCH_CORE) if PCH_WIDGETS in f else f for f in flags]
    if all(os.path.isfile(f.replace(PCH_WIDGETS, PCH_CORE)) for f in flags if PCH_WIDGETS in f) \
            and qt_core_only(source, flags, directory):
        return core
    return flags


def run_checks(build, commands, stamp_name, label):
    """Checks the objects' sources, through clang-check where the build's compiler is Clang, in
    groups of one target's flags; otherwise each by its command, side by side. A group whose
    stamp holds the key of its inputs passed already. Returns the exit status."""
    compilers = {clang_flags(args)[0] for _, _, args in commands.values()}
    compiler = next(iter(compilers)) if len(compilers) == 1 else None
    tool = clang_check_of(compiler) if compiler else None
    groups = {}
    for obj in sorted(commands):
        directory, line, args = commands[obj]
        launcher, flags, source = clang_flags(args)
        checked = check_flags(flags, source, directory, tool)
        stamp = os.path.join(build, obj.split('/headerCheck/')[0], stamp_name)
        if any(PCH_WIDGETS in f for f in flags) and not any(PCH_WIDGETS in f for f in checked):
            # The target's headers checked against the core precompiled header: a group of their own.
            stamp = stamp[:-len('.ok')] + '.core.ok'
        flags = checked
        if not tool:
            # The launcher and the compiler are part of what the check reads.
            flags = [launcher] + flags
        groups.setdefault((directory, tuple(flags), stamp), []).append((obj, source, line))
    todo, skipped = [], 0
    for (directory, flags, stamp), members in groups.items():
        sources = [s for _, s, _ in members]
        key = inputs_key(tool or '', directory, list(flags), sources, build)
        try:
            with open(stamp, encoding='utf-8') as f:
                if f.read().strip() == key:
                    skipped += len(sources)
                    continue
        except OSError:
            pass
        todo.append((directory, list(flags), stamp, key, members))

    def run(items):
        """Checks [(group, member)] in one process: through clang-check each header with its own
        group's flags (a compilation database when they are of several groups)."""
        if not tool:
            group, (obj, _, line) = items[0]
            directory = todo[group][0]
            os.makedirs(os.path.join(directory, os.path.dirname(obj)), exist_ok=True)
            r = subprocess.run(line, shell=True, cwd=directory, capture_output=True, text=True)
            return r.returncode, (r.stdout + r.stderr).rstrip()
        kinds = {g for g, _ in items}
        if len(kinds) == 1:
            directory, flags = todo[items[0][0]][:2]
            r = subprocess.run([tool] + [m[1] for _, m in items] + ['--'] + flags, cwd=directory,
                               capture_output=True, text=True)
            return r.returncode, (r.stdout + r.stderr).rstrip()
        with tempfile.TemporaryDirectory(prefix='check_headers') as db:
            entries = [{'directory': todo[g][0], 'file': m[1], 'arguments': [compiler] + todo[g][1] + [m[1]]}
                       for g, m in items]
            with open(os.path.join(db, 'compile_commands.json'), 'w', encoding='utf-8') as f:
                json.dump(entries, f)
            r = subprocess.run([tool, '-p', db] + [m[1] for _, m in items], cwd=build,
                               capture_output=True, text=True)
        return r.returncode, (r.stdout + r.stderr).rstrip()

    # A start of clang-check (40 ms: loading LLVM's libraries) costs as much as a header's check:
    # the part's headers in a process per job, of one target after another where they are of
    # several (the parts side by side in ctest keep the cores busy). Each failure is told apart by
    # its header's check alone.
    items = [(g, m) for g, t in enumerate(todo) for m in t[4]]
    if tool:
        n = min(jobs(), max(1, len(items) // 16)) if items else 0
        size = -(-len(items) // n) if n else 1
        work = [items[i:i + size] for i in range(0, len(items), size)]
    else:
        work = [[i] for i in items]
    failed = {}
    with ThreadPoolExecutor(max_workers=jobs()) as pool:
        again = []
        for chunk, (code, text) in zip(work, pool.map(run, work)):
            if code == 0:
                continue
            if len(chunk) == 1:
                failed.setdefault(chunk[0][0], []).append((chunk[0][1], text))
            else:
                # Which of the chunk's headers failed, each with its own diagnostics.
                again.append(chunk)
        alone = iter(pool.map(lambda i: run([i]), [i for chunk in again for i in chunk]))
        for chunk in again:
            found = False
            for (group, member), (code, text) in zip(chunk, alone):
                if code != 0:
                    failed.setdefault(group, []).append((member, text))
                    found = True
            if not found:
                for group in {g for g, _ in chunk}:
                    failed.setdefault(group, []).append((None, 'a run of its headers failed, none of them alone'))
    bad = []
    for group, (directory, flags, stamp, key, _) in enumerate(todo):
        if group not in failed:
            os.makedirs(os.path.dirname(stamp), exist_ok=True)
            with open(stamp, 'w', encoding='utf-8') as f:
                f.write(key + '\n')
            continue
        for member, text in sorted(failed[group], key=lambda f: f[0] or ()):
            header = header_of(member[0], flags, directory) if member else os.path.dirname(stamp)
            if len(bad) < SHOWN:
                print('check_headers: %s does not compile alone:\n%s\n' % (header, text))
            bad.append(header)
    checked = sum(len(t[4]) for t in todo)
    print('check_headers%s: %d headers checked by %s in %d runs (%d unchanged since they last passed); %d of %d '
          'targets failed' % (label, checked, os.path.basename(tool) if tool else 'their build commands', len(work),
                              skipped, len(failed), len(todo)))
    if bad:
        print('check_headers%s: %d headers do not compile alone: %s' % (label, len(bad), ' '.join(bad)))
    return 1 if failed else 0


def chosen(build, args):
    """(objects, what to say): the checks' objects the branch needs, all where it says so."""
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
        said = 'every public header: %s' % why
    else:
        names = sorted(affected(changed) & set(objects))
        said = ('%d of %d public headers changed or include a changed one%s'
                % (len(names), len(objects), ': ' + ' '.join(names[:20]) if names else ''))
    return sorted(o for n in names for o in objects[n]), said


def prepare(build, targets):
    """Builds the checks' inputs (precompiled headers, what their targets generate), not the
    checks: the one ninja run of the check."""
    if not targets:
        keep_ninja_answers(build)
        return 0
    out = subprocess.run(['ninja', '-C', build, '-t', 'query'] + targets, capture_output=True, text=True,
                         check=True).stdout
    needs, state = set(), None
    for line in out.splitlines():
        s = line.strip()
        if s.startswith('input:'):
            state = 'source'
        elif s == 'outputs:' or not line.startswith(' '):
            state = None
        elif state == 'source':
            state = 'deps'
        elif state == 'deps':
            needs.add(s.lstrip('|').strip())
    # The core precompiled header, which the checks use in place of the Widgets one for the
    # headers that reach only Qt Core (check_flags).
    needs |= {n.replace(PCH_WIDGETS, PCH_CORE) for n in needs if PCH_WIDGETS in n}
    cmd = ['ninja', '-C', build]
    if os.environ.get('ZORNA_JOBS'):
        cmd += ['-j', os.environ['ZORNA_JOBS']]
    status = subprocess.run(cmd + sorted(needs)).returncode
    # After ninja: it writes the build files anew when the build setup changed.
    keep_ninja_answers(build)
    return status


def measure(build, targets):
    """Each header's check alone, its processor time less that of an empty source with the
    same flags, in milliseconds, to header_check_costs.txt."""
    commands = commands_of(build, targets)
    compilers = {clang_flags(a)[0] for _, _, a in commands.values()}
    tool = clang_check_of(compilers.pop()) if len(compilers) == 1 else None
    if not tool:
        print('check_headers: the costs are measured through clang-check, of a Clang build')
        return 1
    empty = os.path.join(build, 'tests', 'headerCheck', 'empty_measure.cpp')
    with open(empty, 'w', encoding='utf-8') as f:
        f.write('\n')

    def cpu(source, flags):
        p = subprocess.Popen([tool, source, '--'] + flags, cwd=build, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        _, _, usage = os.wait4(p.pid, 0)
        p.returncode = 0
        return usage.ru_utime + usage.ru_stime

    def one(obj):
        _, flags, source = clang_flags(commands[obj][2])
        flags = check_flags(flags, source, build, tool)
        return obj, min(cpu(source, flags) for _ in range(2)) - min(cpu(empty, flags) for _ in range(2))

    with ThreadPoolExecutor(max_workers=jobs()) as pool:
        costs = dict(pool.map(one, sorted(commands)))
    os.remove(empty)
    with open(COSTS, 'w', encoding='utf-8') as f:
        f.write('# Milliseconds of processor time of each public header\'s check (scripts/check_headers.py '
                '--measure):\n# what divides the check between its ctest entries.\n')
        for obj in sorted(costs, key=cost_name):
            f.write('%s %d\n' % (cost_name(obj), max(1, round(costs[obj] * 1000))))
    print('check_headers: %d costs, %.1f s in all, written to %s' % (len(costs), sum(costs.values()), COSTS))
    return 0


def main():
    args = sys.argv[1:]
    if not args or args[0].startswith('-'):
        print(__doc__)
        return 2
    build = os.path.abspath(args[0])
    k, n = 1, 1
    if '--shard' in args:
        k, n = (int(x) for x in args[args.index('--shard') + 1].split('/'))
    if '--measure' in args:
        return measure(build, sorted(o for objs in check_objects(build).values() for o in objs))
    targets, said = chosen(build, args)
    if '--prepare' in args:
        return prepare(build, targets)
    label = ' (part %d of %d)' % (k, n) if n > 1 else ''
    print('check_headers%s: %s' % (label, said))
    targets = shard_of(targets, k, n)
    if not targets:
        print('check_headers%s: none to check in this part' % label)
        return 0
    stamp = 'header_check.ok' if n == 1 else 'header_check.%dof%d.ok' % (k, n)
    commands = commands_of(build, targets)
    missing = sorted(set(targets) - set(commands))
    if missing:
        print('check_headers%s: ninja has no command for %s' % (label, ' '.join(missing[:5])))
        return 1
    return run_checks(build, commands, stamp, label)


if __name__ == '__main__':
    sys.exit(main())
