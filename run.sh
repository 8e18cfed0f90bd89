#!/usr/bin/env bash
# Installs what is missing, builds the window program, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# Only the window and its sounds: the tests build in ./test.sh.
scripts/build.sh build -- pennyrow made_waves
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "pennyrow: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); built in build/bin/."
  exit 1
fi
exec build/bin/pennyrow
