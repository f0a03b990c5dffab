// The data folder's lock in a web page (linked with --pre-js): one tab at a time plays on one data
// folder, as one native copy does with flock. Before the program starts, the page asks the browser's
// Web Locks for the folder named by --data-dir; the lock is held for the life of the page and the
// browser drops it when the tab closes or crashes. DataFolder::Lock reads Module.tlDataLock:
// "held", "taken" (another tab has it) or absent (no Web Locks: nothing to say).
(function () {
  if (typeof navigator == "undefined" || !navigator.locks) return;
  var pre = Module["preRun"] || [];
  if (typeof pre == "function") pre = [pre];
  pre.push(function () {
    var args = Module["arguments"] || [];
    var dir = "";
    for (var i = 0; i + 1 < args.length; ++i)
      if (args[i] == "--data-dir") dir = args[i + 1];
    addRunDependency("tl-data-lock");
    navigator.locks
      .request("tidelorn-data:" + (dir || "default"), { ifAvailable: true }, function (lock) {
        Module["tlDataLock"] = lock ? "held" : "taken";
        removeRunDependency("tl-data-lock");
        if (lock) return new Promise(function () {});
      })
      .catch(function (e) {
        console.warn("tidelorn: the data folder cannot be locked (" + e + ")");
        removeRunDependency("tl-data-lock");
      });
  });
  Module["preRun"] = pre;
})();
