// Where the page says what happened: its status and note lines, and the
// focus moved to the control a person needs next, with what says why in
// view beside it.
// Uses: romstretcherWords. Gives: romstretcherView.
'use strict';
const romstretcherView = (() => {
  const { show } = romstretcherWords;
  const messages = document.getElementById('messages');
  const status = document.getElementById('status');

  const setText = (element, ...items) => {
    show(element, ...items);
    element.hidden = items.length === 0;
  };

  const setStatus = (failed, ...items) => {
    show(status, ...items);
    status.classList.toggle('failed', failed);
  };

  // Scrolls the window so that the elements are all in view, at any zoom;
  // where they cannot all be, the top of `first` comes first.
  const bringIntoView = (first, elements) => {
    const margin = 8;
    const boxes = elements.map((element) => element.getBoundingClientRect());
    const top = Math.min(...boxes.map((box) => box.top));
    const bottom = Math.max(...boxes.map((box) => box.bottom));
    if (bottom - top + 2 * margin > innerHeight) {
      scrollBy(0, first.getBoundingClientRect().top - margin);
    } else if (top < margin) {
      scrollBy(0, top - margin);
    } else if (bottom > innerHeight - margin) {
      scrollBy(0, bottom - innerHeight + margin);
    }
  };

  // Moves the focus to the control that the person needs next, so that a
  // keyboard or screen-reader user lands on it too, with what says why
  // (and any other choice given) in view beside it.
  // Where they cannot all be in view, the topmost comes first.
  const focusWithReason = (control, reason = messages, ...others) => {
    control.focus({ preventScroll: true });
    const elements = [reason, control, ...others];
    const topmost = elements.reduce((a, b) => (b.getBoundingClientRect().top < a.getBoundingClientRect().top ? b : a));
    bringIntoView(topmost, elements);
  };

  return { setText, setStatus, bringIntoView, focusWithReason };
})();
