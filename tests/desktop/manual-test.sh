#!/usr/bin/env bash
# The manual page as man shows it: no warning from the formatter at the
# width a terminal and lintian use, every section a manual page of a program
# has, and every option the program's --help lists.
#
# Usage: manual-test.sh PAGE PROGRAM
set -uo pipefail
page=$1 program=$2

if ! command -v man >/dev/null; then
    echo "SKIP: man is not installed (scripts/deps.sh --tests installs man-db)"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for width in 80 72; do
    LC_ALL=C.UTF-8 MANWIDTH=$width man --warnings -E UTF-8 -l "$page" >"$work/page" 2>"$work/warnings"
    status=$?
    [ $status -eq 0 ] || fail "man -l ended with status $status at $width columns"
    [ ! -s "$work/warnings" ] || fail "warnings at $width columns: $(cat "$work/warnings")"
done

for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS" EXAMPLES; do
    grep -qx "$section" "$work/page" || fail "no section $section"
done
grep -q "pennyrow --print-tape --csv" "$work/page" || fail "no example of --print-tape --csv"

# Every option of --help, short and long, is in the page.
options=$(env -u DISPLAY "$program" --help | grep -oE '^ +(-[a-z], )?--[a-z-]*' | tr ',' ' ')
[ -n "$options" ] || fail "no options read from --help"
for option in $options; do
    grep -qF -- "$option" "$work/page" || fail "the page does not name $option"
done

if [ $failures -gt 0 ]; then
    echo "$failures manual page check(s) failed"
    exit 1
fi
echo "manual page checked: $(echo $options)"
