#!/usr/bin/env bash
# Builds the fuzz targets with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (or FUZZ_BUILD_DIR) and fuzzes
# one target for a bounded time, starting from its saved corpus.
#   bash scripts/fuzz.sh TARGET [SECONDS] [WORKERS] [libFuzzer flags...]
# TARGET is markup, profile, form_description, picture or reading. New inputs collect in
# build-fuzz/found/TARGET; add the ones worth keeping to fuzz/corpus/TARGET
# (libFuzzer's -merge=1 picks those that add coverage).
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: fuzz.sh TARGET [SECONDS] [WORKERS]}"
seconds="${2:-60}"
workers="${3:-1}"
shift $(($# < 3 ? $# : 3))
bash scripts/install-deps.sh
build="${FUZZ_BUILD_DIR:-build-fuzz}"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSCRIVET_SANITIZE=ON -DSCRIVET_LIBFUZZER=ON -DSCRIVET_BUILD_TESTS=ON -DSCRIVET_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "fuzz_$target"
found="$build/found/$target"
mkdir -p "$found" "$build/crashes/$target"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
# Each target runs in a folder of its own: workers write their logs there.
root="$PWD"
build="$(cd "$build" && pwd)"
mkdir -p "$build/run/$target"
cd "$build/run/$target"
# Long-lived workers sharing one corpus: starting the toolkit is costly, so
# short-lived fork jobs would spend their time starting up.
fork=()
((workers > 1)) && fork=(-jobs="$workers" -workers="$workers")
# The caches (font faces, the settings file) keep memory from one input to the
# next by design, which would send every input through a leak check; leaks are
# checked when the corpus is replayed in the sanitizer build instead.
exec "$build/fuzz/fuzz_$target" "$build/found/$target" "$root/fuzz/corpus/$target" -dict="$root/fuzz/dict/$target.dict" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -detect_leaks=0 \
  -artifact_prefix="$build/crashes/$target/" "${fork[@]}" "$@"
