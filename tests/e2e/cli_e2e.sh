#!/usr/bin/env bash
# End-to-end checks of tomebind3-cli on the sample publication in examples/.
# Usage: cli_e2e.sh CLI SAMPLE_DIR CASE
# Each case works on a copy of the sample in a fresh temporary folder, with
# a settings store of its own, so the user's settings and the committed
# sample are never touched.
set -euo pipefail

cli=$1
sample=$2
case_name=$3

source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
enter_work_folder "$sample"
expect_prefix=("$cli")

new_project() {
    expect 0 new src -o book.vlp --first index.htm
}

case $case_name in
roundtrip)
    new_project
    grep -q 'first viewed index.htm' stdout || fail "new did not report the first page"
    expect 0 info book.vlp --json
    grep -q '"pak_path": "book\\\\chapter 1\\\\seeds.htm"' stdout || fail "info lacks a nested file"
    expect 0 build book.vlp -o book.exe --lang en
    [[ $(tail -n 1 stdout) == "Done." ]] || fail "build log does not end with Done."
    [[ -x book.exe ]] || fail "the publication is not executable"
    ls -A | grep -q '\.part$' && fail "a temporary file was left behind"
    expect 0 list book.exe --json
    grep -q '"entry_count": 14' stdout || fail "expected 14 entries (13 files and the skin INI)"
    grep -q '"name": "BOOK\\\\CHAPTER2\\\\NOTES\\\\GLOSSARY.HTML"' stdout || fail "entry missing"
    grep -q '"first_shown_pak_path": "index.htm"' stdout || fail "first page string wrong"
    expect 0 list book.exe
    grep -q 'IMG\\OAK LEAF.PNG' stdout || fail "text list lacks an entry"
    expect 0 check book.exe
    grep -q '^OK: 14 entries' stdout || fail "check verdict missing"
    expect 0 extract book.exe out
    # Links now lead from the package root, "../" and "%20" resolved.
    grep -q 'href="style/book.css"' "out/BOOK/CHAPTER 1/SEEDS.HTM" || fail "style link not rewritten"
    grep -q 'src="img/oak leaf.png"' "out/BOOK/CHAPTER 1/SEEDS.HTM" || fail "picture link not rewritten"
    grep -q 'href="BOOK/CHAPTER 1/sprouts.htm"' "out/BOOK/CHAPTER 1/SEEDS.HTM" ||
        fail "sibling link not rewritten"
    grep -q 'URL=index.htm' out/START.HTM || fail "refresh not kept"
    grep -q "url('img/paper.png')" out/BOOK/CHAPTER2/NOTES/FIELD-NOTES.HTM ||
        fail "style url not rewritten"
    grep -rq '\.\./' out --include='*.HTM' --include='*.HTML' && fail "a ../ link was left"
    cmp -s out/IMG/LOGO.PNG src/img/logo.png || fail "a picture changed on the way"
    # The publication carries the viewer, which finds its own package.
    ./book.exe --check >/dev/null || fail "the publication's own viewer rejects it"
    ;;
threads)
    new_project
    export SOURCE_DATE_EPOCH=1700000000
    expect 0 build book.vlp -o one.exe --threads 1
    cp stdout one.log
    expect 0 build book.vlp -o two.exe --threads 2
    cmp -s one.exe two.exe || fail "--threads 1 and --threads 2 gave different bytes"
    cmp -s one.log stdout || fail "--threads 1 and --threads 2 gave different logs"
    ;;
reproducible)
    new_project
    export SOURCE_DATE_EPOCH=1700000000
    expect 0 build book.vlp -o first.exe
    expect 0 build book.vlp -o second.exe
    cmp -s first.exe second.exe || fail "two builds with SOURCE_DATE_EPOCH differ"
    export SOURCE_DATE_EPOCH=1700000001
    expect 0 build book.vlp -o third.exe
    cmp -s first.exe third.exe && fail "another SOURCE_DATE_EPOCH gave the same skin names"
    export SOURCE_DATE_EPOCH=yesterday
    expect 2 build book.vlp -o fourth.exe
    ;;
memory)
    new_project
    export SOURCE_DATE_EPOCH=1700000000
    expect 0 build book.vlp -o heap.exe --memory 0
    expect 0 build book.vlp -o reserved.exe --memory 2 --lang en
    grep -q '^Reserving ' stdout || fail "the reservation is not logged"
    cmp -s heap.exe reserved.exe || fail "memory strategies 0 and 2 differ"
    ;;
parser)
    new_project
    export SOURCE_DATE_EPOCH=1700000000
    expect 0 build book.vlp -o raw.exe --no-parser
    expect 0 extract raw.exe out
    cmp -s "out/BOOK/CHAPTER 1/SEEDS.HTM" "src/book/chapter 1/seeds.htm" ||
        fail "--no-parser changed a page"
    ;;
new)
    mkdir -p filtered/sub
    echo '<p>x</p>' >filtered/index.htm
    echo old >filtered/index.htm.bak
    echo tmp >filtered/notes.~tx
    echo kept >filtered/sub/page.htm~
    expect 0 new filtered -o f.vlp --name "Filtered book" --first SUB/page.htm~
    expect 0 info f.vlp --json
    grep -q '"name": "Filtered book"' stdout || fail "--name not taken"
    grep -q 'index.htm.bak' stdout && fail "a .bak file was admitted"
    grep -q 'notes.~tx' stdout && fail "a ~ extension was admitted"
    grep -q '"first_shown_pak_path": "sub\\\\page.htm~"' stdout || fail "--first not recorded"
    expect 1 new filtered -o g.vlp --first no/such.htm
    grep -q 'names no file of the project' stderr || fail "unclear --first error"
    [[ -e g.vlp ]] && fail "a project was written despite the bad --first"
    expect 1 new no-such-folder -o h.vlp
    # A link to a folder is a folder; a link back up is left out, named.
    mkdir -p linked/real
    echo '<p>r</p>' >linked/real/r.htm
    ln -s real linked/alias
    ln -s .. linked/real/up
    expect 0 new linked -o l.vlp
    grep -q 'left out .*/linked/real/up: ' stderr || fail "the link loop was not reported"
    expect 0 info l.vlp --json
    grep -q '"pak_path": "alias\\\\r.htm"' stdout || fail "a link to a folder is not a folder"
    grep -q 'up\\\\' stdout && fail "a link loop was entered"
    expect 2 new filtered
    expect 2 build
    expect 2 frobnicate
    expect 0 build --help
    ;;
refuse)
    new_project
    before=$(sha256sum src/index.htm)
    expect 1 build book.vlp -o src/index.htm --lang en
    grep -q "one of the project's own files" stderr || fail "no clear refusal"
    [[ $(sha256sum src/index.htm) == "$before" ]] || fail "the source page was replaced"
    expect 1 build book.vlp -o book.vlp
    expect 1 build book.vlp -o src
    expect 1 build book.vlp -o no/such/folder/book.exe
    # Outputs that are not regular files stay what they are: a FIFO, a
    # device node like /dev/null (made here, as root), a link to a FIFO.
    mkfifo pipe
    ln -s pipe to-pipe
    specials=(pipe to-pipe)
    mknod null c 1 3 2>/dev/null && specials+=(null)
    for special in "${specials[@]}"; do
        kind=$(stat -c %F "$special")
        expect 1 build book.vlp -o "$special" --lang en
        grep -q "not a regular file" stderr || fail "build -o $special: no clear refusal"
        expect 1 new src -o "$special"
        grep -Eq "not a regular file|ne obyčejný soubor" stderr || fail "new -o $special: no clear refusal"
        [[ $(stat -c %F "$special") == "$kind" ]] || fail "$special was replaced"
    done
    ls -A | grep -q '\.part$' && fail "a temporary file was left behind"
    ;;
collision)
    # Two files whose names differ only in letter case: the publication can
    # hold one of them, so new takes the first and names the one left out.
    echo "<p>other</p>" >src/INDEX.HTM
    expect 0 new src -o book.vlp --first index.htm
    grep -q 'warning: left out .*/src/index.htm: ' stderr ||
        fail "new did not name the file it left out"
    expect 0 build book.vlp -o book.exe --lang en
    ;;
set)
    new_project
    # Setting a value the project already has rewrites the same bytes: the
    # round trip through the reader and the writer loses nothing.
    cp book.vlp unchanged.vlp
    expect 0 set book.vlp caption=Vellumo
    cmp -s book.vlp unchanged.vlp || fail "set of an unchanged value changed the project file"
    # Every key as info shows it goes back through set and changes nothing.
    expect 0 info book.vlp
    sed -n '/^Settings/,/^  first viewed:/p' stdout | grep '^  [a-z_0-9]*=' | sed 's/^  //' >keys.txt
    [[ $(wc -l <keys.txt) -ge 50 ]] || fail "info shows too few settings"
    mapfile -t pairs <keys.txt
    expect 0 set book.vlp "${pairs[@]}"
    expect 0 info book.vlp
    sed -n '/^Settings/,/^  first viewed:/p' stdout | grep '^  [a-z_0-9]*=' | sed 's/^  //' >again.txt
    cmp -s keys.txt again.txt || fail "setting every key to its shown value changed something"
    # Values land in the project and in the publication built from it.
    expect 0 set book.vlp first=BOOK/chapter2/notes/glossary.html viewer_language=en \
        link_color=#00ff00 caption="Ferns" start_width=" 50 %" hint_delay=16 screen_mode=1024x768
    grep -q '^start_width=50%$' stdout || fail "set does not report the stored value"
    expect 0 info book.vlp --json
    grep -q '"hint_delay": 16' stdout || fail "info --json lacks a set number"
    grep -q '"link_color": "#00FF00"' stdout || fail "info --json lacks a set colour"
    grep -q '"screen_mode": "1024x768"' stdout || fail "info --json lacks a set choice"
    expect 0 build book.vlp -o book.exe
    expect 0 list book.exe --json
    grep -q '"first_shown_pak_path": "book\\\\chapter2\\\\notes\\\\glossary.html"' stdout ||
        fail "the publication does not open the page set"
    grep -q '"link_color": 65280' stdout || fail "the publication lacks the link colour set"
    # Refusals name the problem and leave the file as it was.
    before=$(sha256sum book.vlp)
    for bad in hint_delay=17 min_width=-1 start_width=0 start_height=150% screen_bpp=15 \
        link_color=green first=no/such.htm first=img/logo.png dll=index.htm sound_enabled=maybe; do
        expect 1 set book.vlp caption=Changed "$bad"
        grep -q "${bad%%=*}" stderr || fail "the refusal of $bad does not name its key"
        [[ $(sha256sum book.vlp) == "$before" ]] || fail "$bad changed the project file"
    done
    expect 2 set book.vlp frobnicate=1
    expect 2 set book.vlp caption
    expect 2 set book.vlp
    [[ $(sha256sum book.vlp) == "$before" ]] || fail "a wrong command line changed the file"
    expect 0 set --help
    grep -q 'skin_ini_4' stdout || fail "set --help does not list every key"
    ;;
interrupt)
    # Enough incompressible data to keep a build busy for seconds.
    for i in $(seq 1 60); do head -c 500000 /dev/urandom >"src/img/noise$i.bin"; done
    new_project
    echo "an earlier publication" >book.exe
    "$cli" build book.vlp -o book.exe --threads 1 --lang en >build.log 2>&1 &
    pid=$!
    sleep 1
    kill -INT "$pid"
    got=0
    wait "$pid" || got=$?
    [[ $got -eq 1 ]] || { cat build.log >&2; fail "an interrupted build exited $got, expected 1"; }
    grep -q 'Terminated by user!!!' build.log || fail "the log does not say the build was stopped"
    [[ $(cat book.exe) == "an earlier publication" ]] || fail "the earlier publication was touched"
    ls -A | grep -q '\.part$' && fail "a temporary file was left behind"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
