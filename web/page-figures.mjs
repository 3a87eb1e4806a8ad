// The page's two pictures in docs/: a 1366×768 classroom screen and a phone, in the animation
// of the rolling and sliding example with the values box on (a lesson as a teacher shows it).
//   node web/page-figures.mjs [OUT_DIR]      (default: docs; needs `make web` and `cd web && npm ci`)
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as web from './test/support.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const out = path.resolve(process.argv[2] || path.join(here, '..', 'docs'));

const screens = [
  { file: 'page-1366x768.png', viewport: { width: 1366, height: 768 }, keys: false },
  { file: 'page-phone.png', viewport: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    keys: true },
];

const puppeteer = await web.loadPuppeteer();
const browser = await web.launch(puppeteer);
const server = await web.serve();
try {
  for (const screen of screens) {
    const page = await browser.newPage();
    await page.setViewport(screen.viewport);
    await page.goto(`${server.url}#setup=slide-below`);
    await page.waitForFunction(() => window.rotolamento && window.rotolamento.waiting === 'key', { timeout: 20000 });
    // A touch screen has them open already.
    if (screen.keys && (await page.$eval('#keys', (keys) => keys.hidden))) await page.click('#keys-button');
    // Always the same frame, whatever the machine's pace: the motion started and held at once in
    // the stepping pause, taken back to its first frame and on by 150 frames (a second and a half
    // at the fastest pace); then, the page's clock stopped as a hidden page stops it, resumed,
    // so the animation shows that frame and waits.
    await page.keyboard.press('KeyX');
    await page.waitForFunction(() => window.rotolamento.keysTaken === 1 && window.rotolamento.waiting !== 'key');
    await page.keyboard.press('ArrowRight');
    await web.untilWaitingForKey(page, 2);
    await web.press(page, ['Home', ...Array(150).fill('ArrowRight')]);
    await page.evaluate(() => Object.defineProperty(document, 'hidden', { get: () => true, configurable: true }));
    await page.keyboard.press('KeyX');
    await page.waitForFunction(() => window.rotolamento.keysTaken === 154 && window.rotolamento.waiting === 'time');
    // The picture of that frame on the canvas, not a moment later than the program drew it.
    await new Promise((resolve) => setTimeout(resolve, 200));
    await page.screenshot({ path: path.join(out, screen.file) });
    console.log(path.join(out, screen.file));
    await page.close();
  }
} finally {
  await server.close();
  await browser.close();
}
