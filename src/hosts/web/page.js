// The page around the program (joined to the program's script with --pre-js): the picture
// scaled to the window (page_fit.js), the bar, the console lines, the keyboard, the pointer,
// the screen's keys as buttons for touch screens, the speaker (page_speaker.js) and the focus.
// `Module.page` is what the host's functions (web_host.js) talk to; `window.rotolamento`
// shows the page's state to whoever drives it (the tests).
Module['page'] = (function () {
  'use strict';
  // The page's own words, in the program's language: the program hands them over as it starts
  // (useTexts). Until then the page shows the words of its HTML.
  var TEXT = { dimmed: '', ended: '', restart: '', fullscreen: '', leaveFullscreen: '' };

  var page = document.getElementById('page');
  var stage = document.getElementById('stage');
  var canvas = document.getElementById('picture');
  // Desynchronized: the browser may show the canvas without waiting for the rest of the page
  // to be composited with it, which spares a browser compositing in software a good part of
  // the cost of showing the animation (a hint: where it cannot, it composites as usual).
  var context = canvas.getContext('2d', { alpha: false, desynchronized: true });
  var noticeText = document.getElementById('notice-text');
  var consoleLines = document.getElementById('console');
  var restartButton = document.getElementById('restart');
  var keyRow = document.getElementById('keys');
  var fullscreenButton = document.getElementById('fullscreen');
  var message = document.getElementById('message');
  var messageText = document.getElementById('message-text');

  var WAITING = ['running', 'key', 'time', 'ended'];
  // waiting: what the program is doing ('loading', 'running', 'key', 'time', 'ended');
  // keysTaken: keystrokes the program has received; pointerTaken: pointer events it has
  // received; shownAt: when the last pictures came; palette: the one the pictures are shown
  // in, 'default' or 'projector'.
  // sound: the state of the sound context ('none' before the first key or click).
  // series: the seed of the series of exercises on view, -1 outside them.
  // language: the code of the program's table ('it'...; a translation file's name); message: the
  // page's notice of a refused choice, '' for none.
  var state = { waiting: 'loading', keysTaken: 0, pointerTaken: 0, pictures: 0, shownAt: [], focused: true,
                ended: false, palette: 'default', sound: 'none', language: '', message: '', series: -1 };
  window.rotolamento = state;

  // --- The picture ------------------------------------------------------------------------

  // The picture's place (page_fit.js).
  var fit = Module['pageFit']();
  var fitPicture = fit.fitPicture;
  window.addEventListener('resize', fitPicture);
  document.addEventListener('fullscreenchange', function () {
    if (TEXT.fullscreen) fullscreenButton.textContent = document.fullscreenElement ? TEXT.leaveFullscreen : TEXT.fullscreen;
    fitPicture();
  });

  // Only the rectangles that changed are put on the canvas (x, y, width and height in turn).
  function showPicture(rgba, width, height, rects) {
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      fitPicture();
    }
    var image = new ImageData(rgba, width, height);
    for (var i = 0; i + 3 < rects.length; i += 4) {
      context.putImageData(image, 0, 0, rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
    }
    state.pictures++;
    listeners.pictures.forEach(function (listener) { listener(); });
  }

  // A frame of the animation is ready: 1 when the host is to show it now. A display shows no
  // more than one picture a refresh: one that comes sooner after the last is kept for a
  // moment, and the latest of those that came meanwhile is shown then. (Timers, not display
  // refreshes: a page that asks for every refresh costs the browser a frame each time.)
  var MIN_PICTURE_MS = 16;
  var lastPictureAt = -1e9, pictureTimer = 0;
  function frameReady() {
    var now = performance.now();
    state.shownAt.push(now);
    if (state.shownAt.length > 400) state.shownAt.splice(0, 200);
    if (now - lastPictureAt >= MIN_PICTURE_MS) {
      lastPictureAt = now;
      return 1;
    }
    if (pictureTimer === 0) {
      pictureTimer = setTimeout(function () {
        pictureTimer = 0;
        lastPictureAt = performance.now();
        Module['_rotolamento_draw_latest']();
      }, MIN_PICTURE_MS - (now - lastPictureAt));
    }
    return 0;
  }

  function showTextMode() {
    context.fillStyle = '#000';
    context.fillRect(0, 0, canvas.width, canvas.height);
  }

  // --- Waiting ----------------------------------------------------------------------------

  var sleeper = null;  // the program's wake-up while it sleeps
  var yields = new MessageChannel();
  yields.port1.onmessage = wake;

  var held = false;       // the page is using the program's state: no wake until it lets go
  var wakeHeld = false;   // a wake came meanwhile
  function wake() {
    if (sleeper === null) return;
    if (held) {
      wakeHeld = true;
      return;
    }
    var wakeUp = sleeper.wakeUp;
    clearTimeout(sleeper.timer);
    sleeper = null;
    wakeUp();
  }

  // Timers shorter than a few milliseconds are stretched by the browser; a message is not.
  // While the page is hidden the program's clock stands still, as on a frozen frame: its wait
  // ends only once the page is on view again, and the motion goes on from where it stopped.
  function sleep(ms, wakeOnKey, wakeUp) {
    sleeper = { wakeUp: wakeUp, wakeOnKey: wakeOnKey, timer: 0 };
    if (document.hidden) return;
    if (ms > 0) sleeper.timer = setTimeout(wake, ms);
    else yields.port2.postMessage(0);
  }

  function holdProgram(on) {
    held = on;
    if (!on && wakeHeld) {
      wakeHeld = false;
      yields.port2.postMessage(0);
    }
  }

  document.addEventListener('visibilitychange', function () {
    speaker.pause(document.hidden);
    if (!document.hidden && sleeper !== null) yields.port2.postMessage(0);
  });

  function setWaiting(what) {
    state.waiting = WAITING[what];
  }

  // --- Keys -------------------------------------------------------------------------------

  var keyBuffer = 0;   // where the host reads the key's code and name
  var taken = {};      // codes whose keydown went to the program: their keyup is kept too

  var MODIFIERS = ['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock', 'NumLock'];
  // Panels over the page that take the keys while open (guardKeys): true when a key is theirs.
  var keyGuards = [];

  function keyDown(event) {
    for (var i = 0; i < keyGuards.length; i++) if (keyGuards[i](event)) return;
    speaker.unlock();
    // Dimmed, the picture does not have the keyboard: a key gives it back, and is only that.
    // Enter, Space and Tab stay with a button that has the focus.
    if (event.target instanceof HTMLSelectElement) return;  // the language menu has the keys
    if (!state.focused && !state.ended && MODIFIERS.indexOf(event.key) < 0 && !event.repeat) {
      var onButton = event.target instanceof HTMLButtonElement && ['Enter', ' ', 'Tab'].indexOf(event.key) >= 0;
      if (!onButton && event.key !== 'F12') {
        event.preventDefault();
        event.stopPropagation();
        canvas.focus();
        showFocus();
      }
      return;
    }
    if (!state.focused && !state.ended) return;
    if (state.ended) {
      if (MODIFIERS.indexOf(event.key) < 0) {
        event.preventDefault();
        restart();
      }
      return;
    }
    if (!Module['calledRun'] || keyBuffer === 0) return;
    if (firstInput === null) firstInput = 'keyboard';
    // AltGr is how many layouts type their third character: it is neither Ctrl nor Alt here.
    var altGraph = event.getModifierState && event.getModifierState('AltGraph');
    stringToUTF8(event.code || '', keyBuffer, 64);
    stringToUTF8(event.key || '', keyBuffer + 64, 64);
    var got = Module['_rotolamento_key_down'](keyBuffer, keyBuffer + 64, event.shiftKey ? 1 : 0,
                                              event.ctrlKey && !altGraph ? 1 : 0,
                                              event.altKey && !altGraph ? 1 : 0);
    if (got === 0 || got === 3) return;  // not the program's, or F12, the browser's tools
    event.preventDefault();
    event.stopPropagation();
    taken[event.code] = true;
    if (got === 2 && !event.repeat) toggleFullscreen();
    if (got === 4 && !event.repeat) togglePalette();
    if (got === 5 && !event.repeat && Module['page'].setupKey) Module['page'].setupKey();
    if (got === 1) {
      canvas.classList.add('typing');  // the mouse pointer would only hide the picture
      wakeForInput();
    }
  }

  function keyUp(event) {
    if (taken[event.code]) {
      delete taken[event.code];
      event.preventDefault();
      event.stopPropagation();
    }
  }

  window.addEventListener('keydown', keyDown, true);
  window.addEventListener('keyup', keyUp, true);

  function wakeForInput() {
    if (sleeper !== null && sleeper.wakeOnKey) yields.port2.postMessage(0);
  }

  // --- The pointer ------------------------------------------------------------------------

  // Mouse, pen and touch alike: one pointer at a time, its press, moves and release over the
  // picture in canvas pixels. The program takes them on the screens that use them; elsewhere
  // they are nothing to it.
  var ACTIONS = { pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 2 };
  var heldPointer = null;
  var firstInput = null;
  // Another way for the pointer to reach the program (routePointer): true when it took the event.
  var pointerRoute = null;

  function sendPointer(action, x, y) {
    if (Module['_rotolamento_pointer'](action, x, y) === 1) wakeForInput();
  }

  function canvasPoint(event) {
    var box = canvas.getBoundingClientRect();
    var x = Math.floor(((event.clientX - box.left) * canvas.width) / box.width);
    var y = Math.floor(((event.clientY - box.top) * canvas.height) / box.height);
    return [Math.min(Math.max(x, 0), canvas.width - 1), Math.min(Math.max(y, 0), canvas.height - 1)];
  }

  // A touch that opened the keys and so moved the picture under the finger: it is that and
  // nothing more, neither for the program nor for a button that came under the finger.
  var openingTouch = null;

  function pointer(event) {
    if (event.pointerType === 'mouse' && event.type === 'pointermove') canvas.classList.remove('typing');
    var at = canvasPoint(event);
    if (event.type === 'pointerdown') {
      if (firstInput === null) {
        firstInput = event.pointerType;
        if (firstInput === 'touch' && keyRow.hidden && keysMovePicture()) openingTouch = event.pointerId;
      }
      if (heldPointer !== null || event.button !== 0) return;
      heldPointer = event.pointerId;
      try { canvas.setPointerCapture(event.pointerId); } catch (e) { /* gone already */ }
    } else if (event.pointerId !== heldPointer) {
      return;
    }
    if (event.type === 'pointerup' || event.type === 'pointercancel') heldPointer = null;
    if (openingTouch === event.pointerId) return;
    if (!Module['calledRun'] || state.ended) return;
    if (pointerRoute !== null && pointerRoute(event, at, sendPointer)) return;
    sendPointer(ACTIONS[event.type], at[0], at[1]);
  }
  for (var type in ACTIONS) canvas.addEventListener(type, pointer);
  window.addEventListener('pointerdown', function () { openingTouch = null; }, true);
  window.addEventListener('click', function (event) {
    if (openingTouch === null) return;
    openingTouch = null;
    if (event.target === canvas) return;
    event.preventDefault();
    event.stopPropagation();
  }, true);

  // Opens the keys for a first touch (no keyboard, most likely): whether that moved the picture.
  function keysMovePicture() {
    var before = canvas.getBoundingClientRect();
    showKeys(true);
    var after = canvas.getBoundingClientRect();
    return before.left !== after.left || before.top !== after.top || before.width !== after.width;
  }

  // --- The screen's keys as buttons -------------------------------------------------------

  // What the page's other scripts (page_*.js) follow: each list's functions are called with the
  // screen's key labels as they are offered, with the page's texts (and the names of the
  // languages) as they come, and with the host's name buffer once the program has started.
  var listeners = { offered: [], texts: [], started: [], series: [], pictures: [] };

  // The keys of the screen on view, named as its legend names them, under the picture: open
  // by itself when the first input is a touch, or from the bar.
  function offerKeys(labels) {
    listeners.offered.forEach(function (listener) { listener(labels); });
    keyRow.textContent = '';
    labels.split('\n').forEach(function (label, index) {
      if (label === '') return;
      addKey(label, function () {
        pressOffered(index);
      });
    });
    fitPicture();
  }

  // The offered key of that place in the list, as its button sends it.
  function pressOffered(index) {
    if (!state.ended && Module['_rotolamento_press_offered'](index) === 1) wakeForInput();
  }

  function addKey(label, press) {
    var key = document.createElement('button');
    key.type = 'button';
    key.textContent = label;
    key.addEventListener('pointerdown', function (event) { event.preventDefault(); });
    key.addEventListener('mousedown', function (event) { event.preventDefault(); });
    key.addEventListener('click', function () {
      speaker.unlock();
      press();
    });
    keyRow.appendChild(key);
  }

  // A touch screen (the browser's main pointer is a finger) has the keys open from the start, so
  // that no first touch moves the picture; a keyboard or a mouse first leaves them closed.
  var coarsePointer = window.matchMedia ? window.matchMedia('(pointer: coarse)') : null;
  function keysForTouchScreen() {
    if (firstInput === null && coarsePointer !== null && coarsePointer.matches && keyRow.hidden) showKeys(true);
  }
  if (coarsePointer !== null && coarsePointer.addEventListener) coarsePointer.addEventListener('change', keysForTouchScreen);

  function showKeys(shown) {
    keyRow.hidden = !shown;
    restartButton.hidden = !state.ended || shown;  // the keys have their own when they are open
    keysButton.setAttribute('aria-pressed', shown ? 'true' : 'false');
    fitPicture();
  }

  // --- Focus ------------------------------------------------------------------------------

  function showFocus() {
    var focused = document.hasFocus() && document.activeElement === canvas;
    state.focused = focused;
    if (!focused) taken = {};  // a key released elsewhere never comes back as a keyup here
    // A panel open over the page (help) has the keyboard: no notice peeks out from under it.
    var panelOpen = document.querySelector('dialog[open]') !== null;
    stage.classList.toggle('unfocused', !focused && !state.ended && !panelOpen);
    if (!state.ended) noticeText.textContent = focused ? '' : TEXT.dimmed;
    else noticeText.textContent = TEXT.ended;
  }
  canvas.addEventListener('focus', showFocus);
  canvas.addEventListener('blur', showFocus);
  window.addEventListener('blur', showFocus);
  window.addEventListener('focus', function () { canvas.focus(); showFocus(); });
  stage.addEventListener('mousedown', function (event) {
    speaker.unlock();
    event.preventDefault();
    canvas.focus();
    if (state.ended) restart();
  });

  // --- The bar ----------------------------------------------------------------------------

  function toggleFullscreen() {
    try {
      // The whole page: the keys and the bar stay at hand, and so does the way out.
      if (document.fullscreenElement) document.exitFullscreen();
      else if (page.requestFullscreen) page.requestFullscreen().catch(function () {});
    } catch (e) { /* no fullscreen here */ }
  }

  // The picture on view as rotolamento-NNN.png, numbered on from the last one saved here.
  function savePicture() {
    var n = 1;
    try { n = (parseInt(localStorage.getItem('rotolamento.saved'), 10) || 0) + 1; } catch (e) { /* none */ }
    if (n > 999) n = 1;
    try { localStorage.setItem('rotolamento.saved', String(n)); } catch (e) { /* none */ }
    var name = 'rotolamento-' + String(n).padStart(3, '0') + '.png';
    canvas.toBlob(function (blob) {
      if (!blob) return;
      var link = document.createElement('a');
      link.download = name;
      link.href = URL.createObjectURL(blob);
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    }, 'image/png');
  }

  // The projector palette (Shift+F11 or the switch), remembered for the next visit. The
  // program sleeps while the page runs: waking it lets the host show the picture again at once.
  var projectorButton = document.getElementById('projector');
  function setPalette(name) {
    state.palette = name === 'projector' ? 'projector' : 'default';
    page.classList.toggle('projector', state.palette === 'projector');
    projectorButton.setAttribute('aria-pressed', state.palette === 'projector' ? 'true' : 'false');
    try { localStorage.setItem('rotolamento.palette', state.palette); } catch (e) { /* none */ }
    if (sleeper !== null) yields.port2.postMessage(0);
  }
  function togglePalette() {
    setPalette(state.palette === 'projector' ? 'default' : 'projector');
  }
  try { setPalette(localStorage.getItem('rotolamento.palette')); } catch (e) { /* none */ }

  // Buttons act without taking the keyboard from the picture.
  function button(id, action) {
    var element = document.getElementById(id);
    element.addEventListener('mousedown', function (event) { event.preventDefault(); });
    element.addEventListener('click', function () { speaker.unlock(); action(); canvas.focus(); });
    return element;
  }
  button('fullscreen', toggleFullscreen);
  button('save', savePicture);
  button('projector', togglePalette);
  button('restart', function () { restart(); });
  var keysButton = button('keys-button', function () { showKeys(keyRow.hidden); });

  // --- The page's texts, the notice and a new start ---------------------------------------

  // The program's texts for the page, NAME=TEXT a line (name.CODE: a language's own name).
  function useTexts(lines) {
    var names = {};
    lines.split('\n').forEach(function (line) {
      var at = line.indexOf('=');
      var name = line.slice(0, at), text = line.slice(at + 1);
      if (name.indexOf('name.') === 0) names[name.slice(5)] = text;
      else TEXT[name] = text;
    });
    state.language = TEXT.code;
    document.documentElement.lang = TEXT.htmlLang;
    fullscreenButton.textContent = document.fullscreenElement ? TEXT.leaveFullscreen : TEXT.fullscreen;
    document.getElementById('save').textContent = TEXT.save;
    projectorButton.textContent = TEXT.projector;
    projectorButton.title = TEXT.projectorHint;
    restartButton.textContent = TEXT.restart;
    keysButton.textContent = TEXT.keys;
    keyRow.setAttribute('aria-label', TEXT.keysLabel);
    document.getElementById('message-close').textContent = TEXT.close;
    listeners.texts.forEach(function (listener) { listener(TEXT, names); });
    showFocus();
    if (pendingMessage !== null) {
      pendingMessage();
      pendingMessage = null;
    }
  }

  // A notice over the picture, until it is closed or another choice is made; `done`: it tells of
  // something done (a copy), not of a refusal.
  function showMessage(text, done) {
    state.message = text;
    messageText.textContent = text;
    message.hidden = text === '';
    message.classList.toggle('done', done === true);
  }
  var pendingMessage = null;  // a notice that waits for the program's texts

  // The program starts anew at its title, in the language chosen.
  function switchLanguage() {
    Module['_rotolamento_switch_language']();
    if (state.ended) {
      state.ended = false;
      stage.classList.remove('ended');
      restartButton.hidden = true;
    }
    consoleLines.textContent = '';
    if (sleeper !== null) yields.port2.postMessage(0);
  }

  document.getElementById('message-close').addEventListener('click', function () {
    showMessage('');
    canvas.focus();
  });

  // --- Console lines and the end of the program -------------------------------------------

  function consoleLine(text) {
    consoleLines.textContent += (consoleLines.textContent ? '\n' : '') + text;
    consoleLines.scrollTop = consoleLines.scrollHeight;
  }

  var restartWanted = false;

  function programEnded() {
    speaker.stop();
    state.ended = true;
    stage.classList.remove('unfocused');
    stage.classList.add('ended');
    noticeText.textContent = TEXT.ended;
    restartButton.hidden = !keyRow.hidden;
    keyRow.textContent = '';  // the program's keys are gone: a new start takes their place
    addKey(TEXT.restart, restart);
  }

  function restart() {
    if (!state.ended) return;
    state.ended = false;
    restartWanted = true;
    restartButton.hidden = true;
    stage.classList.remove('ended');
    noticeText.textContent = '';
    consoleLines.textContent = '';
    showFocus();
    if (sleeper !== null) yields.port2.postMessage(0);
  }

  function takeRestart() {
    var wanted = restartWanted;
    restartWanted = false;
    return wanted;
  }

  // --- The speaker (page_speaker.js) ------------------------------------------------------

  var speaker = Module['pageSpeaker'](state);

  Module['onRuntimeInitialized'] = function () {
    keyBuffer = Module['_rotolamento_key_buffer']();
    listeners.started.forEach(function (start) { start(keyBuffer); });
    state.waiting = 'running';
    fitPicture();
  };
  Module['print'] = consoleLine;
  Module['printErr'] = function (text) { console.warn(text); };

  fitPicture();
  keysForTouchScreen();
  canvas.focus();
  showFocus();

  return {
    showPicture: showPicture, frameReady: frameReady, showTextMode: showTextMode, sleep: sleep, setWaiting: setWaiting,
    keysTaken: function (count) { state.keysTaken += count; },
    pointerTaken: function (count) { state.pointerTaken += count; },
    offerKeys: offerKeys, useTexts: useTexts, longestKeys: fit.longestKeys,
    exerciseSeries: function (seed) {
      state.series = seed;
      listeners.series.forEach(function (listener) { listener(seed); });
    },
    projector: function () { return state.palette === 'projector'; },
    consoleLine: consoleLine, programEnded: programEnded, takeRestart: takeRestart, speaker: speaker,
    // For the page's other parts (page_*.js): the texts as they come, the screen's keys as they
    // are offered, the program woken for a key it was sent, the picture placed again after the
    // bar changed, a notice (now or once the texts have come), a new start of the program, the
    // focus; panels that take the keys, another way for the pointer; the program kept asleep
    // while the page reads its state.
    onTexts: function (take) { listeners.texts.push(take); }, wakeForInput: wakeForInput, fitPicture: fitPicture,
    showMessage: showMessage, showAfterTexts: function (show) { pendingMessage = show; },
    startAnew: switchLanguage, setPalette: setPalette, canvas: canvas, state: state,
    listeners: listeners, pressOffered: pressOffered,
    guardKeys: function (guard) { keyGuards.push(guard); },
    routePointer: function (route) { pointerRoute = route; },
    holdProgram: holdProgram,
  };
})();
