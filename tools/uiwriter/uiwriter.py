#!/usr/bin/env python3
"""Writes binary UI layout files (.ui) and localized UI string files (.bin) from JSON.

A layout description:
  {"kind": "layout", "file": "UI/Panel.ui", "flags": 18,
   "records": [{"name": "ok", "x": 10, "y": 20, "w": 100, "h": 40, "type": 2,
                "align": 4, "anchor": 0, "radio": 0, "image": "", "text": "OK",
                "encoding": "utf-8", "enlarge": 0, "keepSize": 1, "textScale": 10,
                "localized": -1, "reserved": 0}]}
Every record field is optional (defaults as above, name ""); "encoding" may be "gbk".
A string file description:
  {"kind": "strings", "file": "UI/UI_utf8str.bin", "strings": ["first", "", "third"]}
"strings" may also be an object of named texts ({"ok": "OK"}): the n-th name is entry n.

A panel, the readable form of a layout used by the sample content:
  {"kind": "panel", "flags": ["center"],
   "widgets": [{"name": "ok", "type": "button", "x": 430, "y": 500, "w": 100, "h": 40,
                "image": "btn_yellow.png", "text": "@ok", "align": "center", "anchor": "center"},
               {"repeat": 10, "start": 1, "dy": 40, "widgets": [{"name": "row{n}", ...}]}]}
Positions are in the 960 x 640 design area with y downwards from its top; they are moved to
the root's origin that "flags" chooses (any of left, center, right, top, middle, bottom).
"type" is a code or one of plain, text, button, scroll, drawable, edit, picker, animation,
silent, tab; "align" and "anchor" are a code 0..8 or top-left .. bottom-right ("center" is 4;
the default). A text "@name" is entry "name" of the strings file given with --strings: the
record gets its index and the text itself; with a strings file every text is such an entry. "scale" is the text scale (1.0), "keepSize" (true)
and "enlarge" (false) are booleans. "{n}" in names, texts and images is the repeat index; the
repeat's "dx"/"dy" move each copy. A mistake stops with "<file>:<line>: <message>".

Usage:
  uiwriter.py layout IN.json OUT.ui
  uiwriter.py strings IN.json OUT.bin
  uiwriter.py panel IN.json OUT.ui [--strings STRINGS.json]
  uiwriter.py tree SRC_DIR OUT_DIR   every *.json in SRC_DIR to OUT_DIR/<its "file">
"""
import json
import os
import struct
import sys


def _string(data):
    return struct.pack("<i", len(data)) + data


def layout_bytes(desc):
    records = desc.get("records", [])
    out = bytearray(struct.pack("<ii", desc.get("count", len(records)), desc.get("flags", 0)))
    for r in records:
        encoding = r.get("encoding", "utf-8")
        out += _string(r.get("name", "").encode("ascii"))
        out += struct.pack("<iiiiii", r.get("x", 0), r.get("y", 0), r.get("w", 0), r.get("h", 0),
                           r.get("type", 0), r.get("reserved", 0))
        out += struct.pack("<hhh", r.get("align", 0), r.get("anchor", 0), r.get("radio", 0))
        out += _string(r.get("image", "").encode("utf-8"))
        out += _string(r.get("text", "").encode(encoding))
        out += struct.pack("<hhii", r.get("enlarge", 0), r.get("keepSize", 1), r.get("textScale", 10),
                           r.get("localized", -1))
    return bytes(out)


def strings_bytes(desc):
    out = bytearray()
    texts = desc.get("strings", [])
    if isinstance(texts, dict):
        texts = list(texts.values())
    for s in texts:
        out += _string(s.encode("utf-8"))
    return bytes(out)


class SourceError(Exception):
    def __init__(self, line, message):
        Exception.__init__(self, message)
        self.line = line


class Node(dict):
    """A JSON object that remembers the line it starts on (and the lines of its members)."""
    line = 1
    member_lines = None

    def line_of(self, key):
        return (self.member_lines or {}).get(key, self.line)


class _Parser:
    """Just enough JSON to keep line numbers; strings and numbers go through the json module."""

    def __init__(self, text):
        self.text = text
        self.pos = 0

    def line(self, pos=None):
        return self.text.count("\n", 0, self.pos if pos is None else pos) + 1

    def error(self, message, pos=None):
        raise SourceError(self.line(pos), message)

    def skip(self):
        while self.pos < len(self.text) and self.text[self.pos] in " \t\r\n":
            self.pos += 1

    def value(self):
        self.skip()
        if self.pos >= len(self.text):
            self.error("unexpected end of the file")
        c = self.text[self.pos]
        if c == "{":
            return self.obj()
        if c == "[":
            return self.arr()
        if c == '"':
            return self.string()
        for word, v in (("true", True), ("false", False), ("null", None)):
            if self.text.startswith(word, self.pos):
                self.pos += len(word)
                return v
        m = _NUMBER.match(self.text, self.pos)
        if not m:
            self.error("unexpected %r" % c)
        self.pos = m.end()
        return json.loads(m.group(0))

    def string(self):
        try:
            v, end = json.decoder.scanstring(self.text, self.pos + 1)
        except ValueError as e:
            self.error("bad string: %s" % e.msg)
        self.pos = end
        return v

    def expect(self, c):
        self.skip()
        if self.pos >= len(self.text) or self.text[self.pos] != c:
            self.error("expected %r" % c)
        self.pos += 1

    def obj(self):
        node = Node()
        node.line = self.line()
        node.member_lines = {}
        self.pos += 1
        self.skip()
        if self.text.startswith("}", self.pos):
            self.pos += 1
            return node
        while True:
            self.skip()
            if not self.text.startswith('"', self.pos):
                self.error("expected a member name")
            key_line = self.line()
            key = self.string()
            if key in node:
                self.error("member %r given twice" % key)
            self.expect(":")
            node[key] = self.value()
            node.member_lines[key] = key_line
            self.skip()
            if self.text.startswith(",", self.pos):
                self.pos += 1
                continue
            self.expect("}")
            return node

    def arr(self):
        out = []
        self.pos += 1
        self.skip()
        if self.text.startswith("]", self.pos):
            self.pos += 1
            return out
        while True:
            out.append(self.value())
            self.skip()
            if self.text.startswith(",", self.pos):
                self.pos += 1
                continue
            self.expect("]")
            return out


import re  # noqa: E402
_NUMBER = re.compile(r"-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][-+]?[0-9]+)?")


def parse_with_lines(text):
    p = _Parser(text)
    v = p.value()
    p.skip()
    if p.pos != len(text):
        p.error("text after the end of the JSON value")
    return v


TYPES = {"plain": 0, "text": 1, "button": 2, "scroll": 3, "drawable": 4, "edit": 5, "picker": 6,
         "animation": 7, "silent": 10, "tab": 11}
PLACES = {"top-left": 0, "top": 1, "top-right": 2, "left": 3, "center": 4, "right": 5,
          "bottom-left": 6, "bottom": 7, "bottom-right": 8}
FLAGS = {"left": 1, "center": 2, "right": 4, "top": 8, "middle": 16, "bottom": 32}
WIDGET_KEYS = {"name", "type", "x", "y", "w", "h", "image", "text", "align", "anchor", "radio", "scale",
               "keepSize", "enlarge", "reserved", "comment"}


def _int(node, key, default, lo=-100000, hi=100000):
    v = node.get(key, default)
    if isinstance(v, bool) or not isinstance(v, int):
        raise SourceError(node.line_of(key), "%r must be an integer" % key)
    if v < lo or v > hi:
        raise SourceError(node.line_of(key), "%r must lie in %d..%d" % (key, lo, hi))
    return v


def _place(node, key):
    v = node.get(key, 4)
    if isinstance(v, str):
        if v not in PLACES:
            raise SourceError(node.line_of(key), "%r is one of %s" % (key, ", ".join(PLACES)))
        return PLACES[v]
    return _int(node, key, 4, 0, 8)


def _bool(node, key, default):
    v = node.get(key, default)
    if not isinstance(v, bool):
        raise SourceError(node.line_of(key), "%r must be true or false" % key)
    return v


def panel_desc(src, strings=None):
    """The layout description of a panel source (a Node tree), checked."""
    if not isinstance(src, Node):
        raise SourceError(1, "a panel is a JSON object")
    for key in src:
        if key not in ("kind", "file", "flags", "widgets", "comment"):
            raise SourceError(src.line_of(key), "unknown member %r" % key)
    flags = src.get("flags", ["center", "middle"])
    if isinstance(flags, int) and not isinstance(flags, bool):
        value = flags
    elif isinstance(flags, list) and all(f in FLAGS for f in flags):
        value = 0
        for f in flags:
            value |= FLAGS[f]
    else:
        raise SourceError(src.line_of("flags"), "'flags' lists some of %s" % ", ".join(FLAGS))
    # The root's origin inside the 960 x 640 design area.
    ox = 960 if value & 4 else 480 if value & 2 else 0 if value & 1 else 480
    oy = 640 if value & 32 else 320 if value & 16 else 0 if value & 8 else 320
    names = {}
    records = []
    names_of = dict(strings or {})
    index_of = {k: i for i, k in enumerate(names_of)}

    def subst(text, n):
        return text.replace("{n}", str(n)) if n is not None else text

    def widget(w, n, dx, dy):
        for key in w:
            if key not in WIDGET_KEYS:
                raise SourceError(w.line_of(key), "unknown widget member %r" % key)
        name = w.get("name")
        if not isinstance(name, str) or not name:
            raise SourceError(w.line, "a widget needs a 'name'")
        name = subst(name, n)
        if name in names:
            raise SourceError(w.line_of("name"), "a second widget named %r (first on line %d)" % (name, names[name]))
        names[name] = w.line_of("name")
        t = w.get("type", "plain")
        if isinstance(t, str):
            if t not in TYPES:
                raise SourceError(w.line_of("type"), "unknown type %r (%s)" % (t, ", ".join(TYPES)))
            t = TYPES[t]
        else:
            t = _int(w, "type", 0, 0, 100)
        image = w.get("image", "")
        if not isinstance(image, str):
            raise SourceError(w.line_of("image"), "'image' must be a string")
        image = subst(image, n)
        if image and "." not in image.rsplit("/", 1)[-1]:
            raise SourceError(w.line_of("image"), "an image name carries its extension (%s.png)" % image)
        text = w.get("text", "")
        if not isinstance(text, str):
            raise SourceError(w.line_of("text"), "'text' must be a string")
        text = subst(text, n)
        # With a strings file every record names its entry (an empty text the one named "empty"):
        # the reader checks each record's index against the pool.
        localized = index_of.get("empty", -1) if not text else -1
        if strings is not None and text and not text.startswith("@"):
            # The reader takes a record's text from the pool by its index: a text the pool does
            # not hold would be logged as unreadable and shown as the raw record text.
            raise SourceError(w.line_of("text"), "the text %r is no entry of the strings file (name one with \"@name\")" % text)
        if text.startswith("@"):
            key = text[1:]
            if key not in index_of:
                raise SourceError(w.line_of("text"), "no string %r in the strings file" % key)
            localized = index_of[key]
            text = names_of[key]
        if len(text.encode("utf-8")) > 1023 or len(image.encode("utf-8")) > 1023:
            raise SourceError(w.line, "texts and image names are at most 1023 bytes")
        scale = w.get("scale", 1.0)
        if isinstance(scale, bool) or not isinstance(scale, (int, float)) or scale <= 0:
            raise SourceError(w.line_of("scale"), "'scale' must be a positive number")
        for key in ("w", "h"):
            if key not in w:
                raise SourceError(w.line, "widget %r needs %r" % (name, key))
        records.append({
            "name": name, "x": _int(w, "x", 0) + dx - ox, "y": _int(w, "y", 0) + dy - oy,
            "w": _int(w, "w", 0, 0), "h": _int(w, "h", 0, 0), "type": t,
            "reserved": _int(w, "reserved", 0), "align": _place(w, "align"), "anchor": _place(w, "anchor"),
            "radio": _int(w, "radio", 0, 0, 32767), "image": image, "text": text,
            "enlarge": 1 if _bool(w, "enlarge", False) else 0, "keepSize": 1 if _bool(w, "keepSize", True) else 0,
            "textScale": int(round(scale * 10)), "localized": localized})

    def walk(items, n, dx, dy):
        if not isinstance(items, list):
            raise SourceError(src.line_of("widgets"), "'widgets' must be a list")
        for w in items:
            if not isinstance(w, Node):
                raise SourceError(src.line, "a widget is an object")
            if "repeat" in w:
                for key in w:
                    if key not in ("repeat", "start", "dx", "dy", "widgets", "comment"):
                        raise SourceError(w.line_of(key), "unknown repeat member %r" % key)
                count = _int(w, "repeat", 1, 1, 1000)
                start = _int(w, "start", 1)
                for i in range(count):
                    walk(w.get("widgets", []), start + i, dx + i * _int(w, "dx", 0), dy + i * _int(w, "dy", 0))
            else:
                widget(w, n, dx, dy)

    walk(src.get("widgets", []), None, 0, 0)
    return {"kind": "layout", "flags": value, "records": records}


def read_source(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    try:
        return parse_with_lines(text)
    except SourceError as e:
        raise SourceError(e.line, str(e))


def panel_main(src_path, dst, strings_path):
    strings = None
    try:
        if strings_path:
            sdesc = read_source(strings_path)
            strings = sdesc.get("strings") if isinstance(sdesc, dict) else None
            if not isinstance(strings, dict):
                raise SourceError(1, "'strings' must be an object of named texts")
    except SourceError as e:
        sys.stderr.write("%s:%d: %s\n" % (strings_path, e.line, e))
        return 1
    try:
        desc = panel_desc(read_source(src_path), strings)
    except SourceError as e:
        sys.stderr.write("%s:%d: %s\n" % (src_path, e.line, e))
        return 1
    _write(dst, layout_bytes(desc))
    return 0


def convert(desc):
    kind = desc.get("kind")
    if kind == "layout":
        return layout_bytes(desc)
    if kind == "strings":
        return strings_bytes(desc)
    raise ValueError("unknown kind %r (layout or strings)" % kind)


def _write(path, data):
    # Written beside the target and renamed over it: a package made meanwhile reads the old
    # file or the new one, never half of one.
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    part = "%s.part.%d" % (path, os.getpid())
    with open(part, "wb") as f:
        f.write(data)
    os.replace(part, path)


def main(argv):
    if len(argv) == 6 and argv[1] == "panel" and argv[4] == "--strings":
        return panel_main(argv[2], argv[3], argv[5])
    if len(argv) == 4 and argv[1] == "panel":
        return panel_main(argv[2], argv[3], None)
    if len(argv) != 4 or argv[1] not in ("layout", "strings", "tree"):
        sys.stderr.write(__doc__)
        return 2
    mode, src, dst = argv[1], argv[2], argv[3]
    if mode == "tree":
        for name in sorted(os.listdir(src)):
            if not name.endswith(".json"):
                continue
            with open(os.path.join(src, name), encoding="utf-8") as f:
                desc = json.load(f)
            _write(os.path.join(dst, desc["file"]), convert(desc))
        return 0
    try:
        desc = read_source(src)
    except SourceError as e:
        sys.stderr.write("%s:%d: %s\n" % (src, e.line, e))
        return 1
    desc.setdefault("kind", mode)
    if desc["kind"] != mode:
        sys.stderr.write("%s: kind is %r, not %r\n" % (src, desc["kind"], mode))
        return 1
    _write(dst, convert(desc))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
