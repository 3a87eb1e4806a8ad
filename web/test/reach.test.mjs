// Every control within reach: at each size of a table of phones, tablets and classroom screens,
// on every screen the program shows, every key button, bar item and item of the "more" menu
// lies inside the viewport, off the picture, and is at least 44×44 CSS px.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as web from './support.mjs';

const puppeteer = await web.loadPuppeteer();
const shared = web.browserAndServer(puppeteer);

const SIZES = [
  { width: 844, height: 390, touch: true },  // a phone in landscape
  { width: 390, height: 844, touch: true },  // the same phone upright
  { width: 320, height: 480, touch: true },
  { width: 480, height: 320, touch: true },  // the same small phone on its side
  { width: 1366, height: 657, touch: true },  // a 1366×768 touch screen's browser window
  { width: 1366, height: 768, touch: true },  // the same screen in fullscreen
  { width: 768, height: 1024, touch: true },
  { width: 1024, height: 768, touch: false },
  { width: 1280, height: 800, touch: false },
  { width: 1920, height: 1080, touch: false },
  { width: 2560, height: 1440, touch: false },
];

// The screens in the order a student meets them, each reached by keys from the one before: the
// key, and whether the program then waits for a key (the running animation does not).
const SCREENS = [
  ['title', null],
  ['velocity entry', 'KeyE'],
  ['before the motion', ...Array(10).fill('KeyP'), 'Enter'],
  ['animation', 'KeyX'],
  ['freeze frame', 'Space'],
  ['stepping pause', 'ArrowRight'],
  ['display options', 'F1'],
  ['animation again', 'Escape'],
  ['exercises', 'KeyQ'],
  ['back from the exercises', 'Escape'],
  ['point chooser', 'F5'],
].map(([name, ...keys]) => ({ name, keys: keys.filter((k) => k !== null) }));

// The page's controls on view: [what, left, top, right, bottom] of each.
const controls = (page, selector) => page.evaluate((chosen) => [...document.querySelectorAll(chosen)]
  .filter((c) => c.getClientRects().length > 0 && c.type !== 'file')
  .map((c) => {
    const r = c.getBoundingClientRect();
    return [c.id || c.textContent.trim(), r.left, r.top, r.right, r.bottom];
  }), selector);

async function expectWithinReach(page, size, where) {
  const picture = await page.evaluate(() => {
    const r = document.getElementById('picture').getBoundingClientRect();
    return [r.left, r.top, r.right, r.bottom];
  });
  const onView = await controls(page, '#keys button, #bar button, #bar select');
  assert.ok(onView.length > 3, `${where}: controls on view`);
  const check = (list, inMenu) => {
    for (const [what, left, top, right, bottom] of list) {
      const name = `${where}: ${what}${inMenu ? ' (in the menu)' : ''}`;
      assert.ok(left >= 0 && top >= 0 && right <= size.width + 0.5 && bottom <= size.height + 0.5,
                `${name} at ${left},${top}–${right},${bottom}, off the ${size.width}×${size.height} screen`);
      assert.ok(right - left >= 44 && bottom - top >= 44, `${name}: ${right - left}×${bottom - top} CSS px`);
      const overPicture = left < picture[2] - 0.5 && right > picture[0] + 0.5 && top < picture[3] - 0.5 &&
                          bottom > picture[1] + 0.5;
      if (!inMenu) assert.ok(!overPicture, `${name} lies over the picture`);
    }
  };
  check(onView, false);
  if (await page.$eval('#more', (m) => !m.hidden)) {
    await page.click('#more');
    await page.waitForFunction(() => !document.getElementById('more-items').hidden, { timeout: 5000 });
    const menu = await controls(page, '#more-items > button, #more-items > select');
    assert.ok(menu.length > 0, `${where}: "more" opens an empty menu`);
    check(menu, true);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.getElementById('more-items').hidden, { timeout: 5000 });
  }
}

// A key, once the program has taken the one before; then a moment for the page to lay out.
async function typeKey(page, key) {
  const taken = await page.evaluate(() => window.rotolamento.keysTaken);
  await page.keyboard.press(key);
  await page.waitForFunction((n) => window.rotolamento.keysTaken > n && window.rotolamento.waiting !== 'running',
                             { timeout: 10000 }, taken);
  await new Promise((resolve) => setTimeout(resolve, 60));
}

for (const size of SIZES) {
  test(`${size.width}×${size.height}${size.touch ? ' touch' : ''}: every control of every screen within reach`,
       async () => {
    const page = await shared.browser.newPage();
    page.on('pageerror', (e) => assert.fail(e.message));
    await page.setViewport({ ...size, hasTouch: size.touch, isMobile: size.touch, deviceScaleFactor: 1 });
    await page.goto(shared.server.url);
    await page.waitForFunction(() => window.rotolamento && window.rotolamento.waiting === 'key', { timeout: 20000 });
    if (!size.touch) await page.click('#keys-button');  // the buttons open from the bar as well
    for (const screen of SCREENS) {
      for (const key of screen.keys) await typeKey(page, key);
      await expectWithinReach(page, size, screen.name);
    }
    // The end: one key to start again, and the bar.
    await typeKey(page, 'Escape');
    await typeKey(page, 'Escape');
    await page.keyboard.press('KeyU');
    await page.waitForFunction(() => window.rotolamento.ended, { timeout: 10000 });
    await expectWithinReach(page, size, 'the end');
    await page.close();
  });
}
