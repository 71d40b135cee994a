# Checks that a translation file is complete for the current sources: runs lupdate with the
# build's options on DIRS into a copy of TS and fails when a message of the copy has no
# translation (a text new in the code, or one left unfinished in the file). Lists those texts.
#
#   cmake -DLUPDATE=… -DTS=… -DWORK=… -DOPTIONS=… -DLANGUAGE=… -DDIRS=… -P CheckTranslation.cmake
get_filename_component(name "${TS}" NAME)
file(MAKE_DIRECTORY "${WORK}")
set(copy "${WORK}/${name}")
if(EXISTS "${TS}")
  configure_file("${TS}" "${copy}" COPYONLY)
else()
  file(REMOVE "${copy}")
endif()
execute_process(COMMAND "${LUPDATE}" ${OPTIONS} -target-language ${LANGUAGE} ${DIRS} -ts "${copy}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc}):\n${out}${err}")
endif()

file(READ "${copy}" content)
# One message per element; a message is missing its text when lupdate marked it unfinished or
# when its translation is empty. The characters that CMake's lists treat specially are masked
# while the file is cut into messages.
string(REPLACE ";" "&#59;" content "${content}")
string(REPLACE "[" "&#91;" content "${content}")
string(REPLACE "]" "&#93;" content "${content}")
string(REPLACE "</message>" "</message>;" content "${content}")
set(missing "")
set(count 0)
set(total 0)
foreach(m IN LISTS content)
  if(NOT m MATCHES "<message")
    continue()
  endif()
  math(EXPR total "${total} + 1")
  if(m MATCHES "<translation type=\"unfinished\"" OR m MATCHES "<translation></translation>"
     OR m MATCHES "<translation/>")
    string(REGEX MATCH "<source>([^<]*)</source>" _ "${m}")
    set(text "${CMAKE_MATCH_1}")
    string(REPLACE "&#59;" ";" text "${text}")
    string(REPLACE "&#91;" "[" text "${text}")
    string(REPLACE "&#93;" "]" text "${text}")
    math(EXPR count "${count} + 1")
    string(APPEND missing "  ${text}\n")
  endif()
endforeach()
if(count GREATER 0)
  message(FATAL_ERROR "${name}: ${count} of ${total} message(s) have no translation. Refresh the file "
                      "(cmake --build --preset dev --target lupdate), translate these and commit it:\n${missing}")
endif()
message(STATUS "${name}: all ${total} messages translated")
