// What the page costs the browser, beside a bare page that puts a 640x480 picture on a canvas
// 100 times a second (the least a page showing the animation at its fastest pace can do), as
// it is and shown at the page's picture size (1024x768, pixelated), since enlarging costs a
// browser that composites in software (headless, or without a GPU) about as much again; and one
// that draws a 1024x768 picture itself, for a page that would enlarge its picture on its own.
// Each is opened in a Chromium of its own (headless, as the page tests run it) at 1366x768, in
// turn, ROUNDS times: the page animating (keys E P*10 RETURN Space: the disc rolls at the
// fastest frame rate) and waiting for a key on the title screen, the bare pages drawing. After a
// few seconds to settle, the CPU time of every process of that browser is read from /proc over
// MEASURE_SECONDS, with the pictures drawn and, for the animation, the program's frame period.
//
//   make web && (cd web && npm ci) && node bench/page_cpu.mjs      MEASURE_SECONDS=20 ROUNDS=2 SETTLE=3
// (ROTOLAMENTO_WEB_DIR=... measures another build of the page.)
import fs from 'node:fs';
import os from 'node:os';

import * as web from '../web/test/support.mjs';

const SECONDS_MEASURED = Number(process.env.MEASURE_SECONDS || 20);
const SETTLE = Number(process.env.SETTLE || 3);
const ROUNDS = Number(process.env.ROUNDS || 2);
const TICKS = 100;  // USER_HZ: /proc counts CPU time in hundredths of a second on Linux
const sleep = (s) => new Promise((resolve) => setTimeout(resolve, s * 1000));

// The bare page: a fresh 640x480 picture each 10 ms, nothing else (or one of another size).
const bareShownAs = (style, width = 640, height = 480) => `<!doctype html><body style="margin:0;background:#101014"><canvas id="c" width="${width}" height="${height}" style="${style}"></canvas>
<script>
const context = document.getElementById('c').getContext('2d', { alpha: false });
const image = new ImageData(${width}, ${height});
const words = new Uint32Array(image.data.buffer);
let frame = 0, drawn = 0;
window.drawn = () => drawn;
setInterval(() => {
  words.fill(0xff000000 | (frame++ & 0xff), (frame % ${height}) * ${width}, (frame % ${height}) * ${width} + ${width} * 16);
  context.putImageData(image, 0, 0);
  drawn++;
}, 10);
</script>`;

// Every process under `root`, the browser's own first.
function family(root) {
  const parents = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* gone */ }
  }
  const found = [root];
  for (let i = 0; i < found.length; i++) {
    for (const [pid, parent] of parents) if (parent === found[i]) found.push(pid);
  }
  return found;
}

// utime + stime of each process (all its threads), in ticks, by pid.
function cpuTicks(pids) {
  const ticks = new Map();
  for (const pid of pids) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      ticks.set(pid, Number(fields[11]) + Number(fields[12]));
    } catch { /* gone */ }
  }
  return ticks;
}

// The CPU share of the whole browser over the measured time, with what `during` reports.
async function measure(browser, during) {
  const root = browser.process().pid;
  await sleep(SETTLE);
  const start = cpuTicks(family(root));
  const before = await during();
  await sleep(SECONDS_MEASURED);
  const end = cpuTicks(family(root));
  const after = await during();
  let used = 0;
  for (const [pid, t] of end) used += t - (start.get(pid) ?? 0);
  return { cpu: (100 * used) / TICKS / SECONDS_MEASURED, before, after };
}

const puppeteer = await web.loadPuppeteer();
const server = await web.serve();

async function withBrowser(act) {
  const browser = await web.launch(puppeteer);
  try {
    return await act(browser);
  } finally {
    await browser.close();
  }
}

async function openProgram(browser) {
  const page = await web.openPage(browser, server.url);
  await page.setViewport({ width: 1366, height: 768 });
  return page;
}

const pageState = (page) => page.evaluate(() => ({ pictures: window.rotolamento.pictures,
                                                   shownAt: window.rotolamento.shownAt.slice(-101) }));

async function animating(browser) {
  const page = await openProgram(browser);
  for (const key of ['KeyE', ...Array(10).fill('KeyP'), 'Enter', 'Space']) {
    await page.keyboard.press(key);
    await sleep(0.3);
  }
  const r = await measure(browser, () => pageState(page));
  const periods = r.after.shownAt;
  return { cpu: r.cpu, shown: (r.after.pictures - r.before.pictures) / SECONDS_MEASURED,
           period: (periods[100] - periods[0]) / 100 };
}

async function waiting(browser) {
  const page = await openProgram(browser);
  const r = await measure(browser, () => pageState(page));
  return { cpu: r.cpu, shown: (r.after.pictures - r.before.pictures) / SECONDS_MEASURED };
}

const bare = (style, width, height) => async (browser) => {
  const page = await browser.newPage();
  await page.setViewport({ width: 1366, height: 768 });
  await page.setContent(bareShownAs(style, width, height));
  const r = await measure(browser, () => page.evaluate(() => window.drawn()));
  return { cpu: r.cpu, shown: (r.after - r.before) / SECONDS_MEASURED };
};

const row = (what, r) => console.log(`${what.padEnd(34)} ${r.cpu.toFixed(1).padStart(8)} % ${r.shown.toFixed(1).padStart(9)}` +
                                     (r.period !== undefined ? `   frame period ${r.period.toFixed(3)} ms` : ''));
console.log(`Chromium at 1366x768, ${SECONDS_MEASURED} s each, ${os.cpus().length} cores`);
console.log(`${'what'.padEnd(34)} ${'CPU'.padStart(10)} ${'drawn/s'.padStart(9)}`);
for (let round = 0; round < ROUNDS; round++) {
  row('the page, animating at its fastest', await withBrowser(animating));
  row('a bare page, 100 pictures/s', await withBrowser(bare('')));
  row('  the same shown at 1024x768', await withBrowser(bare('width:1024px;height:768px;image-rendering:pixelated')));
  row('  a 1024x768 picture, not enlarged', await withBrowser(bare('', 1024, 768)));
  row('the page, waiting on the title', await withBrowser(waiting));
}
await server.close();
