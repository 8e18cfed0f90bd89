#!/usr/bin/env bash
# The release is named alike wherever it is named: the program's --version,
# the Debian changelog's latest entry, the manual page, the metainfo's
# release, and the copyright year in the licence, the package's copyright
# file and --version. Every release the changelog tells of has its release
# in the metainfo, of the same date and with a description of its own, and
# the metainfo tells of no other. The project's addresses in the Debian
# package's files are those the build makes the metainfo's from. A release
# that forgets one of them fails here.
#
# Usage: release-test.sh SOURCE_DIR VERSION DATE PROGRAM HOMEPAGE REPOSITORY
set -uo pipefail
src=$1 version=$2 date=$3 program=$4 homepage=$5 repository=$6
year=${date:0:4}

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

out=$(env -u DISPLAY "$program" --version)
[ "$(sed -n 1p <<<"$out")" = "pennyrow $version" ] || fail "--version says '$(sed -n 1p <<<"$out")'"
grep -qx "Copyright (C) $year The Pennyrow developers" <<<"$out" || fail "--version: no copyright $year"

changelog=$src/debian/changelog
[ "$(head -1 "$changelog")" = "pennyrow ($version) unstable; urgency=medium" ] ||
    fail "the changelog's latest entry is '$(head -1 "$changelog")'"
stamp=$(grep -m1 '^ -- ' "$changelog" | sed 's/^ -- .*>  //')
[ "$(date -u -d "$stamp" +%F 2>/dev/null)" = "$date" ] ||
    fail "the changelog's latest entry is dated '$stamp', not $date"

grep -qx ".TH PENNYROW 1 $date \"Pennyrow $version\" \"User Commands\"" "$src/doc/pennyrow.1" ||
    fail "the manual page's title line is '$(grep -m1 '^\.TH' "$src/doc/pennyrow.1")'"

metainfo=$src/desktop/org.pennyrow.Pennyrow.metainfo.xml.in
grep -q "<release version=\"$version\" date=\"$date\"" "$metainfo" || fail "the metainfo has no release $version of $date"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metainfo names no project licence"

# The changelog's entries, newest first, as VERSION DATE, against the
# metainfo's releases, each with the words of its description.
entries=$(awk '
    /^pennyrow \(/ { v = $2; gsub(/[()]/, "", v) }
    /^ -- / { sub(/^ -- .*>  /, ""); print v "\t" $0 }' "$changelog" |
    while IFS=$'\t' read -r v stamp; do
        echo "$v $(date -u -d "$stamp" +%F 2>/dev/null || echo "bad-date:$stamp")"
    done)
releases=$(python3 - "$metainfo" <<'EOF'
import sys
import xml.etree.ElementTree as ET
for r in ET.parse(sys.argv[1]).getroot().iterfind("releases/release"):
    d = r.find("description")
    words = " ".join("".join(d.itertext()).split()) if d is not None else ""
    print(r.get("version"), r.get("date"), words, sep="\t")
EOF
) || fail "the metainfo does not read as XML"
[ "$(cut -f1,2 <<<"$releases" | tr '\t' ' ')" = "$entries" ] ||
    fail "the metainfo's releases ($(cut -f1,2 <<<"$releases" | tr '\t' ' ' | xargs)) are not the changelog's ($(xargs <<<"$entries"))"
while IFS=$'\t' read -r v d words; do
    [ -n "$v" ] || continue
    [ -n "$words" ] || fail "the metainfo's release $v has no description"
done <<<"$releases"
[ "$(cut -f3 <<<"$releases" | sort | uniq -d)" = "" ] || fail "two of the metainfo's releases have the same description"

grep -qE "^Copyright \(c\) ([0-9]{4}-)?$year The Pennyrow developers$" "$src/LICENSE" ||
    fail "LICENSE does not reach $year"
grep -qE "^Copyright: ([0-9]{4}-)?$year The Pennyrow developers$" "$src/debian/copyright" ||
    fail "the package's copyright file does not reach $year"

# The addresses.
field() { sed -n "s/^$2: *//p" "$1" | head -1; }
[ "$(field "$src/debian/control" Homepage)" = "$homepage" ] ||
    fail "debian/control's Homepage is '$(field "$src/debian/control" Homepage)', not $homepage"
[ "$(field "$src/debian/control" Vcs-Browser)" = "$repository" ] ||
    fail "debian/control's Vcs-Browser is '$(field "$src/debian/control" Vcs-Browser)', not $repository"
[ "$(field "$src/debian/control" Vcs-Git)" = "$repository.git" ] ||
    fail "debian/control's Vcs-Git is '$(field "$src/debian/control" Vcs-Git)', not $repository.git"
[ "$(field "$src/debian/copyright" Source)" = "$repository" ] ||
    fail "debian/copyright's Source is '$(field "$src/debian/copyright" Source)', not $repository"

if [ $failures -gt 0 ]; then
    echo "$failures release check(s) failed"
    exit 1
fi
echo "release $version of $date named alike everywhere"
