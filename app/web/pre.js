// Start-up of the game in a browser page, run before main. It lays out the two folders the
// game knows: /assets (the packed asset file, mounted by assets.js) and /data (the player's
// settings and save, kept in the browser's IndexedDB so that progress survives a reload).
// The C++ side calls Module.lastlinePersistData after every replaced file.
//
// Every tab of the game shares that one storage: one tab at a time plays (a Web Lock named
// "lastline-game", held for as long as the page lives). A second tab says that the game is
// open elsewhere and neither reads nor writes the data folder; it starts by itself once the
// other tab is closed. Where the page has no Web Locks (a page served over plain http to a
// phone on the local network is no secure context), the tabs ask each other on a
// BroadcastChannel of that name instead: a tab plays once no other answers that it does.

Module["arguments"] = ["--data-dir", "/data", "--assets-dir", "/assets"];
// index.html?scene=Sandbox starts that scene, as --scene does on the desktop.
if (typeof location !== "undefined") {
  var startScene = new URLSearchParams(location.search).get("scene");
  if (startScene) Module["arguments"].push("--scene", startScene);
}

(function () {
  var DATA = "/data";
  var LOCK = "lastline-game";
  // Whether the stored copy could be read at start, by the tab that holds the game; if not,
  // we never write over it.
  var storageUsable = false;
  var syncing = false;
  var again = false;

  function persist() {
    if (!storageUsable) return;
    if (syncing) {
      again = true;  // one more pass once this one is done, for the newer files
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn("lastline: could not store the data folder: " + error);
      // The page (and its smoke test) can tell when a pass has reached the storage.
      if (typeof window !== "undefined") {
        window.dispatchEvent(new CustomEvent("lastline-data-stored", { detail: !error }));
      }
      if (again) {
        again = false;
        persist();
      }
    });
  }
  Module["lastlinePersistData"] = persist;

  // Reads the stored data folder, then lets the game start.
  function readStorage() {
    if (typeof indexedDB === "undefined") {
      console.warn("lastline: this browser keeps no storage; progress ends with the page");
      removeRunDependency("lastline-data");
      return;
    }
    FS.mount(IDBFS, {}, DATA);
    FS.syncfs(true, function (error) {
      if (error) {
        console.warn("lastline: could not read the stored data folder (" + error +
                     "); playing without storage so that the stored copy stays as it was");
      } else {
        storageUsable = true;
      }
      removeRunDependency("lastline-data");
    });
  }

  // The cover that tells a second tab where the game is; gone once this tab has it.
  function showElsewhere(shown) {
    var cover = typeof document !== "undefined" && document.getElementById("elsewhere");
    if (cover) cover.hidden = !shown;
  }

  // This tab has the game: the cover goes and the storage is read.
  function play() {
    showElsewhere(false);
    console.log("lastline: this tab holds the game");
    readStorage();
  }

  function waitForTheOtherTab() {
    showElsewhere(true);
    console.log("lastline: the game is open in another tab; this one waits for it to close");
  }

  // Takes the game for this tab with a lock it never lets go (the page's end lets it go).
  function takeWithALock(locks) {
    var holdForever = function () {
      play();
      return new Promise(function () {});
    };
    locks.request(LOCK, { ifAvailable: true }, function (lock) {
      if (lock) return holdForever();
      waitForTheOtherTab();
      locks.request(LOCK, holdForever);
    });
  }

  // Without locks: asks whether another tab plays, and again every second while one does;
  // once this tab plays it answers the others' questions.
  function takeByAsking() {
    var channel = new BroadcastChannel(LOCK);
    var playing = false;
    var answered = false;
    channel.onmessage = function (event) {
      if (event.data === "who plays?" && playing) channel.postMessage("this tab plays");
      if (event.data === "this tab plays") answered = true;
    };
    var ask = function () {
      answered = false;
      channel.postMessage("who plays?");
      setTimeout(function () {
        if (answered) {
          waitForTheOtherTab();
          setTimeout(ask, 1000);
          return;
        }
        playing = true;
        play();
      }, 300);
    };
    ask();
  }

  function takeTheGame() {
    var locks = typeof navigator !== "undefined" && navigator.locks;
    if (locks) {
      takeWithALock(locks);
    } else if (typeof BroadcastChannel !== "undefined") {
      takeByAsking();
    } else {
      play();
    }
  }

  Module["preRun"] = Module["preRun"] || [];
  Module["preRun"].push(function () {
    FS.mkdir(DATA);
    addRunDependency("lastline-data");
    takeTheGame();
  });

  // A page that goes to the background may be closed without warning: store what is there.
  if (typeof document !== "undefined") {
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState === "hidden") persist();
    });
  }

  // Browsers start sound only after a gesture: the first touch, click or key wakes the
  // audio context that the mixer opened at start.
  var GESTURES = ["touchend", "pointerup", "mousedown", "keydown"];
  function wakeAudio() {
    var sdl = Module["SDL2"];
    var context = sdl && sdl.audioContext;
    if (!context) return;  // no sound opened yet: wait for a later gesture
    var done = function () {
      GESTURES.forEach(function (type) { window.removeEventListener(type, wakeAudio, true); });
    };
    if (context.state === "suspended") {
      context.resume().then(done, function () {});
    } else {
      done();
    }
  }
  if (typeof window !== "undefined") {
    GESTURES.forEach(function (type) { window.addEventListener(type, wakeAudio, true); });
  }
})();
