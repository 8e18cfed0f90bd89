#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there: the
# program folder and the link to it, the recordings and the translations'
# catalogues among the shared data,
# the menu entry, icons and metainfo as the desktop's own validators see
# them (and the metainfo's addresses and screenshots, which they cannot
# see offline), the manual page as man finds it, the copyright and changelog, the
# installed program's command line without a display (in German too, from
# the installed catalogue), and that the program started through the link
# finds its recordings and looks for its tape from its own folder.
#
# Usage: install-test.sh BUILD_DIR APP_ID VERSION SOURCE_DIR HOMEPAGE REPOSITORY
set -uo pipefail
build=$1 app_id=$2 version=$3 src=$4 homepage=$5 repository=$6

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

# The layout: one folder for the program and its modules, a relative
# link to the program in bin/, the recordings under share/.
lib=$prefix/lib/pennyrow
waves=$prefix/share/pennyrow/Pnwave
[ -L "$prefix/bin/pennyrow" ] || fail "bin/pennyrow is not a symbolic link"
[ "$(readlink "$prefix/bin/pennyrow")" = "../lib/pennyrow/pennyrow" ] ||
    fail "bin/pennyrow points to '$(readlink "$prefix/bin/pennyrow")', not ../lib/pennyrow/pennyrow"
[ "$(realpath "$prefix/bin/pennyrow")" = "$(realpath "$lib/pennyrow")" ] ||
    fail "bin/pennyrow does not resolve to lib/pennyrow/pennyrow"
[ -f "$lib/pennyrow" ] && [ -x "$lib/pennyrow" ] || fail "lib/pennyrow/pennyrow is not an executable file"
[ -s "$waves/err.wav" ] || fail "share/pennyrow/Pnwave/err.wav is missing or empty"
for wave in "$build"/bin/Pnwave/*.wav; do
    cmp -s "$wave" "$waves/$(basename "$wave")" || fail "wave $(basename "$wave") not installed as built"
done
[ "$(ls "$waves" | wc -l)" -eq "$(ls "$build"/bin/Pnwave/*.wav | wc -l)" ] ||
    fail "share/pennyrow/Pnwave/ holds $(ls "$waves" | xargs)"
# The translations' catalogues beside the recordings, each as built.
translations=$prefix/share/pennyrow/translations
for catalogue in "$build"/bin/translations/*.qm; do
    cmp -s "$catalogue" "$translations/$(basename "$catalogue")" ||
        fail "catalogue $(basename "$catalogue") not installed as built"
done
[ "$(ls "$translations" | xargs)" = "$(cd "$build/bin/translations" && ls *.qm | xargs)" ] ||
    fail "share/pennyrow/translations/ holds $(ls "$translations" | xargs)"
# Only the window program is installed: no driver, tests or build helpers,
# and nothing but the recordings and the translations among the shared data.
[ "$(ls "$prefix/bin")" = "pennyrow" ] || fail "bin/ holds more than pennyrow: $(ls "$prefix/bin" | xargs)"
[ "$(ls "$lib" | xargs)" = "pennyrow pennyrow-print.so pennyrow-sound.so" ] || fail "lib/pennyrow/ holds $(ls "$lib" | xargs)"
[ "$(ls "$prefix/share/pennyrow" | xargs)" = "Pnwave translations" ] || fail "share/pennyrow/ holds $(ls "$prefix/share/pennyrow" | xargs)"

# The manual page where man looks for it, and the licence and changelog.
page=$(MANPATH=$prefix/share/man man -w pennyrow 2>/dev/null)
[ "$page" = "$prefix/share/man/man1/pennyrow.1.gz" ] || fail "man -w pennyrow finds '$page'"
gzip -t "$prefix/share/man/man1/pennyrow.1.gz" 2>/dev/null || fail "the manual page is not gzip data"
MANPATH=$prefix/share/man MANWIDTH=80 man --warnings pennyrow >"$scratch/man" 2>"$scratch/man.err"
[ -s "$scratch/man" ] && [ ! -s "$scratch/man.err" ] || fail "man pennyrow: $(cat "$scratch/man.err")"
grep -q "^Files: \*" "$prefix/share/doc/pennyrow/copyright" || fail "share/doc/pennyrow/copyright is not a copyright file"
zcat "$prefix/share/doc/pennyrow/changelog.gz" 2>/dev/null | head -1 | grep -q "^pennyrow ($version)" ||
    fail "share/doc/pennyrow/changelog.gz does not start with $version"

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
# Pedantic, it may note only the capitals in the app's id, which the menu
# entry's file name must keep; a validator older than AppStream 1.0 does not
# know the <developer> element yet, and says so.
appstreamcli validate --pedantic --no-net "$metainfo" >"$scratch/as-pedantic.log" 2>&1 ||
    fail "appstreamcli validate --pedantic: $(cat "$scratch/as-pedantic.log")"
allowed="P cid-contains-uppercase-letter $app_id"
as_version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
[ "$(printf '%s\n' "$as_version" 1.0 | sort -V | head -1)" = 1.0 ] || allowed+=$'\n'"I unknown-tag developer"
notes=$(sed -nE 's/^([EWIP]): [^ ]+: (.*[^ ]) *$/\1 \2/p' "$scratch/as-pedantic.log")
unexpected=$(grep -vxF -f <(echo "$allowed") <<<"$notes")
[ -z "$unexpected" ] || {
    cat "$scratch/as-pedantic.log"
    fail "appstreamcli validate --pedantic notes: $(xargs <<<"$unexpected")"
}
grep -qxF "P cid-contains-uppercase-letter $app_id" <<<"$notes" ||
    fail "appstreamcli validate --pedantic did not read the app's id: $(cat "$scratch/as-pedantic.log")"
python3 "$(dirname "$0")/metainfo-check.py" "$metainfo" "$src" "$homepage" "$repository" "$version" \
    >"$scratch/meta.log" 2>&1 || fail "the metainfo: $(cat "$scratch/meta.log")"
grep -qx "Exec=pennyrow %F" "$desktop" && [ -e "$prefix/bin/pennyrow" ] || fail "the menu entry does not run bin/pennyrow"
grep -qx "Icon=$app_id" "$desktop" || fail "the menu entry's Icon= is not $app_id"

# The tape's file type: its package among the shared data, read by the
# desktop's own database, a .tape file found to be of it, and the menu entry
# the program that opens it. The databases are made in a copy of the
# prefix's shared data, and the desktop asked under private folders alone.
mime=$prefix/share/mime/packages/$app_id.xml
mime_icon=$prefix/share/icons/hicolor/scalable/mimetypes/application-x-pennyrow-tape.svg
[ -s "$mime" ] && [ -s "$mime_icon" ] || fail "the tape's file type or its icon is not installed"
xmllint --noout "$mime" 2>"$scratch/xmllint.log" || fail "the file type: $(cat "$scratch/xmllint.log")"
grep -qx "MimeType=application/x-pennyrow-tape;" "$desktop" || fail "the menu entry opens no tapes"
mkdir -p "$scratch/desk/home" "$scratch/desk/config"
cp -r "$prefix/share" "$scratch/desk/share"
update-mime-database "$scratch/desk/share/mime" >"$scratch/umd.log" 2>&1 ||
    fail "update-mime-database: $(cat "$scratch/umd.log")"
update-desktop-database "$scratch/desk/share/applications" >"$scratch/udd.log" 2>&1 ||
    fail "update-desktop-database: $(cat "$scratch/udd.log")"
printf '5\r\n1\r\n0\r\n12.50\r\n12.5\r\n12.5\r\n' >"$scratch/desk/rent.tape"
desk() { env -i PATH="$PATH" HOME="$scratch/desk/home" XDG_CONFIG_HOME="$scratch/desk/config" \
    XDG_DATA_HOME="$scratch/desk/home/.local/share" XDG_DATA_DIRS="$scratch/desk/share" \
    XDG_CURRENT_DESKTOP=GNOME "$@"; }
type=$(desk xdg-mime query filetype "$scratch/desk/rent.tape" 2>&1)
[ "$type" = "application/x-pennyrow-tape" ] || fail "xdg-mime finds a .tape file to be '$type'"
opener=$(desk xdg-mime query default application/x-pennyrow-tape 2>&1)
[ "$opener" = "$app_id.desktop" ] || fail "xdg-mime opens a tape with '$opener'"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

# The command line answers without a display (command-line-test.sh tries it
# case by case on the build's program).
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    LANG=C.UTF-8 "$prefix/bin/pennyrow" "$@" >"$scratch/out" 2>"$scratch/err"; }
run --version
status=$?
[ $status -eq 0 ] && [ "$(head -1 "$scratch/out")" = "pennyrow $version" ] && [ ! -s "$scratch/err" ] ||
    fail "--version: status $status, printed '$(cat "$scratch/out" "$scratch/err")'"
run --help
status=$?
[ $status -eq 0 ] && grep -q "^Usage: pennyrow" "$scratch/out" || fail "--help: status $status"
# Started through the link, it finds its translations under share/ too.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$prefix/bin/pennyrow" --help >"$scratch/out" 2>&1
grep -q "^Aufruf: pennyrow" "$scratch/out" ||
    fail "--help under LANG=de_DE.UTF-8 did not find share/pennyrow/translations: $(head -1 "$scratch/out")"
run --bogus
status=$?
[ $status -eq 2 ] && [ ! -s "$scratch/out" ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] ||
    fail "--bogus: status $status, printed '$(cat "$scratch/out" "$scratch/err")'"
# Without options and without a display, the window says so in one line.
run
status=$?
[ $status -eq 1 ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "no display: status $status"

# Started through the link, the program finds its recordings under share/
# from its own folder, and looks for its tape in lib/pennyrow/, not in bin/.
# A tape beside the program is read whether the program keeps its tape there
# or in the data folder, which here is empty.
printf '5\n1\n-1\n' >"$lib/Pennyr20.txt"
mkdir -p "$scratch/data"
XDG_DATA_HOME=$scratch/data QT_QPA_PLATFORM=offscreen \
    strace -f -qq -e trace=openat,access,faccessat,faccessat2 -o "$scratch/trace" "$prefix/bin/pennyrow" >/dev/null 2>&1 &
trace_pid=$!
for _ in $(seq 300); do
    grep -q "openat(AT_FDCWD, \"$lib/Pennyr20.txt\", O_RDONLY[^)]*) = [0-9]" "$scratch/trace" 2>/dev/null &&
        break
    kill -0 "$trace_pid" 2>/dev/null || break
    sleep 0.1
done
program_pid=$(awk 'NR == 1 { print $1 }' "$scratch/trace" 2>/dev/null)
[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
wait "$trace_pid" 2>/dev/null
trace_pid="" program_pid=""
grep -q "openat(AT_FDCWD, \"$lib/Pennyr20.txt\", O_RDONLY[^)]*) = [0-9]" "$scratch/trace" ||
    fail "started through the link, the program did not read lib/pennyrow/Pennyr20.txt: $(grep Pennyr20 "$scratch/trace")"
grep -qE "access(at2?)?\(([A-Z_]+, )?\"$waves\", F_OK(, 0)?\) = 0" "$scratch/trace" ||
    fail "started through the link, the program did not find share/pennyrow/Pnwave: $(grep Pnwave "$scratch/trace")"

if [ $failures -gt 0 ]; then
    echo "$failures install check(s) failed"
    exit 1
fi
echo "install into $prefix checked"
