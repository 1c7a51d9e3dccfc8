"""What a check of the source tree shares: its self-test on a fixture tree and its command line."""

import argparse
import os
import tempfile


def self_test(fixture, expected, check):
    """Writes the fixture (relative path -> text) to a fresh tree, checks it and compares the
    faults with the expected beginnings, one fault each."""
    with tempfile.TemporaryDirectory() as root:
        for rel, text in fixture.items():
            os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
            with open(os.path.join(root, rel), "w", encoding="utf-8") as f:
                f.write(text)
        faults = check(root)
    ok = len(faults) == len(expected) and all(any(f.startswith(e) for f in faults) for e in expected)
    if not ok:
        print("self-test: expected", *expected, "got", *faults, sep="\n  ")
    return ok


def main(doc, check, fixture, expected):
    """`--root DIR` checks a tree (default: this repository), `--self-test` the fixture; prints
    one line per fault and answers the exit status."""
    parser = argparse.ArgumentParser(description=doc.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return 0 if self_test(fixture, expected, check) else 1
    faults = check(os.path.abspath(args.root))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def sources(root, dirs, extensions):
    """(path relative to the root with "/", text) of each source file under the given folders."""
    for top in dirs:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for file in sorted(files):
                if not file.endswith(extensions):
                    continue
                path = os.path.join(folder, file)
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield os.path.relpath(path, root).replace(os.sep, "/"), f.read()
