#!/usr/bin/env bash
# Runs clang-tidy, as .clang-tidy configures it, over the project's own C++ sources (not the generated ones),
# with the flags of the Linux build. An argument narrows the files, as a regular expression on the path.
set -euo pipefail
cd "$(dirname "$0")/.."

# The compile database, and the headers that the build generates, come from the Linux build.
cmake --preset linux --log-level=WARNING >/dev/null
cmake --build --preset linux >/dev/null

# Clang does not know every option of GCC's; it reads a copy of the database without them.
mkdir -p build/linux/tidy
sed 's/ -fvect-cost-model=[a-z]*//g' build/linux/compile_commands.json >build/linux/tidy/compile_commands.json

sources="^$PWD/(kernels|platform|framework|editor|plugins|host|tests|bench)/.*\.cpp$"
# Only the findings are shown: not the command for each file, nor the count of warnings left out.
run-clang-tidy -quiet -p build/linux/tidy -j "$(nproc)" "${1:-$sources}" 2>&1 |
    { grep -vE '^(clang-tidy-[0-9]+ |[0-9]+ warnings? generated\.)' || true; }
