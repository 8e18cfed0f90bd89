#!/usr/bin/env bash
# The release is named alike wherever it is named: the program's --version,
# the Debian changelog's latest entry, the manual page, the metainfo's
# release, and the copyright year in the licence, the package's copyright
# file and --version. A release that forgets one of them fails here.
#
# Usage: release-test.sh SOURCE_DIR VERSION DATE PROGRAM
set -uo pipefail
src=$1 version=$2 date=$3 program=$4
year=${date:0:4}

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

out=$(env -u DISPLAY "$program" --version)
[ "$(sed -n 1p <<<"$out")" = "pennyrow $version" ] || fail "--version says '$(sed -n 1p <<<"$out")'"
grep -qx "Copyright (C) $year The Pennyrow developers" <<<"$out" || fail "--version: no copyright $year"

changelog=$src/desktop/changelog
[ "$(head -1 "$changelog")" = "pennyrow ($version) unstable; urgency=medium" ] ||
    fail "the changelog's latest entry is '$(head -1 "$changelog")'"
stamp=$(grep -m1 '^ -- ' "$changelog" | sed 's/^ -- .*>  //')
[ "$(date -u -d "$stamp" +%F 2>/dev/null)" = "$date" ] ||
    fail "the changelog's latest entry is dated '$stamp', not $date"

grep -qx ".TH PENNYROW 1 $date \"Pennyrow $version\" \"User Commands\"" "$src/doc/pennyrow.1" ||
    fail "the manual page's title line is '$(grep -m1 '^\.TH' "$src/doc/pennyrow.1")'"

metainfo=$src/desktop/org.pennyrow.Pennyrow.metainfo.xml
grep -q "<release version=\"$version\" date=\"$date\"" "$metainfo" || fail "the metainfo has no release $version of $date"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metainfo names no project licence"

grep -qE "^Copyright \(c\) ([0-9]{4}-)?$year The Pennyrow developers$" "$src/LICENSE" ||
    fail "LICENSE does not reach $year"
grep -qE "^Copyright: ([0-9]{4}-)?$year The Pennyrow developers$" "$src/desktop/copyright" ||
    fail "the package's copyright file does not reach $year"

if [ $failures -gt 0 ]; then
    echo "$failures release check(s) failed"
    exit 1
fi
echo "release $version of $date named alike everywhere"
