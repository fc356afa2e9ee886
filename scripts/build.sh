#!/usr/bin/env bash
# Configures and builds: build/ (the program, tests, benchmarks; the program and the Skat bench
# optimised at the link, which scripts/test.sh leaves out; one object per file, as
# scripts/test.sh compiles it too) and, with --asan, build-asan/ (the
# headless tests under AddressSanitizer and UndefinedBehaviorSanitizer).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKAT_LTO=ON -DSKAT_UNITY_BUILD=OFF >/dev/null
cmake --build build -j "$jobs"

if [ "${1:-}" = "--asan" ]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSKAT_SANITIZE=ON -DSKAT_UNITY_BUILD=OFF >/dev/null
  cmake --build build-asan -j "$jobs"
fi
