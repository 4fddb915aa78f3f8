#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need.
# Only missing packages are installed, so a prepared machine skips apt entirely.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libpugixml-dev
  libgsf-1-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libjpeg62-turbo-dev
  openjdk-17-jdk-headless
  libx11-dev libx11-xcb-dev libxcb1-dev
  libbenchmark-dev
  clang libclang-rt-14-dev
  ffmpeg python3-olefile xvfb xauth
  fonts-dejavu-core
  qt6-translations-l10n qt6-l10n-tools
  desktop-file-utils shared-mime-info libglib2.0-bin
  dpkg-dev lintian appstream x11-utils
  at-spi2-core python3-pyatspi dbus
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
