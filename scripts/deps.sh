#!/usr/bin/env bash
# Installs the Debian packages Pennyrow needs, only those that are missing, so
# a second run is quick. Needs root (or sudo) when anything is missing.
#
#   scripts/deps.sh               what building and running the window needs (./run.sh)
#   scripts/deps.sh --tests       that, and what the tests need besides (./test.sh)
#   scripts/deps.sh [--tests] NAME...   these packages as well (scripts/bench, check-deb)
#   scripts/deps.sh --list [--tests]    print the list, one package a line
#
# When another package manager holds apt's lock (an automatic update on a
# new machine's first boot), it waits for it, up to five minutes.
set -euo pipefail

# Building and running the window: one package a line.
window_packages=(
  cmake
  ninja-build
  g++
  pkg-config
  ccache # both builds compile through it, so a fresh clone builds from the cache
  qt6-base-dev
  libgl-dev # Qt's CMake files look for OpenGL
  qt6-qpa-plugins # the display plugins
  libsndfile1-dev
  libpulse-dev
  fonts-liberation2
  fontconfig
  qt6-wayland # native Wayland, where the desktop runs Wayland
  # The translations: lupdate and lrelease, and the CMake files that run them.
  qt6-l10n-tools
  qt6-tools-dev
)

# The tests, besides the window's packages: one package a line.
test_packages=(
  clang-format
  libgtest-dev
  qt6-svg-dev
  # The sound tests' private sound server, and what reads what it played.
  pulseaudio
  pulseaudio-utils
  sox
  # The install test's validators and tracer; the manual page's reader.
  desktop-file-utils
  appstream
  # The tape's file type as the desktop finds it after an install.
  shared-mime-info
  xdg-utils
  strace
  man-db
  # The accessibility tests: an X server, the AT-SPI bus, pyatspi, and
  # xdotool to give the window the keyboard and type into it.
  xvfb
  libxcb-cursor0
  dbus
  dbus-bin
  at-spi2-core
  python3
  python3-gi
  python3-pyatspi
  gir1.2-atspi-2.0
  xdotool
  # The colours under GTK's own theme, as GNOME hands it to Qt.
  qt6-gtk-platformtheme
  # GNOME's text scaling as the window reads it, through gsettings.
  libglib2.0-bin
  gsettings-desktop-schemas
  # The window on native Wayland: headless compositors (sway draws the title
  # bars, weston leaves them to the program) and a typist for them.
  sway
  wtype
  weston
  # Big rationals for the reference the evaluator is held to.
  libgmp-dev
  # The printed tape's PDF, read back as text.
  poppler-utils
  # The screen-reader test: Orca, speaking through speech-dispatcher's dummy
  # output into libao's null device (the audio plugins bring libao).
  orca
  speech-dispatcher
  speech-dispatcher-audio-plugins
  # The window manager the screen-reader test runs under, as a desktop has
  # one: it gives the window the keyboard back when a box closes.
  openbox
)

list=false
packages=("${window_packages[@]}")
while [ $# -gt 0 ]; do
  case $1 in
    --list) list=true ;;
    --tests) packages+=("${test_packages[@]}") ;;
    *) packages+=("$1") ;;
  esac
  shift
done

if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -gt 0 ] || exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# apt waits for dpkg's lock by itself when told to; the lock on its package
# lists it only reports, and with_package_lock waits for that.
. "$(dirname "$0")/apt-lock.sh"
apt_get() {
  with_package_lock $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=60 "$@"
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
