// The page shows exactly the native program's pixels: the same keys give the same pictures,
// in both forms of the page.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as web from './support.mjs';

const puppeteer = await web.loadPuppeteer();

// The native run: the title, the introduction, the velocity entry after a few keys, and the
// freeze frame of the motion's first frame (the key starting it and Space typed together).
const native = web.nativeRun('shot:title i shot:intro x e p*5 l*3 shot:entry Enter [ a Space ] shot:freeze');

const shared = web.browserAndServer(puppeteer);

for (const [form, url] of [['single file from disk', () => web.singleFileUrl()], ['server form', () => shared.server.url]]) {
  test(`${form}: title, introduction, velocity entry and freeze frame are the native pixels`, async () => {
    const page = await web.openPage(shared.browser, url());
    await web.expectNative(page, native.title.picture, 'title');
    await web.press(page, ['KeyI']);
    await web.expectNative(page, native.intro.picture, 'intro');
    await web.press(page, ['KeyX', 'KeyE', ...Array(5).fill('KeyP'), ...Array(3).fill('KeyL')]);
    await web.expectNative(page, native.entry.picture, 'entry');
    await web.press(page, ['Enter']);
    await web.typeAhead(page, [['KeyA', 'a'], ['Space', ' ']]);
    await web.untilWaitingForKey(page, 14);
    await web.expectNative(page, native.freeze.picture, 'freeze');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}
