#!/usr/bin/env bash
# Times scrivet-render on pages of real text: the licence texts Debian ships in
# /usr/share/common-licenses, once, twice and eight times over. For each page:
# the words, then wall time and peak memory (from /usr/bin/time -v) of a dump and
# of a picture of the page's top 32,767 pixels.
#   bash scripts/render-figures.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
BUILD_DIR="$build" bash "$root/scripts/build.sh" scrivet-render >/dev/null
renderer="$build/tools/render/scrivet-render"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for licence in /usr/share/common-licenses/*; do
  [ -L "$licence" ] || cat "$licence"
done >"$work/page-1.txt"
for times in 2 8; do
  for _ in $(seq "$times"); do cat "$work/page-1.txt"; done >"$work/page-$times.txt"
done

# Wall seconds and peak megabytes of one run.
measure() {
  /usr/bin/time -v "$@" >/dev/null 2>"$work/time" || true
  local wall kb
  wall="$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time")"
  kb="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")"
  # m:ss.cc (or h:mm:ss) as seconds
  printf '%s s, %d MB' "$(awk -F: '{ s = 0; for (i = 1; i <= NF; ++i) s = s * 60 + $i; printf "%.2f", s }' <<<"$wall")" \
    $((kb / 1024))
}

printf '| page | words | --dump | picture, --height 32767 |\n|---|---|---|---|\n'
for times in 1 2 8; do
  page="$work/page-$times.txt"
  printf '| licences x%d | %d | %s | %s |\n' "$times" "$(wc -w <"$page")" \
    "$(measure "$renderer" "$page" --dump)" \
    "$(measure "$renderer" "$page" --height 32767 -o "$work/page-$times.png")"
done
