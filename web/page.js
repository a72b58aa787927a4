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

  let dump = null;
  // The first 4 MiB of the pick as first read, to tell a file that changed
  // on disk since: WebKit reads such a file as zeros past its old end,
  // without a word.
  let firstRead = { file: null, bytes: null };
  // The longer file whose first 4 MiB the person has said are the dump.
  let confirmedLonger = null;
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
    result.hidden = true;
    save.removeAttribute('href');
    save.removeAttribute('download');
    if (imageUrl) URL.revokeObjectURL(imageUrl);
    imageUrl = null;
  };

  // Moves the focus to the control that the person needs next, so that a
  // keyboard or screen-reader user lands on it too, and scrolls the window
  // so that the control and what says why are both in view, at any zoom;
  // where both cannot be, the reason comes first.
  const focusWithReason = (control, reason = messages) => {
    control.focus({ preventScroll: true });
    const boxes = [control, reason].map((element) => element.getBoundingClientRect());
    const top = Math.min(...boxes.map((box) => box.top));
    const bottom = Math.max(...boxes.map((box) => box.bottom));
    const margin = 8;
    if (bottom - top + 2 * margin > innerHeight) {
      scrollBy(0, Math.min(boxes[0].top, boxes[1].top) - margin);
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

  // The browser's own digest where it offers one; over plain http from a
  // name that is not the machine's own it offers none, and the page's own
  // routine (sha256.js) computes it.
  const sha256 = async (bytes) => {
    if (!globalThis.crypto?.subtle) return sha256Hex(new Uint8Array(bytes));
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
      return messages;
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

  // A dump that cannot be read, in the page's words: what to do, not what
  // the browser said.
  const refuseUnreadable = (file, changed) => {
    setStatus(changed ? `${named(file.name)} changed on disk after it was picked.` :
      `${named(file.name)} could not be read.`, true);
    setText(note, changed ? 'Pick it again, so that the page reads what is there now.' :
      'A folder is not a dump: pick the dump file itself. If the file was changed or moved ' +
      'after it was picked, as when the chip is read again into it, pick it again.');
    focusWithReason(picker);
  };

  // One run, from the dump it started with to the end, whatever is picked
  // meanwhile.
  const widenDump = async (run, file) => {
    withdrawImage();
    setText(note, '');
    setText(technical, '');
    confirmRow.hidden = true;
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
      setText(note, describeLonger(file));
      if (confirmedLonger !== file) {
        setStatus(`${named(file.name)} is not the dump of a 4 MiB chip.`, true);
        confirmRow.hidden = false;
        focusWithReason(confirmLonger);
        return;
      }
    }
    setStatus(`Widening ${named(file.name)}\u2026`, false);
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, DUMP_SIZE).arrayBuffer());
    } catch {
      if (run === latestRun) refuseUnreadable(file, false);
      return;
    }
    if (run !== latestRun) return;
    const sameAsFirstRead = firstRead.file !== file ||
      (bytes.length === firstRead.bytes.length && bytes.every((byte, i) => byte === firstRead.bytes[i]));
    if (bytes.length !== Math.min(file.size, DUMP_SIZE) || !sameAsFirstRead) {
      refuseUnreadable(file, true);
      return;
    }
    if (firstRead.file !== file) firstRead = { file, bytes };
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
      if (run === latestRun) messages.setAttribute('aria-busy', 'false');
      prepareNextTool();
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
  // emptied as it opens its dialog, and keeps showing the file picked.
  picker.addEventListener('click', () => { picker.value = ''; });
  picker.addEventListener('change', () => {
    if (picker.files.length > 0) takeDump(picker.files[0]);
  });
  confirmLonger.addEventListener('click', () => {
    confirmedLonger = dump;
    widen();
  });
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
      dump = null;
      picked.textContent = `Dropped: the folder ${named(files[0].name)}.`;
      setStatus(`${named(files[0].name)} is a folder, and a folder is not a dump.`, true);
      setText(note, 'Drop the dump file itself, or pick it.');
      focusWithReason(picker);
      return;
    }
    takeDump(files[0], files.length - 1);
  });
})();
