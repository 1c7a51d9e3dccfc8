#!/usr/bin/env python3
"""protogen: generates the pk message records, their codecs, Send, handler declarations and
the module dispatchers from the schema files under src/protocol/schema/.

Usage:
  protogen.py [--out DIR] [--modules modules.list] [--roundtrip DIR] [--server-out DIR] SCHEMA...

With --modules, every module of the list gets a dispatcher (an empty one when it has no
schema yet) and the root files Protocol.h and Dispatch.h/.cpp are written, which offer a
message to the modules in the list's order. Without it, only the given schemas' files are
written (used for test schemas that are compiled into a test program). With --roundtrip it
also writes a test source that checks every record's encoding (see gen_roundtrip). With
--server-out it also writes the server side in namespace pk::srv (see gen_server_module).

A module lives in <m>.schema, optionally continued in <m>.2.schema, <m>.3.schema, ... (read
in that order, whatever the order on the command line). Per module <m> the generator writes <m>.h, <m>_fwd.h (the records and handlers declared
only), <m>.cpp (codecs, Send, dispatcher) and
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
    def __init__(self, kind, name, line, elem=None, record=None, cxx=None, size=0, view=False):
        self.kind = kind      # "int", "string", "bytes", "record", "list"
        self.name = name
        self.line = line
        self.elem = elem      # for lists: a Field-like element description (kind int or record)
        self.record = record  # record name for kind record (or list of records via elem)
        self.cxx = cxx        # C++ integer type for kind int
        self.size = size      # byte size for kind int
        self.view = view      # kind string: a std::string_view into the received body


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
        self.paths = [path]       # the module's files in order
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
        if inner in ("string", "string_view", "bytes") or inner.startswith("list"):
            fail(path, line, "lists hold integers or records only, not %s" % inner)
        if inner not in records_so_far:
            fail(path, line, "unknown record %s (a record of this module, declared before its first user)" % inner)
        # A message may also travel as the element of another message's list (the wing
        # and headwear lists carry Wings and Clothes records).
        return Field("list", None, line, elem=Field("record", None, line, record=inner))
    if text in INT_TYPES:
        cxx, size = INT_TYPES[text]
        return Field("int", None, line, cxx=cxx, size=size)
    if text == "string":
        return Field("string", None, line)
    if text == "string_view":
        return Field("string", None, line, view=True)
    if text == "bytes":
        return Field("bytes", None, line)
    if IDENT.match(text):
        if text not in records_so_far:
            fail(path, line, "unknown type or record %s (a record of this module, declared before its first user)" % text)
        return Field("record", None, line, record=text)
    fail(path, line, "bad type %r" % text)


SCHEMA_NAME = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)(?:\.([0-9]+))?\.schema$")


def schema_part(path):
    """(module, n) of <module>.schema (n 1) or <module>.<n>.schema; None for any other name."""
    m = SCHEMA_NAME.match(os.path.basename(path))
    if not m:
        return None
    return m.group(1), int(m.group(2)) if m.group(2) is not None else 1


def group_schemas(paths):
    """Orders the schema files by module (first appearance) and part number; a module's parts
    must run <module>.schema, <module>.2.schema, <module>.3.schema, ... without a gap."""
    order, parts = [], {}
    for p in paths:
        key = schema_part(p)
        if key is None:
            raise SchemaError("%s: a schema file is named <module>.schema or <module>.<n>.schema" % p)
        name, n = key
        if name not in parts:
            order.append(name)
            parts[name] = {}
        if n in parts[name]:
            raise SchemaError("%s: part %d of module %s is given twice" % (p, n, name))
        parts[name][n] = p
    groups = []
    for name in order:
        numbers = sorted(parts[name])
        if numbers != list(range(1, len(numbers) + 1)):
            missing = next(i for i in range(1, len(numbers) + 2) if i not in parts[name])
            first = "%s.schema" % name if missing == 1 else "%s.%d.schema" % (name, missing)
            raise SchemaError("%s: module %s has no %s" % (parts[name][numbers[-1]], name, first))
        groups.append([parts[name][n] for n in numbers])
    return groups


def parse_module(paths, all_records):
    """Parses the files of one module in order; records of earlier files are visible in later ones."""
    module, local = None, {}
    for path in paths:
        module = parse_schema(path, all_records, module, local)
    check_ids(module)
    return module


def parse_schema(path, all_records, module=None, local=None):
    """Parses one schema file; all_records maps names of every record seen so far (all modules).
    With module, the file continues that module (it repeats the module line, takes no base)."""
    continuing = module is not None
    header = False
    current = None
    if local is None:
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
                if header or len(words) != 2:
                    fail(path, number, "expected one 'module <name>' line at the top")
                header = True
                part = schema_part(path)
                stem = part[0] if part else os.path.basename(path)
                if words[1] != stem:
                    fail(path, number, "module %s must live in %s.schema or %s.<n>.schema"
                         % (words[1], words[1], words[1]))
                if continuing:
                    if words[1] != module.name:
                        fail(path, number, "this file continues module %s" % module.name)
                    module.paths.append(path)
                else:
                    module = Module(words[1], path)
                continue
            if not header:
                fail(path, number, "the file must start with 'module <name>'")
            if head == "base":
                if continuing:
                    fail(path, number, "only the module's first file takes a base")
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
    if not header:
        fail(path, 1, "empty schema")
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


def member_decl(field, views=True):
    """views: a string_view field is a view (the client's records); else it owns its text."""
    if field.kind == "int":
        return "%s %s = 0;" % (field.cxx, field.name)
    if field.kind == "string":
        if field.view and views:
            return "std::string_view %s;  // into the received body, valid while it is handled" % field.name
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


def read_expr(field, prev, records, views=True):
    n = "r." + field.name
    if field.kind == "int":
        return "rd.num(%s)" % n
    if field.kind == "string":
        return ("rd.view(%s)" if field.view and views else "rd.str(%s)") % n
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


# Every module's codecs go into <m>.cpp and <m>_codec1.cpp .. <m>_codec<CODEC_PARTS-1>.cpp;
# the build says how many (--codec-parts) and lists the same files.
CODEC_PARTS = 4


def gen_module(module, records, out, root, dispatcher):
    src_note = HEADER_NOTE % ", ".join(rel(p, root) for p in module.paths)
    h = [src_note, "#pragma once\n\n#include <cstdint>\n#include <string>\n#include <string_view>\n#include <vector>\n\n",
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

    opening = (src_note + '#include "protocol/%s.h"\n\n#include "protocol/ProtocolSupport.h"\n\nnamespace pk {\n\n'
               % module.name)
    codecs = []
    for r in module.records:
        c = []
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
        codecs.append("".join(c))
    # The codecs are spread over CODEC_PARTS files so that a large module compiles in parallel.
    per_part = (len(codecs) + CODEC_PARTS - 1) // CODEC_PARTS if codecs else 0
    parts = [codecs[i * per_part:(i + 1) * per_part] if per_part else [] for i in range(CODEC_PARTS)]
    c = [opening] + parts[0] + ["}  // namespace pk\n\n"]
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
    write_if_changed(os.path.join(out, module.name + "_fwd.h"), gen_forward(module, src_note))
    write_if_changed(os.path.join(out, module.name + ".cpp"), "".join(c))
    for i in range(1, CODEC_PARTS):
        write_if_changed(os.path.join(out, "%s_codec%d.cpp" % (module.name, i)),
                         "".join([opening] + parts[i] + ["}  // namespace pk\n"]))
    write_if_changed(os.path.join(out, module.name + "_handlers.cpp"), "".join(w))


def gen_forward(module, src_note):
    """<m>_fwd.h: the module's records declared, not defined, and its handlers, for headers that
    only pass records by pointer or reference (a table header, a handler's module), so that they
    need not pull in the whole module header."""
    f = [src_note, "#pragma once\n// The %s module's records and handlers, declared only; the definitions are in\n"
         "// protocol/%s.h.\n\nnamespace pk {\n\n" % (module.name, module.name)]
    for r in module.records:
        f.append("struct %s;\n" % r.name)
    received = [r for r in module.records if r.receives]
    if received:
        f.append("\n")
        for r in received:
            f.append("void On%s(%s* msg);\n" % (r.name, r.name))
    f.append("\n}  // namespace pk\n")
    return "".join(f)


# ---------------------------------------------------------------------------------------------
# The server side (--server-out): the same records and codecs in namespace pk::srv, without
# Send or handlers, for programs that play the server (tools/devserver, the test servers).
# They link beside the client library, so every name lives in its own namespace. What a server
# adds: the message table (name, id, direction, a body check and the JSON encoder of each
# message) and the dispatcher by id of ServerDispatch.h, whose handlers the program sets.

SERVER_NOTE = "// Generated by tools/protogen (--server-out) from %s. Do not edit: change the schema instead.\n"


def json_expr(field, prev):
    n = "r." + field.name
    q = '"%s"' % field.name
    if field.kind == "int":
        return "json::number(v, %s, %s, e)" % (q, n)
    if field.kind == "string":
        return "json::text(v, %s, %s, e)" % (q, n)
    if field.kind == "bytes":
        return "json::block(v, %s, %s, r.%s, keep, e)" % (q, n, prev.name)
    if field.kind == "record":
        return "json::record(v, %s, %s, &FromJson%s, keep, e)" % (q, n, field.record)
    if field.kind == "list":
        if field.elem.kind == "int":
            return "json::numbers(v, %s, %s, e)" % (q, n)
        return "json::records(v, %s, %s, &FromJson%s, keep, e)" % (q, n, field.elem.record)
    raise AssertionError(field.kind)


def gen_server_module(module, records, out, root):
    note = SERVER_NOTE % ", ".join(rel(p, root) for p in module.paths)
    h = [note, "#pragma once\n\n#include <cstdint>\n#include <string>\n#include <vector>\n\n",
         '#include "protocol/Codec.h"\n#include "protocol_server/JsonFields.h"\n\n', "namespace pk::srv {\n\n"]
    messages = [r for r in module.records if r.kind == "message"]
    h.append("namespace msgid {\n")
    for r in sorted(messages, key=lambda r: r.id):
        h.append("constexpr int16_t %s = %d;\n" % (r.name, r.id))
    h.append("}  // namespace msgid\n\n")
    for r in module.records:
        h.append("struct %s {\n" % r.name)
        if r.kind == "message":
            h.append("    static constexpr int16_t kId = %d;\n" % r.id)
            h.append("    static constexpr bool kToServer = %s;\n" % ("true" if r.sends else "false"))
            h.append("    static constexpr bool kToClient = %s;\n" % ("true" if r.receives else "false"))
        for f in r.fields:
            h.append("    %s\n" % member_decl(f, views=False))
        h.append("    bool operator==(const %s&) const = default;\n};\n" % r.name)
        h.append("bool Write%s(Writer& w, const %s& r);\n" % (r.name, r.name))
        h.append("bool Read%s(Reader& rd, %s& r);\n" % (r.name, r.name))
        h.append("bool FromJson%s(const Json::Value& v, %s& r, json::Keep& keep, std::string& e);\n" % (r.name, r.name))
        h.append("inline bool write(Writer& w, const %s& r) { return Write%s(w, r); }\n" % (r.name, r.name))
        h.append("inline bool read(Reader& rd, %s& r) { return Read%s(rd, r); }\n\n" % (r.name, r.name))
    h.append("}  // namespace pk::srv\n")

    c = [note, '#include "protocol_server/%s.h"\n\nnamespace pk::srv {\n\n' % module.name]
    for r in module.records:
        wexprs, rexprs, jexprs = [], [], []
        prev = None
        for f in r.fields:
            wexprs.append(write_expr(f, prev))
            rexprs.append(read_expr(f, prev, records, views=False))
            jexprs.append(json_expr(f, prev))
            prev = f
        wparams = "Writer& w, const %s& r" % r.name if r.fields else "Writer&, const %s&" % r.name
        rparams = "Reader& rd, %s& r" % r.name if r.fields else "Reader&, %s&" % r.name
        c.append("bool Write%s(%s) {\n    return %s;\n}\n\n" % (r.name, wparams, chain(wexprs, 11)))
        c.append("bool Read%s(%s) {\n    return %s;\n}\n\n" % (r.name, rparams, chain(rexprs, 11)))
        names = ", ".join('"%s"' % f.name for f in r.fields)
        keep = "keep" if any(f.kind in ("bytes", "record", "list") and (f.kind != "list" or f.elem.kind == "record")
                             for f in r.fields) else ""
        c.append("bool FromJson%s(const Json::Value& v, %s& %s, json::Keep& %s, std::string& e) {\n"
                 % (r.name, r.name, "r" if r.fields else "", keep))
        c.append("    static const char* const kNames[] = {%s};\n" % (names if names else "nullptr"))
        c.append("    return json::onlyKnown(v, kNames, %d, e)" % len(r.fields))
        for j in jexprs:
            c.append("\n           && " + j)
        c.append(";\n}\n\n")
    c.append("}  // namespace pk::srv\n")
    write_if_changed(os.path.join(out, module.name + ".h"), "".join(h))
    write_if_changed(os.path.join(out, module.name + ".cpp"), "".join(c))


def gen_server_root(modules, out, root):
    note = SERVER_NOTE % "the schemas"
    p = [note, "#pragma once\n// Every module of the protocol, server side.\n\n"]
    for m in modules:
        p.append('#include "protocol_server/%s.h"\n' % m.name)
    write_if_changed(os.path.join(out, "Protocol.h"), "".join(p))

    messages = sorted([r for m in modules for r in m.records if r.kind == "message"], key=lambda r: r.id)
    c = [note, '#include "protocol_server/Messages.h"\n\n#include "protocol_server/Protocol.h"\n\n',
         "namespace pk::srv {\nnamespace {\n\n"
         "template <class R>\nbool check(const char* body, int length) {\n"
         "    Reader rd(body, length);\n    R r{};\n    return read(rd, r);\n}\n\n"
         "template <class R, bool (*FromJson)(const Json::Value&, R&, json::Keep&, std::string&)>\n"
         "bool encodeJson(const Json::Value& v, Writer& w, std::string& e) {\n"
         "    R r{};\n    json::Keep keep;\n    if (!FromJson(v, r, keep, e)) return false;\n"
         "    if (!write(w, r)) {\n        e = \"the record does not fit a frame\";\n        return false;\n    }\n"
         "    return true;\n}\n\n}  // namespace\n\n"]
    c.append("// By id; findMessage searches it.\nconst MessageInfo kMessages[] = {\n")
    for r in messages:
        d = "Direction::" + {"both": "both", "to-server": "toServer", "to-client": "toClient"}[r.direction]
        c.append('    {%d, "%s", %s, &check<%s>, &encodeJson<%s, &FromJson%s>},\n'
                 % (r.id, r.name, d, r.name, r.name, r.name))
    c.append("};\nconst int kMessageCount = %d;\n\n}  // namespace pk::srv\n" % len(messages))
    write_if_changed(os.path.join(out, "Messages.cpp"), "".join(c))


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


# ---------------------------------------------------------------------------------------------
# The encoding check: every record filled with values that differ per field and per list
# element, its bytes worked out here (independently of the C++ codec), then checked by
# tests/protocol (exact bytes, no room to spare, decoding back over a filled record).

MIX = 0x9E3779B97F4A7C15
MASK64 = (1 << 64) - 1
BLOCK = bytes(range(0x10, 0x10 + 8))  # the bytes of every filled byte block


class Filler:
    def __init__(self, records):
        self.records = records
        self.constants = {}  # (record, field) -> literal
        self.next = 0x0102030405060708

    def constant(self, rec, field):
        key = (rec, field)
        if key not in self.constants:
            self.next = (self.next * 6364136223846793005 + 1442695040888963407) & MASK64
            self.constants[key] = self.next
        return self.constants[key]

    def has_bytes(self, name, seen=()):
        for f in self.records[name].fields:
            if f.kind == "bytes":
                return True
            inner = f.record if f.kind == "record" else (f.elem.record if f.kind == "list" and f.elem.kind == "record" else None)
            if inner and inner not in seen and self.has_bytes(inner, seen + (name,)):
                return True
        return False

    @staticmethod
    def int_value(c, salt, size):
        return ((c + salt * MIX) & MASK64) & ((1 << (8 * size)) - 1)

    def encode(self, name, salt):
        """The wire bytes of record `name` filled with `salt` (mirrors the generated fill)."""
        out = bytearray()
        fields = self.records[name].fields
        for i, f in enumerate(fields):
            c = self.constant(name, f.name)
            nxt = fields[i + 1] if i + 1 < len(fields) else None
            if f.kind == "int":
                if nxt is not None and nxt.kind == "bytes":
                    out += (3 + salt % 5).to_bytes(4, "little")
                else:
                    out += self.int_value(c, salt, f.size).to_bytes(f.size, "little")
            elif f.kind == "string":
                text = ("s%x" % ((c + salt) & 0xFFFF)).encode()
                out += len(text).to_bytes(2, "little") + text
            elif f.kind == "bytes":
                out += BLOCK[:3 + salt % 5]
            elif f.kind == "record":
                out += self.encode(f.record, (salt * 3 + 3) & MASK64)
            elif f.kind == "list":
                out += (2).to_bytes(2, "little")
                for k in (1, 2):
                    if f.elem.kind == "int":
                        out += self.int_value(c, salt + k, f.elem.size).to_bytes(f.elem.size, "little")
                    else:
                        out += self.encode(f.elem.record, (salt * 3 + k) & MASK64)
        return bytes(out)

    def fill_function(self, rec):
        lines = ["void fill(pk::%s& r, uint64_t salt) {" % rec.name]
        if not rec.fields:
            lines[0] = "void fill(pk::%s&, uint64_t) {" % rec.name
        for i, f in enumerate(rec.fields):
            c = self.constant(rec.name, f.name)
            nxt = rec.fields[i + 1] if i + 1 < len(rec.fields) else None
            if f.kind == "int":
                if nxt is not None and nxt.kind == "bytes":
                    lines.append("    r.%s = static_cast<%s>(3 + salt %% 5);" % (f.name, f.cxx))
                else:
                    lines.append("    r.%s = static_cast<%s>(mix(0x%016XULL, salt));" % (f.name, f.cxx, c))
            elif f.kind == "string":
                lines.append("    r.%s = %s(0x%016XULL, salt);" % (f.name, "keptText" if f.view else "text", c))
            elif f.kind == "bytes":
                lines.append("    r.%s = kBlock;" % f.name)
            elif f.kind == "record":
                lines.append("    fill(r.%s, salt * 3 + 3);" % f.name)
            elif f.kind == "list":
                if f.elem.kind == "int":
                    lines.append("    r.%s = {static_cast<%s>(mix(0x%016XULL, salt + 1)), static_cast<%s>(mix(0x%016XULL, salt + 2))};"
                                 % (f.name, f.elem.cxx, c, f.elem.cxx, c))
                else:
                    lines.append("    r.%s.resize(2);" % f.name)
                    lines.append("    fill(r.%s[0], salt * 3 + 1);" % f.name)
                    lines.append("    fill(r.%s[1], salt * 3 + 2);" % f.name)
        lines.append("}")
        return "\n".join(lines)


def c_bytes(data):
    parts, line = [], ""
    for b in data:
        line += "\\x%02X" % b
        if len(line) >= 96:
            parts.append('"%s"' % line)
            line = ""
    if line or not parts:
        parts.append('"%s"' % line)
    return "\n        ".join(parts)


ROUNDTRIP_PARTS = 8


def gen_roundtrip(modules, records, out_dir):
    """Writes roundtrip_fill.h and roundtrip_0.cpp .. roundtrip_<ROUNDTRIP_PARTS-1>.cpp: the
    records are shared out over the parts so that they compile side by side."""
    filler = Filler(records)
    note = ("// Generated by tools/protogen (--roundtrip). Do not edit.\n"
            "// Every record of every module: filled, encoded to the bytes the generator worked out,\n"
            "// and decoded back.\n\n")
    all_records = [r for m in modules for r in m.records]
    h = [note, "#pragma once\n\n#include <cstdint>\n\n", '#include "protocol/Protocol.h"\n\n',
         "namespace roundtrip::filled {\n"]
    for r in all_records:
        h.append("void fill(pk::%s& r, uint64_t salt);\n" % r.name)
    h.append("}  // namespace roundtrip::filled\n")
    write_if_changed(os.path.join(out_dir, "roundtrip_fill.h"), "".join(h))

    per_part = (len(all_records) + ROUNDTRIP_PARTS - 1) // ROUNDTRIP_PARTS
    for part in range(ROUNDTRIP_PARTS):
        mine = all_records[part * per_part:(part + 1) * per_part]
        c = [note, "#include <cstdint>\n#include <string>\n\n",
             '#include "RoundTrip.h"\n#include "roundtrip_fill.h"\n\n',
             "namespace roundtrip::filled {\n\n"]
        for r in mine:
            c.append(filler.fill_function(r) + "\n\n")
        c.append("}  // namespace roundtrip::filled\n\n")
        c.append("int roundtrip::checkPart%d(roundtrip::Results& res) {\n" % part)
        if mine:
            c.append("    using roundtrip::filled::fill;\n")
        for r in mine:
            data = filler.encode(r.name, 0)
            c.append('    res.add(check("%s", opsOf<pk::%s, &pk::Write%s, &pk::Read%s, &fill, %s>(),\n        %s, %d));\n'
                     % (r.name, r.name, r.name, r.name, "true" if filler.has_bytes(r.name) else "false",
                        c_bytes(data), len(data)))
        c.append("    return %d;\n}\n" % len(mine))
        write_if_changed(os.path.join(out_dir, "roundtrip_%d.cpp" % part), "".join(c))


def check_file_names(modules, with_root):
    """Refuses two generated files whose names differ only in case: on a case-insensitive file
    system (a developer's macOS or Windows checkout) one would overwrite the other. Record names
    may differ only in case (itemInfo and ItemInfo): they name no file, and C++ and the linkers
    tell them apart."""
    seen = {}
    if with_root:
        for name in ("Protocol.h", "Dispatch.h", "Dispatch.cpp"):
            seen[name.lower()] = (name, "the root files")
    for m in modules:
        for name in [m.name + ".h", m.name + "_fwd.h", m.name + ".cpp", m.name + "_handlers.cpp"] + \
                ["%s_codec%d.cpp" % (m.name, i) for i in range(1, CODEC_PARTS)]:
            other = seen.get(name.lower())
            if other is not None:
                fail(m.path, 1, "module %s would write %s, which differs only in case from %s of %s"
                     % (m.name, name, other[0], other[1]))
            seen[name.lower()] = (name, "module " + m.name)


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
    global CODEC_PARTS
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", help="where the records, codecs and dispatchers go")
    ap.add_argument("--modules")
    ap.add_argument("--root", default=os.getcwd(), help="paths in file notes are relative to this")
    ap.add_argument("--roundtrip", help="also write the round-trip test of every record into this directory")
    ap.add_argument("--server-out", help="also write the server side (namespace pk::srv) into this directory")
    ap.add_argument("--codec-parts", type=int, default=CODEC_PARTS,
                    help="files a module's codecs are spread over (<m>.cpp, <m>_codec1.cpp, ...)")
    ap.add_argument("schemas", nargs="*")
    args = ap.parse_args(argv)
    if args.codec_parts < 1:
        print("protogen: --codec-parts must be 1 or more", file=sys.stderr)
        return 2
    CODEC_PARTS = args.codec_parts
    try:
        records = {}
        modules = [parse_module(group, records) for group in group_schemas(args.schemas)]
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
        check_file_names(modules, mod_list is not None)
        if args.out:
            os.makedirs(args.out, exist_ok=True)
            for m in modules:
                gen_module(m, records, args.out, args.root, dispatchers[m.name])
            if mod_list is not None:
                gen_root(mod_list, modules, args.out, args.root, args.modules)
        if args.server_out:
            os.makedirs(args.server_out, exist_ok=True)
            for m in modules:
                gen_server_module(m, records, args.server_out, args.root)
            gen_server_root(modules, args.server_out, args.root)
        if args.roundtrip:
            os.makedirs(args.roundtrip, exist_ok=True)
            gen_roundtrip(modules, records, args.roundtrip)
    except (SchemaError, OSError) as e:
        print("protogen: error: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
