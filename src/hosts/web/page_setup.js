// The page's set-ups (joined after page.js with --pre-js): the menu of examples, a set-up in
// the address (#setup=...), and the buttons that copy the address or the text form of the
// set-up on view. A set-up from the address is checked as the command line checks one: a bad
// one is named in the page's notice and the program starts at its title.
(function () {
  'use strict';
  var page = Module['page'];
  var menu = document.getElementById('examples');
  var copyLinkButton = document.getElementById('copy-link');
  var copySetupButton = document.getElementById('copy-setup');
  var TEXT = { examples: 'Esempi', copied: '', copyByHand: '', setupRefused: '' };
  var refused = null;  // the address's set-up the program refused, until the texts have come
  page.state.copied = '';  // the last text copied, for whoever drives the page

  // An example's name or a set-up written out, for the program's next start: '' when it is
  // good, otherwise what is wrong with it.
  function chooseSetup(text) {
    var size = lengthBytesUTF8(text);
    stringToUTF8(text, Module['_rotolamento_setup_buffer'](size), size + 1);
    var problem = UTF8ToString(Module['_rotolamento_choose_setup']());
    if (problem === '') {
      var palette = /(?:^|[\s;])palette=(default|projector)(?:$|[\s;])/.exec(text);
      if (palette) page.setPalette(palette[1]);
    }
    return problem;
  }

  // The set-up on view with the page's palette, '' away from the animation's screens.
  function setupOnView() {
    var text = UTF8ToString(Module['_rotolamento_current_setup']());
    if (text !== '' && page.state.palette === 'projector') text += ' palette=projector';
    return text;
  }

  // The address that opens a set-up: blanks become ';', which the form takes as well.
  function addressOf(text) {
    return location.href.split('#')[0] + '#setup=' + text.replace(/ /g, ';');
  }
  function setupInAddress() {
    var match = /^#setup=(.*)$/.exec(location.hash);
    if (!match) return null;
    try { return decodeURIComponent(match[1]); } catch (e) { return match[1]; }
  }

  // --- Copying ----------------------------------------------------------------------------

  // Where the browser refuses the clipboard, the text waits selected in a field of the notice.
  function copyByHand(text) {
    page.showMessage(TEXT.copyByHand);
    var field = document.getElementById('copy-field');
    if (field === null) {
      field = document.createElement('input');
      field.id = 'copy-field';
      field.readOnly = true;
      document.getElementById('message-text').appendChild(field);
    }
    field.value = text;
    field.focus();
    field.select();
  }
  // The confirmation, whole, in the notice over the picture: it goes by itself after a while.
  var CONFIRMATION_MS = 8000;
  function copy(text, notice) {
    if (text === '') return;
    function copied() {
      page.state.copied = text;
      var shown = (notice || TEXT.copied) + '\n' + text;
      page.showMessage(shown, true);
      setTimeout(function () { if (page.state.message === shown) page.showMessage(''); }, CONFIRMATION_MS);
      page.canvas.focus();
    }
    try {
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(text).then(copied, function () { copyByHand(text); });
        return;
      }
    } catch (e) { /* no clipboard here */ }
    copyByHand(text);
  }
  // The address of the series on view, or of the set-up. An address of a page opened from a
  // file opens nothing elsewhere: the text to give the page on a server is copied instead.
  function seriesAddress(seed) {
    var url = new URL(location.href);
    url.hash = '';
    url.searchParams.set('exercise', String(seed));
    return url.href;
  }
  function copyLink() {
    var series = page.state.series;
    var text = series >= 0 ? 'exercise=' + series : setupOnView();
    if (text === '') return;
    if (location.protocol === 'file:') copy(text, TEXT.linkNeedsServer);
    else copy(series >= 0 ? seriesAddress(series) : addressOf(text));
  }
  function copySetup() { copy(setupOnView()); }
  page.setupKey = copySetup;  // Shift+F9, as in the window

  [[copyLinkButton, copyLink], [copySetupButton, copySetup]].forEach(function (pair) {
    pair[0].addEventListener('mousedown', function (event) { event.preventDefault(); });
    pair[0].addEventListener('click', function () { pair[1](); });
  });

  // --- The menu of examples ---------------------------------------------------------------

  function fillMenu() {
    menu.textContent = '';
    menu.title = TEXT.examples;
    menu.setAttribute('aria-label', TEXT.examples);
    var lines = UTF8ToString(Module['_rotolamento_setup_examples']()).split('\n');
    [['', TEXT.examples]].concat(lines.map(function (line) { return line.split('\t'); })).forEach(function (item) {
      var option = document.createElement('option');
      option.value = item[0];
      option.textContent = item[1];
      menu.appendChild(option);
    });
    menu.value = '';
  }

  // An example starts the program anew in it, and the address names it.
  menu.addEventListener('change', function () {
    var name = menu.value;
    menu.value = '';
    page.canvas.focus();
    if (name === '' || chooseSetup(name) !== '') return;
    page.showMessage('');
    history.replaceState(null, '', addressOf(name));
    page.startAnew();
  });

  // --- Hooks into the page ----------------------------------------------------------------

  // The buttons go with the animation's screens, where there is a set-up on view.
  var offerKeys = page.offerKeys;
  page.offerKeys = function (labels) {
    offerKeys(labels);
    // A series of exercises has a link of its own, and no set-up.
    var series = page.state.series >= 0;
    copySetupButton.hidden = series || setupOnView() === '';
    copyLinkButton.hidden = !series && copySetupButton.hidden;
  };

  var useTexts = page.useTexts;
  page.useTexts = function (lines) {
    useTexts(lines);
    lines.split('\n').forEach(function (line) {
      var at = line.indexOf('=');
      TEXT[line.slice(0, at)] = line.slice(at + 1);
    });
    copyLinkButton.textContent = TEXT.copyLink;
    copySetupButton.textContent = TEXT.copySetup;
    fillMenu();
    if (refused !== null) {
      // Checked again now, to be worded in the language the page has come to.
      page.showMessage(TEXT.setupRefused + ' ' + chooseSetup(refused));
      refused = null;
    }
  };

  // A set-up put in the address of the open page starts the program anew in it.
  window.addEventListener('hashchange', function () {
    var asked = setupInAddress();
    if (asked === null || !Module['calledRun']) return;
    var problem = chooseSetup(asked);
    if (problem !== '') {
      page.showMessage(TEXT.setupRefused + ' ' + problem);
      return;
    }
    page.showMessage('');
    page.startAnew();
  });

  // The address's set-up, for the first start; the language it may name wins over the rest.
  var initialized = Module['onRuntimeInitialized'];
  Module['onRuntimeInitialized'] = function () {
    initialized();
    var asked = setupInAddress();
    if (asked === null) return;
    if (chooseSetup(asked) !== '') refused = asked;
  };
})();
