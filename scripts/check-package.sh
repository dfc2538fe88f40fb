#!/usr/bin/env bash
# Builds the project by the README's install route (a plain configure: the
# libraries for release, no test or benchmark), installs it into a folder of its
# own and builds hosts from that installed package alone: every public header on
# its own, a host that includes an internal header (which must fail), a one-file
# host by CMake (naming no C++ standard) and by g++ through pkg-config, and the
# example help viewer; each host runs headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
jobs="${JOBS:-$(nproc)}"
check="$build/package-check"
rm -rf "$check"
mkdir -p "$check"
export QT_QPA_PLATFORM=offscreen
fail() { echo "check-package: $*" >&2; exit 1; }
# Runs a build step with its output in a log, shown when the step fails.
logged() {
  local log="$1"
  shift
  "$@" >"$log" 2>&1 || { tail -n 40 "$log" >&2; fail "failed: $*"; }
}

# The install route, into $check/NAME/prefix; its build folder is kept beside the
# project's build so a second run builds only what changed.
install_route() {
  local name="$1"
  shift
  local route="$build/package-$name"
  # Installed where it was configured for, so the library's glyph folder is the package's.
  cmake -S "$root" -B "$route" -G Ninja -DCMAKE_INSTALL_PREFIX="$check/$name/prefix" "$@" >"$check/$name-configure.log"
  # Nothing of the tests or the benchmarks is configured, nor looked for.
  ! grep -Eq '^(GTest_DIR|benchmark_DIR|SCRIVET_BUILD_(TESTS|BENCH)):.*=(ON|/)' "$route/CMakeCache.txt" \
    || fail "the install route configures tests or benchmarks"
  grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$route/CMakeCache.txt" || fail "the install route does not build for release"
  logged "$check/$name-build.log" cmake --build "$route" -j "$jobs"
  cmake --install "$route" >/dev/null
}

# What a host finds in an installed package: its layout, the glyphs the renderer
# shows, a one-file host by CMake and by pkg-config, the documents' pkg-config
# commands and the help viewer.
check_package() {
  local name="$1" prefix="$check/$1/prefix" out="$check/$1"
  local -x PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
  # A host built by hand finds a shared libscrivet where the package put it.
  local -x LD_LIBRARY_PATH="$prefix/lib"

  # Nothing but scrivet/ under include, and in it the public headers alone.
  [ "$(ls "$prefix/include")" = scrivet ] || fail "include/ holds more than scrivet/"
  (cd "$prefix/include/scrivet" && find . -name '*.h' | sed 's|^\./||' | sort) >"$out/installed-headers"
  diff -u "$check/public-headers" "$out/installed-headers" || fail "the installed headers are not the public ones"

  # The icons' glyphs, which the installed renderer takes for a page without its own.
  for glyph in sound hidden; do
    cmp -s "$root/glyphs/$glyph" "$prefix/share/scrivet/$glyph" || fail "share/scrivet/$glyph is not installed"
  done
  printf '%s\n' '{sound=bell.wav} {hidden=text}' >"$out/icons.txt"
  "$prefix/bin/scrivet-render" "$out/icons.txt" --dump -o "$out/icons.png" >"$out/icons.dump"
  [ "$(grep -c 'glyph=32x16' "$out/icons.dump")" = 2 ] || fail "the installed renderer shows no glyphs"

  # A one-file host, by CMake and by g++ with pkg-config.
  cmake -S "$root/examples/first-host" -B "$out/first-host-cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    >"$out/first-host-configure.log"
  logged "$out/first-host-cmake.log" cmake --build "$out/first-host-cmake" -j "$jobs"
  "$out/first-host-cmake/first-host" --screenshot "$out/first-host-cmake.png" | tee "$out/first-host.out"

  # The glyph folder, as the library, the CMake package and scrivet.pc name it.
  local glyphs="$prefix/share/scrivet"
  grep -qF "glyphs from $glyphs" "$out/first-host.out" || fail "InstalledGlyphFolder() does not name $glyphs"
  grep -qF "Scrivet's glyph folder: $glyphs" "$out/first-host-configure.log" || fail "SCRIVET_GLYPH_DIR is not $glyphs"
  [ "$(realpath "$(pkg-config --variable=glyphdir scrivet)")" = "$(realpath "$glyphs")" ] \
    || fail "scrivet.pc's glyphdir is not $glyphs"
  mkdir -p "$out/first-host-pkg-config"
  g++ -o "$out/first-host-pkg-config/first-host" "$root/examples/first-host/main.cpp" $(pkg-config --cflags --libs scrivet)
  "$out/first-host-pkg-config/first-host" --screenshot "$out/first-host-pkg-config.png"

  # The pkg-config commands the README and the markup reference give, typed as a
  # newcomer would: in a shell of their own, with nothing exported before.
  for doc in README.md docs/markup.md; do
    local dir="$out/pkg-config-$(basename "$doc" .md)"
    mkdir -p "$dir"
    cp "$root/examples/first-host/main.cpp" "$dir/"
    local commands
    commands="$(grep -E '^    .*(PKG_CONFIG_PATH|pkg-config)' "$root/$doc" | sed "s|^    ||; s|/opt/scrivet|$prefix|g")"
    [ -n "$commands" ] || fail "$doc gives no pkg-config command"
    (cd "$dir" && env -u PKG_CONFIG_PATH bash -euc "$commands") || fail "the pkg-config commands of $doc build no host"
    [ -x "$dir/a.out" ] || fail "the pkg-config commands of $doc build no host"
  done

  # The help viewer: installed with the package, its pages beside it, and built
  # again from the package alone.
  [ -f "$prefix/share/scrivet-help/pages/index.txt" ] || fail "the help viewer's pages are not installed"
  "$prefix/bin/scrivet-help" --help >/dev/null
  "$prefix/bin/scrivet-help" "$prefix/share/scrivet-help/pages/index.txt" --screenshot "$out/installed-help.png"
  cmake -S "$root/examples/helpviewer" -B "$out/helpviewer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  logged "$out/helpviewer.log" cmake --build "$out/helpviewer" -j "$jobs"
  "$out/helpviewer/scrivet-help" "$root/examples/helpviewer/pages/viewer.txt#2" --screenshot "$out/helpviewer.png"
}

# The public headers, as cmake/public_headers.cmake lists them.
grep -oE '^ +(component|platform)/[a-z_/]+\.h' "$root/cmake/public_headers.cmake" | sed 's/^ *//' | sort >"$check/public-headers"
[ -s "$check/public-headers" ] || fail "cmake/public_headers.cmake lists no header"

# What the public headers declare is what a shared libscrivet exports.
python3 "$root/scripts/mark-exports.py" || fail "public declarations without SCRIVET_API"

install_route static
check_package static
install_route shared -DBUILD_SHARED_LIBS=ON
check_package shared

# The shared library: one libscrivet with a versioned soname, exporting the
# public interface and none of the plumbing; the hosts load it.
library="$(readlink -f "$check/shared/prefix/lib/libscrivet.so")"
soname="$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')"
[ "$soname" = libscrivet.so.0 ] || fail "libscrivet's soname is '$soname'"
[ ! -e "$check/shared/prefix/lib/libscrivet_component.a" ] || fail "the shared package installs the static libraries"
nm -DC --defined-only "$library" >"$check/shared/exports"
grep -q 'scrivet::TScrivet::SetContents()' "$check/shared/exports" || fail "libscrivet does not export TScrivet"
! grep -E 'scrivet::(TContentPass|PlaceWord|ExpandTemplate|TWordTable|PageText)\b' "$check/shared/exports" \
  || fail "libscrivet exports the plumbing above"
for host in first-host-cmake/first-host first-host-pkg-config/first-host; do
  LD_LIBRARY_PATH="$check/shared/prefix/lib" ldd "$check/shared/$host" | grep -q 'libscrivet\.so\.0 => /' \
    || fail "$host does not load libscrivet.so.0"
done
for kind in static shared; do
  echo "check-package: the first host, $kind: $(stat -c %s "$check/$kind/first-host-cmake/first-host") bytes"
done

# Every installed header compiles by itself with only the package's flags, and
# a host that includes an internal one does not compile.
prefix="$check/static/prefix"
cflags="$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags scrivet)"
sed 's|^|scrivet/|' "$check/public-headers" |
  xargs -P "$jobs" -I{} sh -c "echo '#include <{}>' | g++ $cflags -fsyntax-only -x c++ - || { echo 'check-package: {} does not compile alone' >&2; exit 255; }"
for internal in component/markup/content_pass.h component/items/place_word.h component/reading/page_text.h \
                platform/core/focus_chain.h platform/qt/window_peer.h; do
  [ -f "$root/$internal" ] || fail "$internal is no longer in the tree: name another internal header here"
  ! echo "#include <scrivet/$internal>" | g++ $cflags -fsyntax-only -x c++ - 2>/dev/null \
    || fail "a host that includes $internal compiles"
done
# The Debian packages, built from a copy of the tree (dpkg-buildpackage writes
# beside the source), then installed by dpkg into a fresh, empty root: the
# packages' own files alone, their dependencies (libc, Qt) taken from this
# system, which must hold them. The first host is built against that root by
# CMake and by pkg-config, and runs with the root's libscrivet.
bash "$root/scripts/install-deps.sh" package
deb="$check/debian"
version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
tree="$deb/scrivet-$version"
mkdir -p "$tree"
(cd "$root" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$tree")
(cd "$tree" && logged "$deb/build.log" env DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b)
debs=()
for package in libscrivet0 libscrivet-dev scrivet-tools; do
  debs+=("$deb/${package}_${version}_$(dpkg --print-architecture).deb")
  [ -f "${debs[-1]}" ] || fail "no $package package was built"
done
echo "check-package: lintian's findings (fixed, or listed in debian/README.lintian):"
lintian --info "$deb"/*.changes | tee "$deb/lintian.log" || true
grep '^E:' "$deb/lintian.log" | grep -vFf <(sed -n 's/^- E: //p' "$root/debian/README.lintian") \
  && fail "lintian reports errors not listed in debian/README.lintian"

fresh="$deb/root"
mkdir -p "$fresh/var/lib/dpkg/info" "$fresh/var/lib/dpkg/updates"
touch "$fresh/var/lib/dpkg/status"
logged "$deb/install.log" dpkg --root="$fresh" --force-depends -i "${debs[@]}"
for package in $(for d in "${debs[@]}"; do dpkg-deb -f "$d" Depends; done | tr ',' '\n' | sed 's/[ (].*//; s/^ *//' | sort -u); do
  case "$package" in libscrivet0) continue ;; esac
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    || fail "the packages depend on $package, which this system lacks"
done
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
(
  export LD_LIBRARY_PATH="$fresh/usr/lib/$multiarch"
  export PKG_CONFIG_PATH="$fresh/usr/lib/$multiarch/pkgconfig"
  out="$deb/hosts"
  mkdir -p "$out"
  cmake -S "$root/examples/first-host" -B "$out/first-host-cmake" -G Ninja -DCMAKE_PREFIX_PATH="$fresh/usr" >/dev/null
  logged "$out/first-host-cmake.log" cmake --build "$out/first-host-cmake"
  "$out/first-host-cmake/first-host" --screenshot "$out/first-host-cmake.png"
  g++ -o "$out/first-host-pkg-config" "$root/examples/first-host/main.cpp" $(pkg-config --cflags --libs scrivet)
  "$out/first-host-pkg-config" --screenshot "$out/first-host-pkg-config.png"
  ldd "$out/first-host-pkg-config" | grep -q "libscrivet.so.0 => $fresh/" || fail "the host does not load the package's libscrivet"
  printf '%s\n' '{sound=bell.wav} {hidden=text}' >"$out/icons.txt"
  "$fresh/usr/bin/scrivet-render" "$out/icons.txt" --dump >"$out/icons.dump"
  [ "$(grep -c 'glyph=32x16' "$out/icons.dump")" = 2 ] || fail "the package's renderer shows no glyphs"
)


echo "check-package: the packages serve their hosts"
