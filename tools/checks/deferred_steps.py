#!/usr/bin/env python3
"""Finds steps that a comment puts off to another part of the system instead of doing them.

A comment of src/ or platform/ that says a step waits for a panel, module or widget ("joins
with the tips panel", "once the tips panels exist", "the window does not expose it yet", "comes
with the animation widget"), or a line of its own tagged `// owner: <path>` outside a hook
table, marks a step that was never built. Each one is a fault, unless
tools/checks/deferred-exceptions.txt lists it as a step that cannot be built here:

  <file> | <words of the comment> | <why it cannot be built here>

A listed line that matches no comment any more is a fault too, so the list only shrinks.
Prints one line per fault and exits 1 when there is any.

  deferred_steps.py [--root DIR]    check a tree (default: this repository)
  deferred_steps.py --self-test     run the checks on a built-in fixture
"""

import os
import re
import sys

import tree_check

SOURCE_DIRS = ("src", "platform")
SOURCE_EXTENSIONS = (".h", ".hpp", ".cpp", ".c")
EXCEPTIONS = "tools/checks/deferred-exceptions.txt"

# What a comment says when it puts a step off. Matched on one comment with its lines joined.
_PART = r"(?:panel|panels|module|modules|widget|widgets|window|windows|layer|subsystem|system|tips|box)"
DEFERRALS = [
    re.compile(r"\bjoins?\s+(?:with|later|in later)\b", re.I),
    re.compile(r"\bjoins?\s+(?:the|its|their)\s+[\w-]+(?:\s+[\w-]+)?\s+" + _PART + r"\b", re.I),
    re.compile(r"\bonce\s+(?:the|its|their|a|an)\s+[\w' -]{1,40}?\s+"
               r"(?:exists?|lands?|(?:is|are)\s+(?:built|written|wired))\b", re.I),
    re.compile(r"\bonce\s+(?:it|they)\s+(?:exists?|lands?|(?:is|are)\s+built)\b", re.I),
    re.compile(r"\buntil\s+then\s+only\b", re.I),
    re.compile(r"\b(?:does|do)\s+not\s+(?:expose|offer|give|tell)\b[^.;]*\byet\b", re.I),
    re.compile(r"\bnot\s+(?:built|wired|written|exposed|there|available|offered)\s+yet\b", re.I),
    re.compile(r"\byet\s+to\s+(?:come|land|be\s+built|be\s+written)\b", re.I),
    re.compile(r"\b(?:changes|does|shows|plays)\s+nothing\b[^.;]*\byet\s*(?:[.;)]|$)", re.I),
    re.compile(r"\bcomes?\s+with\s+the\s+[\w-]+(?:\s+[\w-]+)?\s+" + _PART + r"\b", re.I),
    re.compile(r"\bwaits?\s+for\s+(?:the|its|their|a|an)\s+[\w-]+(?:\s+[\w-]+)?\s+" + _PART + r"\b(?!')", re.I),
    re.compile(r"\b(?:left\s+out|put\s+off|skipped)\s+until\b", re.I),
    re.compile(r"\buntil\s+(?:the|its|their|a|an)\s+[\w-]+(?:\s+[\w-]+)?\s+" + _PART +
               r"\s+(?:lands?|exists?|(?:is|are)\s+built)\b", re.I),
    re.compile(r"\b(?:later|future|coming)\s+(?:panels?|modules?|subsystems?)\b", re.I),
    re.compile(r"\b(?:TODO|FIXME|XXX)\b"),
    re.compile(r"\bnot\s+(?:yet\s+)?implemented\b", re.I),
]
# A placeholder tag on a comment line of its own (hook entries carry theirs after the entry).
OWN_LINE_TAG = re.compile(r"^\s*//\s*owner:\s*\S+")


def comments(text):
    """(line, comment text) of each comment: runs of // lines joined, and each /* */ block."""
    found = []
    run, run_line = [], None
    lines = text.split("\n")
    in_block, block, block_line = False, [], None
    for number, line in enumerate(lines, 1):
        if in_block:
            end = line.find("*/")
            block.append(line if end < 0 else line[:end])
            if end >= 0:
                found.append((block_line, " ".join(s.strip(" *") for s in block)))
                in_block, block = False, []
            continue
        code, comment = split_line(line)
        if comment is not None and comment.startswith("/*"):
            end = comment.find("*/", 2)
            if end >= 0:
                found.append((number, comment[2:end]))
            else:
                in_block, block, block_line = True, [comment[2:]], number
            comment = None
        if comment is not None:
            if run and (code.strip() or run_line is None):
                found.append((run_line, " ".join(run)))
                run, run_line = [], None
            if not run:
                run_line = number
            run.append(comment[2:].strip())
            if code.strip():  # a trailing comment stands alone
                found.append((run_line, " ".join(run)))
                run, run_line = [], None
        elif run:
            found.append((run_line, " ".join(run)))
            run, run_line = [], None
    if run:
        found.append((run_line, " ".join(run)))
    return found


def split_line(line):
    """The code of a line and its comment (from "//" or "/*" on), outside string literals."""
    quote = None
    i = 0
    while i < len(line):
        c = line[i]
        if quote:
            if c == "\\":
                i += 2
                continue
            if c == quote:
                quote = None
        elif c in "\"'":
            quote = c
        elif line.startswith("//", i) or line.startswith("/*", i):
            return line[:i], line[i:]
        i += 1
    return line, None


def read_exceptions(root):
    """[(line number, file, words, reason)] of the exception list, and faults of its form."""
    entries, faults = [], []
    path = os.path.join(root, EXCEPTIONS)
    if not os.path.isfile(path):
        return entries, faults
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = [p.strip() for p in line.split("|")]
            if len(parts) != 3 or not all(parts):
                faults.append(f"{EXCEPTIONS}:{number}: not '<file> | <words of the comment> | <reason>'")
                continue
            entries.append((number, parts[0], parts[1], parts[2]))
    return entries, faults


def normal(text):
    return " ".join(text.split()).lower()


def scan(root):
    """(file, line, comment) of each comment that puts a step off."""
    found = []
    for rel, text in tree_check.sources(root, SOURCE_DIRS, SOURCE_EXTENSIONS):
        for number, line in enumerate(text.split("\n"), 1):
            if OWN_LINE_TAG.match(line):
                found.append((rel, number, line.strip()))
        for number, comment in comments(text):
            if any(p.search(comment) for p in DEFERRALS):
                found.append((rel, number, " ".join(comment.split())))
    return found


def check(root):
    entries, faults = read_exceptions(root)
    used = set()
    for rel, line, comment in scan(root):
        listed = [e for e in entries if e[1] == rel and normal(e[2]) in normal(comment)]
        if listed:
            used.update(e[0] for e in listed)
            continue
        faults.append(f"{rel}:{line}: a step put off to another part: build it, or list it in"
                      f" {EXCEPTIONS} with why it cannot be built here: {comment[:120]}")
    for number, rel, words, _ in entries:
        if number not in used:
            faults.append(f"{EXCEPTIONS}:{number}: {rel} has no such comment any more: drop the line"
                          f" ({words})")
    return faults


FIXTURE = {
    "src/a/Mount.cpp": """
bool up() {
    // The refusals' floating tips join with the tips panel.
    return false;
}
// Whether the rows are unfolded; the rows answer it once they are built.
bool unfolded() {
    return false;  // the picker comes with the animation widget
}
/* The gift picker refills
   once the companion window exists. */
void gift() {
    // owner: src/later
    const char* s = "joins with the panel";  // a literal is no comment
}
""",
    "src/a/Fine.cpp": """
// A panel subscribes when it is built and leaves when it is released.
void f() {
    // The kill count comes with the look, right after the naming.
    // Listed: the store does not expose the receipt yet.
}
""",
    "platform/b/Old.h": """
// Nothing of this joins later.
""",
    EXCEPTIONS: """
# file | words | reason
src/a/Fine.cpp | does not expose the receipt yet | the store's SDK is not on this machine
src/a/Gone.cpp | joins with the gone panel | was removed
src/a/Fine.cpp | missing reason
""",
}

EXPECTED = [
    "src/a/Mount.cpp:3: a step put off",
    "src/a/Mount.cpp:6: a step put off",
    "src/a/Mount.cpp:8: a step put off",
    "src/a/Mount.cpp:10: a step put off",
    "src/a/Mount.cpp:13: a step put off",
    "platform/b/Old.h:2: a step put off",
    f"{EXCEPTIONS}:4: src/a/Gone.cpp has no such comment any more",
    f"{EXCEPTIONS}:5: not '<file> | <words of the comment> | <reason>'",
]


if __name__ == "__main__":
    sys.exit(tree_check.main(__doc__, check, FIXTURE, EXPECTED))
