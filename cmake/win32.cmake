set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)

# A 32-bit host promises a stack aligned to 4 bytes only, so every function that needs more realigns it.
# The system's allocator aligns to 8 bytes, so `new` of anything aligned to more takes the aligned form.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign -mincoming-stack-boundary=2 -faligned-new=8")

# The tests run in Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine.sh 32)
