#!/usr/bin/env bash
# Times a publication build against what it is measured by, in the same run:
#   - tomebind3-cli build with --threads 1 and --threads 2,
#   - compress_floor: every file compressed separately in memory exactly as
#     the build does (the physical floor for one core; half of it bounds
#     what two cores can do),
#   - tar -cf - | bzip2 -9 over the same tree,
# on an e-book-like tree of about 200 MB and on a tree of 20,000 tiny files
# (bench/make_build_corpus.py). The commands of one round run one after the
# other, round after round, so a slow spell of the machine hits every
# command alike; the ratios are taken within a round and their medians
# reported. Wall time and peak memory come from /usr/bin/time.
#
# Usage: bench/build_bench.sh BUILD_DIR [ROUNDS] [CORPUS_DIR]
#   BUILD_DIR   a build folder with tomebind3-cli and compress_floor built
#   ROUNDS      rounds to measure (default 3)
#   CORPUS_DIR  where the generated trees are kept (default BUILD_DIR/bench-corpus)
#
# CPU times are printed too: on a machine shared with other work the wall
# times of the two-thread runs say little, the CPU times still show the
# overhead over the floor.
#
# Goals: 2 threads at least 1.7x faster than the one-core floor; 1 thread
# within 5% of it; on the tiny files 2 threads no slower than 1.1x tar|bzip2;
# peak memory of a build no more than the package + 64 MB + the files in
# flight.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: build_bench.sh BUILD_DIR [ROUNDS] [CORPUS_DIR]}" && pwd)
rounds=${2:-3}
corpus=${3:-$build/bench-corpus}
cli=$build/src/cli/tomebind3-cli
floor=$build/bench/compress_floor
for tool in "$cli" "$floor" /usr/bin/time bzip2 tar python3; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

if [[ ! -d $corpus/book || ! -d $corpus/tiny ]]; then
    echo "== generating the corpus in $corpus"
    python3 "$here/make_build_corpus.py" "$corpus"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config # the stored settings stay as they are
export SOURCE_DATE_EPOCH=1700000000  # same skin names, so builds compare byte for byte
"$cli" new "$corpus/book" -o "$work/book.vlp" --first index.htm >/dev/null
"$cli" new "$corpus/tiny" -o "$work/tiny.vlp" --first index.htm >/dev/null

# measure NAME CMD...: runs CMD once, appends "NAME round seconds peak_kb cpu_seconds".
measure() {
    local name=$1
    shift
    /usr/bin/time -f "%e %M %U %S" -o "$work/time" "$@" >/dev/null 2>"$work/stderr" || {
        cat "$work/stderr" >&2
        echo "failed: $*" >&2
        exit 1
    }
    read -r wall peak user sys <"$work/time"
    echo "$name $round $wall $peak $(awk "BEGIN { print $user + $sys }")" >>"$work/results"
}

tarbz() { tar -cf - -C "$1" . | bzip2 -9 >"$2"; }
export -f tarbz

for ((round = 1; round <= rounds; round++)); do
    echo "== round $round of $rounds"
    measure book_t1 "$cli" build "$work/book.vlp" -o "$work/book1.exe" --threads 1
    measure book_floor "$floor" "$corpus/book"
    measure book_t2 "$cli" build "$work/book.vlp" -o "$work/book2.exe" --threads 2
    measure book_tar bash -c "tarbz '$corpus/book' '$work/book.tar.bz2'"
    measure tiny_t2 "$cli" build "$work/tiny.vlp" -o "$work/tiny2.exe" --threads 2
    measure tiny_floor "$floor" "$corpus/tiny"
    measure tiny_tar bash -c "tarbz '$corpus/tiny' '$work/tiny.tar.bz2'"
    cmp -s "$work/book1.exe" "$work/book2.exe" || { echo "1 and 2 threads differ!" >&2; exit 1; }
done

packed=$(stat -c %s "$work/book2.exe")
# Files in flight with 2 threads: the three largest files, each held as it
# was read and as compressed (at most its size again).
in_flight=$(find "$corpus/book" -type f -printf '%s\n' | sort -n | tail -n 3 |
    awk '{ s += 2 * $1 } END { print s }')

python3 - "$work/results" "$packed" "$in_flight" <<'EOF'
import statistics
import sys

results, packed, in_flight = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
runs = {}
for line in open(results):
    name, rnd, seconds, peak_kb, cpu = line.split()
    runs.setdefault(name, {})[int(rnd)] = (float(seconds), int(peak_kb) * 1024, float(cpu))
rounds = sorted(runs["book_t1"])


def ratio(a, b):
    return statistics.median(runs[a][r][0] / runs[b][r][0] for r in rounds)


def seconds(name):
    return statistics.median(runs[name][r][0] for r in rounds)


def cpu(name):
    return statistics.median(runs[name][r][2] for r in rounds)


print()
print("median CPU times (s):  " + ", ".join("%s %.2f" % (n, cpu(n)) for n in sorted(runs)))
print("median wall times (s): " + ", ".join("%s %.2f" % (n, seconds(n)) for n in sorted(runs)))
speedup = 1 / ratio("book_t2", "book_floor")
one = ratio("book_t1", "book_floor")
tiny = ratio("tiny_t2", "tiny_tar")
book_tar = ratio("book_t2", "book_tar")
peak = max(runs[n][r][1] for n in ("book_t1", "book_t2") for r in rounds)
allowed = packed + 64 * 1024 * 1024 + in_flight


def verdict(ok):
    return "met" if ok else "NOT MET"


print("2 threads vs one-core floor: %.2fx faster (goal >= 1.7x): %s" % (speedup, verdict(speedup >= 1.7)))
print("1 thread vs one-core floor:  %.3fx the time (goal <= 1.05x): %s" % (one, verdict(one <= 1.05)))
print("tiny files, 2 threads vs tar | bzip2 -9: %.3fx the time (goal <= 1.1x): %s" % (tiny, verdict(tiny <= 1.1)))
print("tiny files, the bound of two cores (half the one-core floor) vs tar | bzip2 -9: %.3fx the time"
      % (ratio("tiny_floor", "tiny_tar") / 2))
print("book, 2 threads vs tar | bzip2 -9: %.3fx the time" % book_tar)
print("peak memory %.1f MB; package %.1f MB + 64 MB + in flight %.1f MB = %.1f MB: %s" % (
    peak / 1048576, packed / 1048576, in_flight / 1048576, allowed / 1048576, verdict(peak <= allowed)))
EOF
