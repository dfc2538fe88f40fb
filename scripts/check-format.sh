#!/usr/bin/env bash
# Checks the C++ lines a change touches against .clang-format, with Debian's
# clang-format: the lines changed since FORMAT_BASE, by default where the branch
# and main last met (on main itself, nothing has changed; without a main
# branch, the last commit). Prints the reformatting it wants and fails when
# there is any; lines a change does not touch are left as they are.
#   bash scripts/check-format.sh
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format-diff-14 >/dev/null || bash scripts/install-deps.sh
# Without a main branch (a bare checkout of one commit), the last commit's lines.
base="${FORMAT_BASE:-$(git merge-base HEAD main 2>/dev/null || git rev-parse HEAD~1)}"
wanted="$(git diff -U0 --no-color "$base" -- '*.cpp' '*.h' | clang-format-diff-14 -p1)"
if [ -n "$wanted" ]; then
  printf '%s\n' "$wanted"
  echo "check-format: the lines above are not formatted as .clang-format says (clang-format -i FILE, or fix them by hand)" >&2
  exit 1
fi
echo "check-format: the changed lines since $(git rev-parse --short "$base") are formatted"
