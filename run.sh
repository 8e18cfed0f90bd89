#!/usr/bin/env bash
# Installs what building and running the window needs (nothing of the tests'),
# builds the window program, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# Only the program and what installing it takes: the tests build in ./test.sh.
scripts/build.sh build -- pennyrow
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "pennyrow: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); built in build/bin/."
  exit 1
fi
exec build/bin/pennyrow "$@"
