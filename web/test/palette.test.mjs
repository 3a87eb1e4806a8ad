// The projector palette on the page: the "Proiettore" switch and Shift+F11 show the native
// program's pictures in it at once, give the program no key, and the page remembers the choice.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as web from './support.mjs';

const puppeteer = await web.loadPuppeteer();

// figure: writes the picture as the window shows it, in the palette the run was given.
const script = 'figure:title i figure:intro';
const byDefault = web.nativeRun(script);
const projected = web.nativeRun(script, ['--palette', 'projector']);

const shared = web.browserAndServer(puppeteer);

// The canvas shows `picture` within a few seconds; the page's switch says `palette`.
async function expectShown(page, picture, palette, what) {
  let result = null;
  for (const end = Date.now() + 5000; Date.now() < end;) {
    result = web.compareWithNative(await web.canvasPixels(page), picture);
    if (result.differing === 0) break;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.equal(result.differing, 0, `${what}: ${result.differing} pixels differ, first at ${result.first}`);
  const pressed = await page.evaluate(() => document.getElementById('projector').getAttribute('aria-pressed'));
  assert.equal(pressed, palette === 'projector' ? 'true' : 'false', `${what}: the switch`);
  assert.equal(await page.evaluate(() => window.rotolamento.palette), palette, what);
}

async function shiftF11(page) {
  await page.keyboard.down('Shift');
  await page.keyboard.press('F11');
  await page.keyboard.up('Shift');
}

test('"Proiettore" and Shift+F11 switch the palette at once, and the page remembers it', async () => {
  const context = await shared.browser.createBrowserContext();  // a local storage of its own
  const page = await web.openPage(context, shared.server.url);
  await expectShown(page, byDefault.title.picture, 'default', 'at first');

  await page.click('#projector');
  await expectShown(page, projected.title.picture, 'projector', 'after the switch');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'picture', 'the keyboard stays with the picture');
  await shiftF11(page);
  await expectShown(page, byDefault.title.picture, 'default', 'after Shift+F11');
  await shiftF11(page);
  await expectShown(page, projected.title.picture, 'projector', 'after Shift+F11 again');
  assert.equal(await page.evaluate(() => window.rotolamento.keysTaken), 0, 'the program had no key');
  assert.equal(await page.evaluate(() => document.fullscreenElement), null, 'Shift+F11 is not F11');

  await web.press(page, ['KeyI']);
  await expectShown(page, projected.intro.picture, 'projector', 'the introduction');

  // A new visit starts in the palette chosen last; another browser profile in the default one.
  const again = await web.openPage(context, shared.server.url);
  await expectShown(again, projected.title.picture, 'projector', 'on a new visit');
  const elsewhere = await shared.browser.createBrowserContext();
  const fresh = await web.openPage(elsewhere, shared.server.url);
  await expectShown(fresh, byDefault.title.picture, 'default', 'in a fresh profile');

  for (const p of [page, again, fresh]) assert.deepEqual(p.errors, []);
  await context.close();
  await elsewhere.close();
});

// The canvas rows showing the graph strip (picture rows 223 to 296 of 350), as bytes.
async function stripPixels(page) {
  const { width, rgba } = await web.canvasPixels(page);
  return Buffer.from(rgba.subarray(Math.ceil((223 * 480) / 350) * width * 4, Math.floor((297 * 480) / 350) * width * 4));
}

test('in the freeze frame a probe keeps the graph strip, and "Proiettore" recolours the frozen picture at once',
     async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await web.openPage(context, shared.server.url);
  await web.press(page, ['KeyE', ...Array(10).fill('KeyP'), 'Enter']);
  for (const [key, count] of [['KeyX', 13], ['KeyG', 14]]) {
    await page.keyboard.press(key);
    await page.waitForFunction((n) => window.rotolamento.keysTaken === n, { timeout: 10000 }, count);
  }
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await web.press(page, ['Space']);
  const strip = await stripPixels(page);
  const lit = (bytes) => { let n = 0; for (let i = 0; i < bytes.length; i += 4) if (bytes[i] + bytes[i + 1] + bytes[i + 2] > 300) n++; return n; };
  assert.ok(lit(strip) > 100, `the strip drawn: ${lit(strip)} light pixels`);
  // A click 30 px right of the disc's centre, where the frame on view has it.
  const discX = await page.evaluate(() => {
    const run = Module._rotolamento_run_data_begin();
    let csv = '';
    for (let size; (size = Module._rotolamento_run_data_next(run)) > 0;) {
      csv += UTF8ToString(Module._rotolamento_run_data_piece(run), size);
    }
    Module._rotolamento_run_data_end(run);
    const rows = csv.trim().split('\r\n');
    return Number(rows[rows.length - 1].split(',')[rows[0].split(',').indexOf('DiscX_px')]);
  });
  const pictures = await page.evaluate(() => window.rotolamento.pictures);
  const box = await page.evaluate(() => document.getElementById('picture').getBoundingClientRect().toJSON());
  await page.mouse.click(box.left + ((discX + 30.5) * box.width) / 640, box.top + ((155.5 * 480) / 350) * (box.height / 480));
  await page.waitForFunction((n) => window.rotolamento.pictures > n && window.rotolamento.waiting === 'key',
                             { timeout: 10000 }, pictures);
  assert.equal(Buffer.compare(await stripPixels(page), strip), 0, 'the strip as the frame left it, the probe placed');
  // The palette: the frozen picture in it at once, its black ground white, no key to the program.
  const keys = await page.evaluate(() => window.rotolamento.keysTaken);
  await page.click('#projector');
  await page.waitForFunction(() => {
    const pixel = document.getElementById('picture').getContext('2d').getImageData(320, 100, 1, 1).data;
    return pixel[0] === 255 && pixel[1] === 255 && pixel[2] === 255;
  }, { timeout: 3000 });
  assert.equal(await page.evaluate(() => window.rotolamento.keysTaken), keys);
  assert.deepEqual(page.errors, []);
  await context.close();
});
