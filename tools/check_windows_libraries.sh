#!/usr/bin/env bash
# tools/check_windows_libraries.sh <preset>
#
# Shows that each library of a Windows build stands alone: it exports VSTPluginMain and main and nothing else, and
# imports nothing but the system's own libraries, so a user copies the one file; and that, stripped, it stays within
# 2 MiB without a window and 5 MiB with one.
set -euo pipefail
cd "$(dirname "$0")/.."

system_libraries='^(kernel32|user32|gdi32|shell32|comdlg32|advapi32|msvcrt)\.dll$'
failed=0
stripped=$(mktemp)
trap 'rm -f "$stripped"' EXIT
shopt -s nullglob
libraries=("build/$1/plugins/"*.dll)
((${#libraries[@]} > 0)) || {
    echo "No libraries in build/$1/plugins" >&2
    exit 1
}
for library in "${libraries[@]}"; do
    table=$(x86_64-w64-mingw32-objdump -p "$library")
    exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$table" | awk '/^\t\[/ {print $NF}' | sort | xargs)
    imports=$(awk '/DLL Name:/ {print tolower($3)}' <<<"$table" | sort -u)
    foreign=$(grep -Ev "$system_libraries" <<<"$imports" || true)
    if [[ $exports != "VSTPluginMain main" && $exports != "main VSTPluginMain" ]] || [[ -n $foreign ]]; then
        echo "$library exports: $exports; imports beyond the system's: ${foreign:-none}" >&2
        failed=1
    fi
    x86_64-w64-mingw32-strip -o "$stripped" "$library"
    size=$(stat -c %s "$stripped")
    [[ $library == *Headless.dll ]] && limit=$((2 << 20)) || limit=$((5 << 20))
    if ((size > limit)); then
        echo "$library takes $size bytes stripped, more than $limit" >&2
        failed=1
    fi
done
((failed == 0)) && echo "${#libraries[@]} libraries of $1 export VSTPluginMain and main alone, import only the system's libraries and keep within their sizes"
exit $failed
