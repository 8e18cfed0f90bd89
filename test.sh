#!/usr/bin/env bash
# Installs what is missing, checks formatting, builds, and runs every test:
# once in a normal build, once with the address and undefined-behaviour
# sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh --tests

mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find tape eval store commands dispatch app tools desktop tests -name '*.cpp' -o -name '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "Some files are not formatted; run: clang-format -i \$(git ls-files '*.cpp' '*.h')"
  exit 1
fi

scripts/check-layers

export QT_QPA_PLATFORM=offscreen
# A build folder that ./run.sh set up before the tests' packages were there
# is told to build the tests now.
scripts/build.sh build -DPENNYROW_TESTS=ON
(cd build && ctest --output-on-failure -j"$(nproc)")

scripts/build.sh build-sanitize -DPENNYROW_TESTS=ON -DPENNYROW_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
# Leaks are checked; the few of other libraries that are not counted are in
# tests/sanitize/lsan.supp, each with its reason.
(cd build-sanitize &&
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1 \
  LSAN_OPTIONS=suppressions=$PWD/../tests/sanitize/lsan.supp:print_suppressions=0 \
  ctest --output-on-failure -j"$(nproc)" --label-exclude once)

# The package's round trip installs it into /usr for real and removes it
# again: only as root, and never over a pennyrow package already installed.
if [ "$(id -u)" -ne 0 ]; then
  echo "scripts/check-deb skipped: installing the package needs root"
elif dpkg-query -W -f='${Status}' pennyrow 2>/dev/null | grep -q "install ok installed"; then
  echo "scripts/check-deb skipped: a pennyrow package is installed on this machine"
else
  scripts/check-deb
fi
