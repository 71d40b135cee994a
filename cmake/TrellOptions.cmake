# Compiler settings shared by every target of the project.
add_library(trell_options INTERFACE)
target_compile_options(trell_options INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wshadow -Wno-missing-field-initializers>)
if(TRELL_WERROR)
  target_compile_options(trell_options INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang>:-Werror>)
endif()
target_compile_definitions(trell_options INTERFACE QT_NO_CAST_FROM_BYTEARRAY)
if(WIN32)
  # The main thread's stack as large as on Linux (8 MiB; Windows reserves 1 MiB unless told):
  # the tables of a scenario are big value types, and a copy that lands on the stack must not
  # end the program there and not here.
  target_link_options(trell_options INTERFACE -Wl,--stack,8388608)
endif()
if(TRELL_SANITIZE)
  target_compile_options(trell_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(trell_options INTERFACE -fsanitize=address,undefined)
endif()
if(TRELL_FUZZ)
  target_compile_options(trell_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(trell_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds a QtTest executable and registers it with CTest. GUI tests run on the offscreen platform.
function(trell_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE trell_options Qt6::Test ${T_LIBS})
  if(WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR)
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -DRUNNER=${CMAKE_CROSSCOMPILING_EMULATOR} -DEXE=$<TARGET_FILE:${name}>
                     -DLOG=${CMAKE_BINARY_DIR}/tests/${name}.log -DGUI=${T_GUI}
                     -P ${PROJECT_SOURCE_DIR}/cmake/RunWindowsTest.cmake)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set(env "QT_QPA_PLATFORM=offscreen")
  if(TRELL_SANITIZE)
    list(APPEND env "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1"
                    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
                    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
  if(T_GUI)
    set_tests_properties(${name} PROPERTIES LABELS gui)
  else()
    set_tests_properties(${name} PROPERTIES LABELS core)
  endif()
endfunction()
