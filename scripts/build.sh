#!/usr/bin/env bash
# Configures the whole project (tests and benchmarks always on, so no earlier
# run can leave them switched off) and builds the targets named, or everything.
#   bash scripts/build.sh [TARGET...] [-DOPTION=VALUE...]
# BUILD_DIR chooses the build folder (default build/ in the project); JOBS the
# number of parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
options=()
targets=()
for arg in "$@"; do
  case "$arg" in
    -D*) options+=("$arg") ;;
    *) targets+=(--target "$arg") ;;
  esac
done
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSCRIVET_BUILD_TESTS=ON -DSCRIVET_BUILD_BENCH=ON "${options[@]}" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" "${targets[@]}"
