#!/usr/bin/env bash
# Installs the Debian packages Pennyrow builds and runs with, only those that
# are missing, so a second run is quick. Needs root (or sudo) when anything
# is missing. Extra package names given as arguments are installed the same
# way (scripts/bench passes its own list).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format ccache
  qt6-base-dev libgl-dev qt6-qpa-plugins qt6-svg-dev
  # Native Wayland for the window, where the desktop runs Wayland.
  qt6-wayland
  libgtest-dev
  libsndfile1-dev libpulse-dev
  pulseaudio pulseaudio-utils sox
  fonts-liberation2 fontconfig
  desktop-file-utils appstream strace dpkg-dev file
  # The accessibility tests: an X server, the AT-SPI bus, pyatspi, and
  # xdotool to give the window the keyboard and type into it.
  xvfb libxcb-cursor0 dbus dbus-bin at-spi2-core
  python3 python3-gi python3-pyatspi gir1.2-atspi-2.0 xdotool
  # The colours under GTK's own theme, as GNOME hands it to Qt.
  qt6-gtk-platformtheme
  # The window on native Wayland: headless compositors (sway draws the title
  # bars, weston leaves them to the program) and a typist for them.
  sway wtype weston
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
