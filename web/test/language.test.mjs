// The page in the student's language: chosen in the address, from the bar's menu or from a
// teacher's translation file, remembered for the next visit, and each screen the very picture
// the native program draws in that language.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import * as web from './support.mjs';

const puppeteer = await web.loadPuppeteer();
const shared = web.browserAndServer(puppeteer);

const SCRIPT = 'shot:title i shot:intro x e p*5 l*3 shot:entry';
const native = Object.fromEntries(['it', 'en', 'de'].map((code) => [code, web.nativeRun(SCRIPT, ['--lang', code])]));

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rotolamento-lang-'));
process.on('exit', () => fs.rmSync(folder, { recursive: true, force: true }));

// A translation file beside the others, by the Italian template with these lines changed.
function translationFile(name, change) {
  const template = spawnSync(web.program, ['--lang-template'], { encoding: 'utf8' }).stdout;
  const file = path.join(folder, name);
  fs.writeFileSync(file, change(template));
  return file;
}

// What the native program says of a translation file, one message a line as the page words them.
function nativeVerdict(file) {
  const run = spawnSync(web.program, ['--lang-file', path.basename(file), '--headless', '--out', path.join(folder, 'out'),
                                      '--keys', 'U'], { cwd: folder, encoding: 'utf8' });
  return { status: run.status, lines: run.stderr.trim().split('\n').map((l) => l.replace(/^rotolamento: /, '')) };
}

async function untilLanguage(page, code) {
  await page.waitForFunction((c) => window.rotolamento.language === c && window.rotolamento.waiting === 'key',
                             { timeout: 20000 }, code);
}

async function barTexts(page) {
  return page.evaluate(() => ({
    lang: document.documentElement.lang,
    buttons: [...document.querySelectorAll('#bar button:not([hidden])')].map((b) => b.textContent),
    hint: document.getElementById('projector').title,
    menu: [...document.querySelectorAll('#language option')].map((o) => `${o.value}:${o.textContent}`),
    chosen: document.getElementById('language').value,
  }));
}

test('?lang=en: the bar and the keys in English, and title, introduction and velocity entry the native English pixels', async () => {
  const page = await web.openPage(shared.browser, `${shared.server.url}?lang=en`);
  await untilLanguage(page, 'en');
  assert.deepEqual(await barTexts(page), {
    lang: 'en',
    buttons: ['Full screen', 'Save picture', 'Projector', 'Keys', '?', '⋯', 'Class results'],
    hint: 'colours for a white background, for projector and print (Shift+F11)',
    menu: ['it:Italiano', 'en:English', 'es:Español', 'fr:Français', 'de:Deutsch', 'other:Other language…'],
    chosen: 'en',
  });
  await web.expectNative(page, native.en.title.picture, 'title');
  await web.press(page, ['KeyI']);
  await web.expectNative(page, native.en.intro.picture, 'intro');
  await web.press(page, ['KeyX', 'KeyE', ...Array(5).fill('KeyP'), ...Array(3).fill('KeyL')]);
  await web.expectNative(page, native.en.entry.picture, 'entry');
  // The screen's keys as the English legend names them.
  await page.click('#keys-button');
  const keys = await page.$$eval('#keys button', (buttons) => buttons.map((b) => b.textContent));
  assert.ok(keys.includes('ENTER') && !keys.includes('RETURN'), keys.join(' '));
  // The start prompt asks for any key: one button for it, and then the animation's keys.
  await web.press(page, ['Enter']);
  assert.deepEqual(await page.$$eval('#keys button', (buttons) => buttons.map((b) => b.textContent)), ['a key to start']);
  await page.click('#keys button');
  await page.waitForFunction(() => [...document.querySelectorAll('#keys button')].some((b) => b.textContent === 'SPACE'),
                             { timeout: 20000 });
  assert.equal(await page.evaluate(() => window.rotolamento.keysTaken), 13);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the menu restarts the program at the title in the language chosen, remembered on the next visit', async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await web.openPage(context, shared.server.url);
  await untilLanguage(page, 'it');
  await web.expectNative(page, native.it.title.picture, 'Italian title');
  await web.press(page, ['KeyI']);  // the introduction: the switch starts anew from any screen
  await page.select('#language', 'de');
  await untilLanguage(page, 'de');
  await web.expectNative(page, native.de.title.picture, 'German title');
  assert.equal((await barTexts(page)).buttons[0], 'Vollbild');

  await page.reload();
  await untilLanguage(page, 'de');
  await web.expectNative(page, native.de.title.picture, 'German title on the next visit');
  await page.select('#language', 'it');
  await untilLanguage(page, 'it');
  await web.expectNative(page, native.it.title.picture, 'Italian title again');
  assert.deepEqual((await barTexts(page)).buttons,
                   ['Schermo intero', 'Salva immagine', 'Proiettore', 'Tasti', '?', '⋯', 'Risultati della classe']);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a ?lang= link is for that visit: the next one is in the language last picked from the menu', async () => {
  const context = await shared.browser.createBrowserContext();
  const linked = await web.openPage(context, `${shared.server.url}?lang=de`);
  await untilLanguage(linked, 'de');
  const later = await web.openPage(context, shared.server.url);
  await untilLanguage(later, 'it');
  await later.select('#language', 'fr');
  await untilLanguage(later, 'fr');
  const another = await web.openPage(context, `${shared.server.url}?lang=en`);
  await untilLanguage(another, 'en');
  const last = await web.openPage(context, shared.server.url);
  await untilLanguage(last, 'fr');
  assert.deepEqual([...linked.errors, ...later.errors, ...another.errors, ...last.errors], []);
  await context.close();
});

test('a file read over French keeps French where it is silent and says so in French, as --lang fr --lang-file does', async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await web.openPage(context, `${shared.server.url}?lang=fr`);
  await untilLanguage(page, 'fr');
  const file = path.join(folder, 'un.txt');
  fs.writeFileSync(file, 'PAGE_FULLSCREEN=Tout l\'écran\n');
  const run = spawnSync(web.program, ['--lang', 'fr', '--lang-file', 'un.txt', '--headless', '--keys', 'shot:title U'],
                        { cwd: folder, encoding: 'utf8' });
  assert.equal(run.status, 0);
  const warning = run.stderr.trim().replace(/^rotolamento: /, '');
  assert.match(warning, /^un\.txt : clés manquantes, affichées en français : TITLE_HEAD_1 /);
  await (await page.$('#language-file')).uploadFile(file);
  await untilLanguage(page, 'un.txt');
  assert.equal(await page.evaluate(() => window.rotolamento.message), warning);
  const bar = await barTexts(page);
  assert.equal(bar.buttons[0], 'Tout l\'écran');
  assert.equal(bar.lang, 'fr');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('an unknown ?lang= is named in the page, which starts in Italian', async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await web.openPage(context, `${shared.server.url}?lang=xx`);
  await untilLanguage(page, 'it');
  const message = await page.$eval('#message', (m) => (m.hidden ? '' : m.textContent));
  assert.match(message, /"xx" \(it, en, es, fr, de\)/);
  await web.expectNative(page, native.it.title.picture, 'Italian title');
  await page.click('#message-close');
  assert.equal(await page.$eval('#message', (m) => m.hidden), true);
  await context.close();
});

test('a translation file: a faulty one refused naming its lines as --lang-file does, a good one used and kept', async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await web.openPage(context, shared.server.url);
  await untilLanguage(page, 'it');
  await web.press(page, ['KeyI']);

  // An unknown key, and a letter the fonts lack.
  const bad = translationFile('bad.txt', (t) => t.replace('TITLE_HEAD_1=MOTO ', 'TITLE_HEAD_ONE=MOTO ')
    .replace('TITLE_HEAD_3=DI UN DISCO SU DI UNA GUIDA', 'TITLE_HEAD_3=DI UN DISCO SU DI UNA GUIDA €'));
  const verdict = nativeVerdict(bad);
  assert.equal(verdict.status, 2);
  assert.equal(verdict.lines.length, 2, verdict.lines.join('\n'));
  await (await page.$('#language-file')).uploadFile(bad);
  await page.waitForFunction(() => window.rotolamento.message !== '', { timeout: 20000 });
  const refused = await page.evaluate(() => window.rotolamento.message.split('\n'));
  assert.deepEqual(refused, ['File di traduzione rifiutato:', ...verdict.lines]);
  assert.match(refused[1], /^bad\.txt, riga \d+: chiave sconosciuta TITLE_HEAD_ONE$/);
  // A file over 1 MB, refused as a whole.
  const big = translationFile('big.txt', (t) => t + `# ${'x'.repeat(1024 * 1024)}\n`);
  const tooBig = nativeVerdict(big);
  assert.equal(tooBig.status, 2);
  await (await page.$('#language-file')).uploadFile(big);
  await page.waitForFunction((l) => window.rotolamento.message.endsWith(l), { timeout: 20000 }, tooBig.lines[0]);
  assert.deepEqual(await page.evaluate(() => window.rotolamento.message.split('\n')),
                   ['File di traduzione rifiutato:', tooBig.lines[0]]);  // native adds a hint at --help
  // The program goes on where it was, in the language it had.
  assert.equal(await page.evaluate(() => window.rotolamento.language), 'it');
  await web.expectNative(page, native.it.intro.picture, 'the introduction still on view');

  const good = translationFile('mine.txt', (t) => t.replace('TITLE_HEAD_1=MOTO ', 'TITLE_HEAD_1=MOTTO ')
    .replace('PAGE_FULLSCREEN=Schermo intero', 'PAGE_FULLSCREEN=Tutto schermo'));
  assert.equal(nativeVerdict(good).status, 0);
  const mine = web.nativeRun('shot:title', ['--lang-file', good]);
  await (await page.$('#language-file')).uploadFile(good);
  await untilLanguage(page, 'mine.txt');
  await web.expectNative(page, mine.title.picture, 'the title of the file');
  const bar = await barTexts(page);
  assert.equal(bar.buttons[0], 'Tutto schermo');
  assert.equal(bar.chosen, 'file');
  assert.equal(await page.evaluate(() => window.rotolamento.message), '');

  await page.reload();
  await untilLanguage(page, 'mine.txt');
  await web.expectNative(page, mine.title.picture, 'the title of the file on the next visit');
  assert.deepEqual(page.errors, []);
  await context.close();
});
