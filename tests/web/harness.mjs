// What the browser suite and the browser benchmarks share: a static server on 127.0.0.1 for the page
// and the play scripts, Debian's chromium through puppeteer-core, and a page with its console read.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.json': 'application/json', '.txt': 'text/plain; charset=utf-8',
  '.data': 'application/octet-stream', '.png': 'image/png' };

// Serves ROOT at / and the play scripts under TESTS at /tests/FOLDER/NAME.txt. server.settings, when set, is served as
// settings.json in place of the page's own. Files are read fresh for every request, as a developer's
// server would.
export function startServer(root, testsDir) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let file = null;
    if (url.pathname === '/settings.json' && server.settings != null) {
      res.writeHead(200, { 'content-type': TYPES['.json'], 'cache-control': 'no-store' });
      res.end(server.settings);
      return;
    }
    if (url.pathname.startsWith('/tests/')) {
      // Play scripts only: the tests' own sources and fixtures stay unserved.
      const rel = path.normalize(decodeURIComponent(url.pathname.slice('/tests/'.length)));
      file = path.join(testsDir, rel);
      if (!file.startsWith(testsDir + path.sep) || path.extname(file) !== '.txt') file = null;
    } else {
      const rel = decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname);
      file = path.join(root, path.normalize(rel));
      if (!file.startsWith(root + path.sep)) file = null;
    }
    fs.readFile(file || '', (err, body) => {
      if (err) {
        res.writeHead(404, { 'content-type': 'text/plain' });
        res.end('not found');
        return;
      }
      res.writeHead(200, { 'content-type': TYPES[path.extname(file)] || 'application/octet-stream',
        'cache-control': 'no-store' });
      res.end(body);
    });
  });
  server.settings = null;
  // The browser keeps its connections open: closing drops them instead of waiting for them.
  const close = server.close.bind(server);
  server.close = () => { server.closeAllConnections(); return close(); };
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    server.origin = `http://127.0.0.1:${server.address().port}`;
    resolve(server);
  }));
}

export function chromiumFlags() {
  const flags = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--no-first-run',
    '--autoplay-policy=no-user-gesture-required', '--disable-renderer-backgrounding',
    '--disable-background-timer-throttling', '--disable-backgrounding-occluded-windows'];
  // chromium's sandbox refuses to start as root (CI's machines run as root).
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  return flags;
}

export function launchBrowser(profileDir) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: chromiumFlags(),
    userDataDir: profileDir,
    defaultViewport: { width: 1280, height: 720 },
    protocolTimeout: 300000,
  });
}

// Opens the page with the given query options and collects its console lines.
export async function openGame(browser, server, query = {}, viewport = { width: 1280, height: 720 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const lines = [];
  const errors = [];
  const waiters = [];
  const note = (text) => {
    lines.push(text);
    if (process.env.TL_WEB_VERBOSE) console.log('  page:', text);
    for (const w of [...waiters]) {
      if (w.re.test(text)) {
        waiters.splice(waiters.indexOf(w), 1);
        w.resolve(text);
      }
    }
  };
  page.on('console', (m) => note(m.text()));
  page.on('pageerror', (e) => { errors.push(String(e)); note('pageerror: ' + e); });
  const q = new URLSearchParams(query).toString();
  const started = Date.now();
  await page.goto(`${server.origin}/${q ? '?' + q : ''}`, { waitUntil: 'domcontentloaded' });
  return {
    page, lines, errors, started,
    // The first line (seen so far or to come) matching RE.
    waitLine(re, timeout = 30000) {
      const seen = lines.find((l) => re.test(l));
      if (seen) return Promise.resolve(seen);
      return new Promise((resolve, reject) => {
        const w = { re, resolve: (t) => { clearTimeout(timer); resolve(t); } };
        waiters.push(w);
        const timer = setTimeout(() => {
          const i = waiters.indexOf(w);
          if (i >= 0) {
            waiters.splice(i, 1);
            reject(new Error(`no console line like ${re} within ${timeout} ms\n` + lines.slice(-25).join('\n')));
          }
        }, timeout);
      });
    },
    tail(n = 25) { return lines.slice(-n).join('\n'); },
    shot() { return page.screenshot({ type: 'png', encoding: 'base64' }); },
    // A tap at a point of the game's 1920 x 1080 picture. Exact in a 16:9 page (the suite's 1280 x 720);
    // at other shapes the game lays its screens out anew and the point moves with them.
    async tapDesign(x, y) {
      const r = await page.evaluate(() => {
        const c = document.getElementById('canvas').getBoundingClientRect();
        return { left: c.left, top: c.top, width: c.width, height: c.height };
      });
      const scale = Math.min(r.width / 1920, r.height / 1080);
      const px = r.left + (r.width - 1920 * scale) / 2 + x * scale;
      const py = r.top + (r.height - 1080 * scale) / 2 + y * scale;
      await page.mouse.move(px, py);
      await page.mouse.down();
      await new Promise((res) => setTimeout(res, 80));
      await page.mouse.up();
    },
    close() { return page.close(); },
  };
}

// The share of pixels that differ noticeably between two screenshots (base64 PNG), measured in the
// page itself, which decodes PNG for free.
export function changedShare(page, a, b) {
  return page.evaluate(async (a, b) => {
    const load = (src) => new Promise((res, rej) => {
      const i = new Image();
      i.onload = () => res(i);
      i.onerror = rej;
      i.src = 'data:image/png;base64,' + src;
    });
    const [ia, ib] = await Promise.all([load(a), load(b)]);
    const c = document.createElement('canvas');
    c.width = ia.width;
    c.height = ia.height;
    const g = c.getContext('2d', { willReadFrequently: true });
    g.drawImage(ia, 0, 0);
    const da = g.getImageData(0, 0, c.width, c.height).data;
    g.drawImage(ib, 0, 0);
    const db = g.getImageData(0, 0, c.width, c.height).data;
    let changed = 0;
    for (let i = 0; i < da.length; i += 4) {
      const d = Math.abs(da[i] - db[i]) + Math.abs(da[i + 1] - db[i + 1]) + Math.abs(da[i + 2] - db[i + 2]);
      if (d > 48) changed++;
    }
    return changed / (da.length / 4);
  }, a, b);
}
