#!/usr/bin/env bash
# Sets up, builds both builds and runs every test: all tests in build/, the headless ones
# (every test without the label gl) in build-asan/, beside build/'s tests at the lowest
# priority. build/ is compiled as scripts/build.sh compiles it, one object per file, so that a
# file that does not compile on its own fails here as it would for a user; only the
# optimisation at the link is left out, as the tests measure no speed. build-asan/ compiles its
# libraries and test programs in unity batches (cmake/unity.cmake). First, each source file is
# checked to open with its comment, then its includes, then its code (scripts/file_order.sh).
# Ends with the time of each stage and a warning when the whole run took longer than 45
# minutes (SKAT_CI_LIMIT_MINUTES sets another limit); SKAT_JOBS sets the parallel jobs of the
# builds and of ctest (default: the processors).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stage_times.sh
jobs=${SKAT_JOBS:-$(nproc)}
quiet() { "$@" >/dev/null; }

stage setup bash scripts/setup.sh
stage "file order" bash scripts/file_order.sh
stage "configure build/" quiet cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKAT_LTO=OFF \
  -DSKAT_UNITY_BUILD=OFF
stage "build build/" cmake --build build -j "$jobs"
# The sanitizer build and its headless tests, beside build/'s tests at the lowest priority: they
# take the processors the window tests leave idle (waiting on their programs, and the last long
# ones running alone at the end).
sanitizer_stages() {
  stage "configure build-asan/" quiet cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSKAT_SANITIZE=ON \
    -DSKAT_UNITY_BUILD=ON &&
    stage "build build-asan/" cmake --build build-asan -j "$jobs" &&
    # The long runs over every poker hand (label long) check results, not memory: they run in
    # the normal build only. The network reader and card texts are fuzzed with a million records
    # here. The tests run in a network of their own, as the network tests' fixed ports would
    # otherwise meet build/'s same tests running beside.
    SKAT_TEST_RUNNER=scripts/own_network.sh SKAT_NET_FUZZ_RECORDS=1000000 \
      ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
      test_stage "headless tests with sanitizers (build-asan/)" build-asan --output-on-failure -j "$jobs" \
      -LE 'gl|long'
} >"$stage_dir/sanitizers.log" 2>&1
stage_beside sanitizer_stages

# Two more tests than processors: the network runs (tests carrying a cost of 2000) spend most of
# their time waiting on their processes, and start first beside the window programs instead of
# running alone at the end with the processors idle.
rc=0
test_stage "tests (build/)" build --output-on-failure -j "$((jobs + 2))" || rc=$?
# The sanitizer stages' output follows build/'s, whole, once they are done.
stage_join || rc=$?
cat "$stage_dir/sanitizers.log" 2>/dev/null || true
exit $rc
