// The saves live in the page's memory while the game runs and in IndexedDB between visits. The
// data folder is filled from IndexedDB before the game starts; after each save that the game
// commits (FolderSync), and when the page is hidden or left, it is copied back. One copy runs at
// a time and a copy asked for meanwhile follows it, so the copies keep the order of the saves.
// Each copy is one IndexedDB transaction: a closed tab keeps the last whole copy.
var SAVES_FOLDER = '/saves';
Module['arguments'] = (Module['arguments'] || []).concat(['--data-dir', SAVES_FOLDER]);
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir(SAVES_FOLDER);
  FS.mount(IDBFS, {}, SAVES_FOLDER);
  addRunDependency('saves');
  FS.syncfs(true, function (error) {
    if (error) {
      console.warn('Saves: cannot read the saved games (' + error + '); starting afresh');
    }
    removeRunDependency('saves');
  });
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().catch(function () {});
  }
});

var savesCopying = false;
var savesCopyAgain = false;
Module['syncSaves'] = function () {
  if (savesCopying) {
    savesCopyAgain = true;
    return;
  }
  savesCopying = true;
  FS.syncfs(false, function (error) {
    savesCopying = false;
    if (error) {
      console.warn('Saves: cannot keep the saved games (' + error + ')');
    }
    if (savesCopyAgain) {
      savesCopyAgain = false;
      Module['syncSaves']();
    }
  });
};
addEventListener('pagehide', function () { Module['syncSaves'](); });
addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') {
    Module['syncSaves']();
  }
});
