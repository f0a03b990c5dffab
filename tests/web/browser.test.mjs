// The browser suite: the web page (build/web) in Debian's headless chromium, served from 127.0.0.1.
// A first dock frame and a real tap, the whole loop by play script with a reload that keeps the coins,
// bad input the page must report, and the save service (a local tidelorn-cloud) over fetch.
//   TL_WEB_OUT=build/web TL_TESTS=tests TL_NATIVE_BUILD=build/debug node --test tests/web/browser.test.mjs
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawn, execFileSync } from 'node:child_process';
import { startServer, launchBrowser, openGame, changedShare } from './harness.mjs';

const webDir = path.resolve(process.env.TL_WEB_OUT || 'build/web');
const testsDir = path.resolve(process.env.TL_TESTS || 'tests');
const nativeBuild = path.resolve(process.env.TL_NATIVE_BUILD || 'build/debug');

let server, browser, work;
before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'tidelorn-web-'));
  server = await startServer(webDir, testsDir);
  browser = await launchBrowser(path.join(work, 'profile'));
});
after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  fs.rmSync(work, { recursive: true, force: true });
});

test('the page reaches the dock, and a tap on the cast button starts a run', async () => {
  const g = await openGame(browser, server, { data: 'tap' });
  try {
    await g.waitLine(/主界面首帧已显示/, 60000);
    await g.page.waitForNetworkIdle({ idleTime: 300, timeout: 10000 }).catch(() => {});
    const before1 = await g.shot();
    await new Promise((r) => setTimeout(r, 700));
    const before2 = await g.shot();
    // The cast button at the dock's lower right (1589, 890 of the game's 1920 x 1080), tapped with
    // the pointer as a player's finger would.
    await g.tapDesign(1589, 890);
    await new Promise((r) => setTimeout(r, 1500));
    const after1 = await g.shot();
    const still = await changedShare(g.page, before1, before2);
    const moved = await changedShare(g.page, before2, after1);
    assert.ok(moved > 0.25 && moved > still * 2,
      `the screen should change after the tap: ${(moved * 100).toFixed(1)}% changed, ${(still * 100).toFixed(1)}% without it`);
    assert.deepEqual(g.errors, [], 'no page errors');
  } finally {
    await g.close();
  }
});

test('the whole loop plays by script, and a reload keeps the coins', async () => {
  const data = 'loop';
  let g = await openGame(browser, server, { script: 'tests/customers/play_loop.txt', data, seed: '5', 'debug-ui': '1' });
  try {
    const end = await g.waitLine(/^script (passed|failed)/, 240000);
    assert.match(end, /^script passed/, g.tail());
  } finally {
    await g.close();
  }
  // A new page on the same data folder: the restarted game checks coins, knife, bait and customer.
  g = await openGame(browser, server, { script: 'tests/customers/play_loop_restart.txt', data, seed: '5', 'debug-ui': '1' });
  try {
    const end = await g.waitLine(/^script (passed|failed)/, 120000);
    assert.match(end, /^script passed/, g.tail());
    assert.ok(g.lines.some((l) => /"money":\s*10\b/.test(l)), 'the dump shows the kept coins\n' + g.tail());
  } finally {
    await g.close();
  }
});

test('a second tab on the same data folder says so, and a tab on another folder plays', async () => {
  const first = await openGame(browser, server, { data: 'tabs' });
  try {
    await first.waitLine(/主界面首帧已显示/, 60000);
    const second = await openGame(browser, server, { data: 'tabs' });
    try {
      await second.waitLine(/already running with the data folder \/data\/tabs/, 30000);
      assert.ok(!second.lines.some((l) => /主界面首帧已显示/.test(l)), 'the second tab does not play');
      const shown = await second.page.$eval('#notice', (n) => getComputedStyle(n).display !== 'none' && n.textContent);
      assert.match(shown || '', /already open in another tab/, 'the player is told, not only the console');
    } finally {
      await second.close();
    }
    const other = await openGame(browser, server, { data: 'tabs-other' });
    try {
      await other.waitLine(/主界面首帧已显示/, 60000);
    } finally {
      await other.close();
    }
  } finally {
    await first.close();
  }
});

test('a full browser storage asks the player to retry, and the retry saves', async () => {
  const g = await openGame(browser, server, { data: 'full', 'log-level': 'debug' });
  try {
    await g.waitLine(/主界面首帧已显示/, 60000);
    // IndexedDB refuses every write from now on, as a full storage does.
    await g.page.evaluate(() => {
      window.tlPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function () {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    });
    await g.tapDesign(1589, 890);  // a cast spends bait, and the game saves
    await g.waitLine(/浏览器存储空间已满，存档未能写入.*之前写入的存档保留/, 20000);
    const failedAt = g.lines.length;
    await new Promise((r) => setTimeout(r, 500));
    // Space again; the dialog's Retry (centre of its button) writes the save.
    await g.page.evaluate(() => { IDBObjectStore.prototype.put = window.tlPut; });
    await g.tapDesign(960, 708);
    const saved = await new Promise((resolve, reject) => {
      const until = Date.now() + 20000;
      const look = () => {
        if (g.lines.slice(failedAt).some((l) => /存档已写入浏览器存储/.test(l))) resolve(true);
        else if (Date.now() > until) reject(new Error('no save after the retry\n' + g.tail()));
        else setTimeout(look, 100);
      };
      look();
    });
    assert.ok(saved);
    assert.deepEqual(g.errors, [], 'no page errors');
  } finally {
    await g.close();
  }
});

test('bad input is reported on the console', async () => {
  // A script that does not load: the page says so and the game does not start on it.
  let g = await openGame(browser, server, { script: 'tests/customers/no_such_script.txt', data: 'bad' });
  try {
    const line = await g.waitLine(/^script failed/, 30000);
    assert.match(line, /no_such_script\.txt: could not load \(HTTP 404\)/);
  } finally {
    await g.close();
  }
  // A script from another server is refused: a play script drives the game like a player's hands.
  g = await openGame(browser, server, { script: 'http://example.invalid/x.txt', data: 'bad' });
  try {
    assert.match(await g.waitLine(/^script failed/, 30000), /not on this page's server/);
  } finally {
    await g.close();
  }
  // A settings.json that is not JSON: one clear line, and the game still reaches the dock.
  server.settings = '{ "channel": ';
  g = await openGame(browser, server, { data: 'bad' });
  try {
    await g.waitLine(/settings\.json is not JSON/, 30000);
    await g.waitLine(/主界面首帧已显示/, 60000);
  } finally {
    server.settings = null;
    await g.close();
  }
  // The save service unreachable (nothing listens on the port): said on the console as natively,
  // and the page does not break.
  server.settings = JSON.stringify({ channel: 'StartWechat', cfgUrls: ['http://127.0.0.1:9/config'],
    signingText: 'web-sign-5', playerId: 'web-player-5' });
  g = await openGame(browser, server, { data: 'netdown' });
  try {
    await g.waitLine(/获取服务器配置失败：.*127\.0\.0\.1:9\/config/, 60000);
    assert.deepEqual(g.errors, [], 'no page errors');
  } finally {
    server.settings = null;
    await g.close();
  }
});

test('the cloud save: the page gets a player\'s progress from a local tidelorn-cloud', async (t) => {
  const cloudBin = path.join(nativeBuild, 'tidelorn-cloud');
  const gameBin = path.join(nativeBuild, 'tidelorn');
  if (!fs.existsSync(cloudBin) || !fs.existsSync(gameBin)) {
    assert.fail(`the native build (${nativeBuild}) must be built first: make build`);
  }
  const dir = path.join(work, 'cloud');
  fs.mkdirSync(path.join(dir, 'config', 'tidelorn'), { recursive: true });
  fs.mkdirSync(path.join(dir, 'first'), { recursive: true });
  fs.writeFileSync(path.join(dir, 'signing.txt'), 'web-sign-4\n');
  const player = 'web-player-4';
  const cloud = spawn(cloudBin, ['--db', path.join(dir, 'cloud.db'), '--port', '0',
    '--signing-text-file', path.join(dir, 'signing.txt'), '--allow-origin', server.origin],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  let cloudOut = '', cloudErr = '';
  cloud.stdout.on('data', (d) => { cloudOut += d; });
  cloud.stderr.on('data', (d) => { cloudErr += d; });
  t.after(() => cloud.kill('SIGTERM'));
  const port = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('tidelorn-cloud did not start: ' + cloudErr)), 10000);
    const look = () => {
      const m = /127\.0\.0\.1:(\d+)/.exec(cloudOut);
      if (m) { clearTimeout(timer); resolve(Number(m[1])); } else setTimeout(look, 50);
    };
    look();
  });
  const settings = { channel: 'StartWechat', cfgUrls: [`http://127.0.0.1:${port}/config`],
    signingText: 'web-sign-4', playerId: player };
  // The first machine is a desktop one: it buys a rod upgrade and uploads.
  fs.writeFileSync(path.join(dir, 'config', 'tidelorn', 'settings.json'), JSON.stringify(settings));
  execFileSync(gameBin, ['save', 'pack', path.join(testsDir, 'fixtures', 'saves', 'rich_game.json'),
    path.join(dir, 'first', `gamedata_${player}.dt`)]);
  try {
    execFileSync(gameBin, ['--headless', '--seed', '7', '--data-dir', path.join(dir, 'first'),
      '--script', path.join(testsDir, 'cloud', 'cloud_first_machine.txt')],
    { env: { ...process.env, XDG_CONFIG_HOME: path.join(dir, 'config'), SDL_VIDEODRIVER: 'dummy',
      SDL_AUDIODRIVER: 'dummy' }, stdio: ['ignore', 'pipe', 'pipe'], encoding: 'utf8' });
  } catch (e) {
    assert.fail(`the desktop run failed: ${(e.stderr || '').split('\n').slice(-10).join('\n')}`);
  }
  // The service's lines arrive once the event loop runs again (execFileSync held it).
  for (let i = 0; i < 100 && !/TCset ret 0/.test(cloudErr); i++) await new Promise((r) => setTimeout(r, 50));
  assert.match(cloudErr, /TCset ret 0/, 'the desktop run uploaded');
  // The page, with an empty data folder in IndexedDB, gets it back over fetch.
  server.settings = JSON.stringify(settings);
  const g = await openGame(browser, server, { script: 'tests/cloud/cloud_second_machine.txt', data: 'cloud' });
  try {
    const end = await g.waitLine(/^script (passed|failed)/, 120000);
    assert.match(end, /^script passed/, g.tail());
    assert.ok(!g.lines.some((l) => l.includes('web-sign-4')), 'the signing text stays out of the console');
  } finally {
    server.settings = null;
    await g.close();
  }
});
