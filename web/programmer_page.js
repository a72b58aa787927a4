// The programmer's part of the page: connecting a CH341A or a serprog
// board, then the swap step by step (read the old chip twice, widen, swap,
// write the new chip, read it back), with each step's words, progress and
// faults. The reads and the image stay on offer whatever happens.
'use strict';
(() => {
  const page = romstretcherPage;
  const { phrase, show, bytesOf } = page;
  const READ_NAMES = ['old-chip-read-1.bin', 'old-chip-read-2.bin'];
  const READ_BACK_NAME = 'new-chip-read-back.bin';
  // How long the speed is measured over before a time left is given.
  const MEASURE_BEFORE_ESTIMATE_MS = 1000;

  const element = (id) => document.getElementById(id);
  const unavailable = element('programmer-unavailable');
  const connectRow = element('connect-row');
  const connectCh341a = element('connect-ch341a');
  const connectSerprog = element('connect-serprog');
  const chipLine = element('chip');
  const stepLine = element('step');
  const stepNote = element('step-note');
  const progressRow = element('progress-row');
  const progress = element('progress');
  const progressText = element('progress-text');
  const readOld = element('read-old');
  const writeNew = element('write-new');
  const writeAnyway = element('write-anyway');
  const cancelWrite = element('cancel-write');
  const readsList = element('chip-reads');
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
  let busy = false;
  let cancelRequested = false;
  // The step going on, which says what the chip holds when it fails.
  let stage = null;

  const say = (line, failed, ...items) => {
    show(line, ...items);
    line.hidden = items.length === 0;
    line.classList.toggle('failed', failed);
  };
  const sayStep = (failed, ...items) => say(stepLine, failed, ...items);
  const sayNote = (...items) => say(stepNote, false, ...items);

  // A browser without WebUSB or Web Serial, or a page that is not in a
  // secure context, which has neither: one sentence says which, and what
  // works instead. The file route below is unchanged.
  const showAvailability = () => {
    const ch341a = Boolean(navigator.usb);
    const serprog = Boolean(navigator.serial);
    connectCh341a.hidden = !ch341a;
    connectSerprog.hidden = !serprog;
    if (ch341a && serprog) return;
    if (ch341a || serprog) {
      // Firefox has Web Serial without WebUSB.
      say(unavailable, false, phrase(ch341a ? 'programmerLacksWebSerial' : 'programmerLacksWebUsb'));
      return;
    }
    connectRow.hidden = true;
    say(unavailable, false, phrase(window.isSecureContext ? 'programmerNeedsChromium' : 'programmerNeedsSecureContext'));
  };

  // A save link for bytes read from a chip, shown the moment they are
  // complete.
  const offerRead = (link, name, bytes) => {
    const file = new File([bytes], name, { type: 'application/octet-stream' });
    if (link.href) URL.revokeObjectURL(link.href);
    link.href = URL.createObjectURL(file);
    link.download = name;
    show(link, phrase('save', { name }));
    link.parentElement.hidden = false;
    readsList.hidden = false;
    return file;
  };

  const showProgress = (key, size) => {
    const started = performance.now();
    progress.value = 0;
    progressRow.hidden = false;
    const update = (done) => {
      const elapsed = performance.now() - started;
      progress.value = done / size;
      const params = { done: bytesOf(done), total: bytesOf(size) };
      if (elapsed >= MEASURE_BEFORE_ESTIMATE_MS && done > 0) {
        const perSecond = (done * 1000) / elapsed;
        show(progressText, phrase(key, { ...params, rate: { bytesPerSecond: perSecond },
          left: { seconds: (size - done) / perSecond } }));
      } else {
        show(progressText, phrase(`${key}Starting`, params));
      }
    };
    update(0);
    return update;
  };
  const hideProgress = () => { progressRow.hidden = true; };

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
    if (identity.absent) {
      say(chipLine, true, phrase(identity.absent === 'ff' ? 'noChipAnswers' : 'chipDataLow', { id: identity.id }));
      return null;
    }
    const size = identity.size ? bytesOf(identity.size) : null;
    const found = identity.family ?
      phrase('chipFound', { id: identity.id, chip: identity.family.parts, size }) :
      phrase(size ? 'chipUnknown' : 'chipUnknownSize', { id: identity.id, ...(size ? { size } : {}) });
    const items = [found];
    if (identity.family?.shared) items.push(phrase('chipShared'));
    if (identity.lowVoltage && programmer === PROGRAMMERS.ch341a) {
      items.push(phrase('lowVoltageOnCh341a'));
      say(chipLine, true, ...items);
      return null;
    }
    if (identity.lowVoltage) items.push(phrase('lowVoltage'));
    say(chipLine, false, ...items);
    return identity;
  };

  const setBusy = (value) => {
    busy = value;
    for (const button of stepButtons) button.disabled = value;
  };

  const dropTransport = async () => {
    const ended = transport;
    transport = null;
    chip = null;
    readOld.hidden = true;
    writeNew.hidden = true;
    writeAnyway.hidden = true;
    if (ended) await ended.close();
  };

  // What a fault leaves on the chips, and the step to take, by the step
  // it came in.
  const LINK_LOST = {
    identifying: 'lostWhileIdentifying',
    readingOld: 'lostWhileReadingOld',
    // Only the protection may have changed yet; the advice is the same.
    unprotecting: 'lostWhileWriting',
    writing: 'lostWhileWriting',
    verifying: 'lostWhileVerifying',
  };
  const report = async (error) => {
    hideProgress();
    cancelWrite.hidden = true;
    if (error?.kind === 'cancelled') {
      sayStep(true, phrase('writeCancelled'));
    } else if (error?.kind === 'busy') {
      sayStep(true, phrase(stage === 'unprotecting' ? 'busyStatusWrite' : 'busyWhileWriting'));
    } else if (error?.kind in { unplugged: 1, failed: 1, timeout: 1 }) {
      sayStep(true, phrase(LINK_LOST[stage] || 'lostWhileIdentifying'));
      await dropTransport();
    } else {
      sayStep(true, phrase('pageFailed'));
      sayNote({ asItIs: String(error).split('\n')[0] });
    }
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
    await dropTransport();
    programmer = chosen;
    lastDevice = device;
    stage = 'identifying';
    const opened = new chosen.Transport(device);
    await opened.open();
    transport = opened;
    chip = new SpiNor.Chip(transport);
    const identity = await identify();
    sayStep(false, ...(identity ? [phrase('connected')] : []));
    if (!identity) return;
    readOld.hidden = false;
    writeNew.hidden = false;
    page.focusWithReason(identity.size === Swap.NEW_SIZE && page.offeredImage() ? writeNew : readOld, chipLine);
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
    stage = 'identifying';
    lastDevice = device;
    const opened = new programmer.Transport(device);
    await opened.open();
    transport = opened;
    chip = new SpiNor.Chip(transport);
    return true;
  };

  const readOldChip = step(async () => {
    if (!await reconnect()) return;
    writeAnyway.hidden = true;
    const identity = await identify();
    if (!identity) return;
    if (identity.size !== Swap.OLD_SIZE) {
      sayStep(true, phrase('notTheOldSize', { size: bytesOf(identity.size ?? 0), dumpSize: bytesOf(Swap.OLD_SIZE) }));
      return;
    }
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
    sayStep(false, phrase('swapNow'), phrase('thenWrite'));
    page.focusWithReason(writeNew, stepLine);
  });

  const writeNewChip = (sameChipAllowed) => step(async () => {
    const offered = page.offeredImage();
    if (!offered) {
      sayStep(true, phrase('noImageToWrite'));
      return;
    }
    // The image as it is now: the page's own image buffer is written again
    // by any later widening.
    const image = offered.bytes.slice();
    if (!await reconnect()) return;
    writeAnyway.hidden = true;
    const identity = await identify();
    if (!identity) return;
    if (!sameChipAllowed && await Swap.isTheOldChip(chip, identity, old)) {
      sayStep(true, phrase('notSwapped'));
      writeAnyway.hidden = false;
      page.focusWithReason(writeAnyway, stepLine);
      return;
    }
    if (identity.size !== Swap.NEW_SIZE) {
      sayStep(true, phrase('newChipOtherSize', { size: bytesOf(identity.size ?? 0), referenceSize: bytesOf(image.length) }));
      return;
    }
    stage = 'unprotecting';
    const { before, cleared } = await chip.unprotect();
    const protection = { value: `0x${SpiNor.hexByte(before)}` };
    if (!cleared) {
      sayStep(true, phrase('protectionLocked', protection));
      return;
    }
    if (before & SpiNor.BLOCK_PROTECT_BITS) sayNote(phrase('protectionCleared', protection));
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
    await page.compareReadBack(file);
    const { count, first } = Swap.differencesOf(image, readBack);
    if (count === 0) {
      sayStep(false, phrase('writtenAndVerified', { size: bytesOf(image.length) }));
    } else {
      sayStep(true, phrase('verifyDiffers', { count, offset: page.offsetOf(first) }));
    }
    page.focusWithReason(element('save-read-back'), stepLine);
  });

  showAvailability();
  connectCh341a.addEventListener('click', connect('ch341a'));
  connectSerprog.addEventListener('click', connect('serprog'));
  readOld.addEventListener('click', readOldChip);
  writeNew.addEventListener('click', writeNewChip(false));
  writeAnyway.addEventListener('click', writeNewChip(true));
  cancelWrite.addEventListener('click', () => { cancelRequested = true; });
})();
