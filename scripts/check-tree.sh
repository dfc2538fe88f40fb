#!/usr/bin/env bash
# Keeps the layers of the tree apart, by what each file includes:
#   component/items/    the page's items: never markup/ nor reading/
#   component/markup/   the content pass and commands: never reading/
#   component/reading/  selection, find, keys, the reader: never markup/
#   platform/base/      the vocabulary: only other vocabulary headers of ours
# Prints every include that breaks a rule; fails when there is one.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
broken=0
check() {  # folder, pattern of includes it must not have, the rule in words
  local folder="$1" forbidden="$2" rule="$3" hits
  hits="$(grep -rnE "#include <scrivet/($forbidden)" "$folder" || true)"
  if [ -n "$hits" ]; then
    echo "$rule:"
    echo "$hits"
    broken=1
  fi
}
check component/items 'component/markup/|component/reading/' "items include neither markup/ nor reading/"
check component/markup 'component/reading/' "markup/ does not include reading/"
check component/reading 'component/markup/' "reading/ does not include markup/"
check platform/base 'component/|platform/(core|controls|graphics|storage|forms|qt)/' "platform/base/ includes only platform/base/"
if [ "$broken" -eq 0 ]; then echo "Tree rules hold."; fi
exit "$broken"
