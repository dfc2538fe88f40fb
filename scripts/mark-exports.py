#!/usr/bin/env python3
"""Finds what a public header declares without SCRIVET_API: every class or
struct it defines and every function or extern variable at namespace scope that
is not inline. A shared libscrivet exports those alone, so one left unmarked is
missing from it.

    python3 scripts/mark-exports.py          # lists them; fails when there are any
    python3 scripts/mark-exports.py --write  # marks them (and includes export.h)
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
EXPORT_INCLUDE = "#include <scrivet/platform/base/export.h>"
NOT_A_FUNCTION = re.compile(
    r"^(inline|constexpr|template|using|enum|friend|return|typedef|namespace|static_assert|SCRIVET_API|class|struct|"
    r"if|for|while|switch|case|else|do|static)\b")
FUNCTION = re.compile(r"^[A-Za-z_][\w:<>,\s\*&]*[\s\*&]~?[A-Za-z_]\w*(::\w+)*\s*\(")
OPERATOR = re.compile(r"^(bool|void|int|auto|std::\w+|T\w+|const\s+\w+)\s+operator")
CLASS = re.compile(r"^(\s*)(class|struct)\s+(?!SCRIVET_API)(\w+)(\s+final)?\s*(:.*|\{.*|)$")


def public_headers():
    text = (ROOT / "cmake/public_headers.cmake").read_text()
    return re.findall(r"^ +((?:component|platform)/[a-z_/]+\.h)", text, re.M)


def marked(lines):
    """The lines with SCRIVET_API where it belongs."""
    out = []
    scopes = []  # "ns" for a namespace, "body" for anything else
    continuing = False  # inside a function declaration that spans lines
    previous = ""
    for line in lines:
        s = line.strip()
        new = line
        at_namespace_scope = "body" not in scopes
        after_template = previous.startswith("template")
        if at_namespace_scope and not after_template and not s.startswith(("//", "#")) and not continuing:
            m = CLASS.match(line)
            if m and not s.endswith(";"):
                rest = (" " + m.group(5)) if m.group(5) else ""
                new = f"{m.group(1)}{m.group(2)} SCRIVET_API {m.group(3)}{m.group(4) or ''}{rest}".rstrip()
            elif s.startswith("extern ") and s.endswith(";") and "SCRIVET_API" not in s:
                new = line.replace("extern ", "extern SCRIVET_API ", 1)
            elif (FUNCTION.match(s) and not NOT_A_FUNCTION.match(s) and "operator" not in s.split("(")[0]) \
                    or OPERATOR.match(s):
                new = re.sub(r"^(\s*)", r"\1SCRIVET_API ", line, count=1)
                continuing = not s.endswith((";", "}"))
        elif continuing and s.endswith(";"):
            continuing = False
        if s:
            previous = s
        out.append(new)
        code = re.sub(r"//.*", "", line)
        code = re.sub(r'"([^"\\]|\\.)*"', '""', code)
        code = re.sub(r"'([^'\\]|\\.)*'", "''", code)
        for i, ch in enumerate(code):
            if ch == "{":
                scopes.append("ns" if re.search(r"\bnamespace\b", code[:i]) else "body")
            elif ch == "}" and scopes:
                scopes.pop()
    return out


def with_include(lines):
    """The lines with export.h included, among the project's includes when there are any."""
    if EXPORT_INCLUDE in lines:
        return lines
    ours = [i for i, l in enumerate(lines) if l.startswith("#include <scrivet/")]
    if ours:
        at = next((i for i in ours if lines[i] > EXPORT_INCLUDE), ours[-1] + 1)
        return lines[:at] + [EXPORT_INCLUDE] + lines[at:]
    system = [i for i, l in enumerate(lines) if l.startswith("#include <")]
    if system:
        at = system[0]
        while lines[at + 1].startswith("#include <"):
            at += 1
        return lines[:at + 1] + ["", EXPORT_INCLUDE] + lines[at + 1:]
    at = lines.index("#pragma once") + 1
    while lines[at].startswith("//"):
        at += 1
    return lines[:at] + [EXPORT_INCLUDE, ""] + lines[at:]


def main():
    write = "--write" in sys.argv[1:]
    unmarked = 0
    for name in public_headers():
        path = ROOT / name
        lines = path.read_text().split("\n")
        new = marked(lines)
        if new == lines:
            continue
        for number, (old, line) in enumerate(zip(lines, new), 1):
            if old != line:
                unmarked += 1
                print(f"{name}:{number}: without SCRIVET_API: {old.strip()}")
        if write:
            path.write_text("\n".join(with_include(new)))
    if unmarked and not write:
        print("mark-exports: a shared libscrivet would not export these; "
              "python3 scripts/mark-exports.py --write marks them", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
