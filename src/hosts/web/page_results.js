// The class's results in the page: "Risultati della classe" in the bar's menu opens a panel
// where a teacher pastes the students' codes, one a line (a name and a tab before each, if
// given), and reads the table --results prints, in the language of the page. The codes never
// leave the page.
(function () {
  'use strict';
  var page = Module['page'];
  var TEXT = { results: 'Risultati della classe', resultsPaste: '', resultsShow: 'Mostra la tabella',
               close: 'Chiudi' };

  var item = document.createElement('button');
  item.type = 'button';
  item.id = 'class-results';
  item.textContent = TEXT.results;
  document.getElementById('more-items').append(item);

  var panel = document.createElement('dialog');
  panel.id = 'results-panel';
  panel.setAttribute('aria-labelledby', 'results-heading');
  panel.style.cssText = 'max-width:min(48em,calc(100vw - 32px));max-height:calc(100vh - 48px);overflow:auto;' +
                        'background:#1c1c24;color:#e0e0e8;border:1px solid #55555f;border-radius:6px;padding:12px 18px';
  panel.innerHTML = '<h2 id="results-heading" style="font-size:18px;margin:0 0 8px"></h2>' +
                    '<label id="results-paste" for="results-codes" style="display:block"></label>' +
                    '<textarea id="results-codes" rows="8" spellcheck="false" autocomplete="off"' +
                    ' style="width:100%;box-sizing:border-box;font:14px monospace"></textarea>' +
                    '<p><button type="button" id="results-show"></button> ' +
                    '<button type="button" id="results-close"></button></p>' +
                    '<pre id="results-table" style="font:13px monospace;overflow:auto"></pre>';
  document.body.append(panel);
  var codes = panel.querySelector('#results-codes');
  var table = panel.querySelector('#results-table');

  function useTexts() {
    item.textContent = TEXT.results;
    panel.querySelector('#results-heading').textContent = TEXT.results;
    panel.querySelector('#results-paste').textContent = TEXT.resultsPaste;
    panel.querySelector('#results-show').textContent = TEXT.resultsShow;
    panel.querySelector('#results-close').textContent = TEXT.close;
  }
  useTexts();
  page.onTexts(function (text) {
    ['results', 'resultsPaste', 'resultsShow', 'close'].forEach(function (name) { TEXT[name] = text[name]; });
    useTexts();
    if (table.textContent !== '') showTable();
  });

  function showTable() {
    var text = codes.value;
    var size = lengthBytesUTF8(text);
    stringToUTF8(text, Module['_rotolamento_codes_buffer'](size), size + 1);
    table.textContent = UTF8ToString(Module['_rotolamento_class_table']());
  }
  function close() {
    panel.close();
    page.canvas.focus();
  }
  item.addEventListener('click', function () {
    document.getElementById('more-items').hidden = true;
    if (typeof panel.showModal === 'function') panel.showModal();
    codes.focus();
  });
  panel.querySelector('#results-show').addEventListener('click', showTable);
  panel.querySelector('#results-close').addEventListener('click', close);
  // While the panel is open its keys are its own; Esc closes it.
  page.guardKeys(function (event) {
    if (!panel.open) return false;
    if (event.key === 'Escape' && event.type === 'keydown') {
      event.preventDefault();
      close();
    }
    return true;
  });
})();
