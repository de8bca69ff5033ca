# The project's version is the one the game prints and the newest entry of the Debian changelog
# (its upstream part: no epoch, no Debian revision).
#   cmake -DGAME=kidsgame -DVERSION=x.y.z -DCHANGELOG=debian/changelog -P CheckVersion.cmake
cmake_minimum_required(VERSION 3.22)
execute_process(COMMAND "${GAME}" --version OUTPUT_VARIABLE out RESULT_VARIABLE rc)
string(REGEX MATCH "^[^\n]*" first "${out}")
if(NOT rc EQUAL 0 OR NOT first STREQUAL "kidsgame ${VERSION}")
  message(FATAL_ERROR "kidsgame --version says '${first}' (exit ${rc}), the project is ${VERSION}")
endif()
file(STRINGS "${CHANGELOG}" entry LIMIT_COUNT 1)
if(NOT entry MATCHES "^kidsgame \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG} does not start with a kidsgame entry: '${entry}'")
endif()
set(debian "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^[0-9]+:" "" upstream "${debian}")
string(REGEX REPLACE "-[^-]*$" "" upstream "${upstream}")
if(NOT upstream STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG} is at ${debian}, the project (CMakeLists.txt) at ${VERSION}:"
                      " add a changelog entry (dch -v ${VERSION}) or change the project's version")
endif()
