// The programmer's part of the page: connecting a CH341A or a serprog
// board, then the swap step by step (read the old chip twice, widen, swap,
// write the new chip, read it back), with each step's words, progress and
// faults. The reads and the image stay on offer whatever happens. A
// programmer unplugged and plugged in again, as the swap asks, is found
// again without the chooser.
// Uses: romstretcherPage, Ch341aTransport, SerprogTransport, SpiNor, Swap,
//   romstretcherProgrammerView. Gives: nothing.
'use strict';
(() => {
  const page = romstretcherPage;
  const { phrase, bytesOf } = page;
  const { say, sayStep, sayNote, showSteps, showAvailability, offerRead, showProgress, hideProgress, identityWords,
    imageSourceWords, protectionWords, faultWords } = romstretcherProgrammerView;
  const READ_NAMES = ['old-chip-read-1.bin', 'old-chip-read-2.bin'];
  const READ_BACK_NAME = 'new-chip-read-back.bin';
  // The old chip's first bytes, which the image starts with too: a chip
  // that does not start with them is not the one the image was made of.
  const HEAD_BYTES = 4096;
  // A read that the line's own rate keeps longer than this is announced
  // with the time it will take.
  const LONG_READ_SECONDS = 60;

  const element = (id) => document.getElementById(id);
  const connectRow = element('connect-row');
  const connectCh341a = element('connect-ch341a');
  const connectSerprog = element('connect-serprog');
  const linkLine = element('link-state');
  const chipLine = element('chip');
  const stepLine = element('step');
  const readOld = element('read-old');
  const writeNew = element('write-new');
  const writeAnyway = element('write-anyway');
  const cancelWrite = element('cancel-write');
  const programmerMessages = element('programmer-messages');
  const stepButtons = [connectCh341a, connectSerprog, readOld, writeNew, writeAnyway];

  const PROGRAMMERS = {
    ch341a: { api: () => navigator.usb, Transport: Ch341aTransport.Transport, button: connectCh341a },
    serprog: { api: () => navigator.serial, Transport: SerprogTransport.Transport, button: connectSerprog },
  };

  let programmer = null;
  let transport = null;
  // The device or port last connected, to find it again once it is back.
  let lastDevice = null;
  let chip = null;
  // The old chip as read: who it is, and its first read.
  let old = null;
  // Where the image on offer came from, where the page read it: the old
  // chip's ID, the read's name and when.
  let imageSource = null;
  // The image on offer where it belongs to another old chip than the one
  // read or connected last: not written unless the person says so.
  let doubtedImage = null;
  let busy = false;
  let cancelRequested = false;
  // The step going on, which says what the chip holds when it fails.
  let stage = null;

  const readWhole = async (key, size) => {
    const update = showProgress(key, size);
    try {
      return await chip.read(0, size, update);
    } finally {
      hideProgress();
    }
  };

  // What the chip on the clip is, said in words; null where the job
  // cannot go on with it.
  const identify = async () => {
    stage = 'identifying';
    const identity = await chip.identify();
    const { items, usable } = identityWords(identity, programmer === PROGRAMMERS.ch341a);
    say(chipLine, !usable, ...items);
    return usable ? identity : null;
  };

  const setBusy = (value) => {
    busy = value;
    for (const button of stepButtons) button.disabled = value;
  };

  // The link closed. After a fault of the link, the steps stay on offer:
  // the next press finds the programmer again once it is back. After one
  // of the set-up, nothing is connected.
  const dropTransport = async (keepSteps) => {
    const ended = transport;
    transport = null;
    chip = null;
    writeAnyway.hidden = true;
    if (!keepSteps) {
      readOld.hidden = true;
      writeNew.hidden = true;
    }
    if (ended) await ended.close();
  };

  const sayLink = (key) => say(linkLine, key === 'programmerGone', ...(key ? [phrase(key)] : []));

  // The browser says when a device goes and when one comes back: the one
  // in use is dropped at once, and one of the same IDs that comes back is
  // the one the next step opens.
  const watchDevices = () => {
    for (const chosen of Object.values(PROGRAMMERS)) {
      const api = chosen.api();
      if (!api?.addEventListener) continue;
      api.addEventListener('disconnect', (event) => {
        if (programmer !== chosen || chosen.Transport.deviceOf(event) !== lastDevice) return;
        sayLink('programmerGone');
        // A step going on meets the loss itself, and says what it left.
        if (!busy) dropTransport(true);
      });
      api.addEventListener('connect', (event) => {
        const device = chosen.Transport.deviceOf(event);
        if (programmer !== chosen || transport || !chosen.Transport.sameKind(device, lastDevice)) return;
        lastDevice = device;
        sayLink('programmerBack');
      });
    }
  };

  const report = async (error) => {
    hideProgress();
    cancelWrite.hidden = true;
    const { items, note, drop } = faultWords(error, stage);
    sayStep(true, ...items);
    if (note) sayNote(note);
    if (drop !== null) await dropTransport(drop);
  };

  // One step at a time: a click while a step goes on does nothing.
  // aria-busy tells assistive technology, and the page's tests, that the
  // step's words are not final yet.
  const step = (action) => async (event) => {
    if (busy) return;
    setBusy(true);
    programmerMessages.setAttribute('aria-busy', 'true');
    sayNote();
    try {
      await action(event);
    } catch (error) {
      await report(error);
    } finally {
      stage = null;
      setBusy(false);
      programmerMessages.setAttribute('aria-busy', 'false');
    }
  };

  const openTransport = async (device) => {
    stage = 'identifying';
    lastDevice = device;
    const opened = new programmer.Transport(device);
    await opened.open();
    transport = opened;
    chip = new SpiNor.Chip(transport);
    sayLink();
  };

  const imageWords = () => imageSourceWords(page.offeredImage(), imageSource);

  // A 4 MiB chip on the clip that does not start as the image on offer
  // does: the image is most likely another device's.
  const doubtImageFor = async (identity) => {
    const offered = page.offeredImage();
    if (!offered || identity.size !== Swap.OLD_SIZE || doubtedImage === offered) return;
    const head = await chip.read(0, HEAD_BYTES);
    if (Swap.differencesOf(head, offered.bytes.subarray(0, HEAD_BYTES)).count > 0) doubtedImage = offered;
  };

  const connect = (kind) => step(async () => {
    const chosen = PROGRAMMERS[kind];
    let device;
    try {
      device = await chosen.Transport.request(chosen.api());
    } catch {
      // The chooser closed without a device.
      sayStep(false, phrase('noProgrammerChosen'));
      return;
    }
    await dropTransport(false);
    programmer = chosen;
    await openTransport(device);
    const identity = await identify();
    sayStep(false, ...(identity ? [phrase('connected')] : []));
    if (!identity) return;
    await doubtImageFor(identity);
    readOld.hidden = false;
    writeNew.hidden = false;
    const writing = identity.size === Swap.NEW_SIZE && page.offeredImage();
    showSteps(writing ? 'write' : 'read');
    if (writing) sayNote(...imageWords());
    else sayReadTime();
    page.focusWithReason(writing ? writeNew : readOld, chipLine);
  });

  // The chip on the clip, again: the programmer may have been unplugged to
  // power it off, and is found again where the browser still allows it.
  const reconnect = async () => {
    if (transport) return true;
    const device = programmer && await programmer.Transport.allowed(programmer.api(), lastDevice);
    if (!device) {
      sayStep(true, phrase('connectAgain'));
      return false;
    }
    await openTransport(device);
    return true;
  };

  // Where the line keeps a read long, the time it will take.
  const sayReadTime = () => {
    const seconds = transport.lineSeconds?.(Swap.OLD_SIZE) ?? 0;
    if (seconds > LONG_READ_SECONDS) sayNote(phrase('slowLine', { baud: transport.rate, left: { seconds } }));
  };

  const readOldChip = step(async () => {
    if (!await reconnect()) return;
    writeAnyway.hidden = true;
    const identity = await identify();
    if (!identity) return;
    if (identity.size !== Swap.OLD_SIZE) {
      sayStep(true, phrase('notTheOldSize', { size: bytesOf(identity.size), dumpSize: bytesOf(Swap.OLD_SIZE) }));
      return;
    }
    showSteps('read');
    // Whatever these reads come to, the image made before them is of
    // another read: it is not written unasked.
    if (page.offeredImage()) doubtedImage = page.offeredImage();
    sayReadTime();
    stage = 'readingOld';
    const reads = [];
    for (const [i, key] of ['readingFirst', 'readingSecond'].entries()) {
      sayStep(false, phrase(key === 'readingFirst' ? 'readingOldFirst' : 'readingOldSecond'));
      const bytes = await readWhole(key, Swap.OLD_SIZE);
      reads.push({ bytes, file: offerRead(element(`save-read-${i + 1}`), READ_NAMES[i], bytes) });
    }
    stage = null;
    old = { identity, read: reads[0].bytes };
    page.setSecondRead(reads[1].file);
    const { count } = Swap.differencesOf(reads[0].bytes, reads[1].bytes);
    if (count > 0) {
      // Reads that differ are compared on the page, and neither is widened.
      page.holdRead(reads[0].file);
      await page.compareSecondRead();
      sayStep(true, phrase('readsDiffer', { count }));
      page.focusWithReason(readOld, stepLine);
      return;
    }
    sayStep(false, phrase('readsAgree'));
    await page.takeRead(reads[0].file);
    await page.compareSecondRead();
    if (!page.offeredImage()) {
      sayStep(true, phrase('readsAgreeNoImage'));
      return;
    }
    imageSource = { image: page.offeredImage(), id: identity.id, time: Date.now() };
    showSteps('swap');
    sayStep(false, phrase('swapNow'), phrase('thenWrite'));
    sayNote(...imageWords());
    page.focusWithReason(writeNew, stepLine);
  });

  const writeNewChip = (doubtedImageAllowed) => step(async () => {
    const offered = page.offeredImage();
    if (!offered) {
      sayStep(true, phrase('noImageToWrite'));
      return;
    }
    // The image as it is now: the page's own image buffer is written again
    // by any later widening.
    const written = { name: offered.name, bytes: offered.bytes.slice() };
    const image = written.bytes;
    if (!await reconnect()) return;
    writeAnyway.hidden = true;
    const identity = await identify();
    if (!identity) return;
    if (await Swap.isTheOldChip(chip, identity, old)) {
      sayStep(true, phrase('notSwapped'));
      return;
    }
    if (identity.size !== Swap.NEW_SIZE) {
      await doubtImageFor(identity);
      sayStep(true, phrase('newChipOtherSize', { size: bytesOf(identity.size), referenceSize: bytesOf(image.length) }));
      return;
    }
    if (doubtedImage === offered && !doubtedImageAllowed) {
      sayStep(true, phrase('imageOfAnotherChip', { image: offered.name }));
      writeAnyway.hidden = false;
      page.focusWithReason(writeAnyway, stepLine);
      return;
    }
    showSteps('write');
    stage = 'unprotecting';
    const notes = imageWords();
    const { locked, cleared } = protectionWords(await chip.unprotect(identity.family));
    if (locked) {
      sayStep(true, locked);
      return;
    }
    notes.push(...cleared);
    sayNote(...notes);
    stage = 'writing';
    cancelRequested = false;
    cancelWrite.hidden = false;
    sayStep(false, phrase('writingNew'));
    const update = showProgress('writing', image.length);
    await Swap.writeImage(chip, image, update, () => cancelRequested);
    cancelWrite.hidden = true;
    hideProgress();
    stage = 'verifying';
    sayStep(false, phrase('verifyingNew'));
    const readBack = await readWhole('verifying', image.length);
    stage = null;
    const file = offerRead(element('save-read-back'), READ_BACK_NAME, readBack);
    await page.compareReadBack(file, written);
    const { count, first } = Swap.differencesOf(image, readBack);
    if (count === 0) {
      showSteps('finished');
      sayStep(false, phrase('writtenAndVerified', { size: bytesOf(image.length) }));
    } else {
      sayStep(true, phrase('verifyDiffers', { count, offset: page.offsetOf(first) }));
    }
    page.focusWithReason(element('save-read-back'), stepLine);
  });

  showAvailability();
  // The steps are shown wherever a programmer can be connected.
  if (!connectRow.hidden) showSteps('connect');
  watchDevices();
  connectCh341a.addEventListener('click', connect('ch341a'));
  connectSerprog.addEventListener('click', connect('serprog'));
  readOld.addEventListener('click', readOldChip);
  writeNew.addEventListener('click', writeNewChip(false));
  writeAnyway.addEventListener('click', writeNewChip(true));
  cancelWrite.addEventListener('click', () => { cancelRequested = true; });
})();
