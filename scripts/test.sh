#!/usr/bin/env bash
# Builds the project and runs every test: the ctest cases (no display needed),
# then the end-to-end tests on a real X server. Ends with one line that counts
# everything that ran; fails when a test failed or none ran.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
BUILD_DIR="$build" bash "$root/scripts/build.sh"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

ctest_code=0
ctest --test-dir "$build" -j "${JOBS:-$(nproc)}" --output-on-failure --timeout 120 --no-tests=error \
  | tee "$logs/ctest" || ctest_code=$?
xserver_code=0
BUILD_DIR="$build" bash "$root/scripts/xserver-tests.sh" | tee "$logs/xserver" || xserver_code=$?

# ctest: "100% tests passed, 0 tests failed out of 398"; GoogleTest: "[==========] 2 tests
# from 1 test suite ran." and "[  PASSED  ] 2 tests."
ctest_total="$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$logs/ctest" | tail -n 1)"
ctest_failed="$(sed -n 's/.*, \([0-9]*\) tests failed out of.*/\1/p' "$logs/ctest" | tail -n 1)"
xserver_total="$(sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' "$logs/xserver" | tail -n 1)"
xserver_passed="$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' "$logs/xserver" | tail -n 1)"
ctest_total="${ctest_total:-0}"
ctest_failed="${ctest_failed:-$ctest_total}"
xserver_total="${xserver_total:-0}"
xserver_passed="${xserver_passed:-0}"
ctest_passed=$((ctest_total - ctest_failed))
xserver_failed=$((xserver_total - xserver_passed))
verdict=passed
if [ "$ctest_code" -ne 0 ] || [ "$xserver_code" -ne 0 ] || [ "$ctest_failed" -ne 0 ] || [ "$xserver_failed" -ne 0 ] \
   || [ "$ctest_total" -eq 0 ] || [ "$xserver_total" -eq 0 ]; then
  verdict=FAILED
fi
echo "All tests $verdict: ctest $ctest_passed of $ctest_total passed ($ctest_failed failed), real X server" \
     "$xserver_passed of $xserver_total passed ($xserver_failed failed)"
[ "$verdict" = passed ]
