#!/usr/bin/env bash
# ./run.sh                 cleans a humming recording and shows the result
# ./run.sh <arguments>     runs tessaron-host, as in: ./run.sh TinelineHeadless in.wav out.wav Track=1
# Both first install and build what is missing.
set -euo pipefail
# The arguments' paths are the caller's, so the working folder stays.
root=$(cd "$(dirname "$0")" && pwd)
build=$root/build/linux
# shellcheck source=tools/packages.sh
source "$root/tools/packages.sh"

prepare() {
    install_missing "${run_packages[@]}"
    if [[ ! -f $build/build.ninja ]]; then
        cmake -S "$root" --preset linux -DBUILD_TESTING=OFF --log-level=WARNING >/dev/null
    fi
    # One line while there is something to build, and beyond that only what the compiler has to say.
    local targets=(deliverables tessaron-host tessaron-hum)
    if ! cmake --build "$build" --target "${targets[@]}" -- -n | grep '^ninja: no work to do' >/dev/null; then
        echo "Building the plug-ins and the host in $build"
        cmake --build "$build" --target "${targets[@]}" -- --quiet
    fi
}

demonstrate() {
    local before=$build/demo/humming.wav after=$build/demo/cleaned.wav before_db after_db
    mkdir -p "$build/demo"
    "$build/tessaron-hum" make "$before"
    "$build/tessaron-host" TinelineHeadless "$before" "$after" CFreq=0.984 # 60 Hz
    before_db=$("$build/tessaron-hum" level "$before")
    after_db=$("$build/tessaron-hum" level "$after")
    printf '60 Hz hum %-7s %6s dB   %s\n' before: "$before_db" "$before" after: "$after_db" "$after"
    echo "The plug-ins are in $build/plugins"
}

prepare >&2
if (($# > 0)); then
    exec "$build/tessaron-host" "$@"
fi
demonstrate
