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
            if not m or MARK.search(m.group("rest")):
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
                        where = path.relative_to(root.parent.parent.parent) if root == SG else path.relative_to(root)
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
