#!/usr/bin/env bash
# Generates a tree of 20,000 small files in 200 folders (20 folders of 9
# subfolders each, 100 files per folder) and runs insert_bench on it:
# insertion into an empty project through the editing core against a bare
# recursive walk with lstat of the same tree, in one run.
#
# Usage: bench/insert_bench.sh BUILD_DIR [ROUNDS]
#   BUILD_DIR  a build folder with the insert_bench target built
#              (cmake --build BUILD_DIR --target insert_bench)
# Goal: the median ratio at most 2.
set -euo pipefail

build=$(cd "${1:?usage: insert_bench.sh BUILD_DIR [ROUNDS]}" && pwd)
rounds=${2:-7}
bench="$build/bench/insert_bench"
[[ -x $bench ]] || { echo "$bench not built" >&2; exit 1; }

tree=$(mktemp -d "${TMPDIR:-/tmp}/insert-bench.XXXXXX")
trap 'rm -rf "$tree"' EXIT

fill() {
    local folder=$1 i
    mkdir -p "$folder"
    for ((i = 0; i < 100; i++)); do
        printf '<p>page %d</p>\n' "$i" >"$folder/page-$i.htm"
    done
}

for ((top = 0; top < 20; top++)); do
    fill "$tree/part-$top"
    for ((sub = 0; sub < 9; sub++)); do
        fill "$tree/part-$top/section-$sub"
    done
done

"$bench" "$tree" "$rounds"
