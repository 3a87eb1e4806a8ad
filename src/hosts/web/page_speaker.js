// The page's speaker (joined before page.js with --pre-js; page.js makes the one it uses): a
// square wave at the program's frequency; short gain ramps keep starts and stops from
// clicking. Browsers allow sound only after a key or a click: until then, and without
// WebAudio at all, the speaker is silent. state.sound follows the sound context's state.
Module['pageSpeaker'] = function (state) {
  'use strict';
  // A running context costs the browser its audio thread even in silence: it is suspended
  // whenever no tone plays (once the last one has faded) and while the page is hidden.
  var RAMP_S = 0.004, VOLUME = 0.08, SILENCE_MS = 50;
  var audio = null, tone = null, silence = 0, hidden = false;
  function unlock() {
    try {
      if (audio === null) {
        var AudioContextClass = window.AudioContext || window.webkitAudioContext;
        if (!AudioContextClass) return;
        audio = new AudioContextClass();
        audio.onstatechange = function () { state.sound = audio.state; };
        state.sound = audio.state;
        // Made within a key or a click, so the browser lets it sound later.
        if (tone === null) suspendSoon();
      }
    } catch (e) {
      audio = null;
    }
  }
  function run(running) {
    try {
      if (running && !hidden && audio.state === 'suspended') audio.resume().catch(function () {});
      if ((!running || hidden) && audio.state === 'running') audio.suspend().catch(function () {});
    } catch (e) { /* closed */ }
  }
  function suspendSoon() {
    clearTimeout(silence);
    silence = setTimeout(function () { if (tone === null) run(false); }, SILENCE_MS);
  }
  function pause(pageHidden) {
    hidden = pageHidden;
    if (audio !== null) run(tone !== null);
  }
  function start(hz) {
    stop();
    if (audio === null) return;
    clearTimeout(silence);
    run(true);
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
    suspendSoon();
  }
  return { unlock: unlock, start: start, stop: stop, pause: pause };
};
