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
