#!/usr/bin/env python3
"""Finds toolkit objects that keep a raw pointer to another toolkit object they neither own nor
observe (docs/ARCHITECTURE.md, "Kept pointers").

A member of a class in fonte/comp/sg whose type is a raw pointer to an Sg, Sgl or Sgt class (or a
container of them) must be one of:
- a guarded pointer (SgObserved<T>) or a std::unique_ptr;
- owned: a source of the component deletes it (`delete m_x`, or each element of a container).
  A delete under an ownership flag (`if (m_ownsX) delete m_x`) owns it only when the flag is
  set: otherwise the member must be observed as well (below), or marked `// kept:` on its line
  (the bindings keep a value it does not own in Lua's registry and refuse one held elsewhere);
- observed by hand: the class's observedDestroyed forgets it (`m_x = nullptr`, or erases it);
- marked `// kept:` on its line, saying how the value is kept while the holder does not own it:
  `lent` (a binding taking a value of the member's type hands it over with sgLuaLend, which
  refuses a value another owner holds and keeps a value lent so from every owner), `registry` (a
  binding keeps it in Lua's registry with sgLuaKeepValue or sgLuaKeepFor: the script's delete has
  the holder drop it) or `observes m_y` (the holder observes m_y, whose value it is, and its
  observedDestroyed names m_y);
- marked on its line with a comment that says why: `// owned:` (deleted in a way this check does
  not read), `// owner:` (the object that
  owns the holder, which outlives it), `// host:` (set by the host, which frees both in order),
  `// value:` (not a toolkit object: a painter's current tool, a transformation of the holder's
  own), `// self:` (a pointer into the holder itself).
Exit status 1 with one line per member that is none of these.
"""

import pathlib
import re
import sys

TOP = pathlib.Path(__file__).resolve().parent.parent
SG = TOP / "fonte" / "comp" / "sg"

MEMBER = re.compile(
    r"^\s+(?:const\s+)?(?:std::(?:vector|list|map|set|deque)<[^;]*?)?"
    r"(?P<type>Sg[A-Za-z]*|Sgl[A-Za-z]*|Sgt[A-Za-z]*)\s*(?:const\s*)?\*+\s*>?\s*"
    r"(?P<names>m_[A-Za-z0-9_]+(?:\s*=\s*nullptr)?(?:\s*,\s*\*?\s*m_[A-Za-z0-9_]+(?:\s*=\s*nullptr)?)*)\s*;(?P<rest>.*)$")
MARK = re.compile(r"//\s*(owned|owner|host|value|self|kept):")
KEPT_HOW = re.compile(r"//\s*kept:.*?\b(?:(lent|registry)\b|observes\s+(m_\w+))")
# How each kind of kept value reaches its holder in the bindings.
KEPT_CALLS = {"lent": r"\bsgLuaLend(?:To|Value)?\s*\(", "registry": r"\bsgLuaKeep(?:Value|For)\s*\("}
FUNCTION = re.compile(r"\b\w+\s*\(([^()]*)\)\s*(?:const\s*)?\{")


def bindings(root):
    """(parameters, body) of every function of the Lua bindings' sources."""
    found = []
    for path in sorted(list((root / "src").glob("sgLua*")) + list((root / "src").glob("sglLua*"))):
        if path.suffix not in (".h", ".cpp"):
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for m in FUNCTION.finditer(text):
            depth, end = 0, m.end() - 1
            for end in range(m.end() - 1, len(text)):
                depth += {"{": 1, "}": -1}.get(text[end], 0)
                if depth == 0:
                    break
            found.append((m.group(1), text[m.end():end]))
    return found


def kept_how(line, kind, destroyed, functions):
    """None when the kept member's mark says how and that holds, else what is wrong."""
    m = KEPT_HOW.search(line)
    if not m:
        return "is marked kept without saying how (lent, registry, or observes m_...)"
    if m.group(2):
        if re.search(r"\b" + re.escape(m.group(2)) + r"\b", destroyed):
            return None
        return "is kept as a value of %s, which observedDestroyed does not name" % m.group(2)
    how = m.group(1)
    for parameters, body in functions:
        if re.search(r"\b" + kind + r"\s*[&*]", parameters) and re.search(KEPT_CALLS[how], body):
            return None
    return "is marked kept (%s) but no binding taking a %s keeps it so" % (how, kind)


def sources(root):
    return sorted(list((root / "inc").glob("*.h")) + list((root / "src").glob("*.h")) + list((root / "src").glob("*.cpp")))


OWNS_FLAG = re.compile(r"\bif\s*\((?P<cond>[^{};]*)\)\s*$", re.S)


def conditional(code, position):
    """True when the delete at position runs only under an ownership flag: the statement, or the
    innermost block around it, is governed by an `if` whose condition names an own... flag."""
    before = code[:position]
    # A statement without braces: `if (m_owns) delete m_x;` or the if on the line before.
    stmt = before[max(before.rfind(";"), before.rfind("{"), before.rfind("}")) + 1:]
    m = OWNS_FLAG.search(stmt.rstrip() if stmt.strip() else "")
    if m and re.search(r"own", m.group("cond"), re.I):
        return True
    # The innermost open block.
    depth = 0
    for i in range(len(before) - 1, -1, -1):
        c = before[i]
        if c == "}":
            depth += 1
        elif c == "{":
            if depth == 0:
                head = before[max(before.rfind(";", 0, i), before.rfind("{", 0, i), before.rfind("}", 0, i)) + 1:i]
                m = OWNS_FLAG.search(head.rstrip())
                return bool(m and re.search(r"own", m.group("cond"), re.I))
            depth -= 1
    return False


def main():
    # A component folder of another place (with inc/ and src/) may be given: the check's own
    # fixtures.
    root = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else SG
    texts = {p: p.read_text(encoding="utf-8", errors="replace") for p in sources(root)}
    functions = bindings(root)
    bad = []
    for path, text in texts.items():
        if path.suffix != ".h":
            continue
        # The holder's own sources: its header and the source file of the same name.
        code = "\n".join(t for p, t in texts.items() if p.stem == path.stem)
        destroyed = "\n".join(m.group(0) for m in re.finditer(
            r"::observedDestroyed\(SgObserver \*\w*\)\s*\{.*?\n\}", code, re.S))
        for number, line in enumerate(text.splitlines(), 1):
            if line.lstrip().startswith("//"):
                continue
            m = MEMBER.match(line)
            if not m:
                continue
            where = path.relative_to(root.parent.parent.parent) if root == SG else path.relative_to(root)
            mark = MARK.search(m.group("rest"))
            if mark and mark.group(1) == "kept":
                wrong = kept_how(m.group("rest"), m.group("type"), destroyed, functions)
                if wrong:
                    for name in re.findall(r"m_[A-Za-z0-9_]+", m.group("names")):
                        bad.append("%s:%d: %s (%s *) %s" % (where, number, name, m.group("type"), wrong))
            if mark:
                continue
            for name in re.findall(r"m_[A-Za-z0-9_]+", m.group("names")):
                n = re.escape(name)
                deletes = list(re.finditer(r"delete\s+(?:\*\w+\s*=\s*)?" + n + r"\b", code))
                always = [d for d in deletes if not conditional(code, d.start())]
                owned = always or \
                    re.search(r"for \((?:const )?(?:auto|Sg\w*) \*?&?\s*(\w+)\s*:\s*" + n + r"\)[^;]*?delete\s+\1\b", code, re.S) or \
                    re.search(r"qDeleteAll\(" + n + r"\)", code)
                observed = re.search(n + r"(?:\[[^]]*\])?\s*=\s*nullptr", destroyed) or \
                    re.search(n + r"\.(?:erase|remove|clear)", destroyed) or \
                    re.search(r"&" + n + r"\b", destroyed)
                if not owned and not observed:
                    if deletes:
                        bad.append("%s:%d: %s (%s *) is deleted only when owned, and otherwise neither observed "
                                   "nor kept" % (where, number, name, m.group("type")))
                    else:
                        bad.append("%s:%d: %s (%s *) is neither owned nor observed" % (
                            where, number, name, m.group("type")))
    for b in bad:
        print(b)
    if bad:
        print("%d raw toolkit pointers kept without an owner or an observer: use SgObserved<T>, "
              "own it, or say why on its line (// owned:, // owner:, // host:, // value:, // self:, // kept:)" % len(bad))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
