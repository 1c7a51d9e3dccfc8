#!/usr/bin/env python3
"""One accessor contract and one life cycle for panel singletons.
- Every class of src/gameui that keeps its one object behind `object()` (or derives from
  `panelroot::Life` / `MapPanel`) offers `existing()`, and no `existing()` hands out the object
  unconditionally (a function-local static returned as it is, or `object()` itself): it gives
  the object once built, else null, and never builds.
- The accessors themselves (`object()`, `existing()`, the builder and the release) are written
  once, in `panelroot::Life` (src/UI/UI/PanelLife.h): a class that declares its own `existing()`
  is a fault unless OWN_LIFE lists it with the reason its steps differ, and a class deriving from
  Life must not declare them again (its own would hide the base's).
Usage: panel_existing.py --root SOURCE_ROOT | --self-test. Prints one line per fault and exits
1 when there is one."""

import os
import re
import sys

# Classes that keep their own accessors because a step differs from Life's on purpose, with the
# reason; this list only shrinks.
OWN_LIFE = {
}

CLASS = re.compile(r'^(?:class|struct)\s+(\w+)\b[^;]*$', re.M)
OBJECT_DECL = re.compile(r'^\s*static\s+(\w+)\s*[&*]\s*object\s*\(\s*\)\s*;', re.M)
STORE_FRIEND = re.compile(r'^\s*friend\s+(?:struct|class)\s+(?:panelroot::)?LifeAccess\s*;', re.M)
EXISTING_DECL = re.compile(r'^\s*static\s+(\w+)\s*\*\s*existing\s*\(\s*\)\s*(?:;|\{)', re.M)
BASE = re.compile(r'public\s+(?:panelroot::)?(?:MapPanel|Life)\s*<')
ACCESSOR_DECL = re.compile(r'^\s*static\s+(\w+)\s*[*&]\s*(object|existing|instance|releaseIfBuilt)\s*\(\s*\)', re.M)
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


def faults_in(files, whole_tree=False):
    """files: {relative path: text}. The faults, one line each; `whole_tree` also reports
    OWN_LIFE entries that no longer keep accessors of their own."""
    faults = []
    own_seen = set()
    for rel, text in sorted(files.items()):
        if rel.endswith('.h'):
            for name, body in class_bodies(text):
                keeps = any(m.group(1) == name for m in OBJECT_DECL.finditer(body)) or STORE_FRIEND.search(body)
                own = any(m.group(1) == name for m in EXISTING_DECL.finditer(body))
                based = BASE.search(body)
                if keeps and not own and not based:
                    faults.append("%s: %s keeps its one object but offers no existing() (the object once "
                                  "built, else null)" % (rel, name))
                if based:
                    for m in ACCESSOR_DECL.finditer(body):
                        if m.group(1) == name:
                            faults.append("%s: %s derives from panelroot::Life and declares %s() again; "
                                          "drop its own" % (rel, name, m.group(2)))
                elif own:
                    own_seen.add(name)
                    if name not in OWN_LIFE:
                        faults.append("%s: %s writes its own object()/existing()/builder; derive from "
                                      "panelroot::Life<%s> (UI/UI/PanelLife.h) and give init()/unInit()"
                                      % (rel, name, name))
            for m in INLINE_EXISTING.finditer(text):
                if unconditional(m.group(2)):
                    faults.append("%s: %s::existing() gives the object whatever its state; give it once "
                                  "built, else null" % (rel, m.group(1)))
        else:
            for m in OUT_OF_LINE.finditer(text):
                if m.group(1) == m.group(2) and unconditional(m.group(3)):
                    faults.append("%s: %s::existing() gives the object whatever its state; give it once "
                                  "built, else null" % (rel, m.group(2)))
    if whole_tree:
        for name in sorted(set(OWN_LIFE) - own_seen):
            faults.append("panel_existing.py: %s is listed in OWN_LIFE but keeps no accessors of its own; "
                          "drop its entry" % name)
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
    good_h = ("class A : public panelroot::Life<A> {\n    friend struct panelroot::LifeAccess;\n};\n"
              "class B : public panelroot::MapPanel<B> {\n    friend struct panelroot::LifeAccess;\n};\n")
    good_cpp = ("A* A::existing() {\n    A& o = object();\n    return o.m_built ? &o : nullptr;\n}\n")
    own_h = ("class C {\npublic:\n    static C* existing();\n    static C& object();\n};\n")
    bad_h = ("class C {\n    friend struct panelroot::LifeAccess;\npublic:\n    static C& object();\n};\n"
             "class D {\n    static D* existing() { return &object(); }\n    static D& object();\n};\n")
    bad_cpp = ("E* E::existing() {\n    static E e;\n    return &e;\n}\n"
               "F* F::existing() {\n    static F* f = new F();\n    return f;\n}\n"
               "G* G::existing() {\n    return object();\n}\n")
    hiding_h = ("class H : public panelroot::Life<H> {\npublic:\n    static H* instance();\n"
                "    static H* existing();\n};\n")
    cases = [
        ({'a.h': good_h, 'a.cpp': good_cpp}, 0),
        # C keeps its object without existing(); D hands it out whatever its state and, like
        # any class with its own existing(), writes its own life cycle.
        ({'c.h': bad_h}, 3),
        ({'e.cpp': bad_cpp}, 3),
        # Its own existing() that does test the build is still a copy of Life's.
        ({'c.h': own_h}, 1),
        ({'h.h': hiding_h}, 2),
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
    faults = faults_in(read_tree(argv[2]), whole_tree=True)
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
