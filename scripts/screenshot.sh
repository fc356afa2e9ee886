#!/usr/bin/env bash
# A picture of a Skat table from the built program, for the README: docs/table.png unless a
# path is given. The program runs from a copy of build/app in an Xvfb of its own at 1024 x 768,
# the computer playing every seat (SKAT_BENCH_LIST); some seconds into the first game it is
# asked for its next frame (SIGUSR1), which it writes as a PPM, turned into a PNG here.
#   bash scripts/screenshot.sh [out.png] [--seed S]
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/table.png
seed=11
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) seed=$2; shift 2 ;;
    -h|--help) sed -n '2,6p' "$0"; exit 0 ;;
    *) out=$1; shift ;;
  esac
done
[ -x build/app/skat ] || bash scripts/build.sh
command -v pnmtopng >/dev/null || { echo "pnmtopng is missing: run scripts/setup.sh" >&2; exit 1; }

work=$(mktemp -d)
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
cp -r build/app "$work/app"
# Not a first start: the engine's own options dialog would come before the menu.
perl -pi -e 's/\|first\|/|second|/' "$work/app/data/vitrel/vtlopt.dco"

(cd "$work/app" && SKAT_SEED=$seed SKAT_BENCH_LIST=1 SDL_AUDIODRIVER=dummy \
  SKAT_FRAME_TIMES="$work/frames.txt" SKAT_FRAME_DUMP="$work/first.ppm" \
  XDG_RUNTIME_DIR="$work" exec xvfb-run -a -s "-screen 0 1024x768x24" ./skat >/dev/null 2>&1) &
pid=$!

# The list under way (phase 3 in the frame times' third column) for a few seconds: cards dealt.
playing=0
for _ in $(seq 1 600); do
  sleep 0.2
  if [ -s "$work/frames.txt" ] && [ "$(tail -n 1 "$work/frames.txt" | awk '{print $3}')" = 3 ]; then
    playing=$((playing + 1))
    [ $playing -ge 25 ] && break
  fi
done
[ $playing -ge 25 ] || { echo "the program did not reach a table within two minutes" >&2; exit 1; }
skat=
for p in $(pgrep -x skat); do
  [ "$(readlink "/proc/$p/cwd")" = "$work/app" ] && skat=$p
done
[ -n "$skat" ] || { echo "the program ended" >&2; exit 1; }
kill -USR1 "$skat"
for _ in $(seq 1 100); do
  [ -s "$work/first.ppm.1" ] && break
  sleep 0.1
done
[ -s "$work/first.ppm.1" ] || { echo "no frame was written" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
pnmtopng "$work/first.ppm.1" > "$out"
echo "$out"
