#!/usr/bin/env bash
# The program's command line, run for real without a display: what each
# option prints and where, its exit status, the one-line refusals, and what
# happens when standard output cannot take what is printed; then the same
# in German, French and Spanish, from the catalogues beside the program.
#
# Usage: command-line-test.sh PROGRAM VERSION TRANSLATIONS_DIR
set -uo pipefail
program=$1 version=$2 translations=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A copy of the program, alone in its folder, so that no portable tape of the
# build tree is printed; the user's tape is in a data folder of its own.
cp "$program" "$scratch/pennyrow"
mkdir -p "$scratch/data/pennyrow"
printf '5\r\n1\r\n1\r\n12*3\r\n36\r\n10.5\r\n10.5\r\n46.5\r\nnote 2: parking, 2 h\r\n' \
    >"$scratch/data/pennyrow/Pennyr20.txt"
# What a window closed before its Record left beside it: one line more.
printf '5\r\n1\r\n2\r\n12*3\r\n36\r\n10.5\r\n10.5\r\n7\r\n7\r\n53.5\r\n' \
    >"$scratch/data/pennyrow/Pennyr20.unrecorded.txt"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# One case a line: the exit status | what standard output starts with (""
# for nothing) | what standard error holds ("" for nothing) | where standard
# output goes (out: a file; full: /dev/full; closed: no descriptor at all) |
# the arguments.
cases=(
    "0|Usage: pennyrow [OPTION]...||out|--help"
    "0|Usage: pennyrow [OPTION]...||out|-h"
    "0|Usage: pennyrow [OPTION]...||out|--help --print-tape --csv"
    "0|pennyrow $version||out|--version"
    "0|  1 12*3                            36||out|--print-tape"
    "0|line,expression,amount||out|--print-tape --csv"
    "0|line,expression,amount||out|--csv --print-tape --"
    "0|  1 12*3||out|-platform offscreen --print-tape"
    "0|  1 12*3                            36               36\n  2 10.5                            10.50            46.50\n  3 7||out|--print-tape --unrecorded"
    "0|line,expression,amount,balance,note\r\n1,12*3,36,36,\r\n2,10.5,10.5,46.5,\r\n3,7,7,53.5,\r\ntotal,3 items,53.5,,\r\n||out|--unrecorded --csv --print-tape"
    "0|||out|--print-tape --pdf $scratch/tape.pdf"
    "0|||out|--print-tape --unrecorded --pdf=$scratch/unrecorded.pdf"
    "1||the PDF could not be written to $scratch/no/such/folder.pdf: No such file or directory|out|--print-tape --pdf $scratch/no/such/folder.pdf"
    "1||the PDF could not be written to /dev/full: No space left on device|out|--print-tape --pdf /dev/full"
    "1||the PDF could not be written to $scratch/data: Is a directory|out|--print-tape --pdf $scratch/data"
    "1||the PDF could not be written to $scratch/data/: Is a directory|out|--print-tape --pdf=$scratch/data/"
    "1||: File name too long|out|--print-tape --pdf $scratch/$(printf 'x%.0s' $(seq 300)).pdf"
    "2||option '--pdf' works only with '--print-tape'|out|--pdf $scratch/x.pdf"
    "2||option '--unrecorded' works only with '--print-tape'|out|--unrecorded"
    "2||option '--pdf' needs a value|out|--print-tape --pdf"
    "2||options '--csv' and '--pdf' do not go together|out|--print-tape --csv --pdf $scratch/x.pdf"
    "2||option '--csv' works only with '--print-tape'|out|--csv"
    "2||unknown option '--bogus'|out|--bogus"
    "2||unknown option '-x'|out|-x"
    "2||unknown option '--versions'|out|--versions"
    "2||option '--help' takes no value|out|--help=all"
    "1||no display to open the window on|out|stray.tape"
    "2||unexpected argument '-'|out|-"
    "2||option '--print-tape' takes one tape file, not 2|out|--print-tape a.tape b.tape"
    "2||option '--add' needs a value|out|--add"
    "0|  1 12*3                            36||out|--print-tape $scratch/data/pennyrow/Pennyr20.txt"
    "0|  1 12*3                            36               36\n  2 10.5                            10.50            46.50\n  3 7||out|--print-tape --unrecorded $scratch/data/pennyrow/Pennyr20.txt"
    "1||the tape file cannot be read: |out|--print-tape --csv $scratch/data"
    "0|||out|--print-tape --pdf $scratch/named.pdf $scratch/data/pennyrow/Pennyr20.txt"
    "3||there are no unrecorded changes|out|--print-tape --unrecorded $scratch/nowhere.tape"
    "0|    Total, 0 items||out|--print-tape $scratch/nowhere.tape"
    "2||unknown option '--bogus'|out|--version --bogus"
    "2||unknown option '--bogus'|out|--bogus --help"
    "1||no display to open the window on|out|-- --help"
    "2||option '-platform' needs a value|out|-platform"
    "2||option '-nograb' takes no value|out|-nograb=1"
    "2||option '-reverse' is not taken: the window is laid out from left to right in every language, as its amounts are|out|-style Fusion -reverse"
    "1||write error: No space left on device|full|--help"
    "1||write error: No space left on device|full|--version"
    "1||write error: No space left on device|full|--print-tape"
    "1||write error: No space left on device|full|--print-tape --csv"
    "1||write error: Bad file descriptor|closed|--print-tape"
    "1||no display to open the window on|out|"
    "1||no display to open the window on|out|--"
    "1||no display to open the window on|out|-style Fusion"
)

for row in "${cases[@]}"; do
    IFS='|' read -r status out err where args <<<"$row"
    read -ra words <<<"$args"
    run=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$scratch/data"
        "$scratch/pennyrow" "${words[@]}")
    : >"$scratch/out"
    case $where in
        out) "${run[@]}" >"$scratch/out" 2>"$scratch/err" ;;
        full) "${run[@]}" >/dev/full 2>"$scratch/err" ;;
        closed) "${run[@]}" >&- 2>"$scratch/err" ;;
    esac
    got=$?
    what="'$args' (standard output: $where)"
    [ "$got" -eq "$status" ] || fail "$what: status $got, not $status"
    if [ -z "$out" ]; then
        [ ! -s "$scratch/out" ] || fail "$what printed on standard output: $(head -3 "$scratch/out")"
    else
        out=$(printf '%b' "$out")
        [ "$(head -c ${#out} "$scratch/out")" = "$out" ] ||
            fail "$what: standard output starts '$(head -1 "$scratch/out")', not '$out'"
    fi
    if [ -z "$err" ]; then
        [ ! -s "$scratch/err" ] || fail "$what printed on standard error: $(cat "$scratch/err")"
    else
        # Any message is one line, named after the program.
        [ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -q "^pennyrow: " "$scratch/err" &&
            grep -qF -- "$err" "$scratch/err" ||
            fail "$what: standard error is '$(cat "$scratch/err")', not one line with '$err'"
    fi
done

# A file of unrecorded changes that cannot be read whole prints what was
# read, with a warning in the window's own words; one that is not the
# program's own to read says why and prints nothing.
cp "$scratch/data/pennyrow/Pennyr20.unrecorded.txt" "$scratch/unrecorded.saved"
printf '5\r\n1\r\n2\r\n12*3\r\n36\r\n10.5\r\n10.5\r\n7\r\nseven\r\n' \
    >"$scratch/data/pennyrow/Pennyr20.unrecorded.txt"
env -u DISPLAY XDG_DATA_HOME="$scratch/data" "$scratch/pennyrow" --print-tape --unrecorded \
    >"$scratch/out" 2>"$scratch/err"
[ $? -eq 0 ] && grep -Eq "^ +2 10.5 +10.50( |$)" "$scratch/out" && ! grep -q " 7 " "$scratch/out" &&
    grep -q "the unrecorded changes could not be read whole: 2 lines were read before the fault" \
        "$scratch/err" || fail "--unrecorded on a damaged file: $(cat "$scratch/out" "$scratch/err")"
rm "$scratch/data/pennyrow/Pennyr20.unrecorded.txt"
ln -s "$scratch/unrecorded.saved" "$scratch/data/pennyrow/Pennyr20.unrecorded.txt"
env -u DISPLAY XDG_DATA_HOME="$scratch/data" "$scratch/pennyrow" --print-tape --unrecorded \
    >"$scratch/out" 2>"$scratch/err"
[ $? -eq 1 ] && [ ! -s "$scratch/out" ] &&
    grep -q "the unrecorded changes cannot be read: there is a symbolic link in its place" \
        "$scratch/err" || fail "--unrecorded on a link: $(cat "$scratch/err")"

# A tape with nothing unrecorded beside it has nothing for --unrecorded, and
# says so with a status of its own.
rm "$scratch/data/pennyrow/Pennyr20.unrecorded.txt"
env -u DISPLAY XDG_DATA_HOME="$scratch/data" "$scratch/pennyrow" --print-tape --unrecorded \
    >"$scratch/out" 2>"$scratch/err"
[ $? -eq 3 ] && [ ! -s "$scratch/out" ] && grep -q "there are no unrecorded changes" "$scratch/err" ||
    fail "--unrecorded without unrecorded changes: $(cat "$scratch/err")"

# A PDF that cannot be written whole leaves nothing under its name, and a
# PDF there from before stays as it was: in a folder on a full disk, and in
# a read-only one. As root these are small file systems of a private mount
# namespace; otherwise the read-only folder is one without write permission,
# and the full disk is made in a user namespace where the system allows one.
pdf_fails() { # FOLDER REASON: the PDF in FOLDER fails with REASON, the old one stays
    local folder=$1 reason=$2
    env -u DISPLAY XDG_DATA_HOME="$scratch/data" "$scratch/pennyrow" --print-tape \
        --pdf "$folder/new.pdf" 2>"$scratch/err"
    [ $? -eq 1 ] && grep -qF "the PDF could not be written to $folder/new.pdf: $reason" "$scratch/err" ||
        fail "a PDF in $folder: $(cat "$scratch/err")"
    [ ! -e "$folder/new.pdf" ] || fail "a PDF that failed left $folder/new.pdf"
    env -u DISPLAY XDG_DATA_HOME="$scratch/data" "$scratch/pennyrow" --print-tape \
        --pdf "$folder/old.pdf" 2>/dev/null
    [ $? -eq 1 ] && [ "$(cat "$folder/old.pdf")" = "an older PDF" ] ||
        fail "a PDF that failed changed $folder/old.pdf"
    [ "$(ls "$folder" | grep -cv '^\(filler\|old.pdf\)$')" -eq 0 ] ||
        fail "a PDF that failed left $(ls "$folder")"
}
mkdir "$scratch/small"
if [ "$(id -u)" -eq 0 ]; then
    in_namespace=(unshare -m --propagation private)
else
    in_namespace=(unshare -rm --propagation private)
fi
export -f pdf_fails fail
export scratch
if "${in_namespace[@]}" true 2>/dev/null; then
    "${in_namespace[@]}" bash -c '
        failures=0
        mount -t tmpfs -o size=256k tmpfs "$scratch/small" || exit 2
        echo "an older PDF" >"$scratch/small/old.pdf"
        dd if=/dev/zero of="$scratch/small/filler" bs=4k 2>/dev/null
        pdf_fails "$scratch/small" "No space left on device"
        rm "$scratch/small/filler"
        mount -o remount,ro "$scratch/small"
        pdf_fails "$scratch/small" "Read-only file system"
        exit $((failures > 0))' || fail "the PDF on a full disk or a read-only file system"
else
    echo "SKIP: a full disk: no file system can be mounted here (neither root nor user namespaces)"
    if [ "$(id -u)" -ne 0 ]; then
        echo "an older PDF" >"$scratch/small/old.pdf"
        chmod 555 "$scratch/small"
        pdf_fails "$scratch/small" "Permission denied"
        chmod 755 "$scratch/small"
    fi
fi

# The PDFs written above, read back as text: the tape recorded and the one
# not recorded, each line with its amount, and the total.
for pdf in tape unrecorded; do
    [ -s "$scratch/$pdf.pdf" ] || { fail "no $pdf.pdf"; continue; }
    pdftotext -layout "$scratch/$pdf.pdf" "$scratch/$pdf.txt" || fail "pdftotext could not read $pdf.pdf"
done
grep -q "^Pennyrow tape, printed [0-9-]* [0-9:]*$" "$scratch/tape.txt" || fail "the PDF has no heading"
grep -Eq "^ +1 12\*3 +36 +36$" "$scratch/tape.txt" || fail "the PDF lacks line 1: $(cat "$scratch/tape.txt")"
grep -Eq "^ +2 10.5 +10.50 +46.50 +parking, 2 h$" "$scratch/tape.txt" || fail "the PDF lacks line 2's note"
grep -Eq "^ +Total, 2 items +46.50$" "$scratch/tape.txt" || fail "the PDF lacks the total"
grep -Eq "^ +3 7 +7 +53.50$" "$scratch/unrecorded.txt" || fail "the unrecorded PDF lacks line 3"
grep -Eq "^ +Total, 3 items +53.50$" "$scratch/unrecorded.txt" || fail "the unrecorded PDF lacks its total"

# The running balance and the item count, as a spreadsheet reads them: 10,
# 2.5*4 and -5 give the balances 10, 20 and 15, and a blank line counts as
# no item.
mkdir -p "$scratch/balance/pennyrow"
printf '5\r\n1\r\n3\r\n10\r\n10\r\n2.5*4\r\n10\r\n0\r\n0\r\n-5\r\n-5\r\n15\r\n' \
    >"$scratch/balance/pennyrow/Pennyr20.txt"
env -u DISPLAY XDG_DATA_HOME="$scratch/balance" "$scratch/pennyrow" --print-tape --csv >"$scratch/out"
printf 'line,expression,amount,balance,note\r\n1,10,10,10,\r\n2,2.5*4,10,20,\r\n3,0,0,20,\r\n4,-5,-5,15,\r\ntotal,3 items,15,,\r\n' \
    >"$scratch/expected"
cmp -s "$scratch/out" "$scratch/expected" || fail "the balances of 10, 2.5*4 and -5: $(cat -A "$scratch/out")"

# The whole help, as a terminal shows it: no line past 79 columns.
"$scratch/pennyrow" --help >"$scratch/out"
long=$(awk 'length($0) > 79' "$scratch/out")
[ -z "$long" ] || fail "--help has lines over 79 columns: $long"

# In the desktop's language, with the catalogues beside the program: the
# help, the version, the refusals and failures, the printed tape and its
# PDF, each in the words of that language, the help still within 79
# columns (counted in characters) and naming every option; the amounts keep
# their point, and the CSV is the same in every language. One language a
# line: LANG | the help's first line | the refusal of --bogus | its pointer
# to the help | the version's licence line | the message of no unrecorded
# changes | the printed total | the PDF's heading | the message of no
# display.
mkdir -p "$scratch/translations"
cp "$translations"/pennyrow_*.qm "$scratch/translations/"
languages=(
    "de_DE.UTF-8|Aufruf: pennyrow [OPTION]... [DATEI]...|unbekannte Option '--bogus'|(siehe pennyrow --help)|Lizenz MIT|es gibt keine ungespeicherten Änderungen|Summe, 2 Posten|Pennyrow-Streifen, gedruckt am|keine Anzeige"
    "fr_FR.UTF-8|Usage : pennyrow [OPTION]... [FICHIER]...|option inconnue '--bogus'|(voir pennyrow --help)|Licence MIT|il n’y a pas de modification non enregistrée|Total, 2 articles|Bande Pennyrow, imprimée le|pas d’écran"
    "es_ES.UTF-8|Uso: pennyrow [OPCIÓN]... [ARCHIVO]...|opción desconocida '--bogus'|(vea pennyrow --help)|Licencia MIT|no hay cambios sin guardar|Total, 2 partidas|Cinta de Pennyrow, impresa el|no hay pantalla"
)
in_language() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG="$lang" XDG_DATA_HOME="$scratch/data" "$scratch/pennyrow" "$@"
}
over79() {
    python3 -c 'import sys
for line in open(sys.argv[1], encoding="utf-8").read().splitlines():
    if len(line) > 79:
        print(line)' "$1"
}
for row in "${languages[@]}"; do
    IFS='|' read -r lang usage unknown see licence nothing total heading nodisplay <<<"$row"
    in_language --help >"$scratch/out" 2>&1
    [ "$(head -1 "$scratch/out")" = "$usage" ] || fail "$lang --help starts '$(head -1 "$scratch/out")'"
    long=$(over79 "$scratch/out")
    [ -z "$long" ] || fail "$lang --help has lines over 79 columns: $long"
    for option in -h, --help --version --new --add --print-tape --csv --pdf --unrecorded; do
        grep -q -- " $option " "$scratch/out" || fail "$lang --help does not name $option"
    done
    in_language --version >"$scratch/out" 2>&1
    grep -q "^$licence " "$scratch/out" || fail "$lang --version: $(cat "$scratch/out")"
    in_language --bogus >"$scratch/out" 2>"$scratch/err"
    [ $? -eq 2 ] && [ "$(cat "$scratch/err")" = "pennyrow: $unknown $see" ] ||
        fail "$lang --bogus: $(cat "$scratch/err")"
    in_language --print-tape --unrecorded >"$scratch/out" 2>"$scratch/err"
    [ $? -eq 3 ] && grep -qF "pennyrow: $nothing" "$scratch/err" ||
        fail "$lang --print-tape --unrecorded: $(cat "$scratch/err")"
    in_language --print-tape >"$scratch/out" 2>&1
    grep -Eq "^ +2 10.5 +10.50 +46.50 +parking, 2 h$" "$scratch/out" ||
        fail "$lang --print-tape's line 2: $(cat "$scratch/out")"
    # The total's words in the expression column, its amount where the
    # English one stands.
    [ "$(tail -1 "$scratch/out")" = "$(printf '    %-20s%17s' "$total" 46.50)" ] ||
        fail "$lang --print-tape's total: '$(tail -1 "$scratch/out")'"
    in_language --print-tape --csv >"$scratch/out" 2>&1
    printf 'line,expression,amount,balance,note\r\n1,12*3,36,36,\r\n2,10.5,10.5,46.5,"parking, 2 h"\r\ntotal,2 items,46.5,,\r\n' \
        >"$scratch/expected"
    cmp -s "$scratch/out" "$scratch/expected" || fail "$lang --print-tape --csv: $(cat -A "$scratch/out")"
    in_language --print-tape --pdf "$scratch/$lang.pdf" >"$scratch/out" 2>&1 ||
        fail "$lang --pdf: $(cat "$scratch/out")"
    pdftotext -layout "$scratch/$lang.pdf" "$scratch/$lang.txt" 2>/dev/null || fail "pdftotext could not read $lang.pdf"
    grep -q "^$heading [0-9-]* " "$scratch/$lang.txt" ||
        fail "$lang's PDF heading: $(head -1 "$scratch/$lang.txt")"
    grep -Eq "^ +$total +46.50$" "$scratch/$lang.txt" ||
        fail "$lang's PDF lacks its total: $(cat "$scratch/$lang.txt")"
    in_language >"$scratch/out" 2>"$scratch/err"
    [ $? -eq 1 ] && grep -qF "pennyrow: $nodisplay" "$scratch/err" ||
        fail "$lang without a display: $(cat "$scratch/err")"
done
# English names no catalogue, and neither does a language without one.
for lang in en_GB.UTF-8 C.UTF-8 pt_BR.UTF-8; do
    in_language --bogus 2>"$scratch/err"
    [ "$(cat "$scratch/err")" = "pennyrow: unknown option '--bogus' (see pennyrow --help)" ] ||
        fail "$lang --bogus: $(cat "$scratch/err")"
done

if [ $failures -gt 0 ]; then
    echo "$failures command line check(s) failed"
    exit 1
fi
echo "${#cases[@]} command lines checked"
