// The page's aids around the picture (joined after page.js with --pre-js): the motion read
// aloud for screen readers, the point chooser's cursor drawn larger where the picture is small
// and moved by a drag that leaves it in sight, the help panel with the keys of the screen on
// view, and the menu that takes the bar's items when they do not fit on its row.
// `Module.pageAids` is what the host's functions talk to; its state shows in window.rotolamento.
Module['pageAids'] = (function () {
  'use strict';
  var base = Module['page'];
  var state = base.state;
  var canvas = base.canvas;
  var TEXT = {};  // the page's texts (page.js's), once the program has handed them over

  // reading: what the live region says; readings: how many times it has changed.
  // cursorMark: the larger cursor's box on the screen (CSS pixels), null when not drawn.
  // helpOpen: whether the help panel is open; barMenu: the ids of the bar's items in the menu.
  state.reading = '';
  state.readings = 0;
  state.cursorMark = null;
  state.helpOpen = false;
  state.barMenu = [];

  // --- The motion in words -----------------------------------------------------------------

  var reading = document.getElementById('reading');
  function readAloud(line) {
    if (line === state.reading) return;
    state.reading = line;
    state.readings++;
    reading.textContent = line;
    showReading();
  }

  // Where the picture's 8-row letters come out under MIN_TEXT_PX (a phone upright), the same
  // words stand in the page's own letters in the room above it.
  var MIN_TEXT_PX = 9, GLYPH_ROWS = 8, PICTURE_ROWS = 350, MIN_ROOM_PX = 40;
  var readingView = document.getElementById('reading-view');
  function showReading() {
    var small = (canvas.offsetHeight * GLYPH_ROWS) / PICTURE_ROWS < MIN_TEXT_PX;
    var room = canvas.offsetTop - 16;
    readingView.hidden = !small || state.reading === '' || room < MIN_ROOM_PX;
    readingView.style.maxHeight = room + 'px';
    readingView.textContent = state.reading;
  }

  // --- The chooser's cursor ----------------------------------------------------------------

  // Where the picture shows the cursor smaller than MIN_CURSOR_PX across, the page draws it
  // MARK_PX across over it. A touch that moves more than DRAG_START_PX is a drag: the cursor
  // moves as the finger does from where it stood, so the finger never hides it; a touch that
  // does not is a tap, as before.
  var MIN_CURSOR_PX = 8, MARK_PX = 16, DRAG_START_PX = 6;
  var mark = document.getElementById('cursor-mark');
  var cursor = null;  // in canvas pixels: x, y, width, height
  var drag = null;

  function placeMark() {
    var scaleX = canvas.offsetWidth / canvas.width, scaleY = canvas.offsetHeight / canvas.height;
    if (cursor === null || !(scaleX > 0) || cursor.width * scaleX >= MIN_CURSOR_PX) {
      mark.hidden = true;
      state.cursorMark = null;
      return;
    }
    var box = {
      left: canvas.offsetLeft + (cursor.x + cursor.width / 2) * scaleX - MARK_PX / 2,
      top: canvas.offsetTop + (cursor.y + cursor.height / 2) * scaleY - MARK_PX / 2,
      width: MARK_PX, height: MARK_PX,
    };
    mark.style.left = box.left + 'px';
    mark.style.top = box.top + 'px';
    mark.style.width = box.width + 'px';
    mark.style.height = box.height + 'px';
    mark.hidden = false;
    var shownAt = mark.getBoundingClientRect();
    state.cursorMark = { left: shownAt.left, top: shownAt.top, width: shownAt.width, height: shownAt.height };
  }
  new MutationObserver(function () {
    placeMark();
    showReading();
  }).observe(canvas, { attributes: true, attributeFilter: ['style', 'width', 'height'] });

  function showCursor(spot) {
    cursor = spot;
    if (spot === null) drag = null;
    placeMark();
  }

  // A finger on the chooser: its press waits until it is known to be a tap or a drag.
  base.routePointer(function (event, at, send) {
    if (cursor === null || event.pointerType !== 'touch') return false;
    if (event.type === 'pointerdown') {
      drag = { from: at, cursor: [cursor.x + cursor.width / 2, cursor.y + cursor.height / 2], moved: false };
      return true;
    }
    if (drag === null) return false;
    var dx = at[0] - drag.from[0], dy = at[1] - drag.from[1];
    if (event.type === 'pointermove') {
      var cssPerPixel = canvas.offsetWidth / canvas.width;
      if (!drag.moved && Math.hypot(dx, dy) * cssPerPixel < DRAG_START_PX) return true;
      // The chooser follows a held pointer: held by a press in the corner, where it takes no
      // cursor, so that the drag neither moves the cursor under the finger nor confirms it.
      if (!drag.moved) send(0, 0, 0);
      drag.moved = true;
      var x = Math.round(drag.cursor[0] + dx), y = Math.round(drag.cursor[1] + dy);
      send(1, Math.min(Math.max(x, 0), canvas.width - 1), Math.min(Math.max(y, 0), canvas.height - 1));
      return true;
    }
    // The release, or the browser taking the touch over.
    if (!drag.moved && event.type === 'pointerup') send(0, drag.from[0], drag.from[1]);
    send(2, at[0], at[1]);
    drag = null;
    return true;
  });

  // --- The help panel ----------------------------------------------------------------------

  var panel = document.getElementById('help-panel');
  var helpButton = document.getElementById('help-button');
  var helpKeys = [];  // [label, what it does] of each key the screen on view takes

  function offerHelp(lines) {
    helpKeys = lines === '' ? [] : lines.split('\n').map(function (line) {
      var at = line.indexOf('\t');
      return at < 0 ? [line, ''] : [line.slice(0, at), line.slice(at + 1)];
    });
    if (panel.open) fillHelp();
  }

  function fillHelp() {
    var list = document.getElementById('help-keys');
    list.textContent = '';
    // After the end the program offers nothing: the page's own key starts it anew.
    var keys = state.ended ? [[TEXT.restart, TEXT.ended]] : helpKeys;
    keys.forEach(function (key) {
      var term = document.createElement('dt');
      term.textContent = key[0];
      var words = document.createElement('dd');
      words.textContent = key[1];
      list.appendChild(term);
      list.appendChild(words);
    });
  }

  // Every screen's keys, under the panel's own: the table the program's documentation has, in
  // the page itself, which travels with it.
  function fillTable() {
    var table = document.getElementById('help-table');
    table.textContent = '';
    var list = null;
    UTF8ToString(Module['_rotolamento_key_table']()).split('\n').forEach(function (line) {
      if (line === '') return;
      var at = line.indexOf('\t');
      if (at === 0) {
        var heading = document.createElement('h3');
        heading.textContent = line.slice(1);
        list = document.createElement('dl');
        table.appendChild(heading);
        table.appendChild(list);
        return;
      }
      var term = document.createElement('dt');
      term.textContent = line.slice(0, at);
      var words = document.createElement('dd');
      words.textContent = line.slice(at + 1);
      list.appendChild(term);
      list.appendChild(words);
    });
  }

  function openHelp() {
    closeMenu();
    fillHelp();
    if (Module['calledRun']) fillTable();
    panel.classList.toggle('projector', state.palette === 'projector');
    if (typeof panel.showModal === 'function') panel.showModal();
    else panel.setAttribute('open', '');
    state.helpOpen = true;
    document.getElementById('help-close').focus();
  }

  function closeHelp() {
    if (panel.open) panel.close();
  }
  panel.addEventListener('close', function () {
    state.helpOpen = false;
    canvas.focus();
  });
  document.getElementById('help-close').addEventListener('click', closeHelp);

  // While the panel is open every key is its own: Esc closes it, Tab and Enter work its
  // buttons and the key table, and none reaches the program.
  base.guardKeys(function (event) {
    if (!panel.open) return false;
    if (event.key === 'Escape' && event.type === 'keydown') {
      event.preventDefault();
      closeHelp();
    }
    return true;
  });

  // --- The bar on one row ------------------------------------------------------------------

  // The bar's items that do not fit on its row go into the menu under "more" (#more-items,
  // which also holds the actions that always live there): the lowest rank first, and of equal
  // ranks the rightmost. An item's rank is its data-bar-rank, else its place in KEPT (the
  // first stays longest), else 0.
  var KEPT = ['time-buttons', 'keys-button', 'help-button', 'fullscreen', 'projector', 'restart', 'language'];
  function rank(item) {
    if (item.hasAttribute('data-bar-rank')) return Number(item.getAttribute('data-bar-rank'));
    var at = KEPT.indexOf(item.id);
    return at < 0 ? 0 : 10 * (KEPT.length - at);
  }
  function order(item) {
    return Number(item.getAttribute('data-bar-order'));
  }
  var MIN_ITEM_PX = 44;
  var bar = document.getElementById('bar');
  var more = document.getElementById('more');
  var menu = document.getElementById('more-items');
  var page = document.getElementById('page');
  var controls = document.getElementById('controls');
  var barWatch = new MutationObserver(layOutBar);

  function barItems() {
    return Array.prototype.filter.call(bar.children, function (item) {
      return item !== more && item !== menu && item.type !== 'file';
    });
  }

  // An item's narrowest width: its longest word (or a select's longest option, within the
  // widths its own rules allow) and padding, measured on the item itself.
  function narrowest(item) {
    var before = item.style.cssText;
    item.style.flex = 'none';
    item.style.width = 'min-content';
    var width = item.getBoundingClientRect().width;
    item.style.cssText = before;
    return Math.max(width, MIN_ITEM_PX);
  }

  function shown(item) {
    return !item.hidden;
  }

  function layOutBar() {
    barWatch.disconnect();
    // An item new to the bar takes its order from the item before it.
    var last = -1;
    barItems().forEach(function (item) {
      if (!item.hasAttribute('data-bar-order')) item.setAttribute('data-bar-order', String(last + 0.001));
      last = order(item);
    });
    // Every item back on the bar in its order, then out again while the row is too full.
    Array.prototype.slice.call(menu.querySelectorAll('[data-bar-order]')).forEach(function (item) {
      bar.insertBefore(item, more);
    });
    var items = barItems().sort(function (a, b) { return order(a) - order(b); });
    items.forEach(function (item) { bar.insertBefore(item, more); });
    var moved = [];
    var visible = items.filter(shown);
    var alwaysInMenu = Array.prototype.some.call(menu.children, shown);
    var leaving = visible.slice().sort(function (a, b) { return rank(a) - rank(b) || order(b) - order(a); });
    if (!page.classList.contains('side')) {
      var style = getComputedStyle(bar);
      var gap = parseFloat(style.columnGap) || 0;
      var room = bar.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      var widths = visible.map(narrowest);
      var need = function () {
        var total = 0, count = 0;
        visible.forEach(function (item, i) {
          if (moved.indexOf(item) < 0) { total += widths[i]; count++; }
        });
        if (alwaysInMenu || moved.length > 0) { total += MIN_ITEM_PX; count++; }
        return total + gap * Math.max(count - 1, 0);
      };
      while (need() > room && moved.length < leaving.length) moved.push(leaving[moved.length]);
    } else {
      // Beside the picture the bar wraps: items go while the column is taller than the page.
      more.hidden = !alwaysInMenu;
      var overflows = function () { return controls.scrollHeight > controls.clientHeight; };
      while (overflows() && moved.length < leaving.length) {
        more.hidden = false;
        if (!overflows()) break;
        menu.appendChild(leaving[moved.length]);
        moved.push(leaving[moved.length]);
      }
    }
    moved.sort(function (a, b) { return order(b) - order(a); });
    moved.forEach(function (item) { menu.insertBefore(item, menu.firstChild); });
    state.barMenu = moved.map(function (item) { return item.id; });
    more.hidden = !Array.prototype.some.call(menu.children, shown);
    if (more.hidden) closeMenu();
    barWatch.observe(bar, { childList: true, subtree: true, attributes: true, attributeFilter: ['hidden'] });
  }

  // Opens above "more" (below it in the top half of the screen), in as many columns as the room
  // there needs, so that every item is on the screen without scrolling.
  var MENU_ROW_PX = MIN_ITEM_PX + 4, MENU_PADDING_PX = 14;
  function openMenu() {
    menu.hidden = false;
    more.setAttribute('aria-expanded', 'true');
    var button = more.getBoundingClientRect();
    var above = button.top > innerHeight / 2;
    var room = (above ? button.top : innerHeight - button.bottom) - 8;
    var items = Array.prototype.filter.call(menu.children, shown).length;
    var rows = Math.max(1, Math.min(items, Math.floor((room - MENU_PADDING_PX + 4) / MENU_ROW_PX)));
    menu.style.gridTemplateRows = 'repeat(' + rows + ', auto)';
    var box = menu.getBoundingClientRect();
    var left = Math.max(4, Math.min(button.right - box.width, innerWidth - box.width - 4));
    var top = above ? button.top - box.height - 4 : button.bottom + 4;
    menu.style.left = left + 'px';
    menu.style.top = Math.max(4, top) + 'px';
  }
  function closeMenu() {
    if (menu.hidden) return;
    barWatch.disconnect();
    menu.hidden = true;
    more.setAttribute('aria-expanded', 'false');
    barWatch.observe(bar, { childList: true, subtree: true, attributes: true, attributeFilter: ['hidden'] });
  }

  // Buttons act without taking the keyboard from the picture (as the bar's others do).
  [more, helpButton].forEach(function (button) {
    button.addEventListener('mousedown', function (event) { event.preventDefault(); });
  });
  more.addEventListener('click', function () {
    if (menu.hidden) openMenu();
    else closeMenu();
  });
  helpButton.addEventListener('click', openHelp);
  // A choice in the menu closes it; so does a press anywhere else, and Esc.
  menu.addEventListener('click', function (event) {
    if (event.target.closest('button')) setTimeout(closeMenu, 0);
  });
  menu.addEventListener('change', function () { setTimeout(closeMenu, 0); });
  document.addEventListener('pointerdown', function (event) {
    if (!menu.hidden && !menu.contains(event.target) && !more.contains(event.target)) closeMenu();
  }, true);
  base.guardKeys(function (event) {
    if (menu.hidden || event.key !== 'Escape' || event.type !== 'keydown') return false;
    event.preventDefault();
    closeMenu();
    return true;
  });

  window.addEventListener('resize', layOutBar);
  // The keys share the side column with the bar: the bar's room changes with theirs.
  new MutationObserver(function () {
    if (page.classList.contains('side')) layOutBar();
  }).observe(document.getElementById('keys'), { childList: true, attributes: true, attributeFilter: ['hidden', 'style'] });
  document.addEventListener('fullscreenchange', function () {
    closeMenu();
    layOutBar();
  });

  // --- The language ------------------------------------------------------------------------

  // The page's texts in the program's language, each time the program hands them over.
  base.onTexts(function (texts) {
    TEXT = texts;
    helpButton.title = TEXT.help;
    helpButton.setAttribute('aria-label', TEXT.help);
    more.title = TEXT.more;
    more.setAttribute('aria-label', TEXT.more);
    document.getElementById('help-heading').textContent = TEXT.helpHeading;
    document.getElementById('help-note').textContent = TEXT.helpClosedKeys;
    document.getElementById('help-all-keys').textContent = TEXT.helpAllKeys;
    document.getElementById('help-close').textContent = TEXT.close;
    readAloud('');  // a new start: nothing on view to tell of yet
    layOutBar();
  });

  menu.hidden = true;  // a menu, closed until "more" opens it
  layOutBar();

  return { readAloud: readAloud, showCursor: showCursor, offerHelp: offerHelp, layOutBar: layOutBar };
})();
