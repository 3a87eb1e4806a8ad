// The SCORM 1.2 package against a real run-time: scorm-again, as learning platforms embed it,
// in a host page that launches the package's SCO in a frame. A whole series taken by touch is
// read back from the run-time (status, score, every interaction); a frame closed in the middle
// resumes where it was; a value the run-time refuses leaves a notice and the series going on.
// The manifest and the zip are checked with xmllint and unzip.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';

import * as web from './support.mjs';

const puppeteer = await web.loadPuppeteer();
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const runtime = path.join(root, 'web/node_modules/scorm-again/dist/scorm12.min.js');
for (const [tool, hint] of [['xmllint', 'libxml2-utils'], ['unzip', 'unzip']]) {
  try {
    execFileSync(tool, ['-h'], { stdio: 'ignore' });
  } catch (e) {
    if (e.code === 'ENOENT') {
      console.log(`skipped: ${tool} is missing (make test-deps installs ${hint})`);
      process.exit(77);
    }
  }
}
if (!fs.existsSync(runtime)) {
  console.log('skipped: scorm-again is not installed (cd web && npm ci)');
  process.exit(77);
}

const SEED = 4711;
const MASTERY = 60;
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'rotolamento-scorm-'));
const zip = path.join(dir, 'rotolamento-scorm.zip');
execFileSync('cmake', [`-DPAGE=${path.join(web.webDir, 'rotolamento.html')}`, `-DOUT=${zip}`, `-DSEED=${SEED}`,
                       `-DMASTERY=${MASTERY}`, '-DVERSION=1.0.0', '-P', path.join(root, 'cmake/scorm_package.cmake')],
             { stdio: 'ignore' });
execFileSync('unzip', ['-q', zip, '-d', path.join(dir, 'sco')]);
fs.copyFileSync(runtime, path.join(dir, 'scorm12.min.js'));
// The platform: the run-time as window.API, the SCO in a frame, as an LMS launches it with the
// manifest's launch data and mastery score; a run-time made from a saved state resumes it.
fs.writeFileSync(path.join(dir, 'host.html'), `<!doctype html><meta charset="utf-8"><title>platform</title>
<script src="scorm12.min.js"></script>
<body><script>
window.commits = 0;
window.launchSco = function (saved, refused, launchData) {
  window.API = new Scorm12API({ logLevel: 5, autocommit: false });
  if (saved) window.API.loadFromJSON(saved);
  window.API.cmi.launch_data = launchData || 'exercise=${SEED}';
  window.API.cmi.student_data.mastery_score = '${MASTERY}';
  window.API.on('LMSCommit', function () { window.commits++; });
  if (refused) {
    // A value the run-time itself refuses: not a number where it wants one.
    var set = window.API.LMSSetValue.bind(window.API);
    window.API.LMSSetValue = function (element, value) { return set(element, element === refused ? 'many' : value); };
  }
  var frame = document.createElement('iframe');
  frame.width = 1000; frame.height = 700;
  frame.src = 'sco/rotolamento.html?exercise=${SEED}&mastery=${MASTERY}';
  document.body.append(frame);
};
window.closeSco = function () {
  document.querySelector('iframe').remove();
  return window.API.renderCMIToJSONObject().cmi;
};
window.recorded = function () {
  // What the run-time would commit to the platform.
  var cmi = window.API.renderCMIToJSONObject().cmi;
  var list = cmi.interactions || {};
  return {
    status: cmi.core.lesson_status, raw: cmi.core.score.raw, min: cmi.core.score.min, max: cmi.core.score.max,
    exit: cmi.core.exit, suspend: cmi.suspend_data, session: cmi.core.session_time,
    interactions: Object.keys(list).sort(function (a, b) { return a - b; }).map(function (n) {
      var i = list[n], correct = i.correct_responses || {};
      return { id: i.id, type: i.type, response: i.student_response, result: i.result, time: i.time,
               correct: Object.keys(correct).map(function (k) { return correct[k].pattern; }) };
    }),
  };
};
</script></body>`);

let browser, server;
before(async () => {
  browser = await web.launch(puppeteer);
  server = await web.serve(dir);
});
after(async () => {
  await browser?.close();
  await server?.close();
  fs.rmSync(dir, { recursive: true, force: true });
});

const xpath = (expression) => execFileSync('xmllint', ['--xpath', expression, path.join(dir, 'sco/imsmanifest.xml')],
                                            { encoding: 'utf8' }).replace(/\n$/, '');
const element = (name) => `*[local-name()='${name}']`;

test('the package: a manifest with its metadata, mastery score and one SCO whose page is in the zip', () => {
  execFileSync('xmllint', ['--noout', path.join(dir, 'sco/imsmanifest.xml')]);
  const listed = execFileSync('unzip', ['-Z1', zip], { encoding: 'utf8' }).trim().split('\n').sort();
  assert.deepEqual(listed, ['imsmanifest.xml', 'rotolamento.html']);
  assert.equal(xpath(`string(/${element('manifest')}/${element('metadata')}/${element('schema')})`), 'ADL SCORM');
  assert.equal(xpath(`string(//${element('metadata')}/${element('schemaversion')})`), '1.2');
  assert.match(xpath(`string(//${element('lom')}//${element('title')}/${element('langstring')})`), /serie n\. 4711/);
  assert.equal(xpath(`string(//${element('item')}/${element('masteryscore')})`), String(MASTERY));
  assert.equal(xpath(`string(//${element('item')}/${element('datafromlms')})`), `exercise=${SEED}`);
  // The organization the default names, its item pointing at the one resource, a SCO.
  assert.equal(xpath(`count(//${element('organization')}[@identifier=string(//${element('organizations')}/@default)])`),
               '1');
  assert.equal(xpath(`count(//${element('resource')})`), '1');
  assert.equal(xpath(`string(//${element('resource')}[@identifier=string(//${element('item')}/@identifierref)]/@*[local-name()='scormtype'])`),
               'sco');
  const href = xpath(`string(//${element('resource')}/@href)`);
  assert.equal(href, `rotolamento.html?exercise=${SEED}&mastery=${MASTERY}`);
  assert.equal(xpath(`string(//${element('resource')}/${element('file')}/@href)`), href.split('?')[0]);
  // Nothing the page would fetch from elsewhere.
  const html = fs.readFileSync(path.join(dir, 'sco/rotolamento.html'), 'utf8');
  assert.doesNotMatch(html, /<(script|link|img|iframe)[^>]+(src|href)=["']?(https?:)?\/\//i);
});

const sco = (page) => page.frames().find((f) => f.url().includes('/sco/'));
const taken = (frame) => frame.evaluate(() => window.rotolamento.pointerTaken);
const keyLabels = (frame) => frame.evaluate(() => [...document.querySelectorAll('#keys button')]
  .map((b) => b.textContent));

async function openSco(page, saved = null, refused = null, launchData = null) {
  await page.setViewport({ width: 1100, height: 800, hasTouch: true });  // a tablet's screen
  await page.evaluate((s, r, l) => window.launchSco(s, r, l), saved, refused, launchData);
  await page.waitForFunction(() => document.querySelector('iframe')?.contentWindow?.rotolamento?.waiting === 'key',
                             { timeout: 20000 });
  return sco(page);
}

// A tap on the picture point (x, y) of the SCO's canvas, through the frame it is in.
async function tap(page, frame, x, y) {
  const before = await taken(frame);
  const inFrame = await frame.evaluate((px, py) => {
    const box = document.getElementById('picture').getBoundingClientRect();
    const canvasRow = Math.ceil((py * 480) / 350);
    return { x: Math.ceil(box.left + (px * box.width) / 640), y: Math.ceil(box.top + (canvasRow * box.height) / 480) };
  }, x, y);
  const frameBox = await page.evaluate(() => {
    const box = document.querySelector('iframe').getBoundingClientRect();
    return { left: box.left + 2, top: box.top + 2 };  // inside its border
  });
  await page.touchscreen.tap(frameBox.left + inFrame.x, frameBox.top + inFrame.y);
  await frame.waitForFunction((n) => window.rotolamento.pointerTaken === n && window.rotolamento.waiting === 'key',
                              { timeout: 10000 }, before + 2);
}

// Answers `count` questions by touch: a drawing for a path question, the cross placed and
// confirmed for the others; then on to the next. The same clicks for a native run.
async function answer(page, frame, count) {
  const clicks = [];
  for (let i = 0; i < count; i++) {
    if ((await keyLabels(frame)).includes('1')) {
      await tap(page, frame, 320, 270);
      clicks.push('click:320,270');
    } else {
      await tap(page, frame, 320, 190);
      await tap(page, frame, 320, 190);
      clicks.push('click:320,190 click:320,190');
    }
    await tap(page, frame, 320, 100);
    clicks.push('click:320,100');
  }
  return clicks;
}

function expectSeriesRecorded(r, questions = 10) {
  assert.equal(r.interactions.length, questions);
  const kinds = { centre_of_rotation: 'performance', point_at_rest: 'performance', fastest_point: 'performance',
                  path: 'choice' };
  r.interactions.forEach((i, n) => {
    const [, number, kind] = /^q([0-9]+)_([a-z_]+)$/.exec(i.id);
    assert.equal(Number(number), n + 1, i.id);
    assert.equal(i.type, kinds[kind], i.id);
    assert.match(i.response, kind === 'path' ? /^2$/ : /^320,190$/, i.id);
    assert.equal(i.correct.length, 1, i.id);
    assert.match(i.correct[0], kind === 'path' ? /^[123]$/ : /^-?[0-9]+,-?[0-9]+$/, i.id);
    assert.ok(['correct', 'wrong', 'neutral'].includes(i.result), i.id);
    if (kind === 'path') assert.equal(i.result, i.correct[0] === '2' ? 'correct' : 'wrong', i.id);
    else assert.equal(i.result === 'correct', i.correct[0] === i.response || i.result === 'correct', i.id);
    assert.match(i.time, /^[0-2][0-9]:[0-5][0-9]:[0-5][0-9]$/, i.id);
  });
  const right = r.interactions.filter((i) => i.result === 'correct').length;
  assert.equal(r.raw, String(Math.round((100 * right) / 10)));
  assert.equal(r.min, '0');
  assert.equal(r.max, '100');
  return right;
}

test('a whole series by touch reaches the run-time: status, score, each interaction, passed or failed', async () => {
  const page = await browser.newPage();
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(`${server.url}host.html`);
  const frame = await openSco(page);
  assert.equal((await page.evaluate(() => window.recorded())).status, 'not attempted');
  await answer(page, frame, 1);
  let r = await page.evaluate(() => window.recorded());
  assert.equal(r.status, 'incomplete', 'incomplete from the first answer');
  assert.equal(r.exit, 'suspend');
  assert.equal(r.interactions.length, 1);
  assert.equal(await page.evaluate(() => window.commits), 1, 'committed after the answer');
  await answer(page, frame, 9);
  r = await page.evaluate(() => window.recorded());
  const right = expectSeriesRecorded(r);
  assert.equal(r.status, right * 10 >= MASTERY ? 'passed' : 'failed');
  assert.equal(r.exit, '');
  assert.equal(await page.evaluate(() => window.commits), 10);
  // The end shows the code the run-time keeps, with its QR code.
  const end = await frame.evaluate(() => ({
    caption: document.querySelector('#result-code figcaption').textContent,
    hidden: document.getElementById('result-code').hidden,
    qr: document.querySelector('#result-code svg') !== null,
  }));
  assert.equal(end.hidden, false);
  assert.ok(end.qr);
  // The suspend data: the code, then each answer given (a place, or p and the drawing).
  const [code, ...given] = r.suspend.split(' ');
  assert.equal(end.caption, `Codice del risultato: ${code}`);
  assert.match(code, /^([2-9A-HJKMNP-Z]{4}-){4}[2-9A-HJKMNP-Z]{4}$/);
  assert.deepEqual(given, r.interactions.map((i) => (i.type === 'choice' ? `p${i.response}` : i.response)));
  assert.equal(await frame.evaluate(() => document.getElementById('platform-notice').hidden), true);
  // Nothing came from anywhere but the platform's own server.
  assert.deepEqual(requests.filter((u) => !u.startsWith(server.url) && !u.startsWith('data:')), []);
  // Closing the finished series ends the session with its time.
  await page.evaluate(() => window.closeSco());
  assert.match((await page.evaluate(() => window.recorded())).session, /^[0-9]{2,4}:[0-5][0-9]:[0-5][0-9]$/);
  await page.close();
});

test('a frame closed in the middle of a series resumes at the next question, and the series ends whole', async () => {
  const page = await browser.newPage();
  await page.goto(`${server.url}host.html`);
  let frame = await openSco(page);
  const clicks = await answer(page, frame, 4);
  const saved = await page.evaluate(() => window.closeSco());
  assert.equal(saved.core.lesson_status, 'incomplete');
  assert.equal(saved.core.exit, 'suspend');
  assert.notEqual(saved.suspend_data, '');
  saved.core.entry = 'resume';
  frame = await openSco(page, saved);
  // The fifth question, with the score of the four before it, as the native program shows it
  // after the same four answers.
  const native = web.nativeRun(`${clicks.join(' ')} shot:fifth`, ['--exercise', String(SEED)]);
  await web.expectNative(frame, native.fifth.picture, 'the fifth question, resumed');
  await answer(page, frame, 6);
  const r = await page.evaluate(() => window.recorded());
  const right = expectSeriesRecorded(r);
  assert.equal(r.status, right * 10 >= MASTERY ? 'passed' : 'failed');
  await page.close();
});

test('a value the run-time refuses: a notice with its error, and the series goes on to its end', async () => {
  const page = await browser.newPage();
  await page.goto(`${server.url}host.html`);
  const frame = await openSco(page, null, 'cmi.core.score.raw');
  await answer(page, frame, 1);
  const notice = await frame.evaluate(() => ({ hidden: document.getElementById('platform-notice').hidden,
                                               text: document.getElementById('platform-notice').textContent }));
  assert.equal(notice.hidden, false);
  assert.match(notice.text, /^La piattaforma non ha accettato un dato.*\(LMSSetValue cmi\.core\.score\.raw: 405/);
  await answer(page, frame, 9);
  const r = await page.evaluate(() => window.recorded());
  assert.equal(r.interactions.length, 10, 'every answer recorded after the refusal');
  assert.equal(r.raw, '', 'the refused score stays unset');
  assert.ok(['passed', 'failed'].includes(r.status));
  assert.deepEqual(await frame.evaluate(() => [...document.querySelectorAll('#keys button')].map((b) => b.textContent)),
                   ['N', 'ESC', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0'],
                   'the review at the end of the series, as without a platform');
  await page.close();
});

test("the platform's launch data chooses another series than the package's address", async () => {
  const page = await browser.newPage();
  await page.goto(`${server.url}host.html`);
  const frame = await openSco(page, null, null, 'exercise=42');
  const native = web.nativeRun('shot:first', ['--exercise', '42']);
  await web.expectNative(frame, native.first.picture, 'the first question of the series 42');
  await answer(page, frame, 1);
  const r = await page.evaluate(() => window.recorded());
  assert.equal(r.interactions.length, 1);
  assert.match(r.suspend, /^\S+ /);
  await page.close();
});
