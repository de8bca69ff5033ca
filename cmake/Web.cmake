# The browser build (scripts/web.sh configures it with emcmake): the same sources compiled to
# WebAssembly by Debian's emscripten, against the libraries scripts/web.sh builds from Debian's
# source packages into its cache (found through CMAKE_PREFIX_PATH). The game, its scenes,
# templates, pictures and sounds, and the page around it go to build-web/.
find_package(SDL2 REQUIRED CONFIG)
# SDL2_image 2.6's package file asks for libpng even when its stb_image reads the PNGs (as
# here): an empty stand-in answers that.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(nlohmann_json REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
# pixman, compiled by scripts/web.sh into the same prefix (a library and its headers, no package file).
find_path(PIXMAN_INCLUDE_DIR pixman.h PATH_SUFFIXES pixman-1 REQUIRED)
find_library(PIXMAN_LIBRARY pixman-1 REQUIRED)

# Exceptions are part of the code's error handling (the progress store, JSON files): the
# browser's own WebAssembly exceptions carry them.
set(KG_WEB_FLAGS -fwasm-exceptions)
# The library's coroutine header (see cmake/web/include/coroutine), and the switch that makes
# its <experimental/coroutine> available under C++20.
set(KG_WEB_CXX_FLAGS -fcoroutines-ts -Wno-deprecated-experimental-coroutine -isystem ${CMAKE_SOURCE_DIR}/cmake/web/include)

# Every folder of src/ but the program's own main (added on its own).
file(GLOB_RECURSE WEB_SOURCES CONFIGURE_DEPENDS src/*.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX "/src/app/")
# Foo.web.cpp is the browser's realisation of what Foo.cpp does on the desktop: it takes its place.
foreach(src ${WEB_SOURCES})
  if(src MATCHES "\\.web\\.cpp$")
    string(REGEX REPLACE "\\.web\\.cpp$" ".cpp" desktop ${src})
    list(REMOVE_ITEM WEB_SOURCES ${desktop})
  endif()
endforeach()
# Desktop plumbing with no place in a page: the sockets and TLS of the HTTP client (the page's
# requests go through fetch).
list(FILTER WEB_SOURCES EXCLUDE REGEX "/src/platform/(net/HttpGet|remoteconfig/ConfigDownload)\\.cpp$")

add_executable(kidsgame src/app/main.cpp ${WEB_SOURCES})
target_include_directories(kidsgame PRIVATE src ${PIXMAN_INCLUDE_DIR})
target_compile_definitions(kidsgame PRIVATE KG_SOURCE_DIR="/content" KG_VERSION="${PROJECT_VERSION}")
target_compile_options(kidsgame PRIVATE ${KG_WEB_FLAGS} $<$<COMPILE_LANGUAGE:CXX>:${KG_WEB_CXX_FLAGS}>)
# Most of a file's compile under emscripten is reading the standard headers (and JSON's): read
# once into a precompiled header, the game builds in about two thirds of the time.
target_precompile_headers(kidsgame PRIVATE
  <algorithm> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <string>
  <unordered_map> <utility> <vector> <nlohmann/json.hpp>)
target_link_libraries(kidsgame PRIVATE
  SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static
  box2d::box2d nlohmann_json::nlohmann_json SQLite::SQLite3 ${PIXMAN_LIBRARY})
if(TARGET SDL2::SDL2-static)
  target_link_libraries(kidsgame PRIVATE SDL2::SDL2-static)
else()
  target_link_libraries(kidsgame PRIVATE SDL2::SDL2)
endif()

# The game's data, packed into kidsgame.data and unpacked into the page's memory at /content.
set(KG_WEB_DATA
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/scenes@/content/scenes"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/templates@/content/templates"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/content/assets"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/scripts/play@/content/scripts/play"
  "SHELL:--exclude-file *catalog.json" "SHELL:--exclude-file *README.md" "SHELL:--exclude-file *LICENSES.md")
target_link_options(kidsgame PRIVATE ${KG_WEB_FLAGS} ${KG_WEB_DATA}
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS,callMain,ccall,UTF8ToString -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -lidbfs.js --js-library ${CMAKE_SOURCE_DIR}/web/library.js
  --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js)
set_property(TARGET kidsgame APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js ${CMAKE_SOURCE_DIR}/web/library.js)
file(GLOB_RECURSE KG_WEB_DATA_FILES CONFIGURE_DEPENDS scenes/* templates/* assets/* scripts/play/*)
set_property(TARGET kidsgame APPEND PROPERTY LINK_DEPENDS ${KG_WEB_DATA_FILES})

# The page around the game, copied beside it, with the game's icon for the home screen; then
# the service worker, named after this build's files.
foreach(f index.html page.js manifest.webmanifest)
  configure_file(${CMAKE_SOURCE_DIR}/web/${f} ${CMAKE_BINARY_DIR}/${f} COPYONLY)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/assets/sprites/app_icon.png ${CMAKE_BINARY_DIR}/icon-256.png COPYONLY)
add_custom_target(service_worker ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR} -DOUT=${CMAKE_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/web/stamp.cmake
  COMMENT "Service worker for this build" VERBATIM)
add_dependencies(service_worker kidsgame)
