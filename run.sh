#!/usr/bin/env bash
# Installs what is missing, builds, and starts the calculator window.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "pennyrow: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); built in build/bin/."
  exit 1
fi
exec build/bin/pennyrow
