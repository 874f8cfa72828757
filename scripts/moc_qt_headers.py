#!/usr/bin/env python3
"""Qt's headers as moc reads them, without what it never uses (the automatic moc step's input).

    moc_qt_headers.py make QT_INCLUDE OUT     copies QT_INCLUDE (Qt's include folder) to OUT, each
                                              header without the blocks and declarations moc skips
    moc_qt_headers.py check MOC QT_INCLUDE OUT CXX
                                              fails unless moc learns the same from OUT as from
                                              QT_INCLUDE (and the stripping's own cases hold)

moc reads every header a header of ours includes, Qt's among them, to learn three things from them:
the macros, the classes that are QObjects or gadgets (with Q_OBJECT, Q_GADGET, Q_NAMESPACE in their
braces) and the types Qt declares meta-types (Q_DECLARE_METATYPE, Q_DECLARE_INTERFACE,
Q_MOC_INCLUDE). The rest of an included file it passes over token by token: function bodies, the
members of plain classes, declarations. Its preprocessor still expands each of them, about two
thirds of a step's time. The copy keeps every preprocessor line, line for line, and every brace
block, declaration or statement whose tokens name one of those macros (or a macro of Qt's whose
text names one, found from Qt's own #defines); anything else is cut to its line breaks. A block
with a preprocessor line inside stays whole: a condition could change its braces. A file whose
braces do not pair stays whole too.
"""
import bisect
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

TOKEN = re.compile(r'''
  (?P<space>[ \t\r\f\v\n]+)
 |(?P<comment>//[^\n]*|/\*.*?\*/)
 |(?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^ ()\\\t\n]{0,16})\(.*?\)(?P=delim)")
 |(?P<string>(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*")
 |(?P<number>\.?[0-9](?:[0-9a-zA-Z_.]|'(?=[0-9a-zA-Z])|[eEpP][+-])*)
 |(?P<char>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
 |(?P<name>[A-Za-z_][A-Za-z_0-9]*)
 |(?P<other>.)
''', re.S | re.X)
DIRECTIVE = re.compile(r'(?m)^[ \t]*#(?:[^\n\\]|\\.|\\\n)*')
DEFINE = re.compile(r'(?m)^[ \t]*#[ \t]*define[ \t]+([A-Za-z_]\w*)((?:[^\n\\]|\\.|\\\n)*)')
# What moc takes from an included file (moc's own keywords).
MOC_WORDS = frozenset('''
    Q_OBJECT Q_GADGET Q_GADGET_EXPORT Q_NAMESPACE Q_NAMESPACE_EXPORT Q_DECLARE_METATYPE
    Q_DECLARE_INTERFACE Q_MOC_INCLUDE Q_ENUM Q_ENUMS Q_ENUM_NS Q_FLAG Q_FLAGS Q_FLAG_NS
    Q_DECLARE_FLAGS Q_PROPERTY Q_PRIVATE_PROPERTY Q_CLASSINFO Q_INTERFACES Q_PLUGIN_METADATA
    Q_SIGNALS Q_SLOTS Q_SIGNAL Q_SLOT signals slots Q_INVOKABLE Q_SCRIPTABLE Q_PRIVATE_SLOT
    Q_REVISION QT_ANONYMOUS_PROPERTY QT_ANONYMOUS_PRIVATE_PROPERTY'''.split())
# Kept as they are: the class headers (a line or two) and anything small.
SMALL = 2000
VERSION = '1'
# What may stand between a function's ')' and its body.
TAIL = frozenset(('const', 'noexcept', 'override', 'final', 'volatile', '&', '&&', 'mutable'))


def macros_naming(words, texts):
    """The macros defined in texts whose replacement names one of words, or such a macro."""
    definitions = {}
    for text in texts:
        for m in DEFINE.finditer(text):
            definitions.setdefault(m.group(1), []).append(m.group(2))
    found = set(words)
    grew = True
    while grew:
        grew = False
        for name, bodies in definitions.items():
            if name not in found and any(w in found for b in bodies for w in re.findall(r'[A-Za-z_]\w*', b)):
                found.add(name)
                grew = True
    return found - set(words)


def strip(text, keep):
    """text without the blocks and declarations that name nothing in keep; None when unchanged
    or when its braces do not pair."""
    directives = [(m.start(), m.end()) for m in DIRECTIVE.finditer(text)]
    masked = list(text)
    for start, end in directives:
        for i in range(start, end):
            if masked[i] != '\n':
                masked[i] = ' '
    masked = ''.join(masked)
    tokens = [(m.group(0), m.start(), m.end()) for m in TOKEN.finditer(masked)
              if m.lastgroup not in ('space', 'comment')]
    pair, stack = {}, []
    for i, (t, _, _) in enumerate(tokens):
        if t == '{':
            stack.append(i)
        elif t == '}':
            if not stack or tokens[stack[-1]][0] != '{':
                return None
            pair[stack.pop()] = i
    if stack:
        return None
    # Parentheses and brackets, paired on their own (valid code nests them with the braces).
    bracket, stack = {}, []
    for i, (t, _, _) in enumerate(tokens):
        if t in ('(', '['):
            stack.append(i)
        elif t in (')', ']'):
            if not stack or tokens[stack[-1]][0] != ('(' if t == ')' else '['):
                return None
            bracket[stack.pop()] = i
    if stack:
        return None
    counted = [0]
    for t, _, _ in tokens:
        counted.append(counted[-1] + (t in keep))
    starts = [start for start, _ in directives]

    def plain(a, b, lo, hi):
        """Tokens a..b (inclusive) name nothing kept, and the text lo..hi holds no preprocessor
        line."""
        if counted[b + 1] - counted[a]:
            return False
        k = bisect.bisect_left(starts, lo)
        return k == len(starts) or starts[k] >= hi

    cuts = []

    def block(k, j):
        """The braces k..j: their inside cut when it names nothing kept, else looked into."""
        if j > k + 1:
            if plain(k + 1, j - 1, tokens[k][2], tokens[j][1]):
                cuts.append((tokens[k][2], tokens[j][1]))
            else:
                walk(k + 1, j)

    def walk(lo, hi):
        """The declarations of one scope, lo..hi: each one whole, to its ';' or to the end of a
        body that ends it (a function's, a namespace's); cut whole when it names nothing kept."""
        i = lo
        while i < hi:
            t = tokens[i][0]
            if t in (';', '}'):
                i += 1
                continue
            if t == '{':
                block(i, pair[i])
                i = pair[i] + 1
                continue
            k, assigned, scoped, classy, inner, end = i, False, False, False, [], None
            while k < hi:
                tk = tokens[k][0]
                if tk in ('(', '['):
                    k = bracket[k] + 1
                    continue
                if tk == ';':
                    end = k
                    break
                if tk == '}':
                    break
                if tk == '=':
                    assigned = True
                elif tk in ('namespace', 'extern'):
                    scoped = True
                elif tk in ('class', 'struct', 'union', 'enum'):
                    classy = True
                if tk == '{':
                    j = pair[k]
                    p = k - 1
                    while p > i and tokens[p][0] in TAIL:
                        p -= 1
                    body = not assigned and (scoped or (tokens[p][0] == ')' and not classy))
                    if body or (classy and not assigned):
                        inner.append((k, j))
                    if body:
                        end = j + 1 if j + 1 < hi and tokens[j + 1][0] == ';' else j
                        break
                    k = j + 1
                    continue
                k += 1
            if end is None:
                # Up to the end of the scope without a ';': left as it is.
                for k2, j2 in inner:
                    block(k2, j2)
                i = k
                continue
            if plain(i, end, tokens[i][1], tokens[end][2]):
                cuts.append((tokens[i][1], tokens[end][2]))
            else:
                for k2, j2 in inner:
                    block(k2, j2)
            i = end + 1
    walk(0, len(tokens))
    if not cuts:
        return None
    out, last = [], 0
    for a, b in cuts:
        out.append(text[last:a])
        out.append('\n' * text.count('\n', a, b))  # the same lines: moc's messages name them
        last = b
    out.append(text[last:])
    return ''.join(out)


def read(path):
    with open(path, encoding='utf-8', errors='surrogateescape') as f:
        return f.read()


def files_of(root):
    return sorted(os.path.join(r, f) for r, _, fs in os.walk(root) for f in fs)


def key_of(qt, paths):
    """What the copy was made from: this script's version, Qt's files, their sizes and times."""
    key = hashlib.sha1(VERSION.encode())
    for p in paths:
        st = os.stat(p)
        key.update(('%s %d %d\n' % (os.path.relpath(p, qt), st.st_size, st.st_mtime_ns)).encode())
    return key.hexdigest()


def make(qt, out):
    """Writes the copy into out (replaced whole) and out/.stamp."""
    qt = os.path.realpath(qt)
    paths = files_of(qt)
    texts = {p: read(p) for p in paths}
    keep = MOC_WORDS | macros_naming(MOC_WORDS, texts.values())
    parent = os.path.dirname(os.path.abspath(out))
    os.makedirs(parent, exist_ok=True)
    work = tempfile.mkdtemp(prefix='.zornaMocQt-', dir=parent)
    try:
        for p in paths:
            q = os.path.join(work, os.path.relpath(p, qt))
            os.makedirs(os.path.dirname(q), exist_ok=True)
            text = texts[p]
            cut = strip(text, keep) if len(text) > SMALL else None
            with open(q, 'w', encoding='utf-8', errors='surrogateescape') as f:
                f.write(text if cut is None else cut)
        with open(os.path.join(work, '.stamp'), 'w') as f:
            f.write(key_of(qt, paths) + '\n')
        if os.path.exists(out):
            shutil.rmtree(out)
        os.replace(work, out)
    except BaseException:
        shutil.rmtree(work, ignore_errors=True)
        raise
    return 0


# The stripping's own cases: (text, what must stay, what must go).
CASES = [
    ('inline int f() { return g("}{"); }\nclass A { int x; };\n', [], ['return', 'int x']),
    ('void f() {\n#if X\n  a(1);\n#else\n  a(2);\n#endif\n}\n', ['#if X', '#else', '#endif'], ['a(1)', 'a(2)']),
    ('#if A\nvoid f() {\n#else\nvoid f(int) {\n#endif\n}\n', ['void f() {', 'void f(int) {'], []),
    ('class C {\n  Q_SIGNALS:\n  void s(int = {});\n  void t();\n};\n', ['void s(int = {});'], ['void t']),
    ('#define M(x) \\\n  { x; }\nint v = 1\'000;\nchar c = \'{\';\nvoid g() { c; }\n', ['#define M(x) \\\n  { x; }'], ['c;']),
    ('const char *s = R"x(})x";\nvoid h() { s; }\n', [], ['s;']),
    ('class B : public QObject {\n  Q_OBJECT\n  void f() { body(); }\n};\n', ['Q_OBJECT', 'class B'], ['body']),
    ('Q_DECLARE_METATYPE(QFoo)\nvoid k() { x(); }\n', ['Q_DECLARE_METATYPE(QFoo)'], ['x();']),
    ('namespace Qt {\nQ_NAMESPACE_EXPORT(Q_CORE_EXPORT)\nenum E { A };\nQ_ENUM_NS(E)\n}\n', ['namespace Qt', 'Q_ENUM_NS(E)'], ['A }']),
    ('#define DECL(T) Q_DECLARE_METATYPE(T)\nstruct S { DECL(S) };\n', ['DECL(S)'], []),
]


def check_cases():
    failures = []
    for text, stays, goes in CASES:
        keep = MOC_WORDS | macros_naming(MOC_WORDS, [text])
        got = strip(text, keep)
        got = text if got is None else got
        if got.count('\n') != text.count('\n'):
            failures.append('lines changed: %r -> %r' % (text, got))
        failures += ['lost %r: %r -> %r' % (s, text, got) for s in stays if s not in got]
        failures += ['kept %r: %r -> %r' % (g, text, got) for g in goes if g in got]
    if strip('void f() { }}', MOC_WORDS) is not None:
        failures.append('unpaired braces were cut')
    return failures


def probe_header(qt):
    """A header that includes every module header of Qt's and declares a signal for each class
    and meta-type Qt's headers name, by value and by pointer: what moc registers for them is what
    it learnt from the headers."""
    modules = sorted(d for d in os.listdir(qt)
                     if os.path.isfile(os.path.join(qt, d, d)) and d not in ('QtCore5Compat', 'QtDBus'))
    types = set()
    for p in files_of(qt):
        if p.endswith('.h'):
            text = read(p)
            types.update(re.findall(r'\b(?:class|struct)\s+(?:Q_\w+_EXPORT\s+)?(Q[A-Z]\w*)\s*[:{]', text))
            types.update(re.findall(r'Q_DECLARE_METATYPE\(\s*(Q[A-Za-z_]\w*)\s*\)', text))
    lines = ['#include <%s/%s>' % (m, m) for m in modules]
    lines += ['class ZornaMocProbe : public QObject', '{', '    Q_OBJECT', 'Q_SIGNALS:']
    for i, t in enumerate(sorted(types)):
        lines.append('    void value%d(%s);' % (i, t))
        lines.append('    void pointer%d(%s *);' % (i, t))
    lines += ['};', '']
    return '\n'.join(lines), len(types)


def check(moc, qt, out, compiler):
    failures = check_cases()
    qt = os.path.realpath(qt)
    try:
        stamp = read(os.path.join(out, '.stamp')).strip()
    except OSError:
        stamp = None
    if stamp != key_of(qt, files_of(qt)):
        failures.append('%s was not made from the Qt headers in %s as they are now' % (out, qt))
    header, count = probe_header(qt)
    with tempfile.TemporaryDirectory() as tmp:
        # The compiler's own macros, as the automatic moc step gives them.
        predefs = os.path.join(tmp, 'moc_predefs.h')
        with open(predefs, 'w') as f:
            subprocess.run([compiler, '-dM', '-E', '-x', 'c++', os.devnull], stdout=f, check=True)
        h = os.path.join(tmp, 'zornaMocProbe.h')
        with open(h, 'w') as f:
            f.write(header)
        outputs = []
        for root in (qt, out):
            dirs = [root] + [os.path.join(root, d) for d in sorted(os.listdir(root))
                             if os.path.isdir(os.path.join(root, d))]
            cmd = [moc] + ['-I' + d for d in dirs] + ['--include', predefs, h]
            r = subprocess.run(cmd, capture_output=True, text=True)
            if r.returncode:
                failures.append('moc failed on %s: %s' % (root, r.stderr.strip()[:2000]))
            outputs.append(r.stdout)
        if outputs[0] != outputs[1]:
            a, b = outputs[0].splitlines(), outputs[1].splitlines()
            n = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
            failures.append('moc output differs at line %d: %r (Qt\'s headers) against %r (the copy)'
                            % (n + 1, a[n] if n < len(a) else '', b[n] if n < len(b) else ''))
        registered = outputs[0].count('QMetaType::fromType<')
    for f in failures:
        print('moc_qt_headers: ' + f)
    if not failures:
        print('moc_qt_headers: the copy gives moc the same as Qt\'s headers (%d types, %d registered)'
              % (count, registered))
    return 1 if failures else 0


if __name__ == '__main__':
    if len(sys.argv) == 4 and sys.argv[1] == 'make':
        sys.exit(make(sys.argv[2], sys.argv[3]))
    if len(sys.argv) == 6 and sys.argv[1] == 'check':
        sys.exit(check(*sys.argv[2:]))
    print(__doc__)
    sys.exit(2)
