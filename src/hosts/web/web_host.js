// The functions the web host calls, for --js-library: each hands over to the page
// (page.js), which owns the canvas, the bar, the console lines, the keyboard and the speaker.
mergeInto(LibraryManager.library, {
  // The changed rectangles: x, y, width and height each, `count` of them.
  rotolamento_show_picture: function (rgba, width, height, rects, count) {
    Module['page'].showPicture(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height,
                               HEAP32.subarray(rects >> 2, (rects >> 2) + 4 * count));
  },
  rotolamento_frame_ready: function () {
    return Module['page'].frameReady();
  },
  rotolamento_show_text_mode: function () {
    Module['page'].showTextMode();
  },
  // The program's one way to wait: the browser runs until the page wakes it.
  rotolamento_sleep__deps: ['$Asyncify'],
  rotolamento_sleep: function (ms, wakeOnKey) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['page'].sleep(ms, wakeOnKey !== 0, wakeUp);
    });
  },
  rotolamento_set_waiting: function (what) {
    Module['page'].setWaiting(what);
  },
  rotolamento_keys_taken: function (count) {
    Module['page'].keysTaken(count);
  },
  rotolamento_pointer_taken: function (count) {
    Module['page'].pointerTaken(count);
  },
  rotolamento_offer_keys: function (labels) {
    Module['page'].offerKeys(UTF8ToString(labels));
  },
  // The page's own texts in the program's language, NAME=TEXT a line.
  rotolamento_page_texts: function (texts) {
    Module['page'].useTexts(UTF8ToString(texts));
  },
  // The keys of the screen on view with what each does, LABEL<tab>WORDS a line.
  rotolamento_offer_help: function (lines) {
    Module['pageAids'].offerHelp(UTF8ToString(lines));
  },
  // A line for the screen reader's live region.
  rotolamento_read_aloud: function (line) {
    Module['pageAids'].readAloud(UTF8ToString(line));
  },
  // Where the pointing cursor stands on the canvas; a width of 0 when there is none.
  rotolamento_show_cursor: function (x, y, width, height) {
    Module['pageAids'].showCursor(width > 0 ? { x: x, y: y, width: width, height: height } : null);
  },
  // The time buttons of the screen on view: 0 none, 1 the motion running, 2 held, 3 held
  // without steps.
  rotolamento_time_controls: function (shown) {
    Module['pageTime'].show(shown);
  },
  // The series of exercises on view, its seed (-1 for none).
  rotolamento_exercise_series: function (seed) {
    Module['page'].exerciseSeries(seed);
  },
  rotolamento_longest_keys: function (labels) {
    Module['page'].longestKeys(UTF8ToString(labels));
  },
  rotolamento_tone_start: function (hz) {
    Module['page'].speaker.start(hz);
  },
  rotolamento_tone_stop: function () {
    Module['page'].speaker.stop();
  },
  rotolamento_console_line: function (text) {
    Module['page'].consoleLine(UTF8ToString(text));
  },
  // A series' progress, one JSON object: an answer recorded, or the series' end with its code
  // (page_scorm.js, page_result_code.js).
  rotolamento_report_progress: function (json) {
    var progress = JSON.parse(UTF8ToString(json));
    (Module['seriesListeners'] || []).forEach(function (listener) { listener(progress); });
  },
  rotolamento_program_ended: function () {
    Module['page'].programEnded();
  },
  rotolamento_restart_wanted: function () {
    return Module['page'].takeRestart() ? 1 : 0;
  },
  // The palette the page's switch has chosen: 1 for the projector one.
  rotolamento_projector_palette: function () {
    return Module['page'].projector() ? 1 : 0;
  },
});
