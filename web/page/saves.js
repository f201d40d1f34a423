// The player's files in the page: the folder /saves, which the game reads and writes like
// any other, is kept in the browser's IndexedDB. Linked into the game (not the replay
// player, whose runs must not see a player's scores) with --pre-js, so it runs inside the
// game's module, before the game's main.
//
// - Before main: /saves is filled from IndexedDB (the game waits for it).
// - After every save the game calls Module.onFilesSaved: the folder is copied to IndexedDB
//   (a push), and the page's other tabs are told, so they read it back (a pull) before
//   their own next save, as the game re-reads and merges the file before every save.
// - One tab's pushes and pulls run one at a time, in the order asked; across tabs they take
//   turns through a Web Lock where the browser has them. A pull never overwrites a save of
//   this tab's that is not pushed yet: that save is pushed first, and a push that fails is
//   tried again (after 1 s, then 2, 4, ... up to 30), the save still counted as not pushed.
// - While a pull reads the stored files the game's saves wait (Module.saves.pulling): a save
//   then would merge with what the pull is about to replace. The game tries again a second
//   later, on the files as the pull left them, so two tabs' settings merge key by key.
// - Where the browser refuses IndexedDB (some private windows), the game plays on with the
//   folder in memory, and the page says so once (Module.onSavesNotKept).
//
// Licensed like the game: MIT.
var RotorstormSaves = {
  folder: '/saves',
  kept: false,          // true once IndexedDB answered: pushes and pulls go there
  unpushed: false,      // the game saved since the last push began
  queue: Promise.resolve(),
  pullAsked: false,     // a pull waits in the queue: asking again adds nothing
  persistAsked: false,
  persisted: null,      // whether the browser promised to keep them, once asked
  channel: null,
  pushes: 0,            // finished pushes and pulls, for the page's checks
  pulls: 0,
  lockName: 'rotorstorm-saves',
  patienceMs: 10000,
  pulling: false,       // a pull is reading the stored files: the game's saves wait
  pullAfterPush: false, // a pull gave way to a save not yet stored: it comes after its push
  failedPushes: 0,      // for the page's checks
  retryTimer: null,
  retryMs: 0,           // the wait before the next try of a failed push; 0 once one succeeds
  firstRetryMs: 1000,
  longestRetryMs: 30000,

  // Runs after FS exists, before main: main waits on the run dependency.
  mount: function () {
    FS.mkdir(RotorstormSaves.folder);
    if (typeof indexedDB == 'undefined' || !indexedDB) {
      RotorstormSaves.notKept('this browser has no IndexedDB');
      return;
    }
    FS.mount(IDBFS, {}, RotorstormSaves.folder);
    addRunDependency('rotorstorm-saves');
    RotorstormSaves.inTurn(function () { return RotorstormSaves.syncfs(true); })
      .then(function (error) {
        if (error) RotorstormSaves.notKept(error);
        else RotorstormSaves.listen();
        removeRunDependency('rotorstorm-saves');
      });
  },

  notKept: function (why) {
    RotorstormSaves.kept = false;
    console.log('Scores and settings stay in this window only: ' + why);
    if (Module['onSavesNotKept']) Module['onSavesNotKept'](String(why));
  },

  listen: function () {
    RotorstormSaves.kept = true;
    if (typeof BroadcastChannel == 'function') {
      RotorstormSaves.channel = new BroadcastChannel(RotorstormSaves.lockName);
      RotorstormSaves.channel.onmessage = RotorstormSaves.pull;
    }
    // Where no message came (no BroadcastChannel; a tab the browser froze), a tab coming
    // back into view, or getting the keyboard, reads again what the others saved.
    document.addEventListener('visibilitychange', function () {
      if (!document.hidden) RotorstormSaves.pull();
    });
    window.addEventListener('focus', RotorstormSaves.pull);
  },

  // One at a time in this tab, and in turn with the other tabs where Web Locks exist. Each
  // step resolves to an error, or to nothing.
  // A step the browser never answers (IndexedDB can leave a failed transaction without a
  // word) gives up after a while, so the game never waits on it and later steps still run.
  inTurn: function (step) {
    var bounded = function () {
      return Promise.race([step(), new Promise(function (resolve) {
        setTimeout(resolve, RotorstormSaves.patienceMs, 'the browser\'s storage did not answer');
      })]).then(function (outcome) {
        RotorstormSaves.pulling = false; // whatever became of it, no pull runs now
        return outcome;
      });
    };
    var locked = function () {
      if (navigator.locks && navigator.locks.request)
        return navigator.locks.request(RotorstormSaves.lockName, bounded);
      return bounded();
    };
    var turn = RotorstormSaves.queue.then(locked, locked);
    RotorstormSaves.queue = turn;
    return turn;
  },

  syncfs: function (populate) {
    return new Promise(function (resolve) {
      FS.syncfs(populate, function (error) { resolve(error || null); });
    });
  },

  push: function () {
    if (!RotorstormSaves.kept) return;
    RotorstormSaves.unpushed = true;
    RotorstormSaves.inTurn(RotorstormSaves.pushNow);
    RotorstormSaves.askToPersist();
  },

  // A save made during the push is pushed by the next one: unpushed is set again by it.
  pushNow: function () {
    if (!RotorstormSaves.unpushed) return Promise.resolve(null);
    RotorstormSaves.unpushed = false;
    return RotorstormSaves.syncfs(false).then(function (error) {
      if (error) {
        RotorstormSaves.unpushed = true;
        RotorstormSaves.failedPushes++;
        if (RotorstormSaves.retryMs == 0)
          console.log('The scores and settings could not be stored, and are tried again: ' + error);
        RotorstormSaves.retryLater();
        return error;
      }
      RotorstormSaves.retryMs = 0;
      RotorstormSaves.pushes++;
      if (RotorstormSaves.channel) RotorstormSaves.channel.postMessage('saved');
      if (RotorstormSaves.pullAfterPush) {
        RotorstormSaves.pullAfterPush = false;
        RotorstormSaves.pull();
      }
      return null;
    });
  },

  retryLater: function () {
    if (RotorstormSaves.retryTimer) return;
    RotorstormSaves.retryMs = Math.min(RotorstormSaves.longestRetryMs,
      RotorstormSaves.retryMs ? 2 * RotorstormSaves.retryMs : RotorstormSaves.firstRetryMs);
    RotorstormSaves.retryTimer = setTimeout(function () {
      RotorstormSaves.retryTimer = null;
      RotorstormSaves.inTurn(RotorstormSaves.pushNow);
    }, RotorstormSaves.retryMs);
  },

  pull: function () {
    if (!RotorstormSaves.kept || RotorstormSaves.pullAsked) return;
    RotorstormSaves.pullAsked = true;
    RotorstormSaves.inTurn(function () {
      RotorstormSaves.pullAsked = false;
      return RotorstormSaves.pushNow().then(RotorstormSaves.pullNow);
    });
  },

  // Reads every stored file in one transaction, then puts them in the folder in one go, so
  // no frame of the game sees half of it. A save the game made meanwhile is not overwritten:
  // its push comes next, and the other tabs read it then.
  pullNow: function () {
    // A push that failed keeps this tab's save unpushed: a pull would overwrite it.
    if (RotorstormSaves.unpushed) {
      RotorstormSaves.pullAfterPush = true;
      return Promise.resolve('a save of this tab is not stored yet');
    }
    RotorstormSaves.pulling = true;
    var done = function (outcome) {
      RotorstormSaves.pulling = false;
      return outcome;
    };
    return new Promise(function (resolve) {
      IDBFS.getDB(RotorstormSaves.folder, function (error, db) {
        if (error || !db) return resolve(error || 'no database');
        var stored = {};
        var transaction;
        try {
          transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readonly');
          var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
          store.openCursor().onsuccess = function (event) {
            var cursor = event.target.result;
            if (!cursor) return;
            stored[cursor.primaryKey] = cursor.value;
            cursor.continue();
          };
        } catch (e) {
          return resolve(e);
        }
        transaction.oncomplete = function () {
          if (!RotorstormSaves.unpushed) RotorstormSaves.replaceFolder(stored);
          RotorstormSaves.pulls++;
          resolve(null);
        };
        transaction.onerror = transaction.onabort = function () {
          resolve(transaction.error || 'the stored files could not be read');
        };
      });
    }).then(done);
  },

  replaceFolder: function (stored) {
    IDBFS.getLocalSet(FS.lookupPath(RotorstormSaves.folder).node.mount, function (error, local) {
      if (error) return;
      var done = function () {};
      // Folders before the files in them; files before the folders that held them.
      Object.keys(stored).sort().forEach(function (path) {
        var here = local.entries[path];
        if (!here || here.timestamp.getTime() != stored[path].timestamp.getTime())
          IDBFS.storeLocalEntry(path, stored[path], done);
      });
      Object.keys(local.entries).sort().reverse().forEach(function (path) {
        if (!stored[path]) IDBFS.removeLocalEntry(path, done);
      });
    });
  },

  // Browsers may clear a site's storage when the disk runs short, unless the page asks them
  // to keep it. Asked once, at the first save: some browsers ask the player.
  askToPersist: function () {
    if (RotorstormSaves.persistAsked || !navigator.storage || !navigator.storage.persist) return;
    RotorstormSaves.persistAsked = true;
    navigator.storage.persist().then(function (granted) {
      RotorstormSaves.persisted = granted;
    }, function () {});
  }
};

if (typeof Module['preRun'] == 'function') Module['preRun'] = [Module['preRun']];
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(RotorstormSaves.mount);
Module['onFilesSaved'] = RotorstormSaves.push;
Module['saves'] = RotorstormSaves;
