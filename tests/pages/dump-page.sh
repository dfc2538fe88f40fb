#!/usr/bin/env bash
# Prints a page's layout as the golden pages keep it: the renderer's dump in the
# pinned fonts and the pages' settings file, then any message the page raised.
#   bash dump-page.sh RENDERER PAGE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
renderer="$1"
page="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export FONTCONFIG_FILE="$here/fonts.conf"
export XDG_CACHE_HOME="$scratch/cache"
# A page that needs the box set otherwise names the renderer's options in
# PAGE with .args beside it (for instance --line-limit 0).
options=()
if [ -f "${page%.txt}.args" ]; then read -r -a options <"${page%.txt}.args"; fi
code=0
"$renderer" "$page" --dump --settings "$here/settings.ini" "${options[@]}" \
  >"$scratch/dump" 2>"$scratch/messages" || code=$?
if [ "$code" -ge 2 ]; then
  cat "$scratch/messages" >&2
  echo "dump-page.sh: the renderer failed on $page (exit $code)" >&2
  exit 2
fi
cat "$scratch/dump"
if [ -s "$scratch/messages" ]; then
  echo "messages:"
  cat "$scratch/messages"
fi
