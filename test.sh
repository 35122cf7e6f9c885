#!/usr/bin/env bash
# ./test.sh       builds for Linux and runs the tests
# ./test.sh all   adds the slow tests and every other check that a change must pass
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

announce() { printf '\n== %s (at %d s)\n' "$1" "$SECONDS"; }

# build <preset> [arguments of cmake --build]
build() {
    announce "Building $1"
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$@"
}

# run_tests <preset> [arguments of ctest]
run_tests() {
    announce "Testing $1"
    ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure "${@:2}"
}

quick_checks() {
    install_missing "${build_packages[@]}"
    build linux
    run_tests linux --exclude-regex Slow
}

all_checks() {
    install_missing "${build_packages[@]}" "${check_packages[@]}"
    announce "Checking the format"
    tools/format.sh --check

    build linux
    run_tests linux

    announce "Running the Linux libraries in Ardour"
    tests/ardour/check.sh

    announce "Checking with clang-tidy"
    tools/tidy.sh

    announce "Running each processor level on an emulated processor"
    tools/check_levels.sh

    build asan
    run_tests asan --exclude-regex Slow

    build tsan --target thread_tests
    run_tests tsan --label-regex threads --exclude-regex Slow

    windows_checks
}

windows_checks() {
    local preset display
    # What the Windows libraries must match.
    build linux --target write_fingerprints
    build/linux/tests/write_fingerprints build/linux/fingerprints

    # The editors' tests need a screen, which Wine keeps for as long as its server runs.
    coproc SCREEN { exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null; }
    trap 'kill "$SCREEN_PID" 2>/dev/null' EXIT
    read -r display <&"${SCREEN[0]}"
    for preset in win32 win64; do
        build "$preset"
        tools/check_windows_libraries.sh "$preset"
        DISPLAY=:$display run_tests "$preset"
    done
    WINEPREFIX=$PWD/build/wine /usr/lib/wine/wineserver -w
}

case ${1:-} in
"") quick_checks ;;
all) all_checks ;;
*) echo "usage: ./test.sh [all]" >&2 && exit 2 ;;
esac
announce "All passed"
