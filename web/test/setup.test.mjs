// Set-ups in the page: an address with #setup= opens the animation of that set-up, the very
// picture the native program starts in with --setup; a bad one is named and the page starts
// at the title; "Copia link" gives an address that opens the set-up on view again, "Copia
// set-up" its text form, and the menu of examples starts one in a step.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';

import * as web from './support.mjs';

const puppeteer = await web.loadPuppeteer();
const shared = web.browserAndServer(puppeteer);

const native = {
  cycloid: web.nativeRun('shot:s', ['--setup', 'cycloid']).s.picture,
  vectors: web.nativeRun('shot:s', ['--setup', 'v=20,0 point=0,-60 vectors=on']).s.picture,
  turning: web.nativeRun('shot:s', ['--setup', 'turning', '--lang', 'en']).s.picture,
  title: web.nativeRun('shot:s').s.picture,
  sliding: web.nativeRun('shot:s', ['--setup', 'v=20,20 vectors=on']).s.picture,
};

// A page whose clipboard the test may read.
async function clipboardContext() {
  const context = await shared.browser.createBrowserContext();
  await context.overridePermissions(new URL(shared.server.url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  return context;
}

// Waits until the canvas shows the native picture (the program starts anew in a moment).
async function untilNative(page, picture, what) {
  let last = null;
  for (let tries = 0; tries < 100; tries++) {
    last = web.compareWithNative(await web.canvasPixels(page), picture);
    if (last.differing === 0) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.fail(`${what}: ${last.differing} pixels differ, first at ${last.first}`);
}

async function typed(page, code) {
  const taken = await page.evaluate(() => window.rotolamento.keysTaken);
  await page.keyboard.press(code);
  await page.waitForFunction((n) => window.rotolamento.keysTaken > n, { timeout: 20000 }, taken);
}

async function copiedBy(page, button) {
  await page.evaluate(() => { window.rotolamento.copied = ''; });
  await web.clickBarItem(page, button);
  await page.waitForFunction(() => window.rotolamento.copied !== '', { timeout: 20000 });
  const clipboard = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(clipboard, await page.evaluate(() => window.rotolamento.copied));
  return clipboard;
}

test('#setup= opens its animation; "Copia link" and "Copia set-up" give back the set-up on view', async () => {
  const context = await clipboardContext();
  const page = await web.openPage(context, `${shared.server.url}#setup=cycloid`);
  await web.expectNative(page, native.cycloid, 'the cycloid waiting for its first key');
  assert.deepEqual(await page.$$eval('#copy-link, #copy-setup', (b) => b.map((x) => (x.hidden ? '' : x.textContent))),
                   ['Copia link', 'Copia set-up']);
  await typed(page, 'KeyX');  // the motion starts
  await typed(page, 'KeyW');  // and the vectors come
  const link = await copiedBy(page, '#copy-link');
  assert.equal(link, `${shared.server.url}#setup=v=20,0;point=0,-60;vectors=on`);
  assert.equal(await copiedBy(page, '#copy-setup'), 'v=20,0 point=0,-60 vectors=on');

  const again = await web.openPage(context, link);
  await web.expectNative(again, native.vectors, 'the link copied');
  assert.deepEqual([...page.errors, ...again.errors], []);
  await context.close();
});

test('a bad #setup= is named in the page, in its language, which starts at the title without the copy buttons', async () => {
  const context = await shared.browser.createBrowserContext();
  // The same reader as --setup: a number far off the disc and a doubled sign are refused by their field.
  const refused = [
    ['v=20,0;speed=0,3', 'speed: 0 non è tra 1 e 99'],
    ['point=50000,0', 'point: "50000,0" non è un punto di coordinate pari a meno di 62 pixel dal centro'],
    ['v=+-20,0', 'v: "+-20,0" non sono due numeri C,K'],
  ];
  for (const [setup, why] of refused) {
    const page = await web.openPage(context, `${shared.server.url}#setup=${setup}`);
    await web.expectNative(page, native.title, 'the title');
    assert.equal(await page.$eval('#message', (m) => (m.hidden ? '' : m.textContent.replace(/Chiudi$/, ''))),
                 `Set-up non valido nell'indirizzo: ${why}`);
    assert.deepEqual(await page.$$eval('#copy-link, #copy-setup', (b) => b.map((x) => x.hidden)), [true, true]);
    await page.close();
  }
  // The same in German, as --lang de --setup words it.
  const german = await web.openPage(context, `${shared.server.url}?lang=de#setup=v=20,0;speed=0,3`);
  await german.waitForFunction(() => window.rotolamento.language === 'de' && window.rotolamento.message !== '',
                               { timeout: 20000 });
  const said = spawnSync(web.program, ['--lang', 'de', '--setup', 'v=20,0 speed=0,3'], { encoding: 'utf8' }).stderr;
  assert.equal(said.split('\n')[0], 'rotolamento: ungültige Einstellung: speed: 0 liegt nicht zwischen 1 und 99');
  assert.equal(await german.evaluate(() => window.rotolamento.message),
               'Ungültige Einstellung in der Adresse: speed: 0 liegt nicht zwischen 1 und 99');
  await context.close();
});

test('the menu of examples, in the language of the page, starts one and names it in the address', async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await web.openPage(context, `${shared.server.url}?lang=en`);
  await page.waitForFunction(() => window.rotolamento.language === 'en', { timeout: 20000 });
  // The names and words --list-setups gives in English.
  const listed = spawnSync(web.program, ['--list-setups', '--lang', 'en'], { encoding: 'utf8' }).stdout.trim().split('\n')
    .map((line) => line.split('\t').slice(0, 2).join(':'));
  assert.deepEqual(await page.$$eval('#examples option', (o) => o.map((x) => `${x.value}:${x.textContent}`)),
                   [':Examples', ...listed]);
  await page.select('#examples', 'turning');
  await untilNative(page, native.turning, 'turning in place');
  assert.equal(await page.evaluate(() => location.search + location.hash), '?lang=en#setup=turning');
  assert.equal(await page.$eval('#examples', (m) => m.value), '');
  await context.close();
});

test('where the browser has no clipboard for the page, the text waits selected in a field of the notice', async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await web.openPage(context, `${shared.server.url}#setup=sliding`, {
    beforeLoad: () => Object.defineProperty(navigator, 'clipboard', { value: undefined }),
  });
  await web.clickBarItem(page, '#copy-setup');
  await page.waitForFunction(() => document.getElementById('copy-field') !== null, { timeout: 20000 });
  assert.deepEqual(await page.evaluate(() => {
    const field = document.getElementById('copy-field');
    return [window.rotolamento.message, field.value,
            field.value.slice(field.selectionStart, field.selectionEnd), window.rotolamento.copied];
  }), ['Copia il testo selezionato (Ctrl+C):', 'v=20,20 vectors=on', 'v=20,20 vectors=on', '']);
  await context.close();
});

test('a set-up put in the address of the open page starts it anew; a bad one is named', async () => {
  const page = await web.openPage(shared.browser, `${shared.server.url}#setup=cycloid`);
  await web.expectNative(page, native.cycloid, 'the cycloid');
  await page.evaluate(() => { location.hash = '#setup=v=20,20;vectors=on'; });
  await untilNative(page, native.sliding, 'the set-up of the new address');
  await page.evaluate(() => { location.hash = '#setup=v=20'; });
  await page.waitForFunction(() => window.rotolamento.message !== '', { timeout: 10000 });
  assert.match(await page.evaluate(() => window.rotolamento.message), /^Set-up non valido nell'indirizzo: /);
  await web.expectNative(page, native.sliding, 'the run on view goes on');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The copy's confirmation on a phone, whole and on the screen.
async function confirmation(page) {
  await page.waitForFunction(() => window.rotolamento.copied !== '', { timeout: 20000 });
  const box = await page.$eval('#message', (m) => {
    const r = m.getBoundingClientRect();
    const text = document.getElementById('message-text');
    return { left: r.left, right: r.right, top: r.top, bottom: r.bottom, cut: text.scrollWidth > text.clientWidth + 1 ||
             m.scrollHeight > m.clientHeight + 1, text: text.textContent };
  });
  assert.ok(box.left >= 0 && box.right <= 390 && box.top >= 0 && box.bottom <= 844 && !box.cut,
            `the confirmation off the screen or cut: ${JSON.stringify(box)}`);
  return box.text;
}

test('"Copia link" from a served page gives its address; from a file it says a link needs a server and copies the set-up',
     async () => {
  const context = await clipboardContext();
  const served = await web.openPage(context, `${shared.server.url}#setup=cycloid`);
  await served.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  await web.clickBarItem(served, '#copy-link');
  const link = `${shared.server.url}#setup=v=20,0;point=0,-60`;
  assert.equal(await confirmation(served), `Copiato:\n${link}`);
  assert.equal(await served.evaluate(() => navigator.clipboard.readText()), link);

  const fromFile = await web.openPage(context, `${web.singleFileUrl()}#setup=cycloid`, {
    beforeLoad: () => Object.defineProperty(navigator, 'clipboard', {
      value: { writeText: async (text) => { window.clipboardText = text; } },
    }),
  });
  await fromFile.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  await web.clickBarItem(fromFile, '#copy-link');
  assert.equal(await confirmation(fromFile), 'Un link apre la lezione solo se la pagina sta su un server web; ' +
                                             'copiato invece il testo del set-up:\nv=20,0 point=0,-60');
  assert.equal(await fromFile.evaluate(() => window.clipboardText), 'v=20,0 point=0,-60');
  assert.deepEqual([...served.errors, ...fromFile.errors], []);
  await context.close();
});
