// The page around the program (joined to the program's script with --pre-js): the picture
// scaled to the window, the bar, the console lines, the keyboard, the speaker and the focus.
// `Module.page` is what the host's functions (web_host.js) talk to; `window.rotolamento`
// shows the page's state to whoever drives it (the tests).
Module['page'] = (function () {
  'use strict';
  var stage = document.getElementById('stage');
  var canvas = document.getElementById('picture');
  var context = canvas.getContext('2d', { alpha: false });
  var noticeText = document.getElementById('notice-text');
  var consoleLines = document.getElementById('console');
  var restartButton = document.getElementById('restart');

  var WAITING = ['running', 'key', 'time', 'ended'];
  // waiting: what the program is doing ('loading', 'running', 'key', 'time', 'ended');
  // keysTaken: keystrokes the program has received; shownAt: when the last pictures came.
  var state = { waiting: 'loading', keysTaken: 0, pictures: 0, shownAt: [], focused: true, ended: false };
  window.rotolamento = state;

  // --- The picture ------------------------------------------------------------------------

  // The largest size that fits, in whole multiples of the picture when one fits.
  function fitPicture() {
    var width = stage.clientWidth, height = stage.clientHeight;
    var scale = Math.min(width / canvas.width, height / canvas.height);
    if (scale >= 1) scale = Math.floor(scale);
    canvas.style.width = Math.floor(canvas.width * scale) + 'px';
    canvas.style.height = Math.floor(canvas.height * scale) + 'px';
  }
  window.addEventListener('resize', fitPicture);
  document.addEventListener('fullscreenchange', fitPicture);

  function showPicture(rgba, width, height) {
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      fitPicture();
    }
    context.putImageData(new ImageData(rgba, width, height), 0, 0);
    state.pictures++;
    state.shownAt.push(performance.now());
    if (state.shownAt.length > 400) state.shownAt.splice(0, 200);
  }

  function showTextMode() {
    context.fillStyle = '#000';
    context.fillRect(0, 0, canvas.width, canvas.height);
  }

  // --- Waiting ----------------------------------------------------------------------------

  var sleeper = null;  // the program's wake-up while it sleeps
  var yields = new MessageChannel();
  yields.port1.onmessage = wake;

  function wake() {
    if (sleeper === null) return;
    var wakeUp = sleeper.wakeUp;
    clearTimeout(sleeper.timer);
    sleeper = null;
    wakeUp();
  }

  // Timers shorter than a few milliseconds are stretched by the browser; a message is not.
  function sleep(ms, wakeOnKey, wakeUp) {
    sleeper = { wakeUp: wakeUp, wakeOnKey: wakeOnKey, timer: 0 };
    if (ms > 0) sleeper.timer = setTimeout(wake, ms);
    else yields.port2.postMessage(0);
  }

  function setWaiting(what) {
    state.waiting = WAITING[what];
  }

  // --- Keys -------------------------------------------------------------------------------

  var keyBuffer = 0;   // where the host reads the key's code and name
  var taken = {};      // codes whose keydown went to the program: their keyup is kept too

  function keyDown(event) {
    speaker.unlock();
    if (state.ended) {
      if (['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock', 'NumLock'].indexOf(event.key) < 0) {
        event.preventDefault();
        restart();
      }
      return;
    }
    if (!Module['calledRun'] || keyBuffer === 0) return;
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
    if (got === 1 && sleeper !== null && sleeper.wakeOnKey) yields.port2.postMessage(0);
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

  // --- Focus ------------------------------------------------------------------------------

  function showFocus() {
    var focused = document.hasFocus() && document.activeElement === canvas;
    state.focused = focused;
    if (!focused) taken = {};  // a key released elsewhere never comes back as a keyup here
    stage.classList.toggle('unfocused', !focused && !state.ended);
    if (!state.ended) noticeText.textContent = focused ? '' : 'fai clic per continuare';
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
      if (document.fullscreenElement) document.exitFullscreen();
      else if (stage.requestFullscreen) stage.requestFullscreen().catch(function () {});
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

  // Buttons act without taking the keyboard from the picture.
  function button(id, action) {
    var element = document.getElementById(id);
    element.addEventListener('mousedown', function (event) { event.preventDefault(); });
    element.addEventListener('click', function () { speaker.unlock(); action(); canvas.focus(); });
    return element;
  }
  button('fullscreen', toggleFullscreen);
  button('save', savePicture);
  button('restart', function () { restart(); });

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
    noticeText.textContent = 'programma terminato: premi un tasto per ricominciare';
    restartButton.hidden = false;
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

  // --- The speaker ------------------------------------------------------------------------

  // A square wave at the program's frequency; short gain ramps keep starts and stops from
  // clicking. Browsers allow sound only after a key or a click: until then, and without
  // WebAudio at all, the speaker is silent.
  var speaker = (function () {
    var RAMP_S = 0.004, VOLUME = 0.08;
    var audio = null, tone = null;
    function unlock() {
      try {
        if (audio === null) {
          var AudioContextClass = window.AudioContext || window.webkitAudioContext;
          if (!AudioContextClass) return;
          audio = new AudioContextClass();
        }
        if (audio.state === 'suspended') audio.resume().catch(function () {});
      } catch (e) {
        audio = null;
      }
    }
    function start(hz) {
      stop();
      if (audio === null) return;
      try {
        var t = audio.currentTime;
        var oscillator = audio.createOscillator();
        var gain = audio.createGain();
        oscillator.type = 'square';
        oscillator.frequency.setValueAtTime(hz, t);
        gain.gain.setValueAtTime(0, t);
        gain.gain.linearRampToValueAtTime(VOLUME, t + RAMP_S);
        oscillator.connect(gain);
        gain.connect(audio.destination);
        oscillator.start(t);
        tone = { oscillator: oscillator, gain: gain };
      } catch (e) {
        tone = null;
      }
    }
    function stop() {
      if (tone === null) return;
      try {
        var t = audio.currentTime;
        tone.gain.gain.cancelScheduledValues(t);
        tone.gain.gain.setValueAtTime(tone.gain.gain.value, t);
        tone.gain.gain.linearRampToValueAtTime(0, t + RAMP_S);
        tone.oscillator.stop(t + RAMP_S + 0.002);
      } catch (e) { /* already stopped */ }
      tone = null;
    }
    return { unlock: unlock, start: start, stop: stop };
  })();

  Module['onRuntimeInitialized'] = function () {
    keyBuffer = Module['_rotolamento_key_buffer']();
    state.waiting = 'running';
  };
  Module['print'] = consoleLine;
  Module['printErr'] = function (text) { console.warn(text); };

  fitPicture();
  canvas.focus();
  showFocus();

  return {
    showPicture: showPicture, showTextMode: showTextMode, sleep: sleep, setWaiting: setWaiting,
    keysTaken: function (count) { state.keysTaken += count; },
    consoleLine: consoleLine, programEnded: programEnded, takeRestart: takeRestart, speaker: speaker,
  };
})();
