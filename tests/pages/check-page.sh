#!/usr/bin/env bash
# A golden page's test: lays PAGE out and compares it with its committed dump
# (PAGE with .dump), or with the layout of OTHER when the two must give the same page.
#   bash check-page.sh RENDERER PAGE [OTHER]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
renderer="$1"
page="$2"
other="${3:-}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
bash "$here/dump-page.sh" "$renderer" "$page" >"$scratch/actual"
if [ -n "$other" ]; then
  bash "$here/dump-page.sh" "$renderer" "$other" >"$scratch/expected"
  expected_name="$(basename "$other")"
else
  expected="${page%.txt}.dump"
  if [ ! -f "$expected" ]; then
    echo "no dump for $(basename "$page"): write it with bash scripts/update-pages.sh"
    exit 1
  fi
  cp "$expected" "$scratch/expected"
  expected_name="$(basename "$expected") (committed)"
fi
if ! diff -u --label "$expected_name" --label "$(basename "$page") (laid out now)" \
     "$scratch/expected" "$scratch/actual"; then
  if [ -z "$other" ]; then
    echo "The layout of $(basename "$page") changed. If the change is meant, write the dumps again"
    echo "with bash scripts/update-pages.sh and commit them with the change."
  else
    echo "$(basename "$page") and $(basename "$other") must give the same page."
  fi
  exit 1
fi
