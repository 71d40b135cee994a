# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the -posix thread model, which
# std::thread and std::mutex need). Used for the Windows toolchain's own libraries (Qt, igraph,
# plfit) and, through Qt's qt.toolchain.cmake, for Trellmoor itself.
#
# TRELL_WIN_PREFIXES: the folders holding the cross-built libraries (set by the caller); they and
# MinGW's own sysroot are the only places libraries and headers are looked for.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_trell_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_trell_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_trell_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_trell_triplet}-windres)
set(CMAKE_AR ${_trell_triplet}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_trell_triplet}-gcc-ranlib-posix CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${_trell_triplet} ${TRELL_WIN_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
