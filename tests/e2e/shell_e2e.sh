#!/usr/bin/env bash
# The window program where it cannot show a window: it must say so and
# how to run it, and end with status 1 rather than abort.
# shell_e2e.sh TOMEBIND3 CASE
set -euo pipefail
program=$1
case_name=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# run_without_display ENV...: runs the program with only ENV naming a display.
run_without_display() {
    local got=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" >"$work/out" 2>"$work/err" </dev/null || got=$?
    if [[ $got -ne 1 ]]; then
        cat "$work/err" >&2
        fail "exited $got without a display, expected 1"
    fi
    grep -q "no display" "$work/err" || fail "no word about the missing display: $(cat "$work/err")"
    grep -q "xvfb-run" "$work/err" || fail "no word about how to run it: $(cat "$work/err")"
}

case $case_name in
no_display) run_without_display ;;
# A display that is named but not there (no X server on that number).
unreachable_display) run_without_display DISPLAY=:4711 XAUTHORITY="$work/none" ;;
*) fail "unknown case $case_name" ;;
esac
echo "ok: $case_name"
