# The toolchain of the `windows` preset: Qt for Windows and the libraries that
# scripts/windows-toolchain cross-builds once per machine, found in its cache folder
# (TRELL_WIN_CACHE, which scripts/windows sets; otherwise the folder the script uses by default).
if(DEFINED ENV{TRELL_WIN_CACHE})
  set(TRELL_WIN_CACHE "$ENV{TRELL_WIN_CACHE}")
else()
  set(TRELL_WIN_CACHE "$ENV{HOME}/.cache/trellmoor/windows-qt6.4.2-icu72.1")
endif()
if(NOT EXISTS "${TRELL_WIN_CACHE}/qt/lib/cmake/Qt6/qt.toolchain.cmake")
  message(FATAL_ERROR "No Windows toolchain in ${TRELL_WIN_CACHE}: run scripts/windows-toolchain first.")
endif()
# Seen by the project (the Windows packaging and the test runner) and by try_compile.
set(ENV{TRELL_WIN_CACHE} "${TRELL_WIN_CACHE}")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TRELL_WIN_CACHE)
set(ICU_ROOT "${TRELL_WIN_CACHE}/deps")
include("${TRELL_WIN_CACHE}/qt/lib/cmake/Qt6/qt.toolchain.cmake")
# Tests, and every other program of the build the build runs, run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run")
