#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages that building Lumbra needs ("play"), those
# its tests and benchmarks need as well ("test"), and for the hardened run of
# tools/test-hardened.sh also clang with its sanitizer and libFuzzer runtimes
# ("hardened"). Run as root.
set -euo pipefail

build_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6-dev qt6-qpa-plugins
  libcurl4-openssl-dev libfontconfig-dev
  zlib1g-dev
  libgmime-3.0-dev libicu-dev libqt6sql6-sqlite
  # The sound module: the sound server's client and the sound reader.
  libpulse-dev libsndfile1-dev
  fonts-dejavu-core
  # The faces the dialogs are laid out for: metric twins of the old Windows fonts.
  fonts-liberation
  # lupdate and lrelease for the game's translations (qt6-tools-dev has
  # their CMake functions), Qt's own texts (standard buttons, the file
  # dialog) in the player's language, and msgfmt for the desktop entry's.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n gettext
)
test_packages=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xdotool x11-apps x11-utils imagemagick
  dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi
  # The screen reader a blind player uses, heard through its debug log.
  orca
  # A sound server of the tests' own, and its recorder; the tests start it
  # on a socket of their own. (On a desktop whose sound runs through
  # PipeWire, the package's user service may want switching off.)
  pulseaudio pulseaudio-utils
  python3 python3-aiosmtpd openssl
  libqt6sql6-psql postgresql postfix nginx-light
  desktop-file-utils appstream dpkg-dev file
  lintian man-db reuse
)
hardened_packages=(
  clang libclang-rt-14-dev
)

packages=("${build_packages[@]}")
case "${1:-play}" in
  test) packages+=("${test_packages[@]}") ;;
  hardened) packages+=("${test_packages[@]}" "${hardened_packages[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
