#!/usr/bin/env bash
# Installs what is missing, checks formatting, builds, and runs every test:
# once in a normal build, once with the address and undefined-behaviour
# sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh

mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find tape eval totals store commands dispatch app tools desktop tests -name '*.cpp' -o -name '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "Some files are not formatted; run: clang-format -i \$(git ls-files '*.cpp' '*.h')"
  exit 1
fi

scripts/check-layers

export QT_QPA_PLATFORM=offscreen
scripts/build.sh build
(cd build && ctest --output-on-failure -j"$(nproc)")

scripts/build.sh build-sanitize -DPENNYROW_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
# Leaks are checked; the few of other libraries that are not counted are in
# tests/sanitize/lsan.supp, each with its reason.
(cd build-sanitize &&
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1 \
  LSAN_OPTIONS=suppressions=$PWD/../tests/sanitize/lsan.supp:print_suppressions=0 \
  ctest --output-on-failure -j"$(nproc)")
