#!/usr/bin/env python3
"""One accessor contract for panel singletons: every class of src/gameui that keeps its one
object behind `object()` (or names PanelStore or InitStore a friend) also offers `existing()`,
and no `existing()` hands out the object unconditionally (a function-local static returned as
it is, or `object()` itself): it gives the object once built, else null, and never builds.
Usage: panel_existing.py --root SOURCE_ROOT | --self-test. Prints one line per fault and exits
1 when there is one."""

import os
import re
import sys

# Classes whose `existing()` still gives the object whatever its state, with the reason; this
# list only shrinks.
KEPT = {
    # The hero's aim is model state first (candidates, the attack target) that the navigation
    # hooks ask every frame; its frame is built on top of it.
    "Target",
}

CLASS = re.compile(r'^(?:class|struct)\s+(\w+)\b[^;]*$', re.M)
OBJECT_DECL = re.compile(r'^\s*static\s+(\w+)\s*[&*]\s*object\s*\(\s*\)\s*;', re.M)
STORE_FRIEND = re.compile(r'^\s*friend\s+(?:struct|class)\s+(?:panelroot::)?(?:PanelStore|InitStore)\s*;', re.M)
EXISTING_DECL = re.compile(r'^\s*static\s+(\w+)\s*\*\s*existing\s*\(\s*\)\s*(?:;|\{)', re.M)
BASE = re.compile(r'public\s+(?:panelroot::)?(?:MapPanel|InitPanel)\s*<')
INLINE_EXISTING = re.compile(r'^\s*static\s+(\w+)\s*\*\s*existing\s*\(\s*\)\s*\{([^}]*)\}', re.M)
OUT_OF_LINE = re.compile(r'^(\w+)\s*\*\s*(\w+)::existing\s*\(\s*\)\s*\{\n(.*?)^\}', re.M | re.S)
# The unconditional shapes.
LOCAL_STATIC = re.compile(r'^\s*static\s+\w+\s*(\*\s*)?(\w+)\s*(=[^;]*)?;\s*return\s+&?\2\s*;\s*$', re.S)
WHOLE_OBJECT = re.compile(r'^\s*return\s+&?\s*object\s*\(\s*\)\s*;\s*$', re.S)


def class_bodies(text):
    """(name, body) of each top-level class in a header: from its line to the next `};` at the
    start of a line."""
    for m in CLASS.finditer(text):
        end = text.find('\n};', m.end())
        yield m.group(1), text[m.start():end if end >= 0 else len(text)]


def unconditional(body):
    return bool(LOCAL_STATIC.match(body) or WHOLE_OBJECT.match(body))


def faults_in(files):
    """files: {relative path: text}. The faults, one line each."""
    faults = []
    for rel, text in sorted(files.items()):
        if rel.endswith('.h'):
            for name, body in class_bodies(text):
                keeps = any(m.group(1) == name for m in OBJECT_DECL.finditer(body)) or STORE_FRIEND.search(body)
                offers = any(m.group(1) == name for m in EXISTING_DECL.finditer(body)) or BASE.search(body)
                if keeps and not offers and name not in KEPT:
                    faults.append("%s: %s keeps its one object but offers no existing() (the object once "
                                  "built, else null)" % (rel, name))
            for m in INLINE_EXISTING.finditer(text):
                if unconditional(m.group(2)) and m.group(1) not in KEPT:
                    faults.append("%s: %s::existing() gives the object whatever its state; give it once "
                                  "built, else null" % (rel, m.group(1)))
        else:
            for m in OUT_OF_LINE.finditer(text):
                if m.group(1) == m.group(2) and unconditional(m.group(3)) and m.group(2) not in KEPT:
                    faults.append("%s: %s::existing() gives the object whatever its state; give it once "
                                  "built, else null" % (rel, m.group(2)))
    return faults


def read_tree(root):
    files = {}
    src = os.path.join(root, 'src', 'gameui')
    for folder, _, names in os.walk(src):
        for name in names:
            if name.endswith(('.h', '.cpp')):
                path = os.path.join(folder, name)
                with open(path, encoding='utf-8') as f:
                    files[os.path.relpath(path, root)] = f.read()
    return files


def self_test():
    good_h = ("class A {\npublic:\n    static A* existing();\n    static A& object();\n};\n"
              "class B : public panelroot::MapPanel<B> {\n    friend struct panelroot::PanelStore;\n};\n")
    good_cpp = ("A& A::object() {\n    static A a;\n    return a;\n}\n\n"
                "A* A::existing() {\n    A& o = object();\n    return o.m_built ? &o : nullptr;\n}\n")
    bad_h = ("class C {\npublic:\n    static C& object();\n};\n"
             "class D {\n    static D* existing() { return &object(); }\n    static D& object();\n};\n")
    bad_cpp = ("E* E::existing() {\n    static E e;\n    return &e;\n}\n"
               "F* F::existing() {\n    static F* f = new F();\n    return f;\n}\n"
               "G* G::existing() {\n    return object();\n}\n")
    cases = [
        ({'a.h': good_h, 'a.cpp': good_cpp}, 0),
        ({'c.h': bad_h}, 2),
        ({'e.cpp': bad_cpp}, 3),
        ({'t.h': "class Target {\n    static Target* existing() { return &object(); }\n    static Target& object();\n};\n"}, 0),
    ]
    failed = 0
    for files, expected in cases:
        got = faults_in(files)
        if len(got) != expected:
            failed += 1
            print("self-test: %s: %d faults, expected %d: %s" % (sorted(files), len(got), expected, got))
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ['--self-test']:
        return self_test()
    if len(argv) != 3 or argv[1] != '--root':
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    faults = faults_in(read_tree(argv[2]))
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
