// What the programmer's part of the page shows: its lines (the link, the
// chip, the step and a note), the list of the swap's steps, whether this
// browser reaches a programmer, a read's save link and progress, and the
// words for the chip and for each fault.
// Uses: romstretcherPage, SwapFaults, SpiNor. Gives: romstretcherProgrammerView.
'use strict';
const romstretcherProgrammerView = (() => {
  const { phrase, show, bytesOf } = romstretcherPage;
  // How long the speed is measured over before a time left is given.
  const MEASURE_BEFORE_ESTIMATE_MS = 1000;
  // The swap's steps, in order, as the list of steps shows them.
  const STEPS = ['connect', 'read', 'swap', 'write'];
  const element = (id) => document.getElementById(id);
  const unavailable = element('programmer-unavailable');
  const connectRow = element('connect-row');
  const connectCh341a = element('connect-ch341a');
  const connectSerprog = element('connect-serprog');
  const stepsList = element('swap-steps');
  const stepLine = element('step');
  const stepNote = element('step-note');
  const progressRow = element('progress-row');
  const progress = element('progress');
  const progressText = element('progress-text');
  const readsList = element('chip-reads');

  const say = (line, failed, ...items) => {
    show(line, ...items);
    line.hidden = items.length === 0;
    line.classList.toggle('failed', failed);
  };
  const sayStep = (failed, ...items) => say(stepLine, failed, ...items);
  const sayNote = (...items) => say(stepNote, false, ...items);

  // The list of steps: those done, and the one to do now.
  const stepItems = new Map(STEPS.map((name) => [name, stepsList.querySelector(`[data-step="${name}"]`)]));
  const showSteps = (current) => {
    const at = current === 'finished' ? STEPS.length : STEPS.indexOf(current);
    for (const [i, name] of STEPS.entries()) {
      const item = stepItems.get(name);
      const done = i < at;
      item.classList.toggle('done', done);
      if (i === at) item.setAttribute('aria-current', 'step');
      else item.removeAttribute('aria-current');
      show(item.querySelector('.step-done'), ...(done ? [phrase('stepDone')] : []));
    }
    stepsList.hidden = false;
  };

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
    stepsList.hidden = true;
    say(unavailable, false, phrase(window.isSecureContext ? 'programmerNeedsChromium' : 'programmerNeedsSecureContext'));
  };

  // The system the page runs on, for the words of its set-up.
  const system = () => {
    const platform = navigator.userAgentData?.platform || navigator.platform || '';
    if (/win/iu.test(platform)) return 'windows';
    if (/linux/iu.test(platform) && !/cros|android/iu.test(`${platform} ${navigator.userAgent}`)) return 'linux';
    return 'other';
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

  // The chip's first sentence: its ID, the parts that answer so, and its
  // size where the page can tell it.
  const chipWords = (identity) => {
    const params = { id: identity.id, ...(identity.family ? { chip: identity.family.parts } : {}) };
    if (identity.size) return phrase(identity.family ? 'chipFound' : 'chipUnknown', { ...params, size: bytesOf(identity.size) });
    if (identity.family) return phrase('chipFoundNoSize', params);
    return phrase(identity.sizes ? 'chipUnknownId' : 'chipUnknownSize', params);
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
  // Faults that no replug mends: the system's, another program's, or a
  // board that cannot do the job; each with its own words.
  const SET_UP = {
    denied: () => (system() === 'linux' ? 'deniedOnLinux' : system() === 'windows' ? 'deniedOnWindows' : 'denied'),
    claimed: () => 'interfaceClaimed',
    portUnavailable: () => (system() === 'linux' ? 'portUnavailableOnLinux' : 'portUnavailable'),
    notSerprog: () => 'notSerprog',
    notSpi: () => 'notSpi',
  };
  const CHIP_REFUSES = {
    writeNotEnabled: 'writeNotEnabled',
    writeDidNotStick: 'firstBlockDiffers',
  };
  // What the chip on the clip is, in words, and whether the job can go on
  // with it: not with no chip, a 1.8 V one on a CH341A, or one whose size
  // the page cannot tell, which it neither reads nor writes.
  const identityWords = (identity, onCh341a) => {
    if (identity.absent) {
      return { items: [phrase(identity.absent === 'ff' ? 'noChipAnswers' : 'chipDataLow', { id: identity.id })], usable: false };
    }
    const items = [chipWords(identity)];
    if (identity.family?.shared) items.push(phrase('chipShared'));
    if (identity.lowVoltage && onCh341a) return { items: [...items, phrase('lowVoltageOnCh341a')], usable: false };
    if (identity.lowVoltage) items.push(phrase('lowVoltage'));
    if (!identity.size) {
      items.push(identity.sizes ?
        phrase('sizesDisagree', { idSize: bytesOf(identity.sizes.fromId), sfdpSize: bytesOf(identity.sizes.sfdp) }) :
        phrase('sizeUnknown'));
      return { items, usable: false };
    }
    return { items, usable: true };
  };

  // The image on offer, said in words: which file, and the chip it was
  // read from, where the page read it (`source`: the image, the chip's ID
  // and when).
  const imageSourceWords = (offered, source) => {
    if (!offered) return [];
    if (source?.image === offered) {
      return [phrase('imageFromChip', { image: offered.name, id: source.id, time: { time: source.time } })];
    }
    return [phrase('imageFromFile', { image: offered.name, dump: offered.dump })];
  };

  // What a chip's unprotect did, in words: why it cannot be written, or
  // the protection that was cleared.
  const protectionWords = ({ before, cleared, complement, blockLocks }) => {
    const protection = { value: `0x${SpiNor.hexByte(before)}` };
    if (!cleared) {
      return { locked: phrase(complement?.locked || blockLocks?.locked ? 'complementLocked' : 'protectionLocked', protection) };
    }
    const words = [];
    if (before & SpiNor.BLOCK_PROTECT_BITS) words.push(phrase('protectionCleared', protection));
    if (complement) words.push(phrase('complementCleared', { value: `0x${SpiNor.hexByte(complement.before)}` }));
    if (blockLocks) words.push(phrase('blockLocksCleared', { value: `0x${SpiNor.hexByte(blockLocks.before)}` }));
    return { locked: null, cleared: words };
  };

  // The words for a fault, by its kind and the step it came in, and
  // whether the link is dropped after it (false: the set-up is undone;
  // true: the steps stay, for the programmer found again; null: kept).
  const faultWords = (error, stage) => {
    const kind = error?.kind;
    if (kind === 'cancelled') return { items: [phrase('writeCancelled')], drop: null };
    if (kind === 'busy') return { items: [phrase(stage === 'unprotecting' ? 'busyStatusWrite' : 'busyWhileWriting')], drop: null };
    if (kind in CHIP_REFUSES) return { items: [phrase(CHIP_REFUSES[kind])], drop: null };
    if (kind in SET_UP) return { items: [phrase(SET_UP[kind]())], drop: false };
    if (kind === 'refused') return { items: [phrase('boardRefused')], drop: true };
    if (SwapFaults.isLinkFault(error)) return { items: [phrase(LINK_LOST[stage] || 'lostWhileIdentifying')], drop: true };
    return { items: [phrase('pageFailed')], note: { asItIs: String(error).split('\n')[0] }, drop: null };
  };

  return {
    say, sayStep, sayNote, showSteps, showAvailability, offerRead, showProgress, hideProgress, identityWords,
    imageSourceWords, protectionWords, faultWords,
  };
})();
