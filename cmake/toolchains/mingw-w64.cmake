# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix thread model, for std::thread).
# CMAKE_SYSTEM_NAME must be Windows: configure checks then look for programs ending in .exe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DRAVENT_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DRAVENT_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DRAVENT_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${DRAVENT_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${DRAVENT_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Libraries built for Windows into caches of their own (scripts/windows/sdl.sh) are named by
# CMAKE_PREFIX_PATH; each is a root too, or the searches above would look for them under the
# MinGW root alone.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
