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
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import path from 'node:path';

import {
  check, checks, checkLayout, clickAtRandom, compareWithOracle, dateShown, oracle, readWindow, tabOrder, transparent,
} from './common.mjs';

const require = createRequire(path.join(process.env.RA3_MODULES, 'x.js'));
const { chromium } = require('playwright-core');
const pageUrl = pathToFileURL(process.env.RA3_PAGE).href;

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

async function clickByName(page, name) {
  await page.getByRole('button', { name, exact: true }).click();
}

// --- The cases ---

const cases = {};

// Every element at its place, within a pixel, at device pixel ratios 1, 1.5, 2 and 3.
for (const ratio of [1, 1.5, 2, 3]) {
  cases[`layout_ratio_${ratio}`] = async () => {
    const { browser, page } = await openPage({ ratio });
    await checkLayout(page, `ratio ${ratio}`);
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
  const { browser, page, problems } = await openPage({ date: new Date(2027, 0, 4, 12) });
  await clickAtRandom(page);
  check(problems.length === 0, `the page reported: ${problems.join('; ')}`);
  await browser.close();
};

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

// In forced colours (a high-contrast scheme) the chosen day, the grid's title and the weekday
// stay apart from the rest, each in a colour of the system's scheme.
cases.forced_colours = async () => {
  const { browser, page } = await openPage({ forced: true });
  const colours = await page.evaluate(() => {
    const probe = document.createElement('div');
    document.body.append(probe);
    const system = {};
    for (const name of ['Canvas', 'CanvasText', 'Highlight', 'HighlightText', 'LinkText']) {
      probe.style.color = name;
      system[name] = getComputedStyle(probe).color;
    }
    probe.remove();
    const look = (id) => { const style = getComputedStyle(document.getElementById(id)); return [style.backgroundColor, style.color]; };
    const chosen = document.querySelector('[role="gridcell"][aria-selected="true"]').id;
    return { system, chosen: look(chosen), day: look('Label2_6'), title: look('Label2_0'), weekday: look('risultato'),
      notes: look('Label1'), grid: getComputedStyle(document.getElementById('Picture5')).backgroundColor,
      forced: matchMedia('(forced-colors: active)').matches };
  });
  const { system } = colours;
  check(colours.forced, 'the page is not in forced colours');
  check(colours.chosen[0] === system.Highlight && colours.chosen[1] === system.HighlightText,
    `the chosen day is ${colours.chosen}, not highlight and highlight text`);
  check(transparent(colours.day[0]) && colours.day[1] === system.CanvasText, `another day is ${colours.day}`);
  check(colours.title[0] === system.Highlight && colours.title[1] === system.HighlightText, `the title is ${colours.title}`);
  check(colours.grid === system.Canvas, `the grid stands on ${colours.grid}, not the canvas`);
  check(colours.weekday[1] === system.LinkText && colours.weekday[1] !== colours.notes[1],
    `the weekday is in ${colours.weekday[1]}, not apart from the notes in ${colours.notes[1]}`);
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
  const others = requests.filter((url) => url !== pageUrl && !url.startsWith('data:font/woff2;base64,'));
  check(others.length === 0, `the page asked for ${others.map((url) => url.slice(0, 80)).join(', ')}`);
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
