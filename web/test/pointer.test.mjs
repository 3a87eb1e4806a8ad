// The pointer and the screen's keys as buttons: a tap on the point chooser and a finger on a
// velocity arrow act as the native clicks and drags do, and on a touch screen the keys of
// each screen are buttons big enough for a finger.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as web from './support.mjs';

const puppeteer = await web.loadPuppeteer();

const native = web.nativeRun(
  'E P*10 shot:entry Enter x wait:50 F5 Right*15 Up*13 shot:chooser ' +
  'Esc E drag:320,280,380,284 drag:320,340,300,336 shot:dragged');

const probed = web.nativeRun('E Enter click:340,160 shot:still');

const shared = web.browserAndServer(puppeteer);

// A whole page point (touch points are whole pixels) within picture pixel (x, y) of a mode
// `height` rows high.
async function pagePoint(page, x, y, height) {
  return page.evaluate((px, py, rows) => {
    const box = document.getElementById('picture').getBoundingClientRect();
    const canvasRow = Math.ceil((py * 480) / rows);  // the first canvas row showing picture row py
    return { x: Math.ceil(box.left + (px * box.width) / 640), y: Math.ceil(box.top + (canvasRow * box.height) / 480) };
  }, x, y, height);
}

const taken = (page) => page.evaluate(() => ({ keys: window.rotolamento.keysTaken,
                                              pointer: window.rotolamento.pointerTaken }));

// Waits until the program has received `pointer` pointer events in all and waits again.
async function untilPointerTaken(page, pointer) {
  await page.waitForFunction((n) => window.rotolamento.pointerTaken === n && window.rotolamento.waiting === 'key',
                             { timeout: 10000 }, pointer);
}

async function tap(page, x, y, height) {
  const before = (await taken(page)).pointer;
  const at = await pagePoint(page, x, y, height);
  await page.touchscreen.tap(at.x, at.y);
  await untilPointerTaken(page, before + 2);
}

// A finger along the points a native `drag:` passes, each taken by the program before the next.
async function drag(page, [x1, y1], [x2, y2]) {
  let count = (await taken(page)).pointer;
  const at = async (x, y) => pagePoint(page, x, y, 480);
  const start = await at(x1, y1);
  await page.touchscreen.touchStart(start.x, start.y);
  await untilPointerTaken(page, ++count);
  const steps = Math.max(1, Math.floor(Math.hypot(x2 - x1, y2 - y1) / 8));
  for (let i = 1; i <= steps; i++) {
    const p = await at(x1 + Math.round(((x2 - x1) * i) / steps), y1 + Math.round(((y2 - y1) * i) / steps));
    await page.touchscreen.touchMove(p.x, p.y);
    await untilPointerTaken(page, ++count);
  }
  await page.touchscreen.touchEnd();
  await untilPointerTaken(page, ++count);
}

const keyLabels = (page) => page.evaluate(() => [...document.querySelectorAll('#keys button')].map((b) => b.textContent));

// Presses the on-screen key of that label with a finger and waits until the program has it.
async function pressButton(page, label, { waitForKey = true } = {}) {
  const before = (await taken(page)).keys;
  const box = await page.evaluate((text) => {
    const button = [...document.querySelectorAll('#keys button')].find((b) => b.textContent === text);
    if (!button) return null;
    const r = button.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, label);
  assert.ok(box, `no button ${label}`);
  await page.touchscreen.tap(box.x, box.y);
  if (waitForKey) await web.untilWaitingForKey(page, before + 1);
  else await page.waitForFunction((n) => window.rotolamento.keysTaken === n, { timeout: 10000 }, before + 1);
}

test('a tap in the point chooser puts the cursor where the arrow keys would, and a second tap confirms', async () => {
  const page = await web.openPage(shared.browser, shared.server.url);
  await web.press(page, ['KeyE', ...Array(10).fill('KeyP'), 'Enter']);
  await page.keyboard.press('KeyX');  // the motion's first key only starts it
  await page.waitForFunction(() => window.rotolamento.keysTaken === 13, { timeout: 10000 });
  await page.keyboard.press('F5');
  await web.untilWaitingForKey(page, 14);
  assert.equal(await keyLabels(page).then((l) => l.length > 0), true, 'the chooser offers its keys');
  assert.equal(await page.evaluate(() => document.getElementById('keys').hidden), true,
               'with a keyboard first, the buttons stay closed');
  await tap(page, 350, 150, 350);
  await web.expectNative(page, native.chooser.picture, 'chooser');
  // The second tap on the cursor: the chooser ends and the motion goes on.
  const at = await pagePoint(page, 350, 150, 350);
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForFunction(() => window.rotolamento.waiting === 'time', { timeout: 10000 });
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a tap on the disc places the probe: in the still picture as the native click, in the running animation too',
     async () => {
  const page = await web.openPage(shared.browser, shared.server.url);
  await web.press(page, ['KeyE', 'Enter']);  // both velocities 0: the still picture
  await tap(page, 340, 160, 350);
  await web.expectNative(page, probed.still.picture, 'the probe in the still picture');
  // A disc turning in place: the tap finds it where it stands while the animation runs.
  await web.press(page, ['Escape', 'KeyE', ...Array(10).fill('KeyL'), 'Enter']);
  await page.keyboard.press('KeyX');
  await page.waitForFunction(() => window.rotolamento.waiting === 'time', { timeout: 10000 });
  const probeInk = async () => {
    const { width, rgba } = await web.canvasPixels(page);
    let n = 0;
    for (let y = 130; y <= 330; y++) {
      for (let x = 250; x <= 390; x++) {
        const i = (y * width + x) * 4;
        if (rgba[i] === 85 && rgba[i + 1] === 255 && rgba[i + 2] === 85) n++;
      }
    }
    return n;
  };
  assert.equal(await probeInk(), 0, 'no probe before the tap');
  const before = (await taken(page)).pointer;
  const at = await pagePoint(page, 340, 160, 350);
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForFunction((n) => window.rotolamento.pointerTaken >= n, { timeout: 10000 }, before + 2);
  await page.waitForFunction(() => window.rotolamento.waiting === 'time', { timeout: 10000 });
  await new Promise((resolve) => setTimeout(resolve, 200));  // a few frames drawn since
  assert.ok(await probeInk() > 5, 'the probe on the turning disc');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('on a touch screen the keys of each screen are buttons of at least 44 px that reach the program', async () => {
  const page = await web.openPage(shared.browser, shared.server.url);
  // The first input is a touch: on the title screen it does nothing but open the buttons.
  await tap(page, 320, 240, 480).catch(() => {});
  await page.waitForFunction(() => !document.getElementById('keys').hidden, { timeout: 5000 });
  assert.deepEqual(await keyLabels(page), ['I', 'E', 'U']);
  await pressButton(page, 'E');
  assert.deepEqual(await keyLabels(page), ['O', 'P', 'K', 'L', 'RETURN']);
  for (let i = 0; i < 10; i++) await pressButton(page, 'P');
  await web.expectNative(page, native.entry.picture, 'entry');
  await pressButton(page, 'RETURN');  // the motion waits for its first key: one button for any key
  assert.deepEqual(await keyLabels(page), ['un tasto per iniziare']);
  await pressButton(page, 'un tasto per iniziare', { waitForKey: false });  // the first key starts the motion
  await page.waitForFunction(() => window.rotolamento.waiting === 'time', { timeout: 10000 });
  assert.deepEqual(await keyLabels(page), ['+', '-', 'Pag↑', 'Pag↓', 'HOME', 'SPAZIO', 'RETURN', 'F1', 'F3', 'F5',
                                           'F7', 'ESC', 'V', 'W', 'G', '←', '→', 'Q']);
  const sizes = await page.evaluate(() => [...document.querySelectorAll('#keys button')].map((b) => {
    const r = b.getBoundingClientRect();
    return [b.textContent, r.width, r.height];
  }));
  for (const [label, width, height] of sizes) {
    assert.ok(width >= 44 && height >= 44, `${label}: ${width}x${height} CSS px`);
  }
  // The picture still fits beside the buttons (under them, or beside them where that leaves it larger).
  const fits = await page.evaluate(() => {
    const picture = document.getElementById('picture').getBoundingClientRect();
    const keys = document.getElementById('keys').getBoundingClientRect();
    return (picture.bottom <= keys.top + 1 || picture.right <= keys.left + 1) && picture.top >= 0;
  });
  assert.ok(fits, 'the picture overlaps the buttons');
  await pressButton(page, 'ESC');
  assert.deepEqual(await keyLabels(page), ['I', 'E', 'U']);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a finger drags the velocity arrows as the native drag does', async () => {
  const page = await web.openPage(shared.browser, shared.server.url);
  await web.press(page, ['KeyE']);
  await drag(page, [320, 280], [380, 284]);
  await drag(page, [320, 340], [300, 336]);
  await web.expectNative(page, native.dragged.picture, 'dragged');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the bar opens and closes the buttons; a keyboard hides the mouse pointer, the mouse shows it', async () => {
  const page = await web.openPage(shared.browser, shared.server.url);
  const shown = () => page.evaluate(() => !document.getElementById('keys').hidden);
  assert.equal(await shown(), false);
  await page.click('#keys-button');
  assert.equal(await shown(), true);
  assert.deepEqual(await keyLabels(page), ['I', 'E', 'U']);
  await page.click('#keys-button');
  assert.equal(await shown(), false);
  const cursor = () => page.evaluate(() => getComputedStyle(document.getElementById('picture')).cursor);
  await web.press(page, ['KeyE']);
  assert.equal(await cursor(), 'none');
  const middle = await pagePoint(page, 320, 240, 480);
  await page.mouse.move(middle.x, middle.y);
  await page.mouse.move(middle.x + 20, middle.y + 10);
  assert.notEqual(await cursor(), 'none');
  assert.deepEqual(page.errors, []);
  await page.close();
});
