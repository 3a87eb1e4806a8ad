import puppeteer from 'puppeteer-core';
import * as web from './test/support.mjs';
const browser = await web.launch(puppeteer);
const server = await web.serve();
const page = await web.openPage(browser, server.url);
await page.touchscreen.tap(500, 300);
await new Promise(r => setTimeout(r, 300));
for (const k of ['KeyE', 'Enter']) { await page.keyboard.press(k); await new Promise(r => setTimeout(r, 300)); }
console.log(await page.evaluate(() => [document.getElementById('picture').getBoundingClientRect().toJSON(), document.getElementById('keys').getBoundingClientRect().toJSON(), document.getElementById('stage').getBoundingClientRect().toJSON()]));
await browser.close(); await server.close();
