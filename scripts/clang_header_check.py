#!/usr/bin/env python3
"""Compiler launcher of the public-header checks (tests/CMakeLists.txt).

CMake hands it the GCC command of one header's source. It compiles that source with Clang,
syntax only, against a Clang precompiled header of the same Qt and standard headers made with
-fpch-instantiate-templates. GCC writes a precompiled header before it instantiates the templates
that the header's inline functions use, so every source that loads it instantiates them again:
0.6 s of a header check's 0.8 s. Clang's header keeps them, and a check then costs a tenth.
Without clang++ the GCC command runs as given. The object the build expects is left empty:
nothing links it.
"""
import fcntl
import hashlib
import os
import shutil
import subprocess
import sys


def split(cmd):
    """The command's parts: output, GCC precompiled header, flags for the check, flags for the
    precompiled header (what changes its contents or its compatibility)."""
    out = pch = None
    check, pchflags = [], []
    i = 0
    while i < len(cmd):
        a = cmd[i]
        nxt = cmd[i + 1] if i + 1 < len(cmd) else None
        if a == "-o":
            out = nxt
            i += 2
            continue
        if a == "-include" and nxt and nxt.endswith("cmake_pch.hxx"):
            pch = nxt
            i += 2
            continue
        # Code generation only: Clang refuses a precompiled header made with another -O.
        if a == "-Winvalid-pch" or a.startswith("-O") or a.startswith("-g"):
            i += 1
            continue
        if a in ("-isystem", "-MT", "-MF", "-MQ"):
            check += [a, nxt]
            if a == "-isystem":
                pchflags += [a, nxt]
            i += 2
            continue
        check.append(a)
        if a.startswith(("-D", "-U", "-std=", "-f")):
            pchflags.append(a)
        i += 1
    return out, pch, check, pchflags


def clang_pch(clang, pch, pchflags):
    """The Clang precompiled header for these flags, made once under a lock."""
    key = hashlib.sha1("\0".join([clang, pch] + pchflags).encode()).hexdigest()[:16]
    target = os.path.join(os.path.dirname(pch), "clang-%s.pch" % key)
    if os.path.exists(target):
        return target
    with open(target + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not os.path.exists(target):
            tmp = target + ".%d" % os.getpid()
            r = subprocess.run([clang] + pchflags + ["-fpch-instantiate-templates",
                                "-Wno-pragma-system-header-outside-header", "-x", "c++-header",
                                pch, "-o", tmp])
            if r.returncode != 0:
                return None
            os.replace(tmp, target)
    return target


def main():
    cmd = sys.argv[1:]
    clang = os.environ.get("ZORNA_CLANG") or shutil.which("clang++")
    if not cmd:
        return 2
    if not clang:
        os.execvp(cmd[0], cmd)
    out, pch, check, pchflags = split(cmd[1:])
    # Warnings are the build's (GCC's); the check is that the header compiles alone.
    line = [clang] + check + ["-fsyntax-only", "-w"]
    if pch:
        made = clang_pch(clang, pch, pchflags)
        if not made:
            print("clang_header_check: the precompiled header of %s failed" % pch, file=sys.stderr)
            return 1
        line += ["-include-pch", made]
    r = subprocess.run(line)
    if r.returncode == 0 and out:
        open(out, "w").close()
    return r.returncode


if __name__ == "__main__":
    sys.exit(main())
