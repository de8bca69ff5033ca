// Runs inside the game's module before main: the lasting storage and the page's hooks.

// Progress lives in /data, a folder kept in the browser's IndexedDB. It is read back before
// the game starts, and written back after each committed save (Module.kgSyncStorage, called by
// the game) and when the page is hidden or closed.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = '/data';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('kg-storage');
  FS.syncfs(true, function (err) {
    if (err) console.warn('kidsgame: stored progress could not be read (' + err + '); starting afresh');
    removeRunDependency('kg-storage');
  });
  // Test hook: files the page was given (a play script) are written before the game starts.
  var files = Module.kgFiles || {};
  Object.keys(files).forEach(function (path) {
    var dir = path.substring(0, path.lastIndexOf('/'));
    if (dir) FS.mkdirTree(dir);
    FS.writeFile(path, files[path]);
  });
});

Module.kgSyncStorage = (function () {
  var running = false, again = false;
  function run() {
    running = true;
    Module.kgStoring = true;
    FS.syncfs(false, function (err) {
      running = false;
      Module.kgStoring = again;
      if (err) console.warn('kidsgame: progress could not be stored (' + err + '); the next save tries again');
      else Module.kgStoredSaves = (Module.kgStoredSaves || 0) + 1;
      if (again) { again = false; run(); }
    });
  }
  return function () {
    if (running) { again = true; return; }
    run();
  };
})();
