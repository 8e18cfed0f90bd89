#!/usr/bin/env bash
# Installs the Debian packages Pennyrow builds and runs with, only those that
# are missing, so a second run is quick. Needs root (or sudo) when anything
# is missing. Extra package names given as arguments are installed the same
# way (scripts/bench passes its own list).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev libgl-dev qt6-qpa-plugins qt6-svg-dev
  libgtest-dev
  libsndfile1-dev libpulse-dev
  pulseaudio pulseaudio-utils sox
  fonts-liberation2 fontconfig
  desktop-file-utils appstream strace dpkg-dev file
  # The accessibility tests: an X server, the AT-SPI bus, pyatspi, and
  # xdotool to give the window the keyboard and type into it.
  xvfb libxcb-cursor0 dbus dbus-bin at-spi2-core
  python3 python3-gi python3-pyatspi gir1.2-atspi-2.0 xdotool
  # The screen-reader test: Orca, speaking through speech-dispatcher's dummy
  # output into libao's null device (the audio plugins bring libao).
  orca speech-dispatcher speech-dispatcher-audio-plugins
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
