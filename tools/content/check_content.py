#!/usr/bin/env python3
"""Checks that the built sample content is whole: the last step of the content build.

  check_content.py --source ROOT --assets ASSETS [--stamp FILE] [--report]

1. texts: every text number the code asks for (a literal argument of CText::GetText, TextF and
   the small wrappers that pass their int on to them, also nested in another call and through
   a wrapper declared in a header; a constexpr text constant; a table of numbers indexed or
   handed on in the argument; base + code where the code's range shows just above; a text kept
   for a later look-up: a help button's tag, a table of texts by code, a text member of a table
   of structs, a named text constant) has a text in content/data/texts/ui_texts.json, so no
   screen shows a "#<number>" filler; every layout text is an entry of
   content/ui/strings/UI_utf8str.json (the uiwriter enforces that as it writes).
2. files: every picture a layout names, every file a table cell names ("x.png", "a/b.spd") and
   every file the code names literally ("Music/x.spd", "Icon/.../y.png") is produced.
3. widths: every one-line label or tab and every button of a layout holds its text on one line in the
   game's font: the measure before its last letter (one text size plus the advances) stays
   below the box's width, so the rich text's line break never falls inside it.
4. code texts: the same for the texts the code writes into a widget (the table _CODE_TEXTS): text
   numbers, a table column's cells (with the text the code appends), a text with a level of a
   table, a number or the widest name it may hold (a character's, a map's, a guild's, a
   monster's), texts made of texts (a mount skill's lock), the weekly quests' aims, the
   companion shop's offers, in a layout's widget or a box the code
   makes; a box that takes a break ("\\n" in a cell, the first one only; every line break of a
   text) holds each of its lines. So does every text the code shows in the common question box or
   the bag's item box, found through the calls that open one, the helpers that hand a number or
   a string on to them and the locals passed there; each line ends at a space (the next begins
   with a letter, never with the space) with any name in its "%s" and any number of up to four
   digits in its "%d".
5. map marks: on each map's scene map in the map window (the map at a quarter of its size, 8
   pixels a cell), the labels the code sets beside the marks (an NPC's name over its "[title]",
   one label for the first monster and gathering point of each kind, a transport's destination)
   lie clear of each other's and inside the picture, or inside the scroll view where the picture
   is smaller than the view ("ScenePanel" of Map_Sence.json), on every map. In the world, the
   NPCs' captions (name over "<title>") of a map lie clear of each other's, and of the hero's
   caption column (its widest sample name and the two title plaques over it) wherever the hero
   stands within a step of an arrival point (content/maps/start.json, the development server's
   "startCell", where a transport lands) or beside an NPC to talk to it (then clear of the
   other NPCs' captions). The floating tip's holder passes under that column of a
   hero the camera centres, on a 4:3 and a 16:9 screen; at a dungeon's arrival cell (its
   "mapsetting" row) the column stays clear of the player head with the camera stopped at the
   map's edges, on both screens, and no monster of the map stands under the row of slots the
   reminder icons fly to.
6. top band: on a 4:3 and a 16:9 screen, the player head, the target frame (where the code moves
   it), the map corner's widgets, its boss bar, the short buttons (where the code puts them) and
   the new-function arrow's label at a corner button stand clear of each other, and the dungeon's
   progress bar, quit buttons and banner clear of them and of the reminder icons' blinking row,
   which lies clear of the band's widgets too; no map name with its line reaches under the
   target frame; no widget of the map corner stands over a hero the camera centres.
7. full-screen backs: a window's back laid over the whole 16:9 design area (a nine-patch frame,
   a drawn backdrop, a cover) covers the design area of every landscape screen from 5:4 to 21:9
   (768 high below 3:2, 640 high above); a drawn backdrop is drawn at its box's size.
8. toggles: a button drawn with the check box picture holds its centred text clear of the box.
9. tab and button rows: the page tabs of a row or a column (three or more buttons named
   "PageButton..." or drawn with the tab picture, at one height and on one line or one middle),
   and the other buttons with a text found so among those of one picture, draw their texts at
   sizes near each other: none at three quarters of the largest or below.
10. title rooms: each title holder of the inspection page gives the plaque or icon the code plays
   in it a room of its own, inside the window's back and clear of the page's other widgets.
11. early breaks: a quest's description breaks with <L> only where the narrowest box that shows it
   (the NPC dialogue; the quest log too for a quest it lists) is full.
12. quality plates: the plates "UI/LRes/equiptitle<q>" have the size of every widget the code
   stretches them over.
13. duel screens: the blocker's quit button clears both fighters' heads on a 4:3 and a 16:9
   screen, and no duel map is marked peaceful ("pkFlag_Kill" 0).
14. VIP mark: the picture the inspection page's VIP mark plays from its widget's centre stays
   clear of the page's other widgets.
15. stretched bands: no widget stretches the part of a nine-patch frame's drawn band that reaches
   from a fixed edge into the stretched middle by more than 8 pixels.
16. expedition chapters: an expedition chapter (stage maps 3500 to 3699, five to a chapter) with a
   "mapsetting" row has a row for each of its five stages, which its stages page shows side by side.
17. unresized pictures: the revive box's suggestion buttons have the size of the pictures its
   code sets on them without resizing.
18. map window: the scene and world panels, centred where the code puts them, lie inside the
   window's frame.
19. handle-mode switch: on a 4:3 and a 16:9 screen it clears the menu's column, social row and
   lower row, the flying item's resting places (lower row open and folded) and the gain-notice
   column.
20. wing gem slots: each gem id a wing's slot names has a level-0 gem row, which draws the slot
   while it holds no gem.

Each fault is a line "<file>:<line>: <message>"; the status is 1 when there is one. --report
prints the counts (filler texts, faults of each check) and never fails.
"""
import argparse
import glob
import json
import os
import re
import string
import sys

# ---------------------------------------------------------------- sources


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def read_sources(src_dir):
    files = {}
    for root, _, names in os.walk(src_dir):
        for n in sorted(names):
            if n.endswith((".cpp", ".h")):
                p = os.path.join(root, n)
                with open(p, encoding="utf-8", errors="replace") as f:
                    files[p] = f.read()
    return files


# ---------------------------------------------------------------- 1. texts

_DEF = re.compile(r"\b(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(\s*(?:const\s+)?int\s+(\w+)\s*[,)]")
_CONST = re.compile(r"constexpr\s+int\s+(k\w*)\s*=\s*(\d+)\s*;")
# A table of text numbers: constexpr or const, any name, literal numbers only.
_ARRAY = re.compile(r"\b(?:constexpr|const)\s+int\s+(\w+)\s*\[\w*\]\s*=\s*\{([\d,\s]*)\}")
_KEYWORDS = {"if", "while", "for", "switch", "return", "sizeof"}


def whole_argument(t, pos):
    """The text from pos to the close of the call it lies in (the call's scan stops at a comma)."""
    depth = 1
    for i in range(pos, min(len(t), pos + 400)):
        c = t[i]
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                return t[pos:i]
        elif c in ";{}":
            break
    return ""


def nearest(declared, pos):
    """The numbers of the declaration last before pos, else of the first one."""
    before = [ids for start, ids in declared if start < pos]
    return before[-1] if before else declared[0][1]


def offset_ids(t, pos, arg):
    """The numbers of base + code (or base - code) where the code's range shows just before the
    call: a guard "code >= a && code <= b", a way out "code > b || code < a", a loop
    "for (int code = a; code < b;" or the case labels right above it. Without one the code's values are unknown and nothing is counted."""
    base, sign, code = re.fullmatch(r"(\d+)\s*([-+])\s*(.+)", arg).groups()
    before = t[max(0, pos - 400):pos]
    before = before[before.rfind("\n}") + 1:]  # this function's own lines
    c = re.escape(code)
    values = []
    guard = re.findall(c + r"\s*>=\s*(-?\d+)\s*&&\s*" + c + r"\s*<=\s*(-?\d+)", before)
    # An early way out for every other code: "if (code > b || code < a) return;".
    outside = re.findall(c + r"\s*>\s*(-?\d+)\s*\|\|\s*" + c + r"\s*<\s*(-?\d+)", before)
    guard += [(a, b) for b, a in outside]
    loop = re.findall(r"for\s*\(\s*int\s+" + c + r"\s*=\s*(-?\d+)\s*;\s*" + c + r"\s*<\s*(-?\d+)\s*;",
                      before)
    cases = re.search(r"((?:case\s+-?\d+\s*:\s*)+)(?:[^;:{}]|::)*$", before)
    if guard:
        values = range(int(guard[-1][0]), int(guard[-1][1]) + 1)
    elif loop:
        values = range(int(loop[-1][0]), int(loop[-1][1]))
    elif cases:
        values = [int(v) for v in re.findall(r"-?\d+", cases.group(1))]
    if len(values) > 64:  # a count or a size, not a result code
        return []
    step = 1 if sign == "+" else -1
    return [int(base) + step * v for v in values]


_INT_FUNCTION = re.compile(r"\bint\s+(?:\w+::)?(\w+)\s*\([^()]*\)\s*(?:const\s*)?\{")


def block_end(t, pos, limit=None):
    """The offset of the brace that closes the block opened just before pos, or None when it does
    not close within limit characters."""
    depth = 1
    for i in range(pos, len(t) if limit is None else min(len(t), pos + limit)):
        if t[i] == "{":
            depth += 1
        elif t[i] == "}":
            depth -= 1
            if depth == 0:
                return i
    return None


def function_body(t, pos):
    """The text from pos (just past a function's opening brace) to its closing brace."""
    end = block_end(t, pos, 4000)
    return t[pos:end] if end is not None else ""


def text_functions(files):
    """{name: [ids]} of the functions every return of which is a literal number or base + code
    (with the code's range shown as for an argument): a caller may use the result as a text."""
    found = {}
    for p, t in files.items():
        if not p.endswith(".cpp"):
            continue
        for m in _INT_FUNCTION.finditer(t):
            if m.group(1) in _KEYWORDS:
                continue
            body = function_body(t, m.end())
            returns = list(re.finditer(r"\breturn\s+([^;]+);", body))
            if not returns:
                continue
            ids = []
            for r in returns:
                expr = r.group(1).strip()
                # "return guard ? base - code : 0": both sides, the guard standing before them.
                choice = re.fullmatch(r"([^?]+)\?\s*([^:]+?)\s*:\s*(.+)", expr)
                values = [choice.group(2), choice.group(3)] if choice else [expr]
                for value in values:
                    if re.fullmatch(r"-?\d+", value):
                        ids.append(int(value))
                    elif re.fullmatch(r"(\d+)\s*[-+]\s*[\w.>-]+", value):
                        ids += offset_ids(t, m.end() + (r.end() if choice else r.start()), value)
                    else:
                        ids = None
                        break
                if ids is None:
                    break
            if ids is not None:
                found.setdefault(m.group(1), []).extend(n for n in ids if n > 0)
    return found


def top_level_commas(t, start, closing=False):
    """The offsets of the commas outside brackets and quotes from start on, and where the scan
    ends: the end of t, or with closing the ")" that closes the bracket open before start (None
    when a ";" at the top or another closing bracket comes first)."""
    commas, depth, quote, i = [], 0, None, start
    while i < len(t):
        c = t[i]
        if quote:
            if c == "\\":
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
        elif c in "{([":
            depth += 1
        elif c in "})]":
            if depth == 0 and closing:
                return commas, i if c == ")" else None
            depth -= 1
        elif c == "," and depth == 0:
            commas.append(i)
        elif c == ";" and depth == 0 and closing:
            return commas, None
        i += 1
    return commas, None if closing else len(t)


def split_top(text):
    """The comma-separated items of an initializer, commas inside braces, brackets or quotes kept."""
    commas, end = top_level_commas(text, 0)
    items = [text[a + 1:b].strip() for a, b in zip([-1] + commas, commas + [end])]
    return items if items[-1] else items[:-1]


_STRUCT = re.compile(r"\bstruct\s*(\w*)\s*\{([^{}]*)\}\s*(\w*)\s*(\[\w*\]\s*=\s*\{)?")


def struct_tables(t):
    """[(start, table name, {member: [numbers]})] of the tables of structs a file declares."""
    tables = []
    for m in _STRUCT.finditer(t):
        members = []
        for decl in m.group(2).split(";"):
            decl = re.sub(r"=[^,]*", "", decl).strip()
            head = re.match(r"(?:(?:const|static|constexpr|unsigned)\s+)*[\w:<>]+[\s*&]+(.+)", decl)
            if head:
                members += [re.sub(r"[\s*&]|\[\w*\]", "", n) for n in head.group(1).split(",")]
        if not members:
            continue
        starts = []  # (table name, just past its initializer's opening brace)
        if m.group(3) and m.group(4):
            starts.append((m.group(3), m.end()))
        if m.group(1):
            declared = re.compile(r"\b" + m.group(1) + r"\s+(\w+)\s*\[\w*\]\s*=\s*\{")
            starts += [(d.group(1), d.end()) for d in declared.finditer(t, m.end())]
        for name, pos in starts:
            body = function_body(t, pos)
            columns = {}
            for row in re.findall(r"\{([^{}]*)\}", body):
                for member, cell in zip(members, split_top(row)):
                    if re.fullmatch(r"-?\d+", cell):
                        columns.setdefault(member, []).append(int(cell))
            tables.append((pos, name, columns))
    return tables


def struct_member_ids(t, pos, arg, tables):
    """The numbers of a table-of-structs member handed on: tip(kTips[i].text), or tip(t.text)
    in a "for (const auto& t : kTips)" loop just above."""
    m = re.fullmatch(r"(\w+)(\[[^\]]*\])?\.(\w+)", arg)
    if not m or not tables:
        return []
    name = m.group(1)
    if not m.group(2):
        loops = re.findall(r"for\s*\(\s*(?:const\s+)?[\w:]+\s*&?\s*" + name + r"\s*:\s*(\w+)\s*\)",
                           t[max(0, pos - 400):pos])
        if not loops:
            return []
        name = loops[-1]
    before = [cols for start, n, cols in tables if n == name and start < pos]
    return before[-1].get(m.group(3), []) if before else []


def asked_text_ids(files):
    """{id: [where, ...]} of the text numbers the code names."""
    asked = {}
    for n, _, _, where in asked_text_calls(files):
        asked.setdefault(n, []).append(where)
    return asked


_ASKED = {}  # the calls found in a set of sources, which several checks read


def asked_text_calls(files):
    """[(id, file, offset of the call's argument, "file:line")] of the text numbers the code
    names, one for each call that asks for them."""
    if id(files) not in _ASKED:
        _ASKED[id(files)] = (files, find_text_calls(files))
    return _ASKED[id(files)][1]


def find_text_calls(files):
    returned = text_functions(files)
    global_wrappers = {"GetText", "TextF"}
    local = {}
    for p, t in files.items():
        for m in _DEF.finditer(t):
            name, param = m.group(1), m.group(2)
            if name in _KEYWORDS:
                continue
            body = t[m.end():m.end() + 400]
            if re.search(r"(GetText|TextF)\(\s*" + param + r"\s*[,)]", body):
                (global_wrappers if p.endswith(".h") else local.setdefault(p, set())).add(name)
    # A wrapper defined in a source file and declared in a header it includes serves every file.
    for p, names in local.items():
        included = re.findall(r'#include\s+"([^"]+\.h)"', files[p])
        headers = "\n".join(t for h, t in files.items() if any(h.endswith("/" + i) for i in included))
        for name in list(names):
            if re.search(r"\b" + name + r"\s*\(\s*(?:const\s+)?int\b", headers):
                global_wrappers.add(name)
    asked = []
    for p, t in files.items():
        names = global_wrappers | local.get(p, set())
        # A lookahead, so that a call inside another's argument (tip(GetText(5))) is seen too.
        call = re.compile(r"(?=\b(?:" + "|".join(sorted(names, key=len, reverse=True)) + r")\(\s*([^;]*?)[,)])")
        consts = {m.group(1): int(m.group(2)) for m in _CONST.finditer(t)}
        # Several functions of a file may each have their own kTexts: the one declared last
        # before the call is meant.
        arrays = {}
        for m in _ARRAY.finditer(t):
            numbers = [int(x) for x in re.findall(r"\d+", m.group(2))]
            arrays.setdefault(m.group(1), []).append((m.start(), numbers))
        structs = struct_tables(t) if "struct" in t else []
        for m in call.finditer(t):
            arg = m.group(1).strip()
            where = "%s:%d" % (p, line_of(t, m.start()))
            ids = []
            if re.fullmatch(r"\d+", arg):
                ids = [int(arg)]
            else:
                choice = re.fullmatch(r".*\?\s*(\d+)\s*:\s*(\d+)\s*\)?", arg)
                if choice:
                    ids = [int(choice.group(1)), int(choice.group(2))]
                elif arg in consts:
                    ids = [consts[arg]]
                elif re.fullmatch(r"(\d+)\s*[-+]\s*[\w.>-]+", arg):
                    ids = offset_ids(t, m.start(), arg)
                elif re.fullmatch(r"\w+(?:\[[^\]]*\])?\.\w+", arg):
                    ids = struct_member_ids(t, m.start(), arg, structs)
                elif re.match(r"(?:\w+::)*(\w+)\(", arg) and re.match(r"(?:\w+::)*(\w+)\(", arg).group(1) in returned:
                    # A function's result handed on: tip(beginResultText(code)).
                    ids = returned[re.match(r"(?:\w+::)*(\w+)\(", arg).group(1)]
                elif re.fullmatch(r"\w+", arg) and re.search(
                        r"\bint\s+" + arg + r"\s*=\s*[^;?]*\?\s*\d+\s*:\s*\d+\s*;",
                        t[max(0, m.start() - 300):m.start()]):
                    # A choice of two numbers kept in a local first:
                    # const int text = first ? 3322 : 3323; box(GetText(text)).
                    kept = re.findall(r"\bint\s+" + arg + r"\s*=\s*[^;?]*\?\s*(\d+)\s*:\s*(\d+)\s*;",
                                      t[max(0, m.start() - 300):m.start()])[-1]
                    ids = [int(x) for x in kept]
                elif re.fullmatch(r"\w+", arg) and re.search(
                        r"\bint\s+" + arg + r"\s*=\s*(?:\w+::)*(\w+)\(", t[max(0, m.start() - 200):m.start()]):
                    # The result kept in a variable first: if (const int text = f(code)) tip(text).
                    kept = re.findall(r"\bint\s+" + arg + r"\s*=\s*(?:\w+::)*(\w+)\(",
                                      t[max(0, m.start() - 200):m.start()])[-1]
                    ids = returned.get(kept, [])
                else:
                    # A table indexed by a result (tip(kTexts[r])) or handed to a helper that
                    # picks from it (tip(failureText(code, kTexts))).
                    for name in re.findall(r"\b\w+\b", whole_argument(t, m.start(1))):
                        if name in arrays:
                            ids += nearest(arrays[name], m.start())
            asked += [(n, p, m.start(1), where) for n in ids]
    return asked


_HELP_TAG = re.compile(r"\bhelp\w*\s*->\s*setTag\(\s*(\w+)\s*\)"
                       r"|bindTagged\([^;]*?&?\s*SetHelpDesc\s*,\s*(\w+)\s*[,)]")
_TEXT_TABLE = re.compile(r"\b(?:constexpr|const)\s+int\s+(\w*[Tt]ext\w*)\s*((?:\[\w*\]\s*){2})=\s*\{")
_TEXT_CONST = re.compile(r"constexpr\s+int\s+(k\w*Text\w*)\s*=\s*(\d+)\s*;")


def held_text_ids(files):
    """{id: [where, ...]} of the text numbers the code keeps for a later look-up rather than
    passing them to a call: a help button's tag (the help popup shows the text of that number),
    a table of texts by code ({{code, text}, ...} or rows of texts), a table of structs' text
    members and a named text constant."""
    consts = {}
    for t in files.values():
        for m in re.finditer(r"constexpr\s+int\s+(k\w+)\s*=\s*(\d+)\s*;", t):
            consts.setdefault(m.group(1), int(m.group(2)))
    held = {}
    for p, t in files.items():
        def add(n, pos):
            if n > 0:
                held.setdefault(n, []).append("%s:%d" % (p, line_of(t, pos)))
        for m in _HELP_TAG.finditer(t):
            arg = m.group(1) or m.group(2)
            if "SetHelpDesc" not in t[max(0, m.start() - 300):m.end() + 300]:
                continue  # a help button with a popup of its own
            if re.fullmatch(r"\d+", arg):
                add(int(arg), m.start())
            elif arg in consts:
                add(consts[arg], m.start())
        for m in _TEXT_TABLE.finditer(t):
            body = function_body(t, m.end())
            pairs = re.search(r"\[\s*\w*\s*\]\s*\[\s*2\s*\]", m.group(2))
            for row in re.findall(r"\{([^{}]*)\}", body):
                cells = [c for c in split_top(row) if re.fullmatch(r"-?\d+", c)]
                for c in cells[1:] if pairs else cells:
                    add(int(c), m.start() + body.find(row))
        if "struct" in t:
            for pos, _, columns in struct_tables(t):
                for member, numbers in columns.items():
                    if re.search(r"text", member, re.I):
                        for n in numbers:
                            add(n, pos)
        for m in _TEXT_CONST.finditer(t):
            name = m.group(1)
            # A size, a limit or the base of a range of texts is no text of its own.
            if re.search(r"Size|Align|Max|Base|Bytes|Tag", name) or re.search(
                    r"\b" + name + r"\s*[-+]", t):
                continue
            add(int(m.group(2)), m.start())
    return held


def check_texts(root, files, faults, counts):
    path = os.path.join(root, "content/data/texts/ui_texts.json")
    texts = load_json(path)["texts"]
    have = {int(k) for k in texts}
    last = max(have) if have else -1
    counts["filler texts"] = sum(1 for n in range(last + 1) if n not in have)
    missing = 0
    asked = asked_text_ids(files)
    for n, where in held_text_ids(files).items():
        asked.setdefault(n, []).extend(where)
    for n, where in sorted(asked.items()):
        if n not in have:
            missing += 1
            faults.append("%s: text %d is asked for, but %s gives none (it would show \"#%d\")"
                          % (where[0], n, os.path.relpath(path, root), n))
    counts["text ids asked for without a text"] = missing


# ---------------------------------------------------------------- layouts


def walk_widgets(items, n=None, dx=0, dy=0):
    for w in items:
        if "repeat" in w:
            start = w.get("start", 1)
            for i in range(w["repeat"]):
                yield from walk_widgets(w.get("widgets", []), start + i, dx + i * w.get("dx", 0),
                                        dy + i * w.get("dy", 0))
        else:
            yield w, n, dx, dy


def subst(s, n):
    return s.replace("{n}", str(n)) if n is not None else s


def layout_lines(path):
    """The line of each widget name in a layout source, by (name template, occurrence)."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    lines = {}
    for m in re.finditer(r'"name"\s*:\s*"([^"]*)"', text):
        lines.setdefault(m.group(1), line_of(text, m.start()))
    return lines


# ---------------------------------------------------------------- 2. files


def pack_frame_sources(root):
    """Every frame of every pack, its own and the ones it includes."""
    images = os.path.join(root, "content/ui/images")
    for p in glob.glob(os.path.join(images, "*.json")):
        d = load_json(p)
        if d.get("kind") != "pack":
            continue
        yield from d.get("frames", [])
        for inc in d.get("include", []):
            yield from load_json(os.path.join(images, inc)).get("frames", [])


def pack_frames(root):
    """Keys of every pack frame (a name's base name cut at its first dot)."""
    return {os.path.basename(f["name"]).split(".", 1)[0] for f in pack_frame_sources(root)}


class Produced:
    def __init__(self, assets, frames):
        self.paths = set()
        self.stems = set()
        for r, _, names in os.walk(assets):
            for n in names:
                rel = os.path.relpath(os.path.join(r, n), assets).replace(os.sep, "/")
                self.paths.add(rel)
                self.stems.add(n.split(".", 1)[0])
        self.frames = frames

    def has_path(self, path, loaded_whole=False):
        """A file named with its folder: the file itself or its picture forms."""
        base = path.rsplit("/", 1)[-1]
        stem = path[:len(path) - len(base)] + base.split(".", 1)[0]
        # A picture named "x.png" is read as "x.pvr.ccz" (or a pack frame): the widgets' picture
        # path drops everything after the first dot of the name.
        if path.endswith(".png"):
            if loaded_whole and path in self.paths:
                return True
            return stem + ".pvr.ccz" in self.paths or os.path.basename(stem) in self.frames
        if path in self.paths:
            return True
        if any(stem + ext in self.paths for ext in (".pvr.ccz", ".png", ".wen", ".pvr.gz", ".jpg")):
            return True
        return False

    def has_name(self, name):
        """A file named by its base name only (the reader adds the folder)."""
        stem = os.path.basename(name).split(".", 1)[0]
        return stem in self.stems or stem in self.frames

    def has_layout_image(self, image):
        # A pack frame, a single picture loaded as a one-frame pack (keyed by its stem) or a
        # file of Origin/.
        stem = os.path.basename(image).split(".", 1)[0]
        return stem in self.frames or stem in self.stems or ("/" in image and self.has_path(image))


_FILE_CELL = re.compile(r"^[\w./-]+\.(png|spd|wen|jpg|pvr|ccz|bsprite)$")
# Literal paths in the code: a top folder the content writes and an extension.
_CODE_PATH = re.compile(r'"((?:Music|Icon|UI|Origin|Sprite|Minimap|Head|cartoon|ImageCenter|Font)/[\w./-]+'
                        r'\.(?:png|spd|wen|pvr\.ccz|pvr\.gz|bui|fnt|bsprite))"')


# Pictures the code names by a format filled with a table's cell: (code file, format, table,
# column).
_CODE_FILE_FORMATS = [
    ("src/gameui/GrowUpUI.cpp", "Icon/laohujiicon/%s.png", "growth", "ImageName"),
]


def check_files(root, files, assets, layouts, faults, counts):
    produced = Produced(assets, pack_frames(root))
    missing = 0
    for path, desc in layouts:
        lines = layout_lines(path)
        seen = set()
        for w, n, _, _ in walk_widgets(desc.get("widgets", [])):
            image = subst(w.get("image", ""), n)
            if not image or image in seen or produced.has_layout_image(image):
                continue
            seen.add(image)
            missing += 1
            faults.append("%s:%d: widget %s names the picture %s, which the content does not produce"
                          % (os.path.relpath(path, root), lines.get(w.get("name"), 1), subst(w["name"], n), image))
    for path in sorted(glob.glob(os.path.join(root, "content/data/tables/*.json"))):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        group = json.loads(text)
        seen = set()
        for table in group.get("tables", []):
            cols = table.get("columns", [])
            for row in table.get("rows", []):
                for i, cell in enumerate(row):
                    if not isinstance(cell, str) or not _FILE_CELL.match(cell) or cell in seen:
                        continue
                    seen.add(cell)
                    ok = produced.has_path(cell) if "/" in cell else produced.has_name(cell)
                    if ok:
                        continue
                    missing += 1
                    at = text.find('"%s"' % cell)
                    faults.append("%s:%d: table %s, column %s names %s, which the content does not produce"
                                  % (os.path.relpath(path, root), line_of(text, at), table.get("name"),
                                     cols[i] if i < len(cols) else i, cell))
    seen = set()
    for p, t in files.items():
        for m in _CODE_PATH.finditer(t):
            ref = m.group(1)
            # Paths of another language's folder are made from the plain one when it is offered.
            if ref in seen or "%" in ref or "/cht/" in ref:
                continue
            seen.add(ref)
            # A widget's picture ("setImage...") is read as ".pvr.ccz"; a picture loaded whole
            # (a pack of one picture) may be the ".png" itself.
            line = t[t.rfind("\n", 0, m.start()) + 1:t.find("\n", m.end())]
            if produced.has_path(ref, loaded_whole="setImage" not in line):
                continue
            missing += 1
            faults.append("%s:%d: the code names %s, which the content does not produce"
                          % (p, line_of(t, m.start()), ref))
    for where, fmt, table, column in _CODE_FILE_FORMATS:
        seen = set()
        for path, line, cell in table_cells(root, table, column):
            ref = fmt.replace("%s", str(cell))
            if ref in seen:
                continue
            seen.add(ref)
            if produced.has_path(ref, loaded_whole=False):
                continue
            missing += 1
            faults.append("%s:%d: table %s, column %s names %s, which %s shows as %s and the content does "
                          "not produce" % (os.path.relpath(path, root), line, table, column, cell, where, ref))
    counts["files named but not produced"] = missing


# ---------------------------------------------------------------- 3. widths

_ONE_LINE_TYPES = {0, 1, 2, 11}  # plain, text, button, tab
_TYPES = {"plain": 0, "text": 1, "button": 2, "scroll": 3, "drawable": 4, "edit": 5, "picker": 6,
          "animation": 7, "silent": 10, "tab": 11}
_DEFAULT_TEXT_SCALE = 1.2


def read_font(path):
    advances = {}
    height = 0
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("common "):
                height = int(re.search(r"lineHeight=(\d+)", line).group(1))
            elif line.startswith("char "):
                cid = int(re.search(r"\bid=(\d+)", line).group(1))
                advances[cid] = int(re.search(r"xadvance=(-?\d+)", line).group(1))
    return height, advances


def record_scale(w):
    """The text scale a layout record carries: the writer stores it in tenths."""
    return int(round(w.get("scale", 1.0) * 10)) / 10.0


def visible(text):
    """The letters a text shows: markup dropped, its line-break tag a line break."""
    return re.sub(r"<[^>]*>", "", text.replace("<L>", "\n"))


def check_widths(root, assets, layouts, strings, faults, counts):
    height, advances = read_font(os.path.join(assets, "Font/ms_font.fnt"))
    fallback = advances.get(ord("?"), height // 2)
    narrow = wrapped = 0
    for path, desc in layouts:
        lines = layout_lines(path)
        for w, n, _, _ in walk_widgets(desc.get("widgets", [])):
            t = w.get("type", "plain")
            t = _TYPES.get(t, -1) if isinstance(t, str) else t
            text = subst(w.get("text", ""), n)
            if t not in _ONE_LINE_TYPES or not text:
                continue
            if text.startswith("@"):
                text = strings.get(text[1:], "")
            text = visible(text)
            # A "text" widget is a rich text of its own: it draws its text at the default scale and
            # never reads the record's.
            scale = _DEFAULT_TEXT_SCALE * (1.0 if t == 1 else record_scale(w))
            # A label two lines high may wrap on purpose, but the rich text fills each line as far
            # as it fits, so each of its lines must end at a space; a button's caption is one line
            # however tall the button is (its picture takes the height).
            if text and t != 2 and ("\n" in text or w.get("h", 0) >= 2 * height + 3):
                box = w.get("w", 0)
                fits = lambda part: height + sum(advances.get(ord(c), fallback) * scale for c in part[:-1]) < box
                for part in text.split("\n"):
                    cut = word_cut(part, box, fits)
                    if cut is None:
                        continue
                    wrapped += 1
                    faults.append("%s:%d: %s \"%s\" %s: the box is %d wide"
                                  % (os.path.relpath(path, root), lines.get(w.get("name"), 1), subst(w["name"], n),
                                     part, cut_words(cut), box))
                    break
                continue
            if not text or "\n" in text:
                continue
            # The line breaks before a letter once the measure so far (one text size plus the
            # advances before it) reaches the box: the last letter's own advance does not count.
            measure = height + sum(advances.get(ord(c), fallback) * scale for c in text[:-1])
            if measure < w.get("w", 0):
                continue
            narrow += 1
            faults.append("%s:%d: %s \"%s\" breaks inside its box: it needs a width above %d (text size %d and the letters), the box is %d"
                          % (os.path.relpath(path, root), lines.get(w.get("name"), 1), subst(w["name"], n),
                             text, int(measure), height, w.get("w", 0)))
    counts["labels too narrow"] = narrow
    counts["layout texts broken inside a word"] = wrapped


# ---------------------------------------------------------------- 4. texts the code writes

# Texts that the code writes into a widget, where it sets them: the box is a layout's widget
# (less an inset) or one the code makes. The samples are text numbers ("ids": each "%d" filled
# with each level of "levels" and each of "numbers", "%s" with each character name when "names"
# is set, each map name with "map_names", each name of "fill": "guilds" or a (table, column), and
# with "name_limit" (a code file and its constant) a name of that many of the font's widest letter),
# texts the code writes itself ("literals", filled the same way), the lock texts of the mount
# skills ("mount_locks"), the companion shop's offers
# ("zor_offers"), the card window's skill rows ("card_skills"), the cells of table columns ("tables", each followed by the text "append"
# gives, filled with its number), the aims of the weekly quests ("aims") or the one-line
# description of some items ("item_lines");
# "breaks" says whether the code turns the first "\\n" of a cell into a line break (a text's own
# line breaks always break).
# What a ranking's widget shows, by the sample kinds of the ranking entries below.
_RANK_WORDS = {"names": "player name", "classes": "class", "grades": "companion grade", "stages": "mount stage",
               "storeys": "tower storey and time"}
_CODE_TEXTS = [
    {"where": "src/gameui/DailyUI/DailyUIDetail.cpp", "what": "the daily window's reward line",
     "layout": "Daily_list2.json", "widget": "null2", "ids": [4, 1606, 5, 2310]},
    # The legend over the daily window's cards, activities' and dungeons' (one line each).
] + [{"where": "src/gameui/DailyUI/DailyUI.cpp", "what": "the daily window's card legend", "layout": "Daily_Base.json",
      "widget": widget, "ids": ids}
     for widget, ids in (("Text1", [756, 760]), ("null8", [757, 761]), ("Text3", [758, 762]), ("Text4", [763]))] + [
    {"where": "src/gameui/DailyUI/DailyUIDetail.cpp", "what": "an activity's description",
     "layout": "Daily_Base.json", "widget": "Info", "inset": 8, "tables": [("daily", "briefDesc")],
     "breaks": True},
    {"where": "src/gameui/DailyUI/DailyUIDetail.cpp", "what": "a dungeon's description",
     "layout": "Daily_Base.json", "widget": "Info", "inset": 8, "tables": [("mapsetting", "descript")]},
    {"where": "src/gameui/MainPlayGuild/MainPlayGuild.cpp", "what": "a locked gameplay-menu entry",
     "width": 70, "ids": [2449], "levels": ("playmenu", "Level")},
    {"where": "src/gameui/GameMainUIButtons.cpp", "what": "a locked main-menu entry",
     "width": 84, "ids": [1189], "levels": ("menu", "Level")},
    {"where": "src/gameui/Target.cpp", "what": "the target frame's name", "layout": "TargetUI.json",
     "widget": "TargetName", "tables": [("npc", "name"), ("monster", "name")]},
    # The map's name and its line; a two-digit line number leaves room for more lines.
    {"where": "src/gameui/GameMainUIBars.cpp", "what": "the corner map's title", "layout": "Main_Map.json",
     "widget": "MapNameText", "tables": [("mapsetting", "name")], "append": (829, 10)},
    {"where": "src/gameui/WorldMiniMap.cpp", "what": "the map window's title", "layout": "Map_Sence.json",
     "widget": "null2", "tables": [("mapsetting", "name")], "append": (829, 10)},
    # The map window's object list: a row breaks its caption into a 200-wide box, one line each.
    {"where": "src/gameui/WorldMiniMap.cpp", "what": "the map window's list row", "width": 200,
     "tables": [("npc", "name"), ("monster", "name"), ("object", "name")]},
    {"where": "src/gameui/WorldMiniMap.cpp", "what": "the map window's list row", "width": 200,
     "tables": [("npc", "title")], "format": "[%s]"},
    {"where": "src/gameui/Marriage/WedingSystem.cpp", "what": "the proposal's question",
     "layout": "jiehun_ts.json", "widget": "null1", "ids": [2735], "names": True},
    {"where": "src/gameui/Marriage/WedingSystem.cpp", "what": "the divorce question",
     "layout": "jiehun_ts1.json", "widget": "null1", "ids": [2730]},
    # The gold amounts of the desktop host's pay list; the widest stands for them all.
    {"where": "src/gameui/RechargeUI/RechargeUI.cpp", "what": "a recharge entry's bonus",
     "layout": "Chongzhinew_list.json", "widget": "null1", "ids": [2758, 2706],
     "numbers": [1200, 3000, 6000, 12800, 19600, 32800, 64800, 98000, 198000]},
    {"where": "src/gameui/ZORExpedition/ZORExpedition.cpp", "what": "an expedition stage's name",
     "layout": "zor_yuanzhengfight.json", "widget": "name1", "tables": [("mapsetting", "name")],
     "ids_from": (3500, 3599)},
    {"where": "src/gameui/NpcStore/NpcStore.cpp", "what": "a store cell's item name", "layout": "NpcTradeUI_Item.json",
     "widget": "item_name", "store_items": True},
    # The attachment picker's item line ("%s    %s%d    %s    %s": name, text 14, level, type,
    # description) inside its box less the text's inset of 5 a side: every item of the table,
    # since the bag may hold any, keeps it on one line.
    {"where": "src/gameui/Mail/MailItemUI.cpp", "what": "the attachment picker's item line", "layout": "Mail_Item.json",
     "widget": "MailItemDesc", "inset": 10, "item_lines": "all"},
    # The guild member row: a rank (member, elder, vice leader, leader or patron), a class and
    # the online state, an offline span of two digits the widest.
    {"where": "src/gameui/Guild/GuildUIMembers.cpp", "what": "a guild member's rank", "layout": "Guild_SingleMember.json",
     "widget": "GuildRand", "ids": [254, 255, 256, 257, 2981]},
    {"where": "src/gameui/Guild/GuildUIMembers.cpp", "what": "a guild member's class", "layout": "Guild_SingleMember.json",
     "widget": "PlayerJob", "ids": [1543, 1544, 1545, 1546]},
    {"where": "src/gameui/Guild/GuildUIMembers.cpp", "what": "a guild member's online state",
     "layout": "Guild_SingleMember.json", "widget": "PlayerIsOnline", "ids": [252, 253, 2191], "numbers": [99]},
    {"where": "src/gameui/Guild/GuildApplicant.cpp", "what": "a guild applicant's class", "layout": "Guild_SingleApply.json",
     "widget": "PlayerJob", "ids": [1543, 1544, 1545, 1546]},
    {"where": "src/gameui/BattleUI/BattleResult.cpp", "what": "a battlefield result row's camp",
     "layout": "Rank_BattleList.json", "widget": "Camp", "ids": [235, 236]},
    {"where": "src/gameui/ZORLevelPrompt.cpp", "what": "the new-function prompt's title", "layout": "LearnTips.json",
     "widget": "null2", "ids": [1683]},
    {"where": "src/gameui/EquipQualityUpUIZORAbi.cpp", "what": "the quality page's last-quality note",
     "layout": "player_equipSH.json", "widget": "null18", "ids": [1579]},
    # Boxes of several lines: the rich text breaks a line wherever it is full, so each line of
    # these texts must end at a space (or a "\n" the content puts there).
    {"where": "src/gameui/OpenFunctionUi.cpp", "what": "a new function's description", "layout": "yindaoUI.json",
     "widget": "null3", "tables": [("gongneng", "UIdescribe")], "wrap": True},
    {"where": "src/gameui/QuestionAndAnswerUI/QuestionAndAnswerUI.cpp", "what": "a quiz question",
     "layout": "QuestionsAndAnswers.json", "widget": "6TopicInfo", "tables": [("question", "question")], "wrap": True},
    {"where": "src/gameui/MagicSystem/MagicTipsUI.cpp", "what": "a magic-weapon skill's note",
     "layout": "Artifact_Tips.json", "widget": "ItemDesc", "skills": 206, "append": (1086, 0), "wrap": True},
    {"where": "src/gameui/MagicSystem/MagicTipsUI.cpp", "what": "a magic-weapon skill's next level",
     "layout": "Artifact_Tips.json", "widget": "ItemDescEx", "skills": 206, "append": (1085, 5), "wrap": True},
    {"where": "src/gameui/MissionUIDetail.cpp", "what": "a quest's description in the quest log",
     "layout": "MissionUI.json", "widget": "taskDesc", "task_descs": ["acceptDesc"], "wrap": True},
    {"where": "src/gameui/NPCMissionUI.cpp", "what": "a quest's description in the NPC dialogue",
     "layout": "Npc_Dialog.json", "widget": "MissionDesc", "inset": 2, "task_descs": ["acceptDesc", "commitDesc"],
     "wrap": True},
    {"where": "src/gameui/VIPZORUI/VIPZORUI.cpp", "what": "the VIP window's recharge hint", "layout": "vipui.json",
     "widget": "null19", "ids": [2142], "numbers": [1200]},
    {"where": "src/gameui/BattleUI/BattleUI.cpp", "what": "the battlefield's enrolment", "layout": "BattleEnroll.json",
     "widget": "textBox", "ids": [880], "numbers": [20], "wrap": True},
    {"where": "src/gameui/Mentor/shituUIRemind.cpp", "what": "the mentor reminder", "layout": "shitu_notify.json",
     "widget": "textBox", "ids": [2106], "wrap": True},
    {"where": "src/gameui/ConvoySystem/ConvoyUI.cpp", "what": "the escort's bonus-hours question",
     "layout": "MessageBoxUI.json", "widget": "textBox", "ids": [1941], "wrap": True},
    {"where": "src/gameui/IconRemindPage.cpp", "what": "a holiday's question (one per holiday bit)",
     "layout": "MessageBoxUI.json", "widget": "textBox", "ids": list(range(2955, 2977)), "wrap": True},
    {"where": "src/gameui/WorldBossUI/WorldBossUI.cpp", "what": "the world boss's notice",
     "layout": "Active_Shouling_Join.json", "widget": "textBox", "ids": [694], "map_names": True, "wrap": True},
    {"where": "src/gameui/QuestionAndAnswerUI/QuestionAndAnswerUI.cpp", "what": "the quiz's topic line",
     "layout": "QuestionsAndAnswers.json", "widget": "6TopicInfo", "ids": [868, 869], "wrap": True},
    {"where": "src/game/Task/TaskText.cpp", "what": "a quest tracker entry", "layout": "TaskShortCutElement.json",
     "widget": "taskShortCutLabel", "tracker": True},
    # A quest log row is as wide as the list less 8: the quest's name with its state word in
    # brackets on the accepted page, the name alone on the offers page.
    {"where": "src/gameui/MissionUI.cpp", "what": "a quest log row", "layout": "MissionUI.json",
     "widget": "taskListPanel", "inset": 8, "quest_rows": True},
    # The field boss page sets its texts without a line break: each line holds in its box.
] + [{"where": "src/gameui/FieldBossUi/FieldBossUi.cpp", "what": "a field boss's " + what, "layout": "bossui.json",
      "widget": widget, "tables": [("monsteryewai", column)]}
     for what, widget, column in (("tip", "null7", "bosstips"), ("drops", "null8", "bossequip"),
                                  ("treasure", "null10", "bossbaowu"))] + [
    {"where": "src/gameui/FieldBossUi/FieldBossUi.cpp", "what": "a field boss's spawn times",
     "layout": "bossui.json", "widget": "null2", "spawns": ("monsteryewai", 1563, 1564, 1594)},
] + [{"where": "src/gameui/ZhouHuanRenWuUI.cpp", "what": "a weekly quest's aim", "layout": "ZhouHuanMain.json",
      "widget": "null%d3" % slot, "aims": 152} for slot in (1, 2, 3)] + [
    # Under each mount skill cell, two lines: the skill's note or what unlocks it.
    {"where": "src/gameui/MountSkill/MountSkill.cpp", "what": what, "layout": "ZOR_MountList5.json",
     "widget": "null%d" % n, "wrap": True, **sample}
    for n in (1, 2, 3, 4)
    for what, sample in (("a mount skill's note", {"skills": 202}),
                         ("a locked mount skill's requirement", {"mount_locks": True}))] + [
    # A treasure hunt's fight row: its time, the monster, the chance (up to 100%) and the grade.
    {"where": "src/gameui/ZORDiscovery/ZORDiscoveryResult.cpp", "what": "a hunt fight's " + what,
     "layout": "ZOR_Tb_accountlist1.json", "widget": widget, **sample}
    for what, widget, sample in (("time", "time", {"ids": [3214], "numbers": [23]}),
                                 ("monster", "null1", {"ids": [3148], "fill": ("monster", "name")}),
                                 ("chance", "proba", {"ids": [3149], "numbers": [100]}),
                                 ("grade", "null2", {"ids": [3145, 3146, 3147]}))] + [
    {"where": "src/gameui/BattleUI/BattleUI.cpp", "what": "the battlefield's entry question",
     "layout": "MessageBoxUI.json", "widget": "textBox", "ids": [883], "map_names": True, "wrap": True},
    # The recruiting shout the guild leader's page makes up, with the guild's name: the sample
    # guilds' and the longest the creation's name field takes.
    {"where": "src/gameui/Guild/GuildWorld.cpp", "what": "the guild's recruiting shout",
     "layout": "Guild_Info.json", "widget": "null222222", "ids": [2201, 2219, 2220, 2221], "fill": "guilds",
     "name_limit": ("src/gameui/Guild/GuildCreate.h", "kNameChars")},
    # A companion position still closed to the hero shows the level that opens it.
] + [{"where": where, "what": "a closed companion position's level", "layout": layout,
      "widget": "knull1%d" % n, "ids": [2686], "levels": ("petcombine", "level")}
     for where, layout in (("src/gameui/ZORUI/ZORUIEquipCard.cpp", "ZOR_BSFKMain.json"),
                           ("src/gameui/ZORUI/ZORPosLevel.cpp", "ZOR_FKQH.json"))
     for n in range(2, 8)] + [
    # The companion shop page and its draw window: the roll time, the free draws and the prices.
    {"where": "src/gameui/ZORUI/ZORUIShop.cpp", "what": "the companion shop's next roll",
     "layout": "ZORStore.json", "widget": "shuaxintime", "ids": [2899], "numbers": [23]},
    {"where": "src/gameui/ZORShop/ZORShop.cpp", "what": "a companion shop offer", "layout": "ZORStorelist.json",
     "widget": "mingcheng", "zor_offers": True},
    {"where": "src/gameui/ZORCard/ZORCardTips.cpp", "what": "a card skill's name and quality", "layout": "ZOR_BSYLJN.json",
     "widget": "null1", "card_skills": True},
] + [
    # The ranking window's rows and its three places: the names, the class, grade and stage
    # texts and the tower's storey with its time ("%s  %02d:%02d:%02d").
    {"where": "src/gameui/TopUi/TopUiDraw.cpp", "what": "a ranking's " + _RANK_WORDS[what], "layout": layout,
     "widget": widget, **sample}
    for layout, widgets in (
        ("Ranking_LevelInfo.json", (("PlayerName", "names"), ("PlayerTouch1", "classes"))),
        ("Ranking_FightingInfo.json", (("PlayerName", "names"), ("PlayerTouch1", "classes"))),
        ("Ranking_RichInfo.json", (("PlayerName", "names"), ("PlayerTouch1", "classes"))),
        ("Ranking_MLing.json", (("PlayerName", "names"), ("PlayerTouch1", "classes"))),
        ("Ranking_ZORing.json", (("PlayerName", "names"), ("PlayerTouch1", "grades"))),
        ("Ranking_mounting.json", (("PlayerName", "names"), ("PlayerLevel", "stages"))),
        ("Ranking_ZXTing.json", (("PlayerName", "names"), ("ZXTPoint", "storeys"))),
        ("Ranking.json", tuple((stem + str(n), kind) for n in (1, 2, 3)
                               for stem, kind in (("TextName", "names"), ("TextJob", "classes"),
                                                  ("TextJob", "grades"), ("TextJob", "stages"),
                                                  ("null", "storeys")))))
    for widget, what in widgets
    for sample in [{"names": {"literals": ["%s"], "names": True},
                    "classes": {"ids": [1543, 1544, 1545, 1546]},
                    "grades": {"ids": list(range(1634, 1643))},
                    "stages": {"ids": list(range(1643, 1653)) + [3023, 3024, 3025, 3026]},
                    "storeys": {"tables": [("zhuxianta", "name")], "format": "%s  00:00:00"}}[what]]] + [
    {"where": "src/gameui/ZhuXianTaUI/ZhuXianTaUI.cpp", "what": "the tower's challenge button", "layout": "KillGodT.json",
     "widget": "Button11", "ids": [1009, 1010]},
] + [{"where": where, "what": "the companion shop's free draws", "layout": layout, "widget": widget,
      "ids": ids, "numbers": [23]}
     for where, layout, widgets in (("src/gameui/ZORUI/ZORUI.cpp", "ZORStore.json",
                                     (("mianfei1", [2931, 2910, 2925]), ("mianfei2", [2932, 2913]),
                                      ("mianfei3", [2929, 2913]), ("null5", [2913]), ("null7", [2913]),
                                      ("null8", [2913]))),
                                    ("src/gameui/ZORShop/ZORShop.cpp", "ZORStore2.json",
                                     (("time1", [2932, 2913, 2931, 2910, 2925]), ("time2", [2929, 2913]),
                                      ("money1", [2913]), ("money2", [2913]))))
     for widget, ids in widgets]


def table_cells(root, name, column):
    """[(file, line, cell)] of a column of the table called name in content/data/tables/."""
    cells = []
    for path in sorted(glob.glob(os.path.join(root, "content/data/tables/*.json"))):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for t in json.loads(text).get("tables", []):
            if t.get("name") != name or column not in t.get("columns", []):
                continue
            i = t["columns"].index(column)
            for row in t.get("rows", []):
                cell = row[i] if i < len(row) else None
                if isinstance(cell, (str, int)) and not isinstance(cell, bool):
                    pos = text.find(json.dumps(cell, ensure_ascii=False)) if isinstance(cell, str) else -1
                    cells.append((path, line_of(text, pos) if pos >= 0 else 1, cell))
    return cells


def character_names(root):
    """The names a sample character may have: the development server's preset characters and
    the random names the creation window offers (a first part with a boy's or a girl's ending)."""
    names = set()
    server = os.path.join(root, "content/server/devserver.json")
    if os.path.exists(server):
        names |= {c["name"] for c in load_json(server).get("presetCharacters", []) if c.get("name")}
    firsts = [v for _, _, v in table_cells(root, "Sheet1", "firstname") if isinstance(v, str)]
    ends = [v for col in ("boyname", "girlname") for _, _, v in table_cells(root, "Sheet1", col)
            if isinstance(v, str)]
    names |= {f + e for f in firsts for e in ends}
    return sorted(names)


def weekly_aims(root, npc, texts):
    """[(file, line, text)] of the aim lines the weekly window writes for the quests NPC npc
    gives, each with its count reached (the widest the line gets)."""
    path = os.path.join(root, "content/data/quests/task.json")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        source = f.read()
    names = {}
    for table in ("npc", "monster", "object", "item"):
        names[table] = {r: v for r, v in zip([v for _, _, v in table_cells(root, table, "id")],
                                              [v for _, _, v in table_cells(root, table, "name")])}
    samples = []
    for q in json.loads(source).get("tasks", []):
        if q.get("acceptNpc") != npc:
            continue
        line = line_of(source, source.find('"id": %d,' % q.get("id", -1)))
        for aim in q.get("aims", []):
            kind, n = aim.get("type"), aim.get("count", 0)
            count = "(%d/%d)" % (n, n)
            if kind == 1:
                text = texts.get("65", "") + names["npc"].get(q.get("deliverNpc"), "") + texts.get("66", "")
            elif kind == 2:
                text = "%s  %s" % (names["monster"].get(aim.get("target"), ""), count)
            elif kind == 3:
                text = "%s %s" % (names["object"].get(aim.get("source"), ""), count)
            elif kind == 4:
                text = texts.get("2864", "").replace("%s", names["item"].get(aim.get("target"), "")) + "  " + count
            elif kind == 5:
                text = texts.get("37", "") + names["item"].get(aim.get("target"), "") + "  " + count
            else:
                continue
            samples.append((path, line, text))
    return samples


# The quest log lists the main, branch and loop quests (kinds 0, 1 and 4), never the companion
# quests (ids 1500 to 2000); an NPC's function entries (kind 5) show in its dialogue only.
_QUEST_LOG_KINDS = (0, 1, 4)


def in_quest_log(task):
    return task.get("kind", 0) in _QUEST_LOG_KINDS and not 1500 <= task.get("id", 0) <= 2000


# The tasks each box that shows a quest's description shows (every task when not named).
_TASK_SHOWN = {"MissionUI.json": in_quest_log}


def task_descs(root, fields, shown=None):
    """[(file, line, text)] of the quests' descriptions (the fields of task.json named), of the
    tasks `shown` keeps."""
    path = os.path.join(root, "content/data/quests/task.json")
    raw = open(path, encoding="utf-8").read()
    out = []
    for task in load_json(path).get("tasks", []):
        if shown and not shown(task):
            continue
        for field in fields:
            text = task.get(field)
            if isinstance(text, str) and text:
                pos = raw.find(json.dumps(text, ensure_ascii=False))
                out.append((path, line_of(raw, pos) if pos >= 0 else 1, text))
    return out


def tracker_lines(root, texts):
    """[(file, line, text)] of the entries the quest tracker writes for the sample quests, as
    CTaskMgr::getTaskName builds them: the kind's prefix and the name of what the first kill,
    gather or collect aim counts, its count on a line of its own after a short name."""
    path = os.path.join(root, "content/data/quests/task.json")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        source = f.read()
    names = {}
    for table in ("monster", "object", "item"):
        names[table] = {r: v for r, v in zip([v for _, _, v in table_cells(root, table, "id")],
                                              [v for _, _, v in table_cells(root, table, "name")])}
    prefixes = {0: "1673", 1: "1674", 4: "1675", 5: "1676"}
    samples = []
    for q in json.loads(source).get("tasks", []):
        line = line_of(source, source.find('"id": %d,' % q.get("id", -1)))
        name = q.get("name", "")
        close = name.find("]")
        prefix = name[:close + 1] if close >= 0 else texts.get(prefixes.get(q.get("kind"), "0"), "")
        text = name
        for aim in q.get("aims", []):
            kind, n = aim.get("type"), aim.get("count", 0)
            if kind == 1:
                if aim.get("target", 0) > 0:
                    text = prefix + texts.get("1769", "").replace("%d", str(aim["target"])) + "\n(%d/%d)" % (
                        aim["target"], aim["target"])
                continue
            if kind not in (2, 3, 4):
                continue
            target = {2: names["monster"].get(aim.get("target")), 3: names["object"].get(aim.get("source")),
                      4: names["item"].get(aim.get("target"))}[kind]
            if target is None:
                break
            count = "(%d/%d)" % (n, n)
            text = prefix + target + (count if len(target.encode("utf-8")) > 18 else "\n" + count)
            break
        samples.append((path, line, text))
    return samples


def quest_rows(root, texts):
    """[(file, line, text)] of the quest log's rows: each quest of a listed group (kinds 0, 1 and
    4, not 1500 to 2000) as "<name>[<state word>]" with both words (texts 54 and 55) and alone."""
    path = os.path.join(root, "content/data/quests/task.json")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        source = f.read()
    out = []
    for q in json.loads(source).get("tasks", []):
        qid, name = q.get("id", -1), q.get("name", "")
        if q.get("kind", 0) not in (0, 1, 4) or 1500 <= qid <= 2000 or not name:
            continue
        line = line_of(source, source.find('"id": %d,' % qid))
        out.append((path, line, name))
        out += [(path, line, "%s[%s]" % (name, texts[w])) for w in ("54", "55") if texts.get(w)]
    return out


def skill_notes(root, skill_class):
    """[(file, line, note)] of the skills of one class (column SkillInfo)."""
    classes = [v for _, _, v in table_cells(root, "skill", "SkillClass")]
    notes = table_cells(root, "skill", "SkillInfo")
    return [n for c, n in zip(classes, notes) if c == skill_class and isinstance(n[2], str)]


def bad_break(text, start, i):
    """The line from start when the rich text breaks it before text[i - 1] in the wrong place:
    inside a word, or before a space (the break keeps the space, so the next line would begin
    with it); None when the break follows a space."""
    if text[i - 1] == " ":
        return (text[start:i - 1], True)
    if text[i - 2] != " ":
        return (text[start:i - 1], False)
    return None


def word_cut(text, width, fits):
    """(the start of the first line that the rich text, filling each line as far as it fits,
    breaks in the wrong place, whether that break is before a space), or None."""
    start = 0
    for i in range(1, len(text) + 1):
        if i - start > 1 and not fits(text[start:i]):
            cut = bad_break(text, start, i)
            if cut is not None:
                return cut
            start = i - 1
    return None


def first_word_cut(text, fits):
    """word_cut, finding each line's end by halving: the same answer in fewer measures."""
    start = 0
    while True:
        lo, hi = start + 2, len(text)
        if hi < lo or fits(text[start:hi]):
            return None
        while lo < hi:  # the shortest text from start that no longer fits ends at lo
            mid = (lo + hi) // 2
            if fits(text[start:mid]):
                lo = mid + 1
            else:
                hi = mid
        cut = bad_break(text, start, lo)
        if cut is not None:
            return cut
        start = lo - 1


def cut_words(cut):
    """How a text of word_cut's answer breaks."""
    line, at_space = cut
    if at_space:
        return "breaks before a space after \"%s\", so its next line begins with a space" % line
    return "breaks inside a word after \"%s\"" % line


# The text of each item type's name (types above 7 have none).
_ITEM_TYPE_TEXTS = [27, 15, 16, 17, 18, 19, 20, 21]


def item_lines(root, texts, ids):
    """The one-line item description of the small bag, the stores and the attachment picker
    for the item ids given ("all": every row of the item table)."""
    path = os.path.join(root, "content/data/tables/item.json")
    source = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
    rows = table_rows(root, "item")
    out = []
    for i in sorted(rows) if ids == "all" else ids:
        row = rows.get(i)
        if row is None:
            continue
        kind = row.get("itemType", 0)
        name = texts.get(str(_ITEM_TYPE_TEXTS[kind]), "") if 0 <= kind < len(_ITEM_TYPE_TEXTS) else ""
        at = source.find("[%d," % i)
        line = "%s    %s%d    %s    %s" % (row.get("name", ""), texts.get("14", ""), row.get("level", 0), name,
                                           row.get("desc", ""))
        out.append((path, line_of(source, at) if at >= 0 else 1, line, False))
    return out


def spawn_lines(root, texts, table, listed, upcoming, server_time):
    """The field boss page's spawn line of each boss (all eight times, an unset one 00:00) and
    its next-spawn line, as the page writes them."""
    path = os.path.join(root, "content/data/tables/%s.json" % table)
    out = []
    for row in table_rows(root, table).values():
        times = [row.get("timeshuaxin%d" % k) or 0 for k in range(1, 9)]
        spawns = "".join(" %02d:%02d " % (t // 3600 % 24, t // 60 % 60) for t in times if isinstance(t, int))
        out.append((path, 1, texts.get(str(listed), "").replace("%s", spawns), False))
        out.append((path, 1, texts.get(str(upcoming), "") + " 00:00 " + texts.get(str(server_time), ""), False))
    return out


_NUMBER = re.compile(r"%%|%-?0?\d*d")


def fill_numbers(words, value):
    """A text as the code's format writes it: each "%d" (with its width, "%02d") the value, each
    "%%" a "%"; with no value the "%d"s stay."""
    return _NUMBER.sub(lambda m: "%" if m.group(0) == "%%" else m.group(0) if value is None
                       else m.group(0) % value, words)


def fill_names(root, source):
    """The names the code may put into a text's "%s": the guilds the development server keeps
    ("guilds") or the cells of a table column ((table, column))."""
    if source == "guilds":
        path = os.path.join(root, "content/server/devserver.json")
        if not os.path.exists(path):
            return []
        server = load_json(path)
        names = {c.get("guild") for c in server.get("presetCharacters", [])}
        names |= {g.get("name") for g in server.get("presetGuilds", [])}
        return sorted(n for n in names if isinstance(n, str) and n)
    return sorted({v for _, _, v in table_cells(root, *source) if isinstance(v, str) and v})


def code_constant(root, path, name):
    """The integer a code file gives the constant called name, or None."""
    full = os.path.join(root, path)
    if not os.path.exists(full):
        return None
    m = re.search(r"\b%s\s*=\s*(\d+)" % re.escape(name), open(full, encoding="utf-8").read())
    return int(m.group(1)) if m else None


def longest_name(root, measure, scale, path, constant):
    """[a name of as many letters as the code's limit allows, each the font's widest letter or
    digit] ([] without the limit): a name may hold no mark nor space."""
    count = code_constant(root, path, constant)
    if not count:
        return []
    widest = max(string.ascii_letters + string.digits, key=lambda ch: measure(ch + ch, scale))
    return [widest * count]


def located_rows(root, name):
    """[(file, line, {column: cell})] of the rows of the table called name in
    content/data/tables/<name>.json."""
    path = os.path.join(root, "content/data/tables/%s.json" % name)
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        source = f.read()
    return [(path, line_of(source, max(source.find(json.dumps(r)), 0)), dict(zip(t.get("columns", []), r)))
            for t in json.loads(source).get("tables", []) if t.get("name") == name for r in t.get("rows", [])]


def mount_locks(root, texts):
    """The mount skill page's label under a locked cell: text 3326 with the requirement of its
    group (the first four rows of the mount skill table), the mount rank (text 3328, the mount
    level / 10) where the row has one, else the hero level (text 3327)."""
    out = []
    for path, line, row in located_rows(root, "mountskill")[:4]:
        need = ""
        if row.get("playerlevel", 0) > 0:
            need = fill_numbers(texts.get("3327", ""), row["playerlevel"])
        if row.get("mountlevel", 0) > 0:
            need = fill_numbers(texts.get("3328", ""), row["mountlevel"] // 10)
        if need:
            out.append((path, line, texts.get("3326", "").replace("%s", need), False))
    return out


def zor_offers(root):
    """The companion shop's offer cells: "<item name>X<count>" of each row of its table."""
    items = table_rows(root, "item")
    return [(path, line, "%sX%d" % (items[row["itemID"]].get("name", ""), row.get("num", 0)), False)
            for path, line, row in located_rows(root, "zorshop") if row.get("itemID") in items]


def card_skills(root, texts):
    """The card window's skill rows: text 2638 with the name of each base skill of a card (the
    first row of its group) and the name of the quality it needs (text 40 + ambit level / 100)."""
    names = {}
    for _, _, row in located_rows(root, "skill"):
        names.setdefault(row.get("SkillGroup"), row.get("SkillName", ""))
    out = []
    for path, line, row in located_rows(root, "petinitial"):
        for slot in range(1, 7):
            group, level = row.get("baseSkill_ID%d" % slot, 0), row.get("baseSkill_ID%d_ambitlevel" % slot, 0)
            if level > 0 and group in names:
                quality = texts.get(str(40 + level // 100), "")
                out.append((path, line, texts.get("2638", "").replace("%s", names[group], 1).replace("%s", quality, 1),
                            False))
    return out


def check_code_texts(root, layouts, measure, faults, counts):
    boxes = {}
    for path, desc in layouts:
        for w, n, _, _ in walk_widgets(desc.get("widgets", [])):
            t = w.get("type", "plain")
            # A "text" widget draws at the default scale; the others at their record's.
            scale = 1.0 if t in ("text", 1) else record_scale(w)
            boxes[(os.path.basename(path), subst(w.get("name", ""), n))] = (w.get("w", 0), scale)
    texts = load_json(os.path.join(root, "content/data/texts/ui_texts.json"))["texts"]
    text_file = os.path.join(root, "content/data/texts/ui_texts.json")
    with open(text_file, encoding="utf-8") as f:
        text_source = f.read()
    names = character_names(root)
    narrow = 0
    for c in _CODE_TEXTS:
        scale = 1.0
        if "layout" in c:
            if (c["layout"], c["widget"]) not in boxes:
                continue
            width, scale = boxes[(c["layout"], c["widget"])]
            width -= c.get("inset", 0)
            box = "%s %s" % (c["layout"], c["widget"])
        else:
            width, box = c["width"], "its box"
        samples = []  # (file, line, text, cell): a cell breaks at its first "\\n" when "breaks" says so
        tail = ""
        if "append" in c:
            tail = texts.get(str(c["append"][0]), "").replace("%d", str(c["append"][1]))
        for table in c.get("tables", []):
            form = c.get("format", "%s")
            cells = table_cells(root, *table)
            if "ids_from" in c:
                # Only the rows whose id lies in the range (the tables' first column is "id").
                lo, hi = c["ids_from"]
                ids = [v for _, _, v in table_cells(root, table[0], "id")]
                cells = [cell for i, cell in zip(ids, cells) if isinstance(i, int) and lo <= i <= hi]
            samples += [(p, n, form % v + tail, True) for p, n, v in cells if isinstance(v, str) and v]
        if "skills" in c:
            samples += [(p, n, v + tail, False) for p, n, v in skill_notes(root, c["skills"])]
        for i in c.get("ids", []) + c.get("literals", []):
            words = texts.get(str(i)) if isinstance(i, int) else i
            if words is None:
                continue
            levels = [v for _, _, v in table_cells(root, *c["levels"]) if isinstance(v, int)] if "levels" in c else []
            levels += c.get("numbers", [])
            filled = [fill_numbers(words, v) for v in sorted(set(levels))] or [fill_numbers(words, None)]
            if c.get("map_names"):
                # The widest map name stands for them all (in each "%s": a question may name the map twice).
                maps = [v for _, _, v in table_cells(root, "mapsetting", "name") if isinstance(v, str) and v]
                filled = [max((f.replace("%s", m) for m in maps), key=lambda t: measure(t, scale))
                          for f in filled] if maps else filled
            if "fill" in c:
                # The widest of the names the code may put in stands for them all.
                fills = fill_names(root, c["fill"])
                if "name_limit" in c:
                    fills = fills + longest_name(root, measure, scale, *c["name_limit"])
                filled = [max((f.replace("%s", v) for v in fills), key=lambda t: measure(t, scale))
                          for f in filled] if fills else filled
            if c.get("names"):
                # The widest name stands for them all.
                filled = [max((f.replace("%s", name) for name in names), key=lambda t: measure(t, scale))
                          for f in filled] if names else filled
            if isinstance(i, str):  # a text the code writes itself: its file
                samples += [(os.path.join(root, c["where"]), 1, f, False) for f in filled]
                continue
            line = line_of(text_source, text_source.find('"%d":' % i)) if '"%d":' % i in text_source else 1
            samples += [(text_file, line, f, False) for f in filled]
        if "aims" in c:
            samples += [(p, n, t, False) for p, n, t in weekly_aims(root, c["aims"], texts)]
        if "task_descs" in c:
            samples += [(p, n, t, False) for p, n, t in task_descs(root, c["task_descs"], _TASK_SHOWN.get(c["layout"]))]
        if c.get("store_items"):
            # The store writes " <name>" into the cell.
            items = dict(zip([v for _, _, v in table_cells(root, "item", "id")],
                             table_cells(root, "item", "name")))
            sold = sorted({v for _, _, v in table_cells(root, "shop_npc", "item")} & set(items))
            samples += [(items[i][0], items[i][1], " " + items[i][2], False) for i in sold]
        if "item_lines" in c:
            samples += item_lines(root, texts, c["item_lines"])
        if "spawns" in c:
            samples += spawn_lines(root, texts, *c["spawns"])
        if c.get("tracker"):
            samples += [(p, n, t, False) for p, n, t in tracker_lines(root, texts)]
        if c.get("quest_rows"):
            samples += [(p, n, t, False) for p, n, t in quest_rows(root, texts)]
        if c.get("mount_locks"):
            samples += mount_locks(root, texts)
        if c.get("zor_offers"):
            samples += zor_offers(root)
        if c.get("card_skills"):
            samples += card_skills(root, texts)
        for path, line, text, cell in dict.fromkeys(samples):  # a text of several rows once
            text = visible(text)
            if not text or text == "0":
                continue
            lines = text.split("\\n", 1) if cell and c.get("breaks") else [text]
            for part in (p for piece in lines for p in piece.split("\n")):
                need = measure(part, scale)
                if c.get("wrap"):
                    cut = word_cut(part, width, lambda t: measure(t, scale) < width)
                    if cut is not None:
                        narrow += 1
                        faults.append("%s:%d: \"%s\" %s in %s (%s, set by %s): "
                                      "put a line break before the word or shorten the text" % (
                                          os.path.relpath(path, root), line, part, cut_words(cut), box, c["what"],
                                          c["where"]))
                    continue
                if part and need >= width:
                    narrow += 1
                    faults.append("%s:%d: \"%s\" breaks inside %s (%s, set by %s): it needs a width above %d, "
                                  "the box is %d" % (os.path.relpath(path, root), line, part, box, c["what"],
                                                     c["where"], int(need), width))
    counts["code texts too wide"] = narrow


_TIP_LAYOUT, _TIP_HOLDER = "MessageTipsUI.json", "Massagetips1"
_TIP_CALL = re.compile(r"[Tt]ips?\w*\(")  # showTextTip(...), tip(...), showMessageTips(...)


def check_tip_texts(root, files, layouts, measure, faults, counts):
    """A floating tip is one line across its holder: a text shown through a tip call must fit
    it whole, its "%s" filled with the widest map name and its numbers with three digits."""
    width = next((w.get("w", 0) for path, desc in layouts if os.path.basename(path) == _TIP_LAYOUT
                  for w, n, _, _ in walk_widgets(desc.get("widgets", [])) if w.get("name") == _TIP_HOLDER), 0)
    if not width:
        return
    text_file = os.path.join(root, "content/data/texts/ui_texts.json")
    texts = load_json(text_file)["texts"]
    maps = [v for _, _, v in table_cells(root, "mapsetting", "name") if isinstance(v, str) and v] or [""]
    lines = {p: t.split("\n") for p, t in files.items()}
    long_tips = 0
    for n, where in sorted(asked_text_ids(files).items()):
        shown = [w for w in where if _TIP_CALL.search(lines[w.rsplit(":", 1)[0]][int(w.rsplit(":", 1)[1]) - 1])]
        if not shown or str(n) not in texts:
            continue
        text = re.sub(r"%0?\d*d", "100", visible(texts[str(n)]))
        text = max((text.replace("%s", m) for m in maps), key=lambda t: measure(t, 1.0))
        for part in text.split("\n"):
            if measure(part, 1.0) >= width:
                long_tips += 1
                faults.append("%s:%d: text %d \"%s\" is shown as a floating tip (%s) but needs a width above "
                              "%d, the tip's line is %d: shorten it" % (
                                  os.path.relpath(text_file, root), 1, n, part,
                                  os.path.relpath(shown[0], root), int(measure(part, 1.0)), width))
    counts["tip texts too long"] = long_tips


# ---------------------------------------------------------------- 4b. texts of the question box

# The common notice and question boxes: the function that opens one, the place of its text
# among the arguments, and the layout and widget that show it.
_BOX_CALLS = {"UIMessageBox": (1, "MessageBoxUI.json", "textBox"),
              "UIMessageBoxForBag": (1, "itemtipsb.json", "null1"),
              "UIMessageBoxForItem": (2, "itemtipsb.json", "null1")}
# A price, a count or a level: one to four digits, each number moving the lines' breaks.
_BOX_NUMBERS = (9, 99, 999, 9999)
# What the code puts into the "%s" of a box text when it is not a character's name: an item's,
# a map's ("maps"), a guild's or an activity's name; each of them is tried.
_ITEM_NAME, _DAILY_NAME = ("item", "name"), ("daily", "name")
_BOX_FILLS = {804: [_ITEM_NAME], 2196: [_ITEM_NAME], 2903: [_ITEM_NAME], 2911: [_ITEM_NAME], 3269: [_ITEM_NAME],
              3270: [_ITEM_NAME], 3271: [_ITEM_NAME], 3302: [_ITEM_NAME], 882: ["maps"], 847: ["guilds"],
              2181: ["names", "guilds"], 1188: [_DAILY_NAME], 2419: [_DAILY_NAME]}
_NOT_DECLARED = {"return", "else", "case", "throw", "delete", "new"}
_DEFINITION = re.compile(r"\b(\w+)\s*\(([^;{}()\[\]]*)\)\s*(?:const\s*)?(?:override\s*)?(?:noexcept\s*)?\{")


def call_arguments(t, pos):
    """[(start, end)] of the arguments of the call whose "(" is at pos (strings and nested
    brackets skipped), or None when the call does not close before a ";"."""
    commas, close = top_level_commas(t, pos + 1, closing=True)
    if close is None:
        return None
    args = list(zip([pos + 1] + [c + 1 for c in commas], commas + [close]))
    return args if t[args[-1][0]:close].strip() else args[:-1]


def function_spans(t):
    """[(name, [(parameter, type)], body start, body end)] of the functions a file defines."""
    spans = []
    for m in _DEFINITION.finditer(t):
        if m.group(1) in _KEYWORDS | {"catch", "else"}:
            continue
        params = []
        for p in split_top(m.group(2)):
            p = re.sub(r"=.*", "", p).strip()
            name = re.search(r"(\w+)\s*$", p)
            if name and name.group(1) != p.strip():
                params.append((name.group(1), p[:name.start()]))
        end = block_end(t, m.end())
        spans.append((m.group(1), params, m.end(), len(t) if end is None else end))
    return spans


def enclosing(spans, pos):
    inside = [s for s in spans if s[2] <= pos < s[3]]
    return inside[-1] if inside else None


def is_declaration(t, pos):
    """Whether the name at pos is declared or defined there (a type before it) rather than called."""
    prefix = t[t.rfind("\n", 0, pos) + 1:pos]
    m = re.fullmatch(r"\s*(?:(?:static|inline|virtual|constexpr|explicit|const)\s+)*([\w:<>]+)[\s*&]+(?:\w+::)*",
                     prefix)
    return bool(m) and m.group(1) not in _NOT_DECLARED


def box_text_ids(files, asked):
    """{id: ("file:line", (layout, widget))} of the texts the code writes into a question box: asked
    for inside the text argument of a call that opens one, of a helper that hands its own
    argument on to such a call (a number or a string), or of what a local variable passed there
    was made of."""
    at = {}
    for n, p, pos, where in asked:
        at.setdefault(p, []).append((pos, n, where))
    spans = {}

    def spans_of(p):
        if p not in spans:
            spans[p] = function_spans(files[p])
        return spans[p]

    found = {}
    seen = set()

    def take(p, start, end, box, depth):
        """The ids of one expression, following the locals and parameters it names."""
        if depth > 4 or (p, start, end) in seen:
            return []
        seen.add((p, start, end))
        t = files[p]
        for pos, n, where in at.get(p, []):
            if start <= pos < end:
                found.setdefault(n, (where, box))
        f = enclosing(spans_of(p), start)
        if not f:
            return []
        helpers = []
        names = {m.group(1) for m in re.finditer(r"(?<![.>:\w])(\w+)\b(?!\s*\()", t[start:end])}
        params = [q for q, _ in f[1]]
        for name in names:
            if name in params:
                helpers.append((f[0], params.index(name)))
                continue
            # A local made before the call: its initialisers and what is added to it.
            made = re.compile(r"(?<![.>:\w])" + name + r"\s*(\+=|=(?!=)|\(|\{|\.append\()")
            for m in made.finditer(t, f[2], start):
                args = call_arguments(t, m.end() - 1) if m.group(1) in ("(", ".append(") else None
                if args is not None:
                    for a, b in args:
                        helpers += take(p, a, b, box, depth + 1)
                    continue
                stop = m.end()
                while stop < end and t[stop] != ";":
                    stop += 1
                helpers += take(p, m.end(), stop, box, depth + 1)
        return helpers

    includes = {p: set(re.findall(r'#include\s+"([^"]+\.h)"', t)) for p, t in files.items()}

    def callers(p, name):
        """The files that may call a helper of p: p, and those including a header of p's that
        declares it."""
        declared = re.compile(r"\b" + name + r"\s*\(")
        headers = {i for i in includes[p] if any(h.endswith("/" + i) and declared.search(t)
                                                for h, t in files.items() if h.endswith(".h"))}
        if p.endswith(".h"):
            headers |= {i for i in {i for inc in includes.values() for i in inc} if p.endswith("/" + i)}
        return [p] + [q for q in files if q != p and includes[q] & headers]

    todo = [(None, name, place, (layout, widget)) for name, (place, layout, widget) in _BOX_CALLS.items()]
    done = set()
    while todo:
        home, name, place, box = todo.pop()
        if (home, name, place) in done:
            continue
        done.add((home, name, place))
        call = re.compile(r"\b" + name + r"\s*\(")
        for p in (callers(home, name) if home else files):
            t = files[p]
            if name not in t:
                continue
            for m in call.finditer(t):
                if is_declaration(t, m.start()):
                    continue
                args = call_arguments(t, m.end() - 1)
                if not args or len(args) <= place:
                    continue
                for helper, index in take(p, args[place][0], args[place][1], box, 0):
                    todo.append((p, helper, index, box))
    return found


def check_box_texts(root, files, layouts, measure, faults, counts):
    """Every text the code writes into the common notice or question box (found through the calls
    that open one, see box_text_ids) breaks its lines at spaces in the box's text widget, with
    each character name (or each name _BOX_FILLS says) in its "%s" and numbers of one to four
    digits: a shorter name moves a break as much as a longer one."""
    boxes = {}
    for path, desc in layouts:
        for w, n, _, _ in walk_widgets(desc.get("widgets", [])):
            scale = 1.0 if w.get("type") in ("text", 1) else record_scale(w)
            boxes[(os.path.basename(path), subst(w.get("name", ""), n))] = (w.get("w", 0), scale)
    text_file = os.path.join(root, "content/data/texts/ui_texts.json")
    texts = load_json(text_file)["texts"]
    with open(text_file, encoding="utf-8") as f:
        text_source = f.read()
    # The texts measured for the box with what the code puts in their "%s" already.
    measured = {(c["layout"], c["widget"], i) for c in _CODE_TEXTS if "layout" in c for i in c.get("ids", [])}
    fills = {"names": character_names(root),
             "maps": [v for _, _, v in table_cells(root, "mapsetting", "name") if isinstance(v, str) and v]}
    broken = 0
    for n, (where, (layout, widget)) in sorted(box_text_ids(files, asked_text_calls(files)).items()):
        if str(n) not in texts or (layout, widget, n) in measured or (layout, widget) not in boxes:
            continue
        width, scale = boxes[(layout, widget)]
        words = visible(texts[str(n)])
        names = [""]
        if "%s" in words:
            names = [v for k in _BOX_FILLS.get(n, ["names"])
                     for v in (fills[k] if k in fills else fill_names(root, k))] or [""]
        numbers = _BOX_NUMBERS if _NUMBER.search(words) else (None,)
        fits = lambda s: measure(s, scale) < width
        cut = next(((part, cut) for v in numbers for name in names
                    for part in fill_numbers(words, v).replace("%s", name).split("\n")
                    for cut in [first_word_cut(part, fits)] if cut is not None), None)
        if cut is None:
            continue
        broken += 1
        line = line_of(text_source, text_source.find('"%d":' % n))
        faults.append("%s:%d: text %d \"%s\" %s in the question box (%s %s, "
                      "shown by %s): put a line break before the word or shorten the text" % (
                          os.path.relpath(text_file, root), line, n, cut[0], cut_words(cut[1]), layout, widget,
                          os.path.relpath(where, root)))
    counts["question box texts broken inside a word"] = broken


# ---------------------------------------------------------------- 5. map marks

_CELL = 8  # scene-map pixels a cell: a 32-pixel cell at a quarter of its size
_MARKS = {"npc": 16, "monster": 16, "collection": 16, "transport": 20}  # mark widths


def table_rows(root, name):
    """{first column: {column: cell}} of the table called name in content/data/tables/."""
    rows = {}
    for path in sorted(glob.glob(os.path.join(root, "content/data/tables/*.json"))):
        for t in load_json(path).get("tables", []):
            if t.get("name") == name:
                for r in t.get("rows", []):
                    rows.setdefault(r[0], dict(zip(t["columns"], r)))
    return rows


def map_labels(root, source, extent, line):
    """[(mark, text, left, top, right, bottom)] of the labels the map window sets beside the marks
    of a map source, in picture pixels, y downwards."""
    npcs, monsters, objects = table_rows(root, "npc"), table_rows(root, "monster"), table_rows(root, "object")
    maps = table_rows(root, "mapsetting")
    labels, seen = [], set()
    for i, o in enumerate(source.get("objects", [])):
        kind, oid = o.get("kind"), o.get("id")
        texts = []
        if kind == "transport" and o.get("to") in maps:
            texts = [maps[o["to"]].get("name", "")]
        elif kind == "npc" and oid in npcs:
            texts = [npcs[oid].get("name", "")] + (["[%s]" % npcs[oid]["title"]] if npcs[oid].get("title") else [])
        elif kind == "monster" and oid in monsters and monsters[oid].get("isShow") and (kind, oid) not in seen:
            texts = ["%s[Lv%d]" % (monsters[oid].get("name", ""), monsters[oid].get("level", 0))]
        elif kind == "collection" and oid in objects and objects[oid].get("minimapshow") and (kind, oid) not in seen:
            texts = [objects[oid].get("name", "")]
        seen.add((kind, oid))
        if not texts:
            continue
        x, y = o["x"] * _CELL + _CELL // 2, o["y"] * _CELL + _CELL // 2
        left = x - _MARKS[kind] / 2 + _MARKS[kind]
        widths = [extent(t) for t in texts]
        widest = max(widths)
        # One label beside its mark; a name stands over its title, the narrower centred on the wider.
        tops = [y - line / 2] if len(texts) == 1 else [y - line, y]
        for t, w, top in zip(texts, widths, tops):
            l = left + (widest - w) / 2
            labels.append(("%s %s %d at %d,%d" % (kind, oid, i, o["x"], o["y"]), t, l, top, l + w, top + line))
    return labels


def check_map_marks(root, layouts, extent, line, faults, counts):
    # The scroll view shows a picture narrower or lower than itself whole, so a label may run
    # past such a picture's edge as far as the view's; past the larger of the two it is cut.
    view = {"w": 0, "h": 0}
    for path, desc in layouts:
        if os.path.basename(path) == "Map_Sence.json":
            for w, _, _, _ in walk_widgets(desc.get("widgets", [])):
                if w.get("name") == "ScenePanel":
                    view = w
    overlaps, cut = 0, 0
    for path in sorted(glob.glob(os.path.join(root, "content/maps/*.json"))):
        source = load_json(path)
        rows = source.get("rows")
        if not rows or "objects" not in source:
            continue
        width, height = len(rows[0]) * _CELL, len(rows) * _CELL
        right, bottom = max(width, view.get("w", 0)), max(height, view.get("h", 0))
        labels = map_labels(root, source, extent, line)
        where = os.path.relpath(path, root)
        for k, (mark, text, l, t, r, b) in enumerate(labels):
            if l < 0 or t < 0 or r > right or b > bottom:
                cut += 1
                faults.append("%s: the map window's label \"%s\" of %s runs past the map's picture (%d x %d) "
                              "and the view, to %d,%d" % (where, text, mark, width, height, r, b))
            for mark2, text2, l2, t2, r2, b2 in labels[k + 1:]:
                if mark2 != mark and l < r2 and l2 < r and t < b2 and t2 < b:
                    overlaps += 1
                    faults.append("%s: the map window's labels \"%s\" of %s and \"%s\" of %s overlap"
                                  % (where, text, mark, text2, mark2))
    counts["map labels overlapping"] = overlaps
    counts["map labels cut at the picture's edge"] = cut


# The map window's NPC list (CWorldMiniMap::updateObjectList): a 204 x 68 entry whose label,
# box 200 x 58 at its right and centred in its height, centres each line both ways; the NPC's
# quest mark, a picture at its own size, stands at the entry's lower-left corner (y up).
_LIST_ENTRY_W, _LIST_ENTRY_H, _LIST_LABEL_W, _LIST_LABEL_H = 204, 68, 200, 58
_LIST_MARKS = ("Origin/QuestON.pvr.ccz", "Origin/QuestComplete1.pvr.ccz")


def picture_sizes(root):
    """{file: (width, height)} of every drawn picture of content/ui/images/."""
    sizes = {}
    for path in glob.glob(os.path.join(root, "content/ui/images/**/*.json"), recursive=True):
        def walk(o):
            if isinstance(o, dict):
                name = o.get("file") or o.get("name")
                if isinstance(name, str) and "width" in o and "height" in o:
                    sizes[name] = (o["width"], o["height"])
                for v in o.values():
                    walk(v)
            elif isinstance(o, list):
                for v in o:
                    walk(v)
        walk(load_json(path))
    return sizes


def check_list_marks(root, extent, line, faults, counts):
    """An NPC's quest mark in the map window's list stays off the letters of its entry."""
    sizes = picture_sizes(root)
    covered = 0
    for oid, npc in sorted(table_rows(root, "npc").items()):
        texts = [npc.get("name", "")] + (["[%s]" % npc["title"]] if npc.get("title") else [])
        top = (_LIST_ENTRY_H - _LIST_LABEL_H) / 2 + (_LIST_LABEL_H + line * len(texts)) / 2
        for k, t in enumerate(texts):
            w = extent(t)
            left = _LIST_ENTRY_W - _LIST_LABEL_W + (_LIST_LABEL_W - w) / 2
            low, high = top - (k + 1) * line, top - k * line
            for mark in _LIST_MARKS:
                mw, mh = sizes.get(mark, (0, 0))
                if left < mw and low < mh and high > 0:
                    covered += 1
                    faults.append("%s: in the map window's list, the quest mark %s (%d x %d) covers \"%s\" of "
                                  "NPC %s (from x %.1f)" % (mark, mark.split("/")[-1], mw, mh, t, oid, left))
    counts["map window list marks over their entry's letters"] = covered


# The world's captions (world pixels, y up from the feet; a body as high as the sprite writer's
# default frame, 80): an NPC's "<title>" 10 over its head and its name over that, both at the NPC's caption
# scale (CNpc::placeCaption); a player's name 35 over its head and the two title plaques on it, the
# upper one 55 higher (Actor::placeLabel, CPlayer::UpdateTitlePosition).
_NPC_CAPTION_SCALE, _NPC_CAPTION_GAP = 1.3, 10
_BODY_HEIGHT, _NAME_GAP, _UPPER_PLAQUE = 80, 35, 55
_WORLD_CELL = 32
# Where a hero stands on arrival: the point or a step from it (it is drawn up to a cell above it).
_STEPS = ((0, 0), (0, -1), (1, 0), (-1, 0), (0, 1))


def npc_captions(root, source, extent, line):
    """[(owner, what, left, top, right, bottom)] of the captions over the NPCs of a map source, in
    world pixels, y downwards; owner is the NPC's place in the source."""
    npcs = table_rows(root, "npc")
    boxes = []
    for i, o in enumerate(source.get("objects", [])):
        row = npcs.get(o.get("id")) if o.get("kind") == "npc" else None
        if not row:
            continue
        x, feet = o["x"] * _WORLD_CELL + _WORLD_CELL // 2, o["y"] * _WORLD_CELL + _WORLD_CELL // 2
        texts = (["<%s>" % row["title"]] if row.get("title") else []) + [row.get("name", "")]
        up = _BODY_HEIGHT + _NPC_CAPTION_GAP
        for t in texts:
            w, h = extent(t) * _NPC_CAPTION_SCALE, line * _NPC_CAPTION_SCALE
            boxes.append((i, "\"%s\" of NPC %s at %d,%d" % (t, o["id"], o["x"], o["y"]), x - w / 2, feet - up - h,
                          x + w / 2, feet - up))
            up += h
    return boxes


def hero_column(root, extent, line):
    """(half width, lowest and highest point over the feet) of a hero's caption column: the widest
    sample name and the two title plaques every character carries."""
    left, top, right = title_reach(root)
    name = max([extent(n) for n in character_names(root)] or [0])
    low = _BODY_HEIGHT + _NAME_GAP
    return max(name / 2.0, -left, right), low, low + line + _UPPER_PLAQUE - top


def title_reach(root):
    """(left, top, right) from a title's point, y down, of what a shown title draws over a head:
    its plaque ("icon") with its emblem ("numberIcon") played at the same point."""
    titles = [r for r in table_rows(root, "title").values() if r.get("show_down", 0)]
    boxes = []
    for path in sorted(glob.glob(os.path.join(root, "content/sprites/*.json"))):
        for sp in load_json(path).get("sprites", []):
            if sp.get("name") != _PLAQUE_SPRITE:
                continue
            for r in titles:
                boxes += [anim_box(sp, r[k]) for k in ("icon", "numberIcon") if r.get(k, 0)]
            # Without a title table, every worded plaque of the sheet.
            if not titles:
                boxes += [anim_box(sp, int(a)) for a in sp.get("words", {})]
    if not boxes:
        return 0, 0, 0
    return min(b[0] for b in boxes), min(min(b[1] for b in boxes), 0), max(b[0] + b[2] for b in boxes)


def arrivals(root):
    """[(where, map id, cell x, cell y)] of the points a hero arrives at in a new world."""
    points = []
    start = os.path.join(root, "content/maps/start.json")
    if os.path.exists(start):
        s = load_json(start)
        points.append(("content/maps/start.json", s.get("map"), s.get("x"), s.get("y")))
    server = os.path.join(root, "content/server/devserver.json")
    if os.path.exists(server):
        w = load_json(server).get("world", {})
        if len(w.get("startCell", [])) == 2:
            points.append(("content/server/devserver.json", w.get("mapId"), w["startCell"][0], w["startCell"][1]))
        # A preset character with a cell of its own starts there, on the world's map; the server
        # counts that cell's y from the bottom, as the world's pixels go.
        for c in load_json(server).get("presetCharacters", []):
            if len(c.get("cell", [])) == 2 and "mapId" in w:
                points.append(("the cell of %s in content/server/devserver.json" % c.get("name", "?"), w["mapId"],
                               c["cell"][0], w.get("mapCells", 64) - 1 - c["cell"][1]))
    # Where each transport of the map sources lands.
    for path in sorted(glob.glob(os.path.join(root, "content/maps/*.json"))):
        for o in load_json(path).get("objects", []):
            if o.get("kind") == "transport" and "to" in o and "toX" in o and "toY" in o:
                points.append(("the transport of %s at %s,%s" % (os.path.relpath(path, root), o.get("x"), o.get("y")),
                               o["to"], o["toX"], o["toY"]))
    return points


def map_sources(root, key):
    """The map sources that hold `key`, by map id: (path from the root, source)."""
    sources = {}
    for path in sorted(glob.glob(os.path.join(root, "content/maps/*.json"))):
        source = load_json(path)
        if key in source and "id" in source:
            sources[source["id"]] = (os.path.relpath(path, root), source)
    return sources


def check_arrival_captions(root, extent, line, faults, counts):
    """The hero's caption column, wherever it stands within a cell of an arrival point, lies clear
    of every NPC caption of that map, and the NPCs' captions of a map clear of each other."""
    sources = map_sources(root, "objects")
    half, low, high = hero_column(root, extent, line)
    # Each map's captions, measured once for the three checks below.
    captions_of = {map_id: npc_captions(root, source, extent, line) for map_id, (_, source) in sources.items()}
    covered = 0
    for where, map_id, ax, ay in arrivals(root):
        if map_id not in sources:
            continue
        path, source = sources[map_id]
        captions = captions_of[map_id]
        hit = set()
        for dx, dy in _STEPS:
            x = (ax + dx) * _WORLD_CELL + _WORLD_CELL // 2
            feet = (ay + dy) * _WORLD_CELL + _WORLD_CELL // 2
            column = (x - half, feet - high, x + half, feet - low)
            for _, what, l, t, r, b in captions:
                if what not in hit and _meets(column, (l, t, r, b)):
                    hit.add(what)
                    covered += 1
                    faults.append("%s: the hero's name and title plaques, at %d,%d (within a cell of the arrival "
                                  "%d,%d of map %s, %s), lie over the caption %s"
                                  % (path, ax + dx, ay + dy, ax, ay, map_id, where, what))
    # A hero talking to an NPC stands a step from it: clear of every other NPC's caption there.
    beside = 0
    for map_id, (path, source) in sorted(sources.items()):
        captions = captions_of[map_id]
        for i, o in enumerate(source.get("objects", [])):
            if o.get("kind") != "npc" or not any(owner == i for owner, *_ in captions):
                continue
            hit = set()
            for dx, dy in _STEPS[1:]:
                x = (o["x"] + dx) * _WORLD_CELL + _WORLD_CELL // 2
                feet = (o["y"] + dy) * _WORLD_CELL + _WORLD_CELL // 2
                column = (x - half, feet - high, x + half, feet - low)
                for owner, what, l, t, r, b in captions:
                    if owner != i and what not in hit and _meets(column, (l, t, r, b)):
                        hit.add(what)
                        beside += 1
                        faults.append("%s: the hero's name and title plaques, at %d,%d (beside NPC %s at %d,%d "
                                      "of map %s, talking to it), lie over the caption %s"
                                      % (path, o["x"] + dx, o["y"] + dy, o["id"], o["x"], o["y"], map_id, what))
    apart = 0
    for map_id, (path, source) in sorted(sources.items()):
        captions = captions_of[map_id]
        for k, (owner, what, l, t, r, b) in enumerate(captions):
            for owner2, what2, l2, t2, r2, b2 in captions[k + 1:]:
                if owner != owner2 and _meets((l, t, r, b), (l2, t2, r2, b2)):
                    apart += 1
                    faults.append("%s: in the world, the NPC captions %s and %s overlap" % (path, what, what2))
    counts["hero captions over NPC captions at an arrival"] = covered
    counts["hero captions over another NPC's caption beside an NPC"] = beside
    counts["NPC captions overlapping in the world"] = apart


# The player head's outer boxes: its back, the power box and the Kills button beside it.
_HEAD_BOXES = ("HeadBack", "null1", "Pet_StateButton1")


def camera_corner(x, y, wide, tall, width, height):
    """The corner of the screen's view on a map wide x tall with a point at (x, y) of it: the camera
    centres the point but stops at the map's edges (the same on either y direction)."""
    return max(0, min(x - width / 2, wide - width)), max(0, min(y - height / 2, tall - height))


def check_arrivals_below_head(root, layouts, extent, line, faults, counts):
    """A hero arriving in a dungeon or on a tower floor (the cell of the "initPosX", "initPosY"
    point of its "mapsetting" row, in world pixels with y from the bottom as the client counts
    it) keeps its caption column clear of the
    player head on a 4:3 and a 16:9 screen: the camera centres the hero but stops at the map's
    edges, so near the top left corner the hero is drawn under the head."""
    head = next((d for p, d in layouts if os.path.basename(p) == "PlayerHead.json"), None)
    if not head:
        return
    boxes = [w for w, _, _, _ in walk_widgets(head.get("widgets", [])) if w.get("name") in _HEAD_BOXES and "w" in w]
    sources = map_sources(root, "rows")
    half, low, high = hero_column(root, extent, line)
    under = 0
    for map_id, row in sorted(table_rows(root, "mapsetting").items()):
        if row.get("type") != 2 or row.get("MapScn") not in sources:
            continue
        path, source = sources[row["MapScn"]]
        rows = source["rows"]
        wide, tall = max(len(r) for r in rows) * _WORLD_CELL, len(rows) * _WORLD_CELL
        # The cell from the top of the map source, as the map's rows run.
        ax, ay = row.get("initPosX", 0) // _WORLD_CELL, len(rows) - 1 - row.get("initPosY", 0) // _WORLD_CELL
        for width, height in _SCREENS:
            for dx, dy in _STEPS:
                x = (ax + dx) * _WORLD_CELL + _WORLD_CELL // 2
                feet = (ay + dy) * _WORLD_CELL + _WORLD_CELL // 2
                left, top = camera_corner(x, feet, wide, tall, width, height)
                sx, sf = x - left, feet - top
                column = (sx - half, sf - high, sx + half, sf - low)
                hit = next((w["name"] for w in boxes if _meets(column, anchored_box(w, width, height))), None)
                if hit:
                    under += 1
                    faults.append("content/data/tables/mapsetting.json: on a %d x %d screen the hero's name and "
                                  "title plaques, at %d,%d (within a cell of the arrival %d,%d of map %s, %s), lie "
                                  "under PlayerHead.json %s" % (width, height, ax + dx, ay + dy, ax, ay, map_id,
                                                                 path, hit))
                    break
    counts["dungeon arrivals with the hero's captions under the player head"] = under

# A monster's body over its feet in the world (half its width, its height), as the wolves and
# the chieftain of the sample maps are drawn.
_MONSTER_HALF_WIDTH, _MONSTER_HEIGHT = 40, 50


def reminder_slots(root, files):
    """The slots the reminder icons fly to, as the code puts them, on a screen `height` high:
    [(left, top from the bottom edge, right, bottom from the bottom edge)] of the six slots (the
    sixth and later icons share the last), or [] when the code does not say."""
    n = reminder_numbers(root, files, ("kSlotFirstX", "kSlotLastX", "kSlotY", "kSlot"))
    if not n:
        return []
    size = 56
    xs = [n["kSlotFirstX"] + n["kSlot"] * k for k in range(1, 6)] + [n["kSlotLastX"]]
    return [(x, n["kSlotY"] + size, x + size, n["kSlotY"]) for x in xs]


def check_dungeon_reminder_row(root, files, faults, counts):
    """A hero arriving in a dungeon or on a tower floor (the "initPosX", "initPosY" point of its
    "mapsetting" row, in world pixels with y from the bottom) sees the reminder icons that come settle in their row over the world, the
    camera centring the hero but stopping at the map's edges: no monster of the map stands
    under that row, on a 4:3 and a 16:9 screen."""
    sources = map_sources(root, "rows")
    dungeons = [(map_id, row) for map_id, row in sorted(table_rows(root, "mapsetting").items())
                if row.get("type") == 2 and row.get("MapScn") in sources]
    slots = reminder_slots(root, files)
    if not slots:
        # A rewrite of the code that hides the numbers must not switch the measure off unseen.
        if dungeons and os.path.join(root, _REMIND_FILE) in files:
            faults.append("%s:1: the reminder icons' slots (kSlotFirstX, kSlotLastX, kSlotY, kSlot) cannot be "
                          "read" % os.path.join(root, _REMIND_FILE))
        return
    covered = 0
    for map_id, row in dungeons:
        path, source = sources[row["MapScn"]]
        rows = source["rows"]
        wide, tall = max(len(r) for r in rows) * _WORLD_CELL, len(rows) * _WORLD_CELL
        x, feet = row.get("initPosX", 0), tall - row.get("initPosY", 0)  # feet from the top
        for width, height in _SCREENS:
            left, top = camera_corner(x, feet, wide, tall, width, height)
            row_box = (min(s[0] for s in slots), height - slots[0][1], max(s[2] for s in slots), height - slots[0][3])
            for o in source.get("objects", []):
                if o.get("kind") != "monster":
                    continue
                mx, mf = o["x"] * _WORLD_CELL + _WORLD_CELL // 2 - left, o["y"] * _WORLD_CELL + _WORLD_CELL // 2 - top
                body = (mx - _MONSTER_HALF_WIDTH, mf - _MONSTER_HEIGHT, mx + _MONSTER_HALF_WIDTH, mf)
                if _meets(body, row_box):
                    covered += 1
                    faults.append("%s: on a %d x %d screen, monster %s at %d,%d (map %s, the hero arrived at %d,%d) "
                                  "stands under the reminder icons' row" % (path, width, height, o.get("id"), o["x"],
                                                                            o["y"], map_id, x // _WORLD_CELL,
                                                                            feet // _WORLD_CELL))
    counts["dungeon monsters under the reminder icons' row (4:3 and 16:9)"] = covered


# A floating tip's root rises from 3/5 of the screen's height minus 20 to 4/5 minus 20 (y up,
# src/UI/UI/MessageTips.cpp); its layout is laid out around the design centre (480, 320).
_TIP_START, _TIP_STOP, _TIP_LIFT = 0.6, 0.8, 20
_DESIGN_CENTRE = (480, 320)


def check_tip_place(root, layouts, extent, line, faults, counts):
    """The floating tip's holder, all the way from where it rises to where it stops, passes clear
    of the name and title plaques of a hero the camera centres, on a 4:3 and a 16:9 screen."""
    holder = next((w for path, desc in layouts if os.path.basename(path) == _TIP_LAYOUT
                   for w, n, _, _ in walk_widgets(desc.get("widgets", [])) if w.get("name") == _TIP_HOLDER), None)
    if not holder:
        return
    half, low, high = hero_column(root, extent, line)
    over = 0
    for width, height in _SCREENS:
        # Screen y downwards of the root where it starts and where it stops.
        start, stop = height - (height * _TIP_START - _TIP_LIFT), height - (height * _TIP_STOP - _TIP_LIFT)
        dy = holder.get("y", 0) - _DESIGN_CENTRE[1]
        left = width / 2 + holder.get("x", 0) - _DESIGN_CENTRE[0]
        sweep = (left, stop + dy, left + holder.get("w", 0), start + dy + holder.get("h", 0))
        feet = height / 2
        column = (width / 2 - half, feet - high, width / 2 + half, feet - low)
        if _meets(sweep, column):
            over += 1
            faults.append("content/ui/layouts/%s: on a %d x %d screen the floating tip's %s (from y %d to %d on "
                          "its way) lies over the name and title plaques of a hero centred on the screen (y %d "
                          "to %d)" % (_TIP_LAYOUT, width, height, _TIP_HOLDER, sweep[1], sweep[3], column[1],
                                      column[3]))
    counts["floating tips over a centred hero's captions"] = over


# ---------------------------------------------------------------- 6. the main screen's top band

# Design widths of a 4:3 and of a 16:9 screen (1024 x 768, 1280 x 720): the layouts are laid out
# 960 wide, the map corner hangs from the right edge, the player head from the left and the
# target frame from the middle, all from the top edge.
_SCREEN_WIDTHS = (1024, 1138)
_TARGET_SHIFT = -160  # the code moves the target frame this far left of its laid-out place
# Widgets of the top band that are never shown at once: the pushed notice hides while a target is shown.
_NEVER_TOGETHER = [{"TargetUI.json TargetBack", "Mail_Gonggao.json null1"}]
# Widgets of the corner that lie on another on purpose, or that the code fills with a text of
# its own (the map name, measured apart).
_CORNER_SKIPPED = {"MiniMapButton", "NetWork_Normal1", "NetWork_Slow1", "MapNameText", "MonsterName",
                   "MonsterHpSolt", "MonsterHp"}


def frame_sizes(root):
    """{base name of a picture: (width, height)} of every drawn frame or picture of the UI area."""
    sizes = {}
    for p in glob.glob(os.path.join(root, "content/ui/images/**/*.json"), recursive=True):
        d = load_json(p)
        for f in d.get("frames", []) + d.get("pictures", []):
            name = f.get("name") or f.get("file")
            if name and "width" in f and "height" in f:
                sizes.setdefault(os.path.basename(name), (f["width"], f["height"]))
    return sizes


_SHORT_BTN_FILE = "src/gameui/GameMainUIShortBtn.cpp"


def short_buttons(root, files, dungeon=False):
    """The short buttons' row as the code lays it out, for every button a hero may see at once:
    [(widget, left, top, right, bottom)] in the corner's laid-out place (960 wide), or None when
    the code does not say. A type counts unless it is hidden when built and no caller asks it
    shown (in a dungeon, nor one of those the dungeon hides); the k-th shown from the highest type
    stands k steps left of the first."""
    code = files.get(os.path.join(root, _SHORT_BTN_FILE))
    header = files.get(os.path.join(root, "src/gameui/GameMainUI.h"), "")
    if not code:
        return None
    consts = dict((n, int(v)) for n, v in re.findall(r"constexpr\s+int\s+(kShortBtn\w+)\s*=\s*(-?\d+)\s*;", code))
    table = re.search(r"kShortBtn\[[^\]]*\]\s*=\s*\{(.*?)\};", code, re.S)
    types = dict((n, int(v)) for n, v in re.findall(r"\beMainShortBtn_(\w+)\s*=\s*(\d+)", header))
    if not table or any(k not in consts for k in ("kShortBtnStep", "kShortBtnFirstX", "kShortBtnPlaceX",
                                                  "kShortBtnY")):
        return None
    buttons = re.findall(r"\{\s*\"(\w+)\"\s*,\s*\"([^\"]+)\"\s*\}", table.group(1))
    built = re.search(r"bool\s+shownAtBuild\s*\(.*?\n\}", code, re.S)
    hidden = set()
    for group in re.findall(r"((?:case\s+(?:CGameMainUI::)?eMainShortBtn_\w+\s*:\s*)+)return\s+false\s*;",
                            built.group(0) if built else ""):
        hidden |= {types.get(n) for n in re.findall(r"eMainShortBtn_(\w+)", group)}
    for text in files.values():
        for n, arg in re.findall(r"showMainShortBtn\(\s*(?:CGameMainUI::)?eMainShortBtn_(\w+)\s*,\s*([^;]*?)\)\s*;",
                                 text):
            if arg.strip() != "false":
                hidden.discard(types.get(n))
    if dungeon:
        hiding = re.search(r"kDungeonHiddenShortButtons\[\]\s*=\s*\{([\d,\s]*)\}",
                           files.get(os.path.join(root, "src/gameui/GameMainUIDungeon.cpp"), ""))
        hidden |= {int(v) for v in re.findall(r"\d+", hiding.group(1))} if hiding else set()
    sizes = frame_sizes(root)
    row = []
    shown = [t for t in range(len(buttons) - 1, -1, -1) if t not in hidden]
    for k, t in enumerate(shown):
        widget, image = buttons[t]
        w, h = sizes.get(os.path.basename(image), (0, 0))
        left = 960 + consts["kShortBtnFirstX"] + consts["kShortBtnPlaceX"] - consts["kShortBtnStep"] * k
        bottom = -consts["kShortBtnY"]
        row.append((widget, left, bottom - h, left + w, bottom))
    return row


_REMIND_FILE = "src/gameui/IconRemindPage.cpp"


def reminder_numbers(root, files, names):
    """{name: the whole part of the number} of the reminder strip's constants, each from its code
    or its header, or None when one of them is not there."""
    texts = [files.get(os.path.join(root, _REMIND_FILE), ""), files.get(os.path.join(root, _REMIND_FILE[:-4] + ".h"), "")]
    numbers = {}
    for name in names:
        found = [re.search(r"constexpr\s+(?:int|float)\s+%s\s*=\s*(\d+)" % name, t) for t in texts]
        match = next((m for m in found if m), None)
        if not match:
            return None
        numbers[name] = int(match.group(1))
    return numbers


def reminder_blinks(root, files):
    """Where a new reminder icon blinks before it flies to its slot, as the code puts it: the k-th
    new icon (k icons already in the strip, at most 6 steps) from a place left of the right edge,
    its bottom above the bottom edge, 56 square: [(left from the right edge, top, right, bottom)]
    with the top counted from the top edge, or [] when the code does not say."""
    n = reminder_numbers(root, files, ("kBlinkFromRight", "kBlinkBottomFromTop", "kSlot"))
    if not n:
        return []
    size = 56
    top = n["kBlinkBottomFromTop"] - size
    return [(-n["kBlinkFromRight"] + n["kSlot"] * k, top, -n["kBlinkFromRight"] + n["kSlot"] * k + size, top + size)
            for k in range(7)]


_STRIP_FILE = "src/gameui/SystemMessageUI.h"
_STRIP_UNDER = {"TargetUI.json TargetBack", "Main_Map.json boss bar"}


def strip_rise(root, files):
    """How far above the window's middle the code puts the system message strip's lower edge,
    or None when the code does not say."""
    m = re.search(r"constexpr\s+float\s+kTextY\s*=\s*([\d.]+)", files.get(os.path.join(root, _STRIP_FILE), ""))
    return float(m.group(1)) if m else None


def _meets(a, b):
    """Whether two (left, top, right, bottom) boxes overlap."""
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def check_top_band(root, layouts, extent, faults, counts, files=None, line_height=0):
    named = {os.path.basename(p): (p, {w.get("name"): w for w, _, _, _ in walk_widgets(d.get("widgets", []))})
             for p, d in layouts}
    if not all(f in named for f in ("Main_Map.json", "TargetUI.json", "PlayerHead.json")):
        return
    where, corner = named["Main_Map.json"]
    head, target = named["PlayerHead.json"][1], named["TargetUI.json"][1]
    box = lambda w, dx: (w.get("x", 0) + dx, w.get("y", 0), w.get("x", 0) + dx + w.get("w", 0),
                         w.get("y", 0) + w.get("h", 0))
    texts = load_json(os.path.join(root, "content/data/texts/ui_texts.json"))["texts"]
    line = texts.get("829", "").replace("%d", "10")
    maps = [r.get("name", "") for r in table_rows(root, "mapsetting").values() if r.get("name")]
    arrows = [r for r in table_rows(root, "gongneng").values()
              if r.get("UiName") == "Main_Map.ui" and r.get("UiBitBten") in corner and r.get("arrowstext")]
    label = named.get("gongnengJT.json", (None, {}))[1].get("null1")
    notice = named.get("Mail_Gonggao.json", (None, {}))[1]
    files = files or {}
    row = short_buttons(root, files)
    dungeon_row = short_buttons(root, files, dungeon=True) or []
    blinks = reminder_blinks(root, files)
    # A rewrite of the code that hides the numbers must not switch the measure off unseen.
    if row is None and os.path.join(root, _SHORT_BTN_FILE) in files:
        faults.append("%s:1: the short buttons' table or their row's constants (kShortBtnStep, kShortBtnFirstX, "
                      "kShortBtnPlaceX, kShortBtnY) cannot be read" % os.path.join(root, _SHORT_BTN_FILE))
    if not blinks and os.path.join(root, _REMIND_FILE) in files:
        faults.append("%s:1: the reminder icons' blinking place (kBlinkFromRight, kBlinkBottomFromTop, kSlot) "
                      "cannot be read" % os.path.join(root, _REMIND_FILE))
    row = row or []
    rise = strip_rise(root, files)
    if rise is None and os.path.join(root, _STRIP_FILE) in files:
        faults.append("%s:1: the system message strip's place (kTextY) cannot be read" % os.path.join(root, _STRIP_FILE))
    strip = named.get("SystemMassage.json", (None, {}))[1].get("Text")
    overlaps, under, blinking, over_hero = 0, 0, 0, 0
    half, low, high = hero_column(root, extent, line_height) if line_height else (0, 0, 0)
    for width in _SCREEN_WIDTHS:
        shift = width - 960
        # The corner's buttons stand clear of a hero the camera centres: its body from the feet in
        # the screen's middle up to the top of its name and title plaques.
        feet = (768 if width == 1024 else 640) / 2
        hero = (width / 2 - half, feet - high, width / 2 + half, feet)
        # The pushed notice's icon hangs from the same corner.
        hung = [("Main_Map.json " + n, w) for n, w in corner.items() if n not in _CORNER_SKIPPED and "w" in w]
        hung += [("Mail_Gonggao.json " + n, w) for n, w in notice.items() if "w" in w]
        for n, w in hung if half else []:
            if _meets(box(w, shift), hero):
                over_hero += 1
                faults.append("%s: on a screen %d wide, %s stands over a hero centred on the screen "
                              "(x %d to %d, y %d to %d)" % (where, width, n, hero[0], hero[2], hero[1], hero[3]))
        parts = [("PlayerHead.json " + n, box(head[n], 0)) for n in ("HeadBack", "Pet_StateButton1", "null1")
                 if n in head]
        frame = box(target["TargetBack"], width / 2 - 480 + _TARGET_SHIFT) if "TargetBack" in target else None
        if frame:
            parts.append(("TargetUI.json TargetBack", frame))
        parts += [(n, box(w, shift)) for n, w in hung]
        if "MonsterName" in corner and "MonsterHpSolt" in corner:
            a, b = box(corner["MonsterName"], shift), box(corner["MonsterHpSolt"], shift)
            parts.append(("Main_Map.json boss bar", (min(a[0], b[0]), a[1], max(a[2], b[2]), b[3])))
        # The new-function arrow's label, right-aligned in its box, hangs from the top middle of
        # the corner button it points at.
        for r in arrows if label else []:
            b = box(corner[r["UiBitBten"]], shift)
            x, y = (b[0] + b[2]) / 2 + label.get("x", 0), b[1] + label.get("y", 0)
            right = x + label.get("w", 0)
            parts.append(("gongnengJT.json null1 \"%s\" at %s" % (r["arrowstext"], r["UiBitBten"]),
                          (right - extent(r["arrowstext"]) * record_scale(label), y, right, y + label.get("h", 0))))
        # The short buttons hang from the corner where the code puts them; a dungeon hides some.
        button = lambda n, l, t, r, b: ("short button " + n, (l + shift, t, r + shift, b))
        dungeon_parts = parts + [button(*b) for b in dungeon_row]
        # The nearby-actor search button stays under the head in a dungeon, at the left edge.
        dungeon_parts += [("Lingdi_search.json " + n, box(w, 0))
                          for n, w in named.get("Lingdi_search.json", (None, {}))[1].items() if "w" in w]
        # A reminder icon that comes in a dungeon blinks over the world for ten seconds first.
        dungeon_parts += [("reminder icon %d blinking" % (k + 1), (width + l, t, width + r, b))
                          for k, (l, t, r, b) in enumerate(blinks)]
        parts = parts + [button(*b) for b in row]
        # The system message strip: "Text" centred, its lower edge above the window's middle (a
        # 4:3 screen is 768 high, a 16:9 one 640).
        if strip and rise is not None:
            bottom = (768 if width == 1024 else 640) / 2 - rise
            left = width / 2 + (-strip.get("w", 0)) // 2  # floor(-w / 2), as the code
            band = (left, bottom - strip.get("h", 0), left + strip.get("w", 0), bottom)
            # The target frame and the boss's life bar stand in the middle of the band on one
            # screen each, wherever the strip's size: only the others are measured against it.
            for n, rb in parts:
                if n not in _STRIP_UNDER and _meets(band, rb):
                    overlaps += 1
                    faults.append("%s: on a screen %d wide, the system message strip (SystemMassage.json Text) "
                                  "and %s overlap" % (where, width, n))
        # The dungeon's progress bar and quit buttons and the special dungeon's banner stand
        # centred under the top row; their own widgets lie on one another on purpose.
        centred = [(f + " " + n, box(w, width / 2 - 480), f)
                   for f in ("CopyMapActive.json", "FB_Massage1.json") if f in named
                   for n, w in named[f][1].items() if "w" in w]
        for a, ra, fa in centred:
            # The server may show a boss's bar on any map, a dungeon's too, where the banner and
            # the progress bar stand.
            for b, rb in dungeon_parts:
                if _meets(ra, rb):
                    overlaps += 1
                    faults.append("%s: on a screen %d wide, %s and %s overlap" % (where, width, a, b))
        for k, (a, ra, fa) in enumerate(centred):
            for b, rb, fb in centred[k + 1:]:
                if fa != fb and _meets(ra, rb):
                    overlaps += 1
                    faults.append("%s: on a screen %d wide, %s and %s overlap" % (where, width, a, b))
        for k, (a, ra) in enumerate(parts):
            for b, rb in parts[k + 1:]:
                if _meets(ra, rb) and {a, b} not in _NEVER_TOGETHER:
                    overlaps += 1
                    faults.append("%s: on a screen %d wide, %s and %s overlap" % (where, width, a, b))
        # A new icon blinks for ten seconds where the code puts it, over whatever the top band
        # shows there: none of its places may lie on a widget of the band.
        for k, (l, t, r, b) in enumerate(blinks):
            for n, rb in parts:
                if _meets((width + l, t, width + r, b), rb):
                    blinking += 1
                    faults.append("%s: on a screen %d wide, reminder icon %d blinking and %s overlap"
                                  % (where, width, k + 1, n))
        # The map name and its line stand right-aligned in their box (a rich text of its own, drawn
        # at its own size whatever the record's scale); none may reach under the target frame.
        name = corner.get("MapNameText")
        for m in maps if name and frame else []:
            _, top, right, bottom = box(name, shift)
            if _meets((right - extent(m + line), top, right, bottom), frame):
                under += 1
                faults.append("%s: on a screen %d wide, the map name \"%s\" with its line reaches under "
                              "the target frame" % (where, width, m + line))
    counts["top band widgets overlapping"] = overlaps
    counts["map names under the target frame (4:3 and 16:9)"] = under
    counts["reminder icon places blinking over the top band (4:3 and 16:9)"] = blinking
    counts["map corner widgets over a centred hero (4:3 and 16:9)"] = over_hero


# ---------------------------------------------------------------- 7. the combat bar's corner

# Screen sizes in design units of a 4:3 and of a 16:9 screen (1024 x 768, 1280 x 720).
_SCREENS = ((1024, 768), (1138, 640))
# The bottom-right corner's buttons, by layout: the combat bar and the buttons that share its
# corner. The special skill's effect and countdown lie on its button on purpose, and the
# running automatic-play button takes the place of the idle one.
_COMBAT_CORNER = {"Skill_Map.json": {"null1", "null2"}, "Main_mountUI.json": set(), "main_gj.json": {"HangUping1"},
                  "main_dazuo3.json": set()}


def anchored_box(w, width, height):
    """A top-level widget's box on a screen of the given design size: the layouts are laid out
    960 x 640 and an anchor at the right or bottom edge moves the widget with that edge."""
    a = w.get("anchor", "")
    dx = width - 960 if "right" in a else 0 if "left" in a else (width - 960) / 2
    dy = height - 640 if "bottom" in a else 0 if "top" in a else (height - 640) / 2
    x, y = w.get("x", 0) + dx, w.get("y", 0) + dy
    return (x, y, x + w.get("w", 0), y + w.get("h", 0))


def check_combat_bar(layouts, faults, counts):
    named = {os.path.basename(p): (p, d) for p, d in layouts}
    overlaps = 0
    if "Skill_Map.json" not in named:
        return
    where = named["Skill_Map.json"][0]
    for width, height in _SCREENS:
        parts = []
        for f, skipped in _COMBAT_CORNER.items():
            for w, _, _, _ in walk_widgets(named.get(f, (None, {}))[1].get("widgets", [])):
                if w.get("name") not in skipped and "w" in w:
                    parts.append(("%s %s" % (f, w.get("name")), anchored_box(w, width, height)))
        # The corner's columns of function buttons hang from the top right above them.
        corner = named.get("Main_Map.json", (None, {}))[1].get("widgets", [])
        above = [("Main_Map.json " + w.get("name"), anchored_box(w, width, height))
                 for w, _, _, _ in walk_widgets(corner) if "right" in w.get("anchor", "") and "w" in w]
        # The experience strip runs along the bottom edge under them.
        strip = named.get("Main_Exp.json", (None, {}))[1].get("widgets", [])
        above += [("Main_Exp.json " + w.get("name"), anchored_box(w, width, height))
                  for w, _, _, _ in walk_widgets(strip) if w.get("name") == "MainUIExpSlot" and "w" in w]
        for k, (a, ra) in enumerate(parts):
            for b, rb in parts[k + 1:] + above:
                if _meets(ra, rb):
                    overlaps += 1
                    faults.append("%s: on a screen %d x %d, %s and %s overlap" % (where, width, height, a, b))
    counts["combat bar buttons overlapping (4:3 and 16:9)"] = overlaps


# ---------------------------------------------------------------- 8. the left column under the head

# The quest tracker's list moves 30 left of its laid-out place and holds its slots 30 in from
# its own edge; it clips them at its width.
_TRACKER_SHIFT = -30
_TRACKER_SLOT_X = 30
# The expand button takes the collapsed tabs' place.
_TABS_SKIPPED = {"main_tqbutton21"}


def check_left_column(layouts, faults, counts):
    named = {os.path.basename(p): (p, d) for p, d in layouts}
    need = ("PlayerHead.json", "main_questteam1.json", "Lingdi_search.json", "TaskShortCutUI.json",
            "TaskShortCutElement.json")
    if not all(f in named for f in need):
        return
    widgets = lambda f: [w for w, _, _, _ in walk_widgets(named[f][1].get("widgets", [])) if "w" in w]
    box = lambda w, dx=0: (w.get("x", 0) + dx, w.get("y", 0), w.get("x", 0) + dx + w.get("w", 0),
                           w.get("y", 0) + w.get("h", 0))
    lst = next((w for w in widgets("TaskShortCutUI.json") if w.get("name") == "TaskShortCutList"), None)
    parts = [("PlayerHead.json HeadBack", box(w)) for w in widgets("PlayerHead.json") if w.get("name") == "HeadBack"]
    parts += [("main_questteam1.json " + w.get("name", ""), box(w)) for w in widgets("main_questteam1.json")
              if w.get("name") not in _TABS_SKIPPED]
    parts += [("Lingdi_search.json " + w.get("name", ""), box(w)) for w in widgets("Lingdi_search.json")]
    if lst:
        parts.append(("TaskShortCutUI.json TaskShortCutList", box(lst, _TRACKER_SHIFT)))
    overlaps, clipped = 0, 0
    for k, (a, ra) in enumerate(parts):
        for b, rb in parts[k + 1:]:
            if _meets(ra, rb):
                overlaps += 1
                faults.append("%s: %s and %s overlap" % (named["Lingdi_search.json"][0], a, b))
    if lst:
        for w in widgets("TaskShortCutElement.json"):
            if _TRACKER_SLOT_X + w.get("x", 0) + w.get("w", 0) > lst.get("w", 0):
                clipped += 1
                faults.append("%s: the tracker list (%d wide) cuts its slots' %s, which ends %d in"
                              % (named["TaskShortCutUI.json"][0], lst.get("w", 0), w.get("name", ""),
                                 _TRACKER_SLOT_X + w.get("x", 0) + w.get("w", 0)))
    counts["left column widgets overlapping"] = overlaps
    counts["tracker slot widgets cut by the list"] = clipped


# ---------------------------------------------------------------- unresized pictures

# The revive box's suggestion buttons: the code sets one of its pictures on each "without
# resizing" the button, so a picture of other proportions is drawn squeezed.
_REVIVE_FILE = "src/gameui/GameMainUIRevive.cpp"
_REVIVE_SUGGESTIONS = ("null1", "null2", "null3")


def check_revive_suggestions(root, files, layouts, faults, counts):
    """Each suggestion picture the revive box's code names has the size of the buttons it is set on."""
    code = files.get(os.path.join(root, _REVIVE_FILE), "")
    pictures = re.findall(r'"UI/HRes/([\w.]+\.png)"', code)
    named = {os.path.basename(p): (p, d) for p, d in layouts}
    if "MessageRevive.json" not in named:
        return
    if not pictures and code:
        faults.append("%s:1: the revive box's suggestion pictures (\"UI/HRes/...png\") cannot be read" %
                      os.path.join(root, _REVIVE_FILE))
    path, desc = named["MessageRevive.json"]
    lines = layout_lines(path)
    sizes = frame_sizes(root)
    squeezed = 0
    for w, n, _, _ in walk_widgets(desc.get("widgets", [])):
        name = subst(w.get("name", ""), n)
        if name not in _REVIVE_SUGGESTIONS:
            continue
        for picture in pictures:
            size = sizes.get(picture)
            if size and size != (w.get("w", 0), w.get("h", 0)):
                squeezed += 1
                faults.append("%s:%d: button %s shows the suggestion picture %s (%d x %d) unresized, stretched "
                              "to %d x %d: give the button the picture's size" % (
                                  os.path.relpath(path, root), lines.get(w.get("name", ""), 1), name, picture,
                                  size[0], size[1], w.get("w", 0), w.get("h", 0)))
                break
    counts["revive suggestion pictures stretched"] = squeezed


# ---------------------------------------------------------------- the map window's panels

# The map window loads its scene and world panels into MiniMapBasePanel and centres them there:
# a panel's design area (960 x 640) has its middle on the base panel's middle.
_MAP_PANELS = ("Map_Sence.json", "Map_World.json")


def check_map_panels(root, layouts, faults, counts):
    """Every widget of the map window's panels, where the code centres them, lies inside the window's frame."""
    named = {os.path.basename(p): (p, d) for p, d in layouts}
    if "Map_Base.json" not in named:
        return
    base = {w.get("name"): w for w, _, _, _ in walk_widgets(named["Map_Base.json"][1].get("widgets", []))}
    frame, holder = base.get("MapBaseBack"), base.get("MiniMapBasePanel")
    if not frame or not holder:
        return
    dx = holder.get("x", 0) + holder.get("w", 0) // 2 - 480
    dy = holder.get("y", 0) + holder.get("h", 0) // 2 - 320
    left, top = frame.get("x", 0), frame.get("y", 0)
    right, bottom = left + frame.get("w", 0), top + frame.get("h", 0)
    out = 0
    for f in _MAP_PANELS:
        if f not in named:
            continue
        path, desc = named[f]
        lines = layout_lines(path)
        for w, n, rx, ry in walk_widgets(desc.get("widgets", [])):
            if "w" not in w:
                continue
            x, y = w.get("x", 0) + rx + dx, w.get("y", 0) + ry + dy
            if x < left or y < top or x + w.get("w", 0) > right or y + w.get("h", 0) > bottom:
                out += 1
                faults.append("%s:%d: %s lies at %d,%d to %d,%d in the map window, out of its frame "
                              "(Map_Base.json MapBaseBack, %d,%d to %d,%d)" % (
                                  os.path.relpath(path, root),
                                  lines.get(w.get("name", ""), 1), subst(w.get("name", ""), n), x, y,
                                  x + w.get("w", 0), y + w.get("h", 0), left, top, right, bottom))
    counts["map window widgets out of the frame"] = out


# ---------------------------------------------------------------- the handle-mode switch

# The menu's buttons are 84 square. The left column stands in its holder's lower end (settings
# at the bottom, the social button above it); the social row opens right of the social button;
# the lower row fills its holder from the column's right edge.
_MENU_BUTTON = 84
# The gain icon's cell is the 72 square grid picture at half its scale, about its middle.
_GAIN_CELL, _GAIN_SCALE = 72, 0.5
_FLY_FILE = "src/UI/FlySFX/FlySFX.cpp"


def gain_rests(files, root, width, height):
    """Where a new item's flying icon rests on a screen of the given design size, with the lower
    row open and folded: [(state, (left, top, right, bottom))] counted from the top-left corner, or
    None when the code does not say."""
    code = files.get(os.path.join(root, _FLY_FILE), "")
    ways = re.findall(r"m_step\s*=\s*eng::Point\(\(win\.width\s*/\s*2\.f\s*-\s*([\d.]+)f?\)\s*/\s*([\d.]+)f?,\s*"
                      r"\(win\.height\s*/\s*2\.f\s*-\s*([\d.]+)f?\)\s*/\s*([\d.]+)f?\)", code)
    stops = re.findall(r"m_stopLine\s*=\s*(\d+)\s*;", code)
    if len(ways) != 2 or len(stops) != 2:
        return None
    rests = []
    for state, (tx, nx, ty, ny), stop in zip(("open", "folded"), ways, stops):
        sx, sy = (width / 2 - float(tx)) / float(nx), (height / 2 - float(ty)) / float(ny)
        x, y = width / 2, height / 2
        while y >= int(stop) and sy > 0:
            k = 3 if y < height / 3 else 1
            x, y = x - sx * k, y - sy * k
        half = _GAIN_CELL * _GAIN_SCALE / 2
        cx, cy = x + _GAIN_CELL / 2, height - (y + _GAIN_CELL / 2)
        rests.append((state, (cx - half, cy - half, cx + half, cy + half)))
    return rests


def gain_columns(files, root, height):
    """The gain-notice column's boxes (340 x 80, 66 above its root) at each root place the code
    gives it: touch and pad mode, the lower row folded and open."""
    named = os.path.join(root, "src/gameui/GameMainUIButtons.cpp")
    code = files.get(named, "")
    shown = re.search(r"kNoticeShownY\s*=\s*([\d.]+)f?", code)
    hidden = re.search(r"kNoticeHiddenY\s*=\s*([\d.]+)f?", code)
    rise = float(shown.group(1)) - float(hidden.group(1)) if shown and hidden else 0
    boxes = []
    for x, y in ((140, 100), (200, 140)):
        for up in (0, rise):
            bottom = height - (y + up + 66)
            boxes.append(((x, y + up), (x, bottom - 80, x + 340, bottom)))
    return boxes


def check_handle_switch(root, files, layouts, faults, counts):
    """The handle-mode switch clears the menu's column, its social and lower rows, the places where a
    new item's icon rests and the gain-notice column, on a 4:3 and a 16:9 screen."""
    named = {os.path.basename(p): (p, {w.get("name"): w for w, _, _, _ in walk_widgets(d.get("widgets", []))})
             for p, d in layouts}
    if "Main_Menu.json" not in named or "ReButton1" not in named["Main_Menu.json"][1]:
        return
    path, widgets = named["Main_Menu.json"]
    switch = widgets["ReButton1"]
    column = named.get("MenuUI2.json", (None, {}))[1].get("null1")
    row = named.get("MenuUI3.json", (None, {}))[1].get("null1")
    where = "%s:%d" % (os.path.relpath(path, root), layout_lines(path).get("ReButton1", 1))
    if os.path.join(root, _FLY_FILE) in files and gain_rests(files, root, 1024, 768) is None:
        faults.append("%s:1: the flying item's way (m_step, m_stopLine) cannot be read" % _FLY_FILE)
    met = 0
    for width, height in _SCREENS:
        box = anchored_box(switch, width, height)
        parts = []
        if column:
            c = anchored_box(column, width, height)
            bottom = c[3]
            parts.append(("the menu's left column (MenuUI2.json null1)", (0, c[1], _MENU_BUTTON, bottom)))
            parts.append(("the menu's social row", (_MENU_BUTTON, bottom - 2 * _MENU_BUTTON, width,
                                                    bottom - _MENU_BUTTON)))
        if row:
            r = anchored_box(row, width, height)
            parts.append(("the menu's lower row (MenuUI3.json null1)", (_MENU_BUTTON, r[1], width, r[3])))
        for state, rest in gain_rests(files, root, width, height) or []:
            parts.append(("a new item's icon resting with the lower row %s" % state, rest))
        for place, col in gain_columns(files, root, height):
            parts.append(("the gain-notice column at (%d, %d)" % place, col))
        for name, other in parts:
            if _meets(box, other):
                met += 1
                faults.append("%s: on a screen %d x %d, the handle-mode switch ReButton1 and %s overlap"
                              % (where, width, height, name))
    counts["handle-mode switch overlaps (4:3 and 16:9)"] = met


# ---------------------------------------------------------------- main


# ---------------------------------------------------------------- selection frames

# A selection frame the code moves over a cell: it is drawn after the cell, over its icon.
_SELECTION_FRAME = re.compile(r"^ItemSelect\d*$")


def _alpha(color):
    """The alpha of a "#rrggbb" or "#rrggbbaa" colour (opaque without one)."""
    c = color.lstrip("#")
    return int(c[6:8], 16) if len(c) == 8 else 255


def picture_draws(root):
    """The shapes of every pack frame and single picture, by the key a layout names it with."""
    draws = {}
    for p in sorted(glob.glob(os.path.join(root, "content/ui/images/*.json"))):
        d = load_json(p)
        items = d.get("frames", []) if d.get("kind") == "pack" else d.get("pictures", [])
        for f in items:
            name = f.get("name") or f.get("file", "")
            key = os.path.basename(name).split(".", 1)[0]
            draws.setdefault(key, f)
    return draws


def covers_middle(picture):
    """True when a shape of the picture paints its middle with a fill that hides what lies under."""
    cx, cy = picture.get("width", 0) / 2.0, picture.get("height", 0) / 2.0
    for sh in picture.get("draw", []):
        fills = [sh.get("color", "#00000000")] + ([sh["to"]] if "to" in sh else [])
        if min(_alpha(c) for c in fills) < 0x80:
            continue
        if sh.get("shape") == "rect":
            if sh["x"] <= cx <= sh["x"] + sh["w"] and sh["y"] <= cy <= sh["y"] + sh["h"]:
                return True
        elif sh.get("shape") == "circle":
            if (cx - sh["cx"]) ** 2 + (cy - sh["cy"]) ** 2 <= sh["r"] ** 2:
                return True
    return False


def check_selection_frames(root, layouts, faults, counts):
    """A selection frame drawn over a cell leaves the cell's icon in sight."""
    draws = picture_draws(root)
    hiding = 0
    for path, desc in layouts:
        lines = layout_lines(path)
        widgets = list(walk_widgets(desc.get("widgets", [])))
        for i, (w, n, _, _) in enumerate(widgets):
            name = subst(w.get("name", ""), n)
            image = w.get("image", "")
            if not _SELECTION_FRAME.match(name) or not image:
                continue
            # It hides something only when drawn after cells smaller than itself, which it is moved
            # over; one that follows only its row's background of its own size may be opaque.
            fw, fh = w.get("w", 0), w.get("h", 0)
            if not any(c.get("w", 0) < fw and c.get("h", 0) < fh for c, _, _, _ in widgets[:i]):
                continue
            picture = draws.get(os.path.basename(image).split(".", 1)[0])
            if picture and covers_middle(picture):
                hiding += 1
                faults.append("%s:%d: selection frame %s draws %s, whose opaque middle hides the icon "
                              "of the cell it is moved over (use a see-through frame such as "
                              "select_frame.png)" % (path, lines.get(w.get("name", ""), 1), name, image))
    counts["selection frames hiding their cell"] = hiding


# ---------------------------------------------------------------- full-screen backs

# Landscape screens in design units, from the tallest to the widest: 5:4 and 4:3 (768 high), 16:9
# and 21:9 (640 high, as every screen from 3:2 up).
_ASPECT_SCREENS = ((960, 768), (1024, 768), (1138, 640), (1494, 640))


def screen_pictures(root):
    """What a widget's image draws, by the key a layout names it with: (the pack frame, False) or
    (the single picture, True). A frame that draws nothing (null.png: a widget that only takes
    touches) is left out."""
    found = {}
    for f in pack_frame_sources(root):
        if "nine" in f or f.get("draw"):
            found.setdefault(os.path.basename(f["name"]).split(".", 1)[0], (f, False))
    for p in sorted(glob.glob(os.path.join(root, "content/ui/images/*.json"))):
        d = load_json(p)
        if d.get("kind") == "pictures":
            for f in d.get("pictures", []):
                found.setdefault(os.path.basename(f["file"]).split(".", 1)[0], (f, True))
    return found


def check_full_screen_backs(root, layouts, faults, counts):
    """A full-screen window's back (a nine-patch frame, a drawn backdrop or a cover over the whole
    16:9 design area of a centred root) covers the design area of every landscape screen: the
    design area is 768 high below 3:2, so a back laid out 640 high leaves the top and bottom bands
    bare on a 4:3 screen. A drawn backdrop keeps its shape: its box is the picture's own size."""
    pictures = screen_pictures(root)
    bare = stretched = 0
    for path, desc in layouts:
        flags = desc.get("flags", ["center", "middle"])
        if not isinstance(flags, list) or set(flags) & {"left", "right", "top", "bottom"}:
            continue
        lines = layout_lines(path)
        for w in desc.get("widgets", []):
            image = os.path.basename(w.get("image", "")).split(".", 1)[0]
            if "repeat" in w or image not in pictures:
                continue
            x0, y0 = w.get("x", 0), w.get("y", 0)
            if not (x0 <= -89 and x0 + w.get("w", 0) >= 1049 and y0 <= 0 and y0 + w.get("h", 0) >= 640):
                continue
            name = w.get("name", "")
            picture, single = pictures[image]
            size = (picture.get("width", 0), picture.get("height", 0))
            if single and (w.get("w", 0), w.get("h", 0)) != size:
                stretched += 1
                faults.append("%s:%d: the full-screen back %s stretches the %d x %d picture %s to %d x %d: "
                              "draw the picture at the size of its box" % (path, lines.get(name, 1), name, size[0],
                                                                            size[1], w["image"], w["w"], w["h"]))
            for width, height in _ASPECT_SCREENS:
                box = anchored_box(w, width, height)
                if box[0] <= 0 and box[1] <= 0 and box[2] >= width and box[3] >= height:
                    continue
                bare += 1
                faults.append("%s:%d: the full-screen back %s leaves the edges of a %d x %d screen bare "
                              "(it spans %d..%d x %d..%d of the screen's 0..%d x 0..%d)"
                              % (path, lines.get(name, 1), name, width, height, box[0], box[2], box[1], box[3],
                                 width, height))
                break
    counts["full-screen backs not covering every screen (5:4 to 21:9)"] = bare
    counts["full-screen pictures stretched out of shape"] = stretched


# ---------------------------------------------------------------- stretched bands

# How far a widget may stretch the part of a frame's band that reaches into the middle rows.
_BAND_GROWTH = 8


def check_stretched_bands(root, layouts, faults, counts):
    """A nine-patch frame stretches only its middle rows: a band it draws from its top (or bottom)
    edge into the middle grows with the widget's height, and on a tall panel it reads as an empty
    strip. No widget stretches that part of a band by more than _BAND_GROWTH pixels. The frame's
    first shape is its ground; a shape over the whole middle is stretched as a whole."""
    frames = {}
    for f in pack_frame_sources(root):
        if "nine" in f:
            frames.setdefault(os.path.basename(f["name"]).split(".", 1)[0], f)
    grown = 0

    def widgets(ws):
        for w in ws:
            if "repeat" in w:
                yield from widgets(w.get("widgets", []))
            else:
                yield w

    for path, desc in layouts:
        lines = layout_lines(path)
        for w in widgets(desc.get("widgets", [])):
            image = os.path.basename(w.get("image", "")).split(".", 1)[0]
            frame = frames.get(image)
            if not frame:
                continue
            _, top, _, bottom = frame["nine"]
            middle = w.get("h", 0) - top - (frame["height"] - bottom)
            if middle <= bottom - top:
                continue
            for shape in frame.get("draw", [])[1:]:
                y0 = shape.get("y", 0)
                y1 = y0 + shape.get("h", 0)
                if (y0 <= top and y1 >= bottom) or not (y0 < top < y1 or y0 < bottom < y1):
                    continue
                depth = min(y1, bottom) - max(y0, top)
                drawn = depth * middle // (bottom - top)
                if drawn - depth > _BAND_GROWTH:
                    grown += 1
                    faults.append("%s:%d: %s, %d high, stretches the band that %s draws across its edge "
                                  "from %d to %d pixels: keep the frame's bands inside its fixed edges"
                                  % (path, lines.get(w.get("name", ""), 1), w.get("name", ""), w.get("h", 0),
                                     frame["name"], depth, drawn))
                    break
    counts["frame bands stretched by their widgets"] = grown


# ---------------------------------------------------------------- toggle buttons

# A toggle button's picture draws its check box in its left end, to x 26, where the code's mark
# lays the ticked box over it.
_TOGGLE_IMAGE = "btn_toggle.png"
_TOGGLE_BOX_END = 26


def check_toggle_boxes(root, layouts, strings, extent, faults, counts):
    """A toggle button's centred text stands clear of the check box at its left end."""
    covered = 0
    for path, desc in layouts:
        lines = layout_lines(path)
        for w, n, _, _ in walk_widgets(desc.get("widgets", [])):
            text = w.get("text", "")
            if w.get("image") != _TOGGLE_IMAGE or not text.startswith("@"):
                continue
            words = visible(strings.get(text[1:], ""))
            left = (w.get("w", 0) - extent(words) * record_scale(w)) / 2.0
            if left < _TOGGLE_BOX_END + 4:
                covered += 1
                faults.append("%s:%d: toggle %s \"%s\" starts at x %.0f, over its check box (to x %d)"
                              % (path, lines.get(w.get("name", ""), 1), subst(w.get("name", ""), n), words,
                                 left, _TOGGLE_BOX_END))
    counts["toggle texts over their check box"] = covered


# ---------------------------------------------------------------- 9. tab and button rows

_TAB_IMAGE = "tab_btn.png"
_TAB_ROW_MIN = 3
_TAB_SCALE_SPREAD = 0.75


def tab_rows(desc, tabs=True):
    """The page tabs of a layout (tabs), or its other buttons with a text (not tabs), grouped by
    row (top, height) and by column (middle, height); the other buttons also by their picture,
    since a row of one picture reads as one set."""
    groups = {}
    for w, n, _, _ in walk_widgets(desc.get("widgets", [])):
        name = subst(w.get("name", ""), n)
        if w.get("type") != "button" or not w.get("text", "").startswith("@"):
            continue
        tab = name.startswith("PageButton") or w.get("image") == _TAB_IMAGE
        if tab != tabs or (not tabs and not w.get("image")):
            continue
        picture, h = (None if tabs else w.get("image")), w.get("h", 0)
        groups.setdefault(("row", picture, w.get("y", 0), h), []).append((w, name))
        groups.setdefault(("column", picture, w.get("x", 0) + w.get("w", 0) // 2, h), []).append((w, name))
    return [row for row in groups.values() if len(row) >= _TAB_ROW_MIN]


def check_tab_rows(root, layouts, faults, counts):
    """The tabs of one row, and the buttons of one picture in one row, draw their texts at one
    size, or near it: no tiny text beside a full one."""
    for tabs, kind, key in ((True, "tab", "tab rows"), (False, "button", "button rows")):
        mixed = 0
        for path, desc in layouts:
            lines = layout_lines(path)
            for row in tab_rows(desc, tabs):
                scales = [(record_scale(w), name) for w, name in row]
                large = max(scale for scale, _ in scales)
                small, name = min(scales)
                if small > _TAB_SCALE_SPREAD * large + 1e-9:
                    continue
                mixed += 1
                faults.append("%s:%d: %s %s draws its text at %.1f beside a %s of its row at %.1f: give the row one size"
                              % (os.path.relpath(path, root), lines.get(name, 1), kind, name, small, kind, large))
        counts["%s with mixed text sizes" % key] = mixed


# ---------------------------------------------------------------- 10. title rooms

# The inspection page plays a title at a point of its holder, x right and y up from the holder's
# lower left corner (CheckPlayerPages.cpp): a numbered title the plaque sheet, any other the icon
# sheet.
_TITLE_PAGE, _TITLE_WINDOW, _TITLE_BACK = "chakanplayer.json", "chakan.json", "WinBack"
_TITLE_HOLDER = re.compile(r"^chehao\d+$")
_TITLE_DRAWS = (("Sprite/otherSFX/otherSFX", -38, 5), ("Sprite/object/expression", 0, 35))


def anim_box(sp, anim):
    """(left, top, width, height) from the point, y down, of what animation anim of a sprite
    draws, as the writer lays it: a worded plaque stands on its point (moved by "wordsShift"), an
    emblem (a medal in its square) hangs at its own corner, the rest by the sheet's anchor."""
    w, h, anchor = sp.get("width", 48), sp.get("height", 80), sp.get("anchor", "foot")
    emblems = sp.get("emblems", {})
    if str(anim) in emblems.get("marks", {}):
        size = emblems.get("size", 0)
        return (emblems.get("left", 0), emblems.get("top", 0), size, size)
    if str(anim) in sp.get("words", {}):
        return (-w / 2.0 + sp.get("wordsShift", 0), -h, w, h)
    if anchor == "corner":
        return (0, 0, w, h)
    return (-w / 2.0, -h / 2.0 if anchor == "centre" else -h, w, h)


def sprite_frames(root):
    """Each sprite of content/sprites/*.json by name: the (left, top, width, height) box from the
    point, y down, that a title played from it may cover. On the plaque sheet that is every
    animation a shown title's "numberIcon" names; elsewhere the sheet's cell by its anchor."""
    titles = table_rows(root, "title")
    frames = {}
    for path in sorted(glob.glob(os.path.join(root, "content/sprites/*.json"))):
        for sp in load_json(path).get("sprites", []):
            name = sp.get("name", "")
            boxes = []
            if name == _PLAQUE_SPRITE:
                boxes = [anim_box(sp, r["numberIcon"]) for r in titles.values()
                         if r.get("numberIcon", 0) and r.get("show_down", 0)]
            if not boxes:
                boxes = [anim_box(sp, -1)]
            left, top = min(b[0] for b in boxes), min(b[1] for b in boxes)
            right, bottom = max(b[0] + b[2] for b in boxes), max(b[1] + b[3] for b in boxes)
            frames[name] = (left, top, right - left, bottom - top)
    return frames


def drawn_room(holder, frames):
    """The (left, top, right, bottom) box of the page that whatever the code plays in a holder
    may cover; None when neither sheet is known."""
    x, bottom = holder.get("x", 0), holder.get("y", 0) + holder.get("h", 0)
    boxes = []
    for name, px, py in _TITLE_DRAWS:
        if name not in frames:
            continue
        bx, by, w, h = frames[name]
        # The point stands px right and py up from the holder's lower left corner; the box hangs
        # by from it, y down.
        left, top = x + px + bx, bottom - py + by
        boxes.append((left, top, left + w, top + h))
    if not boxes:
        return None
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


_PLAQUE_SPRITE = "Sprite/otherSFX/otherSFX"


def check_title_plaques(root, faults, counts):
    """Every title shown with its holder that is drawn as a plaque (a "numberIcon") names an
    animation the plaque sprite draws; a plaque bearing words bears the title's name; an emblem carries a medal's mark of its own."""
    blank = 0
    sprite = None
    for path in sorted(glob.glob(os.path.join(root, "content/sprites/*.json"))):
        for sp in load_json(path).get("sprites", []):
            if sp.get("name") == _PLAQUE_SPRITE:
                sprite = sp
    titles = table_rows(root, "title")
    if sprite is None:
        counts["title plaques not drawn"] = blank
        return
    words = {int(k): v for k, v in sprite.get("words", {}).items() if str(k).isdigit()}
    emblems = {int(k): v for k, v in sprite.get("emblems", {}).get("marks", {}).items() if str(k).isdigit()}
    anims, first = sprite.get("anims", 40), sprite.get("first", 0)
    marked = {}
    for tid, row in sorted(titles.items()):
        anim = row.get("numberIcon", 0)
        if not anim or not row.get("show_down", 0):
            continue
        if anim in emblems:
            # An emblem is a medal without words: a picture mark, or a seat's roman numeral; two
            # titles never share a mark, or the slots could not tell them apart.
            mark = str(emblems[anim])
            if mark not in ("wolf", "star") and not re.fullmatch(r"[IVX]{1,4}", mark):
                blank += 1
                faults.append("content/data/tables/title.json: title %d (%s) plays emblem %d, whose mark \"%s\" "
                              "is no medal's mark" % (tid, row.get("name", ""), anim, mark))
            elif mark in marked and marked[mark] != anim:
                blank += 1
                faults.append("content/data/tables/title.json: title %d (%s) plays emblem %d, which carries the "
                              "mark \"%s\" of emblem %d" % (tid, row.get("name", ""), anim, mark, marked[mark]))
            marked.setdefault(mark, anim)
        elif anim >= anims or (anim < first and anim not in words):
            blank += 1
            faults.append("content/data/tables/title.json: title %d (%s) plays plaque animation %d, which %s leaves empty"
                          % (tid, row.get("name", ""), anim, _PLAQUE_SPRITE))
        elif anim in words and words[anim].lower() != str(row.get("name", "")).lower():
            blank += 1
            faults.append("content/data/tables/title.json: title %d (%s) plays plaque animation %d, which reads \"%s\""
                          % (tid, row.get("name", ""), anim, words[anim]))
    counts["title plaques not drawn"] = blank


def check_card_ways(root, faults, counts):
    """Every companion card names a way of being won that the card window can read: an item of
    the item table (ways 1 and 4), a quest (3), a needed amount above 0 (1, 2 and 4)."""
    broken = 0
    items = table_rows(root, "item")
    quests = set()
    for path in glob.glob(os.path.join(root, "content/data/quests/*.json")):
        for q in load_json(path).get("tasks", []):
            if isinstance(q, dict) and "id" in q:
                quests.add(q["id"])
    for pid, row in sorted(table_rows(root, "petinitial").items()):
        way, ident, num = row.get("getWayType", 0), row.get("getWayType_ID", 0), row.get("getWayType_Num", 0)
        fault = None
        if way in (1, 4) and (not isinstance(ident, int) or ident not in items):
            fault = "item %s is not in the item table" % ident
        elif way in (1, 2, 4) and not (isinstance(num, int) and num > 0):
            fault = "its needed amount %s is not above 0" % num
        elif way == 3 and not all(int(q) in quests for q in re.findall(r"-?\d+", str(ident)) or ["0"]):
            fault = "quest %s is not a quest" % ident
        elif way not in (1, 2, 3, 4, 5):
            fault = "way %s is none the card window knows" % way
        if fault:
            broken += 1
            faults.append("content/data/tables/petinitial.json: card %d (%s) cannot be won: %s"
                          % (pid, row.get("petName", ""), fault))
    counts["cards that cannot be won"] = broken


def check_title_rooms(root, layouts, faults, counts):
    """Every title holder of the inspection page gives what it may draw a room of its own: inside
    the window's back, clear of the other holders' rooms and of every other widget of the page."""
    named = {os.path.basename(p): (p, d) for p, d in layouts}
    crowded = 0
    if _TITLE_PAGE not in named:
        counts["title rooms crowded"] = crowded
        return
    path, desc = named[_TITLE_PAGE]
    lines = layout_lines(path)
    frames = sprite_frames(root)
    back = None
    if _TITLE_WINDOW in named:
        for w, _, _, _ in walk_widgets(named[_TITLE_WINDOW][1].get("widgets", [])):
            if w.get("name") == _TITLE_BACK:
                back = (w.get("x", 0), w.get("y", 0), w.get("x", 0) + w.get("w", 0), w.get("y", 0) + w.get("h", 0))
    rooms, others = [], []
    for name, w, x, y, room in title_slot_rooms(layouts, _TITLE_PAGE, frames):
        if _TITLE_HOLDER.match(name):
            if room:
                rooms.append((name, room))
        else:
            others.append((name, (x, y, x + w.get("w", 0), y + w.get("h", 0))))
    where = lambda name: "%s:%d" % (os.path.relpath(path, root), lines.get(name, 1))
    for k, (a, ra) in enumerate(rooms):
        if back and not (back[0] <= ra[0] and back[1] <= ra[1] and ra[2] <= back[2] and ra[3] <= back[3]):
            crowded += 1
            faults.append("%s: the title room of %s (%.0f, %.0f to %.0f, %.0f) reaches out of the window's back"
                          % (where(a), a, ra[0], ra[1], ra[2], ra[3]))
        for b, rb in rooms[k + 1:]:
            if _meets(ra, rb):
                crowded += 1
                faults.append("%s: the title rooms of %s and %s overlap" % (where(a), a, b))
        for b, rb in others:
            if _meets(ra, rb):
                crowded += 1
                faults.append("%s: the title room of %s and %s overlap" % (where(a), a, b))
    counts["title rooms crowded"] = crowded


# The character panel plays a hero's titles in its slots as the inspection page does in its
# holders (PlayerEquipAtrUITitles.cpp); slot 0 stays empty.
_PANEL_TITLES, _PANEL_SLOTS = "EquipUI_list.json", ["chehao%d" % i for i in range(1, 6)]


def title_slot_rooms(layouts, page, frames):
    """(name, widget, x, y, room) of every widget of a layout, with the room a title played in it
    may cover (None when no title sheet is known)."""
    for p, d in layouts:
        if os.path.basename(p) != page:
            continue
        for w, n, dx, dy in walk_widgets(d.get("widgets", [])):
            x, y = w.get("x", 0) + dx, w.get("y", 0) + dy
            yield subst(w.get("name", ""), n), w, x, y, drawn_room(dict(w, x=x, y=y), frames)


def check_panel_titles(root, layouts, faults, counts):
    """What a title slot of the character panel plays lies inside the slot, so that a title reads
    in its own slot and covers no other."""
    spilled = 0
    named = {os.path.basename(p): p for p, _ in layouts}
    frames = sprite_frames(root)
    for name, w, x, y, room in title_slot_rooms(layouts, _PANEL_TITLES, frames):
        if name not in _PANEL_SLOTS:
            continue
        path, lines = named[_PANEL_TITLES], layout_lines(named[_PANEL_TITLES])
        inside = room and x <= room[0] and y <= room[1] and room[2] <= x + w.get("w", 0) and room[3] <= y + w.get("h", 0)
        if room and not inside:
            spilled += 1
            faults.append("%s:%d: the titles slot %s plays (%.0f, %.0f to %.0f, %.0f) spill out of its %d x %d "
                          "box: give the title sheets a title of the slot's size" % (
                              os.path.relpath(path, root), lines.get(name, 1), name, room[0], room[1], room[2],
                              room[3], w.get("w", 0), w.get("h", 0)))
    counts["panel title slots spilled"] = spilled


# ---------------------------------------------------------------- 11. early line breaks


def _sentence_end(line):
    """Whether a line ends a sentence (a closing quote or bracket may follow its mark)."""
    return line.rstrip().rstrip("\"')\u201d\u2019").endswith((".", "!", "?"))


def check_dialogue_breaks(root, layouts, measure, faults, counts):
    """A quest's description breaks its lines where its box is full, not before. A text shown in
    the NPC dialogue alone fills the dialogue's width. The quest log and the NPC dialogue show a
    listed quest's one accept description in boxes of two widths, where breaks set for the log's
    narrower box read as a narrow column: such a text breaks only at sentence ends, and only
    before a sentence that would not fit on the line in the log."""
    named = {os.path.basename(p): {w.get("name"): w for w, _, _, _ in walk_widgets(d.get("widgets", []))}
             for p, d in layouts}
    dialog = named.get("Npc_Dialog.json", {}).get("MissionDesc")
    log = named.get("MissionUI.json", {}).get("taskDesc")
    path = os.path.join(root, "content/data/quests/task.json")
    if not dialog or not os.path.exists(path):
        return
    raw = open(path, encoding="utf-8").read()
    early = inside = 0
    for task in load_json(path).get("tasks", []):
        for field in ("acceptDesc", "commitDesc"):
            text = task.get(field)
            if not isinstance(text, str) or "<L>" not in text:
                continue
            pos = raw.find(json.dumps(text, ensure_ascii=False))
            where = "%s:%d: quest %s's %s" % (os.path.relpath(path, root), line_of(raw, pos) if pos >= 0 else 1,
                                               task.get("id"), field)
            lines = visible(text).split("\n")
            both = log and field == "acceptDesc" and in_quest_log(task)
            for k, line in enumerate(lines[:-1]):
                following = lines[k + 1]
                if both:
                    if not _sentence_end(line):
                        inside += 1
                        faults.append("%s breaks inside a sentence after \"%s\": the quest log and the NPC "
                                      "dialogue both show it, so it breaks only at sentence ends" % (where, line))
                        break
                    # The next sentence: up to its own end, or the rest of the line.
                    words, sentence = following.split(" "), []
                    for word in words:
                        sentence.append(word)
                        if _sentence_end(word):
                            break
                    joined = line + " " + " ".join(sentence)
                    box, scale, name = log.get("w", 0), record_scale(log), "the quest log"
                else:
                    joined = line + " " + following.split(" ", 1)[0]
                    box, scale, name = dialog.get("w", 0) - 2, record_scale(dialog), "the NPC dialogue"
                if measure(joined, scale) < box:
                    early += 1
                    faults.append("%s breaks after \"%s\" though \"%s\" fits on the line in %s: "
                                  "break it for its box" % (where, line, joined[len(line) + 1:], name))
                    break
    counts["quest descriptions breaking early"] = early
    counts["quest descriptions breaking inside a sentence"] = inside


# ---------------------------------------------------------------- 12. quality plates

# Widgets the code draws the quality plate "UI/LRes/equiptitle<q>.png" into, stretched to the
# widget (ItemTipsUI.cpp makes a child of its holder's size; EquipTipsDraw.cpp and
# GetEquipWayUI.cpp set the widget's own picture).
_PLATE_HOLDERS = (("itemtipsd.json", "null2"), ("equipitemtips.json", "null7"), ("equipitemtips2.json", "null7"),
                  ("equipitemtips3.json", "null7"))
_PLATE_QUALITIES = range(1, 6)


def check_quality_plates(root, layouts, faults, counts):
    """A quality plate is drawn at the size of every widget that shows it, so its word reads as drawn."""
    draws = picture_draws(root)
    named = {os.path.basename(p): (p, {w.get("name"): w for w, _, _, _ in walk_widgets(d.get("widgets", []))})
             for p, d in layouts}
    stretched = 0
    for layout, name in _PLATE_HOLDERS:
        if layout not in named or name not in named[layout][1]:
            continue
        path, widgets = named[layout]
        w = widgets[name]
        for q in _PLATE_QUALITIES:
            picture = draws.get("equiptitle%d" % q)
            if not picture:
                continue
            if (picture.get("width"), picture.get("height")) != (w.get("w"), w.get("h")):
                stretched += 1
                faults.append("%s:%d: widget %s shows the quality plate equiptitle%d.png (%d x %d) stretched to "
                              "%d x %d: give the holder the plate's size" % (
                                  os.path.relpath(path, root), layout_lines(path).get(name, 1), name, q,
                                  picture.get("width", 0), picture.get("height", 0), w.get("w", 0), w.get("h", 0)))
                break
    counts["quality plates stretched"] = stretched



# An item's name takes colour row quality + 3 of table "color" (ColorCfg::getQualityColorCfgData).
_QUALITY_COLOUR_OFFSET = 3


def plate_colour(picture):
    """(r, g, b) of the word a quality plate draws, None without one."""
    for sh in picture.get("draw", []):
        if sh.get("shape") == "text" and sh.get("color"):
            c = sh["color"].lstrip("#")
            return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))
    return None


def check_quality_colours(root, faults, counts):
    """Each quality's name is drawn in the colour of its plate's word."""
    draws = picture_draws(root)
    rows = table_rows(root, "color")
    path = os.path.join(root, "content/data/tables/color.json")
    where = os.path.relpath(path, root) if os.path.exists(path) else "content/data/tables"
    checked = 0
    for q in _PLATE_QUALITIES:
        picture = draws.get("equiptitle%d" % q)
        want = plate_colour(picture) if picture else None
        if want is None:
            continue
        checked += 1
        row = rows.get(q + _QUALITY_COLOUR_OFFSET)
        got = tuple(row.get(k, 0) for k in ("red", "green", "blue")) if row else None
        if got != want:
            faults.append("%s: quality %d names its items in colour row %d (%s), but its plate equiptitle%d "
                          "reads %d,%d,%d" % (where, q, q + _QUALITY_COLOUR_OFFSET,
                                               "missing" if got is None else "%d,%d,%d" % got, q, *want))
    counts["quality name colours"] = checked


# ---------------------------------------------------------------- 13. duel screens

# The duel screens: the blocker's quit button and countdown beside both fighters' heads.
_DUEL_SCREENS = (
    ("the ladder duel", (("111.json", ("QuitInstance21", "null2")), ("PlayerHead2.json", ("MainPlayHead1",)),
                         ("PlayerHead3.json", ("MainPlayHead1",)))),
    ("the coolie duel", (("222.json", ("QuitInstance21",)), ("PlayerHead2.json", ("MainPlayHead1",)),
                         ("PlayerHead3.json", ("MainPlayHead1",)))),
)
# The duel maps (no one is shielded there, src/game/Settings/GameSettings.cpp): their arrival tip
# comes from "pkFlag_Kill", and 0 tells the fighters that they entered a peaceful area.
_DUEL_MAPS = (44, 888)


def check_duel_screens(root, layouts, faults, counts):
    named = {os.path.basename(p): (p, {w.get("name"): w for w, _, _, _ in walk_widgets(d.get("widgets", []))})
             for p, d in layouts}
    overlaps = 0
    for what, parts in _DUEL_SCREENS:
        if not all(f in named for f, _ in parts):
            continue
        for width, height in _SCREENS:
            boxes = [(f, n, anchored_box(named[f][1][n], width, height)) for f, names in parts for n in names
                     if n in named[f][1]]
            for k, (fa, na, a) in enumerate(boxes):
                for fb, nb, b in boxes[k + 1:]:
                    if fa != fb and _meets(a, b):
                        overlaps += 1
                        faults.append("%s:%d: on %s of a screen %d x %d, %s %s and %s %s overlap" % (
                            os.path.relpath(named[fa][0], root), layout_lines(named[fa][0]).get(na, 1), what,
                            width, height, fa, na, fb, nb))
    rows = table_rows(root, "mapsetting")
    path = os.path.join(root, "content/data/tables/mapsetting.json")
    peaceful = 0
    for map_id in _DUEL_MAPS:
        row = rows.get(map_id)
        if row is not None and not row.get("pkFlag_Kill"):
            peaceful += 1
            faults.append("%s:1: the duel map %d (%s) has pkFlag_Kill 0: its fighters are told they entered a "
                          "peaceful area" % (os.path.relpath(path, root), map_id, row.get("name", "")))
    counts["duel screen widgets overlapping"] = overlaps
    counts["duel maps marked peaceful"] = peaceful


# ---------------------------------------------------------------- 16. expedition chapters

# The expedition's stages page shows the five stage maps of the current stage's chapter
# (src/gameui/ZORExpedition/ZORExpedition.cpp): maps 3500 to 3699, five to a chapter.
_STAGE_FIRST, _STAGE_LAST, _CHAPTER = 3500, 3699, 5


def check_expedition_chapters(root, faults, counts):
    chapters = {}  # first stage map -> [(file, line, id)] of its rows
    for path, line, row in located_rows(root, "mapsetting"):
        i = row.get("id")
        if isinstance(i, int) and _STAGE_FIRST <= i <= _STAGE_LAST:
            chapters.setdefault(i - (i - _STAGE_FIRST) % _CHAPTER, []).append((path, line, i))
    missing = 0
    for first, rows in sorted(chapters.items()):
        path, line, _ = min(rows, key=lambda r: r[2])
        for stage in sorted(set(range(first, first + _CHAPTER)) - {i for _, _, i in rows}):
            missing += 1
            faults.append("%s:%d: the expedition chapter of map %d has no row for its stage map %d: the "
                          "stages page shows that stage blank" % (path, line, first, stage))
    counts["expedition stages without a row"] = missing


# The expedition fight's overlay: the countdown and the team's life bars are drawn over the map
# where the hero stands, walked to this point (src/gameui/ZORExpedition/ZORExpeditionFight.cpp)
# with the camera following it as far as the map's edges let it.
_FIELD_MAP, _FIELD_POINT = "content/maps/map3500.json", (750, 530)
_FIELD_LAYERS = {"ZOR_yuanzheng_list1.json": None, "333.json": {"null2"}}


def field_hero(root, width, height):
    """(x, y) of the hero's feet on the screen of the given design size, y down, standing at the
    field's point: the camera centres it unless the map's edge stops the camera."""
    source = load_json(os.path.join(root, _FIELD_MAP))
    rows = source.get("rows", [])
    map_w, map_h = max([len(r) for r in rows] or [0]) * _WORLD_CELL, len(rows) * _WORLD_CELL
    cam_x, cam_y = camera_corner(_FIELD_POINT[0], _FIELD_POINT[1], map_w, map_h, width, height)
    return _FIELD_POINT[0] - cam_x, height - (_FIELD_POINT[1] - cam_y)


def check_expedition_field(root, layouts, extent, line, faults, counts):
    """The expedition's countdown and team strip leave the hero's figure and its name and title
    plaques in view, at the field's point and centred, on a 4:3 and a 16:9 screen."""
    if not os.path.exists(os.path.join(root, _FIELD_MAP)):
        return
    half, _, high = hero_column(root, extent, line)
    half = max(half, _BODY_HEIGHT / 2.0)
    # Where the hero stands on each screen, centred and at the field's point, worked out once.
    spots = {(width, height): ((width / 2.0, height / 2.0), field_hero(root, width, height))
             for width, height in _SCREENS}
    over = 0
    for path, desc in layouts:
        names = _FIELD_LAYERS.get(os.path.basename(path), False)
        if names is False:
            continue
        lines = layout_lines(path)
        for w, _, _, _ in walk_widgets(desc.get("widgets", [])):
            if names is not None and w.get("name") not in names:
                continue
            for width, height in _SCREENS:
                box = anchored_box(w, width, height)
                for x, feet in spots[(width, height)]:
                    hero = (x - half, feet - high, x + half, feet)
                    if _meets(box, hero):
                        over += 1
                        faults.append("%s:%d: on a %d x %d screen the expedition's %s lies over the hero at %d,%d "
                                      "(its figure and plaques from y %d to %d)"
                                      % (os.path.relpath(path, root), lines.get(w.get("name", ""), 1), width, height,
                                         w.get("name", ""), x, feet, hero[1], hero[3]))
                        break
    counts["expedition overlay widgets over the hero"] = over


# ---------------------------------------------------------------- 20. wing gem slots

# The wing pages draw a gem slot from its gem row at the slot's level, and a slot without a gem
# from the level-0 row of its gem id under the empty-slot shadow (src/gameui/WingUI/, WingGem/): without that
# row the slot is left blank.
_WING_GEM_SLOTS = 10


def check_wing_gem_slots(root, faults, counts):
    levels = {}  # gem id -> its levels in the gem table
    for _, _, row in located_rows(root, "gem"):
        levels.setdefault(row.get("gemID"), set()).add(row.get("gemLevel"))
    missing = 0
    for path, line, row in located_rows(root, "chibang"):
        for n in range(1, _WING_GEM_SLOTS + 1):
            gem = row.get("baoshi%d" % n)
            if not gem or 0 in levels.get(gem, set()):
                continue
            missing += 1
            faults.append("%s:%d: wing %s's gem slot %d (gem %d) has no level-0 gem row: the wing pages draw "
                          "that slot blank while it holds no gem" % (
                              os.path.relpath(path, root), line, row.get("chibangID"), n, gem))
    counts["wing gem slots without a level-0 row"] = missing


# ---------------------------------------------------------------- 14. VIP mark

# The inspection page's VIP mark: the code plays a frame of this sheet in the widget, whose
# animation's origin is the widget's centre (integer halves).
_VIP_MARK, _VIP_SHEET = "Vip", "Sprite/object/expression"


def check_vip_mark(root, layouts, faults, counts):
    """What the inspection page's VIP mark draws stays clear of every other widget of the page."""
    named = {os.path.basename(p): (p, d) for p, d in layouts}
    frames = sprite_frames(root)
    covered = 0
    if _TITLE_PAGE in named and _VIP_SHEET in frames:
        path, desc = named[_TITLE_PAGE]
        widgets = [(subst(w.get("name", ""), n), w.get("x", 0) + dx, w.get("y", 0) + dy, w)
                   for w, n, dx, dy in walk_widgets(desc.get("widgets", []))]
        bx, by, sw, sh = frames[_VIP_SHEET]
        for name, x, y, w in widgets:
            if name != _VIP_MARK:
                continue
            cx, cy = x + w.get("w", 0) // 2, y + w.get("h", 0) // 2
            left, top = cx + bx, cy + by
            mark = (left, top, left + sw, top + sh)
            for other, ox, oy, o in widgets:
                if other != _VIP_MARK and _meets(mark, (ox, oy, ox + o.get("w", 0), oy + o.get("h", 0))):
                    covered += 1
                    faults.append("%s:%d: the VIP mark of %s (%.0f, %.0f to %.0f, %.0f) draws over %s"
                                  % (os.path.relpath(path, root), layout_lines(path).get(name, 1), name,
                                     mark[0], mark[1], mark[2], mark[3], other))
    counts["VIP mark overlaps"] = covered


# The heads' level rows lie under their portraits' frames, inside their backs: the hero head's
# level digits, VIP badge and VIP digit; the companion head's level.
_HEAD_ROWS = (("PlayerHead.json", "null2", "HeadBack", ("PlayerLevel", "vipx1", "Num01")),
              ("Pet_Head.json", "TeamHead1", "MainSlot1", ("TeamLevelMate1",)))


def check_head_row(root, layouts, faults, counts):
    """A head's level row stays off the portrait's frame and inside the head's back."""
    named = {os.path.basename(p): (p, d) for p, d in layouts}
    bad = 0
    for file, frame_name, back_name, row_names in _HEAD_ROWS:
        if file not in named:
            continue
        path, desc = named[file]
        boxes = {w.get("name"): (w.get("x", 0), w.get("y", 0), w.get("x", 0) + w.get("w", 0),
                                 w.get("y", 0) + w.get("h", 0)) for w in desc.get("widgets", []) if "name" in w}
        frame, back = boxes.get(frame_name), boxes.get(back_name)
        for name in row_names:
            row = boxes.get(name)
            if not row or not frame or not back:
                continue
            where = "%s:%d" % (os.path.relpath(path, root), layout_lines(path).get(name, 1))
            if _meets(row, frame):
                bad += 1
                faults.append("%s: %s stands over the portrait's frame %s" % (where, name, frame_name))
            if row[0] < back[0] or row[1] < back[1] or row[2] > back[2] or row[3] > back[3]:
                bad += 1
                faults.append("%s: %s leaves the head's back %s" % (where, name, back_name))
    counts["head level rows over their frame"] = bad


_MENU_ROWS_FILE = "src/gameui/GameMainUIButtons.cpp"
_SOCIAL_ENTRY = 17


def check_menu_rows(root, files, faults, counts):
    """A main-menu entry stands in one row: an entry of the social row (parent 17) whose button id
    the lower row does not keep out would stand in both."""
    full = os.path.join(root, _MENU_ROWS_FILE)
    body = None
    if os.path.exists(full):
        t = open(full, encoding="utf-8").read()
        m = re.search(r"bool keptOutOfLowerRow\(int \w+\)\s*\{", t)
        body = function_body(t, m.end()) if m else None
    if body is None:
        if full in (files or {}):
            faults.append("%s:1: the lower row's kept-out entries (keptOutOfLowerRow) cannot be read" % full)
        return
    kept = {int(c) for c in re.findall(r"case\s+(\d+)\s*:", body)}
    both = 0
    for path in sorted(glob.glob(os.path.join(root, "content/data/tables/*.json"))):
        for tb in load_json(path).get("tables", []):
            if tb.get("name") != "menu":
                continue
            lines = open(path, encoding="utf-8").read().split("\n")
            for r in tb.get("rows", []):
                row = dict(zip(tb["columns"], r))
                if row.get("parent") == _SOCIAL_ENTRY and row.get("buttonID") not in kept:
                    both += 1
                    at = next((i + 1 for i, l in enumerate(lines) if '"%s"' % row.get("name") in l), 1)
                    faults.append("%s:%d: menu entry %s (%s) has the social row as its parent, but the lower "
                                  "row does not keep its id out: it stands in both rows"
                                  % (path, at, row.get("buttonID"), row.get("name")))
    counts["menu entries in two rows"] = both


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--stamp")
    ap.add_argument("--report", action="store_true")
    a = ap.parse_args(argv[1:])
    root = os.path.abspath(a.source)
    files = read_sources(os.path.join(root, "src"))
    strings = load_json(os.path.join(root, "content/ui/strings/UI_utf8str.json"))["strings"]
    layouts = [(p, load_json(p)) for p in sorted(glob.glob(os.path.join(root, "content/ui/layouts/*.json")))]
    faults, counts = [], {}
    check_texts(root, files, faults, counts)
    check_files(root, files, a.assets, layouts, faults, counts)
    check_widths(root, a.assets, layouts, strings, faults, counts)
    height, advances = read_font(os.path.join(a.assets, "Font/ms_font.fnt"))
    fallback = advances.get(ord("?"), height // 2)
    # Whatever text size the code asks for, the rich text measures a line from the font's line
    # height and adds each letter's advance times its text scale.
    measure = lambda t, scale: height + sum(advances.get(ord(ch), fallback) * _DEFAULT_TEXT_SCALE * scale
                                            for ch in t[:-1])
    check_code_texts(root, layouts, measure, faults, counts)
    check_tip_texts(root, files, layouts, measure, faults, counts)
    check_box_texts(root, files, layouts, measure, faults, counts)
    # A label is as wide as its letters drawn; one line high.
    extent = lambda t: sum(advances.get(ord(ch), fallback) * _DEFAULT_TEXT_SCALE for ch in t)
    check_map_marks(root, layouts, extent, height, faults, counts)
    check_list_marks(root, extent, height, faults, counts)
    check_arrival_captions(root, extent, height, faults, counts)
    check_arrivals_below_head(root, layouts, extent, height, faults, counts)
    check_dungeon_reminder_row(root, files, faults, counts)
    check_tip_place(root, layouts, extent, height, faults, counts)
    check_top_band(root, layouts, extent, faults, counts, files, height)
    check_combat_bar(layouts, faults, counts)
    check_selection_frames(root, layouts, faults, counts)
    check_title_rooms(root, layouts, faults, counts)
    check_panel_titles(root, layouts, faults, counts)
    check_vip_mark(root, layouts, faults, counts)
    check_head_row(root, layouts, faults, counts)
    check_title_plaques(root, faults, counts)
    check_card_ways(root, faults, counts)
    check_left_column(layouts, faults, counts)
    check_full_screen_backs(root, layouts, faults, counts)
    check_stretched_bands(root, layouts, faults, counts)
    check_toggle_boxes(root, layouts, strings, extent, faults, counts)
    check_tab_rows(root, layouts, faults, counts)
    check_dialogue_breaks(root, layouts, measure, faults, counts)
    check_quality_plates(root, layouts, faults, counts)
    check_quality_colours(root, faults, counts)
    check_duel_screens(root, layouts, faults, counts)
    check_expedition_chapters(root, faults, counts)
    check_expedition_field(root, layouts, extent, height, faults, counts)
    check_wing_gem_slots(root, faults, counts)
    check_menu_rows(root, files, faults, counts)
    check_revive_suggestions(root, files, layouts, faults, counts)
    check_map_panels(root, layouts, faults, counts)
    check_handle_switch(root, files, layouts, faults, counts)
    rel = lambda s: s[len(root) + 1:] if s.startswith(root + "/") else s
    if a.report:
        for k, v in counts.items():
            print("%s: %d" % (k, v))
        return 0
    for f in faults:
        sys.stderr.write(rel(f) + "\n")
    if faults:
        sys.stderr.write("content check: %d fault(s)\n" % len(faults))
        return 1
    if a.stamp:
        os.makedirs(os.path.dirname(a.stamp), exist_ok=True)
        with open(a.stamp, "w") as f:
            f.write("checked\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
