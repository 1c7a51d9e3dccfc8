#!/usr/bin/env python3
"""Checks every quoted #include of src/ and platform/ against the layer order.

A file may include headers of its own layer or of lower ones (tools/checks/layers.txt).
The breaks that are still to be fixed are listed in tools/checks/layer-exceptions.txt, one
`<file> -> <included file>` per line. The check fails on a break that is not listed and on a
listed exception that is no longer a break, so the list only shrinks.

Usage: check_layers.py [--root DIR] [--layers FILE] [--exceptions FILE]
       check_layers.py --breaks     (every break as an exception line, listed or not)
       check_layers.py --self-test
"""

import argparse
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_DIRS = ("src", "platform")
SUFFIXES = (".h", ".hpp", ".cpp", ".inl")
# The include roots of the library, in the build's order (CMakeLists.txt); `generated` stands
# for the build's generated/ folder, which is not in the tree.
INCLUDE_ROOTS = ("platform", "src")
GENERATED = "generated"


class ConfigError(Exception):
    pass


def read_layers(path):
    order = None
    prefixes = []
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("order:"):
                order = line[len("order:"):].split()
                continue
            prefix, sep, layer = (part.strip() for part in line.partition("->"))
            if not sep or not prefix or not layer:
                raise ConfigError(f"{path}:{n}: expected '<path prefix> -> <layer>'")
            prefixes.append((prefix, layer, n))
    if not order:
        raise ConfigError(f"{path}: no 'order:' line")
    rank = {name: i for i, name in enumerate(order)}
    for prefix, layer, n in prefixes:
        if layer not in rank:
            raise ConfigError(f"{path}:{n}: unknown layer '{layer}'")
    # Longest prefix first, so the first match is the most specific one.
    prefixes.sort(key=lambda p: len(p[0]), reverse=True)
    return rank, prefixes


def read_exceptions(path):
    listed = {}
    if not os.path.exists(path):
        return listed
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            source, sep, included = (part.strip() for part in line.partition("->"))
            if not sep or not source or not included:
                raise ConfigError(f"{path}:{n}: expected '<file> -> <included file>'")
            listed[(source, included)] = n
    return listed


def layer_of(path, prefixes, used=None):
    for prefix, layer, n in prefixes:
        if path.startswith(prefix):
            if used is not None:
                used.add(n)
            return layer
    return None


def resolve(root, source, name):
    """The repository path an include names, as the compiler finds it: the including file's
    folder first, then the include roots; anything else is taken as generated code."""
    here = os.path.normpath(os.path.join(os.path.dirname(source), name))
    if os.path.isfile(os.path.join(root, here)):
        return here
    for inc in INCLUDE_ROOTS:
        candidate = os.path.normpath(os.path.join(inc, name))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return os.path.normpath(os.path.join(GENERATED, name))


def sources(root):
    for top in SOURCE_DIRS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def check(root, layers_path, exceptions_path, breaks=None):
    """Returns the fault lines; none when the tree keeps to the order. `breaks`, when given,
    collects every break as an exception line."""
    rank, prefixes = read_layers(layers_path)
    listed = read_exceptions(exceptions_path)
    layers_name = os.path.relpath(layers_path, root)
    exceptions_name = os.path.relpath(exceptions_path, root)
    faults = []
    seen = set()
    used = set()
    for source in sources(root):
        own = layer_of(source, prefixes, used)
        if own is None:
            faults.append(f"{source}:1: no layer for this file in {layers_name}")
            continue
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
            for n, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = resolve(root, source, m.group(1)).replace(os.sep, "/")
                theirs = layer_of(target, prefixes)
                if theirs is None:
                    faults.append(f"{source}:{n}: {own} includes {m.group(1)} (no layer)")
                    continue
                if rank[theirs] <= rank[own]:
                    continue
                key = (source, target)
                if breaks is not None:
                    breaks.append(f"{source} -> {target}")
                if key in listed:
                    seen.add(key)
                    continue
                faults.append(f"{source}:{n}: {own} includes {m.group(1)} ({theirs})")
    for prefix, _, n in sorted(prefixes, key=lambda p: p[2]):
        if n not in used and not prefix.startswith(GENERATED + "/"):
            faults.append(f"{layers_name}:{n}: '{prefix}' is the layer of no file; remove the line")
    for key, n in sorted(listed.items(), key=lambda kv: kv[1]):
        if key not in seen:
            faults.append(f"{exceptions_name}:{n}: '{key[0]} -> {key[1]}' is no longer a break; "
                          "remove the line")
    return faults


def self_test():
    layers = "order: low mid high\nsrc/low/ -> low\nsrc/mid/ -> mid\nsrc/mid/Top.h -> high\n" \
             "generated/gen/ -> low\n"
    files = {
        "src/low/A.h": '#include "mid/B.h"\n',               # listed break
        "src/low/A.cpp": '#include "low/A.h"\n#include "gen/G.h"\n',
        "src/mid/B.h": '  #  include "low/A.h"\n',
        "src/mid/B.cpp": '#include "B.h"\n#include "mid/Top.h"\n',  # unlisted break
        "src/mid/Top.h": '#include "mid/B.h"\n',
    }
    cases = [
        # exceptions, expected fault endings
        ("src/low/A.h -> src/mid/B.h\n", ["src/mid/B.cpp:2: mid includes mid/Top.h (high)"]),
        ("", ["src/low/A.h:1: low includes mid/B.h (mid)",
              "src/mid/B.cpp:2: mid includes mid/Top.h (high)"]),
        ("src/low/A.h -> src/mid/B.h\nsrc/mid/B.cpp -> src/mid/Top.h\nsrc/mid/B.h -> src/low/A.h\n",
         ["exceptions.txt:3: 'src/mid/B.h -> src/low/A.h' is no longer a break; remove the line"]),
    ]
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for path, text in files.items():
            os.makedirs(os.path.join(tmp, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(tmp, path), "w", encoding="utf-8") as f:
                f.write(text)
        layers_path = os.path.join(tmp, "layers.txt")
        with open(layers_path, "w", encoding="utf-8") as f:
            f.write(layers)
        for exceptions, expected in cases:
            exceptions_path = os.path.join(tmp, "exceptions.txt")
            with open(exceptions_path, "w", encoding="utf-8") as f:
                f.write(exceptions)
            got = check(tmp, layers_path, exceptions_path)
            if got != expected:
                failed += 1
                print(f"self-test: with exceptions {exceptions!r}\n  expected {expected}\n  got      {got}")
        with open(os.path.join(tmp, "src", "Stray.h"), "w", encoding="utf-8") as f:
            f.write("")
        with open(layers_path, "a", encoding="utf-8") as f:
            f.write("src/gone/ -> mid\n")
        got = check(tmp, layers_path, os.path.join(tmp, "none.txt"))
        for want in ("src/Stray.h:1: no layer", "layers.txt:6: 'src/gone/' is the layer of no file"):
            if not any(want in g for g in got):
                failed += 1
                print(f"self-test: '{want}' is not reported: {got}")
    return 1 if failed else 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(here)))
    parser.add_argument("--layers", default=os.path.join(here, "layers.txt"))
    parser.add_argument("--exceptions", default=os.path.join(here, "layer-exceptions.txt"))
    parser.add_argument("--breaks", action="store_true")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    breaks = [] if args.breaks else None
    try:
        faults = check(args.root, args.layers, args.exceptions, breaks)
    except ConfigError as e:
        print(e)
        return 2
    if breaks is not None:
        for line in sorted(set(breaks)):
            print(line)
        return 0
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
