#!/usr/bin/env bash
# Writes the golden pages' layout dumps (tests/pages/*.dump) again from the
# current library, for a change of layout that is meant; review the diff and
# commit it with the change.
#   bash scripts/update-pages.sh [PAGE.txt...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
BUILD_DIR="$build" bash "$root/scripts/build.sh" scrivet-render >/dev/null
pages=("$@")
[ ${#pages[@]} -gt 0 ] || pages=("$root"/tests/pages/*.txt)
for page in "${pages[@]}"; do
  bash "$root/tests/pages/dump-page.sh" "$build/tools/render/scrivet-render" "$page" >"${page%.txt}.dump"
done
git -C "$root" status --short -- tests/pages
