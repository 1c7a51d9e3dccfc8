#!/usr/bin/env python3
"""Every `A::b` name, every model event `xEvents().b` and every hook table `XHooks` that a
document of docs/ gives is in the code.
A name passes when the text `A::b` occurs in a source file (src/, platform/, tests/, tools/,
bench/, host/, fuzz/), or when a source file that declares `A` (a class, struct, namespace,
enum or alias) also holds the word `b`, or `b` less a get/set/is prefix (the accessors a
property macro writes). A name that the document ends with `*` or `...` stands for every name
it begins. An event passes when a source file that declares `xEvents()` holds the word `b`; a
hook table when a source file declares its struct. A class has the members of the classes
it derives from.
The example class of the panel walkthrough is not in the code by design.
Usage: doc_names.py --root SOURCE_ROOT | --self-test. Prints one line per fault and exits 1
when there is one."""

import os
import re
import sys

SOURCE_DIRS = ('src', 'platform', 'tests', 'tools', 'bench', 'host', 'fuzz')
SOURCE_EXT = ('.h', '.hpp', '.cpp', '.cc', '.c', '.java', '.py', '.schema', '.cmake', '.txt')
# Names whose class only stands for one's own in a walkthrough.
EXAMPLES = {'CMyPanel'}

NAME = re.compile(r'(?<![\w:])([A-Za-z_]\w*)::(~?[A-Za-z_]\w*)(\*|\.\.\.)?')
EVENT = re.compile(r'(?<![\w:.])(\w+Events)\(\)\.(\w+)')
HOOKS = re.compile(r'(?<![\w:/])([A-Z]\w*Hooks)\b(?!::|\.\w)')
EVENT_DECL = re.compile(r'\b(\w+Events)\s*\(\s*\)\s*;')
ACCESSOR = re.compile(r'^(?:get|set|is|Get|Set|Is)(?=[A-Za-z_])')
WORD = re.compile(r'\w+')
# `class A : public ns::B<A>` and the like: A has the members of its bases.
BASES = re.compile(r'\b(?:class|struct)\s+([A-Za-z_]\w*)\s*(?:final\s*)?:\s*([^{;]+)\{')
BASE_NAME = re.compile(r'(?:public|protected|private)?\s*(?:\w+::)*([A-Za-z_]\w*)')
DECL = re.compile(r'\b(?:class|struct|namespace|enum(?:\s+class)?|using|typedef[^;]*?)\s+([A-Za-z_]\w*)')


def index(sources):
    """sources: {path: text}. The literal names, the words of each file, the files that
    declare each name and the bases of each class."""
    literal = set()
    words = {}
    declaring = {}
    bases = {}
    for path, text in sources.items():
        for m in BASES.finditer(text):
            for part in re.sub(r'<[^<>]*>', '', m.group(2)).split(','):
                b = BASE_NAME.match(part.strip())
                if b:
                    bases.setdefault(m.group(1), set()).add(b.group(1))
        literal.update('%s::%s' % m.groups()[:2] for m in NAME.finditer(text))
        words[path] = set(WORD.findall(text))
        for m in DECL.finditer(text):
            declaring.setdefault(m.group(1), set()).add(path)
        for m in EVENT_DECL.finditer(text):
            declaring.setdefault(m.group(1) + '()', set()).add(path)
    return literal, words, declaring, bases


def known(owner, member, prefix, literal, words, declaring, bases):
    if member is None:  # a hook table: its struct is declared
        return owner in declaring
    if not prefix and '%s::%s' % (owner, member) in literal:
        return True
    member = member.lstrip('~')
    bare = ACCESSOR.sub('', member)
    owners = [owner] + sorted(bases.get(owner, ()))
    paths = set()
    for o in owners:
        paths.update(declaring.get(o, ()))
    for path in sorted(paths):
        if prefix:
            if any(w.startswith(member) for w in words[path]):
                return True
        elif member in words[path] or bare in words[path]:
            return True
    return False


def faults_in(docs, sources):
    """docs, sources: {path: text}. One line per missing name and document."""
    literal, words, declaring, bases = index(sources)
    faults = []
    for doc, text in sorted(docs.items()):
        seen = set()
        for line_no, line in enumerate(text.splitlines(), 1):
            found = [(m.group(1), m.group(2), bool(m.group(3)), '::') for m in NAME.finditer(line)]
            found += [(m.group(1) + '()', m.group(2), False, '.') for m in EVENT.finditer(line)]
            found += [(m.group(1), None, False, '') for m in HOOKS.finditer(line)]
            for owner, member, prefix, sep in found:
                name = owner + sep + (member or '')
                if name in seen or owner in EXAMPLES:
                    continue
                seen.add(name)
                if not known(owner, member, prefix, literal, words, declaring, bases):
                    faults.append('%s:%d: `%s` is not in the code' % (doc, line_no, name))
    return faults


def read_tree(root):
    docs = {}
    docs_dir = os.path.join(root, 'docs')
    for name in sorted(os.listdir(docs_dir)):
        if name.endswith('.md'):
            with open(os.path.join(docs_dir, name), encoding='utf-8', errors='replace') as f:
                docs['docs/' + name] = f.read()
    sources = {}
    for top in SOURCE_DIRS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if name.endswith(SOURCE_EXT):
                    path = os.path.join(folder, name)
                    with open(path, encoding='utf-8', errors='replace') as f:
                        sources[os.path.relpath(path, root)] = f.read()
    return docs, sources


def self_test():
    sources = {
        'a.h': ('class Bag {\npublic:\n    void open();\n    PROPERTY(int, Size)\n};\nnamespace pk {\nstruct Reader;\n}\n'
                'struct BagEvents {\n    ModelEvent<> opened;\n};\nBagEvents& bagEvents();\n'
                'struct BagHooks {\n    std::function<void()> open;\n};\n'),
        'a.cpp': 'void Bag::open() {}\nint x = other::thing;\n',
        'life.h': ('namespace panelroot {\ntemplate <class T>\nclass Life {\npublic:\n    static T* existing();\n};\n}\n'
                   'class Page : public panelroot::Life<Page> {\n    void show();\n};\n'),
    }
    cases = [
        # Written out in the code, or a member of a class the code declares.
        ('`Bag::open` and `other::thing`', 0),
        ('`pk::Reader`, `Bag::~Bag`, `Bag::getSize`, `Bag::op*`, `pk::Re...`', 0),
        ('`bagEvents().opened`', 0),
        ('`bagEvents().closed`, `Bag::shut*`', 2),
        # A hook table that is gone; one that is declared, named alone or with its member.
        ('`HeroHooks` and `BagHooks`, `BagHooks::open`', 1),
        # A gone member, a gone class; each named once per document.
        ('`Bag::close` and `Hooks::lifeShown`, again `Bag::close`', 2),
        # A member a class has from its base; one neither has.
        ('`Page::existing`, `Page::show`, `Page::hide`', 1),
        # The walkthrough's own class.
        ('`CMyPanel::init`', 0),
    ]
    failed = 0
    for text, expected in cases:
        got = faults_in({'d.md': text}, sources)
        if len(got) != expected:
            failed += 1
            print('self-test: %r: %d faults, expected %d: %s' % (text, len(got), expected, got))
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ['--self-test']:
        return self_test()
    if len(argv) != 3 or argv[1] != '--root':
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    faults = faults_in(*read_tree(argv[2]))
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
