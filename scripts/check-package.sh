#!/usr/bin/env bash
# Installs the built project into a folder of its own and builds hosts from that
# installed package alone: every public header on its own, a one-file host by
# CMake (naming no C++ standard) and by g++ through pkg-config, and the example
# help viewer; each host runs headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
check="$build/package-check"
prefix="$check/prefix"
rm -rf "$check"
cmake --install "$build" --prefix "$prefix" >/dev/null
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
export QT_QPA_PLATFORM=offscreen

# The layout a host expects: nothing but scrivet/ under include, no backend headers.
fail() { echo "check-package: $*" >&2; exit 1; }
[ "$(ls "$prefix/include")" = scrivet ] || fail "include/ holds more than scrivet/"
[ ! -e "$prefix/include/scrivet/platform/qt" ] || fail "the backend's headers are installed"
for folder in platform/base platform/core platform/controls platform/graphics platform/storage platform/forms \
              component component/markup component/items component/reading; do
  [ -f "$prefix/include/scrivet/$folder/$(ls "$root/$folder" | grep -m1 '\.h$')" ] || fail "no headers in $folder"
done

# The icons' glyphs, which the installed renderer takes for a page without its own.
for glyph in sound hidden; do
  cmp -s "$root/glyphs/$glyph" "$prefix/share/scrivet/$glyph" || fail "share/scrivet/$glyph is not installed"
done
printf '%s\n' '{sound=bell.wav} {hidden=text}' >"$check/icons.txt"
"$prefix/bin/scrivet-render" "$check/icons.txt" --dump -o "$check/icons.png" >"$check/icons.dump"
[ "$(grep -c 'glyph=32x16' "$check/icons.dump")" = 2 ] || fail "the installed renderer shows no glyphs"

# Every installed header compiles by itself with only the package's flags.
cflags="$(pkg-config --cflags scrivet)"
(cd "$prefix/include" && find scrivet -name '*.h' | sort) >"$check/headers"
xargs -P "${JOBS:-$(nproc)}" -I{} sh -c "echo '#include <{}>' | g++ $cflags -fsyntax-only -x c++ - || { echo 'check-package: {} does not compile alone' >&2; exit 255; }" \
  <"$check/headers"

# A one-file host, by CMake and by g++ with pkg-config.
cmake -S "$root/examples/first-host" -B "$check/first-host-cmake" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$check/first-host-cmake" -j "${JOBS:-$(nproc)}"
"$check/first-host-cmake/first-host" --screenshot "$check/first-host-cmake.png"
mkdir -p "$check/first-host-pkg-config"
g++ -o "$check/first-host-pkg-config/first-host" "$root/examples/first-host/main.cpp" $(pkg-config --cflags --libs scrivet)
"$check/first-host-pkg-config/first-host" --screenshot "$check/first-host-pkg-config.png"

# The pkg-config commands the README and the markup reference give, typed as a
# newcomer would: in a shell of their own, with nothing exported before.
for doc in README.md docs/markup.md; do
  dir="$check/pkg-config-$(basename "$doc" .md)"
  mkdir -p "$dir"
  cp "$root/examples/first-host/main.cpp" "$dir/"
  commands="$(grep -E '^    .*(PKG_CONFIG_PATH|pkg-config)' "$root/$doc" | sed "s|^    ||; s|/opt/scrivet|$prefix|g")"
  [ -n "$commands" ] || fail "$doc gives no pkg-config command"
  (cd "$dir" && env -u PKG_CONFIG_PATH bash -euc "$commands") || fail "the pkg-config commands of $doc build no host"
  [ -x "$dir/a.out" ] || fail "the pkg-config commands of $doc build no host"
done

# The help viewer: installed with the package, its pages beside it, and built
# again from the package alone.
[ -f "$prefix/share/scrivet-help/pages/index.txt" ] || fail "the help viewer's pages are not installed"
"$prefix/bin/scrivet-help" --help >/dev/null
"$prefix/bin/scrivet-help" "$prefix/share/scrivet-help/pages/index.txt" --screenshot "$check/installed-help.png"
example="$check/helpviewer"
cmake -S "$root/examples/helpviewer" -B "$example" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$example" -j "${JOBS:-$(nproc)}"
"$example/scrivet-help" "$root/examples/helpviewer/pages/viewer.txt#2" --screenshot "$check/helpviewer.png"
