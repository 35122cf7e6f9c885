#!/usr/bin/env bash
# Shows that no instruction above a processor level leaks into that level's code. Needs the Linux build.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/linux
programs=(memory_tests vector_tests fft_tests fir_tests)
# For each level, an emulated processor that has nothing more.
declare -A processors=([0]="qemu64,-sse3" [2]=qemu64 [3]=core2duo [4]=Penryn [5]=SandyBridge [6]=Haswell)

# emulate <level> <program> [arguments]
emulate() { qemu-x86_64 -cpu "${processors[$1]},check=off" "${@:2}"; }

# run_level_tests <level> <program>: tests that were skipped, or that do not exist, count as failed.
run_level_tests() {
    local output
    if output=$(emulate "$1" "$build/tests/$2" --gtest_filter="*/Level$1*:-*Slow*" --gtest_brief=1 2>&1) &&
        [[ $output != *SKIPPED* && $output =~ PASSED\ +\]\ [1-9] ]]; then
        echo "Level $1 on ${processors[$1]}: $2 passed"
    else
        printf 'Level %s on %s: %s FAILED\n%s\n' "$1" "${processors[$1]}" "$2" "$output" >&2
        return 1
    fi
}

# The linker keeps one copy of a weak or unique symbol for all callers, and may pick that of a later level.
check_symbols() {
    local shared
    shared=$(find "$build/kernels" -name '*level[2-6].cpp.o' -print0 | xargs -0 nm --defined-only --print-file-name -C |
        awk '$2 ~ /^[WVu]$/ && $3 != "DW.ref.__gxx_personality_v0"')
    [[ -z $shared ]] || {
        printf 'Symbols that a level shares with the others:\n%s\n' "$shared" >&2
        return 1
    }
}

checks=()
start() {
    "$@" &
    checks+=($!)
}

start check_symbols
for level in "${!processors[@]}"; do
    for program in "${programs[@]}"; do
        start run_level_tests "$level" "$program"
    done
done

start emulate 0 "$build/tests/tollgen_tests" --gtest_filter='Tollgen.EveryType*' --gtest_brief=1

status=0
for check in "${checks[@]}"; do
    wait "$check" || status=1
done
exit "$status"
