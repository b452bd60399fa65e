// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The page's side of the calendar: it builds the window from the design that the module gives,
// delivers every click and key to the module by the index of its control, and then shows what
// the module says each element shows. It holds no date and computes none.
'use strict';
(() => {
  const byId = (id) => document.getElementById(id);
  const windowElement = byId('window');
  const client = byId('client');
  const menubar = byId('menubar');
  const announcer = byId('announcer');
  const box = byId('box');

  let calendar = null;  // the module, once it runs
  let design = null;
  const containers = [];  // {outer, inner}
  const labels = [];  // {element, lines, design}
  const buttons = [];
  const stops = [];  // the focus stops in their order
  let monthTable = null;
  const monthRows = [];
  let shown = [];  // the state last shown
  let ended = false;

  // --- What the module asks of the browser ---

  function today() {
    const now = new Date();  // the local date, as the desktop's clock gives it
    return {year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate()};
  }

  const waitingBoxes = [];
  let boxReturnFocus = null;
  function showBox(title, text) {
    waitingBoxes.push({title, text});
    if (!windowElement.hidden && !box.open) showNextBox();
  }
  function showNextBox() {
    const next = waitingBoxes.shift();
    if (!next) return;
    byId('box-title').textContent = next.title;
    byId('box-text').textContent = next.text;
    boxReturnFocus = document.activeElement;
    box.showModal();
    byId('box-ok').focus();
  }
  // Closed by OK, Enter or Esc; the focus goes back at once, not when the browser later tells
  // of the close, by which time the user may have gone on.
  function closeBox() {
    box.close();
    if (boxReturnFocus && boxReturnFocus.isConnected) boxReturnFocus.focus();
    boxReturnFocus = null;
    showNextBox();
  }
  byId('box-ok').addEventListener('click', closeBox);
  box.addEventListener('cancel', (event) => {
    event.preventDefault();
    closeBox();
  });
  // The box keeps the focus on its one button: neither Tab nor a click beside it leads out.
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Tab') {
      event.preventDefault();
      byId('box-ok').focus();
    }
  });
  box.addEventListener('mousedown', (event) => {
    if (event.target !== byId('box-ok')) event.preventDefault();
  });

  // A page may close only a tab that a page opened: where the browser refuses, the page says
  // that the calendar has ended, and how to go on.
  function end() {
    ended = true;
    closeMenus(false);
    windowElement.hidden = true;
    window.close();
    byId('ended').hidden = false;
    byId('reopen').focus();
  }
  byId('reopen').addEventListener('click', () => location.reload());

  // --- The window, built from the design ---

  function place(element, box) {
    element.style.left = `${box.left}px`;
    element.style.top = `${box.top}px`;
    element.style.width = `${box.width}px`;
    element.style.height = `${box.height}px`;
  }

  function setFont(element, font) {
    element.style.fontSize = `${font.pixels}px`;
    element.style.fontWeight = font.bold ? '700' : '400';
  }

  // A caption with "&" before its access key: the key underlined, the "&" not shown.
  function captionWithKey(element, caption) {
    const at = caption.indexOf('&');
    if (at < 0 || at + 1 >= caption.length) {
      element.append(caption);
      return '';
    }
    const key = document.createElement('u');
    key.textContent = caption[at + 1];
    element.append(caption.slice(0, at), key, caption.slice(at + 2));
    return caption[at + 1].toLowerCase();
  }

  function parentElement(parent) {
    return parent < 0 ? client : containers[parent].inner;
  }

  function createContainers() {
    for (const container of design.containers) {
      const outer = document.createElement('div');
      outer.id = container.name;
      outer.className = `box ${container.border}`;
      outer.setAttribute('role', 'group');
      outer.setAttribute('aria-label', container.accessibleName);
      outer.style.background = container.back;
      outer.dataset.back = container.back;
      place(outer, container.box);
      let inner = outer;
      if (container.border === 'frame') {
        const line = document.createElement('div');
        line.className = 'frame-line';
        const caption = document.createElement('div');
        caption.className = 'frame-caption';
        caption.textContent = container.caption;
        caption.setAttribute('aria-hidden', 'true');  // the group's name says it
        outer.append(line, caption);
      } else {
        inner = document.createElement('div');
        inner.className = 'inner';
        outer.append(inner);
      }
      if (container.decoration) inner.append(decoration());
      parentElement(container.parent).append(outer);
      containers.push({outer, inner});
    }
  }

  // The triangle and the ellipse of year 0, beneath the container's other elements.
  function decoration() {
    const svgNs = 'http://www.w3.org/2000/svg';
    const svg = document.createElementNS(svgNs, 'svg');
    svg.setAttribute('class', 'decoration');
    svg.setAttribute('aria-hidden', 'true');
    svg.setAttribute('width', design.width);
    svg.setAttribute('height', design.height);
    for (const [x1, y1, x2, y2] of design.lines) {
      const line = document.createElementNS(svgNs, 'line');
      // Through the middle of the pixels, as a one-pixel pen draws.
      for (const [name, value] of [['x1', x1], ['y1', y1], ['x2', x2], ['y2', y2]]) {
        line.setAttribute(name, value + 0.5);
      }
      svg.append(line);
    }
    const e = design.ellipse;
    const ellipse = document.createElementNS(svgNs, 'ellipse');
    ellipse.setAttribute('cx', e.left + e.width / 2);
    ellipse.setAttribute('cy', e.top + e.height / 2);
    ellipse.setAttribute('rx', (e.width - 1) / 2);
    ellipse.setAttribute('ry', (e.height - 1) / 2);
    svg.append(ellipse);
    return svg;
  }

  // The month as a grid: a row of weekday headers, then the rows of day cells.
  function createMonthTable(parent) {
    monthTable = document.createElement('div');
    monthTable.className = 'month-table';
    monthTable.setAttribute('role', 'grid');
    monthTable.setAttribute('aria-readonly', 'true');
    monthTable.setAttribute('aria-colcount', '7');
    for (let row = 0; row <= 6; ++row) {
      const element = document.createElement('div');
      element.className = 'month-row';
      element.setAttribute('role', 'row');
      element.setAttribute('aria-rowindex', row + 1);
      monthTable.append(element);
      monthRows.push(element);
    }
    parent.append(monthTable);
  }

  function createLabels() {
    design.labels.forEach((label, index) => {
      const element = document.createElement(label.role === 'button' ? 'div' : 'label');
      element.id = label.name;
      element.className = 'label';
      place(element, label.box);
      setFont(element, label.font);
      element.style.textAlign = label.centred ? 'center' : 'left';
      const lines = document.createElement('span');
      lines.className = 'lines';
      // Only whole lines show: as many as the label's height holds, at least the first.
      const lineHeight = Math.ceil(label.font.pixels * 1.15);
      lines.style.lineHeight = `${lineHeight}px`;
      lines.style.maxHeight = `${Math.max(1, Math.floor(label.box.height / lineHeight)) * lineHeight}px`;
      element.append(lines);
      if (label.title) element.dataset.role = 'title';
      let parent = parentElement(label.parent);
      if (label.role === 'button') {
        element.setAttribute('role', 'button');
        element.dataset.clickable = '';
        element.addEventListener('click', () => deliver(() => calendar._ra3_click_label(index)));
        element.addEventListener('keydown', (event) => {
          if ((event.key === 'Enter' || event.key === ' ') && !event.altKey && !event.ctrlKey) {
            event.preventDefault();
            if (!event.repeat) deliver(() => calendar._ra3_click_label(index));
          }
        });
      } else if (label.role === 'columnheader' || label.role === 'gridcell') {
        if (!monthTable) createMonthTable(parent);
        element.setAttribute('role', label.role);
        element.setAttribute('aria-colindex', label.column + 1);
        parent = monthRows[label.role === 'columnheader' ? 0 : label.row + 1];
      }
      parent.append(element);
      labels.push({element, lines, design: label});
    });
  }

  function createButtons() {
    design.buttons.forEach((button, index) => {
      const element = document.createElement('button');
      element.type = 'button';
      element.id = button.name;
      element.className = 'push';
      element.setAttribute('aria-label', button.accessibleName);
      place(element, button.box);
      setFont(element, button.font);
      const caption = document.createElement('span');
      caption.textContent = button.caption;
      element.append(caption);
      element.addEventListener('click', () => deliver(() => calendar._ra3_click_button(index)));
      parentElement(button.parent).append(element);
      buttons.push(element);
    });
  }

  function createFocusOrder() {
    design.focusOrder.forEach((stop, position) => {
      const element = stop.button ? buttons[stop.index] : labels[stop.index].element;
      element.tabIndex = position + 1;
      stops.push({element, button: stop.button});
    });
  }

  // --- Showing what the elements show ---

  function setAttributeOrRemove(element, name, value) {
    if (value === '' || value === null) element.removeAttribute(name);
    else if (element.getAttribute(name) !== value) element.setAttribute(name, value);
  }

  function isShown(element) {
    return element.offsetParent !== null || element.getClientRects().length > 0;
  }

  function show(announce) {
    const state = JSON.parse(calendar.UTF8ToString(calendar._ra3_state()));
    const focused = document.activeElement;
    const said = [];
    state.containers.forEach((visible, index) => { containers[index].outer.hidden = !visible; });
    state.labels.forEach((now, index) => {
      const {element, lines, design: label} = labels[index];
      const before = shown[index] || {};
      if (now.caption !== before.caption) lines.textContent = now.caption;
      element.hidden = !now.visible;
      element.style.background = now.opaque ? label.back : 'transparent';
      setAttributeOrRemove(element, 'data-back', now.opaque ? label.back : '');
      element.style.color = now.fore;
      element.dataset.fore = now.fore;
      setAttributeOrRemove(element, 'aria-label', now.name);
      // A note cut at the label's lower edge is read whole.
      const cut = lines.scrollHeight > lines.clientHeight + 1 || lines.scrollWidth > lines.clientWidth + 1;
      setAttributeOrRemove(element, 'aria-description', cut ? now.descriptionCut : now.description);
      if (announce && label.announced && now.visible && now.caption !== before.caption) {
        said.push(now.caption);
      }
    });
    showMonthTable(state.month);
    shown = state.labels;
    if (said.length) announcer.textContent = said.join('\n');
    keepFocus(focused);
  }

  function showMonthTable(month) {
    setAttributeOrRemove(monthTable, 'aria-label', month.name.trim());
    monthTable.setAttribute('aria-rowcount', month.rows.length + 1);
    const inTable = new Set(month.rows.flat().filter((cell) => cell >= 0));
    monthRows.forEach((row, index) => {
      row.setAttribute('aria-hidden', index === 0 || index <= month.rows.length ? 'false' : 'true');
    });
    labels.forEach(({element, design: label}) => {
      if (label.role !== 'gridcell') return;
      const cell = label.label2;
      setAttributeOrRemove(element, 'aria-hidden', inTable.has(cell) ? '' : 'true');
      element.setAttribute('aria-selected', cell === month.selected ? 'true' : 'false');
    });
  }

  // A stop that the last event hid hands the focus to the nearest shown stop of its kind: the
  // month display's click hands it from one of its labels to the other.
  function keepFocus(focused) {
    const lost = stops.findIndex((stop) => stop.element === focused);
    if (lost < 0 || isShown(focused)) return;
    let best = null;
    for (const sameKind of [true, false]) {
      stops.forEach((stop, position) => {
        if (stop.button !== stops[lost].button && sameKind) return;
        if (!isShown(stop.element)) return;
        if (!best || Math.abs(position - lost) < Math.abs(best.position - lost)) {
          best = {position, element: stop.element};
        }
      });
      if (best) break;
    }
    if (best) best.element.focus({focusVisible: true});
  }

  // Every event ends the same way: the module handles it, the page shows the result.
  function deliver(event) {
    if (ended || box.open) return;
    event();
    if (!ended) show(true);
  }

  // --- The menu bar ---

  const menus = [];  // per item of the design: {element, key, popup, item}
  let menuReturnFocus = null;

  function createMenus() {
    design.menu.forEach((item, index) => {
      const top = item.parent < 0;
      const element = document.createElement('button');
      element.type = 'button';
      element.className = top ? 'menu-title' : 'menu-item';
      element.setAttribute('role', 'menuitem');
      element.tabIndex = -1;
      element.id = `menu-${item.name}`;
      const label = document.createElement('span');
      const key = captionWithKey(label, item.caption);
      element.append(label);
      if (top && key) element.setAttribute('aria-keyshortcuts', `Alt+${key.toUpperCase()}`);
      if (item.unavailable) {
        element.setAttribute('aria-disabled', 'true');
        element.setAttribute('aria-description', item.unavailable);
        element.title = item.unavailable;
      }
      const entry = {element, key, popup: null, item, index, parent: item.parent};
      if (!item.command) {
        element.setAttribute('aria-haspopup', 'menu');
        element.setAttribute('aria-expanded', 'false');
        const popup = document.createElement('div');
        popup.className = 'menu';
        popup.setAttribute('role', 'menu');
        popup.id = `menu-${item.name}-items`;
        popup.hidden = true;
        element.setAttribute('aria-controls', popup.id);
        entry.popup = popup;
        if (!top) {
          const arrow = document.createElement('span');
          arrow.className = 'arrow';
          arrow.setAttribute('aria-hidden', 'true');
          arrow.textContent = '>';
          element.append(arrow);
        }
      }
      const parent = top ? menubar : menus[item.parent].popup;
      parent.append(element);
      if (entry.popup) (top ? menubar : parent).append(entry.popup);
      element.addEventListener('click', (event) => {
        event.stopPropagation();
        activate(entry, false);
      });
      element.addEventListener('mouseenter', () => {
        if (!openMenus().length) return;
        if (top) openMenu(entry, false);
        else if (entry.popup) openMenu(entry, false);
        else openItemUnder(entry);
      });
      menus.push(entry);
    });
  }

  const topMenus = () => menus.filter((entry) => entry.parent < 0);
  const itemsOf = (entry) => menus.filter((other) => other.parent === entry.index);
  const openMenus = () => menus.filter((entry) => entry.popup && !entry.popup.hidden);
  const menuActive = () => menus.some((entry) => entry.element === document.activeElement);

  function rememberFocus() {
    if (!menuActive()) menuReturnFocus = document.activeElement;
  }

  function openMenu(entry, focusFirst) {
    rememberFocus();
    for (const open of openMenus()) {
      if (open !== entry && !isAncestor(open, entry)) closeMenu(open);
    }
    const anchor = entry.element;
    if (entry.parent < 0) {
      entry.popup.style.left = `${anchor.offsetLeft}px`;
      entry.popup.style.top = `${anchor.offsetTop + anchor.offsetHeight}px`;
    } else {
      entry.popup.style.left = `${anchor.offsetLeft + anchor.offsetWidth - 3}px`;
      entry.popup.style.top = `${anchor.offsetTop - 3}px`;
    }
    entry.popup.hidden = false;
    entry.element.setAttribute('aria-expanded', 'true');
    const items = itemsOf(entry);
    if (focusFirst && items.length) items[0].element.focus();
    else entry.element.focus();
  }

  function isAncestor(ancestor, entry) {
    for (let at = entry.parent; at >= 0; at = menus[at].parent) {
      if (at === ancestor.index) return true;
    }
    return false;
  }

  function closeMenu(entry) {
    for (const item of itemsOf(entry)) if (item.popup) closeMenu(item);
    entry.popup.hidden = true;
    entry.element.setAttribute('aria-expanded', 'false');
  }

  function closeMenus(returnFocus) {
    for (const entry of topMenus()) if (entry.popup) closeMenu(entry);
    if (returnFocus && menuReturnFocus && menuReturnFocus.isConnected) menuReturnFocus.focus();
    else if (returnFocus && menuActive()) document.activeElement.blur();
    if (returnFocus) menuReturnFocus = null;
  }

  function openItemUnder(entry) {
    const parent = menus[entry.parent];
    for (const sibling of itemsOf(parent)) if (sibling.popup && sibling !== entry) closeMenu(sibling);
    entry.element.focus();
  }

  // A click, Enter or the access key: a menu opens, a command runs once the menus are closed.
  function activate(entry, byKeyboard) {
    if (ended) return;
    if (entry.popup) {
      if (!entry.popup.hidden && entry.parent < 0 && !byKeyboard) {
        closeMenus(true);
        return;
      }
      openMenu(entry, byKeyboard || entry.parent >= 0);
      return;
    }
    if (entry.item.unavailable) return;  // stays open, its reason shown and read
    closeMenus(true);
    deliver(() => calendar._ra3_choose(entry.index));
  }

  function siblings(entry) {
    return entry.parent < 0 ? topMenus() : itemsOf(menus[entry.parent]);
  }

  function menuKey(event) {
    const current = menus.find((entry) => entry.element === document.activeElement);
    if (!current) return false;
    const row = siblings(current);
    const at = row.indexOf(current);
    const top = current.parent < 0;
    const step = (list, from, by) => list[(from + by + list.length) % list.length];
    const topOf = (entry) => {
      let at2 = entry;
      while (at2.parent >= 0) at2 = menus[at2.parent];
      return at2;
    };
    switch (event.key) {
      case 'ArrowLeft':
      case 'ArrowRight': {
        const by = event.key === 'ArrowRight' ? 1 : -1;
        if (top) {
          const next = step(row, at, by);
          if (openMenus().length) openMenu(next, true);
          else next.element.focus();
        } else if (by > 0 && current.popup) {
          openMenu(current, true);
        } else if (by < 0 && menus[current.parent].parent >= 0) {
          closeMenu(menus[current.parent]);
          menus[current.parent].element.focus();
        } else {
          openMenu(step(topMenus(), topMenus().indexOf(topOf(current)), by), true);
        }
        return true;
      }
      case 'ArrowDown':
      case 'ArrowUp': {
        const by = event.key === 'ArrowDown' ? 1 : -1;
        if (top) {
          openMenu(current, false);
          const items = itemsOf(current);
          items[by > 0 ? 0 : items.length - 1].element.focus();
        } else {
          step(row, at, by).element.focus();
        }
        return true;
      }
      case 'Enter':
      case ' ':
        activate(current, true);
        return true;
      case 'Escape':
        if (top) {
          if (current.popup && !current.popup.hidden) closeMenu(current);
          else closeMenus(true);
        } else {
          const parent = menus[current.parent];
          closeMenu(parent);
          parent.element.focus();
        }
        return true;
      case 'F10':
        closeMenus(true);
        return true;
      case 'Tab':
        closeMenus(true);
        return true;
      default: {
        if (event.key.length !== 1 || event.ctrlKey || event.metaKey) return false;
        const list = top && !openMenus().length ? topMenus() : top ? itemsOf(current) : row;
        const chosen = list.find((entry) => entry.key && entry.key === event.key.toLowerCase());
        if (chosen) activate(chosen, true);
        return true;
      }
    }
  }

  document.addEventListener('keydown', (event) => {
    if (ended || box.open || !calendar) return;
    if (menuKey(event)) {
      event.preventDefault();
      return;
    }
    if (event.key === 'F10' && !event.altKey && !event.ctrlKey) {
      event.preventDefault();
      rememberFocus();
      topMenus()[0].element.focus();
      return;
    }
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length === 1) {
      const chosen = topMenus().find((entry) => entry.key === event.key.toLowerCase());
      if (chosen) {
        event.preventDefault();
        openMenu(chosen, true);
      }
    }
  });
  document.addEventListener('click', () => { if (openMenus().length) closeMenus(true); });

  // --- Start-up ---

  // Compiled at once from the bytes inside the page: the module is ready when it is made.
  const made = createRa3Module({ra3Today: today, ra3ShowBox: showBox, ra3End: end});
  (typeof made.then === 'function' ? made : made.ready).then((module) => {
    calendar = module;
    design = JSON.parse(calendar.UTF8ToString(calendar._ra3_design()));
    document.title = design.title;
    client.style.width = `${design.width}px`;
    client.style.height = `${design.height}px`;
    windowElement.style.width = `${design.width}px`;
    createMenus();
    createContainers();
    createLabels();
    createButtons();
    createFocusOrder();
    calendar._ra3_load();  // the load event, before the window is first shown
    if (ended) return;
    windowElement.hidden = false;
    show(false);
    document.documentElement.dataset.ready = '';
    showNextBox();  // a notice of the start-up, over the window it speaks of
  });
})();
