// JavaScript the game links with. SDL's sound (it resumes the browser's audio context after a
// tap) and its event callbacks use these helpers of emscripten's library, which SDL's own build
// for emscripten would have named at the link.
mergeInto(LibraryManager.library, {
  kg_page_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  kg_page_helpers: function () {},
});
