# Lua 5.4, the language of the scripts run over a scenario: the imported target Trell::Lua.
# On Linux Debian's liblua5.4-dev (pkg-config lua5.4, or the library and include/lua5.4 where
# pkg-config is missing). Cross-built for Windows, the static liblua5.4.a that
# scripts/windows-toolchain builds from Debian's lua5.4 source into a prefix of
# CMAKE_FIND_ROOT_PATH (<prefix>/lib/liblua5.4.a, <prefix>/include/lua5.4/lua.h).
if(TARGET Trell::Lua)
  return()
endif()

set(_lua_found FALSE)
if(NOT CMAKE_CROSSCOMPILING)
  find_package(PkgConfig QUIET)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(TRELL_LUA QUIET IMPORTED_TARGET lua5.4)
    if(TRELL_LUA_FOUND)
      add_library(Trell::Lua INTERFACE IMPORTED)
      target_link_libraries(Trell::Lua INTERFACE PkgConfig::TRELL_LUA)
      set(_lua_found TRUE)
      message(STATUS "Lua: ${TRELL_LUA_VERSION} (pkg-config lua5.4)")
    endif()
  endif()
endif()

if(NOT _lua_found)
  if(CMAKE_CROSSCOMPILING)
    # Only the static library: the Windows programs carry no Lua DLL.
    find_library(TRELL_LUA_LIBRARY NAMES liblua5.4.a lua5.4.a)
  else()
    find_library(TRELL_LUA_LIBRARY NAMES lua5.4 lua-5.4)
  endif()
  find_path(TRELL_LUA_INCLUDE_DIR NAMES lua.h PATH_SUFFIXES lua5.4 include/lua5.4)
  if(NOT TRELL_LUA_LIBRARY OR NOT TRELL_LUA_INCLUDE_DIR)
    message(FATAL_ERROR "Lua 5.4 not found: install liblua5.4-dev (scripts/setup does), or for Windows "
                        "run scripts/windows-toolchain (liblua5.4.a and include/lua5.4 in its prefix).")
  endif()
  add_library(Trell::Lua UNKNOWN IMPORTED)
  set_target_properties(Trell::Lua PROPERTIES IMPORTED_LOCATION "${TRELL_LUA_LIBRARY}"
                                              INTERFACE_INCLUDE_DIRECTORIES "${TRELL_LUA_INCLUDE_DIR}")
  if(NOT WIN32)
    # The static library's math and dynamic-loading calls.
    set_property(TARGET Trell::Lua APPEND PROPERTY INTERFACE_LINK_LIBRARIES m ${CMAKE_DL_LIBS})
  endif()
  message(STATUS "Lua: ${TRELL_LUA_LIBRARY}")
endif()
unset(_lua_found)
