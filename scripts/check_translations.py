#!/usr/bin/env python3
"""Fails when a user text of the program has no English translation.

Usage: check_translations.py <source tree> [language]

The texts are what lupdate finds in fonte/ (tr(), translate(), QT_TR_NOOP, forms), the tr() and
tr_dummy() texts of the configuration's Lua scripts (context "luaContext"), the tr() and tr_dummy()
texts of the embedded Lua scripts under LUA_FOLDERS (context "luaContext", the one the Lua tr() translates in) and
the titles, descriptions and data descriptions (dataTypesMsg) of the display types (context
"DisplayOrgTypes") and the names and descriptions of the shipped well templates' headers (context
"luaContext"). A text counts as
translated when any translations/*_<language>.ts translates it in the same context (each component
may keep its own file). It also fails on a title, a viewer name or a message box built from a class
or kind name ("GeoDisplay", "PdmStyleDlg", a type name variable) instead of a user text, and on a
track script's default title written as a plain literal instead of through tr(). Run by ctest
as "check_translations".
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


# Script folders whose Lua texts are checked; the other embedded scripts' texts have no English yet.
LUA_FOLDERS = ["resources/lithology/lua", "resources/bmi/scripts"]
LUA_CONTEXT = "luaContext"
LUA_TR = re.compile(r"""\btr(?:_dummy)?\(\s*(?:"((?:[^"\\\n]|\\.)*)"|'((?:[^'\\\n]|\\.)*)')\s*\)""")
LUA_ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'"}
# Misspellings users met in the program's texts; none may come back.
MISSPELLINGS = ["estratrigrafia", "estatrigrafia", "Tranparência", "seraparadores", "Saida:", "Tabela invalida",
                "celula", "esta vazia", "não respeitado", "Edição multipla"]


def lua_texts(top):
    """(context, source, location) for every literal tr() text of the checked Lua scripts."""
    for folder in LUA_FOLDERS:
        for path in sorted(glob.glob(os.path.join(top, folder, "**", "*.lua"), recursive=True)):
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for match in LUA_TR.finditer(text):
                literal = match.group(1) if match.group(1) is not None else match.group(2)
                source = re.sub(r"\\(.)", lambda m: LUA_ESCAPES.get(m.group(1), m.group(1)), literal)
                line = text.count("\n", 0, match.start()) + 1
                yield LUA_CONTEXT, source, "%s:%d" % (os.path.relpath(path, top), line)


def find_lupdate():
    for candidate in (os.environ.get("LUPDATE"), "/usr/lib/qt6/bin/lupdate", shutil.which("lupdate6"),
                      shutil.which("lupdate")):
        if candidate and os.path.exists(candidate):
            return candidate
    sys.exit("check_translations: lupdate not found (set LUPDATE)")


def messages(ts_path):
    """(context, source, translated, location) for every message of a .ts file."""
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            translated = False
            if translation is not None and translation.get("type") not in ("unfinished", "vanished", "obsolete"):
                forms = [f.text or "" for f in translation.findall("numerusform")]
                translated = any(forms) if forms else bool(translation.text)
            location = message.find("location")
            where = ""
            if location is not None:
                where = "%s:%s" % (location.get("filename", ""), location.get("line", ""))
            yield name, source, translated, where


def config_texts(top):
    """(context, source, where) of the user texts of the configuration folder."""
    for path in sorted(glob.glob(os.path.join(top, "config", "**", "*.lua"), recursive=True)):
        text = open(path, encoding="utf-8").read()
        rel = os.path.relpath(path, top)
        for m in re.finditer(r"""\btr(?:_dummy)?\(\s*(?:'([^'\\]*)'|"([^"\\]*)")\s*\)""", text):
            yield "luaContext", m.group(1) if m.group(1) is not None else m.group(2), \
                "%s:%d" % (rel, text.count("\n", 0, m.start()) + 1)
        # A shipped well template's header: its name and description are shown in the template list.
        header = re.search(r"^local header = \{\n(.*?)^\}", text, re.S | re.M)
        if header:
            start = header.start(1)
            for m in re.finditer(r"^  (?:templateName = '([^'\n]+)'|description = \[\[(.*?)\]\])", header.group(1), re.M | re.S):
                source = m.group(1) if m.group(1) is not None else m.group(2)
                if source:
                    yield "luaContext", source, "%s:%d" % (rel, text.count("\n", 0, start + m.start()) + 1)
        if os.path.basename(path).startswith("displayTemplates"):
            for m in re.finditer(r'\b(?:shortTitle|title|description|dataTypesMsg)\s*=\s*"([^"]+)"', text):
                yield "DisplayOrgTypes", m.group(1), "%s:%d" % (rel, text.count("\n", 0, m.start()) + 1)


# A literal that reads as a class or kind name: no blank, a capital after the first letter.
CLASS_LITERAL = r'(?:QStringLiteral|QLatin1String|QString::fromLatin1)?\(?\s*"[A-Z][a-z0-9]+[A-Z]\w*"'
KIND_VARIABLE = r'(?:\w*[cC]lassName\w*|\w*typeName\w*|metaObject\(\)[^;]*|name|type|kind)'
NAME_RULES = [
    # Window and box titles, and the names a viewer gives its frame and tab.
    re.compile(r'(?:setWindowTitle|setTitle)\(\s*(?:%s|%s\s*\))' % (CLASS_LITERAL, KIND_VARIABLE)),
    re.compile(r'setProperty\(\s*"(?:solo|shared|tip)"\s*,\s*(?:%s|[^;]*\b(?:typeName|className)\b)' % CLASS_LITERAL),
    re.compile(r'QMessageBox::(?:information|warning|critical|question)\(\s*[^,;]+,\s*(?:%s|%s\s*,)'
               % (CLASS_LITERAL, KIND_VARIABLE)),
    # A label that shows a kind or class name.
    re.compile(r'QLabel\([^;]*\.arg\(\s*(?:typeName|className)\b'),
]


def untranslated_track_titles(top):
    """(where, line) of a track script's default title given as a plain literal, never translated."""
    for path in sorted(glob.glob(os.path.join(top, "config", "tracks", "*.lua"))):
        text = open(path, encoding="utf-8").read()
        for m in re.finditer(r'[{,]\s*name\s*=\s*(?:"[^"]*"|\'[^\']*\')\s*[,}]', text):
            line = text.count("\n", 0, m.start()) + 1
            yield "%s:%d" % (os.path.relpath(path, top), line), text.splitlines()[line - 1].strip()


def names_from_classes(top):
    """(where, line) of user texts built from class or kind names in fonte/."""
    for path in sorted(glob.glob(os.path.join(top, "fonte", "**", "*.cpp"), recursive=True)):
        text = open(path, encoding="utf-8", errors="replace").read()
        for rule in NAME_RULES:
            for m in rule.finditer(text):
                line = text.count("\n", 0, m.start()) + 1
                yield "%s:%d" % (os.path.relpath(path, top), line), text.splitlines()[line - 1].strip()


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    top = os.path.abspath(sys.argv[1])
    language = sys.argv[2] if len(sys.argv) > 2 else "en"
    known = set()
    files = sorted(glob.glob(os.path.join(top, "translations", "*_%s.ts" % language)))
    if not files:
        sys.exit("check_translations: no translations/*_%s.ts" % language)
    for ts in files:
        for context, source, translated, _ in messages(ts):
            if translated:
                known.add((context, source))
    with tempfile.TemporaryDirectory() as tmp:
        extracted = os.path.join(tmp, "all_%s.ts" % language)
        run = subprocess.run([find_lupdate(), "-silent", "-recursive", "-locations", "absolute",
                              os.path.join(top, "fonte"), "-ts", extracted],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
        if run.returncode != 0 or not os.path.exists(extracted):
            sys.exit("check_translations: lupdate failed:\n" + run.stderr)
        # lupdate names files relative to the .ts file.
        missing = [(c, s, os.path.relpath(os.path.normpath(os.path.join(tmp, w)), top) if w else "?")
                   for c, s, _, w in messages(extracted) if (c, s) not in known]
        misspelled = [(c, s, os.path.relpath(os.path.normpath(os.path.join(tmp, w)), top) if w else "?")
                      for c, s, _, w in messages(extracted)
                      if any(word.lower() in s.lower() for word in MISSPELLINGS)]
    missing += [(c, s, w) for c, s, w in config_texts(top) if (c, s) not in known]
    missing += [(c, s, w) for c, s, w in lua_texts(top) if (c, s) not in known]
    misspelled += [(c, s, w) for c, s, w in list(config_texts(top)) + list(lua_texts(top))
                   if any(word.lower() in s.lower() for word in MISSPELLINGS)]
    built = sorted(set(names_from_classes(top)))
    for where, line in built:
        print("%s: a user text built from a class or kind name: %s" % (where, line))
    titles = list(untranslated_track_titles(top))
    for where, line in titles:
        print("%s: a track's default title not passed through tr(): %s" % (where, line))
    for context, source, where in missing:
        print("%s: [%s] %r has no translation" % (where, context, source))
    for context, source, where in misspelled:
        print("%s: [%s] %r is misspelled" % (where, context, source))
    if missing:
        print("check_translations: %d of the program's texts have no '%s' translation" % (len(missing), language))
    if built:
        print("check_translations: %d titles or names are class or kind names, not user texts" % len(built))
    if titles:
        print("check_translations: %d track titles are never translated" % len(titles))
    if missing or built or misspelled or titles:
        return 1
    print("check_translations: every text has a '%s' translation" % language)
    return 0


if __name__ == "__main__":
    sys.exit(main())
