// The page around the tool: it hands the dump to the tool's own main, in
// the module's in-memory file system, and offers what the tool wrote.
'use strict';
(() => {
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
  // what a person calls that part.
  const DUMP_REGIONS = [
    { end: HEAD_SIZE, name: 'the kept head (0x000000\u20130x3EFFFF)' },
    { end: DUMP_SIZE, name: 'the last 64 KiB, which move to the end (0x3F0000\u20130x3FFFFF)' },
    { end: Infinity, name: 'what lies past the first 4 MiB, which is not widened' },
  ];
  const IMAGE_REGIONS = [
    { end: HEAD_SIZE, name: 'the kept head (0x000000\u20130x3EFFFF)' },
    { end: GAP_END, name: 'the zero gap (0x3F0000\u20130xFEFFFF)' },
    { end: IMAGE_SIZE, name: 'the moved last 64 KiB (0xFF0000\u20130xFFFFFF)' },
    { end: Infinity, name: 'what lies past 16 MiB' },
  ];
  // A smaller chip read as a bigger one answers again from its start: its
  // contents repeat every chip size.
  const SMALLER_CHIP_SIZES = [1024 * 1024, 2 * 1024 * 1024];
  // How many stretches of a compared file the picture tells apart.
  const MARK_SLOTS = 512;
  // A compared file is read in pieces of this size, all at once.
  const COMPARE_PIECE = 2 * 1024 * 1024;
  // Browsers change these in a download's name (the file systems of
  // Windows and macOS hold none of them), and take off a leading dot.
  const LETTERS_BROWSERS_REPLACE = /[\\:*?"<>|\u0000-\u001f\u007f]/u;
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
  const tailSource = document.getElementById('tail-source');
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

  const bytesOf = (count) => `${count.toLocaleString('en-US')} ${count === 1 ? 'byte' : 'bytes'}`;

  // A name as the messages show it: in quotes where spaces at its ends, or
  // nothing at all, would not show.
  const named = (name) => (name.trim() === name && name !== '' ? name : `\u201c${name}\u201d`);

  const setText = (element, text) => {
    element.textContent = text;
    element.hidden = text === '';
  };

  const setStatus = (text, failed) => {
    status.textContent = text;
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

  // Moves the focus to the control that the person needs next, so that a
  // keyboard or screen-reader user lands on it too, and scrolls the window
  // so that the control and what says why (and any other choice given) are
  // all in view, at any zoom; where they cannot all be, the topmost, the
  // reason, comes first.
  const focusWithReason = (control, reason = messages, ...others) => {
    control.focus({ preventScroll: true });
    const boxes = [control, reason, ...others].map((element) => element.getBoundingClientRect());
    const top = Math.min(...boxes.map((box) => box.top));
    const bottom = Math.max(...boxes.map((box) => box.bottom));
    const margin = 8;
    if (bottom - top + 2 * margin > innerHeight) {
      scrollBy(0, top - margin);
    } else if (top < margin) {
      scrollBy(0, top - margin);
    } else if (bottom > innerHeight - margin) {
      scrollBy(0, bottom - innerHeight + margin);
    }
  };

  // The tool counts bytes of UTF-8; a cut before a continuation byte would
  // split a letter and give a name that is not text.
  const cutSplitsALetter = (name) => {
    const bytes = new TextEncoder().encode(name);
    return bytes.length >= EXTENSION_BYTES && (bytes[bytes.length - EXTENSION_BYTES] & 0xc0) === 0x80;
  };

  // Why a browser would not save an image under this name as it stands, or
  // '' when it would.
  const unsavable = (name) => {
    const length = new TextEncoder().encode(name).length;
    if (length > LONGEST_SAVE_NAME_BYTES) {
      return `is ${bytesOf(length)} long, and browsers save a file under a name of at most ` +
        `${LONGEST_SAVE_NAME_BYTES} bytes`;
    }
    if (name.includes('/')) return 'holds a "/", and a download goes into no folder';
    if (name.trim() !== name || name.trim() === '') return 'begins or ends with a space, which browsers take off';
    if (name.startsWith('.')) return 'begins with a dot, which browsers take off';
    if (name.endsWith('.')) return 'ends with a dot, which browsers take off';
    const letter = name.match(LETTERS_BROWSERS_REPLACE);
    if (letter) {
      const code = letter[0].codePointAt(0);
      const shown = code < 0x20 || code === 0x7f ?
        `the control character U+${code.toString(16).toUpperCase().padStart(4, '0')}` : `\u201c${letter[0]}\u201d`;
      return `holds ${shown}, which browsers replace`;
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
      setText(note, `${file.name} is ${bytesOf(file.size)} long; the dump of a 4 MiB chip is ` +
        `${bytesOf(DUMP_SIZE)}. Read the chip again, with the programmer set to the right chip, ` +
        'and widen that dump.');
      againRow.hidden = false;
      return pickAgain;
    }
    if (printed.startsWith(NAME_TOO_SHORT.before) && printed.endsWith(NAME_TOO_SHORT.after.trimEnd())) {
      setText(note, `A name of fewer than ${EXTENSION_BYTES} bytes gives no image name: type the ` +
        'name of the image in the field "Name of the 16 MiB image" and widen it again.');
      return outputField;
    }
    return messages;
  };

  // The checksums take longer than the image: the link comes first, and
  // they follow when they are known.
  // The dump's is of the whole file, also of a longer one, up to a size.
  const dumpChecksum = async (file, bytes) => {
    if (file.size <= DUMP_SIZE) return sha256(bytes);
    if (file.size > LONGEST_HASHED_DUMP) return `(not computed for a file of ${bytesOf(file.size)})`;
    try {
      return await sha256(await file.arrayBuffer());
    } catch {
      return '(the file could not be read again)';
    }
  };

  const showChecksums = async (run, file, bytes, image) => {
    const dumpHash = document.getElementById('dump-sha256');
    const imageHash = document.getElementById('image-sha256');
    dumpHash.textContent = 'computing\u2026';
    imageHash.textContent = 'computing\u2026';
    // The save link is shown before any digest is worked on.
    await afterPaint();
    if (run !== latestRun) return;
    const [dumpDigest, imageDigest] = await Promise.all([dumpChecksum(file, bytes), sha256(image)]);
    if (run !== latestRun) return;
    dumpHash.textContent = dumpDigest;
    imageHash.textContent = imageDigest;
  };

  const offerImage = (run, file, bytes, image, saveName) => {
    imageUrl = URL.createObjectURL(new Blob([image], { type: 'application/octet-stream' }));
    save.href = imageUrl;
    save.download = saveName;
    save.textContent = `Save ${saveName}`;
    for (const element of result.querySelectorAll('.dump-name')) element.textContent = file.name;
    tailSource.textContent = file.size > DUMP_SIZE ? 'the last 64\u00a0KiB of the first 4\u00a0MiB of' :
      'the last 64\u00a0KiB of';
    document.getElementById('image-name').textContent = saveName;
    result.hidden = false;
    offered = { name: saveName, bytes: image };
    compareReadBack();
    setStatus(`${saveName} is ready: the 16 MiB image (${bytesOf(image.length)}) of ${file.name}.`, false);
    focusWithReason(save, save);
    return showChecksums(run, file, bytes, image);
  };

  // What a file that is not a 4 MiB dump most likely is, for a person who
  // is about to program a chip with what is made of it.
  const describeLonger = (file) => {
    if (file.size === IMAGE_SIZE) {
      return `${file.name} is ${bytesOf(file.size)} long, 16 MiB: most likely an image widened ` +
        'already. Widened again, only its first 4 MiB would be kept, and its last 64 KiB, where ' +
        "a board keeps its own data, would be lost. Pick the 4 MiB chip's dump instead.";
    }
    return `${file.name} is ${bytesOf(file.size)} long; the dump of a 4 MiB chip is ` +
      `${bytesOf(DUMP_SIZE)}. Only its first 4 MiB would be widened, as on the command line, and ` +
      'the end of the image would hold its bytes 0x3F0000\u20130x3FFFFF, not its own end. Widen ' +
      'it only if its first 4 MiB are the dump of the chip.';
  };

  // After a refusal that is about the file itself, the way to another
  // pick is right below the reason, and has the focus: a slip of a key
  // there costs nothing.
  const refusePick = (statusText, noteText) => {
    setStatus(statusText, true);
    setText(note, noteText);
    againRow.hidden = false;
    focusWithReason(pickAgain, messages, ...(confirmRow.hidden ? [] : [confirmRow]));
  };

  // A dump that cannot be read, in the page's words: what happened and what
  // to do, not what the browser said.
  const refuseUnreadable = (file, cause) => {
    const words = {
      changed: [`${named(file.name)} changed on disk after it was picked.`,
        'Pick it again, so that the page reads what is there now.'],
      gone: [`${named(file.name)} is no longer where it was picked.`,
        'It was moved, renamed or deleted after it was picked: pick it again where it is now.'],
      unreadable: [`${named(file.name)} could not be read.`,
        'The browser was refused the file: it may be open in the programmer\'s software, or on ' +
        'a disk that is gone. Close what holds it, or copy it elsewhere, and pick it again.'],
    }[cause];
    refusePick(...words);
  };

  // Why reading a file failed, from what the browser threw.
  const readFailure = (error) => (error?.name === 'NotFoundError' ? 'gone' : 'unreadable');

  // A question about the pick: what it most likely is, and the choice to go
  // on all the same; the focus is on the other choice, another pick.
  const ask = (kind, statusText, noteText, confirmLabel) => {
    question = kind;
    confirmLonger.textContent = confirmLabel;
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

  // What a read of a 4 MiB chip that failed most likely gave, or null for
  // a dump that looks like a chip's contents: the same byte everywhere, a
  // smaller chip read as a bigger one, or no data in the block that moves
  // to the end.
  const suspectRead = (file, bytes) => {
    if (bytes.length !== DUMP_SIZE || bytes.byteOffset % 4 !== 0) return null;
    const name = named(file.name);
    const value = bytes[0];
    if (bytes.every((byte) => byte === value)) {
      const shown = `0x${value.toString(16).toUpperCase().padStart(2, '0')}`;
      const cause = {
        0xff: 'the chip did not answer at all, most likely because the clip does not touch ' +
          'every pin or the chip had no power',
        0x00: 'a data line of the chip was held low, most likely by the clip or by the board ' +
          'around the chip',
      }[value] || 'no chip holds that: the read failed';
      return `Every byte of ${name} is ${shown}: ${cause}. Check the clip and its contacts, then ` +
        'read the chip again and compare the two reads below.';
    }
    for (const size of SMALLER_CHIP_SIZES) {
      let repeats = true;
      for (let start = size; start < DUMP_SIZE && repeats; start += size) {
        repeats = sameStretch(bytes, 0, start, size);
      }
      if (repeats) {
        const megabytes = size / (1024 * 1024);
        return `${name} repeats itself every ${megabytes} MiB: a ${megabytes} MiB chip read as a ` +
          '4 MiB one answers again from its start. Check the chip\'s marking and its size: this ' +
          'layout is for a 4 MiB chip. If the chip is 4 MiB, set the programmer to it and read ' +
          'it again.';
      }
    }
    if (bytes.subarray(HEAD_SIZE).every((byte) => byte === 0xff)) {
      return `The last 64 KiB of ${name} (0x3F0000\u20130x3FFFFF) are all 0xFF. That block is ` +
        'what moves to the end of the new chip, and on the routers this layout is for it holds ' +
        'the radio\'s calibration data: without it the new chip boots with no working radio. ' +
        'Read the chip again and compare the two reads below; if they agree, keep the old chip, ' +
        'whose data is not in this dump.';
    }
    return null;
  };

  // One run, from the dump it started with to the end, whatever is picked
  // meanwhile.
  const widenDump = async (run, file) => {
    withdrawImage();
    setText(note, '');
    setText(technical, '');
    confirmRow.hidden = true;
    againRow.hidden = true;
    question = null;
    if (!file) {
      setStatus('Pick a dump, or drop one onto the page, first.', true);
      focusWithReason(picker);
      return;
    }
    const outputName = outputField.value;
    if (!outputName && cutSplitsALetter(file.name)) {
      setText(note, `The name ${named(file.name)} cannot be cut ${EXTENSION_BYTES} bytes from its end ` +
        'without splitting a letter. Give the name of the image above and widen it again.');
      setStatus('', false);
      focusWithReason(outputField);
      return;
    }
    const givenNameProblem = outputName === file.name ? "is the dump's own name: the image needs one of its own" :
      outputName && unsavable(outputName);
    if (givenNameProblem) {
      setStatus(`The image name ${named(outputName)} ${givenNameProblem}. Give another name above.`, true);
      focusWithReason(outputField);
      return;
    }
    if (file.size > DUMP_SIZE) {
      if (confirmedLonger !== file) {
        ask('longer', `${named(file.name)} is not the dump of a 4 MiB chip.`, describeLonger(file),
          'Widen its first 4\u00a0MiB');
        return;
      }
      setText(note, describeLonger(file));
    }
    setStatus(`Widening ${named(file.name)}\u2026`, false);
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, DUMP_SIZE).arrayBuffer());
    } catch (error) {
      if (run === latestRun) refuseUnreadable(file, readFailure(error));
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
      ask('suspect', `${named(file.name)} looks like a read that failed.`, suspicion, 'Widen it anyway');
      return;
    }
    const ran = await runTool(file.name, outputName, bytes);
    if (run !== latestRun) return;
    if (!ran.image) {
      setStatus(ran.printed || `romstretcher ended with status ${ran.status}.`, true);
      const next = explain(ran.printed, file);
      focusWithReason(next, next === outputField ? messages : next);
      return;
    }
    const saveName = ran.written.split('/').pop();
    const derivedNameProblem = unsavable(saveName);
    if (derivedNameProblem) {
      setStatus(`The image name ${named(saveName)}, made from the dump's, ${derivedNameProblem}. ` +
        'Give another name above and widen it again.', true);
      focusWithReason(outputField);
      return;
    }
    await offerImage(run, file, bytes, ran.image, saveName);
  };

  // --- Compares ---------------------------------------------------------

  // Where a file differs from bytes of its size: how many bytes, the
  // first offset, and which of MARK_SLOTS equal stretches hold a
  // difference. The file is read in pieces at once, and each piece is
  // compared, a word at a time, as soon as it is there: the compare then
  // takes little longer than the read.
  const differences = async (reference, file) => {
    const length = reference.length;
    const marks = new Uint8Array(MARK_SLOTS);
    let count = 0;
    let first = Infinity;
    const record = (offset) => {
      count += 1;
      first = Math.min(first, offset);
      marks[Math.min(MARK_SLOTS - 1, Math.floor((offset / length) * MARK_SLOTS))] = 1;
    };
    const comparePiece = (start, piece) => {
      const a = reference.subarray(start, start + piece.length);
      const aligned = a.byteOffset % 4 === 0;
      const wordBytes = aligned ? piece.length - (piece.length % 4) : 0;
      const aWords = new Uint32Array(a.buffer, a.byteOffset, wordBytes >>> 2);
      const bWords = new Uint32Array(piece.buffer, piece.byteOffset, wordBytes >>> 2);
      // Eight words at a time, with one branch for all eight: most of a
      // read-back is the same as the image.
      const words = aWords.length;
      const wholeEights = words - (words % 8);
      const look = (from, to) => {
        for (let i = from; i < to; i += 1) {
          if (aWords[i] !== bWords[i]) {
            for (let j = 4 * i; j < 4 * i + 4; j += 1) if (a[j] !== piece[j]) record(start + j);
          }
        }
      };
      for (let i = 0; i < wholeEights; i += 8) {
        if ((aWords[i] ^ bWords[i]) | (aWords[i + 1] ^ bWords[i + 1]) | (aWords[i + 2] ^ bWords[i + 2]) |
          (aWords[i + 3] ^ bWords[i + 3]) | (aWords[i + 4] ^ bWords[i + 4]) | (aWords[i + 5] ^ bWords[i + 5]) |
          (aWords[i + 6] ^ bWords[i + 6]) | (aWords[i + 7] ^ bWords[i + 7])) look(i, i + 8);
      }
      look(wholeEights, words);
      for (let j = wordBytes; j < piece.length; j += 1) if (a[j] !== piece[j]) record(start + j);
    };
    const pieces = [];
    for (let start = 0; start < length; start += COMPARE_PIECE) {
      const end = Math.min(start + COMPARE_PIECE, length);
      pieces.push(file.slice(start, end).arrayBuffer().then((buffer) => {
        if (buffer.byteLength !== end - start) throw new Error('the file changed while it was read');
        comparePiece(start, new Uint8Array(buffer));
      }));
    }
    await Promise.all(pieces);
    return { count, first, marks };
  };

  const offsetOf = (offset) => `0x${offset.toString(16).toUpperCase().padStart(6, '0')}`;

  // The picture of a compare: its bar, with a mark over every stretch that
  // differs, on the same scale.
  const drawMarks = (bar, marks) => {
    const layer = bar.querySelector('.marks');
    layer.replaceChildren();
    for (let slot = 0; slot < MARK_SLOTS; slot += 1) {
      if (!marks[slot]) continue;
      let last = slot;
      while (last + 1 < MARK_SLOTS && marks[last + 1]) last += 1;
      const mark = document.createElement('span');
      mark.style.left = `${(100 * slot) / MARK_SLOTS}%`;
      mark.style.width = `${(100 * (last + 1 - slot)) / MARK_SLOTS}%`;
      layer.append(mark);
      slot = last;
    }
    bar.hidden = false;
  };

  // One compare: a file picked beside what the page holds. what says what
  // the reference is ('the dump', 'the image'); reference() gives its name
  // and bytes, or null while there is none, or a promise of either.
  const comparison = (picker, result, options) => {
    const verdict = result.querySelector('p');
    const bar = result.querySelector('.bar');
    let latest = 0;
    const say = (text, differ) => {
      verdict.textContent = text;
      verdict.classList.toggle('differs', differ);
    };
    const compare = async () => {
      latest += 1;
      const turn = latest;
      bar.hidden = true;
      const file = picker.files[0];
      const reference = await options.reference();
      if (turn !== latest) return;
      if (!file) {
        say(options.waiting, false);
        return;
      }
      if (!reference) {
        say(`${named(file.name)} is picked; it is compared with ${options.what} once there is one.`, false);
        return;
      }
      if (file.size !== reference.bytes.length) {
        say(`${named(file.name)} is ${bytesOf(file.size)} long, and ${named(reference.name)} ` +
          `${bytesOf(reference.bytes.length)}: a read of another size, not compared. ${options.otherSize}`, true);
        return;
      }
      say(`Comparing ${named(file.name)} with ${named(reference.name)}\u2026`, false);
      result.setAttribute('aria-busy', 'true');
      try {
        let found;
        try {
          found = await differences(reference.bytes, file);
        } catch {
          if (turn === latest) say(`${named(file.name)} could not be read: pick it again.`, true);
          return;
        }
        if (turn !== latest) return;
        if (found.count === 0) {
          say(`${named(file.name)} and ${named(reference.name)} are identical: all ` +
            `${bytesOf(file.size)} are the same. ${options.identical}`, false);
          return;
        }
        const region = options.regions.find((part) => found.first < part.end).name;
        say(`${named(file.name)} differs from ${named(reference.name)} in ${bytesOf(found.count)}. ` +
          `The first is at ${offsetOf(found.first)}, in ${region}. ${options.different}`, true);
        drawMarks(bar, found.marks);
      } finally {
        if (turn === latest) result.setAttribute('aria-busy', 'false');
      }
    };
    // A read picked again under the same name, read anew, is a change too.
    picker.addEventListener('click', () => { picker.value = ''; });
    picker.addEventListener('change', compare);
    return compare;
  };

  // The dump as the compare takes it: the bytes widened, or the whole
  // file, up to a size, for a longer one or one not read yet.
  const dumpForCompare = async () => {
    const file = dump;
    if (!file) return null;
    if (firstRead.file === file && file.size <= DUMP_SIZE) return { name: file.name, bytes: firstRead.bytes };
    if (file.size > LONGEST_HASHED_DUMP) return null;
    try {
      return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
    } catch {
      return null;
    }
  };

  const compareSecondRead = comparison(secondReadPicker, document.getElementById('second-read-result'), {
    what: 'the dump',
    waiting: 'Compared with the dump once both are picked.',
    reference: () => dumpForCompare(),
    regions: DUMP_REGIONS,
    identical: 'The old chip reads the same twice: widen the dump.',
    different: 'The old chip reads differently from one read to the next: check the clip and its ' +
      'contacts, read the chip again, and widen only a dump that two reads agree on.',
    otherSize: 'Set the programmer to the same chip for both reads.',
  });
  const compareReadBack = comparison(readBackPicker, document.getElementById('read-back-result'), {
    what: 'the image',
    waiting: 'Compared with the image once both are there.',
    reference: () => offered,
    regions: IMAGE_REGIONS,
    identical: 'The new chip holds the image.',
    different: 'Program the new chip again with the image, and read it back again.',
    otherSize: 'A read-back of another size means that the programmer read not the whole new ' +
      'chip: set it to the 16 MiB chip and read it back again.',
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
        setStatus('The page failed, through no fault of the dump. Reload the page and widen the ' +
          'dump again; if it fails again, please report the line below.', true);
        setText(technical, String(error).split('\n')[0]);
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
    const others = ignored === 0 ? '' :
      ` The ${ignored === 1 ? 'other file' : `other ${ignored} files`} dropped with it ` +
      `${ignored === 1 ? 'was' : 'were'} ignored: drop one dump at a time.`;
    picked.textContent = `Picked: ${named(file.name)}, ${bytesOf(file.size)}.${others}`;
    widen();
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
      picked.textContent = `Dropped: the folder ${named(files[0].name)}.`;
      refusePick(`${named(files[0].name)} is a folder, and a folder is not a dump.`,
        'Drop the dump file itself, or pick it.');
      return;
    }
    showInPicker(files[0]);
    takeDump(files[0], files.length - 1);
  });
})();
