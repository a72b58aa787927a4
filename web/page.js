// The page around the tool: it hands the dump to the tool's own main, in
// the module's in-memory file system, and offers what the tool wrote, in
// the reader's words (words.js), with the compares (compare.js) of a second
// read and a read-back. What it returns is what the programmer's part of
// the page (programmer_page.js) lays out beside it.
'use strict';
const romstretcherPage = (() => {
  // Only this much of a dump is ever read; the tool uses no more.
  const DUMP_SIZE = 4 * 1024 * 1024;
  // What the tool writes; a file of this size is most likely one of its
  // images, picked again by mistake.
  const IMAGE_SIZE = 16 * 1024 * 1024;
  // The tool cuts a dump's name this many bytes from its end.
  const EXTENSION_BYTES = 4;
  // The run's own folder: the file system's root holds tmp, home, dev and
  // proc, which a dump's name could collide with.
  const RUN_FOLDER = '/run';
  // Chromium cancels, without a word, a download whose name is longer.
  const LONGEST_SAVE_NAME_BYTES = 244;
  // A longer file is not read whole just to show its checksum.
  const LONGEST_HASHED_DUMP = 64 * 1024 * 1024;
  // The image's layout, as the tool writes it: the dump's head stays, a gap
  // of zeros follows, and the dump's last 64 KiB end the image.
  const HEAD_SIZE = 0x3f0000;
  const TAIL_SIZE = 0x10000;
  const GAP_END = IMAGE_SIZE - TAIL_SIZE;
  // Where a difference falls, by offset, in the dump and in the image, and
  // the sentence that says so.
  const DUMP_REGIONS = [
    { end: HEAD_SIZE, text: 'firstInHead' },
    { end: DUMP_SIZE, text: 'firstInDumpTail' },
    { end: Infinity, text: 'firstPastDump' },
  ];
  const IMAGE_REGIONS = [
    { end: HEAD_SIZE, text: 'firstInHead' },
    { end: GAP_END, text: 'firstInGap' },
    { end: IMAGE_SIZE, text: 'firstInImageTail' },
    { end: Infinity, text: 'firstPastImage' },
  ];
  // The parts of each picture, by the bytes that each stands for: a mark
  // is drawn inside the part that holds its bytes, whatever width the
  // layout gives that part.
  const DUMP_PARTS = [
    { part: 'head', start: 0, end: HEAD_SIZE },
    { part: 'tail', start: HEAD_SIZE, end: DUMP_SIZE },
  ];
  const IMAGE_PARTS = [
    { part: 'head', start: 0, end: HEAD_SIZE },
    { part: 'gap', start: HEAD_SIZE, end: GAP_END },
    { part: 'tail', start: GAP_END, end: IMAGE_SIZE },
  ];
  // A smaller chip read as a bigger one answers again from its start: its
  // contents repeat every chip size.
  const SMALLER_CHIP_SIZES = [1024 * 1024, 2 * 1024 * 1024];
  // Browsers change these in a download's name (the file systems of
  // Windows and macOS hold none of them, and the direction controls would
  // show the name as another), and take off a leading dot.
  const CONTROLS = /[\u0000-\u001f\u007f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/u;
  const LETTERS_BROWSERS_REPLACE = new RegExp(`[\\\\:*?"<>|]|${CONTROLS.source}`, 'u');
  // The tool's texts, from the table it prints them from; put in when the
  // page is assembled.
  const MESSAGES = JSON.parse('@MESSAGES@');
  const PREMATURE_END = MESSAGES.PREMATURE_END_MESSAGE;
  const NAME_TOO_SHORT = MESSAGES.NAME_TOO_SHORT_MESSAGE;

  const form = document.getElementById('widen-form');
  const picker = document.getElementById('dump');
  const picked = document.getElementById('picked');
  const drop = document.getElementById('drop');
  const outputField = document.getElementById('output-name');
  const messages = document.getElementById('messages');
  const note = document.getElementById('note');
  const status = document.getElementById('status');
  const result = document.getElementById('result');
  const save = document.getElementById('save');
  const technical = document.getElementById('technical');
  const confirmRow = document.getElementById('confirm');
  const confirmLonger = document.getElementById('confirm-longer');
  const againRow = document.getElementById('again');
  const pickAgain = document.getElementById('pick-again');
  const secondReadPicker = document.getElementById('second-read');
  const readBackPicker = document.getElementById('read-back');

  let dump = null;
  // The first 4 MiB of the pick as first read, to tell a file that changed
  // on disk since: WebKit reads such a file as zeros past its old end,
  // without a word.
  let firstRead = { file: null, bytes: null };
  // The longer file whose first 4 MiB the person has said are the dump.
  let confirmedLonger = null;
  // The dump that looks like a failed read, which the person has said to
  // widen all the same.
  let confirmedSuspect = null;
  // What the confirm button would confirm: 'longer' or 'suspect'.
  let question = null;
  // The image on offer, for the read-back's compare: its name and bytes.
  let offered = null;
  let imageUrl = null;
  // Each run has a number; one that a newer run has replaced changes
  // nothing on the page any more.
  let latestRun = 0;

  // --- Words -----------------------------------------------------------

  const { phrase, asItIs, bytesOf, quoted, named, show } = romstretcherWords;

  const setText = (element, ...items) => {
    show(element, ...items);
    element.hidden = items.length === 0;
  };

  const setStatus = (failed, ...items) => {
    show(status, ...items);
    status.classList.toggle('failed', failed);
  };

  const withdrawImage = () => {
    offered = null;
    result.hidden = true;
    save.removeAttribute('href');
    save.removeAttribute('download');
    if (imageUrl) URL.revokeObjectURL(imageUrl);
    imageUrl = null;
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

  // The tool counts bytes of UTF-8; a cut before a continuation byte would
  // split a letter and give a name that is not text.
  const cutSplitsALetter = (name) => {
    const bytes = new TextEncoder().encode(name);
    return bytes.length >= EXTENSION_BYTES && (bytes[bytes.length - EXTENSION_BYTES] & 0xc0) === 0x80;
  };

  // Why a browser would not save an image under this name as it stands:
  // '' when it would; else the phrase that says why.
  const unsavable = (name) => {
    const length = new TextEncoder().encode(name).length;
    const why = (key, params = {}) => phrase(key, { name: named(name), ...params });
    if (length > LONGEST_SAVE_NAME_BYTES) {
      return why('nameTooLong', { size: bytesOf(length), most: LONGEST_SAVE_NAME_BYTES });
    }
    if (name.includes('/')) return why('nameHoldsSlash');
    if (name.trim() !== name || name.trim() === '') return why('nameHasEdgeSpaces');
    if (name.startsWith('.')) return why('nameBeginsWithDot');
    if (name.endsWith('.')) return why('nameEndsWithDot');
    const letter = name.match(LETTERS_BROWSERS_REPLACE);
    if (letter) {
      const code = letter[0].codePointAt(0);
      return CONTROLS.test(letter[0]) ?
        why('nameHoldsControl', { code: `U+${code.toString(16).toUpperCase().padStart(4, '0')}` }) :
        why('nameHoldsLetter', { letter: quoted(letter[0]) });
    }
    return '';
  };

  // A turn of the event loop, so that what was changed paints and the page
  // answers the person before long work goes on. A message, not a timer:
  // browsers hold nested timers back by 4 ms each.
  const turns = new MessageChannel();
  const waitingForTurn = [];
  turns.port1.onmessage = () => waitingForTurn.shift()();
  const pause = () => new Promise((resolve) => {
    waitingForTurn.push(resolve);
    turns.port2.postMessage(null);
  });
  // The next frame's paint, then a turn: work started after it runs with
  // what was shown before it already on the screen. A hidden page paints
  // no frames and waits for none.
  const afterPaint = () => new Promise((resolve) => {
    if (document.visibilityState !== 'visible') {
      setTimeout(resolve, 0);
      return;
    }
    requestAnimationFrame(() => { setTimeout(resolve, 0); });
  });

  // The browser's own digest where it offers one; over plain http from a
  // name that is not the machine's own it offers none, and the page's own
  // routine (sha256.js) computes it, in steps.
  const sha256 = async (bytes) => {
    if (!globalThis.crypto?.subtle) return sha256Hex(ArrayBuffer.isView(bytes) ? bytes : new Uint8Array(bytes), pause);
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
  };

  // Runs the tool as the command line would: romstretcher NAME [OUTPUT].
  // Every run gets a module of its own, so that nothing of an earlier run,
  // its files or its ended runtime, is left over.
  const newTool = async () => {
    const output = { printed: '', exitStatus: null };
    const tool = await createRomstretcher({
      print: (line) => { output.printed += `${line}\n`; },
      printErr: (line) => { output.printed += `${line}\n`; },
      onExit: (code) => { output.exitStatus = code; },
    });
    return { tool, output };
  };
  // The image of every run is written here: one buffer for the page's
  // life, rather than 16 MiB more for each run. Only the latest run's
  // image is ever shown, and the save link holds a copy of its own.
  const imageBuffer = new Uint8Array(IMAGE_SIZE);

  // The next run's module is made ahead, once the page waits for the
  // person again, so that a run does not wait for one to compile.
  let nextTool = null;
  const prepareNextTool = () => {
    setTimeout(() => { nextTool ??= newTool(); }, 0);
  };
  prepareNextTool();

  const runTool = async (name, outputName, bytes) => {
    const { tool, output } = await (nextTool ?? newTool());
    nextTool = null;
    tool.FS.mkdir(RUN_FOLDER);
    tool.FS.chdir(RUN_FOLDER);
    // The dump's bytes are the file's own, not a copy.
    tool.FS.writeFile(name, bytes, { canOwn: true });
    // The in-memory file system grows a file by an eighth at a time, some
    // twenty copies of a growing image; the file that the tool writes gets
    // the page's one image buffer, of the image's full size, at once. The
    // tool still creates the file itself, and exclusively.
    const memfs = tool.FS.filesystems.MEMFS;
    const expand = memfs.expandFileStorage;
    memfs.expandFileStorage = (node, capacity) => {
      if (capacity > IMAGE_SIZE || node.contents === imageBuffer) return expand(node, capacity);
      const written = node.contents ? node.contents.subarray(0, node.usedBytes) : null;
      imageBuffer.set(written || [], 0);
      node.contents = imageBuffer;
      return undefined;
    };
    let returned = null;
    try {
      returned = tool.callMain(outputName ? [name, outputName] : [name]);
    } catch (error) {
      if (!error || error.name !== 'ExitStatus') throw error;
      output.exitStatus = error.status;
    }
    const ended = output.exitStatus === null ? returned : output.exitStatus;
    const written = outputName || tool.FS.readdir('.').find((entry) => !['.', '..', name].includes(entry));
    // The image as the file system holds it, without a copy of its 16 MiB:
    // the module is dropped after the run, and the Blob made of it copies.
    const imageNode = ended === 0 && written ? tool.FS.lookupPath(written).node : null;
    const image = imageNode ? imageNode.contents.subarray(0, imageNode.usedBytes) : null;
    // An ended module is not always let go of at once; its files are, so
    // that a page widening many dumps holds only the last image.
    for (const entry of tool.FS.readdir('.')) {
      if (entry !== '.' && entry !== '..') tool.FS.unlink(entry);
    }
    return { status: ended, printed: output.printed.trimEnd(), image, written };
  };

  // What the page adds to the tool's own message, for the person.
  const explain = (printed, file) => {
    if (printed === PREMATURE_END) {
      setText(note, phrase('shortDump', { name: file.name, size: bytesOf(file.size), dumpSize: bytesOf(DUMP_SIZE) }));
      againRow.hidden = false;
      return pickAgain;
    }
    if (printed.startsWith(NAME_TOO_SHORT.before) && printed.endsWith(NAME_TOO_SHORT.after.trimEnd())) {
      setText(note, phrase('nameTooShort', { count: EXTENSION_BYTES }));
      return outputField;
    }
    return messages;
  };

  // The checksums take longer than the image: the link comes first, and
  // they follow when they are known.
  // The dump's is of the whole file, also of a longer one, up to a size.
  const dumpChecksum = async (file, bytes) => {
    if (file.size <= DUMP_SIZE) return sha256(bytes);
    if (file.size > LONGEST_HASHED_DUMP) return phrase('notComputed', { size: bytesOf(file.size) });
    try {
      return await sha256(await file.arrayBuffer());
    } catch {
      return phrase('notReadAgain');
    }
  };

  const showChecksums = async (run, file, bytes, image) => {
    const dumpHash = document.getElementById('dump-sha256');
    const imageHash = document.getElementById('image-sha256');
    show(dumpHash, phrase('computing'));
    show(imageHash, phrase('computing'));
    // The save link is shown before any digest is worked on.
    await afterPaint();
    if (run !== latestRun) return;
    const [dumpDigest, imageDigest] = await Promise.all([dumpChecksum(file, bytes), sha256(image)]);
    if (run !== latestRun) return;
    show(dumpHash, dumpDigest);
    show(imageHash, imageDigest);
  };

  const offerImage = (run, file, bytes, image, saveName) => {
    imageUrl = URL.createObjectURL(new Blob([image], { type: 'application/octet-stream' }));
    save.href = imageUrl;
    save.download = saveName;
    show(save, phrase('save', { name: saveName }));
    show(document.getElementById('legend-head'), phrase('legendHead', { dump: file.name }));
    show(document.getElementById('legend-tail'),
      phrase(file.size > DUMP_SIZE ? 'legendTailOfLonger' : 'legendTail', { dump: file.name }));
    show(document.getElementById('dump-sha256-of'), phrase('checksumOf', { name: file.name }));
    show(document.getElementById('image-sha256-of'), phrase('checksumOf', { name: saveName }));
    result.hidden = false;
    offered = { name: saveName, bytes: image, dump: file.name };
    compareReadBack();
    setStatus(false, phrase('ready', { image: saveName, size: bytesOf(image.length), dump: file.name }));
    focusWithReason(save, messages);
    return showChecksums(run, file, bytes, image);
  };

  // What a file that is not a 4 MiB dump most likely is, for a person who
  // is about to program a chip with what is made of it.
  const describeLonger = (file) => (file.size === IMAGE_SIZE ?
    phrase('sixteenMiB', { name: file.name, size: bytesOf(file.size) }) :
    phrase('longer', { name: file.name, size: bytesOf(file.size), dumpSize: bytesOf(DUMP_SIZE) }));

  // After a refusal that is about the file itself, the way to another
  // pick is right below the reason, and has the focus: a slip of a key
  // there costs nothing.
  const refusePick = (statusText, noteText) => {
    setStatus(true, statusText);
    setText(note, noteText);
    againRow.hidden = false;
    focusWithReason(pickAgain, messages, ...(confirmRow.hidden ? [] : [confirmRow]));
  };

  // A dump that cannot be read, in the page's words: what happened and what
  // to do, not what the browser said.
  const refuseUnreadable = (file, cause) => {
    refusePick(phrase(cause, { name: named(file.name) }), phrase(`${cause}Advice`));
  };

  // Why reading a pick failed, by what happened to the file rather than by
  // what the engine threw, since each throws its own for the same event:
  // a file changed on disk is refused by Chromium, read anew by Firefox,
  // and refused as not found by WebKit, which says the same of one
  // deleted; a deleted one reads as empty in Chromium and aborts in
  // Firefox. A pick that was read once, or that is not found, has changed
  // or gone since; the first read of a pick that fails otherwise was
  // refused the file.
  const readFailure = (file, error) =>
    (firstRead.file === file || error?.name === 'NotFoundError' ? 'changed' : 'unreadable');

  // A question about the pick: what it most likely is, and the choice to go
  // on all the same; the focus is on the other choice, another pick.
  const ask = (kind, statusText, noteText, confirmLabel) => {
    question = kind;
    show(confirmLonger, confirmLabel);
    confirmRow.hidden = false;
    refusePick(statusText, noteText);
  };

  // Whether every word of the two stretches is the same.
  const sameStretch = (bytes, first, second, length) => {
    const words = new Uint32Array(bytes.buffer, bytes.byteOffset, bytes.length >>> 2);
    const a = first >>> 2;
    const b = second >>> 2;
    for (let i = 0; i < length >>> 2; i += 1) if (words[a + i] !== words[b + i]) return false;
    return true;
  };

  const byteValue = (value) => `0x${value.toString(16).toUpperCase().padStart(2, '0')}`;

  // What a read of a 4 MiB chip that failed most likely gave, as the kind
  // of failure and what shows it, or null for a dump that looks like a
  // chip's contents: the same byte everywhere, a smaller chip read as a
  // bigger one, or no data in the block that moves to the end (erased, or
  // a data line held low).
  const failedReadOf = (bytes) => {
    if (bytes.length !== DUMP_SIZE || bytes.byteOffset % 4 !== 0) return null;
    const value = bytes[0];
    if (bytes.every((byte) => byte === value)) {
      return { kind: { 0xff: 'allBytesFF', 0x00: 'allBytes00' }[value] || 'allBytesSame', value: byteValue(value) };
    }
    for (const size of SMALLER_CHIP_SIZES) {
      let repeats = true;
      for (let start = size; start < DUMP_SIZE && repeats; start += size) {
        repeats = sameStretch(bytes, 0, start, size);
      }
      if (repeats) return { kind: 'repeats', mebibytes: size / (1024 * 1024) };
    }
    const tail = bytes.subarray(HEAD_SIZE);
    for (const value of [0xff, 0x00]) {
      if (tail.every((byte) => byte === value)) return { kind: 'emptyTail', value: byteValue(value) };
    }
    return null;
  };

  const suspectRead = (file, bytes) => {
    const failed = failedReadOf(bytes);
    if (!failed) return null;
    const { kind, ...shows } = failed;
    return phrase(kind, { name: named(file.name), ...shows });
  };

  // One run, from the dump it started with to the end, whatever is picked
  // meanwhile.
  const widenDump = async (run, file) => {
    withdrawImage();
    setText(note);
    setText(technical);
    confirmRow.hidden = true;
    againRow.hidden = true;
    question = null;
    if (!file) {
      setStatus(true, phrase('noDump'));
      focusWithReason(picker);
      return;
    }
    const outputName = outputField.value;
    if (!outputName && cutSplitsALetter(file.name)) {
      setText(note, phrase('cutSplitsALetter', { name: named(file.name), count: EXTENSION_BYTES }));
      setStatus(false);
      focusWithReason(outputField);
      return;
    }
    const givenNameProblem = outputName === file.name ? phrase('nameIsTheDumps', { name: named(outputName) }) :
      outputName && unsavable(outputName);
    if (givenNameProblem) {
      setStatus(true, givenNameProblem, phrase('giveAnotherName'));
      focusWithReason(outputField);
      return;
    }
    if (file.size > DUMP_SIZE) {
      if (confirmedLonger !== file) {
        ask('longer', phrase('notADump', { name: named(file.name) }), describeLonger(file),
          phrase('widenFirstPart'));
        return;
      }
      setText(note, describeLonger(file));
    }
    setStatus(false, phrase('widening', { name: named(file.name) }));
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, DUMP_SIZE).arrayBuffer());
    } catch (error) {
      if (run === latestRun) refuseUnreadable(file, readFailure(file, error));
      return;
    }
    if (run !== latestRun) return;
    const sameAsFirstRead = firstRead.file !== file ||
      (bytes.length === firstRead.bytes.length && bytes.every((byte, i) => byte === firstRead.bytes[i]));
    if (bytes.length !== Math.min(file.size, DUMP_SIZE) || !sameAsFirstRead) {
      refuseUnreadable(file, 'changed');
      return;
    }
    if (firstRead.file !== file) firstRead = { file, bytes };
    const suspicion = confirmedSuspect === file ? null : suspectRead(file, bytes);
    if (suspicion) {
      ask('suspect', phrase('failedRead', { name: named(file.name) }), suspicion, phrase('widenAnyway'));
      return;
    }
    const ran = await runTool(file.name, outputName, bytes);
    if (run !== latestRun) return;
    if (!ran.image) {
      // The tool's own message, as it printed it.
      setStatus(true, ran.printed ? asItIs(ran.printed) : phrase('toolEnded', { status: ran.status }));
      const next = explain(ran.printed, file);
      focusWithReason(next, next === outputField ? messages : next);
      return;
    }
    const saveName = ran.written.split('/').pop();
    const derivedNameProblem = unsavable(saveName);
    if (derivedNameProblem) {
      setStatus(true, derivedNameProblem, phrase('derivedNameAdvice'));
      focusWithReason(outputField);
      return;
    }
    await offerImage(run, file, bytes, ran.image, saveName);
  };

  // --- Compares ---------------------------------------------------------

  const { comparison, offsetOf, sameFile } = romstretcherCompare;

  // The dump as the compare takes it: the bytes widened, or the whole
  // file, up to a size, for a longer one or one not read yet; past that
  // size, its name and size alone.
  const dumpForCompare = async () => {
    const file = dump;
    if (!file) return null;
    if (firstRead.file === file && file.size <= DUMP_SIZE) return { name: file.name, bytes: firstRead.bytes };
    if (file.size > LONGEST_HASHED_DUMP) return { name: file.name, tooLong: file.size };
    try {
      return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
    } catch {
      return null;
    }
  };

  // Two reads that agree are good only where the dump is a 4 MiB chip's
  // and passes the checks for a failed read: a chip that does not answer,
  // or a smaller chip, reads the same every time.
  const FAILED_TWICE = {
    allBytesFF: 'secondReadStillNoAnswer',
    allBytes00: 'secondReadStillHeldLow',
    allBytesSame: 'secondReadStillNoAnswer',
    repeats: 'secondReadBothRepeat',
    emptyTail: 'secondReadBothEmptyTail',
  };
  const secondReadAgrees = (reference) => {
    if (reference.bytes.length !== DUMP_SIZE) {
      return phrase('secondReadNotFourMiB', { size: bytesOf(reference.bytes.length), dumpSize: bytesOf(DUMP_SIZE) });
    }
    const failed = failedReadOf(reference.bytes);
    if (!failed) return phrase('secondReadIdentical');
    const { kind, ...shows } = failed;
    return phrase(FAILED_TWICE[kind], shows);
  };

  const compareSecondRead = comparison(secondReadPicker, document.getElementById('second-read-result'), {
    waiting: 'secondReadWaiting',
    awaiting: 'awaitingDump',
    reference: () => dumpForCompare(),
    isReference: (file) => (sameFile(file, dump) ? 'secondReadIsTheDump' : null),
    regions: DUMP_REGIONS,
    parts: DUMP_PARTS,
    identical: secondReadAgrees,
    different: 'secondReadDiffers',
    otherSize: () => phrase('secondReadOtherSize'),
    bringIntoView,
  });
  // A read-back that the programmer made is compared with the image it
  // wrote, whatever the page offers since; one picked is compared with the
  // image on offer.
  let readBackWritten = null;
  readBackPicker.addEventListener('change', () => { readBackWritten = null; });
  const compareReadBack = comparison(readBackPicker, document.getElementById('read-back-result'), {
    waiting: 'readBackWaiting',
    awaiting: 'awaitingImage',
    reference: () => readBackWritten ?? offered,
    regions: IMAGE_REGIONS,
    parts: IMAGE_PARTS,
    identical: () => phrase('readBackIdentical'),
    different: 'readBackDiffers',
    // A read-back of the old chip's size is most likely the old chip's
    // dump, or a read made with the programmer still set to it.
    otherSize: (file) => phrase(file.size === DUMP_SIZE ? 'readBackIsFourMiB' : 'readBackOtherSize'),
    bringIntoView,
  });

  // aria-busy tells assistive technology, and the page's tests, that a
  // run is going on; only the latest run ends it.
  const widen = async () => {
    latestRun += 1;
    const run = latestRun;
    messages.setAttribute('aria-busy', 'true');
    try {
      await widenDump(run, dump);
    } catch (error) {
      // A fault of the page itself: words for the person, and one line
      // for a bug report.
      if (run === latestRun) {
        setStatus(true, phrase('pageFailed'));
        setText(technical, asItIs(String(error).split('\n')[0]));
        focusWithReason(picker);
      }
    } finally {
      // The compares follow what the run left: the dump as read, and the
      // image or its absence.
      if (run === latestRun) {
        compareSecondRead();
        if (!offered) compareReadBack();
        messages.setAttribute('aria-busy', 'false');
      }
      prepareNextTool();
    }
  };

  // The file input shows the dump that the page holds, also one dropped or
  // kept through a cancelled dialog, so that what it says and what is
  // widened agree.
  const showInPicker = (file) => {
    try {
      const data = new DataTransfer();
      data.items.add(file);
      picker.files = data.files;
    } catch {
      // A browser that takes no files from a script keeps its own text.
    }
  };

  const takeDump = (file, ignored = 0) => {
    dump = file;
    const others = ignored === 0 ? [] : [phrase('othersIgnored', { count: ignored })];
    show(picked, phrase('picked', { name: named(file.name), size: bytesOf(file.size) }), ...others);
    return widen();
  };

  // Picking the same file again must fire change again: the input is
  // emptied as it opens its dialog. A dialog cancelled puts back the dump
  // that the page still holds.
  picker.addEventListener('click', () => { picker.value = ''; });
  picker.addEventListener('cancel', () => {
    if (dump && picker.files.length === 0) showInPicker(dump);
  });
  picker.addEventListener('change', () => {
    if (picker.files.length > 0) takeDump(picker.files[0]);
    else if (dump) showInPicker(dump);
  });
  confirmLonger.addEventListener('click', () => {
    if (question === 'longer') confirmedLonger = dump;
    if (question === 'suspect') confirmedSuspect = dump;
    widen();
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
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    widen();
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
      // What the last pick offered goes with it, and a run still going on
      // for it ends unseen.
      latestRun += 1;
      messages.setAttribute('aria-busy', 'false');
      withdrawImage();
      confirmRow.hidden = true;
      question = null;
      dump = null;
      picker.value = '';
      compareSecondRead();
      compareReadBack();
      show(picked, phrase('droppedFolder', { name: named(files[0].name) }));
      refusePick(phrase('folderRefused', { name: named(files[0].name) }), phrase('folderAdvice'));
      return;
    }
    showInPicker(files[0]);
    takeDump(files[0], files.length - 1);
  });

  // A file put into a compare's input, as if picked there.
  const putInto = (input, file) => {
    const data = new DataTransfer();
    data.items.add(file);
    input.files = data.files;
  };

  // A read of the old chip held as the dump without widening it, for a
  // compare with another read that does not agree: what the last dump
  // offered goes with it.
  const holdRead = (file) => {
    latestRun += 1;
    messages.setAttribute('aria-busy', 'false');
    withdrawImage();
    dump = file;
    showInPicker(file);
    show(picked, phrase('picked', { name: named(file.name), size: bytesOf(file.size) }));
    setStatus(false);
    setText(note);
  };

  return {
    phrase,
    show,
    bytesOf,
    offsetOf,
    focusWithReason,
    // A read of the old chip taken as the dump, as if picked: the run that
    // widens it, with all its checks.
    takeRead: (file) => {
      showInPicker(file);
      return takeDump(file);
    },
    holdRead,
    offeredImage: () => offered,
    setSecondRead: (file) => putInto(secondReadPicker, file),
    compareSecondRead: () => compareSecondRead(),
    // A read-back of the new chip, compared with the image written.
    compareReadBack: (file, written) => {
      putInto(readBackPicker, file);
      readBackWritten = written;
      return compareReadBack();
    },
  };
})();
