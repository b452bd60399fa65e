// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// ra3.html in Debian's firefox-esr, headless, from file://, driven over WebDriver BiDi by
// puppeteer-core: the layout at ratios 1 and 2, the captions of the start and of random clicks
// against tests/oracle.py, the focus order and the requests. The rest is the same page and is
// checked in chromium (end_to_end.mjs).
//
// Usage: node firefox_end_to_end.mjs CASE
// Environment: as end_to_end.mjs, with RA3_FIREFOX (firefox-esr) for the browser.
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import path from 'node:path';

import { check, checks, checkLayout, clickAtRandom, compareWithOracle, oracle, readWindow, tabOrder } from './common.mjs';

const require = createRequire(path.join(process.env.RA3_MODULES, 'x.js'));
const puppeteer = require('puppeteer-core');
const pageUrl = pathToFileURL(process.env.RA3_PAGE).href;

async function openPage({ date = new Date(2008, 2, 5, 12), ratio = 1 } = {}) {
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: process.env.RA3_FIREFOX, headless: true,
  });
  const page = await browser.newPage();
  await page.setViewport({ width: 480, height: 720, deviceScaleFactor: ratio });
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  // The browser's clock on a day of our choosing: every Date the page makes without a time.
  await page.evaluateOnNewDocument((fixed) => {
    // What the page's own rules refuse it: a request the browser never made.
    document.addEventListener('securitypolicyviolation', (event) => {
      (window.ra3Violations ||= []).push(event.blockedURI);
    });
    const Real = Date;
    window.Date = class extends Real {
      constructor(...time) { super(...(time.length ? time : [fixed])); }
      static now() { return fixed; }
    };
  }, date.getTime());
  await page.goto(pageUrl);
  await page.waitForSelector('html[data-ready]', { timeout: 10000 });
  return { browser, page, requests };
}

const cases = {};
for (const ratio of [1, 2]) {
  cases[`layout_ratio_${ratio}`] = async () => {
    const { browser, page } = await openPage({ ratio });
    await checkLayout(page, `firefox, ratio ${ratio}`);
    await browser.close();
  };
}

cases.captions_and_clicks = async () => {
  const { browser, page } = await openPage();
  compareWithOracle(await readWindow(page), oracle([{ year: 2008, month: 3, day: 5 }])[0], 'start on 5/3/2008');
  await clickAtRandom(page, Number(process.env.RA3_CLICKS || 500));
  await browser.close();
};

cases.keyboard_and_requests = async () => {
  const { browser, page, requests } = await openPage();
  for (const [i, name] of tabOrder.entries()) {
    await page.keyboard.press('Tab');
    const focused = await page.evaluate(() => document.activeElement.getAttribute('aria-label'));
    check(focused === name, `Tab ${i + 1} reaches "${focused}", not "${name}"`);
  }
  await page.keyboard.press('F10');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  check(await page.evaluate(() => document.getElementById('box').open), 'F10, Down, Right and Enter open no box');
  await page.keyboard.press('Escape');
  check(await page.evaluate(() => !document.getElementById('box').open), 'Esc does not close the box');
  // The faces are data: addresses inside the page, which firefox reports as requests too.
  const others = requests.filter((url) => url !== pageUrl && !url.startsWith('data:font/woff2;base64,'));
  check(others.length === 0, `the page asked for ${others.map((url) => url.slice(0, 80)).join(', ')}`);
  const violations = await page.evaluate(() => window.ra3Violations || []);
  check(violations.length === 0, `the page tried ${violations.join(', ')}`);
  await browser.close();
};

const name = process.argv[2];
if (!cases[name]) {
  console.log(`usage: firefox_end_to_end.mjs CASE, one of: ${Object.keys(cases).join(' ')}`);
  process.exit(2);
}
await cases[name]();
console.log(`firefox ${name}: ${checks.passed} checks passed, ${checks.failed} failed`);
process.exit(checks.failed ? 1 : 0);
