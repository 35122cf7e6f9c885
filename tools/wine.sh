#!/usr/bin/env bash
# tools/wine.sh 32|64 <program.exe> [arguments]
#
# Runs a Windows program of the win32 or win64 build in a Wine prefix of its own under build/. The win32 and win64
# presets name this script as the tests' emulator, so that ctest runs their tests as it runs Linux ones.
set -euo pipefail
bits=$1
shift

root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=$root/build/wine
# No .NET or browser engine to install, no debugger waiting on a crash, no desktop menu entries.
export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d'
export WINEDEBUG=${WINEDEBUG:--all}
# Wine turns Windows file names into the Unix ones through the locale's character set, which must hold every
# character whatever the caller's locale is.
export LC_ALL=C.UTF-8
i386_libraries=/usr/lib/i386-linux-gnu/wine/i386-windows

# The first program of a run sets the prefix up; the others wait for it.
(
    flock 9
    if [[ ! -f $WINEPREFIX/.set-up ]]; then
        /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
        # The 64-bit prefix leaves the 32-bit system folder to the 32-bit package.
        cp -sn "$i386_libraries"/* "$WINEPREFIX/drive_c/windows/syswow64/"
        # The test screen has no window manager, for which Wine would wait two seconds whenever a window closes.
        /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
        touch "$WINEPREFIX/.set-up"
    fi
) 9>"$root/build/wine.lock"

if [[ $bits == 64 ]]; then
    exec /usr/lib/wine/wine64 "$@"
elif [[ $(getconf LONG_BIT) == 64 ]] && ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
    # This kernel runs no 32-bit programs, so the 32-bit loader runs emulated; it hangs unless the emulator keeps the
    # top of the address space free.
    WINELOADERNOEXEC=1 exec qemu-i386 -R 0x7fff0000 /usr/lib/wine/wine "$@"
else
    exec /usr/lib/wine/wine "$@"
fi
