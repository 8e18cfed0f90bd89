#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there: the
# one program folder with its wave directory and the link to it, the menu
# entry, icons and metainfo as the desktop's own validators see them, the
# installed program's command line without a display, and that the program
# started through the link looks for its tape in its own folder.
#
# Usage: install-test.sh BUILD_DIR APP_ID VERSION
set -uo pipefail
build=$1 app_id=$2 version=$3

scratch=$(mktemp -d)
prefix=$scratch/prefix
manifest=$build/install_manifest.txt
trace_pid="" program_pid=""
# A real install from this build folder is uninstalled with its manifest, so
# the scratch install must not leave its own in its place.
[ -f "$manifest" ] && cp -p "$manifest" "$scratch/manifest.kept"
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$trace_pid" ] && kill "$trace_pid" 2>/dev/null && wait "$trace_pid" 2>/dev/null
    if [ -f "$scratch/manifest.kept" ]; then
        cp -p "$scratch/manifest.kept" "$manifest"
    else
        rm -f "$manifest"
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

# The layout: one folder for the program, a relative link to it in bin/.
lib=$prefix/lib/pennyrow
[ -L "$prefix/bin/pennyrow" ] || fail "bin/pennyrow is not a symbolic link"
[ "$(readlink "$prefix/bin/pennyrow")" = "../lib/pennyrow/pennyrow" ] ||
    fail "bin/pennyrow points to '$(readlink "$prefix/bin/pennyrow")', not ../lib/pennyrow/pennyrow"
[ "$(realpath "$prefix/bin/pennyrow")" = "$(realpath "$lib/pennyrow")" ] ||
    fail "bin/pennyrow does not resolve to lib/pennyrow/pennyrow"
[ -f "$lib/pennyrow" ] && [ -x "$lib/pennyrow" ] || fail "lib/pennyrow/pennyrow is not an executable file"
[ -s "$lib/Pnwave/err.wav" ] || fail "lib/pennyrow/Pnwave/err.wav is missing or empty"
for wave in "$build"/bin/Pnwave/*.wav; do
    cmp -s "$wave" "$lib/Pnwave/$(basename "$wave")" || fail "wave $(basename "$wave") not installed as built"
done
# Only the window program is installed: no driver, tests or build helpers.
[ "$(ls "$prefix/bin")" = "pennyrow" ] || fail "bin/ holds more than pennyrow: $(ls "$prefix/bin" | xargs)"
[ "$(ls "$lib" | xargs)" = "Pnwave pennyrow pennyrow-sound.so" ] || fail "lib/pennyrow/ holds $(ls "$lib" | xargs)"

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
png=$prefix/share/icons/hicolor/32x32/apps/$app_id.png
svg=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg
for f in "$desktop" "$metainfo" "$png" "$svg"; do
    [ -s "$f" ] || fail "${f#"$prefix"/} is missing"
done
# The PNG header's width and height: 32 by 32.
[ "$(od -An -tx1 -j12 -N12 "$png" | tr -d ' \n')" = "494844520000002000000020" ] ||
    fail "the hicolor 32x32 icon is not a 32 x 32 PNG"

# The desktop's validators, and the names that tie the files together.
desktop-file-validate "$desktop" >"$scratch/dfv.log" 2>&1 || {
    cat "$scratch/dfv.log"
    fail "desktop-file-validate"
}
appstreamcli validate --no-net "$metainfo" >"$scratch/as.log" 2>&1 || {
    cat "$scratch/as.log"
    fail "appstreamcli validate"
}
grep -qx "Exec=pennyrow" "$desktop" && [ -e "$prefix/bin/pennyrow" ] || fail "the menu entry does not run bin/pennyrow"
grep -qx "Icon=$app_id" "$desktop" || fail "the menu entry's Icon= is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

# The command line answers without a display.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/pennyrow" "$@" \
    >"$scratch/out" 2>"$scratch/err"; }
run --version
status=$?
[ $status -eq 0 ] && [ "$(cat "$scratch/out")" = "pennyrow $version" ] && [ ! -s "$scratch/err" ] ||
    fail "--version: status $status, printed '$(cat "$scratch/out" "$scratch/err")'"
for help in --help -h; do
    run "$help"
    status=$?
    [ $status -eq 0 ] && [ ! -s "$scratch/err" ] || fail "$help: status $status"
    for text in "Usage: pennyrow" "--help" "--version" '$XDG_DATA_HOME/pennyrow/Pennyr20.txt' \
        "~/.local/share/pennyrow/" "beside the program"; do
        grep -qF -- "$text" "$scratch/out" || fail "$help does not say '$text'"
    done
done
# A refused command line: one line on stderr, nothing on stdout, status 2,
# even when a known option comes with it.
refused=("--bogus" "-x" "--versions" "--help=all" "stray" "--version --bogus" "--bogus --help")
for args in "${refused[@]}"; do
    read -ra words <<<"$args"
    run "${words[@]}"
    status=$?
    [ $status -eq 2 ] || fail "'$args': status $status, not 2"
    [ ! -s "$scratch/out" ] || fail "'$args' printed on stdout: $(cat "$scratch/out")"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -q "^pennyrow: " "$scratch/err" ||
        fail "'$args' did not print one 'pennyrow: ' line: $(cat "$scratch/err")"
done
# Without options and without a display, the window says so in one line.
run
status=$?
[ $status -eq 1 ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "no display: status $status"

# Started through the link, the program looks for its tape in lib/pennyrow/,
# the folder its wave directory is formed from, not in bin/. A tape beside the
# program is read whether the program keeps its tape there or in the data
# folder, which here is empty.
printf '5\n1\n-1\n' >"$lib/Pennyr20.txt"
mkdir -p "$scratch/data"
XDG_DATA_HOME=$scratch/data QT_QPA_PLATFORM=offscreen \
    strace -f -qq -e trace=openat -o "$scratch/trace" "$prefix/bin/pennyrow" >/dev/null 2>&1 &
trace_pid=$!
for _ in $(seq 300); do
    grep -q 'Pennyr20\.txt' "$scratch/trace" 2>/dev/null && break
    kill -0 "$trace_pid" 2>/dev/null || break
    sleep 0.1
done
program_pid=$(awk 'NR == 1 { print $1 }' "$scratch/trace" 2>/dev/null)
[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
wait "$trace_pid" 2>/dev/null
trace_pid="" program_pid=""
grep -q "openat(AT_FDCWD, \"$lib/Pennyr20.txt\", O_RDONLY[^)]*) = [0-9]" "$scratch/trace" ||
    fail "started through the link, the program did not read lib/pennyrow/Pennyr20.txt: $(grep Pennyr20 "$scratch/trace")"

if [ $failures -gt 0 ]; then
    echo "$failures install check(s) failed"
    exit 1
fi
echo "install into $prefix checked"
