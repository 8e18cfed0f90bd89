#!/usr/bin/env bash
# Configures and builds into DIR (default build/) with any extra CMake
# options; targets named after "--" build only those, else everything.
# Options given for a folder that is already configured are applied to it.
#   scripts/build.sh build-sanitize -DPENNYROW_SANITIZE=ON
#   scripts/build.sh build -- pennyrow made_waves
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  options+=("$1")
  shift
done
[ $# -gt 0 ] && shift
targets=()
for t in "$@"; do
  targets+=(--target "$t")
done
# Without new options an existing folder is left to the build itself, which
# configures again whenever a CMakeLists.txt has changed.
if [ ! -f "$dir/build.ninja" ] || [ ${#options[@]} -gt 0 ]; then
  cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
fi
cmake --build "$dir" "${targets[@]}" -- -j"$(nproc)"
