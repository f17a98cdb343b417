// Start-up of the game in a browser page, run before main. It lays out the two folders the
// game knows: /assets (the packed asset file, mounted by assets.js) and /data (the player's
// settings and save, kept in the browser's IndexedDB so that progress survives a reload).
// The C++ side calls Module.lastlinePersistData after every replaced file.

Module["arguments"] = ["--data-dir", "/data", "--assets-dir", "/assets"];
// index.html?scene=Sandbox starts that scene, as --scene does on the desktop.
if (typeof location !== "undefined") {
  var startScene = new URLSearchParams(location.search).get("scene");
  if (startScene) Module["arguments"].push("--scene", startScene);
}

(function () {
  var DATA = "/data";
  // Whether the stored copy could be read at start; if not, we never write over it.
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

  Module["preRun"] = Module["preRun"] || [];
  Module["preRun"].push(function () {
    FS.mkdir(DATA);
    if (typeof indexedDB === "undefined") {
      console.warn("lastline: this browser keeps no storage; progress ends with the page");
      return;
    }
    FS.mount(IDBFS, {}, DATA);
    addRunDependency("lastline-data");
    FS.syncfs(true, function (error) {
      if (error) {
        console.warn("lastline: could not read the stored data folder (" + error +
                     "); playing without storage so that the stored copy stays as it was");
      } else {
        storageUsable = true;
      }
      removeRunDependency("lastline-data");
    });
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
