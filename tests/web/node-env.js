// The test programs read their settings (TL_ASSETS, TL_DATA_DIR, ...) from the environment, as they
// do natively: node's environment becomes the program's.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  for (const k of Object.keys(process.env)) ENV[k] = process.env[k];
});
