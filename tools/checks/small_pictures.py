#!/usr/bin/env python3
"""A mark is shown at the size it was drawn, and a plain frame keeps its border.

A picture under MARK pixels on both sides (a dot, a star, a padlock...) blurs into a square when a
widget stretches it, so no widget of content/ui/layouts/ shows one larger than it was drawn.
Stretching is fine for a nine-patch frame and for a flat picture (nothing drawn, or one
unbordered, one-coloured rectangle over the whole picture: a cover or an empty tap area).

A plain frame (one bordered rectangle over the picture, nothing inside) that is not a nine-patch
stretches its border and corners with the widget: no widget shows one more than STRETCH times its
drawn width or height.

  small_pictures.py --root DIR   one line per widget that stretches a mark or a plain frame; status 1 if any
  small_pictures.py --self-test
"""
import argparse
import glob
import json
import os
import sys
import tempfile

MARK = 16
# A quarter larger thickens a 2-pixel border by half a pixel: still even to the eye.
STRETCH = 1.25
# How far a plain frame's rectangle may stay inside the picture's edges (a shadow, a margin).
FRAME_MARGIN = 8


def _is_flat(entry):
    draw = entry.get("draw", [])
    if not draw:
        return True
    if len(draw) != 1:
        return False
    s = draw[0]
    return (s.get("shape") == "rect" and "to" not in s and not s.get("border") and not s.get("radius")
            and s.get("x", 0) <= 0 and s.get("y", 0) <= 0 and s.get("w", 0) >= entry["width"]
            and s.get("h", 0) >= entry["height"])


def _is_plain_frame(entry):
    draw = entry.get("draw", [])
    if len(draw) != 1:
        return False
    s = draw[0]
    return (s.get("shape") == "rect" and bool(s.get("border")) and s.get("x", 0) <= FRAME_MARGIN
            and s.get("y", 0) <= FRAME_MARGIN and s.get("x", 0) + s.get("w", 0) >= entry["width"] - FRAME_MARGIN
            and s.get("y", 0) + s.get("h", 0) >= entry["height"] - FRAME_MARGIN)


def _entries(path, images):
    data = json.load(open(path, encoding="utf-8"))
    for f in data.get("frames", []):
        yield f["name"], f
    for p in data.get("pictures", []):
        # A widget names a single picture by its file name with any extension.
        yield os.path.basename(p["file"]).split(".")[0], p
    for inc in data.get("include", []):
        yield from _entries(os.path.join(images, inc), images)


def pictures(root):
    """Name -> (width, height, stretchable, plain frame) of every frame and picture the image writer
    draws."""
    images = os.path.join(root, "content", "ui", "images")
    out = {}
    for path in sorted(glob.glob(os.path.join(images, "*.json")) + glob.glob(os.path.join(images, "*", "*.json"))):
        for name, e in _entries(path, images):
            nine = "nine" in e
            out.setdefault(name, (e["width"], e["height"], nine or _is_flat(e), not nine and _is_plain_frame(e)))
    return out


def _widgets(items):
    for w in items:
        if "widgets" in w:
            yield from _widgets(w["widgets"])
        if "name" in w:
            yield w


def faults(root):
    known = pictures(root)
    out = []
    for path in sorted(glob.glob(os.path.join(root, "content", "ui", "layouts", "*.json"))):
        layout = json.load(open(path, encoding="utf-8"))
        for w in _widgets(layout.get("widgets", [])):
            image = w.get("image", "")
            if not image or not w.get("keepSize", True):
                continue
            pic = known.get(image) or known.get(image.split(".")[0])
            if not pic:
                continue
            iw, ih, stretchable, frame = pic
            ww, wh = w.get("w", 0), w.get("h", 0)
            where = "%s: %s shows %s (%dx%d) at %dx%d" % (os.path.relpath(path, root), w["name"], image, iw, ih, ww, wh)
            if frame and (ww > iw * STRETCH or wh > ih * STRETCH):
                out.append(where + ": a plain frame, not a nine-patch")
                continue
            if stretchable or iw >= MARK or ih >= MARK:
                continue
            if ww > iw or wh > ih:
                out.append(where)
    return out


def self_test():
    with tempfile.TemporaryDirectory() as root:
        images = os.path.join(root, "content", "ui", "images")
        layouts = os.path.join(root, "content", "ui", "layouts")
        os.makedirs(os.path.join(images, "shared"))
        os.makedirs(layouts)
        dot = {"shape": "circle", "cx": 3, "cy": 3, "r": 2.5, "color": "#ffd772"}
        json.dump({"kind": "frames", "frames": [{"name": "dot.png", "width": 6, "height": 6, "draw": [dot]}]},
                  open(os.path.join(images, "shared", "marks.json"), "w"))
        json.dump({"kind": "pack", "file": "ImageCenter/T", "include": ["shared/marks.json"], "frames": [
            {"name": "frame.png", "width": 12, "height": 12, "nine": [4, 4, 8, 8], "draw": [dot]},
            {"name": "cover.png", "width": 8, "height": 8,
             "draw": [{"shape": "rect", "x": 0, "y": 0, "w": 8, "h": 8, "color": "#000000b0"}]},
            {"name": "none.png", "width": 4, "height": 4, "draw": []},
            {"name": "box.png", "width": 72, "height": 72,
             "draw": [{"shape": "rect", "x": 1, "y": 1, "w": 70, "h": 70, "radius": 8, "border": 3, "color": "#00000000"}]},
            {"name": "panel.png", "width": 72, "height": 72, "nine": [12, 12, 60, 60],
             "draw": [{"shape": "rect", "x": 0, "y": 0, "w": 72, "h": 72, "border": 2, "color": "#202020"}]},
            {"name": "plus.png", "width": 40, "height": 40,
             "draw": [{"shape": "rect", "x": 2, "y": 2, "w": 36, "h": 36, "border": 2, "color": "#405070"},
                      {"shape": "rect", "x": 12, "y": 18, "w": 16, "h": 4, "color": "#f4ecd8"}]},
            {"name": "fill.png", "width": 64, "height": 16,
             "draw": [{"shape": "rect", "x": 0, "y": 0, "w": 64, "h": 16, "radius": 6, "color": "#40d0f0"}]},
            {"name": "inset.png", "width": 120, "height": 32,
             "draw": [{"shape": "rect", "x": 6, "y": 2, "w": 114, "h": 28, "border": 1, "color": "#f0c85860"}]}]},
            open(os.path.join(images, "pack_t.json"), "w"))
        json.dump({"kind": "pictures", "pictures": [
            {"file": "Origin/star.pvr.ccz", "width": 12, "height": 12, "draw": [dot]},
            {"file": "Origin/big.pvr.ccz", "width": 40, "height": 40, "draw": [dot]}]},
            open(os.path.join(images, "pictures_t.json"), "w"))
        cases = [  # (widget, stretched mark)
            ({"image": "dot.png", "w": 24, "h": 24}, True),
            ({"image": "dot.png", "w": 6, "h": 6}, False),
            ({"image": "dot.png", "w": 6, "h": 12}, True),
            ({"image": "star.png", "w": 20, "h": 20}, True),
            ({"image": "star.png", "w": 12, "h": 12}, False),
            ({"image": "dot.png", "w": 24, "h": 24, "keepSize": False}, False),
            ({"image": "frame.png", "w": 200, "h": 60}, False),
            ({"image": "cover.png", "w": 960, "h": 640}, False),
            ({"image": "none.png", "w": 300, "h": 40}, False),
            ({"image": "big.png", "w": 80, "h": 80}, False),
            ({"image": "unknown.png", "w": 80, "h": 80}, False),
            ({"image": "box.png", "w": 90, "h": 90}, False),
            ({"image": "box.png", "w": 60, "h": 60}, False),
            ({"image": "box.png", "w": 91, "h": 72}, True),
            ({"image": "box.png", "w": 205, "h": 128}, True),
            ({"image": "box.png", "w": 205, "h": 128, "keepSize": False}, False),
            ({"image": "inset.png", "w": 400, "h": 70}, True),
            ({"image": "panel.png", "w": 590, "h": 100}, False),
            ({"image": "plus.png", "w": 60, "h": 40}, False),
            ({"image": "fill.png", "w": 416, "h": 16}, False),
        ]
        failed = 0
        for i, (w, stretched) in enumerate(cases):
            widget = dict(w, name="w%d" % i, type="plain", x=0, y=0)
            nested = {"repeat": 2, "start": 1, "dx": 10, "widgets": [widget]}
            json.dump({"kind": "layout", "widgets": [nested]}, open(os.path.join(layouts, "l.json"), "w"))
            got = bool(faults(root))
            if got != stretched:
                print("self-test: case %d %s: reported %s" % (i, w, got))
                failed += 1
        return failed == 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root")
    ap.add_argument("--self-test", action="store_true")
    args = ap.parse_args()
    if args.self_test:
        return 0 if self_test() else 1
    if not args.root:
        ap.error("--root or --self-test")
    found = faults(args.root)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
