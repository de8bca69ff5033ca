# Installs the build into a fresh prefix (stripped, as a package would) and checks what a user
# gets: the game, its data, the desktop entry and the icon, a size within the limit, and a game
# that finds its data from wherever it is started.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DLIMIT_MIB=15 -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --strip
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
foreach(f bin/kidsgame share/kidsgame/scenes/build.json share/kidsgame/templates
          share/applications/kidsgame.desktop share/icons/hicolor/256x256/apps/kidsgame.png
          share/kidsgame/assets/LICENSES.md share/man/man6/kidsgame.6
          share/metainfo/org.kidsgame.kidsgame.metainfo.xml)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(GLOB_RECURSE files "${PREFIX}/*")
set(total 0)
foreach(f ${files})
  file(SIZE "${f}" size)
  math(EXPR total "${total} + ${size}")
endforeach()
math(EXPR kib "${total} / 1024")
math(EXPR limit "${LIMIT_MIB} * 1024 * 1024")
message(STATUS "installed size: ${kib} KiB (limit ${LIMIT_MIB} MiB)")
if(total GREATER limit)
  message(FATAL_ERROR "the installed game is ${kib} KiB, over ${LIMIT_MIB} MiB")
endif()
# Started from elsewhere with no hint, the installed game reads its installed data.
execute_process(COMMAND "${PREFIX}/bin/kidsgame" --version WORKING_DIRECTORY / OUTPUT_VARIABLE out RESULT_VARIABLE rc)
file(REAL_PATH "${PREFIX}/share/kidsgame" data)
string(FIND "${out}" "data: ${data}" at)
if(NOT rc EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "the installed game does not read ${data}:\n${out}")
endif()
execute_process(COMMAND "${PREFIX}/bin/kidsgame" --headless --frames 30 --data-dir "${PREFIX}/run"
                WORKING_DIRECTORY / OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc}):\n${out}\n${err}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
