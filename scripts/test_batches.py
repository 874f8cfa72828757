#!/usr/bin/env python3
"""Several Qt Test programs compiled as one: which test sources can share a program, and the
source of such a program.

A batch program compiles one generated source: first (for a test batch) the Qt instances the
support library compiles once (tests/support/zornaTestInstances.h), then every #include its members
have at file level (so the project's headers are parsed once for the batch), then each member inside a
namespace of its own (`namespace zorna_batch_<k> { #include "tst_x.cpp" }`), where the `main` of
QTEST_MAIN is an ordinary function, and last a `main` that runs the member named by the program's
name (bin/<test> is a link to the batch) or, for a test that starts itself again through
QCoreApplication::applicationFilePath() (the batch's file), by ZORNA_TEST_PROGRAM.

    test_batches.py plan <tst_*.cpp...>      prints "<file>\t<why it keeps a program of its own>"
                                             for each file a batch cannot take (nothing for the others)
    test_batches.py source OUT [--instances] NAME=FILE...
                                             writes the batch's source (fails on a member the plan
                                             would now keep alone: cmake must run again);
                                             --instances: a test batch, which links the support
                                             library and declares its Qt instances

A member stays alone when moving its text into a namespace could change what it means, not only
fail to compile: what must stay at file level (explicit specialisations, extern "C" functions,
replacements of global operators, overloads found by argument-dependent lookup, namespaces of
ours reopened, members of a class declared in a header), includes under a condition or after a
definition of a macro, and startup hooks that would run in every member. Its Q_DECLARE_METATYPEs
are left out: they could not stay inside the namespace, nor move before the member when they
name its own types, and Qt 6 needs none (QMetaType::fromType names every type).
"""
import os
import re
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"][^>"]+[>"])')
CONDITIONAL = re.compile(r'^\s*#\s*(if|ifdef|ifndef)\b')
ENDIF = re.compile(r'^\s*#\s*endif\b')
DEFINE = re.compile(r'^\s*#\s*define\s+([A-Za-z_]\w*)')
MAIN = re.compile(r'^\s*(QTEST_MAIN|QTEST_GUILESS_MAIN|QTEST_APPLESS_MAIN)\s*\(')
OWN_MAIN = re.compile(r'^int\s+main\s*\(')
OWN_MAIN_OK = re.compile(r'^int\s+main\s*\(\s*(int\s+\w+\s*,\s*char\s*\*\s*(\*\s*\w+|\w+\s*\[\s*\])\s*)?\)')
OWN_MAIN_NO_ARGS = re.compile(r'^int\s+main\s*\(\s*(void\s*)?\)')
# A file-level definition of a qualified name: `int Foo::count = 0;`, `void Foo::bar(...)`.
QUALIFIED = re.compile(r'^(?!return\b|using\b|typedef\b)[A-Za-z_][\w:<>,\s\*&]*?\b([A-Za-z_]\w*)(?:<[^>]*>)?::'
                       r'(?:~?[A-Za-z_]\w*|operator\b[^(]*)\s*(\(|=|;|\{|\[)')
# What has to stay at file level, found at the start of a line (the project's format does not
# indent file-level declarations, nor the contents of namespaces).
FILE_LEVEL = [
    (re.compile(r'extern\s+""'), 'extern "C" declarations'),
    (re.compile(r'^\S.*\boperator\s+(new|delete)\b'), 'replaces a global operator new or delete'),
    (re.compile(r'^template\s*<\s*>'), 'an explicit specialisation'),
    (re.compile(r'^namespace\s+(QTest|std|Qt)\b'), 'adds to namespace QTest, std or Qt'),
    (re.compile(r'^\s*Q_DECLARE_(TYPEINFO|INTERFACE|OPERATORS_FOR_FLAGS|SEQUENTIAL_CONTAINER_METATYPE|'
                r'ASSOCIATIVE_CONTAINER_METATYPE|SMART_POINTER_METATYPE)\b'), 'a Q_DECLARE_ specialisation'),
    (re.compile(r'^[^\s/#*].*\b(qHash|toString|swap|begin|end)\s*\([^;]*$'),
     'an overload found by argument-dependent lookup (qHash, toString...)'),
    (re.compile(r'^[^\s/#*].*\boperator\s*(==|!=|<=|>=|<<|>>|<|>|\+|-|\*|/|%|&|\||\^|~|!)\s*\([^;]*$'),
     'an operator overload (found by argument-dependent lookup)'),
    (re.compile(r'\b(Q_CONSTRUCTOR_FUNCTION|Q_DESTRUCTOR_FUNCTION|Q_COREAPP_STARTUP_FUNCTION|Q_IMPORT_PLUGIN|'
                r'Q_INIT_RESOURCE|__attribute__)\b'), 'a startup hook or attribute'),
    (re.compile(r'^\s*#\s*pragma\b(?!\s+once)'), 'a #pragma'),
    (re.compile(r'^\s*#\s*line\b'), 'a #line'),
]
# A text each pattern needs in its line, and whether it needs one that starts in the first column:
# most lines are indented code that none of them can match (the plan of every test is one call of
# a fresh configure).
FILE_LEVEL_NEEDS = [('extern', False), ('operator', True), ('template', True), ('namespace', True),
                    ('Q_DECLARE_', False), ('', True), ('operator', True), ('_', False), ('#', False),
                    ('#', False)]
NAMESPACE = re.compile(r'^namespace\s+([A-Za-z_]\w*)\s*\{')


def project_namespaces():
    """Namespaces the project's headers declare: reopened in a test, they must stay at file level."""
    names = set()
    decl = re.compile(r'^\s*namespace\s+([A-Za-z_]\w*)\s*\{')
    for folder in ('fonte', 'tests/support', 'tools'):
        for root, _dirs, files in os.walk(os.path.join(TOP, folder)):
            for f in files:
                if f.endswith(('.h', '.hpp')):
                    try:
                        with open(os.path.join(root, f), encoding='utf-8', errors='replace') as h:
                            for line in h:
                                m = decl.match(line)
                                if m:
                                    names.add(m.group(1))
                    except OSError:
                        pass
    return names


TOKENS = re.compile(r'^[ \t]*#[ \t]*include[^\n]*|//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"'
                    r'|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S | re.M)


def strip_comments(text):
    """The text without comments and with empty string literals; line breaks and #include lines kept."""
    def blank(m):
        t = m.group(0)
        if t.lstrip().startswith('#'):
            return t
        breaks = '\n' * t.count('\n')
        return (' ' if t.startswith('/') else '""') + breaks
    return TOKENS.sub(blank, text)


class Member:
    def __init__(self, path, namespaces):
        self.path = path
        self.includes = []
        self.macros = []
        self.reasons = []
        self.main_args = True
        with open(path, encoding='utf-8', errors='replace') as f:
            raw = f.read()
        text = strip_comments(raw)
        lines = text.split('\n')
        depth = 0
        has_main = False
        qualified = set()
        moc_included = False
        defined_before_include = False
        for line in lines:
            directive = '#' in line
            if directive and CONDITIONAL.match(line):
                depth += 1
                continue
            if directive and ENDIF.match(line):
                depth -= 1
                continue
            m = INCLUDE.match(line) if directive else None
            if m:
                name = m.group(1)
                if name.endswith('.moc"'):
                    moc_included = True
                    continue
                if depth > 0:
                    self.reasons.append('an #include under a condition')
                elif defined_before_include:
                    self.reasons.append('an #include after a #define')
                elif not line.startswith('#'):
                    self.reasons.append('an indented #include')
                else:
                    # A quoted name is first looked up beside the test: keep that file.
                    beside = os.path.join(os.path.dirname(os.path.abspath(path)), name[1:-1])
                    if name.startswith('"') and os.path.exists(beside):
                        name = c_string(os.path.normpath(beside))
                    self.includes.append('#include ' + name)
                continue
            m = DEFINE.match(line) if directive else None
            if m:
                self.macros.append(m.group(1))
                defined_before_include = True
                continue
            if 'QTEST_' in line and MAIN.match(line):
                has_main = True
            if line.startswith('int') and OWN_MAIN.match(line):
                has_main = True
                if OWN_MAIN_NO_ARGS.match(line):
                    self.main_args = False
                elif not OWN_MAIN_OK.match(line):
                    self.reasons.append('a main(...) other than main(int, char **) or main()')
            first_column = line[:1] not in ('', ' ', '\t')
            for (pattern, why), (needs, anchored) in zip(FILE_LEVEL, FILE_LEVEL_NEEDS):
                if (first_column or not anchored) and needs in line and pattern.search(line):
                    self.reasons.append(why)
            if not first_column:
                continue
            m = QUALIFIED.match(line) if '::' in line else None
            if m:
                qualified.add(m.group(1))
            m = NAMESPACE.match(line)
            if m and m.group(1) in namespaces:
                self.reasons.append('reopens namespace ' + m.group(1))
        # A member of a class declared elsewhere (a header) defined here: its definition must stay
        # at file level.
        for scope in sorted(qualified):
            if not re.search(r'\b(class|struct|union|namespace)\s+%s\b' % re.escape(scope), text):
                self.reasons.append('defines a member of %s, declared elsewhere' % scope)
        if re.search(r'\bQ_(OBJECT|GADGET)\b', text) and not moc_included:
            self.reasons.append('Q_OBJECT for the automatic moc step')
        if not has_main:
            self.reasons.append('no QTEST_MAIN nor main')
        self.reasons = sorted(set(self.reasons))


def _reasons(args):
    f, namespaces = args
    return f, Member(f, namespaces).reasons


def plan(files):
    namespaces = project_namespaces()
    work = [(f, namespaces) for f in files]
    # A fresh configure waits for the plan of some 860 files (a second alone): two processes on
    # two cores, the answers in the files' order.
    if len(files) > 100 and (os.cpu_count() or 1) > 1:
        import multiprocessing
        with multiprocessing.get_context('fork').Pool(2) as pool:
            answers = pool.map(_reasons, work, chunksize=max(1, len(work) // 8))
    else:
        answers = map(_reasons, work)
    for f, reasons in answers:
        if reasons:
            print('%s\t%s' % (f, '; '.join(reasons)))
    return 0


def c_string(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


def source(out, pairs):
    instances = bool(pairs) and pairs[0] == '--instances'
    if instances:
        pairs = pairs[1:]
    namespaces = project_namespaces()
    members = []
    for p in pairs:
        name, path = p.split('=', 1)
        m = Member(path, namespaces)
        if m.reasons:
            sys.exit('test_batches: %s can no longer share a program (%s): run cmake again'
                     % (path, '; '.join(m.reasons)))
        members.append((name, m))
    lines = ['// Generated by scripts/test_batches.py: the tests %s in one program.'
             % ', '.join(n for n, _ in members)]
    seen = set()
    if instances:
        # Qt's templates that many test batches instantiate alike, compiled once in the support
        # library.
        lines.append('#include "zornaTestInstances.h"')
        seen.add(lines[-1])
    for _, m in members:
        for inc in m.includes:
            if inc not in seen:
                seen.add(inc)
                lines.append(inc)
    lines += ['#include <cstdio>', '#include <cstdlib>', '#include <cstring>', '#include <string>']
    # Qt 6 needs no Q_DECLARE_METATYPE for test data, variants or signals (QMetaType::fromType
    # names every type); a member's declarations, which could not stay inside its namespace nor
    # move before it when they name its own types, are left out.
    lines += ['#pragma push_macro("Q_DECLARE_METATYPE")', '#undef Q_DECLARE_METATYPE',
              '#define Q_DECLARE_METATYPE(...)']
    for k, (name, m) in enumerate(members):
        lines += ['namespace zorna_batch_%d {' % k, '#include %s' % c_string(m.path), '}']
        # A member's macros end with it.
        lines += ['#undef ' + macro for macro in dict.fromkeys(m.macros)]
    lines += ['#undef Q_DECLARE_METATYPE', '#pragma pop_macro("Q_DECLARE_METATYPE")', '']
    table = ',\n'.join('    {%s, %s}' % (c_string(n), '&zorna_batch_%d::main' % k if m.main_args
                                            else '[](int, char **) { return zorna_batch_%d::main(); }' % k)
                         for k, (n, m) in enumerate(members))
    lines.append('''namespace {
struct ZornaBatchMember {
    const char *name;
    int (*run)(int, char **);
};
const ZornaBatchMember zornaBatchMembers[] = {
%s
};

const ZornaBatchMember *zornaBatchMember(const char *name)
{
    for (const ZornaBatchMember &m : zornaBatchMembers)
        if (name && std::strcmp(m.name, name) == 0)
            return &m;
    return nullptr;
}
} // namespace

// The member is the program's name (bin/<test> links to this file) or, when the batch's own file
// runs (a test that starts itself again), the one ZORNA_TEST_PROGRAM names.
int main(int argc, char **argv)
{
    const char *slash = std::strrchr(argv[0], '/');
    const ZornaBatchMember *member = zornaBatchMember(slash ? slash + 1 : argv[0]);
    if (!member)
        member = zornaBatchMember(std::getenv("ZORNA_TEST_PROGRAM"));
    if (!member) {
        std::fprintf(stderr, "%%s holds the programs below: run one by its link in the same folder, "
                             "or with ZORNA_TEST_PROGRAM set to its name\\n", argv[0]);
        for (const ZornaBatchMember &m : zornaBatchMembers)
            std::fprintf(stderr, "  %%s\\n", m.name);
        return 2;
    }
    setenv("ZORNA_TEST_PROGRAM", member->name, 1);
    // The test sees its own program name, as when it is a program of its own.
    std::string self = slash ? std::string(argv[0], slash + 1 - argv[0]) + member->name : std::string(member->name);
    argv[0] = self.data();
    return member->run(argc, argv);
}''' % table)
    text = '\n'.join(lines) + '\n'
    old = None
    if os.path.exists(out):
        with open(out, encoding='utf-8') as f:
            old = f.read()
    if old != text:
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, 'w', encoding='utf-8') as f:
            f.write(text)
    else:
        os.utime(out)
    return 0


def main(argv):
    if len(argv) >= 2 and argv[1] == 'plan':
        return plan(argv[2:])
    if len(argv) >= 3 and argv[1] == 'source':
        return source(argv[2], argv[3:])
    sys.exit(__doc__)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
