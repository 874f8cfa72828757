#!/usr/bin/env python3
"""Fails when program code opens a Lua state with every standard library.

Usage: check_full_lua_env.py <source tree>

Lua read from files (projects, templates, styles, units, scripted curves) runs in the sandboxed
environment; only the user's own script editor may open every library (io, os, package, debug).
Looks in fonte/ and tools/ for a LuaEnv built, or a state opened, with 4095, 0xfff or LibAll.
Run by ctest as "check_full_lua_env".
"""
import os
import re
import sys

# The user's script editor runs the user's own scripts.
ALLOWED = {os.path.join("fonte", "comp", "pdmluagui", "src", "pdmLuaEditorDlg.cpp")}
ALL = r"(?:4095|0x[fF]{3}|(?:LuaEnv::)?LibAll)"
PATTERNS = [
    re.compile(r"\bLuaEnv\b[\s\w]*[({]\s*" + ALL + r"\s*[)}]"),
    re.compile(r"\bnewState\s*\(\s*" + ALL + r"\s*\)"),
]


def main():
    top = sys.argv[1] if len(sys.argv) > 1 else "."
    found = []
    for folder in ("fonte", "tools"):
        for root, _dirs, files in os.walk(os.path.join(top, folder)):
            for name in files:
                if not name.endswith((".cpp", ".h", ".cc", ".hpp")):
                    continue
                path = os.path.join(root, name)
                rel = os.path.relpath(path, top)
                if rel in ALLOWED:
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        if any(p.search(line) for p in PATTERNS):
                            found.append(f"{rel}:{number}: {line.strip()}")
    for line in found:
        print(line)
    if found:
        print("check_full_lua_env: a Lua state with every library outside the user's script editor;"
              " use the sandboxed environment or name the libraries needed", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
