// The exercises on the page (joined after page.js with --pre-js): a bar button that opens them
// from the animation, sending the Q the animation offers, and ?exercise=SEED in the address,
// which starts the program in that series, as --exercise SEED does.
(function () {
  'use strict';
  var page = Module['page'];
  var button = document.getElementById('exercises');
  var offered = -1;  // where Q is in the keys on offer, -1 on a screen without it

  page.listeners.offered.push(function (labels) {
    offered = labels.split('\n').indexOf('Q');
    button.hidden = offered < 0;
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
