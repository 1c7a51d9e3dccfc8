#!/usr/bin/env python3
"""protogen: generates the pk message records, their codecs, Send, handler declarations and
the module dispatchers from the schema files under src/protocol/schema/.

Usage:
  protogen.py --out DIR [--modules modules.list] SCHEMA...

With --modules, every module of the list gets a dispatcher (an empty one when it has no
schema yet) and the root files Protocol.h and Dispatch.h/.cpp are written, which offer a
message to the modules in the list's order. Without it, only the given schemas' files are
written (used for test schemas that are compiled into a test program).

Per schema <m>.schema the generator writes <m>.h, <m>.cpp (codecs, Send, dispatcher) and
<m>_handlers.cpp (weak default handlers that drop their message). The format of the schema
files is described in docs/protocol.md. Standard library only.
"""

import argparse
import os
import re
import sys

INT_TYPES = {
    "int8": ("int8_t", 1), "int16": ("int16_t", 2), "int32": ("int32_t", 4), "int64": ("int64_t", 8),
    "uint8": ("uint8_t", 1), "uint16": ("uint16_t", 2), "uint32": ("uint32_t", 4), "uint64": ("uint64_t", 8),
}
DIRECTIONS = ("to-client", "to-server", "both")
CXX_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq kId Send
""".split())
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
MAX_ID = 4095


class SchemaError(Exception):
    pass


class Field:
    def __init__(self, kind, name, line, elem=None, record=None, cxx=None, size=0):
        self.kind = kind      # "int", "string", "bytes", "record", "list"
        self.name = name
        self.line = line
        self.elem = elem      # for lists: a Field-like element description (kind int or record)
        self.record = record  # record name for kind record (or list of records via elem)
        self.cxx = cxx        # C++ integer type for kind int
        self.size = size      # byte size for kind int


class Record:
    def __init__(self, name, rid, kind, direction, path, line):
        self.name = name
        self.id = rid             # None for nested records of a module without numbering
        self.kind = kind          # "record" (nested) or "message"
        self.direction = direction
        self.path = path
        self.line = line
        self.fields = []

    @property
    def sends(self):
        return self.kind == "message" and self.direction in ("to-server", "both")

    @property
    def receives(self):
        return self.kind == "message" and self.direction in ("to-client", "both")


class Module:
    def __init__(self, name, path):
        self.name = name
        self.path = path
        self.base = None
        self.records = []


def fail(path, line, text):
    raise SchemaError("%s:%d: %s" % (path, line, text))


def parse_type(text, path, line, records_so_far):
    m = re.match(r"^list<\s*([A-Za-z0-9_]+)\s*>$", text)
    if m:
        inner = m.group(1)
        if inner in INT_TYPES:
            cxx, size = INT_TYPES[inner]
            return Field("list", None, line, elem=Field("int", None, line, cxx=cxx, size=size))
        if inner in ("string", "bytes") or inner.startswith("list"):
            fail(path, line, "lists hold integers or records only, not %s" % inner)
        if inner not in records_so_far:
            fail(path, line, "unknown record %s (a nested record of this module, declared before its first user)" % inner)
        if records_so_far[inner].kind != "record":
            fail(path, line, "%s is a message, not a nested record" % inner)
        return Field("list", None, line, elem=Field("record", None, line, record=inner))
    if text in INT_TYPES:
        cxx, size = INT_TYPES[text]
        return Field("int", None, line, cxx=cxx, size=size)
    if text == "string":
        return Field("string", None, line)
    if text == "bytes":
        return Field("bytes", None, line)
    if IDENT.match(text):
        if text not in records_so_far:
            fail(path, line, "unknown type or record %s (a nested record of this module, declared before its first user)" % text)
        if records_so_far[text].kind != "record":
            fail(path, line, "%s is a message, not a nested record" % text)
        return Field("record", None, line, record=text)
    fail(path, line, "bad type %r" % text)


def parse_schema(path, all_records):
    """Parses one schema file; all_records maps names of every record seen so far (all modules)."""
    module = None
    current = None
    local = {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, raw in enumerate(lines, 1):
        text = raw.split("#", 1)[0].rstrip()
        if not text.strip():
            continue
        indented = text[0] in " \t"
        words = text.split()
        if not indented:
            current = None
            head = words[0]
            if head == "module":
                if module is not None or len(words) != 2:
                    fail(path, number, "expected one 'module <name>' line at the top")
                module = Module(words[1], path)
                stem = os.path.splitext(os.path.basename(path))[0]
                if module.name != stem:
                    fail(path, number, "module %s must live in %s.schema" % (module.name, module.name))
                continue
            if module is None:
                fail(path, number, "the file must start with 'module <name>'")
            if head == "base":
                if len(words) != 2 or not words[1].isdigit() or module.records:
                    fail(path, number, "expected 'base <id>' before the first record")
                module.base = int(words[1])
                continue
            if head == "record":
                if len(words) == 3:
                    rid_text, name = words[1], words[2]
                elif len(words) == 2:
                    rid_text, name = None, words[1]
                else:
                    fail(path, number, "expected 'record [<id>] <Name>'")
                rid = None
                if rid_text is not None:
                    if not rid_text.isdigit():
                        fail(path, number, "bad id %r" % rid_text)
                    rid = int(rid_text)
                current = Record(name, rid, "record", None, path, number)
            elif head == "message":
                if len(words) != 4:
                    fail(path, number, "expected 'message <id> <Name> to-client|to-server|both'")
                if not words[1].isdigit():
                    fail(path, number, "bad id %r" % words[1])
                if words[3] not in DIRECTIONS:
                    fail(path, number, "direction must be one of %s" % ", ".join(DIRECTIONS))
                current = Record(words[2], int(words[1]), "message", words[3], path, number)
            else:
                fail(path, number, "unknown statement %r" % head)
            if not IDENT.match(current.name) or current.name in CXX_KEYWORDS:
                fail(path, number, "bad record name %r" % current.name)
            if current.name in all_records:
                other = all_records[current.name]
                fail(path, number, "record %s already declared at %s:%d" % (current.name, other.path, other.line))
            if current.id is not None and not (0 < current.id <= MAX_ID):
                fail(path, number, "id %d is outside 1..%d" % (current.id, MAX_ID))
            all_records[current.name] = current
            local[current.name] = current
            module.records.append(current)
            continue
        # a field line
        if current is None:
            fail(path, number, "a field line must follow a record or message line")
        if len(words) != 2:
            fail(path, number, "expected '<type> <name>'")
        type_text, name = words
        if not IDENT.match(name) or name in CXX_KEYWORDS:
            fail(path, number, "bad field name %r" % name)
        if any(f.name == name for f in current.fields):
            fail(path, number, "field %s appears twice in %s" % (name, current.name))
        if type_text == current.name:
            fail(path, number, "a record cannot hold itself")
        field = parse_type(type_text, path, number, local)
        if field.kind == "bytes":
            prev = current.fields[-1] if current.fields else None
            if prev is None or prev.kind != "int" or prev.cxx != "int32_t":
                fail(path, number, "bytes needs an int32 count field right before it")
        field.name = name
        current.fields.append(field)
    if module is None:
        fail(path, 1, "empty schema")
    check_ids(module)
    return module


def check_ids(module):
    seen = {}
    for rec in module.records:
        if rec.kind == "message" and rec.id is None:
            fail(rec.path, rec.line, "a message needs an id")
        if rec.id is not None:
            if rec.id in seen:
                fail(rec.path, rec.line, "id %d already taken by %s" % (rec.id, seen[rec.id].name))
            seen[rec.id] = rec
    if module.base is not None:
        expected = module.base
        for rec in module.records:
            if rec.id is None:
                fail(rec.path, rec.line, "module %s numbers its records from %d: %s needs its id %d"
                     % (module.name, module.base, rec.name, expected))
            if rec.id != expected:
                fail(rec.path, rec.line, "%s takes id %d by declaration order, not %d"
                     % (rec.name, expected, rec.id))
            expected += 1


def read_modules_list(path):
    mods = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f.read().split("\n"), 1):
            text = raw.split("#", 1)[0].strip()
            if not text:
                continue
            words = text.split()
            if len(words) != 3:
                fail(path, number, "expected '<module> <dispatcher> <low>-<high>'")
            m = re.match(r"^(\d+)-(\d+)$", words[2])
            if not m:
                fail(path, number, "bad id range %r" % words[2])
            mods.append((words[0], words[1], int(m.group(1)), int(m.group(2)), number))
    return mods


# ---------------------------------------------------------------------------------------------
# Code generation

def min_size(field, records):
    """Fewest bytes a field can take on the wire (used to bound list counts before resizing)."""
    if field.kind == "int":
        return field.size
    if field.kind in ("string", "list"):
        return 2
    if field.kind == "bytes":
        return 0
    if field.kind == "record":
        return sum(min_size(f, records) for f in records[field.record].fields)
    raise AssertionError(field.kind)


def member_decl(field):
    if field.kind == "int":
        return "%s %s = 0;" % (field.cxx, field.name)
    if field.kind == "string":
        return "std::string %s;" % field.name
    if field.kind == "bytes":
        return "const char* %s = nullptr;  // raw bytes; their count is the field before" % field.name
    if field.kind == "record":
        return "%s %s{};" % (field.record, field.name)
    if field.kind == "list":
        elem = field.elem.cxx if field.elem.kind == "int" else field.elem.record
        return "std::vector<%s> %s;" % (elem, field.name)
    raise AssertionError(field.kind)


def write_expr(field, prev):
    n = "r." + field.name
    if field.kind == "int":
        return "w.num(%s)" % n
    if field.kind == "string":
        return "w.str(%s)" % n
    if field.kind == "bytes":
        return "w.raw(%s, r.%s)" % (n, prev.name)
    if field.kind == "record":
        return "Write%s(w, %s)" % (field.record, n)
    if field.kind == "list":
        if field.elem.kind == "int":
            return "w.numList(%s)" % n
        return "w.list(%s, &Write%s)" % (n, field.elem.record)
    raise AssertionError(field.kind)


def read_expr(field, prev, records):
    n = "r." + field.name
    if field.kind == "int":
        return "rd.num(%s)" % n
    if field.kind == "string":
        return "rd.str(%s)" % n
    if field.kind == "bytes":
        return "rd.raw(%s, r.%s)" % (n, prev.name)
    if field.kind == "record":
        return "Read%s(rd, %s)" % (field.record, n)
    if field.kind == "list":
        if field.elem.kind == "int":
            return "rd.numList(%s)" % n
        return "rd.list(%s, &Read%s, %d)" % (n, field.elem.record, min_size(field.elem, records))
    raise AssertionError(field.kind)


def chain(exprs, indent):
    if not exprs:
        return "true"
    sep = "\n" + " " * indent + "&& "
    return sep.join(exprs)


HEADER_NOTE = "// Generated by tools/protogen from %s. Do not edit: change the schema instead.\n"


def rel(path, root):
    try:
        return os.path.relpath(path, root)
    except ValueError:
        return path


def gen_module(module, records, out, root, dispatcher):
    src_note = HEADER_NOTE % rel(module.path, root)
    h = [src_note, "#pragma once\n\n#include <cstdint>\n#include <string>\n#include <vector>\n\n",
         '#include "protocol/Codec.h"\n\n', "namespace pk {\n\n"]
    messages = [r for r in module.records if r.kind == "message"]
    h.append("// Message ids of the %s module.\nnamespace msgid {\n" % module.name)
    for r in sorted(messages, key=lambda r: r.id):
        h.append("constexpr int16_t %s = %d;\n" % (r.name, r.id))
    h.append("}  // namespace msgid\n\n")
    for r in module.records:
        what = ("nested record, id %d (never on the wire)" % r.id) if r.kind == "record" and r.id is not None \
            else ("nested record" if r.kind == "record" else "message %d, %s" % (r.id, r.direction))
        h.append("// %s\nstruct %s {\n" % (what, r.name))
        if r.kind == "message":
            h.append("    static constexpr int16_t kId = %d;\n" % r.id)
        for f in r.fields:
            h.append("    %s\n" % member_decl(f))
        if r.sends:
            h.append("    // Builds the frame in the connection's send buffer and sends it; false when it\n"
                     "    // was refused (it would not fit the buffer, a string or list over 32767).\n"
                     "    bool Send() const;\n")
        h.append("    bool operator==(const %s&) const = default;\n};\n" % r.name)
        h.append("bool Write%s(Writer& w, const %s& r);\n" % (r.name, r.name))
        h.append("bool Read%s(Reader& rd, %s& r);\n" % (r.name, r.name))
        h.append("inline bool write(Writer& w, const %s& r) { return Write%s(w, r); }\n" % (r.name, r.name))
        h.append("inline bool read(Reader& rd, %s& r) { return Read%s(rd, r); }\n" % (r.name, r.name))
        if r.receives:
            h.append("void On%s(%s* msg);\n" % (r.name, r.name))
        h.append("\n")
    h.append("}  // namespace pk\n\n")
    h.append("// Offers one message (its id and body) to the %s module; acts only on its own\n"
             "// server-to-client ids.\nvoid %s(int id, const char* body, int length);\n" % (module.name, dispatcher))

    c = [src_note, '#include "protocol/%s.h"\n\n#include "protocol/ProtocolSupport.h"\n\nnamespace pk {\n\n'
         % module.name]
    for r in module.records:
        wexprs, rexprs = [], []
        prev = None
        for f in r.fields:
            wexprs.append(write_expr(f, prev))
            rexprs.append(read_expr(f, prev, records))
            prev = f
        wparams = "Writer& w, const %s& r" % r.name if r.fields else "Writer&, const %s&" % r.name
        rparams = "Reader& rd, %s& r" % r.name if r.fields else "Reader&, %s&" % r.name
        c.append("bool Write%s(%s) {\n    return %s;\n}\n\n" % (r.name, wparams, chain(wexprs, 11)))
        c.append("bool Read%s(%s) {\n    return %s;\n}\n\n" % (r.name, rparams, chain(rexprs, 11)))
        if r.sends:
            c.append("bool %s::Send() const {\n"
                     "    return detail::sendMessage(kId, this, [](Writer& w, const void* p) {\n"
                     "        return Write%s(w, *static_cast<const %s*>(p));\n"
                     "    });\n}\n\n" % (r.name, r.name, r.name))
    c.append("}  // namespace pk\n\n")
    received = sorted([r for r in messages if r.receives], key=lambda r: r.id)
    if received:
        c.append("void %s(int id, const char* body, int length) {\n"
                 "    pk::Reader rd(body, length);\n"
                 "    switch (id) {\n" % dispatcher)
        for r in received:
            c.append("    case %d: pk::detail::dispatch<pk::%s, &pk::Read%s, &pk::On%s>(%d, rd); break;\n"
                     % (r.id, r.name, r.name, r.name, r.id))
        c.append("    default: break;\n    }\n}\n")
    else:
        c.append("void %s(int, const char*, int) {}\n" % dispatcher)

    w = [src_note, "// Default handlers: a message whose handler no feature has written yet is dropped.\n"
         "// A feature's own pk::On<Message> replaces the weak default at link time.\n\n"
         '#include "protocol/%s.h"\n\nnamespace pk {\n\n' % module.name]
    for r in received:
        w.append("__attribute__((weak)) void On%s(%s*) {}\n" % (r.name, r.name))
    w.append("\n}  // namespace pk\n")

    write_if_changed(os.path.join(out, module.name + ".h"), "".join(h))
    write_if_changed(os.path.join(out, module.name + ".cpp"), "".join(c))
    write_if_changed(os.path.join(out, module.name + "_handlers.cpp"), "".join(w))


def gen_root(mod_list, modules, out, root, list_path):
    note = HEADER_NOTE % rel(list_path, root)
    have = {m.name for m in modules}
    p = [note, "#pragma once\n// Every generated module of the protocol.\n\n"]
    for name, _, _, _, _ in mod_list:
        if name in have:
            p.append('#include "protocol/%s.h"\n' % name)
    write_if_changed(os.path.join(out, "Protocol.h"), "".join(p))

    d = [note, "#pragma once\n\n"]
    for name, disp, _, _, _ in mod_list:
        d.append("void %s(int id, const char* body, int length);\n" % disp)
    d.append("\nnamespace pk {\n// Offers a message (its id and body) to every module dispatcher in the\n"
             "// protocol's order: %s.\nvoid dispatchToModules(int id, const char* body, int length);\n}  // namespace pk\n"
             % ", ".join(n for n, _, _, _, _ in mod_list))
    write_if_changed(os.path.join(out, "Dispatch.h"), "".join(d))

    c = [note, '#include "protocol/Dispatch.h"\n\n']
    for name, disp, _, _, _ in mod_list:
        if name not in have:
            c.append("// The %s module has no schema yet.\nvoid %s(int, const char*, int) {}\n" % (name, disp))
    c.append("\n// Each dispatcher acts only on ids of its own range, so the others are not asked.\n"
             "void pk::dispatchToModules(int id, const char* body, int length) {\n")
    for _, disp, lo, hi, _ in mod_list:
        c.append("    if (id >= %d && id <= %d) %s(id, body, length);\n" % (lo, hi, disp))
    c.append("}\n")
    write_if_changed(os.path.join(out, "Dispatch.cpp"), "".join(c))


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", required=True)
    ap.add_argument("--modules")
    ap.add_argument("--root", default=os.getcwd(), help="paths in file notes are relative to this")
    ap.add_argument("schemas", nargs="*")
    args = ap.parse_args(argv)
    try:
        records = {}
        modules = [parse_schema(p, records) for p in args.schemas]
        names = [m.name for m in modules]
        if len(set(names)) != len(names):
            raise SchemaError("a module is given twice")
        dispatchers = {m.name: "DoMessage_" + m.name for m in modules}
        mod_list = None
        if args.modules:
            mod_list = read_modules_list(args.modules)
            listed = {n: (d, lo, hi) for n, d, lo, hi, _ in mod_list}
            for m in modules:
                if m.name not in listed:
                    raise SchemaError("%s: module %s is not in %s" % (m.path, m.name, args.modules))
                disp, lo, hi = listed[m.name]
                dispatchers[m.name] = disp
                for r in m.records:
                    if r.id is not None and not (lo <= r.id <= hi):
                        fail(r.path, r.line, "id %d is outside the %s module's range %d-%d"
                             % (r.id, m.name, lo, hi))
            all_ids = {}
            for m in modules:
                for r in m.records:
                    if r.kind == "message":
                        if r.id in all_ids:
                            fail(r.path, r.line, "id %d is also %s" % (r.id, all_ids[r.id].name))
                        all_ids[r.id] = r
        os.makedirs(args.out, exist_ok=True)
        for m in modules:
            gen_module(m, records, args.out, args.root, dispatchers[m.name])
        if mod_list is not None:
            gen_root(mod_list, modules, args.out, args.root, args.modules)
    except (SchemaError, OSError) as e:
        print("protogen: error: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
