#!/usr/bin/env bash
# Every source file of the project opens with its comment, then its includes, then its code: a
# declaration above the includes compiles only where an earlier file of a unity batch brought
# its types, and a reader looks for the includes at the top. Prints each file that breaks the
# order and fails (status 1) when there is one.
#   bash scripts/file_order.sh [ROOT]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

find platform engine core table sound net games shell app tests tools bench \
  \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 awk '
FNR == 1 {
  code = 0
  if ($0 !~ /^(\/\/|\/\*)/) { print FILENAME ": does not open with a comment"; bad = 1 }
}
{
  line = $0
  sub(/^[ \t]+/, "", line)
  if (line == "" || line ~ /^(\/\/|\/\*|\*)/) next
  if (line ~ /^#[ \t]*include/) {
    if (code) { print FILENAME ":" FNR ": an include below code (line " code ")"; bad = 1; nextfile }
    next
  }
  if (line ~ /^#/) next
  if (!code) code = FNR
}
END { exit bad }
'
