#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (undefined behaviour fatal) into build-sanitize/ (or SANITIZE_BUILD_DIR) and
# runs every test and every saved fuzz corpus there, the end-to-end tests on a
# real X server included.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${SANITIZE_BUILD_DIR:-build-sanitize}"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSCRIVET_SANITIZE=ON -DSCRIVET_BUILD_TESTS=ON -DSCRIVET_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Allocations of the libraries under Qt that live until exit are not ours to report.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --timeout 300 --no-tests=error
BUILD_DIR="$build" bash scripts/xserver-tests.sh
