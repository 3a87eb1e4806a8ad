// The page launched by a learning platform (SCORM 1.2; joined after page_exercise.js with
// --pre-js). It looks for the platform's API by the standard search through the frames around
// it; with one, the package's series is recorded answer by answer (status, interactions, score,
// passed or failed at its end) and committed each time, so a closed tab keeps what was
// answered and the series goes on from there the next time. Without an API this file does
// nothing. A value the platform refuses is said in a notice, and the exercises go on.
(function () {
  'use strict';
  var page = Module['page'];
  var TEXT = {
    scormRefused: 'La piattaforma non ha accettato un dato: gli esercizi continuano, ma il registro può essere incompleto.',
    scormNoStart: 'La piattaforma non ha avviato la sessione: gli esercizi funzionano, ma il punteggio non le arriverà.',
  };

  // Up through the parents of `win`, as far as the same origin lets a page look.
  function apiAround(win) {
    for (var level = 0; win && level < 8; level++) {
      try {
        if (win.API) return win.API;
      } catch (e) {
        return null;
      }
      if (win.parent === win) break;
      win = win.parent;
    }
    return null;
  }
  var api = apiAround(window);
  if (!api && window.opener) api = apiAround(window.opener);
  if (!api) return;

  var notice = document.createElement('div');
  notice.id = 'platform-notice';
  notice.setAttribute('role', 'alert');
  notice.hidden = true;
  notice.style.cssText = 'background:#5a1e1e;color:#fff;padding:4px 10px;font:14px sans-serif';
  document.getElementById('controls').prepend(notice);
  var said = null;  // the notice on view: its text's name and the fault
  function say(name, fault) {
    said = { name: name, fault: fault };
    notice.textContent = TEXT[name] + ' (' + fault + ')';
    notice.hidden = false;
    page.fitPicture();
  }
  page.onTexts(function (text) {
    TEXT.scormRefused = text.scormRefused;
    TEXT.scormNoStart = text.scormNoStart;
    if (said) say(said.name, said.fault);
  });

  // Each call's error code checked: false, and the notice, when the platform reports one.
  function faultOf(call) {
    var code = String(api.LMSGetLastError());
    if (code === '0' || code === '') return null;
    var words = '';
    try {
      words = String(api.LMSGetErrorString(code));
    } catch (e) { /* the code alone, then */ }
    return call + ': ' + code + (words ? ' ' + words : '');
  }
  function call(name, element, value) {
    var answer = value === undefined ? api[name](element) : api[name](element, value);
    var fault = faultOf(name + (name === 'LMSSetValue' ? ' ' + element : ''));
    if (String(answer) === 'false' && !fault) fault = name + (element ? ' ' + element : '') + ': false';
    if (fault) say(name === 'LMSInitialize' ? 'scormNoStart' : 'scormRefused', fault);
    return fault ? null : answer;
  }
  // A value the platform does not keep (error 401: the platform lacks that element) reads as empty, without a notice:
  // launch data, a mastery score and suspend data are a platform's to give or not.
  function get(element) {
    var value = api.LMSGetValue(element);
    var code = String(api.LMSGetLastError());
    if (code === '401') return '';
    var fault = faultOf('LMSGetValue ' + element);
    if (fault) say('scormRefused', fault);
    return fault ? '' : String(value);
  }
  var set = function (element, value) { return call('LMSSetValue', element, String(value)) !== null; };

  if (call('LMSInitialize', '') === null) return;
  var open = true;
  var status = get('cmi.core.lesson_status');
  var launch = /(?:^|&)exercise=([0-9]{1,6})(?:&|$)/.exec(get('cmi.launch_data'));
  if (launch) Module['exerciseSeed'] = Number(launch[1]);
  var seed = Module['exerciseSeed'];
  var search = new URLSearchParams(window.location.search);
  var mastery = Number(get('cmi.student_data.mastery_score') || search.get('mastery') || 60);
  // A series ended earlier keeps its result; one begun goes on from its answers.
  var done = status === 'passed' || status === 'failed' || seed === undefined;
  var suspended = get('cmi.suspend_data');
  if (!done && suspended !== '') Module['exerciseResume'] = suspended;
  var begun = status === 'incomplete';
  var started = Date.now();

  function two(n) { return (n < 10 ? '0' : '') + n; }
  function clock(date) { return two(date.getHours()) + ':' + two(date.getMinutes()) + ':' + two(date.getSeconds()); }
  function span(ms) {
    var s = Math.floor(ms / 1000);
    return (s >= 360000 ? '9999' : ('000' + Math.floor(s / 3600)).slice(-4)) + ':' + two(Math.floor(s / 60) % 60) +
           ':' + two(s % 60);
  }

  (Module['seriesListeners'] = Module['seriesListeners'] || []).push(function (p) {
    if (!open || done || p.seed !== seed || p.question === undefined) return;
    if (!begun) {
      set('cmi.core.lesson_status', 'incomplete');
      begun = true;
    }
    var n = Number(get('cmi.interactions._count')) || 0;
    var at = 'cmi.interactions.' + n + '.';
    set(at + 'id', 'q' + (p.question + 1) + '_' + p.kind);
    set(at + 'type', p.type);
    set(at + 'student_response', p.response);
    set(at + 'correct_responses.0.pattern', p.correct);
    set(at + 'result', p.result);
    set(at + 'time', clock(new Date()));
    var raw = Math.round((100 * p.right) / p.questions);
    set('cmi.core.score.min', 0);
    set('cmi.core.score.max', 100);
    set('cmi.core.score.raw', raw);
    set('cmi.suspend_data', p.resume);
    if (p.finished) {
      set('cmi.core.lesson_status', raw >= mastery ? 'passed' : 'failed');
      set('cmi.core.exit', '');
      done = true;
    } else {
      set('cmi.core.exit', 'suspend');
    }
    call('LMSCommit', '');
  });

  // The page closed: the time spent, and the session ended.
  window.addEventListener('pagehide', function () {
    if (!open) return;
    open = false;
    set('cmi.core.session_time', span(Date.now() - started));
    call('LMSFinish', '');
  });
})();
