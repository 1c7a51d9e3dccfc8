#!/usr/bin/env python3
"""Table files stay tables: a table header (<Thing>Cfg.h) names protocol records through the
generated forward header (protocol/<module>_fwd.h), never the full module header; no table
source defines a message handler (pk::On<Message>): handlers live with the module that owns
them; and table sources read their rows through forEachRow/withTable (common/TableColumns.h),
not through a group of their own and a row loop. Usage: table_files.py SOURCE_ROOT. Prints one line per fault and exits 1 when there is one."""

import os
import re
import sys

FULL_PROTOCOL = re.compile(r'^\s*#\s*include\s+"protocol/(?!.*_fwd\.h")[^"]+\.h"')
HANDLER = re.compile(r'^\s*void\s+pk::On\w+\s*\(')
OWN_LOADER = re.compile(r'\bTTableGroup\s+\w+\s*;|for\s*\(int\s+\w+\s*=[^;]*;[^;]*->m_recordCount')


def table_files(src):
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            if re.match(r'.+Cfg\.(h|cpp)$', name):
                yield os.path.join(folder, name)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    src = os.path.join(argv[1], "src")
    faults = []
    for path in table_files(src):
        rel = os.path.relpath(path, argv[1])
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if path.endswith(".h") and FULL_PROTOCOL.match(line):
                    faults.append("%s:%d: a table header includes a full protocol header; include "
                                  "protocol/<module>_fwd.h and the full one in the .cpp" % (rel, number))
                if path.endswith(".cpp") and OWN_LOADER.search(line):
                    faults.append("%s:%d: a row loop of its own; load the table through forEachRow "
                                  "(common/TableColumns.h)" % (rel, number))
                if path.endswith(".cpp") and HANDLER.match(line):
                    faults.append("%s:%d: a message handler in a table file; it belongs to the module "
                                  "that owns the message" % (rel, number))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
