#!/usr/bin/env bash
# Makes the pictures of the markup reference: every "```markup NAME" example in
# docs/markup.md is rendered by scrivet-render into docs/reference/NAME.png,
# with the "```ini settings" block as the settings file and docs/reference/assets
# and the icon glyphs beside the pages. Pictures of examples that no longer
# exist are removed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
BUILD_DIR="$build" bash "$root/scripts/build.sh" scrivet-render
doc="$root/docs/markup.md"
out="$root/docs/reference"
pages="$build/reference"
rm -rf "$pages"
mkdir -p "$pages" "$out"
cp "$out"/assets/* "$pages"/
cp "$root"/glyphs/sound "$root"/glyphs/hidden "$pages"/

# One file per fenced example, named by the fence.
awk -v dir="$pages" '
  /^```markup [a-z0-9_-]+$/ { file = dir "/" $2 ".txt"; next }
  /^```ini settings$/ { file = dir "/settings.ini"; next }
  /^```$/ { if (file) close(file); file = ""; next }
  file { print > file }
' "$doc"

status=0
names=()
for page in "$pages"/*.txt; do
  name="$(basename "$page" .txt)"
  names+=("$name.png")
  grep -q "(reference/$name.png)" "$doc" || { echo "docs/markup.md does not show reference/$name.png"; status=1; }
  code=0
  "$build/tools/render/scrivet-render" "$page" -o "$out/$name.png" --settings "$pages/settings.ini" || code=$?
  case $code in
    0) echo "$name.png" ;;
    1) echo "$name.png (with the messages above)" ;;
    *) echo "$name: the renderer failed"; status=1 ;;
  esac
done
for picture in "$out"/*.png; do
  [[ " ${names[*]} " == *" $(basename "$picture") "* ]] || rm -v "$picture"
done
exit $status
