#!/usr/bin/env bash
# End-to-end checks of the Vellumo viewer on the publication built from the
# sample with tomebind3-cli.
# Usage: viewer_e2e.sh CLI VIEWER WINDOW_TEST SAMPLE_DIR SCREENSHOT_DIR CASE
set -euo pipefail

cli=$1
viewer=$2
window_test=$3
sample=$4
shots=$5
case_name=$6

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
enter_work_folder "$sample"

build_sample() {
    expect 0 "$cli" new src -o book.vlp --first index.htm
    expect 0 "$cli" build book.vlp -o book.exe --lang en
    [[ -x book.exe ]] || fail "the publication is not executable"
}

case $case_name in
commands)
    build_sample
    expect 0 ./book.exe --check
    grep -q '^OK: 14 entries' stdout || fail "check verdict missing"
    expect 0 ./book.exe --list
    grep -q 'BOOK\\CHAPTER 1\\SEEDS.HTM' stdout || fail "list lacks a nested entry"
    grep -q 'first page *index.htm' stdout || fail "list lacks the first page"
    expect 0 ./book.exe --extract out
    grep -q '^Extracted 14 of 14' stdout || fail "extract summary missing"
    grep -q 'href="book/chapter 1/seeds.htm"' out/INDEX.HTM || fail "extracted page lacks its rewritten link"
    cmp out/IMG/LOGO.PNG src/img/logo.png || fail "extracted picture differs from the source"
    expect 0 ./book.exe --help
    expect 0 "$viewer" --open book.exe --check
    # The bare viewer has nothing to show.
    expect 2 "$viewer"
    grep -q 'no publication' stderr || fail "bare viewer gave no clear message"
    expect 2 ./book.exe --no-such-flag
    ;;
damaged)
    build_sample
    size=$(stat -c %s book.exe)
    head -c $((size - 100)) book.exe >cut.exe
    chmod +x cut.exe
    expect 1 ./cut.exe --check
    grep -q 'cut.exe' stderr || fail "truncation not reported with the file name"
    # One byte changed in the last entry's stream: check names the damage.
    cp book.exe flipped.exe
    printf '\x55' | dd of=flipped.exe bs=1 seek=$((size - 40)) conv=notrunc status=none
    expect 1 ./flipped.exe --check
    grep -q '^DAMAGED: 1 of 14' stdout || fail "damaged entry not found"
    expect 1 ./flipped.exe --extract out
    [[ -z $(find out -name '*.vellumo-part') ]] || fail "a partial file was left behind"
    # Without a display the window cannot open, and says so.
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ./book.exe >stdout 2>stderr && fail "opened without a display"
    grep -q 'no display' stderr || fail "no clear message without a display"
    ;;
hostile)
    # A first page of 1 GiB in a stream of a few kB is refused by its size
    # before it is decompressed; without a screen the error goes to stderr
    # and the viewer ends instead of waiting on a box nobody can close.
    python3 "$(dirname "${BASH_SOURCE[0]}")/hostile_files.py" page-bomb page.pak
    got=0
    (ulimit -v $((512 * 1024)) && QT_QPA_PLATFORM=offscreen exec timeout 60 "$viewer" --open page.pak) \
        >stdout 2>stderr || got=$?
    [[ $got -eq 1 ]] || { cat stderr >&2; fail "the page bomb ended with $got, expected 1"; }
    grep -q 'INDEX.HTM is 1073741824 bytes long, more than the limit' stderr ||
        fail "no clear refusal of the page"
    # A damaged first page: the same, within the time limit.
    build_sample
    cp book.exe flipped.exe
    expect 0 "$cli" list book.exe --json
    offset=$(python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); e=[x for x in d["entries"] if x["name"]=="INDEX.HTM"][0]; print(d["header"]["offset"]+d["header"]["data_start"]+e["offset"]+e["packed_size"]//2)' stdout)
    printf '\x55\xAA' | dd of=flipped.exe bs=1 seek="$offset" conv=notrunc status=none
    got=0
    QT_QPA_PLATFORM=offscreen timeout 60 ./flipped.exe >stdout 2>stderr || got=$?
    [[ $got -eq 1 ]] || { cat stderr >&2; fail "a damaged first page ended with $got, expected 1"; }
    grep -q 'INDEX.HTM' stderr || fail "the damaged page is not named"
    ;;
window)
    build_sample
    TB_SAMPLE_PUBLICATION="$work/book.exe" TB_SCREENSHOT_DIR="$shots" QT_QPA_PLATFORM=offscreen \
        "$window_test" || fail "window test failed"
    [[ -s "$shots/vellumo_sample.png" ]] || fail "no screenshot"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "viewer e2e $case_name: ok"
