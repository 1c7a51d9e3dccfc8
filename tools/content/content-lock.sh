#!/bin/sh
# content-lock.sh LOCK COMMAND...: runs a content writer holding the build tree's content lock
# alone, so that a run packing the content (scripts/devworld.sh, which holds the lock shared)
# never takes half of what a step writes, whoever started the build. run.sh holds the lock for
# its whole build and names it in TOLVANE_CONTENT_LOCK_HELD; its steps then run as they are.
lock=$1
shift
if [ -n "${TOLVANE_CONTENT_LOCK_HELD:-}" ] && [ "$TOLVANE_CONTENT_LOCK_HELD" -ef "$lock" ]; then
  exec "$@"
fi
exec flock -x "$lock" "$@"
