// The exercises in the page: ?exercise=SEED starts in a series a finger answers, with the native
// pictures, and the bar's button opens the exercises from the animation, and only from there.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as web from './support.mjs';

const puppeteer = await web.loadPuppeteer();

// Series 42 opens on the instantaneous centre: a tap at the contact point and one more on the cross.
const native = web.nativeRun('shot:question click:320,214 click:320,214 shot:answer', ['--exercise', '42']);

const shared = web.browserAndServer(puppeteer);

const CROSS_KEYS = ['N', 'ESC', '↑', '↓', '←', '→', 'RETURN'];

const taken = (page) => page.evaluate(() => ({ keys: window.rotolamento.keysTaken,
                                              pointer: window.rotolamento.pointerTaken }));
const keyLabels = (page) => page.evaluate(() => [...document.querySelectorAll('#keys button')].map((b) => b.textContent));
const exercisesButton = (page) => page.evaluate(() => {
  const button = document.getElementById('exercises');
  return { hidden: button.hidden, text: button.textContent };
});

async function tap(page, x, y) {
  const before = (await taken(page)).pointer;
  const at = await page.evaluate((px, py) => {
    const box = document.getElementById('picture').getBoundingClientRect();
    const canvasRow = Math.ceil((py * 480) / 350);  // the first canvas row showing picture row py
    return { x: Math.ceil(box.left + (px * box.width) / 640), y: Math.ceil(box.top + (canvasRow * box.height) / 480) };
  }, x, y);
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForFunction((n) => window.rotolamento.pointerTaken === n && window.rotolamento.waiting === 'key',
                             { timeout: 10000 }, before + 2);
}

// The page on a touch screen of that size: its keys open from the start.
async function onTouchScreen(page, width, height) {
  await page.setViewport({ width, height, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  await page.waitForFunction((w) => innerWidth === w && !document.getElementById('keys').hidden, { timeout: 5000 }, width);
}

test('?exercise=SEED starts in that series; a finger places the cross and the answer is judged as natively', async () => {
  const page = await web.openPage(shared.browser, `${shared.server.url}?exercise=42`);
  await onTouchScreen(page, 1024, 720);
  await web.expectNative(page, native.question.picture, 'question');
  assert.deepEqual(await keyLabels(page), CROSS_KEYS);
  assert.equal((await exercisesButton(page)).hidden, true, 'no button inside the exercises');
  await tap(page, 320, 214);
  await tap(page, 320, 214);
  await web.expectNative(page, native.answer.picture, 'answer');
  await web.press(page, ['Escape']);
  assert.deepEqual(await keyLabels(page), ['I', 'E', 'U'], 'the series of the address ends in the title menu');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a ?exercise= that is no series is named in the page, in its language, which starts at the title', async () => {
  const page = await web.openPage(shared.browser, `${shared.server.url}?lang=es&exercise=12a`);
  await page.waitForFunction(() => window.rotolamento.language === 'es' && window.rotolamento.message !== '',
                             { timeout: 20000 });
  assert.equal(await page.evaluate(() => window.rotolamento.message),
               'Serie de ejercicios no válida en la dirección (un número de 0 a 999999): "12a"');
  assert.deepEqual(await keyLabels(page), ['I', 'E', 'U']);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('on a phone either way up the first tap places the cross where it showed, and a second there confirms', async () => {
  for (const [width, height] of [[390, 844], [844, 390]]) {
    const page = await shared.browser.newPage();
    await page.setViewport({ width, height, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
    await page.goto(`${shared.server.url}?exercise=42`);
    await page.waitForFunction(() => window.rotolamento && window.rotolamento.waiting === 'key', { timeout: 20000 });
    await tap(page, 320, 214);
    await tap(page, 320, 214);
    await web.expectNative(page, native.answer.picture, `${width}×${height}: the answer`);
    await page.close();
  }
});

test('where the pointer is a mouse, a first touch that opens the keys and moves the picture does nothing else', async () => {
  const page = await web.openPage(shared.browser, shared.server.url);
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1 });
  await page.waitForFunction(() => document.getElementById('picture').getBoundingClientRect().width === 390,
                             { timeout: 5000 });
  const before = await page.evaluate(() => document.getElementById('picture').getBoundingClientRect().toJSON());
  await page.touchscreen.tap(before.left + before.width / 2, before.bottom - 10);  // where the keys come
  await page.waitForFunction(() => !document.getElementById('keys').hidden, { timeout: 5000 });
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.deepEqual(await taken(page), { keys: 0, pointer: 0 }, 'the touch reached neither the program nor a key');
  assert.deepEqual(await keyLabels(page), ['I', 'E', 'U'], 'still the title');
  await page.close();
});

test('the back gesture leaves the exercises as ESC does and stays on the page; the link copied is the series\'', async () => {
  const context = await shared.browser.createBrowserContext();
  await context.overridePermissions(new URL(shared.server.url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await web.openPage(context, shared.server.url);
  await web.press(page, ['KeyE', ...Array(10).fill('KeyP'), 'Enter']);
  await page.keyboard.press('KeyX');
  await page.waitForFunction(() => window.rotolamento.waiting === 'time', { timeout: 10000 });
  await page.keyboard.press('KeyQ');
  await page.waitForFunction(() => window.rotolamento.series >= 0 && window.rotolamento.waiting === 'key', { timeout: 10000 });
  const seed = await page.evaluate(() => window.rotolamento.series);
  await web.clickBarItem(page, '#copy-link');
  await page.waitForFunction(() => window.rotolamento.copied !== '', { timeout: 10000 });
  const link = await page.evaluate(() => window.rotolamento.copied);
  assert.equal(link, `${shared.server.url}?exercise=${seed}`);
  assert.equal(await page.$eval('#copy-setup', (b) => b.hidden), true, 'a series has no set-up');
  await page.goBack();
  await page.waitForFunction(() => window.rotolamento.waiting === 'time', { timeout: 10000 });
  assert.equal((await keyLabels(page)).at(-1), 'Q', 'back in the animation');
  assert.equal(page.url(), shared.server.url);
  // The link opens the same series.
  const question = web.nativeRun('shot:question', ['--exercise', String(seed)]);
  const opened = await web.openPage(context, link);
  await web.expectNative(opened, question.question.picture, 'the series of the link');
  // Started by its address, the series leaves for the title, the page still there.
  await opened.goBack();
  await opened.waitForFunction(() => window.rotolamento.series === -1 && window.rotolamento.waiting === 'key', { timeout: 10000 });
  assert.deepEqual(await keyLabels(opened), ['I', 'E', 'U']);
  assert.equal(opened.url(), link);
  assert.deepEqual([...page.errors, ...opened.errors], []);
  await context.close();
});

test('a finger takes a whole series of ten questions, each judged, to its end', async () => {
  const page = await web.openPage(shared.browser, `${shared.server.url}?exercise=4711`);
  await onTouchScreen(page, 1024, 720);
  const clicks = [];
  for (let question = 0; question < 10; question++) {
    if ((await keyLabels(page)).includes('1')) {
      await tap(page, 320, 270);  // the middle drawing of a path question
      clicks.push('click:320,270');
    } else {
      await tap(page, 320, 190);  // the cross there, on the disc, and a second tap to confirm
      await tap(page, 320, 190);
      clicks.push('click:320,190 click:320,190');
    }
    assert.equal((await keyLabels(page)).at(-1), 'QUALSIASI ALTRO TASTO', `question ${question + 1} judged`);
    await tap(page, 320, 100);  // on to the next
    clicks.push('click:320,100');
  }
  assert.deepEqual(await keyLabels(page), ['N', 'ESC', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0'],
                   'the review: a question again by its number');
  const ending = web.nativeRun(`${clicks.join(' ')} shot:end`, ['--exercise', '4711']);
  // The result code's row differs only in the device's sheet number, which a headless run
  // leaves at 0: its symbols are checked on their own, the rest pixel for pixel.
  const code = await page.evaluate(() => document.querySelector('#result-code figcaption').textContent);
  assert.match(code, /^Codice del risultato: ([2-9A-HJKMNP-Z]{4}-){4}[2-9A-HJKMNP-Z]{4}$/);
  const native = ending.end.picture;
  const canvas = await web.canvasPixels(page);
  for (let y = 0; y < 480; y++) {
    const sourceRow = Math.floor((y * 350) / 480);
    if (sourceRow < 236 || sourceRow >= 244) continue;
    for (let x = 0; x < 640; x++) {
      const c = (y * 640 + x) * 4, n = (sourceRow * 640 + x) * 3;
      canvas.rgba.set(native.rgb.subarray(n, n + 3), c);
    }
  }
  const { differing, first } = web.compareWithNative(canvas, native);
  assert.equal(differing, 0, `the end of the series: ${differing} pixels differ, first at ${first}`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the bar button opens the exercises from the animation, and Esc is back in it', async () => {
  const page = await web.openPage(shared.browser, shared.server.url);
  assert.equal((await exercisesButton(page)).hidden, true, 'no button on the title menu');
  await web.press(page, ['KeyE', ...Array(10).fill('KeyP'), 'Enter']);
  await page.keyboard.press('KeyX');  // the motion's first key only starts it
  await page.waitForFunction(() => window.rotolamento.waiting === 'time', { timeout: 10000 });
  assert.deepEqual(await exercisesButton(page), { hidden: false, text: 'Esercizi' });
  const before = (await taken(page)).keys;
  await web.clickBarItem(page, '#exercises');
  await web.untilWaitingForKey(page, before + 1);
  // The series takes its number from the motion on view, so its first question is of any kind.
  assert.deepEqual((await keyLabels(page)).slice(0, 2), ['N', 'ESC']);
  assert.equal((await exercisesButton(page)).hidden, true);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => window.rotolamento.waiting === 'time', { timeout: 10000 });
  assert.equal((await keyLabels(page)).at(-1), 'Q');
  assert.equal((await exercisesButton(page)).hidden, false);
  assert.deepEqual(page.errors, []);
  await page.close();
});
