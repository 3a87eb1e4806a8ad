// The result code at the end of a series, beside the picture with its QR code, so that a
// teacher's phone can read it off a tablet (joined with --pre-js after qrcode-generator's
// qrcode.js, bundled into the page when it is built). It goes with the screen it came with.
(function () {
  'use strict';
  var page = Module['page'];
  var TEXT = { resultCode: 'Codice del risultato:', resultCodeHint: '' };

  var panel = document.createElement('figure');
  panel.id = 'result-code';
  panel.hidden = true;
  // As wide as the code, or the column beside the picture: the code then breaks at a dash.
  panel.style.cssText = 'margin:6px auto;padding:8px;background:#fff;color:#000;text-align:center;' +
                        'font:16px monospace;width:max-content;max-width:100%;box-sizing:border-box';
  var picture = document.createElement('div');
  var caption = document.createElement('figcaption');
  panel.append(picture, caption);
  document.getElementById('controls').prepend(panel);
  var code = '';

  function show() {
    caption.textContent = TEXT.resultCode + ' ' + code;
    panel.hidden = code === '';
    page.fitPicture();
  }
  page.onTexts(function (text) {
    TEXT.resultCode = text.resultCode;
    if (code !== '') show();
  });
  (Module['seriesListeners'] = Module['seriesListeners'] || []).push(function (p) {
    if (p.code === undefined || p.code === code) return;
    code = p.code;
    var qr = qrcode(0, 'M');  // the smallest version that holds it, with room for a smudge
    qr.addData(code, 'Alphanumeric');
    qr.make();
    picture.innerHTML = qr.createSvgTag({ cellSize: 4, margin: 4, scalable: true });
    picture.firstChild.setAttribute('role', 'img');
    picture.firstChild.setAttribute('aria-label', code);
    picture.firstChild.style.width = '160px';
    picture.firstChild.style.maxWidth = '100%';
    show();
  });
  // The end's screen left (another series, or back to the motion): the code goes with it.
  page.listeners.offered.push(function () {
    if (code === '' || panel.hidden) return;
    code = '';
    panel.hidden = true;
    page.fitPicture();
  });
})();
