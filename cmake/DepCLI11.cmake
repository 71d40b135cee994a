# CLI11, the header-only parser of trellmoor-cli's command line (Debian: libcli11-dev). Defines
# the interface target trell_cli11.
#
# The header is looked for where find_path looks (CMAKE_FIND_ROOT_PATH when cross-compiling, CLI11_ROOT,
# CMAKE_PREFIX_PATH), then, as it is plain C++ and the same for every target, in the build machine's
# /usr/include. A header from there is copied into the build folder first, so that a cross build
# (MinGW) never sees the rest of the build machine's /usr/include.
if(TARGET trell_cli11)
  return()
endif()

find_path(TRELL_CLI11_INCLUDE_DIR CLI/CLI.hpp HINTS ${CLI11_ROOT} PATH_SUFFIXES include)
set(_trell_cli11_dir "${TRELL_CLI11_INCLUDE_DIR}")
if(NOT TRELL_CLI11_INCLUDE_DIR OR (CMAKE_CROSSCOMPILING AND TRELL_CLI11_INCLUDE_DIR STREQUAL "/usr/include"))
  find_path(TRELL_CLI11_HOST_DIR CLI/CLI.hpp PATHS /usr/include /usr/local/include NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH)
  if(NOT TRELL_CLI11_HOST_DIR)
    message(FATAL_ERROR "CLI11 not found: install libcli11-dev (scripts/setup) or set CLI11_ROOT.")
  endif()
  set(_trell_cli11_dir "${CMAKE_BINARY_DIR}/deps/cli11")
  file(COPY "${TRELL_CLI11_HOST_DIR}/CLI" DESTINATION "${_trell_cli11_dir}")
endif()

file(STRINGS "${_trell_cli11_dir}/CLI/Version.hpp" _trell_cli11_version REGEX "define CLI11_VERSION \"")
string(REGEX REPLACE ".*\"([^\"]*)\".*" "\\1" _trell_cli11_version "${_trell_cli11_version}")
message(STATUS "CLI11 ${_trell_cli11_version}: ${_trell_cli11_dir}")

add_library(trell_cli11 INTERFACE IMPORTED)
target_include_directories(trell_cli11 SYSTEM INTERFACE "${_trell_cli11_dir}")
