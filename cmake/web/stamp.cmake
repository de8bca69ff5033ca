# After each link of the browser build: the service worker, named after a digest of the files
# it caches, so that a new build replaces the cache of the one before.
# cmake -DSRC=<repository> -DOUT=<build-web> -P stamp.cmake
set(digests "")
foreach(f index.html page.js kidsgame.js kidsgame.wasm kidsgame.data manifest.webmanifest icon-256.png)
  file(SHA256 ${OUT}/${f} d)
  string(APPEND digests "${d}")
endforeach()
string(SHA256 all "${digests}")
string(SUBSTRING "${all}" 0 16 KG_WEB_VERSION)
configure_file(${SRC}/web/sw.js.in ${OUT}/sw.js @ONLY)
