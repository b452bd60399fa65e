// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What the page's tests in every browser share: the independent calendar (tests/oracle.py),
// the window's numbers in twips, the checks, and the reading of what the window shows.
import { spawnSync } from 'node:child_process';

// --- The independent calendar ---

export function oracle(dates) {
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
export function expectedBoxes() {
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

export const checks = { failed: 0, passed: 0 };
export function check(condition, message) {
  if (condition) {
    checks.passed += 1;
  } else {
    checks.failed += 1;
    console.log(`FAIL: ${message}`);
  }
}

// What the window shows: each label's text, visibility, colours and state.
export function readWindow(page) {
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

export function dateShown(shown) {
  const digits = (...names) => Number(names.map((name) => shown[name].text).join(''));
  return {
    year: digits('a1', 'a2', 'a3', 'a4'), month: Number(shown.NMese.text), day: digits('g1', 'g2'),
    number: shown.NMese.visible,
  };
}

export const transparent = (colour) => colour === 'rgba(0, 0, 0, 0)' || colour === 'transparent';

// Every caption and look that the calendar decides, against the oracle's.
export function compareWithOracle(shown, expected, where) {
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

export const tabOrder = [
  'Aumenta le decine del giorno', 'Aumenta le unità del giorno', 'Aumenta il mese',
  'Aumenta le migliaia dell\'anno', 'Aumenta le centinaia dell\'anno', 'Aumenta le decine dell\'anno',
  'Aumenta le unità dell\'anno', 'Diminuisci le decine del giorno', 'Diminuisci le unità del giorno',
  'Diminuisci il mese', 'Mostra il mese in numero', 'Diminuisci le migliaia dell\'anno',
  'Diminuisci le centinaia dell\'anno', 'Diminuisci le decine dell\'anno', 'Diminuisci le unità dell\'anno',
  'Mese precedente', 'Mese successivo', 'Ritorna al giorno corrente',
];

// Every element at its place, within a pixel, and the window centred.
export async function checkLayout(page, where) {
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
    `${where}: the client area is ${boxes.client.width} x ${boxes.client.height}, not 313 x 545`);
  check(Math.abs(boxes.client.centreX) <= 2, `${where}: the window is not centred: ${boxes.client.centreX} px off`);
  for (const [name, box] of Object.entries(expectedBoxes())) {
    const found = boxes[name];
    if (!found) {
      check(false, `${where}: no element ${name}`);
      continue;
    }
    const off = Math.max(...['x', 'y', 'width', 'height'].map((key) => Math.abs(found[key] - box[key])));
    check(off <= 1, `${where}: ${name} at ${JSON.stringify(found)}, not ${JSON.stringify(box)}`);
  }
}

// Random clicks on whatever a user can click, with real mouse clicks at random points of the
// controls, each view checked against the oracle. The seed is printed: RA3_SEED repeats a run.
export async function clickAtRandom(page, clicks = Number(process.env.RA3_CLICKS || 2000)) {
  const seed = Number(process.env.RA3_SEED || Math.floor(Math.random() * 2 ** 31));
  console.log(`seed ${seed} (RA3_SEED=${seed} repeats this run), ${clicks} clicks`);
  let state = seed >>> 0 || 1;
  const random = (below) => {  // xorshift32
    state ^= state << 13; state >>>= 0; state ^= state >>> 17; state ^= state << 5; state >>>= 0;
    return state % below;
  };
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
}
