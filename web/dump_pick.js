// Picking the dump: its file input, the drop box and a drop anywhere on
// the page, the button that picks again, and the save link that behaves as
// a button does.
// Uses: romstretcherPage. Gives: nothing.
'use strict';
(() => {
  const page = romstretcherPage;
  const picker = document.getElementById('dump');
  const drop = document.getElementById('drop');
  const pickAgain = document.getElementById('pick-again');
  const save = document.getElementById('save');

  // Picking the same file again must fire change again: the input is
  // emptied as it opens its dialog. A dialog cancelled puts back the dump
  // that the page still holds.
  picker.addEventListener('click', () => { picker.value = ''; });
  picker.addEventListener('cancel', () => page.keepPick());
  picker.addEventListener('change', () => {
    if (picker.files.length > 0) page.takePick(picker.files[0]);
    else page.keepPick();
  });
  pickAgain.addEventListener('click', () => picker.click());
  // A tap on the drop box, the first thing a phone user tries, opens the
  // same dialog as the file input.
  drop.addEventListener('click', () => picker.click());
  // The save control is a link, so that "Save link as" and a middle click
  // work; Space activates it too, as it does a button, instead of
  // scrolling the page.
  save.addEventListener('keydown', (event) => {
    if (event.key === ' ') event.preventDefault();
  });
  save.addEventListener('keyup', (event) => {
    if (event.key === ' ') save.click();
  });
  // A double click saves once: its second click would start a second
  // download of the same image.
  save.addEventListener('click', (event) => {
    if (event.detail > 1) event.preventDefault();
  });
  // A dump dropped anywhere on the page is taken, rather than opened by
  // the browser in place of the page. A drag that carries no file, such as
  // text onto the name field, is left to the browser and keeps the dump.
  const carriesAFile = (event) => Array.from(event.dataTransfer?.types || []).includes('Files');
  for (const type of ['dragenter', 'dragover']) {
    document.addEventListener(type, (event) => {
      if (!carriesAFile(event)) return;
      event.preventDefault();
      drop.classList.add('over');
    });
  }
  document.addEventListener('dragleave', (event) => {
    if (!event.relatedTarget) drop.classList.remove('over');
  });
  document.addEventListener('drop', (event) => {
    if (!carriesAFile(event)) return;
    event.preventDefault();
    drop.classList.remove('over');
    const { files, items } = event.dataTransfer;
    if (files.length === 0) return;
    if (items?.[0]?.webkitGetAsEntry?.()?.isDirectory) {
      page.refuseFolder(files[0].name);
      return;
    }
    page.takeRead(files[0], files.length - 1);
  });
})();
