// The replays in the page, as files the player holds: the newest replay the game kept (under
// /saves/replays, which the game names whenever it keeps one) read out to be saved, and a
// replay file the player opened or dropped on the game written into the game's own file system
// for it to watch. Linked into the game with --pre-js, as saves.js is, so it reaches the game's
// files; the page's buttons (page.js) use it through Module.replays.
//
// Licensed like the game: MIT.
var RotorstormReplays = {
  // Opened replays stay in memory, apart from the player's kept files: one at a time.
  folder: '/opened',
  opened: null,

  // The bytes of a replay the game kept, by its path; null when it cannot be read.
  read: function (path) {
    try {
      return FS.readFile(path);
    } catch (e) {
      return null;
    }
  },

  // The game watches the file from its next frame, or says why it cannot.
  open: function (name, bytes) {
    var replays = RotorstormReplays;
    try {
      FS.mkdir(replays.folder);
    } catch (e) {} // there already
    if (replays.opened) {
      try {
        FS.unlink(replays.opened);
      } catch (e) {}
    }
    replays.opened = replays.folder + '/' + (String(name).replace(/[^A-Za-z0-9._-]/g, '_') || 'replay');
    FS.writeFile(replays.opened, bytes);
    ccall('rotorstorm_watch_replay', null, ['string'], [replays.opened]);
  }
};

Module['replays'] = RotorstormReplays;
