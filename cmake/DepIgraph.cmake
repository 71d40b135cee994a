# igraph, the graph layout library of the city map and the relation pictures: the target
# Trell::igraph.
#   Linux: Debian's libigraph-dev, through pkg-config.
#   Windows (cross-compiled): the static libigraph.a and libgmp.a that scripts/windows-toolchain
#   builds from Debian's sources, headers under include/igraph, in a prefix of CMAKE_FIND_ROOT_PATH.
if(TARGET Trell::igraph)
  return()
endif()

if(CMAKE_CROSSCOMPILING AND WIN32)
  find_path(IGRAPH_INCLUDE_DIR igraph.h PATH_SUFFIXES igraph REQUIRED)
  find_library(IGRAPH_LIBRARY NAMES libigraph.a igraph REQUIRED)
  find_library(IGRAPH_GMP_LIBRARY NAMES libgmp.a gmp REQUIRED)
  add_library(Trell::igraph INTERFACE IMPORTED)
  set_target_properties(Trell::igraph PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${IGRAPH_INCLUDE_DIR}"
    INTERFACE_COMPILE_DEFINITIONS IGRAPH_STATIC
    INTERFACE_LINK_LIBRARIES "${IGRAPH_LIBRARY};${IGRAPH_GMP_LIBRARY}")
  message(STATUS "igraph: ${IGRAPH_LIBRARY} (static)")
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(IGRAPH REQUIRED IMPORTED_TARGET igraph)
  add_library(Trell::igraph INTERFACE IMPORTED)
  set_target_properties(Trell::igraph PROPERTIES INTERFACE_LINK_LIBRARIES PkgConfig::IGRAPH)
endif()
