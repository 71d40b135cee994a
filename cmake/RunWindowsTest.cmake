# Runs one test program of the Windows build under Wine and prints its log. QtTest on Windows
# writes its log to the debugger rather than to a standard output that is no console, so the log
# goes to a file, printed here, and the exit code is the program's. Wine hands no QT_* variable
# of the environment to Windows programs, so GUI tests are given their platform as an argument.
#   cmake -DRUNNER=<wine-run> -DEXE=<test.exe> -DLOG=<file> [-DGUI=ON] -P RunWindowsTest.cmake
file(REMOVE "${LOG}")
set(args -o "${LOG},txt")
if(GUI)
  list(PREPEND args -platform offscreen)
endif()
execute_process(COMMAND "${RUNNER}" "${EXE}" ${args} RESULT_VARIABLE rc)
if(EXISTS "${LOG}")
  file(READ "${LOG}" text)
  message("${text}")
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} ended with ${rc}")
endif()
