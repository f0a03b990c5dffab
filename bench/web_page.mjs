#!/usr/bin/env node
// The web page measured in headless chromium (SwiftShader: a CPU stands in for the GPU, as on CI),
// beside the desktop program's own figures in the same run:
//   - navigation -> first dock frame (the page's clock; the desktop's launch -> first dock frame)
//   - frame cost at the dock and during a run: main-thread busy time per drawn frame, and frames a second
//
//   node --no-experimental-fetch bench/web_page.mjs [--runs 3] [--web build/web] [--native build/release]
// Prints a table; a benchmark, not a test: it never fails on a figure.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync, spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { startServer, launchBrowser, openGame } from '../tests/web/harness.mjs';

const root = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
const arg = (name, def) => {
  const i = process.argv.indexOf('--' + name);
  return i > 0 ? process.argv[i + 1] : def;
};
const runs = Number(arg('runs', 3));
const webDir = path.resolve(arg('web', path.join(root, 'build/web')));
const nativeDir = path.resolve(arg('native', path.join(root, 'build/release')));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Frames drawn and main-thread time over SECONDS, from the page's own animation frames and
// chromium's task accounting.
async function frameCost(page, seconds) {
  const m0 = await page.metrics();
  const frames = await page.evaluate((ms) => new Promise((resolve) => {
    let n = 0;
    const end = performance.now() + ms;
    const tick = (t) => { n++; if (t < end) requestAnimationFrame(tick); else resolve(n); };
    requestAnimationFrame(tick);
  }), seconds * 1000);
  const m1 = await page.metrics();
  const busy = (m1.TaskDuration - m0.TaskDuration) * 1000;
  return { fps: frames / seconds, msPerFrame: busy / frames };
}

async function web() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tidelorn-web-bench-'));
  const server = await startServer(webDir, path.join(root, 'tests'));
  const browser = await launchBrowser(path.join(work, 'profile'));
  const out = { dock: [], idle: [], run: [] };
  try {
    for (let i = 0; i < runs; i++) {
      const g = await openGame(browser, server, { data: `bench${i}` });
      await g.page.evaluate(() => 0);
      await g.waitLine(/主界面首帧已显示/, 120000);
      // The navigation's own clock: the console line arrives a moment later than the frame itself.
      const at = await g.page.evaluate(() => {
        const nav = performance.getEntriesByType('navigation')[0];
        return performance.now() - (nav ? nav.startTime : 0);
      });
      out.dock.push(at);
      if (i === 0) {
        await new Promise((r) => setTimeout(r, 2000));
        out.idle.push(await frameCost(g.page, 5));
        await g.tapDesign(1589, 890);  // the cast button: a run starts
        await new Promise((r) => setTimeout(r, 1000));
        out.run.push(await frameCost(g.page, 4));
      }
      await g.close();
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  return out;
}

function native() {
  const res = {};
  const game = path.join(nativeDir, 'tidelorn');
  if (!fs.existsSync(game)) return res;
  // window_run.py exits 1 when its own goal is missed: the figure is wanted all the same.
  const run = spawnSync('python3', [path.join(root, 'bench/window_run.py'), 'startup', '--runs', String(runs)],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  const m = /launch -> first dock frame: median ([0-9.]+) ms/.exec(run.stdout || '');
  res.startup = m ? `${m[1]} ms` : 'n/a (' + String(run.stderr || run.error || '').split('\n')[0] + ')';
  for (const [key, name] of [['dock', 'bench_dock_frame'], ['run', 'bench_fishing_run']]) {
    const bin = path.join(nativeDir, 'bench', name);
    if (!fs.existsSync(bin)) continue;
    try {
      const j = JSON.parse(execFileSync(bin, ['--benchmark_format=json', '--benchmark_min_time=0.5'],
        { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }));
      res[key] = j.benchmarks.map((b) => `${b.name} ${(b.real_time / (b.time_unit === 'ns' ? 1e6 : b.time_unit === 'us' ? 1e3 : 1)).toFixed(2)} ms`).join('; ');
    } catch (e) {
      res[key] = 'n/a';
    }
  }
  return res;
}

const w = await web();
const n = native();
const f = (x) => (typeof x === 'number' ? x.toFixed(1) : String(x));
console.log(`web page (${webDir}), ${runs} runs, headless chromium with SwiftShader`);
console.log(`  navigation -> first dock frame   median ${f(median(w.dock))} ms   (runs: ${w.dock.map(f).join(', ')})`);
for (const [k, v] of [['dock', w.idle[0]], ['run', w.run[0]]]) {
  if (v) console.log(`  frame at the ${k.padEnd(4)}  ${f(v.msPerFrame)} ms main-thread a frame, ${f(v.fps)} frames/s`);
}
console.log(`desktop program (${nativeDir})`);
console.log(`  launch -> first dock frame (window_run.py startup)   ${f(n.startup ?? 'not built')}`);
console.log(`  frame at the dock (bench_dock_frame)    ${n.dock ?? 'not built'}`);
console.log(`  frame during a run (bench_fishing_run)  ${n.run ?? 'not built'}`);
