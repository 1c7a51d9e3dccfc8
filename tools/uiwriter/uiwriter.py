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

Usage:
  uiwriter.py layout IN.json OUT.ui
  uiwriter.py strings IN.json OUT.bin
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
    for s in desc.get("strings", []):
        out += _string(s.encode("utf-8"))
    return bytes(out)


def convert(desc):
    kind = desc.get("kind")
    if kind == "layout":
        return layout_bytes(desc)
    if kind == "strings":
        return strings_bytes(desc)
    raise ValueError("unknown kind %r (layout or strings)" % kind)


def _write(path, data):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main(argv):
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
    with open(src, encoding="utf-8") as f:
        desc = json.load(f)
    desc.setdefault("kind", mode)
    if desc["kind"] != mode:
        sys.stderr.write("%s: kind is %r, not %r\n" % (src, desc["kind"], mode))
        return 1
    _write(dst, convert(desc))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
