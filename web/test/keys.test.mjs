// Keys the browser would act on reach the program instead: the page stays where it is.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as web from './support.mjs';

const puppeteer = await web.loadPuppeteer();

const shared = web.browserAndServer(puppeteer);

test('F1, F5, F7, F3, Space, PgDn, Backspace and Ctrl+R go to the program, not to the browser', async () => {
  const page = await web.openPage(shared.browser, shared.server.url);
  await page.evaluate(() => {
    // Something to scroll, and a mark a reload would lose.
    document.body.style.overflow = 'auto';
    const tall = document.createElement('div');
    tall.style.height = '5000px';
    document.body.appendChild(tall);
    window.scrollTo(0, 0);
    window.notReloaded = true;
    // Registered after the page's own listener, on the same target and phase: it runs next
    // and sees what the page did with the event.
    window.seen = [];
    window.addEventListener('keydown', (e) => window.seen.push([e.code, e.defaultPrevented]), true);
  });
  const url = page.url();
  const keys = ['F1', 'F5', 'F7', 'F3', 'Space', 'PageDown', 'Backspace'];
  for (const key of keys) {
    await page.keyboard.press(key);
  }
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyR');
  await page.keyboard.up('Control');
  await page.waitForFunction((n) => window.rotolamento.keysTaken === n, { timeout: 5000 }, keys.length + 1);
  const after = await page.evaluate(() => ({
    seen: window.seen, scrollY: window.scrollY, notReloaded: window.notReloaded === true,
  }));
  assert.deepEqual(after.seen.filter(([code]) => code !== 'ControlLeft'),
                   [...keys, 'KeyR'].map((code) => [code, true]));
  assert.equal(after.scrollY, 0);
  assert.ok(after.notReloaded);
  assert.equal(page.url(), url);
  // F12 is the browser's: the page leaves it alone.
  await page.keyboard.press('F12');
  assert.deepEqual((await page.evaluate(() => window.seen.at(-1))), ['F12', false]);
  assert.deepEqual(page.errors, []);
  await page.close();
});
