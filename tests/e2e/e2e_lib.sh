# Set-up shared by the end-to-end scripts; sourced, not run.
# Each case works on a copy of the sample in a fresh temporary folder, with
# a settings store of its own, so the user's settings and the committed
# sample are never touched.

# Copies SAMPLE_DIR to src/ in a new work folder, removed on exit, and
# enters it: enter_work_folder SAMPLE_DIR
enter_work_folder() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    export XDG_CONFIG_HOME="$work/config"
    cp -r "$1" "$work/src"
    cd "$work"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Words put before every command expect runs (a script that runs one
# program throughout names it here).
expect_prefix=()

# Runs a command and checks its exit code: expect CODE CMD...
expect() {
    local want=$1
    shift
    local command=("${expect_prefix[@]}" "$@")
    local got=0
    "${command[@]}" >"$work/stdout" 2>"$work/stderr" || got=$?
    if [[ $got -ne $want ]]; then
        cat "$work/stdout" "$work/stderr" >&2
        fail "${command[*]} exited $got, expected $want"
    fi
}
