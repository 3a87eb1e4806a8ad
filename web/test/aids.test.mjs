// The page's aids: the motion read aloud in the chosen language only when it changes, the help
// panel with the keys of the screen on view (and the keys kept from the program while it is
// open), and the chooser's cursor drawn larger on a phone and moved by a drag beside the finger.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as web from './support.mjs';

const puppeteer = await web.loadPuppeteer();
const shared = web.browserAndServer(puppeteer);

const aids = (page) => page.evaluate(() => ({
  reading: window.rotolamento.reading, readings: window.rotolamento.readings,
  region: document.getElementById('reading').textContent,
  live: document.getElementById('reading').getAttribute('aria-live'),
}));

// The velocity entry with the centre's arrow lengthened, then the start prompt.
async function toStartPrompt(page) {
  await web.press(page, ['KeyE', ...Array(10).fill('KeyP'), 'Enter']);
}

const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Keys while the motion goes on (the program polls, it does not wait): each once taken.
async function pressMoving(page, keys) {
  for (const key of keys) {
    const taken = await page.evaluate(() => window.rotolamento.keysTaken);
    await page.keyboard.press(key);
    await page.waitForFunction((n) => window.rotolamento.keysTaken > n, { timeout: 20000 }, taken);
    await wait(100);
  }
}

// A page of its own: the language chosen is remembered by the browser.
async function openFresh(query = '') {
  const context = await shared.browser.createBrowserContext();
  const page = await web.openPage(context, `${shared.server.url}${query}`);
  page.closeAll = () => context.close();
  return page;
}

const READINGS = [
  { lang: 'it', words: 'rotolamento puro verso destra; centro istantaneo nel punto di contatto',
    values: '; v centro 27,3 px/s; v strisciamento 0,0 px/s; omega -0,455 rad/s (-26,0 °/s); ' },
  { lang: 'en', words: 'pure rolling to the right; instantaneous centre at the contact point',
    values: '; v centre 27.3 px/s; v slip 0.0 px/s; omega -0.455 rad/s (-26.0 °/s); ' },
];

for (const language of READINGS) {
  test(`${language.lang}: the live region tells the motion, and the values once the box is on, never every frame`, async () => {
    const page = await openFresh(`?lang=${language.lang}`);
    assert.equal((await aids(page)).reading, '', 'nothing on the title');
    await toStartPrompt(page);
    let now = await aids(page);
    assert.equal(now.live, 'polite');
    assert.equal(now.region, language.words);
    const said = now.readings;
    // A second of frames, then the pace changed: the words stand.
    await pressMoving(page, ['KeyX']);
    await wait(1000);
    await pressMoving(page, ['PageUp']);
    assert.equal((await aids(page)).readings, said, 'the region changed while the motion went on');
    // The values box switched on: the values are said once, and stand as the frames go on.
    await pressMoving(page, ['KeyV']);
    now = await aids(page);
    assert.ok(now.region.startsWith(language.words + language.values), now.region);
    assert.equal(now.readings, said + 1);
    await wait(1000);
    assert.equal((await aids(page)).readings, said + 1, 'the region changed with the frames');
    // Back to the title: the motion is no longer on view.
    await pressMoving(page, ['Escape']);
    await page.waitForFunction(() => window.rotolamento.reading === '', { timeout: 5000 });
    assert.equal((await aids(page)).region, '');
    assert.deepEqual(page.errors, []);
    await page.closeAll();
  });
}

const helpPanel = (page) => page.evaluate(() => ({
  open: document.getElementById('help-panel').open,
  heading: document.getElementById('help-heading').textContent,
  keys: [...document.querySelectorAll('#help-keys dt')].map((term) => `${term.textContent}: ${term.nextElementSibling.textContent}`),
  // The table of every key, in the panel itself: each screen's heading with its first key.
  table: [...document.querySelectorAll('#help-table h3')].map((heading) => {
    const first = heading.nextElementSibling.querySelector('dt');
    return `${heading.textContent} / ${first.textContent}: ${first.nextElementSibling.textContent}`;
  }),
  links: document.querySelectorAll('#help-panel a').length,
}));

test('"?" opens the keys of the screen on view with what they do; keys do not reach the program until Esc closes it', async () => {
  const page = await openFresh();
  await page.click('#help-button');
  let help = await helpPanel(page);
  assert.equal(help.open, true);
  assert.equal(help.heading, 'Tasti di questa schermata');
  assert.equal(await page.$eval('#stage', (stage) => stage.classList.contains('unfocused')), false,
               'no dimming notice under the panel');
  assert.deepEqual(help.keys, ['I: introduzione all\'argomento', 'E: esecuzione del programma', 'U: uscita dal programma']);
  assert.equal(help.links, 0, 'no link to a file the page may not have beside it');
  assert.equal(help.table.length, 14);
  assert.deepEqual([help.table[0], help.table[2], help.table[4], help.table[13]],
                   ['Menu iniziale / I: introduzione all\'argomento',
                    'Impostazione delle velocità / O: velocità del centro: freccia verso sinistra',
                    'Animazione / +: un pixel in più per fotogramma: più veloce', 'Esercizi / N: nuova serie']);
  await page.click('#help-all-keys');
  assert.ok(await page.$eval('#help-table', (t) => t.getBoundingClientRect().height > 400), 'the table opens');
  // E would open the velocity entry: while the panel is open it is the panel's.
  await page.keyboard.press('KeyE');
  await wait(300);
  assert.equal(await page.evaluate(() => window.rotolamento.keysTaken), 0);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !window.rotolamento.helpOpen, { timeout: 5000 });
  assert.equal(await page.evaluate(() => document.activeElement.id), 'picture');
  await web.press(page, ['KeyE']);  // now the program's
  // The velocity entry's keys, each with its words, and the panel closed by its button.
  await page.click('#help-button');
  help = await helpPanel(page);
  assert.deepEqual(help.keys.slice(0, 2), ['O: velocità del centro: freccia verso sinistra',
                                           'P: velocità del centro: freccia verso destra']);
  await page.click('#help-close');
  await page.waitForFunction(() => !window.rotolamento.helpOpen, { timeout: 5000 });
  // After the end, the page's own key.
  await web.press(page, ['Enter']);
  await pressMoving(page, ['KeyX', 'Escape']);
  await page.keyboard.press('KeyU');
  await page.waitForFunction(() => window.rotolamento.ended, { timeout: 10000 });
  await page.click('#help-button');
  assert.deepEqual((await helpPanel(page)).keys, ['Ricomincia: programma terminato: premi un tasto per ricominciare']);
  await page.keyboard.press('Escape');
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

test('the help panel speaks the chosen language, and lists the animation\'s keys there', async () => {
  const page = await openFresh('?lang=de');
  await toStartPrompt(page);
  await pressMoving(page, ['KeyX']);
  await page.click('#help-button');
  const help = await helpPanel(page);
  assert.equal(help.heading, 'Tasten dieses Bildschirms');
  for (const line of ['F5: Punkte für Bahnkurven wählen', 'ESC: zurück zum Startmenü', 'V: Wertekasten ein- oder ausblenden']) {
    assert.ok(help.keys.some((key) => key.startsWith(line.slice(0, line.indexOf(':') + 1)) && key.includes(line.slice(line.indexOf(':') + 2))),
              `${line} not in ${help.keys.join(' | ')}`);
  }
  assert.ok(help.keys.every((key) => !key.endsWith(': ')), help.keys.join(' | '));
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

const markAndPicture = (page) => page.evaluate(() => {
  const r = document.getElementById('picture').getBoundingClientRect();
  return { mark: window.rotolamento.cursorMark, picture: { left: r.left, top: r.top, width: r.width, height: r.height } };
});

test('on a phone the chooser\'s cursor is drawn 16 px across, and a drag moves it beside the finger', async () => {
  const page = await openFresh();
  await page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  await page.waitForFunction(() => innerWidth === 390, { timeout: 5000 });
  await toStartPrompt(page);
  await pressMoving(page, ['KeyX', 'F5']);
  let { mark, picture } = await markAndPicture(page);
  assert.ok(mark !== null, 'no cursor drawn over the picture');
  assert.equal(mark.width, 16);
  // Over the cursor at the disc centre: picture point (320, 170) of the 640x350 mode.
  const scale = picture.width / 640;
  assert.ok(Math.abs(mark.left + 8 - (picture.left + 320.5 * scale)) <= 2, JSON.stringify(mark));
  assert.ok(Math.abs(mark.top + 8 - (picture.top + ((170.5 * 480) / 350) * (picture.height / 480))) <= 2, JSON.stringify(mark));
  const centre = { x: mark.left + 8, y: mark.top + 8 };
  // A finger put down well away from the cursor and moved 20 px right and 15 up: the cursor
  // moves as much from where it stood, and the finger stays where it is, off the cursor.
  const finger = { x: picture.left + picture.width * 0.3, y: picture.top + picture.height * 0.75 };
  await page.touchscreen.touchStart(finger.x, finger.y);
  for (let i = 1; i <= 5; i++) {
    await page.touchscreen.touchMove(finger.x + 4 * i, finger.y - 3 * i);
    await wait(50);
  }
  await page.touchscreen.touchEnd();
  await page.waitForFunction((x) => window.rotolamento.cursorMark && window.rotolamento.cursorMark.left !== x,
                             { timeout: 5000 }, mark.left);
  await wait(200);
  ({ mark } = await markAndPicture(page));
  const moved = { x: mark.left + 8 - centre.x, y: mark.top + 8 - centre.y };
  assert.ok(Math.abs(moved.x - 20) <= 3 && Math.abs(moved.y + 15) <= 3, `moved by ${JSON.stringify(moved)}`);
  assert.ok(Math.hypot(mark.left + 8 - (finger.x + 20), mark.top + 8 - (finger.y - 15)) > 40, 'under the finger');
  // RETURN confirms: the chooser closes and takes its cursor along.
  await pressMoving(page, ['Enter']);
  await page.waitForFunction(() => window.rotolamento.cursorMark === null, { timeout: 5000 });
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

test('where the picture shows the cursor large enough, the page draws none of its own', async () => {
  const page = await openFresh();
  await page.setViewport({ width: 1366, height: 768, deviceScaleFactor: 1 });
  await toStartPrompt(page);
  await pressMoving(page, ['KeyX', 'F5']);
  await page.waitForFunction(() => window.rotolamento.waiting === 'key', { timeout: 5000 });
  assert.equal((await markAndPicture(page)).mark, null);
  await page.closeAll();
});

// The words over the picture on view: their text, letter height and box, null when hidden.
const readingView = (page) => page.evaluate(() => {
  const view = document.getElementById('reading-view');
  if (view.hidden) return null;
  const r = view.getBoundingClientRect();
  const picture = document.getElementById('picture').getBoundingClientRect();
  return { text: view.innerText, fontPx: parseFloat(getComputedStyle(view).fontSize), top: r.top,
           bottom: r.bottom, pictureTop: picture.top, cut: view.scrollHeight > view.clientHeight + 1 };
});

test('on a phone upright the exercises\' words stand in the page\'s letters above the picture, and pinch-zoom works',
     async () => {
  const page = await shared.browser.newPage();
  await page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  await page.goto(`${shared.server.url}?exercise=42`);
  await page.waitForFunction(() => window.rotolamento && window.rotolamento.waiting === 'key', { timeout: 20000 });
  const question = await readingView(page);
  assert.ok(question, 'the words shown');
  assert.equal(question.text, 'Dov\'è il centro istantaneo di moto? Porta lì la croce.\n' +
                              'in giallo la velocità del centro, in verde quella del punto di contatto');
  assert.ok(question.fontPx >= 9 && question.top >= 0 && question.bottom <= question.pictureTop && !question.cut,
            JSON.stringify(question));
  // The answer: the verdict and why, as the picture has them.
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('reading-view').innerText.split('\n').length === 3,
                             { timeout: 10000 });
  const answer = (await readingView(page)).text.split('\n');
  assert.equal(answer.length, 3);
  assert.match(answer[1], /^(Giusto|Quasi|Sbagliato)/);
  // The zoom of the page is the browser's everywhere but on the picture, where a finger is the program's.
  const gestures = await page.evaluate(() => ['body', '#keys button', '#bar button', '#reading-view', '#picture']
    .map((selector) => getComputedStyle(document.querySelector(selector)).touchAction));
  assert.deepEqual(gestures, ['auto', 'manipulation', 'auto', 'auto', 'none']);
  assert.doesNotMatch(await page.$eval('meta[name=viewport]', (m) => m.content), /user-scalable=no|maximum-scale/);
  // A large picture reads by itself.
  await page.setViewport({ width: 1366, height: 768, deviceScaleFactor: 1 });
  await page.waitForFunction(() => document.getElementById('reading-view').hidden, { timeout: 5000 });
  await page.close();
});
