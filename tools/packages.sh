# shellcheck shell=bash
# The Debian packages that the project needs, and the function that installs those a machine lacks.

# To build and run the Linux plug-ins and the host.
run_packages=(
    g++ cmake ninja-build pkg-config libsndfile1-dev libcairo2-dev libx11-dev libxcb1-dev fonts-liberation librsvg2-bin python3
    zenity # the windows' file dialogs
)

# The same, with the tests and the benchmark.
build_packages=(
    "${run_packages[@]}" libgtest-dev libbenchmark-dev libfftw3-dev xvfb libxtst-dev locales-all
)

# For `./test.sh all`.
check_packages=(
    clang-format clang-tidy qemu-user
    g++-mingw-w64-i686-posix googletest ardour
    # To build for 64-bit Windows and run both Windows builds' tests.
    g++-mingw-w64-x86-64-posix wine wine64 wine32:i386
)

# To generate the filter tables anew with the scripts under tools/; the build does not need them.
table_packages=(python3-scipy)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null || ! sudo -v; then
            echo "Please install these Debian packages first: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    if [[ ${missing[*]} == *:i386* ]]; then
        quietly "${as_root[@]}" dpkg --add-architecture i386 || return
    fi
    quietly "${as_root[@]}" apt-get update || return
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# quietly <command> [arguments]: holds the command's output back, and shows all of it if the command fails.
quietly() {
    local output status=0
    output=$("$@" 2>&1) || status=$?
    ((status == 0)) || printf '%s\n' "$output" >&2
    return "$status"
}
