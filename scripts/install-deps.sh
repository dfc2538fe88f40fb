#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing; with
# "package", also the tools that build and check the project's own Debian
# packages (scripts/check-package.sh).
set -euo pipefail
packages=(g++ clang clang-format libclang-rt-14-dev cmake ninja-build pkg-config qt6-base-dev libgtest-dev libbenchmark-dev libicu-dev fonts-dejavu-core)
# The golden pages in the world's scripts.
packages+=(fonts-noto-core fonts-noto-cjk)
# The end-to-end tests: a real X server and its input, its clipboard, and a real
# accessibility client on its own session bus.
packages+=(xvfb xdotool xclip dbus dbus-x11 at-spi2-core python3-pyatspi)
# PDFs read back as text (pdftotext, pdfinfo).
packages+=(poppler-utils)
# A real screen reader reading the demo with the caret, speaking to a dummy output.
packages+=(orca speech-dispatcher)
if [ "${1:-}" = package ]; then
  packages+=(debhelper devscripts lintian dpkg-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
