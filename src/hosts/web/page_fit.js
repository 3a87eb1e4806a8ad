// The picture fitted to the window (joined before page.js with --pre-js; page.js makes the one
// it uses), with the room kept for the keys under it or beside it.
Module['pageFit'] = function () {
  'use strict';
  // The longest row of keys the program offers (the animation's, named in the program's
  // language): its room under the picture is kept from the start, so the picture stays in
  // place from screen to screen.
  var LONGEST_KEY_ROW = [];
  // The room the keys and the bar need beside the picture, in CSS pixels: with this much left
  // over at 4:3 they go beside it (landscape screens), otherwise under it.
  var SIDE_ROOM = 220, MAX_SIDE_ROOM = 360;
  // A row of the bar: a 44 px button and the bar's padding.
  var BAR_ROW_PX = 56;

  var page = document.getElementById('page');
  var stage = document.getElementById('stage');
  var canvas = document.getElementById('picture');
  var notice = document.getElementById('notice');
  var keyRow = document.getElementById('keys');
  var controls = document.getElementById('controls');
  var bar = document.getElementById('bar');

  // The picture's place by the program's own rule (the window's), in device pixels so that
  // each picture pixel becomes a block of whole screen pixels: nearest neighbour, as even as
  // the size allows. The keys and the bar go beside the picture where a 4:3 picture leaves
  // room for them, otherwise under it in rows of a fixed height.
  // The room kept for the keys, in CSS pixels: the tallest row laid out at this width so far.
  var keyRoom = { width: -1, height: 0 };
  function fitPicture() {
    var pageWidth = page.clientWidth, pageHeight = page.clientHeight;
    var besidePicture = Math.floor(pageWidth - (pageHeight * 4) / 3);
    var side = besidePicture >= SIDE_ROOM;
    // Beside the picture the column takes the room left over, up to a width that still reads as
    // a column: the wider it is, the fewer rows its keys and bar need.
    var width = Math.min(besidePicture, MAX_SIDE_ROOM);
    if (!side && pageWidth > pageHeight) {
      // A short landscape screen: a column beside a smaller picture may leave it larger than the
      // rows under it would. The column is as narrow as lets its keys and a row of the bar fit.
      layOut(false, 0);
      var under = Math.min(stage.clientWidth, (stage.clientHeight * 4) / 3);
      for (width = SIDE_ROOM; pageWidth - width > under && !side; width += 20) {
        layOut(true, width);
        side = controls.scrollHeight - bar.offsetHeight + BAR_ROW_PX <= pageHeight;
      }
      width -= 20;
    }
    layOut(side, width);
    if (!Module['calledRun']) return;
    var ratio = window.devicePixelRatio || 1;
    // The room's own size, not clientWidth's rounding of it: a picture a fraction too large would spill over.
    var room = stage.getBoundingClientRect();
    var areaWidth = Math.floor(room.width * ratio), areaHeight = Math.floor(room.height * ratio);
    var at = Module['_rotolamento_fit_picture'](areaWidth, areaHeight) >> 2;
    var box = HEAP32.subarray(at, at + 4);
    // With the keys under it, the picture sits right on them, within a thumb's reach. The
    // notice lies over the picture.
    [canvas, notice].forEach(function (element) {
      element.style.left = box[0] / ratio + 'px';
      element.style.top = (side ? box[1] : areaHeight - box[3]) / ratio + 'px';
      element.style.width = box[2] / ratio + 'px';
      element.style.height = box[3] / ratio + 'px';
    });
  }

  function layOut(side, width) {
    page.classList.toggle('side', side);
    controls.style.width = side ? width + 'px' : '';
    if (!keyRow.hidden) {
      keyRow.style.minHeight = '';
      if (keyRoom.width !== keyRow.clientWidth) keyRoom = { width: keyRow.clientWidth, height: keyRowHeight(LONGEST_KEY_ROW) };
      keyRoom.height = Math.max(keyRoom.height, keyRow.offsetHeight);
      keyRow.style.minHeight = keyRoom.height + 'px';
    }
  }

  // The height a row of keys with these labels takes at the page's present width: laid out in
  // the row itself, with its own rules, and the keys on view put back before anything is drawn.
  function keyRowHeight(labels) {
    var kept = Array.prototype.slice.call(keyRow.childNodes);
    keyRow.textContent = '';
    labels.forEach(function (label) {
      if (label === '') return;
      var key = document.createElement('button');
      key.textContent = label;
      keyRow.appendChild(key);
    });
    var height = keyRow.offsetHeight;
    keyRow.textContent = '';
    kept.forEach(function (node) { keyRow.appendChild(node); });
    return height;
  }

  function longestKeys(labels) {
    LONGEST_KEY_ROW = labels.split('\n');
    keyRoom = { width: -1, height: 0 };
    fitPicture();
  }

  return { fitPicture: fitPicture, longestKeys: longestKeys };
};
