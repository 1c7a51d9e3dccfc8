#!/usr/bin/env python3
"""Fails when a C++ source of the tree differs from what clang-format makes of it.

Usage: check_format.py <source root> [clang-format program]
Fix with: clang-format -i <file> (the style is the root's .clang-format).
"""
import os
import subprocess
import sys

FOLDERS = ("src", "platform", "tests", "tools", "bench", "fuzz", "host")
SUFFIXES = (".cpp", ".h", ".cc", ".hpp")


def sources(root):
    for folder in FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SUFFIXES):
                    yield os.path.join(dirpath, name)


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = sys.argv[1]
    program = sys.argv[2] if len(sys.argv) > 2 else "clang-format"
    files = list(sources(root))
    bad = 0
    for i in range(0, len(files), 100):
        batch = files[i:i + 100]
        result = subprocess.run([program, "--dry-run", "-Werror", "--style=file"] + batch,
                                cwd=root, capture_output=True, text=True)
        if result.returncode != 0:
            shown = set()
            for line in result.stderr.splitlines():
                if ": error:" in line:
                    path = line.split(":", 1)[0]
                    if path not in shown:
                        shown.add(path)
                        print(f"{os.path.relpath(path, root)}: not formatted (clang-format -i)")
            if not shown:
                sys.stderr.write(result.stderr)
                return 1
            bad += len(shown)
    if bad:
        print(f"{bad} of {len(files)} files are not formatted")
        return 1
    print(f"{len(files)} files formatted")
    return 0


if __name__ == "__main__":
    sys.exit(main())
