#!/usr/bin/env bash
# Where CI's time goes: runs the README's test command (scripts/test.sh) as CI runs it, from
# no build folders, and prints its table of stages (setup, configure, each build, each test
# run with its seconds per label and its ten slowest test programs).
#
#   scripts/ci_times.sh [--cores LIST] [--jobs N] [--keep]
#
# --cores 0,1   the whole run on those processors only (taskset), as on a two-processor machine
# --jobs N      parallel jobs of the builds and of ctest (default: the processors it runs on)
# --keep        keeps build/ and build-asan/ (default: removed first, as a clean clone has none)
# The processor seconds beside each wall time are user + system time of the stage's processes:
# on P processors a stage's wall time is at least its processor seconds / P.
set -euo pipefail
cd "$(dirname "$0")/.."
cores=""
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores="$2"; shift 2 ;;
    --jobs) export SKAT_JOBS="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    --help|-h) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "unknown argument $1" >&2; sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
[ "$keep" = 1 ] || rm -rf build build-asan
if [ -n "$cores" ]; then
  exec taskset -c "$cores" bash scripts/test.sh
fi
exec bash scripts/test.sh
