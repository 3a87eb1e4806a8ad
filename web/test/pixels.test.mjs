// The page shows exactly the native program's pixels: the same keys give the same pictures,
// in both forms of the page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import * as web from './support.mjs';

const puppeteer = await web.loadPuppeteer();

// The native run: the title, the introduction, the velocity entry after a few keys, and the
// freeze frame of the motion's first frame (the key starting it and Space typed together).
const native = web.nativeRun('shot:title i shot:intro x e p*5 l*3 shot:entry Enter [ a Space ] shot:freeze');

let browser, server;
before(async () => {
  browser = await web.launch(puppeteer);
  server = await web.serve();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function expectNative(page, name) {
  const { differing, first } = web.compareWithNative(await web.canvasPixels(page), native[name].picture);
  assert.equal(differing, 0, `${name}: ${differing} pixels differ, first at ${first}`);
}

for (const [form, url] of [['single file from disk', () => web.singleFileUrl()], ['server form', () => server.url]]) {
  test(`${form}: title, introduction, velocity entry and freeze frame are the native pixels`, async () => {
    const page = await web.openPage(browser, url());
    await expectNative(page, 'title');
    await web.press(page, ['KeyI']);
    await expectNative(page, 'intro');
    await web.press(page, ['KeyX', 'KeyE', ...Array(5).fill('KeyP'), ...Array(3).fill('KeyL')]);
    await expectNative(page, 'entry');
    await web.press(page, ['Enter']);
    await web.typeAhead(page, [['KeyA', 'a'], ['Space', ' ']]);
    await web.untilWaitingForKey(page, 14);
    await expectNative(page, 'freeze');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}
