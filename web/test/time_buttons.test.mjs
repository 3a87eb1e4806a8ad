// The bar's time buttons and "Scarica dati": the buttons send the keys a keyboard would, so the
// picture after them is the native one of those keys; the downloaded CSV holds, row for row,
// what a native recording of the same keys wrote for each frame of the run.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import * as web from './support.mjs';

const puppeteer = await web.loadPuppeteer();
const shared = web.browserAndServer(puppeteer);

const TIME_BUTTONS = ['time-back', 'time-play', 'time-forward', 'download-data'];

// A native headless run recording from its start: the rows of its CSV, each split into cells.
function nativeRecording(script) {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'rotolamento-web-'));
  execFileSync(web.program, ['--headless', '--out', out, '--keys', `rec:run ${script}`],
               { stdio: ['ignore', 'ignore', 'inherit'] });
  const text = fs.readFileSync(path.join(out, 'run.csv'), 'utf8');
  fs.rmSync(out, { recursive: true, force: true });
  return csvRows(text);
}

function csvRows(text) {
  assert.ok(text.endsWith('\r\n'), 'CRLF line ends');
  return text.slice(0, -2).split('\r\n').map((line) => line.split(','));
}

// The rows of the animation and the stepping pause, without the time and the GIF frame (the
// clock's and the whole recording's in a recording, the run's own in the download).
const withoutClock = (row) => row.slice(1, -1);
const motionRows = (rows) => rows.filter((row) => row[1] === 'animation' || row[1] === 'step').map(withoutClock);

// The download's last column numbers the GIF frames a recording of the run would have: frames of
// 10 ms two to a GIF frame, the last one alone merged into the one before.
function expectGifFrames(rows) {
  const frames = rows.slice(1).map((row) => Number(row.at(-1)));
  const expected = frames.map((_, i) => Math.floor(i / 2));
  if (frames.length % 2 === 1 && frames.length > 1) expected[frames.length - 1] -= 1;
  assert.deepEqual(frames, expected);
}

// What "Scarica dati" (or the item given) downloads: the file's name and its rows.
async function download(page, item = '#download-data', rowsOf = csvRows) {
  await page.evaluate(() => {
    window.downloaded = new Promise((resolve) => {
      HTMLAnchorElement.prototype.click = async function () {
        resolve([this.download, await (await fetch(this.href)).text()]);
      };
    });
  });
  await web.clickBarItem(page, item);
  const [name, text] = await page.evaluate(() => window.downloaded);
  return { name, rows: rowsOf(text) };
}

const shownButtons = (page) => page.evaluate((ids) => ids.filter((id) => !document.getElementById(id).hidden), TIME_BUTTONS);

async function clickTime(page, id, keysAfter) {
  await page.click(`#${id}`);
  await web.untilWaitingForKey(page, keysAfter);
}

test('the time buttons step the disc as Right and Left do; "Scarica dati" gives the recording\'s rows', async () => {
  const steps = 'E P*10 Enter [ x Right ] Right Right Left';
  const native = web.nativeRun(`${steps} shot:steps`);
  const recorded = nativeRecording(steps);
  const page = await web.openPage(shared.browser, shared.server.url);
  assert.deepEqual(await shownButtons(page), [], 'none on the title');
  await web.press(page, ['KeyE', ...Array(10).fill('KeyP'), 'Enter']);
  assert.equal(await page.evaluate(() => window.rotolamento.time), 'held');  // the motion's first key awaited
  assert.deepEqual(await shownButtons(page), TIME_BUTTONS);
  // The key that starts the motion and the step button together, as [ x Right ] types them.
  await page.evaluate(() => {
    window.dispatchEvent(new KeyboardEvent('keydown', { code: 'KeyX', key: 'x', bubbles: true, cancelable: true }));
    document.getElementById('time-forward').click();
  });
  await web.untilWaitingForKey(page, 14);
  await clickTime(page, 'time-forward', 15);
  await clickTime(page, 'time-forward', 16);
  await clickTime(page, 'time-back', 17);
  await web.expectNative(page, native.steps.picture, 'three steps on and one back');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'picture');  // the keys stay with it

  const data = await download(page);
  assert.equal(data.name, 'rotolamento-dati.csv');
  assert.deepEqual(data.rows[0], recorded[0], 'the recording\'s header');
  assert.deepEqual(data.rows.slice(1).map(withoutClock), motionRows(recorded).slice(0, 3),
                   'the frames up to the one on view');
  assert.equal(data.rows[0].at(-1), 'gif_frame');
  expectGifFrames(data.rows);

  // Play goes on from the frame on view; pause holds it in the freeze frame, which has no steps.
  await page.click('#time-play');
  await page.waitForFunction(() => window.rotolamento.time === 'running', { timeout: 5000 });
  assert.equal(await page.$eval('#time-play', (b) => b.getAttribute('aria-label')), 'Pausa');
  await new Promise((resolve) => setTimeout(resolve, 500));
  await page.click('#time-play');
  await page.waitForFunction(() => window.rotolamento.time === 'held-without-steps', { timeout: 5000 });
  assert.deepEqual(await page.evaluate(() => ['time-back', 'time-forward'].map((id) => document.getElementById(id).disabled)),
                   [true, true]);
  const held = await download(page);
  const frames = held.rows.length - 1;
  assert.ok(frames > 10, `${frames} frames`);
  // Natively: the same steps, then the motion for longer than the page ran it. The step taken
  // back is not of the run any more, nor is the frame shown again by the step back.
  const longer = motionRows(nativeRecording(`${steps} x wait:${frames * 10 + 500} Space`));
  const run = [...longer.slice(0, 3), ...longer.slice(5)];
  assert.deepEqual(held.rows.slice(1).map(withoutClock), run.slice(0, frames));
  expectGifFrames(held.rows);
  // For an Italian spreadsheet: the same cells, ';' between them and ',' as the decimal mark.
  const sheet = await download(page, '#download-sheet', (text) => {
    assert.ok(text.endsWith('\r\n'), 'CRLF line ends');
    return text.slice(0, -2).split('\r\n').map((line) => line.split(';'));
  });
  assert.equal(sheet.name, 'rotolamento-dati-foglio.csv');
  assert.deepEqual(sheet.rows[0], held.rows[0], 'the header');
  const angle = held.rows[0].indexOf('DiscAngle_deg');
  assert.ok(sheet.rows.slice(1).some((row) => row[angle].includes(',')), 'decimal commas');
  const number = (cell) => (cell === '' || !/^-?[0-9]/.test(cell) ? cell : Number(cell.replace(',', '.')));
  assert.deepEqual(sheet.rows.map((row) => row.map(number)), held.rows.map((row) => row.map(number)));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('in English the buttons and the file are named in English; other screens hide them', async () => {
  const page = await web.openPage(shared.browser, `${shared.server.url}?lang=en`);
  await web.press(page, ['KeyE', ...Array(10).fill('KeyP'), 'Enter']);
  await page.keyboard.press('KeyX');  // the motion goes on: no wait for a key
  await page.waitForFunction(() => window.rotolamento.time === 'running', { timeout: 5000 });
  const labels = await page.evaluate((ids) => ids.map((id) => {
    const b = document.getElementById(id);
    return b.getAttribute('aria-label') ?? b.textContent;
  }), TIME_BUTTONS);
  assert.deepEqual(labels, ['Step back', 'Pause', 'Step forward', 'Download data']);
  assert.equal((await download(page)).name, 'rotolamento-data.csv');
  assert.equal(await page.$eval('#download-sheet', (b) => b.hidden), true, 'English spreadsheets read the plain CSV');
  await page.keyboard.press('F1');  // the display options: no motion on view
  await page.waitForFunction(() => window.rotolamento.time === 'none', { timeout: 5000 });
  assert.deepEqual(await shownButtons(page), []);
  assert.deepEqual(page.errors, []);
  await page.close();
});
