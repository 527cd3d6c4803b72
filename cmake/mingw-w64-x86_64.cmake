# Cross-compiles for 64-bit Windows with the Debian MinGW-w64 tool chain
# (g++-mingw-w64-x86-64). The default compiler is whichever thread model
# update-alternatives selects; pass -DMINGW_THREADS=posix or win32 to choose.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_PREFIX x86_64-w64-mingw32)
set(MINGW_THREADS "" CACHE STRING "Thread model of the MinGW-w64 compiler: posix, win32 or empty for the default")
if(MINGW_THREADS)
    set(MINGW_SUFFIX -${MINGW_THREADS})
endif()

set(CMAKE_C_COMPILER ${MINGW_PREFIX}-gcc${MINGW_SUFFIX})
set(CMAKE_CXX_COMPILER ${MINGW_PREFIX}-g++${MINGW_SUFFIX})
set(CMAKE_RC_COMPILER ${MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_PREFIX})
# Prefixes passed in CMAKE_PREFIX_PATH (such as the Qt that
# scripts/build-qt-windows builds into a cache folder) hold Windows packages
# too; as roots of their own they are searched as they are, where the ONLY
# modes below would look for them under /usr/${MINGW_PREFIX} alone.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run under Wine when it is installed (Debian's wine64 keeps
# its loader out of PATH, in /usr/lib/wine).
find_program(LEXIDOT_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(LEXIDOT_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${LEXIDOT_WINE64})
endif()
