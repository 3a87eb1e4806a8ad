// The language menu (joined right after page.js with --pre-js, so that it has the page's texts
// before the other parts): the languages the page carries, a translation file opened from the
// disc and checked by the program over the language on view, the choice from the menu kept for
// the next visit, and the language of the first start.
(function () {
  'use strict';
  var base = Module['page'];
  var state = base.state;
  var canvas = base.canvas;
  var TEXT = {};  // the page's texts (page.js's), once the program has handed them over
  // The names of the languages the page carries, by code, each in its own language.
  var LANGUAGES = {};
  var keyBuffer = 0;  // where the host reads a name, once the program has started
  var builtin = 'it';  // the page's language on view, or the one a translation file is read over
  var languageMenu = document.getElementById('language');
  var languageFile = document.getElementById('language-file');

  base.onTexts(function (texts, names) {
    TEXT = texts;
    LANGUAGES = names;
    fillLanguageMenu();
  });
  base.listeners.started.push(function (buffer) {
    keyBuffer = buffer;
    startLanguage();
  });

  // The languages the page carries, a translation file in use, and the way to open one.
  function fillLanguageMenu() {
    languageMenu.textContent = '';
    languageMenu.title = TEXT.language;
    languageMenu.setAttribute('aria-label', TEXT.language);
    function item(value, label) {
      var option = document.createElement('option');
      option.value = value;
      option.textContent = label;
      languageMenu.appendChild(option);
    }
    Object.keys(LANGUAGES).forEach(function (code) { item(code, LANGUAGES[code]); });
    if (!(state.language in LANGUAGES)) {
      item('file', state.language);  // a translation file, by its name
    }
    item('other', TEXT.languageOther);
    languageMenu.value = state.language in LANGUAGES ? state.language : 'file';
  }

  // The choice kept for the next visit, where the browser keeps anything.
  function remember(key, value) {
    try {
      if (value === null) localStorage.removeItem(key);
      else localStorage.setItem(key, value);
    } catch (e) { /* none */ }
  }
  function recalled(key) {
    try { return localStorage.getItem(key); } catch (e) { return null; }
  }

  // One of the page's languages for the program's next start: false when it has none such.
  function chooseLanguage(code) {
    stringToUTF8(code, keyBuffer, 64);
    var carried = Module['_rotolamento_choose_language'](keyBuffer) === 1;
    if (carried) builtin = code;
    return carried;
  }

  // A translation file's bytes checked by the program as --lang-file checks them: good, and
  // then the program's next start is in it; the report names the faults (or the keys missing).
  var MAX_FILE_BYTES = 1024 * 1024;
  function chooseTranslation(bytes, name) {
    var at = Module['_rotolamento_translation_buffer'](bytes.length);
    HEAPU8.set(bytes, at);
    stringToUTF8(name, keyBuffer, 128);
    var good = Module['_rotolamento_choose_translation'](keyBuffer) === 1;
    return { good: good, report: UTF8ToString(Module['_rotolamento_translation_report']()) };
  }
  function showReport(check) {
    base.showMessage(check.good ? check.report : TEXT.fileRefused + '\n' + check.report);
  }

  // A choice from the menu, kept for the next visit (and in the address, if it names one).
  function menuChoice(code) {
    if (!chooseLanguage(code)) return;
    base.showMessage('');
    remember('rotolamento.language', code);
    remember('rotolamento.translation', null);
    var address = new URL(location.href);
    if (address.searchParams.has('lang')) {
      address.searchParams.set('lang', code);
      history.replaceState(null, '', address.href);
    }
    base.startAnew();
  }

  languageMenu.addEventListener('change', function () {
    var value = languageMenu.value;
    languageMenu.value = state.language in LANGUAGES ? state.language : 'file';
    if (value === 'other') languageFile.click();
    else if (value !== 'file') menuChoice(value);
    canvas.focus();
  });

  // A refused file leaves the program in the language it has. A good one is kept for the next
  // visit when the browser has room for it.
  languageFile.addEventListener('change', function () {
    var file = languageFile.files[0];
    languageFile.value = '';
    if (!file || keyBuffer === 0) return;
    // Past the limit, one byte more than it is all the check needs to refuse it.
    file.slice(0, MAX_FILE_BYTES + 1).arrayBuffer().then(function (buffer) {
      var bytes = new Uint8Array(buffer);
      var check = chooseTranslation(bytes, file.name);
      showReport(check);
      if (!check.good) return;
      remember('rotolamento.translation', null);
      remember('rotolamento.language', 'file');
      try {
        localStorage.setItem('rotolamento.translation', new TextDecoder().decode(bytes));
        localStorage.setItem('rotolamento.translation-name', file.name);
        localStorage.setItem('rotolamento.translation-base', builtin);
      } catch (e) {
        remember('rotolamento.translation', null);
        remember('rotolamento.language', null);
      }
      base.startAnew();
    });
  });

  // The first start's language: the address's, else the one chosen last time from the menu, else
  // Italian. A link asks for its language for this visit only: it is kept only when picked.
  function startLanguage() {
    var asked = new URLSearchParams(location.search).get('lang');
    if (asked !== null) {
      if (chooseLanguage(asked)) return;
      chooseLanguage('it');
      base.showAfterTexts(function () {
        base.showMessage(TEXT.unknownLanguage + ' "' + asked + '" (' + Object.keys(LANGUAGES).join(', ') + ')');
      });
      return;
    }
    var stored = recalled('rotolamento.language');
    if (stored === 'file') {
      var text = recalled('rotolamento.translation');
      var name = recalled('rotolamento.translation-name') || 'file';
      if (text === null) return;
      chooseLanguage(recalled('rotolamento.translation-base') || 'it');
      var check = chooseTranslation(new TextEncoder().encode(text), name);
      if (check.report !== '') base.showAfterTexts(function () { showReport(check); });
    } else if (stored !== null) {
      chooseLanguage(stored);
    }
  }
})();
