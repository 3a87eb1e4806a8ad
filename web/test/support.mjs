// What every page test needs: the built pages, Chromium, a static server on 127.0.0.1, the
// native program's headless snapshots, and the canvas's pixels.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { after, before } from 'node:test';
import zlib from 'node:zlib';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
export const webDir = process.env.ROTOLAMENTO_WEB_DIR || path.join(root, 'build/web');
export const program = process.env.ROTOLAMENTO_PROGRAM || path.join(root, 'build/release/src/rotolamento');
const chromium = process.env.ROTOLAMENTO_CHROMIUM || '/usr/bin/chromium';
const SKIP = 77;  // ctest's mark for a test that could not run here

// Without the pages or the test packages there is nothing to try: say how to get them.
export async function loadPuppeteer() {
  for (const [file, hint] of [[path.join(webDir, 'rotolamento.html'), 'make web'],
                              [program, 'make build'], [chromium, 'make web-test-deps']]) {
    if (!fs.existsSync(file)) {
      console.log(`skipped: ${file} is missing (${hint})`);
      process.exit(SKIP);
    }
  }
  try {
    return (await import('puppeteer-core')).default;
  } catch {
    console.log('skipped: puppeteer-core is not installed (cd web && npm ci)');
    process.exit(SKIP);
  }
}

export async function launch(puppeteer) {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // The sandbox needs user namespaces, which containers and root runs often lack.
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
}

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm' };

// The server form of the page, from Node's own http module on a free port.
export async function serve(dir = webDir) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}

export const singleFileUrl = () => pathToFileURL(path.join(webDir, 'rotolamento.html')).href;

// Opens the page and waits until the program waits for its first key.
export async function openPage(browser, url, { beforeLoad } = {}) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.errors = errors;
  await page.setViewport({ width: 1024, height: 720 });
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(url);
  await page.waitForFunction(() => window.rotolamento && window.rotolamento.waiting === 'key', { timeout: 20000 });
  return page;
}

// Waits until the program has received `count` keys in all and waits for the next.
export async function untilWaitingForKey(page, count) {
  await page.waitForFunction((n) => window.rotolamento.keysTaken === n && window.rotolamento.waiting === 'key',
                             { timeout: 20000 }, count);
}

// Keys one at a time, as the native runs type them: each once the program waits for a key.
export async function press(page, keys) {
  for (const key of keys) {
    const taken = await page.evaluate(() => window.rotolamento.keysTaken);
    await page.keyboard.press(key);
    await untilWaitingForKey(page, taken + 1);
  }
}

// Keys typed together, before the program can look: all of them reach it at its next wait.
export async function typeAhead(page, keys) {
  await page.evaluate((list) => {
    for (const [code, key] of list) {
      window.dispatchEvent(new KeyboardEvent('keydown', { code, key, bubbles: true, cancelable: true }));
      window.dispatchEvent(new KeyboardEvent('keyup', { code, key, bubbles: true, cancelable: true }));
    }
  }, keys);
}

// The picture on the canvas: width, height and RGBA bytes.
export async function canvasPixels(page) {
  const { width, height, data } = await page.evaluate(() => {
    const canvas = document.getElementById('picture');
    const image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let text = '';
    for (let i = 0; i < image.data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, image.data.subarray(i, i + 0x8000));
    }
    return { width: image.width, height: image.height, data: btoa(text) };
  });
  return { width, height, rgba: Buffer.from(data, 'base64') };
}

// The native program's headless run of `script`, with `options` before it: its snapshots
// and figures by name (PNG pixels and JSON).
export function nativeRun(script, options = []) {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'rotolamento-web-'));
  execFileSync(program, [...options, '--headless', '--out', out, '--keys', script],
               { stdio: ['ignore', 'ignore', 'inherit'] });
  const shots = {};
  for (const file of fs.readdirSync(out)) {
    const name = path.basename(file, path.extname(file));
    shots[name] ??= {};
    if (file.endsWith('.png')) shots[name].picture = readPng(path.join(out, file));
    if (file.endsWith('.json')) shots[name].json = JSON.parse(fs.readFileSync(path.join(out, file), 'utf8'));
  }
  fs.rmSync(out, { recursive: true, force: true });
  return shots;
}

// An 8-bit RGB PNG, as the program writes them: width, height and RGB bytes.
function readPng(file) {
  const bytes = fs.readFileSync(file);
  let width = 0, height = 0, at = 8;
  const idat = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 2 || body[12] !== 0) throw new Error(`${file}: not 8-bit RGB`);
    }
    if (type === 'IDAT') idat.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * 3;
  const rgb = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= 3 ? rgb[y * stride + x - 3] : 0;
      const b = y > 0 ? rgb[(y - 1) * stride + x] : 0;
      const c = x >= 3 && y > 0 ? rgb[(y - 1) * stride + x - 3] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rgb[y * stride + x] = (line[x] + predicted) & 0xff;
    }
  }
  return { width, height, rgb };
}

// Where the canvas differs from the native picture shown at 4:3 (each canvas row shows the
// source row that falls on it): the count of differing pixels and the first of them.
export function compareWithNative(canvas, native) {
  if (canvas.width !== native.width || canvas.height !== 480) {
    return { differing: -1, first: `canvas ${canvas.width}x${canvas.height}, picture ${native.width}x${native.height}` };
  }
  let differing = 0, first = null;
  for (let y = 0; y < 480; y++) {
    const sourceRow = Math.floor((y * native.height) / 480);
    for (let x = 0; x < native.width; x++) {
      const c = (y * native.width + x) * 4, n = (sourceRow * native.width + x) * 3;
      if (canvas.rgba[c] !== native.rgb[n] || canvas.rgba[c + 1] !== native.rgb[n + 1] ||
          canvas.rgba[c + 2] !== native.rgb[n + 2] || canvas.rgba[c + 3] !== 255) {
        if (first === null) first = `(${x},${y}): canvas ${[...canvas.rgba.subarray(c, c + 4)]}, native ${[...native.rgb.subarray(n, n + 3)]}`;
        differing++;
      }
    }
  }
  return { differing, first };
}

// The canvas shows exactly the native picture.
export async function expectNative(page, picture, what) {
  const { differing, first } = compareWithNative(await canvasPixels(page), picture);
  assert.equal(differing, 0, `${what}: ${differing} pixels differ, first at ${first}`);
}

// One Chromium and one page server for the tests of a file: started before them, closed after.
export function browserAndServer(puppeteer) {
  const shared = { browser: null, server: null };
  before(async () => {
    shared.browser = await launch(puppeteer);
    shared.server = await serve();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}

// Clicks a button of the bar, opening first the menu that holds it when it waits there ("⋯").
export async function clickBarItem(page, selector) {
  const inMenu = await page.$eval(selector, (item) => item.closest('#more-items') !== null &&
                                                   document.getElementById('more-items').hidden);
  if (inMenu) {
    await page.click('#more');
    await page.waitForFunction(() => !document.getElementById('more-items').hidden, { timeout: 5000 });
  }
  await page.click(selector);
}
