#!/usr/bin/env bash
# Hostile publications, projects and sources against tomebind3-cli, each
# run under a 512 MiB address-space limit and a time limit: every case
# must end in a clear refusal or a bounded, streamed success.
# Usage: hostile_e2e.sh CLI CASE
set -euo pipefail

cli=$1
case_name=$2
here=$(dirname "${BASH_SOURCE[0]}")

source "$here/e2e_lib.sh"
enter_work_folder "$here/../../examples/sample-book"
expect_prefix=("$cli")

make_file() { python3 "$here/hostile_files.py" "$1" "$2"; }

# Runs the program in a subshell whose memory and time are limited:
# bounded CODE SECONDS ARGS...
bounded() {
    local want=$1 seconds=$2
    shift 2
    local got=0
    (ulimit -v $((512 * 1024)) && exec timeout "$seconds" "$cli" "$@") \
        >"$work/stdout" 2>"$work/stderr" || got=$?
    if [[ $got -ne $want ]]; then
        cat "$work/stdout" "$work/stderr" >&2
        fail "$* exited $got, expected $want (124: out of time)"
    fi
}

case $case_name in
entry_bomb)
    # 18 kB holding one page of 600 MiB of zeros: checked and extracted in
    # pieces, never held in memory.
    make_file entry-bomb bomb.pak
    bounded 0 120 check bomb.pak
    grep -q '^OK: 1 entries' stdout || fail "check verdict missing"
    bounded 0 120 extract bomb.pak out
    [[ $(stat -c %s out/INDEX.HTM) -eq $((600 << 20)) ]] || fail "the entry was not written whole"
    ;;
lumpinfo_bomb)
    make_file lumpinfo-bomb bomb.pak
    for command in list check; do
        bounded 1 20 "$command" bomb.pak
        grep -q 'entries cannot fit in a data area of 0 bytes' stdout stderr ||
            fail "$command: no clear refusal"
    done
    ;;
project_bomb)
    make_file project-bomb bomb.vlp
    bounded 1 60 info bomb.vlp
    grep -q 'bomb.vlp' stderr || fail "info: the refusal does not name the file"
    ;;
oversized_source)
    truncate -s 5G src/img/huge.bin
    expect 0 new src -o book.vlp --first index.htm
    bounded 1 60 build book.vlp -o book.exe --lang en
    grep -q 'too big for a publication' stdout stderr || fail "no clear refusal"
    [[ -e book.exe ]] && fail "a publication was written"
    ;;
escapes)
    make_file escapes esc.pak
    for command in list check extract; do
        # Extraction refuses a name with control characters.
        if [[ $command == extract ]]; then expect 1 extract esc.pak out; else expect 0 "$command" esc.pak; fi
        if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' stdout stderr; then
            fail "$command printed a control character"
        fi
    done
    expect 0 list esc.pak
    grep -q 'A\\x1B\]0;OWNED\\x07\\x0DB.TXT' stdout || fail "list does not show the name escaped"
    expect 0 list esc.pak --json
    grep -q 'A\\u001b\]0;OWNED\\u0007\\rB.TXT' stdout || fail "--json does not escape the name"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
