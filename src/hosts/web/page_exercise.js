// The exercises on the page (joined after page.js with --pre-js): a bar button that opens them
// from the animation, sending the Q the animation offers, and ?exercise=SEED in the address,
// which starts the program in that series, as --exercise SEED does. The exercises are a step of
// the browser's history: its back gesture leaves them as ESC does, and stays on the page.
(function () {
  'use strict';
  var page = Module['page'];
  var button = document.getElementById('exercises');
  var offered = -1;  // where Q is in the keys on offer, -1 on a screen without it
  var escape = -1;   // where ESC is

  page.listeners.offered.push(function (labels) {
    var keys = labels.split('\n');
    offered = keys.indexOf('Q');
    escape = keys.indexOf('ESC');
    button.hidden = offered < 0;
  });

  // Entering a series adds a step to the history; leaving it by its keys takes the step back.
  var leaving = false;  // the page itself is taking the step back
  page.listeners.series.push(function (seed) {
    var inHistory = history.state !== null && history.state.rotolamento === 'exercises';
    if (seed >= 0 && !inHistory) history.pushState({ rotolamento: 'exercises' }, '');
    if (seed < 0 && inHistory) {
      leaving = true;
      history.back();
    }
  });
  window.addEventListener('popstate', function () {
    if (leaving) {
      leaving = false;
      return;
    }
    if (page.state.series >= 0 && escape >= 0) page.pressOffered(escape);
  });
  page.listeners.texts.push(function (text) { button.textContent = text.exercises; });
  button.addEventListener('mousedown', function (event) { event.preventDefault(); });
  button.addEventListener('click', function () {
    page.speaker.unlock();
    if (offered >= 0) page.pressOffered(offered);
    page.canvas.focus();
  });

  var seed = new URLSearchParams(window.location.search).get('exercise');
  if (seed !== null && /^[0-9]{1,6}$/.test(seed)) {
    Module['exerciseSeed'] = Number(seed);
  } else if (seed !== null) {
    // Told once the texts have come, in the language of the run.
    page.listeners.texts.push(function (text) {
      if (seed === null) return;
      page.showMessage(text.exerciseRefused + ' "' + seed + '"');
      seed = null;
    });
  }
})();
