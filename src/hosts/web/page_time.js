// The bar's time buttons (joined after page.js with --pre-js): a step back, play or pause and a
// step on, on the screens that show the motion, each sending the program the key a keyboard
// would; and "Scarica dati", the run's values so far as the CSV a recording writes, since the
// page has no recording key.
Module['pageTime'] = (function () {
  'use strict';
  var page = Module['page'];
  var TEXT = {};
  var canvas = document.getElementById('picture');
  var group = document.getElementById('time-buttons');
  var back = document.getElementById('time-back');
  var play = document.getElementById('time-play');
  var forward = document.getElementById('time-forward');
  var download = document.getElementById('download-data');
  var sheet = document.getElementById('download-sheet');
  var PLAY_ICON = '<svg viewBox="0 0 16 16" aria-hidden="true"><path d="M4 2v12l10-6z"/></svg>';
  var PAUSE_ICON = '<svg viewBox="0 0 16 16" aria-hidden="true"><path d="M3 2h4v12H3zM9 2h4v12H9z"/></svg>';

  // What the buttons show, as the host says: 0 none (another screen), 1 the motion going,
  // 2 held, 3 held without steps. The tests read it as window.rotolamento.time.
  var SHOWN = ['none', 'running', 'held', 'held-without-steps'];
  var shown = 0;

  function label(button, text) {
    if (!text) return;
    button.title = text;
    button.setAttribute('aria-label', text);
  }

  function show(what) {
    var was = shown;
    shown = what;
    window.rotolamento.time = SHOWN[what];
    [group, back, play, forward, download].forEach(function (element) { element.hidden = what === 0; });
    sheet.hidden = what === 0 || DECIMAL_COMMA.indexOf(TEXT.htmlLang) < 0;
    back.disabled = forward.disabled = what === 3;
    play.innerHTML = what === 1 ? PAUSE_ICON : PLAY_ICON;
    label(play, what === 1 ? TEXT.pause : TEXT.play);
    if ((was === 0) !== (what === 0)) page.fitPicture();
  }

  // A time button: its key goes to the program (0 play/pause, 1 back, 2 forward), the keyboard
  // stays with the picture.
  // At a slow pace the program takes the key only once the frame on view has had its time: the
  // button says it is waiting until the next picture comes.
  function timeButton(element, which) {
    element.addEventListener('mousedown', function (event) { event.preventDefault(); });
    element.addEventListener('click', function () {
      page.speaker.unlock();
      canvas.focus();
      if (window.rotolamento.ended || Module['_rotolamento_time_control'](which) !== 1) return;
      if (window.rotolamento.waiting === 'time') {
        element.classList.add('waiting');
        element.setAttribute('aria-busy', 'true');
      }
      page.wakeForInput();
    });
  }
  page.listeners.pictures.push(function () {
    [back, play, forward].forEach(function (element) {
      if (!element.classList.contains('waiting')) return;
      element.classList.remove('waiting');
      element.removeAttribute('aria-busy');
    });
  });
  timeButton(play, 0);
  timeButton(back, 1);
  timeButton(forward, 2);

  // The plain CSV (for programs: ',' between columns, '.' as the decimal mark) in the convention
  // of the spreadsheets of languages that write a decimal comma: ';' between columns. A piece
  // ends with a whole row, so each is turned on its own.
  var DECIMAL_COMMA = ['it', 'es', 'fr', 'de'];
  var NUMBER = /^-?[0-9]+\.[0-9]+(?:[eE][-+]?[0-9]+)?$/;
  var utf8 = new TextDecoder();
  function forSpreadsheets(csv) {
    return csv.split('\r\n').map(function (line) {
      return line === '' ? line : line.split(',').map(function (cell) {
        return NUMBER.test(cell) ? cell.replace('.', ',') : cell;
      }).join(';');
    }).join('\r\n');
  }

  // The CSV is made in pieces, each copied straight into a part of the file, a few at a time
  // between the browser's other work: the page never waits long, and nothing is kept but the
  // file. The program sleeps until the last piece, so the rows are those of the frame on view.
  var SLICE_MS = 40;
  var making = false;
  function downloadData(sheet) {
    if (making) return;
    making = true;
    page.holdProgram(true);
    var run = Module['_rotolamento_run_data_begin']();
    var parts = [];
    function more() {
      var start = performance.now();
      try {
        do {
          var size = Module['_rotolamento_run_data_next'](run);
          if (size === 0) return finish(true);
          var at = Module['_rotolamento_run_data_piece'](run);
          var bytes = HEAPU8.subarray(at, at + size);
          parts.push(new Blob([sheet ? forSpreadsheets(utf8.decode(bytes)) : bytes]));
        } while (performance.now() - start < SLICE_MS);
      } catch (e) {
        finish(false);  // the program goes on whatever went wrong here
        throw e;
      }
      setTimeout(more, 0);
    }
    function finish(made) {
      Module['_rotolamento_run_data_end'](run);
      making = false;
      page.holdProgram(false);
      if (!made) return;
      var link = document.createElement('a');
      link.download = (sheet ? TEXT.sheetFile : TEXT.dataFile) || 'rotolamento-dati.csv';
      link.href = URL.createObjectURL(new Blob(parts, { type: 'text/csv;charset=utf-8' }));
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    }
    more();
  }
  [[download, false], [sheet, true]].forEach(function (choice) {
    choice[0].addEventListener('mousedown', function (event) { event.preventDefault(); });
    choice[0].addEventListener('click', function () {
      downloadData(choice[1]);
      canvas.focus();
    });
  });

  page.onTexts(function (texts) {
    TEXT = texts;
    label(back, TEXT.stepBack);
    label(forward, TEXT.stepForward);
    label(play, shown === 1 ? TEXT.pause : TEXT.play);
    download.textContent = TEXT.downloadData;
    sheet.textContent = TEXT.downloadSheet;
    sheet.hidden = shown === 0 || DECIMAL_COMMA.indexOf(TEXT.htmlLang) < 0;
  });

  window.rotolamento.time = 'none';
  return { show: show };
})();
