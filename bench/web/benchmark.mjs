// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The web page in headless chromium, from file://: its load to the first contentful paint
// against a stand-in page, a real click to the next frame, its size and the module's memory.
// The stand-in is ra3.html itself with the calendar left out: the page's own script builds the
// same elements with the same faces and shows the same captions, read once from the real page,
// from a module that computes nothing. Runs of the two pages alternate.
//
// Usage: node benchmark.mjs   (scripts/benchmark-web sets the environment)
// Environment: RA3_PAGE, RA3_MODULES, RA3_BROWSER, RA3_BENCH_RUNS (loads of each page, 30),
// RA3_BENCH_CLICKS (clicks, 200), RA3_BENCH_OUT (folder for the stand-in and the raw figures)
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import fs from 'node:fs';
import path from 'node:path';

const require = createRequire(path.join(process.env.RA3_MODULES, 'x.js'));
const { chromium } = require('playwright-core');
const runs = Number(process.env.RA3_BENCH_RUNS || 30);
const clicks = Number(process.env.RA3_BENCH_CLICKS || 200);
const out = process.env.RA3_BENCH_OUT;
const pagePath = process.env.RA3_PAGE;

// Keeps the module that the page makes, for the figures read from it.
const keepModule = () => {
  let factory;
  Object.defineProperty(window, 'createRa3Module', {
    configurable: true,
    set(made) { factory = made; },
    get() {
      return factory && ((imports) => {
        const made = factory(imports);
        (typeof made.then === 'function' ? made : made.ready).then((module) => { window.ra3Module = module; });
        return made;
      });
    },
  });
};

const browser = await chromium.launch({ executablePath: process.env.RA3_BROWSER, headless: true });
async function open(url, init) {
  const context = await browser.newContext({ viewport: { width: 480, height: 720 } });
  const page = await context.newPage();
  if (init) await page.addInitScript(init);
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  return { context, page };
}

// The stand-in: the real page's module replaced by one that hands out what it showed.
const real = await open(pathToFileURL(pagePath).href, keepModule);
const [design, state, memory] = await real.page.evaluate(() => [
  ra3Module.UTF8ToString(ra3Module._ra3_design()), ra3Module.UTF8ToString(ra3Module._ra3_state()),
  ra3Module.HEAP8.byteLength,
]);
await real.context.close();
const html = fs.readFileSync(pagePath, 'utf8');
const moduleStart = html.indexOf('<script>') + '<script>'.length;
const moduleEnd = html.indexOf('</script>', moduleStart);
const stub = `
var createRa3Module = () => {
  const design = ${JSON.stringify(design)}, state = ${JSON.stringify(state)};
  const module = { UTF8ToString: (text) => text, _ra3_design: () => design, _ra3_state: () => state,
    _ra3_load() {}, _ra3_click_button() {}, _ra3_click_label() {}, _ra3_choose() {} };
  return { ready: Promise.resolve(module) };
};
`;
const standInPath = path.join(out, 'stand-in.html');
fs.writeFileSync(standInPath, html.slice(0, moduleStart) + stub + html.slice(moduleEnd));

async function firstPaint(url) {
  const { context, page } = await open(url);
  const paint = await page.evaluate(() => new Promise((resolve) => {
    new PerformanceObserver((list) => {
      const entry = list.getEntriesByName('first-contentful-paint')[0];
      if (entry) resolve(entry.startTime);
    }).observe({ type: 'paint', buffered: true });
  }));
  await context.close();
  return paint;
}

const loads = { page: [], standIn: [] };
for (let run = 0; run < runs; ++run) {
  loads.page.push(await firstPaint(pathToFileURL(pagePath).href));
  loads.standIn.push(await firstPaint(pathToFileURL(standInPath).href));
}

// A real click on a "+" of the year, to the frame that shows its result: the frame's
// callbacks run, the frame is rendered, and the task queued from them runs after it.
const { context, page } = await open(pathToFileURL(pagePath).href);
// Each click gives: from the click to the painted frame, the wait for the frame included; and
// the calendar's and the page's work, the click handled and the frame rendered from its start.
await page.evaluate(() => {
  window.ra3Latencies = [];
  window.addEventListener('click', (event) => {
    const start = event.timeStamp;
    const handled = performance.now();
    requestAnimationFrame((frame) => {
      setTimeout(() => {
        const painted = performance.now();
        window.ra3Latencies.push([painted - start, handled - start + (painted - frame)]);
      });
    });
  });
});
const box = await page.locator('#a4sopra').boundingBox();
for (let i = 0; i < clicks; ++i) {
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await page.waitForFunction((n) => window.ra3Latencies.length >= n, i + 1);
}
const latencies = await page.evaluate(() => window.ra3Latencies);
const heap = await page.evaluate(() => performance.memory ? performance.memory.usedJSHeapSize : NaN);
await context.close();
await browser.close();

const median = (values) => { const s = [...values].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const quantile = (values, q) => { const s = [...values].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(q * s.length))]; };
const size = fs.statSync(pagePath).size;
const paintRatio = median(loads.page) / median(loads.standIn);
const toFrame = latencies.map(([painted]) => painted);
const work = latencies.map(([, busy]) => busy);
const frame = 1000 / 60;
fs.writeFileSync(path.join(out, 'results.json'), JSON.stringify({ loads, latencies, size, memory, heap }, null, 1));
console.log(`ra3.html: ${size} bytes (${(size / 1024).toFixed(1)} KiB), goal at most 200 KiB: ${size <= 200 * 1024 ? 'met' : 'missed'}`);
console.log(`first contentful paint, median of ${runs} loads each, alternating:`);
console.log(`  ra3.html  ${median(loads.page).toFixed(1)} ms (min ${Math.min(...loads.page).toFixed(1)}, max ${Math.max(...loads.page).toFixed(1)})`);
console.log(`  stand-in  ${median(loads.standIn).toFixed(1)} ms (min ${Math.min(...loads.standIn).toFixed(1)}, max ${Math.max(...loads.standIn).toFixed(1)})`);
console.log(`  ratio ${paintRatio.toFixed(3)}, goal at most 1.2: ${paintRatio <= 1.2 ? 'met' : 'missed'}`);
console.log(`a real click on a year's "+", ${clicks} clicks:`);
console.log(`  to the painted frame: median ${median(toFrame).toFixed(2)} ms, 95th percentile ${quantile(toFrame, 0.95).toFixed(2)} ms (the wait for the frame included)`);
console.log(`  work (click handled, frame rendered): median ${median(work).toFixed(2)} ms, 95th percentile ${quantile(work, 0.95).toFixed(2)} ms, max ${Math.max(...work).toFixed(2)} ms`);
console.log(`  goal, the work under one frame at 60 Hz (${frame.toFixed(2)} ms) in 95 of 100 clicks: ${quantile(work, 0.95) < frame ? 'met' : 'missed'}`);
console.log(`memory: the module's WebAssembly memory ${memory} bytes (${memory / 65536} pages of 64 KiB); the page's JavaScript heap ${heap} bytes`);
