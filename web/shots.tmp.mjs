import puppeteer from 'puppeteer-core';
import * as web from './test/support.mjs';
const [,, name, w, h, touch, keys, query] = process.argv;
const browser = await web.launch(puppeteer);
const server = await web.serve();
const page = await browser.newPage();
await page.setViewport({ width: +w, height: +h, hasTouch: touch === '1', isMobile: touch === '1', deviceScaleFactor: 1 });
await page.goto(server.url + (query || ''));
await page.waitForFunction(() => window.rotolamento && window.rotolamento.waiting === 'key', { timeout: 20000 });
for (const k of (keys || '').split(' ').filter(Boolean)) {
  if (k.startsWith('wait')) { await new Promise(r => setTimeout(r, +k.slice(4))); continue; }
  if (k.startsWith('tap')) { const [x, y] = k.slice(3).split(',').map(Number); await page.touchscreen.tap(x, y); await new Promise(r => setTimeout(r, 300)); continue; }
  await page.keyboard.press(k); await new Promise(r => setTimeout(r, 150));
}
await new Promise(r => setTimeout(r, 300));
await page.screenshot({ path: `/tmp/i30/${name}.png` });
const out = await page.evaluate(() => [...document.querySelectorAll('button, select')].filter(b => b.offsetParent !== null).map(b => { const r = b.getBoundingClientRect(); return `${b.id || b.textContent}:${Math.round(r.left)},${Math.round(r.top)} ${Math.round(r.width)}x${Math.round(r.height)}`; }).join('  '));
console.log(out);
await browser.close(); await server.close();
