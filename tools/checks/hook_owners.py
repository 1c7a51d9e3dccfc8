#!/usr/bin/env python3
"""Checks the hook tables of the source tree against their owners.

Every entry of a `struct <Name>Hooks` is a std::function and names the module that answers
it with a trailing `// owner: <path>` comment (the path from the repository root to the
module's folder or to its file stem, e.g. `src/game/Map` or `src/game/Actor/Hero`). An
entry whose owner exists in the tree must be installed by the root's wiring
(src/common/GameWiring.cpp). No step is left out until a module lands: a tag on a comment line
of its own is a step put off, which check_deferred_steps (deferred_steps.py) reports.

Prints one line per fault and exits 1 when there is any.

  hook_owners.py [--root DIR] [--wiring FILE]    check a tree (default: this repository)
  hook_owners.py --self-test                     run the checks on a built-in fixture
"""

import argparse
import os
import re
import sys
import tempfile

import tree_check

SOURCE_DIRS = ("src", "platform")
SOURCE_EXTENSIONS = (".h", ".cpp")
DEFAULT_WIRING = "src/common/GameWiring.cpp"

TAG = re.compile(r"//\s*owner:\s*(\S+)")
# A call that fills a hook table (not its definition or declaration).
INSTALL = re.compile(r"(?<!void )(?<!\w)(?:\w+::)*setHooks\s*\((?!\s*const\b)")
STRUCT = re.compile(r"\bstruct\s+(\w+Hooks)\s*\{")


def owner_exists(root, owner):
    path = os.path.join(root, owner)
    return os.path.isdir(path) or os.path.isfile(path) or any(
        os.path.isfile(path + ext) for ext in SOURCE_EXTENSIONS)


def struct_body(text, open_brace):
    """The text between the struct's braces and the offset of its closing brace."""
    depth = 0
    for i in range(open_brace, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return text[open_brace + 1:i], i
    return text[open_brace + 1:], len(text)


def strip_comment(line):
    cut = line.find("//")
    return line if cut < 0 else line[:cut]


def entries(body, first_line):
    """(line, name, declaration, owner or None) of each member declaration of a body."""
    found = []
    statement, owner, start = "", None, None
    depth = 0
    for offset, line in enumerate(body.split("\n")):
        code = strip_comment(line).strip()
        tag = TAG.search(line)
        if not code:
            continue
        if start is None:
            start = first_line + offset
        statement += " " + code
        depth += code.count("<") - code.count(">") + code.count("(") - code.count(")")
        if tag:
            owner = tag.group(1)
        if depth <= 0 and code.endswith(";"):
            decl = re.sub(r"\s*=[^=]*$", "", statement.strip().rstrip(";").strip())
            name = re.search(r"\(\s*\*\s*(\w+)\s*\)\s*\(.*\)$", decl) or re.search(r"(\w+)$", decl)
            if name and not decl.startswith(("using ", "static ", "friend ")):
                found.append((start, name.group(1), decl, owner))
            statement, owner, start, depth = "", None, None, 0
    return found


def scan(root):
    """Hook entries and installing calls of the tree."""
    hooks, installs = [], []
    for rel, text in tree_check.sources(root, SOURCE_DIRS, SOURCE_EXTENSIONS):
        for m in STRUCT.finditer(text):
            body, _ = struct_body(text, m.end() - 1)
            first = text.count("\n", 0, m.end()) + 1
            for line, name, decl, owner in entries(body, first):
                hooks.append((rel, line, m.group(1), name, decl, owner))
        for number, line in enumerate(text.split("\n"), 1):
            code = strip_comment(line)
            if INSTALL.search(code) and not re.search(r"\bvoid\s+(\w+::)*setHooks\s*\(", code):
                installs.append((rel, number))
    return hooks, installs


def check(root, wiring):
    faults = []
    hooks, installs = scan(root)
    tables = {h[2] for h in hooks}
    try:
        with open(os.path.join(root, wiring), encoding="utf-8") as f:
            installer = f.read()
    except OSError:
        installer = ""
        faults.append(f"{wiring}: the wiring file is missing")
    for rel, line, table, name, decl, owner in hooks:
        where = f"{rel}:{line}: {table}::{name}"
        if decl.split()[0] in tables:
            continue  # a nested table: its own entries are checked
        if not decl.startswith("std::function<"):
            faults.append(f"{where}: a hook entry is a std::function")
        if owner is None:
            faults.append(f"{where}: names no owner (// owner: <path>)")
        elif owner_exists(root, owner) and not re.search(r"\.\s*" + re.escape(name) + r"\s*=[^=]", installer):
            faults.append(f"{where}: its owner {owner} exists but {wiring} does not install it"
                          " (or, when the owner is not above the caller, call it directly and drop the entry)")
    for rel, line in installs:
        if rel != os.path.normpath(wiring):
            faults.append(f"{rel}:{line}: hook tables are filled only by {wiring}")
    return faults


FIXTURE = {
    "src/low/Low.h": """
struct LowHooks {
    // Answered by the map.
    std::function<int()> mapId;  // owner: src/map
    std::function<void(int a,
                       int b)> moved;  // owner: src/map/Mover
    std::function<int()> later;  // owner: src/later
    int (*pointer)() = nullptr;  // owner: src/later
    std::function<int()> untagged;
    NestedHooks nested;
};
struct NestedHooks {
    std::function<void()> inner;  // owner: src/map
};
""",
    "src/map/Map.h": "",
    "src/map/Map.cpp": """
void LowHooks::setHooks(const LowHooks& hooks) { g = hooks; }
void Map::start() { Low::setHooks(LowHooks()); }
""",
    "src/common/GameWiring.cpp": """
void install() {
    LowHooks h;
    h.mapId = [] { return 1; };
    h.nested.inner = [] {};
}
""",
}

EXPECTED = [
    "src/low/Low.h:5: LowHooks::moved: its owner src/map/Mover exists but",
    "src/low/Low.h:8: LowHooks::pointer: a hook entry is a std::function",
    "src/low/Low.h:9: LowHooks::untagged: names no owner",
    "src/map/Map.cpp:3: hook tables are filled only by src/common/GameWiring.cpp",
]


def self_test():
    with tempfile.TemporaryDirectory() as root:
        for rel, text in FIXTURE.items():
            os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
            with open(os.path.join(root, rel), "w", encoding="utf-8") as f:
                f.write(text)
        os.makedirs(os.path.join(root, "src/map/Mover"))  # a folder owner
        faults = check(root, DEFAULT_WIRING)
    ok = len(faults) == len(EXPECTED) and all(
        any(f.startswith(e) for f in faults) for e in EXPECTED)
    if not ok:
        print("self-test: expected", *EXPECTED, "got", *faults, sep="\n  ")
    return ok


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    parser.add_argument("--wiring", default=DEFAULT_WIRING)
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return 0 if self_test() else 1
    faults = check(os.path.abspath(args.root), args.wiring)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
