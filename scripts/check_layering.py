#!/usr/bin/env python3
"""Fails when a component includes a header of a component it may not use, or when a
component without widgets includes a Qt Widgets header or links Qt Widgets.

The allowed includes come from the table in docs/ARCHITECTURE.md (column "may include",
followed transitively); the components without widgets from its "Without widgets" line.
Headers of Qt Widgets are the names Qt installs in its QtWidgets include folder."""
import os
import re
import subprocess
import sys

top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
doc = open(os.path.join(top, 'docs', 'ARCHITECTURE.md'), encoding='utf-8').read()

direct = {}
for line in doc.splitlines():
    m = re.match(r'^\|\s*(\w+)\s*\|[^|]*\|([^|]*)\|\s*$', line)
    if not m or m.group(1) in ('component',):
        continue
    deps = [d.strip() for d in m.group(2).split(',') if d.strip()]
    direct[m.group(1)] = deps
m = re.search(r'Without widgets[^:]*:\s*([^\n]+(?:\n[^\n]+)*?)\.\s*$', doc, re.M)
no_widgets = set(re.findall(r'\w+', m.group(1))) if m else set()

def closure(comp, seen=None):
    seen = set() if seen is None else seen
    for d in direct.get(comp, []):
        if d == 'everything':
            seen.update(direct.keys())
        elif d not in seen:
            seen.add(d)
            closure(d, seen)
    return seen

# The component of each source folder and of each header name.
folders = {}
comp_root = os.path.join(top, 'fonte', 'comp')
for name in sorted(os.listdir(comp_root)):
    if os.path.isdir(os.path.join(comp_root, name)):
        folders[name] = os.path.join(comp_root, name)
folders['zornaapp'] = os.path.join(top, 'fonte', 'application')

errors = []
for comp in folders:
    if comp not in direct:
        errors.append('%s: not in the table of docs/ARCHITECTURE.md' % comp)

owner = {}
for comp, folder in folders.items():
    for sub in ('inc', 'src'):
        d = os.path.join(folder, sub)
        if os.path.isdir(d):
            for f in os.listdir(d):
                if f.endswith('.h'):
                    owner.setdefault(f, comp)

widget_dir = None
for cand in ('/usr/include/x86_64-linux-gnu/qt6/QtWidgets', '/usr/include/qt6/QtWidgets'):
    if os.path.isdir(cand):
        widget_dir = cand
        break
try:
    out = subprocess.run(['qmake6', '-query', 'QT_INSTALL_HEADERS'], capture_output=True, text=True)
    if out.returncode == 0 and os.path.isdir(os.path.join(out.stdout.strip(), 'QtWidgets')):
        widget_dir = os.path.join(out.stdout.strip(), 'QtWidgets')
except OSError:
    pass
widget_headers = set()
if widget_dir:
    widget_headers = {f for f in os.listdir(widget_dir) if re.match(r'^Q[A-Za-z]+$', f) or f.endswith('.h')}
    widget_headers.add('QtWidgets')
else:
    errors.append('Qt Widgets headers not found: cannot check the components without widgets')

include_re = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
for comp, folder in folders.items():
    allowed = closure(comp) | {comp}
    for root, _, files in os.walk(folder):
        for f in files:
            if not f.endswith(('.h', '.cpp', '.c')):
                continue
            path = os.path.join(root, f)
            rel = os.path.relpath(path, top)
            with open(path, encoding='utf-8', errors='replace') as src:
                for n, line in enumerate(src, 1):
                    m = include_re.match(line)
                    if not m:
                        continue
                    name = m.group(2)
                    base = os.path.basename(name)
                    if m.group(1) == '"':
                        target = owner.get(base)
                        if target and target not in allowed:
                            errors.append('%s:%d: %s includes %s of %s' % (rel, n, comp, base, target))
                    elif comp in no_widgets and (name.startswith('QtWidgets/') or base in widget_headers):
                        errors.append('%s:%d: %s has no widgets but includes <%s>' % (rel, n, comp, name))
    cml = os.path.join(folder, 'CMakeLists.txt')
    if comp in no_widgets and os.path.exists(cml) and 'Qt6::Widgets' in open(cml).read():
        errors.append('%s: %s has no widgets but links Qt6::Widgets' % (os.path.relpath(cml, top), comp))

for e in errors:
    print(e)
if errors:
    print('layering: %d problem(s)' % len(errors))
    sys.exit(1)
print('layering: %d components, no problems' % len(folders))
