// The page on a classroom screen and on a tablet: the picture as large as the room allows at
// 4:3 and sharp, fullscreen with the keys and the bar, the keyboard only where the page shows
// it, the picture's place fixed from screen to screen, and a silent sound context.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as web from './support.mjs';

const puppeteer = await web.loadPuppeteer();
const shared = web.browserAndServer(puppeteer);

const pictureBox = (page) => page.evaluate(() => {
  const r = document.getElementById('picture').getBoundingClientRect();
  return { left: r.left, top: r.top, width: r.width, height: r.height };
});

// A first touch on the picture, which opens the on-screen keys.
async function touchPicture(page) {
  const box = await pictureBox(page);
  await page.touchscreen.tap(box.left + box.width / 2, box.top + box.height / 2);
  await page.waitForFunction(() => !document.getElementById('keys').hidden, { timeout: 5000 });
}

// Presses the on-screen key of this label, and waits until the program waits for the next.
async function tapKey(page, label) {
  const taken = await page.evaluate(() => window.rotolamento.keysTaken);
  await page.evaluate((text) => [...document.querySelectorAll('#keys button')].find((b) => b.textContent === text).click(), label);
  await web.untilWaitingForKey(page, taken + 1);
}

async function openAt(width, height, { touch = false } = {}) {
  const page = await web.openPage(shared.browser, shared.server.url);
  await page.setViewport({ width, height, hasTouch: touch, isMobile: touch, deviceScaleFactor: 1 });
  await page.waitForFunction((w, h) => innerWidth === w && innerHeight === h, { timeout: 5000 }, width, height);
  await new Promise((resolve) => setTimeout(resolve, 100));  // the resize handled
  return page;
}

// Stripes one picture pixel wide, black and white, across and down: on the screen each stripe
// must be a run of whole pixels of one pure colour, `sizes` long.
async function expectSharp(page, sizes, what) {
  await page.evaluate(() => {
    const canvas = document.getElementById('picture');
    const image = new ImageData(canvas.width, canvas.height);
    for (let y = 0; y < canvas.height; y++) {
      for (let x = 0; x < canvas.width; x++) {
        const i = (y * canvas.width + x) * 4;
        image.data[i] = x % 2 ? 255 : 0;  // red: the columns
        image.data[i + 1] = y % 2 ? 255 : 0;  // green: the rows
        image.data[i + 3] = 255;
      }
    }
    canvas.getContext('2d').putImageData(image, 0, 0);
  });
  const box = await pictureBox(page);
  const shot = await page.screenshot({ clip: { x: box.left, y: box.top, width: box.width, height: box.height },
                                       encoding: 'binary', type: 'png', captureBeyondViewport: false });
  const { width, height, rgba } = await decode(page, shot);
  const runs = (count, at) => {
    const lengths = [];
    let length = 0, last = -1;
    for (let i = 0; i < count; i++) {
      const value = at(i);
      assert.ok(value === 0 || value === 255, `${what}: a blended colour ${value}`);
      if (value === last) length++;
      else { if (last >= 0) lengths.push(length); length = 1; last = value; }
    }
    lengths.push(length);
    return lengths;
  };
  const across = runs(width, (x) => rgba[(Math.floor(height / 2) * width + x) * 4]);
  const down = runs(height, (y) => rgba[(y * width + Math.floor(width / 2)) * 4 + 1]);
  assert.equal(across.length, 640, `${what}: ${across.length} columns on the screen`);
  assert.equal(down.length, 480, `${what}: ${down.length} rows on the screen`);
  for (const n of [...across, ...down]) assert.ok(sizes.includes(n), `${what}: a block ${n} pixels long`);
}

// A PNG's pixels, decoded by the browser itself.
async function decode(page, png) {
  const { width, height, data } = await page.evaluate(async (base64) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let text = '';
    for (let i = 0; i < pixels.length; i += 0x8000) text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
    return { width: bitmap.width, height: bitmap.height, data: btoa(text) };
  }, Buffer.from(png).toString('base64'));
  return { width, height, rgba: Buffer.from(data, 'base64') };
}

// Screen sizes, the picture expected on them, and the blocks a picture pixel may become.
const SCREENS = [
  { width: 1024, height: 768, picture: [0, 0], blocks: [1, 2] },
  { width: 1366, height: 768, picture: [1024, 768], blocks: [1, 2] },
  { width: 1600, height: 900, picture: [1200, 900], blocks: [1, 2] },
  { width: 1920, height: 1080, picture: [1440, 1080], blocks: [2, 3] },
];

for (const screen of SCREENS) {
  test(`at ${screen.width}x${screen.height} the picture is as large as fits at 4:3, and sharp`, async () => {
    const page = await openAt(screen.width, screen.height);
    const box = await pictureBox(page);
    const stage = await page.evaluate(() => {
      const r = document.getElementById('stage').getBoundingClientRect();
      return { width: r.width, height: r.height };
    });
    if (screen.picture[0] > 0) assert.deepEqual([box.width, box.height], screen.picture);
    assert.ok(Math.abs(box.width * 3 - box.height * 4) <= 4, `${box.width}x${box.height} is 4:3`);
    assert.ok(box.width <= stage.width && box.height <= stage.height, 'inside its room');
    assert.ok(box.width >= stage.width - 1 || box.height >= stage.height - 1, 'as large as the room allows');
    assert.ok(box.width > 640, 'larger than the picture itself');
    await expectSharp(page, screen.blocks, `${screen.width}x${screen.height}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('fullscreen on a 1366x768 touch screen: a 1024x768 picture, the keys and the bar beside it', async () => {
  const page = await openAt(1366, 768, { touch: true });
  await touchPicture(page);
  await page.tap('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement?.id === 'page', { timeout: 5000 });
  const box = await pictureBox(page);
  assert.deepEqual([box.width, box.height], [1024, 768]);
  const outside = await page.evaluate((picture) => {
    const overlaps = [];
    for (const b of document.querySelectorAll('#keys button, #bar button:not([hidden])')) {
      const r = b.getBoundingClientRect();
      const inView = r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
      const onPicture = r.left < picture.left + picture.width && r.right > picture.left &&
                        r.top < picture.top + picture.height && r.bottom > picture.top;
      if (!inView || onPicture) overlaps.push(b.textContent);
    }
    return overlaps;
  }, box);
  assert.deepEqual(outside, [], 'buttons off the screen or on the picture');
  // E, by touch, opens the velocity entry; the bar's button leaves fullscreen.
  await tapKey(page, 'E');
  assert.equal(await page.$eval('#fullscreen', (b) => b.textContent), 'Esci da schermo intero');
  await page.tap('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a key while the page is dimmed gives the picture the keyboard and nothing else', async () => {
  const page = await openAt(1024, 768);
  await page.evaluate(() => document.getElementById('picture').blur());
  assert.equal(await page.evaluate(() => window.rotolamento.focused), false);
  await page.keyboard.press('KeyE');
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.deepEqual(await page.evaluate(() => [window.rotolamento.keysTaken, window.rotolamento.focused,
                                              document.activeElement.id]), [0, true, 'picture']);
  await web.press(page, ['KeyE']);  // now the program's
  await page.close();
});

test('on a phone the picture stays in place on the title, introduction, velocity entry, animation, exercises and end', async () => {
  const page = await openAt(390, 844, { touch: true });
  await touchPicture(page);
  const tops = { title: (await pictureBox(page)).top };
  await tapKey(page, 'I');
  tops.introduction = (await pictureBox(page)).top;
  await tapKey(page, 'un tasto');
  await tapKey(page, 'E');
  tops.entry = (await pictureBox(page)).top;
  for (let i = 0; i < 10; i++) await tapKey(page, 'P');
  await tapKey(page, 'RETURN');
  tops.animation = (await pictureBox(page)).top;
  await page.evaluate(() => [...document.querySelectorAll('#keys button')].find((b) => b.textContent === 'un tasto per iniziare').click());
  await page.waitForFunction(() => window.rotolamento.waiting === 'time', { timeout: 10000 });
  await new Promise((resolve) => setTimeout(resolve, 100));
  tops.motion = (await pictureBox(page)).top;  // its row of keys the longest of all
  await tapKey(page, 'Q');
  tops.exercises = (await pictureBox(page)).top;
  await page.close();
  const reference = tops.title;
  for (const [screen, top] of Object.entries(tops)) assert.equal(top, reference, `${screen}: top ${top}, title ${reference}`);

  const ending = await openAt(390, 844, { touch: true });
  const before = (await pictureBox(ending)).top;
  await ending.keyboard.press('KeyU');
  await ending.waitForFunction(() => window.rotolamento.ended, { timeout: 10000 });
  assert.equal((await pictureBox(ending)).top, before, 'the end, its console line shown');
  const restart = await ending.evaluate(() => [...document.querySelectorAll('#keys button')].map((b) => b.textContent));
  assert.deepEqual(restart, ['Ricomincia']);
  await ending.close();
});

// The buttons the bar may carry besides its own (the examples, exercises, stepping and copying
// actions), as stand-ins: whatever the bar holds, its row stays one row and the rest waits in
// the menu.
const MORE_BUTTONS = [
  { where: 'bar', tag: 'button', text: '⏯' }, { where: 'bar', tag: 'button', text: '⏭' },
  { where: 'bar', tag: 'select', text: 'Esempi' }, { where: 'bar', tag: 'button', text: 'Esercizi' },
  { where: 'menu', tag: 'button', text: 'Copia link' }, { where: 'menu', tag: 'button', text: 'Copia set-up' },
  { where: 'menu', tag: 'button', text: 'Scarica dati' },
];

const barRow = (page) => page.evaluate(() => [...document.getElementById('bar').children]
  .filter((item) => !item.hidden && item.type !== 'file' && item.id !== 'more-items')
  .map((item) => {
    const r = item.getBoundingClientRect();
    return { text: item.textContent.trim().split('\n')[0], top: r.top, height: r.height, left: r.left, right: r.right,
             clipped: item.scrollWidth > item.clientWidth + 1 };
  }));

test('the bar on a 390 px touch screen, with every button it may carry: one row at least 44 px high', async () => {
  for (const extra of [[], MORE_BUTTONS]) {
    const page = await openAt(390, 844, { touch: true });
    await page.evaluate((buttons) => {
      const bar = document.getElementById('bar'), menu = document.getElementById('more-items');
      for (const b of buttons) {
        const item = document.createElement(b.tag);
        if (b.tag === 'select') item.innerHTML = `<option>${b.text}</option><option>rotolamento puro, indietro</option>`;
        else item.textContent = b.text;
        item.className = 'stand-in';
        if (b.where === 'bar') bar.insertBefore(item, document.getElementById('help-button'));
        else menu.appendChild(item);
      }
    }, extra);
    await new Promise((resolve) => setTimeout(resolve, 100));
    const row = await barRow(page);
    for (const b of row) {
      assert.ok(b.height >= 44 && b.right - b.left >= 44, `${b.text}: ${b.right - b.left}x${b.height} px`);
      assert.ok(!b.clipped, `${b.text}: its words cut off`);
      assert.equal(b.top, row[0].top, `${b.text}: one row`);
      assert.ok(b.left >= 0 && b.right <= 390, `${b.text}: inside the screen`);
    }
    for (let i = 1; i < row.length; i++) assert.ok(row[i].left >= row[i - 1].right, `${row[i].text} overlaps`);
    // What is not on the row is in the menu, each item there a fingertip high and on the screen.
    const held = await page.evaluate(() => [...document.querySelectorAll('#more-items > *')].length);
    if (extra.length > 0 || held > 0) {
      await page.tap('#more');
      const menu = await page.evaluate(() => [...document.querySelectorAll('#more-items > *:not([hidden])')].map((item) => {
        const r = item.getBoundingClientRect();
        return { text: item.textContent.trim(), top: r.top, bottom: r.bottom, height: r.height, right: r.right };
      }));
      const all = [...row.map((b) => b.text), ...menu.map((b) => b.text)].join('|');
      for (const b of extra) assert.ok(all.includes(b.text), `${b.text} is neither on the bar nor in the menu`);
      for (const b of menu) assert.ok(b.height >= 44 && b.top >= 0 && b.bottom <= 844 && b.right <= 390, `${b.text} in the menu`);
      // A choice closes the menu.
      await page.evaluate(() => document.querySelector('#more-items button').click());
      await page.waitForFunction(() => document.getElementById('more-items').hidden, { timeout: 5000 });
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

test('the sound context is suspended while the program waits for a key', async () => {
  const page = await openAt(1024, 768);
  await web.press(page, ['KeyI']);
  await page.waitForFunction(() => window.rotolamento.sound === 'suspended', { timeout: 5000 });
  await page.close();
});
