# Cross-builds the 32-bit Windows programs on Debian with mingw-w64 (posix
# threads, for std::thread and std::mutex):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/MingwI686.cmake
# The runtime (libgcc, libstdc++, winpthread) is linked statically, so an
# .exe needs only the DLLs every Windows has. Tests and the build's own runs
# of test programs go through Wine, in a prefix kept in the build folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# Libraries and headers come from the mingw sysroot only, never the host's;
# programs run during the build (python, desktop-file-validate) are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows XP SP3 and later: the headers offer nothing newer, so anything
# newer is looked up at run time, and the header says the programs need 5.01.
set(CMAKE_C_FLAGS_INIT "-D_WIN32_WINNT=0x0501 -DWINVER=0x0501")
set(CMAKE_CXX_FLAGS_INIT "-D_WIN32_WINNT=0x0501 -DWINVER=0x0501")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-static -Wl,--major-subsystem-version,5,--minor-subsystem-version,1,--major-os-version,5,--minor-os-version,1")
# A release build's programs carry no symbol table.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT -s)

get_filename_component(VOKTA_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run.sh ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VOKTA_WINE_RUN} ${CMAKE_BINARY_DIR}/wine)
