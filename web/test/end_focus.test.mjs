// The page around the program: its end and a new start, and the keyboard focus.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import * as web from './support.mjs';

const puppeteer = await web.loadPuppeteer();
const native = web.nativeRun('shot:title');

let browser, server;
before(async () => {
  browser = await web.launch(puppeteer);
  server = await web.serve();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const pageText = (page) => page.evaluate(() => ({
  console: document.getElementById('console').textContent,
  notice: document.getElementById('notice').offsetParent !== null ? document.getElementById('notice-text').textContent : '',
  restartShown: !document.getElementById('restart').hidden,
}));

async function expectTitle(page) {
  await page.waitForFunction(() => !window.rotolamento.ended && window.rotolamento.waiting === 'key', { timeout: 10000 });
  const { differing, first } = web.compareWithNative(await web.canvasPixels(page), native.title.picture);
  assert.equal(differing, 0, `title after a new start: ${differing} pixels differ, first at ${first}`);
}

test('U at the title ends the program; a key or the button starts it again', async () => {
  const page = await web.openPage(browser, server.url);
  await page.keyboard.press('KeyU');
  await page.waitForFunction(() => window.rotolamento.ended, { timeout: 10000 });
  const ended = await pageText(page);
  assert.equal(ended.console, 'tesina terminata.');
  assert.match(ended.notice, /programma terminato/);
  assert.ok(ended.restartShown);

  await page.keyboard.press('Space');
  await expectTitle(page);
  assert.deepEqual(await pageText(page), { console: '', notice: '', restartShown: false });

  await page.keyboard.press('KeyU');
  await page.waitForFunction(() => window.rotolamento.ended, { timeout: 10000 });
  await page.click('#restart');
  await expectTitle(page);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the picture has the keyboard; without it the page says so, and a click gives it back', async () => {
  const page = await web.openPage(browser, server.url);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'picture');
  await page.evaluate(() => document.getElementById('picture').blur());
  assert.deepEqual(await pageText(page), { console: '', notice: 'fai clic per continuare', restartShown: false });
  assert.ok(await page.evaluate(() => getComputedStyle(document.getElementById('picture')).filter.includes('brightness')));
  await page.click('#stage');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'picture');
  assert.equal((await pageText(page)).notice, '');
  await page.close();
});
