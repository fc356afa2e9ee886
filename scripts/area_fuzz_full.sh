#!/usr/bin/env bash
# The exhaustive damaged-save run: for every game, every byte of its saved area set to 0, 0xFF
# and a random value, then N random changes of several bytes (default 100000), in an optimised
# sanitizer build (build-asan-fast/, or the folder FUZZ_BUILD names), spread over P processes
# (default: the processors). Each part's output goes to <build>/area_fuzz/<game>.<k>.log; the run
# fails if any part fails. Hours of processor time: run by hand, not in CI.
#   scripts/area_fuzz_full.sh [N] [P] [game ...]
set -euo pipefail
cd "$(dirname "$0")/.."
changes=${1:-100000}
parts=${2:-$(nproc)}
shift $(( $# < 2 ? $# : 2 ))
games=("$@")
[ ${#games[@]} -gt 0 ] || games=(MauMau Skat Schwimmen Romme Canasta Doppelkopf Schafkopf Schnapsen Poker Jass
                                 Hearts War GoFish OldMaid Blackjack)

build=${FUZZ_BUILD:-build-asan-fast}
# Optimised, but with the asserts kept: they check the records' array bounds within a record,
# which the address sanitizer cannot see.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" \
  -DSKAT_SANITIZE=ON > /dev/null
cmake --build "$build" -j "$parts" --target test_core
out=$build/area_fuzz
mkdir -p "$out"

# Every (game, part) pair, at most P at a time.
for game in "${games[@]}"; do
  for ((k = 0; k < parts; k++)); do echo "$game $k"; done
done | xargs -P "$parts" -L 1 bash -c '
  game=$0 k=$1
  if SKAT_AREA_FUZZ_FULL='"$changes"' SKAT_AREA_FUZZ_PART=$k/'"$parts"' \
     ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
     "'"$build"'/tests/core/test_core" --gtest_filter="EveryGame/GameAreaFuzz.*/$game" \
     > "'"$out"'/$game.$k.log" 2>&1; then
    echo "$game part $k: $(grep -h "changes refused" "'"$out"'/$game.$k.log")"
  else
    echo "$game part $k: FAILED, see '"$out"'/$game.$k.log"; exit 255
  fi'
