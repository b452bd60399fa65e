// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// ra3.html in Debian's chromium, headless, opened from file:// as a user opens it: its layout
// against the window's numbers in twips, its captions against the independent calendar of
// tests/oracle.py, random clicks, the keyboard, the boxes, what a screen reader finds, and the
// requests it makes (none but the page itself).
//
// Usage: node end_to_end.mjs CASE    (the cases are the names of `cases` below)
// Environment: RA3_PAGE (ra3.html), RA3_MODULES (node_modules with playwright-core),
// RA3_ORACLE (tests/oracle.py), RA3_BROWSER (chromium), RA3_SEED (random clicks),
// RA3_AUTHOR_LINE, RA3_DOWNLOAD_URL, RA3_EMAIL (the author box's texts of the build).
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import path from 'node:path';

const require = createRequire(path.join(process.env.RA3_MODULES, 'x.js'));
const { chromium } = require('playwright-core');
const pageUrl = pathToFileURL(process.env.RA3_PAGE).href;

// --- The independent calendar ---

function oracle(dates) {
  const input = dates.map((d) => `${d.year} ${d.month} ${d.day}${d.number ? ' number' : ''}`).join('\n');
  const run = spawnSync('python3', [process.env.RA3_ORACLE, '--batch'], { input, encoding: 'utf8', maxBuffer: 1 << 28 });
  if (run.status !== 0) throw new Error(`oracle failed: ${run.stderr}`);
  return run.stdout.trim().split('\n').map((line) => JSON.parse(line));
}

// --- The window as the design gives it, in twips, and its containers' borders in pixels ---

const containers = {
  Picture4: [null, 120, 0, 4455, 615, 2], Picture2: [null, 120, 1320, 735, 495, 2],
  Picture3: [null, 1080, 1320, 1815, 495, 2], Picture1: [null, 3120, 1320, 1455, 495, 2],
  Picture8: [null, 0, 2400, 4695, 4455, 2], Picture5: ['Picture8', 100, 120, 4455, 4095, 1],
  Frame1: [null, 120, 6960, 4455, 1095, 0],
};
function designedElements() {
  const elements = {
    risultato: ['Picture4', 0, 0, 4455, 615], g1: ['Picture2', 0, 0, 375, 495],
    g2: ['Picture2', 360, 0, 375, 495], meseparola: ['Picture3', 0, 0, 1815, 495],
    Label1: ['Frame1', 120, 300, 2535, 615], Label2_0: ['Picture5', 120, 120, 3375, 375],
    Command2: [null, 1080, 840, 1815, 375], Command3: [null, 1080, 1920, 1815, 375],
    Command7: [null, 120, 840, 375, 375], Command6: [null, 480, 840, 375, 375],
    Command5: [null, 120, 1920, 375, 375], Command4: [null, 480, 1920, 375, 375],
    Command9: ['Picture5', 3480, 120, 375, 375], Command8: ['Picture5', 3840, 120, 375, 375],
    Command1: ['Frame1', 2760, 240, 1575, 735],
  };
  for (let i = 0; i < 4; ++i) {
    elements[`a${i + 1}`] = ['Picture1', 360 * i, 0, 375, 495];
    elements[`a${i + 1}sopra`] = [null, 3120 + 360 * i, 840, 375, 375];
    elements[`a${i + 1}sotto`] = [null, 3120 + 360 * i, 1920, 375, 375];
  }
  for (let k = 38; k <= 44; ++k) elements[`Label2_${k}`] = ['Picture5', 120 + 600 * (k - 38), 600, 495, 420];
  for (let k = 1; k <= 37; ++k) {
    const column = (k - 1) % 7, row = Math.floor((k - 1) / 7);
    elements[`Label2_${k}`] = ['Picture5', 120 + 600 * column, 1080 + 480 * row, 495, 420];
  }
  return elements;
}
const px = (twips) => twips / 15;

// Where each element must lie in the client area, in CSS pixels.
function expectedBoxes() {
  const boxes = {};
  const inner = (name) => {
    if (!name) return { x: 0, y: 0 };
    const [parent, left, top, , , border] = containers[name];
    const at = inner(parent);
    return { x: at.x + px(left) + border, y: at.y + px(top) + border };
  };
  for (const [name, [parent, left, top, width, height]] of Object.entries(containers)) {
    const at = inner(parent);
    boxes[name] = { x: at.x + px(left), y: at.y + px(top), width: px(width), height: px(height) };
  }
  for (const [name, [parent, left, top, width, height]] of Object.entries(designedElements())) {
    const at = inner(parent);
    boxes[name] = { x: at.x + px(left), y: at.y + px(top), width: px(width), height: px(height) };
  }
  return boxes;
}

// --- The browser ---

const checks = { failed: 0, passed: 0 };
function check(condition, message) {
  if (condition) {
    checks.passed += 1;
  } else {
    checks.failed += 1;
    console.log(`FAIL: ${message}`);
  }
}

async function openPage({ date = new Date(2008, 2, 5, 12), ratio = 1, forced = false } = {}) {
  const browser = await chromium.launch({
    executablePath: process.env.RA3_BROWSER || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox'],
  });
  const context = await browser.newContext({ deviceScaleFactor: ratio, viewport: { width: 480, height: 720 } });
  const page = await context.newPage();
  const requests = [];
  const problems = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') problems.push(`console: ${message.text().slice(0, 200)}`);
  });
  await page.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      (window.ra3Violations ||= []).push(event.blockedURI);
    });
  });
  if (forced) await page.emulateMedia({ forcedColors: 'active' });
  await page.clock.setFixedTime(date);
  await page.goto(pageUrl);
  await page.waitForSelector('html[data-ready]', { timeout: 10000 });
  return { browser, page, requests, problems };
}

// What the window shows: each label's text, visibility, colours and state.
function readWindow(page) {
  return page.evaluate(() => {
    const shown = {};
    for (const element of document.querySelectorAll('#client .label')) {
      const style = getComputedStyle(element);
      shown[element.id] = {
        text: element.textContent,
        visible: element.getClientRects().length > 0 && style.visibility !== 'hidden',
        back: style.backgroundColor,
        fore: style.color,
        selected: element.getAttribute('aria-selected') === 'true',
      };
    }
    shown.gridShown = document.getElementById('Picture5').getClientRects().length > 0;
    return shown;
  });
}

function dateShown(shown) {
  const digits = (...names) => Number(names.map((name) => shown[name].text).join(''));
  return {
    year: digits('a1', 'a2', 'a3', 'a4'), month: Number(shown.NMese.text), day: digits('g1', 'g2'),
    number: shown.NMese.visible,
  };
}

const transparent = (colour) => colour === 'rgba(0, 0, 0, 0)' || colour === 'transparent';

// Every caption and look that the calendar decides, against the oracle's.
function compareWithOracle(shown, expected, where) {
  const same = (name, value) => check(shown[name].text === value, `${where}: ${name} shows ${JSON.stringify(shown[name].text)}, not ${JSON.stringify(value)}`);
  for (const name of ['a1', 'a2', 'a3', 'a4', 'g1', 'g2', 'NMese', 'meseparola', 'risultato', 'Label1']) {
    same(name, expected[name]);
  }
  check(shown.NMese.visible === (expected.monthShown === 'NMese') && shown.meseparola.visible === !shown.NMese.visible,
    `${where}: the month shows as ${shown.NMese.visible ? 'a number' : 'a word'}, not as expected`);
  const colour = expected.risultatoColour === 'blue' ? 'rgb(0, 0, 255)' : 'rgb(255, 0, 0)';
  check(shown.risultato.fore === colour, `${where}: risultato in ${shown.risultato.fore}, not ${expected.risultatoColour}`);
  check(shown.gridShown === expected.gridShown, `${where}: the grid is ${shown.gridShown ? '' : 'not '}shown`);
  if (!expected.gridShown) return;
  same('Label2_0', expected.Label2_0);
  expected.headers.forEach((letter, column) => same(`Label2_${38 + column}`, letter));
  expected.cells.forEach((caption, index) => {
    const cell = `Label2_${index + 1}`;
    same(cell, caption);
    const chosen = expected.chosenCell === index + 1;
    check(shown[cell].selected === chosen && transparent(shown[cell].back) === !chosen,
      `${where}: ${cell} is ${chosen ? 'not ' : ''}marked as the chosen day`);
  });
}

async function clickByName(page, name) {
  await page.getByRole('button', { name, exact: true }).click();
}

// --- The cases ---

const cases = {};

// Every element at its place, within a pixel, at device pixel ratios 1 and 2.
for (const ratio of [1, 2]) {
  cases[`layout_ratio_${ratio}`] = async () => {
    const { browser, page } = await openPage({ ratio });
    const boxes = await page.evaluate(() => {
      const client = document.getElementById('client').getBoundingClientRect();
      const found = {};
      for (const element of document.querySelectorAll('#client [id]')) {
        const r = element.getBoundingClientRect();
        found[element.id] = { x: r.left - client.left, y: r.top - client.top, width: r.width, height: r.height };
      }
      found.client = { x: 0, y: 0, width: client.width, height: client.height,
        centreX: client.left + client.width / 2 - innerWidth / 2 };
      return found;
    });
    check(Math.abs(boxes.client.width - 313) <= 1 && Math.abs(boxes.client.height - 545) <= 1,
      `the client area is ${boxes.client.width} x ${boxes.client.height}, not 313 x 545`);
    check(Math.abs(boxes.client.centreX) <= 2, `the window is not centred: ${boxes.client.centreX} px off`);
    for (const [name, box] of Object.entries(expectedBoxes())) {
      const found = boxes[name];
      if (!found) {
        check(false, `no element ${name}`);
        continue;
      }
      const off = Math.max(...['x', 'y', 'width', 'height'].map((key) => Math.abs(found[key] - box[key])));
      check(off <= 1, `ratio ${ratio}: ${name} at ${JSON.stringify(found)}, not ${JSON.stringify(box)}`);
    }
    await browser.close();
  };
}

// The start on the browser's date, and the captions of dates reached by clicks.
cases.captions = async () => {
  const starts = [
    new Date(2008, 2, 5, 12), new Date(2000, 1, 29, 12), new Date(9999, 11, 31, 12),
    new Date(1582, 9, 4, 12), new Date(1, 0, 1, 12),
  ];
  starts[4].setFullYear(1);
  for (const date of starts) {
    const { browser, page, problems } = await openPage({ date });
    const shown = await readWindow(page);
    const wanted = { year: date.getFullYear(), month: date.getMonth() + 1, day: date.getDate() };
    const [expected] = oracle([wanted]);
    compareWithOracle(shown, expected, `start on ${wanted.day}/${wanted.month}/${wanted.year}`);
    check(problems.length === 0, `the page reported: ${problems.join('; ')}`);
    await browser.close();
  }
  // 10 October 1582, a day the reform dropped, and 29 February 1100, by the spinners.
  const { browser, page } = await openPage({ date: new Date(1582, 9, 4, 12) });
  await clickByName(page, 'Aumenta le decine del giorno');  // 14/10/1582
  await clickByName(page, 'Diminuisci le unità del giorno');  // 13
  for (let i = 0; i < 3; ++i) await clickByName(page, 'Diminuisci le unità del giorno');  // 10
  let shown = await readWindow(page);
  compareWithOracle(shown, oracle([{ year: 1582, month: 10, day: 10 }])[0], '10/10/1582');
  await page.getByRole('button', { name: 'Mostra il mese in numero' }).click();
  for (let i = 0; i < 8; ++i) await clickByName(page, 'Diminuisci il mese');  // February
  const steps = [
    ['Aumenta le centinaia dell\'anno', 5],  // 1082
    ['Aumenta le decine dell\'anno', 2],  // 1002
    ['Aumenta le centinaia dell\'anno', 1],  // 1102
    ['Diminuisci le unità dell\'anno', 2],  // 1100
    ['Aumenta le decine del giorno', 1],  // 20
    ['Diminuisci le unità del giorno', 1],  // 29
  ];
  for (const [name, times] of steps) for (let i = 0; i < times; ++i) await clickByName(page, name);
  shown = await readWindow(page);
  const reached = dateShown(shown);
  check(reached.year === 1100 && reached.month === 2 && reached.day === 29, `the clicks reached ${JSON.stringify(reached)}`);
  compareWithOracle(shown, oracle([reached])[0], `${reached.day}/${reached.month}/${reached.year}`);
  await browser.close();
};

// Random clicks on whatever a user can click, each checked against the oracle.
cases.random_clicks = async () => {
  const seed = Number(process.env.RA3_SEED || Math.floor(Math.random() * 2 ** 31));
  const clicks = Number(process.env.RA3_CLICKS || 2000);
  console.log(`seed ${seed} (RA3_SEED=${seed} repeats this run), ${clicks} clicks`);
  let state = seed >>> 0 || 1;
  const random = (below) => {  // xorshift32
    state ^= state << 13; state >>>= 0; state ^= state >>> 17; state ^= state << 5; state >>>= 0;
    return state % below;
  };
  const { browser, page, problems } = await openPage({ date: new Date(2027, 0, 4, 12) });
  const seen = [];
  for (let click = 0; click < clicks; ++click) {
    const targets = await page.evaluate(() => [...document.querySelectorAll('#client .push, #client [role="button"]')]
      .filter((element) => element.getClientRects().length > 0)
      .map((element) => { const r = element.getBoundingClientRect(); return [element.id, r.left, r.top, r.width, r.height]; }));
    const [name, left, top, width, height] = targets[random(targets.length)];
    const x = left + 2 + random(Math.max(1, Math.floor(width) - 4));
    const y = top + 2 + random(Math.max(1, Math.floor(height) - 4));
    await page.mouse.click(x, y);
    const shown = await readWindow(page);
    seen.push({ click, name, shown, date: dateShown(shown) });
  }
  const expected = oracle(seen.map((s) => s.date));
  const before = checks.failed;
  seen.forEach((s, i) => {
    if (checks.failed - before < 10) compareWithOracle(s.shown, expected[i], `click ${s.click + 1} (${s.name})`);
  });
  check(problems.length === 0, `the page reported: ${problems.join('; ')}`);
  await browser.close();
};

const tabOrder = [
  'Aumenta le decine del giorno', 'Aumenta le unità del giorno', 'Aumenta il mese',
  'Aumenta le migliaia dell\'anno', 'Aumenta le centinaia dell\'anno', 'Aumenta le decine dell\'anno',
  'Aumenta le unità dell\'anno', 'Diminuisci le decine del giorno', 'Diminuisci le unità del giorno',
  'Diminuisci il mese', 'Mostra il mese in numero', 'Diminuisci le migliaia dell\'anno',
  'Diminuisci le centinaia dell\'anno', 'Diminuisci le decine dell\'anno', 'Diminuisci le unità dell\'anno',
  'Mese precedente', 'Mese successivo', 'Ritorna al giorno corrente',
];
// The focused control's name: its accessible name, or for a menu item its caption.
const focusedName = (page) => page.evaluate(() => {
  const focused = document.activeElement;
  return focused.getAttribute('aria-label') || (focused.firstElementChild || focused).textContent;
});

// The keyboard: the focus order with its mark, Space and Enter, the menus, a box and back.
cases.keyboard = async () => {
  const { browser, page } = await openPage();
  for (const [i, name] of tabOrder.entries()) {
    await page.keyboard.press('Tab');
    check(await focusedName(page) === name, `Tab ${i + 1} reaches "${await focusedName(page)}", not "${name}"`);
    const mark = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    check(mark !== 'none', `"${name}" shows no focus mark`);
  }
  await page.keyboard.press('Tab');
  check(!tabOrder.includes(await focusedName(page)) || await focusedName(page) === tabOrder[0],
    'the focus goes on past the last stop');
  // Space and Enter on the month display switch it and keep the focus on it.
  await page.focus('#meseparola');
  await page.keyboard.press('Space');
  let shown = await readWindow(page);
  check(shown.NMese.visible && !shown.meseparola.visible, 'Space on the month display does not show the number');
  check(await focusedName(page) === 'Mostra il mese in parole', `after Space the focus is on "${await focusedName(page)}"`);
  await page.keyboard.press('Enter');
  shown = await readWindow(page);
  check(shown.meseparola.visible, 'Enter on the month display does not show the word');
  // Space on a button clicks it.
  await page.focus('#Command6');
  await page.keyboard.press('Space');
  shown = await readWindow(page);
  check(shown.g2.text === '6', `Space on "Aumenta le unità del giorno" gives the day digit ${shown.g2.text}`);
  // F10, the arrows and Enter: File, Calendari, Calendario giuliano.
  await page.keyboard.press('F10');
  check(await focusedName(page) === 'File', `F10 reaches "${await focusedName(page)}"`);
  await page.keyboard.press('ArrowDown');
  check(await focusedName(page) === 'Calendari', `Down opens File at "${await focusedName(page)}"`);
  await page.keyboard.press('ArrowRight');
  check(await focusedName(page) === 'Calendario giuliano', `Right opens Calendari at "${await focusedName(page)}"`);
  await page.keyboard.press('Enter');
  check(await page.isVisible('dialog#box'), 'Enter on "Calendario giuliano" shows no box');
  check(await page.textContent('#box-title') === 'Calendario giuliano', 'the box is not "Calendario giuliano"');
  await page.keyboard.press('Tab');
  check(await page.evaluate(() => document.activeElement.id) === 'box-ok', 'Tab leaves the box');
  await page.keyboard.press('Escape');
  check(!(await page.isVisible('dialog#box')), 'Esc does not close the box');
  check(await focusedName(page) === 'Aumenta le unità del giorno', `after the box the focus is on "${await focusedName(page)}"`);
  // The access keys: Alt+F; Right opens "Calendari", Left closes it; Down, and Right on a
  // command moves to the "?" menu; Esc closes it, Esc again leaves the menu bar.
  await page.keyboard.press('Alt+f');
  check(await focusedName(page) === 'Calendari', `Alt+F opens File at "${await focusedName(page)}"`);
  await page.keyboard.press('ArrowRight');
  check(await focusedName(page) === 'Calendario giuliano', `Right opens "Calendari" at "${await focusedName(page)}"`);
  await page.keyboard.press('ArrowLeft');
  check(await focusedName(page) === 'Calendari', `Left closes "Calendari" at "${await focusedName(page)}"`);
  await page.keyboard.press('ArrowDown');
  check(await focusedName(page) === 'Programma Dos VO2', `Down reaches "${await focusedName(page)}"`);
  await page.keyboard.press('ArrowRight');
  check(await focusedName(page) === 'Versione', `Right moves to the "?" menu at "${await focusedName(page)}"`);
  await page.keyboard.press('Escape');
  check(await focusedName(page) === '?', `Esc closes the menu onto "${await focusedName(page)}"`);
  await page.keyboard.press('Escape');
  check(await focusedName(page) === 'Aumenta le unità del giorno', `Esc leaves the menu bar for "${await focusedName(page)}"`);
  await page.keyboard.press('Alt+f');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('v');
  check(await page.textContent('#box-title') === 'Versione', 'V in the "?" menu does not open "Versione"');
  await page.keyboard.press('Enter');
  check(!(await page.isVisible('dialog#box')), 'Enter does not close the box');
  await browser.close();
};

const author = [process.env.RA3_AUTHOR_LINE, `Download programmi   ${process.env.RA3_DOWNLOAD_URL}`, `E-mail: ${process.env.RA3_EMAIL}`];
const boxTexts = [
  ['File', 'Calendari', 'Calendario giuliano', 'Calendario giuliano', ['Istituito da Giulio Cesare, rimasto in vigore fino al 4 ottobre 1582']],
  ['File', 'Calendari', 'Calendario gregoriano', 'Calendario gregoriano', ['Istituito da papa Gregorio XIII. Oltre a riformare il calcolo degl\'anni bisestili fece seguire al 4 ottobre 1582 il 15 ottobre 1582']],
  ['?', null, 'Versione', 'Versione', [
    'RA3 - Rovudedoze rivaruze',
    'Versione del  1994  ritrascritta nel  2003  da 16 a 32 bit e riveduta e corretta nel   2008.',
    'La versione RA3 deriva direttamente delle versioni VA1 del 1986 per il COMMODORE 64',
    'e dalla versione VO2 per ambiente DOS del 1992',
    'La versione DOS VO2 è presente nella cartella del programma Windows']],
  ['?', null, 'Autore', 'Autore', author],
  ['?', null, 'Aiuto', 'Aiuto', [
    'Questo calendario perpetuo permette di calcolare il giorno della settimana corrispondente a qualsiasi data dall\' 1 gennaio 1 al 31 dicembre 9999',
    'Cliccando  sulla  scritta  del  mese  si  potrà  scegliere  se  visualizzare  questo  a parole o a numeri']],
];

// The five boxes: title, lines, modal, closed by OK, Enter or Esc, the window as it was.
cases.boxes = async () => {
  const { browser, page } = await openPage();
  const before = await readWindow(page);
  let way = 0;
  for (const [menu, submenu, item, title, lines] of boxTexts) {
    await page.getByRole('menuitem', { name: menu, exact: true }).click();
    if (submenu) await page.getByRole('menuitem', { name: submenu, exact: true }).click();
    await page.getByRole('menuitem', { name: item, exact: true }).click();
    const dialog = page.getByRole('dialog', { name: title });
    check(await dialog.isVisible(), `no box "${title}"`);
    check(await page.textContent('#box-text') === lines.join('\n'), `the box "${title}" shows ${JSON.stringify(await page.textContent('#box-text'))}`);
    // Modal: a click on the window behind it does nothing.
    const plus = await page.evaluate(() => { const r = document.getElementById('a4sopra').getBoundingClientRect(); return [r.left + 5, r.top + 5]; });
    await page.mouse.click(...plus, { timeout: 2000 }).catch(() => {});
    check((await readWindow(page)).a4.text === before.a4.text, `a click behind the box "${title}" reached the window`);
    check(await page.evaluate(() => document.activeElement.id) === 'box-ok', `a click beside the box "${title}" took its focus`);
    const close = ['OK', 'Enter', 'Escape'][way++ % 3];
    if (close === 'OK') await page.getByRole('button', { name: 'OK' }).click();
    else await page.keyboard.press(close);
    check(!(await dialog.isVisible()), `${close} does not close the box "${title}"`);
  }
  check(JSON.stringify(await readWindow(page)) === JSON.stringify(before), 'the window changed behind the boxes');
  // "Programma Dos VO2" cannot start a program from a page: it is unavailable and says why.
  await page.getByRole('menuitem', { name: 'File', exact: true }).click();
  const vo2 = page.getByRole('menuitem', { name: 'Programma Dos VO2' });
  check(await vo2.getAttribute('aria-disabled') === 'true', '"Programma Dos VO2" is not shown unavailable');
  await vo2.click({ force: true });  // as a user may, though it is shown unavailable
  check(!(await page.isVisible('dialog#box')), '"Programma Dos VO2" opened a box');
  // "Esci": the browser does not let the page close the tab; the page says the calendar ended.
  await page.getByRole('menuitem', { name: 'Esci' }).click();
  check(await page.getByRole('alert').isVisible(), '"Esci" leaves no word on the page');
  check(!(await page.isVisible('#window')), 'after "Esci" the calendar is still there');
  await browser.close();
};

// A clock outside the years 1 to 9999 opens on the nearest day of the range, with a notice.
cases.clock_outside_range = async () => {
  const past = new Date(1, 5, 15, 12);
  past.setFullYear(0);
  for (const [date, year, month, day] of [[new Date(10000, 0, 1, 12), 9999, 12, 31], [past, 1, 1, 1]]) {
    const { browser, page } = await openPage({ date });
    check(await page.getByRole('dialog', { name: 'Data di sistema' }).isVisible(), `no notice for the clock at year ${date.getFullYear()}`);
    const shown = await readWindow(page);
    compareWithOracle(shown, oracle([{ year, month, day }])[0], `the clock at year ${date.getFullYear()}`);
    await page.keyboard.press('Enter');
    check(!(await page.isVisible('dialog#box')), 'Enter does not close the notice');
    await browser.close();
  }
};

// What a screen reader finds, read from the browser's whole accessibility tree.
cases.accessibility = async () => {
  const { browser, page } = await openPage();
  const session = await page.context().newCDPSession(page);
  const readTree = async () => {
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const value = (node, key) => node[key]?.value ?? '';
    const property = (node, name) => node.properties?.find((p) => p.name === name)?.value?.value;
    return { nodes: nodes.filter((node) => !node.ignored), byId, value, property };
  };
  let tree = await readTree();
  const { value, property } = tree;
  const find = (role, name) => tree.nodes.filter((node) => value(node, 'role') === role && (name === undefined || value(node, 'name') === name));
  const excerpt = [];
  const describe = (node) => `${value(node, 'role')} "${value(node, 'name')}"${value(node, 'description') ? ` (${value(node, 'description')})` : ''}${property(node, 'selected') ? ' selected' : ''}${property(node, 'disabled') ? ' disabled' : ''}`;
  for (const name of tabOrder) {
    const [button] = find('button', name);
    check(button, `no button "${name}"`);
    if (button) excerpt.push(describe(button));
  }
  const [monthDisplay] = find('button', 'Mostra il mese in numero');
  check(monthDisplay && value(monthDisplay, 'description') === 'Mese in parole: marzo', 'the month display does not say what it shows');
  const [weekday] = tree.nodes.filter((node) => value(node, 'name') === 'Mercoledì');
  check(weekday && value(weekday, 'description') === 'Giorno della settimana', 'the weekday has no description');
  if (weekday) excerpt.push(describe(weekday));
  const [grid] = find('grid');
  check(grid && value(grid, 'name') === 'MARZO 2008', `the grid is named ${grid && value(grid, 'name')}`);
  if (grid) excerpt.push(describe(grid));
  const headers = find('columnheader').map((node) => value(node, 'name'));
  check(JSON.stringify(headers) === JSON.stringify(oracle([{ year: 2008, month: 3, day: 5 }])[0].headerNames), `the column headers are ${headers}`);
  const rows = find('row');
  check(rows.length === 1 + 6, `the grid has ${rows.length} rows, not a header and 6 weeks`);
  const cells = find('gridcell');
  check(cells.map((c) => value(c, 'name')).join(' ') === Array.from({ length: 31 }, (_, i) => i + 1).join(' '), `the cells are ${cells.map((c) => value(c, 'name'))}`);
  const selected = cells.filter((cell) => property(cell, 'selected'));
  check(selected.length === 1 && value(selected[0], 'name') === '5' && value(selected[0], 'description') === 'Giorno scelto', 'the chosen day is not the one selected cell');
  // Each week is a row of the days the oracle puts in it, and each day sits in its weekday's
  // column (aria-colindex, which the tree as read here does not carry).
  const expected = oracle([{ year: 2008, month: 3, day: 5 }])[0];
  const cellsOf = (node) => (node.childIds || []).flatMap((id) => {
    const child = tree.byId.get(id);
    if (!child) return [];
    return value(child, 'role') === 'gridcell' ? [value(child, 'name')] : cellsOf(child);
  });
  const weeks = rows.map(cellsOf).filter((names) => names.length);
  for (let week = 0; week < 6; ++week) {
    const days = expected.cells.slice(7 * week, 7 * week + 7).filter((caption) => caption);
    check(JSON.stringify(weeks[week]) === JSON.stringify(days), `week ${week + 1} holds ${weeks[week]}, not ${days}`);
  }
  const columns = await page.evaluate(() => [...document.querySelectorAll('[role="gridcell"]:not([aria-hidden="true"])')]
    .map((cell) => [cell.textContent, Number(cell.getAttribute('aria-colindex'))]));
  for (const [caption, column] of columns) {
    const index = expected.cells.indexOf(caption);
    check(column === index % 7 + 1, `the day ${caption} is in column ${column}, not ${index % 7 + 1}`);
  }
  const first = cells.find((cell) => value(cell, 'name') === '1');
  for (const node of [find('columnheader')[0], first, selected[0]]) if (node) excerpt.push(describe(node));
  await page.getByRole('menuitem', { name: 'File', exact: true }).click();  // its items are in the tree while it is open
  tree = await readTree();
  const [vo2] = find('menuitem', 'Programma Dos VO2');
  check(vo2 && property(vo2, 'disabled') && value(vo2, 'description').startsWith('Una pagina web non può avviare programmi'), '"Programma Dos VO2" is not unavailable with its reason');
  if (vo2) excerpt.push(describe(vo2));
  await page.keyboard.press('Escape');
  // The weekday and the notes are announced when they change, and nothing else is.
  const live = await page.locator('[aria-live="polite"]');
  await clickByName(page, 'Aumenta le unità del giorno');
  check(await live.textContent() === 'Giovedì', `a day's "+" announces ${JSON.stringify(await live.textContent())}`);
  await page.getByRole('button', { name: 'Mostra il mese in numero' }).click();
  check(await live.textContent() === 'Giovedì', 'the switch of the month display announced something');
  await clickByName(page, 'Diminuisci le unità del giorno');
  await clickByName(page, 'Aumenta le migliaia dell\'anno');  // 3008: Label1 stays, the weekday changes
  const said = await live.textContent();
  check(!said.includes('Calendario'), `unchanged notes were announced: ${JSON.stringify(said)}`);
  tree = await readTree();
  const [notes] = tree.nodes.filter((node) => value(node, 'description') === 'Note sulla data');
  check(notes, 'the notes have no description');
  if (notes) excerpt.push(describe(notes));
  console.log(`the tree as read (excerpt):\n  ${excerpt.join('\n  ')}`);
  await browser.close();
};

// The page asks for nothing but itself, from file://, and breaks no rule of its own.
cases.requests = async () => {
  const { browser, page, requests, problems } = await openPage();
  await clickByName(page, 'Mese successivo');
  await page.getByRole('menuitem', { name: '?', exact: true }).click();
  await page.getByRole('menuitem', { name: 'Aiuto' }).click();
  await page.keyboard.press('Escape');
  check(pageUrl.startsWith('file://'), 'the page is not opened from file://');
  const others = requests.filter((url) => url !== pageUrl);
  check(others.length === 0, `the page asked for ${others.join(', ')}`);
  const violations = await page.evaluate(() => window.ra3Violations || []);
  check(violations.length === 0, `the page tried ${violations.join(', ')}`);
  check(problems.length === 0, `the page reported: ${problems.join('; ')}`);
  const fonts = await page.evaluate(() => [...document.fonts].filter((f) => f.status === 'loaded').map((f) => `${f.family} ${f.weight}`));
  check(fonts.includes('RA3 Sans 400'), `the page's own face is not in use: ${fonts}`);
  await browser.close();
};

const name = process.argv[2];
if (!cases[name]) {
  console.log(`usage: end_to_end.mjs CASE, one of: ${Object.keys(cases).join(' ')}`);
  process.exit(2);
}
await cases[name]();
console.log(`${name}: ${checks.passed} checks passed, ${checks.failed} failed`);
process.exit(checks.failed ? 1 : 0);
