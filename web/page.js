// The page around the tool: it hands the dump to the tool's own main, in
// the module's in-memory file system, and offers what the tool wrote.
'use strict';
(() => {
  // Only this much of a dump is ever read; the tool uses no more.
  const DUMP_SIZE = 4 * 1024 * 1024;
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
  const PREMATURE_END = 'Premature end of src file.';
  const NAME_TOO_SHORT = /^Source file name .* is too short; give an output file name\.$/su;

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

  let dump = null;
  let imageUrl = null;
  // Each run has a number; one that a newer run has replaced changes
  // nothing on the page any more.
  let latestRun = 0;

  const bytesOf = (count) => `${count.toLocaleString('en-US')} bytes`;

  const show = (element, text) => {
    element.textContent = text;
    element.hidden = text === '';
  };

  const report = (text, failed) => {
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

  // Brings what the person must read next into view and moves the focus
  // there, so that a keyboard or screen-reader user lands on it too.
  const lead = (element) => {
    element.focus({ preventScroll: true });
    element.scrollIntoView({ block: 'nearest' });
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
    if (name.trim() !== name || name.trim() === '') return 'begins or ends with a space, which browsers take off';
    if (name.startsWith('.')) return 'begins with a dot, which browsers take off';
    if (name.endsWith('.')) return 'ends with a dot, which browsers take off';
    const letter = name.match(LETTERS_BROWSERS_REPLACE);
    if (letter) return `holds ${JSON.stringify(letter[0])}, which browsers replace`;
    return '';
  };

  const sha256 = async (bytes) => {
    if (!crypto.subtle) return '(this browser computes none here)';
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
  };

  // Runs the tool as the command line would: romstretcher NAME [OUTPUT].
  // Every run gets a module of its own, so that nothing of an earlier run,
  // its files or its ended runtime, is left over.
  const runTool = async (name, outputName, bytes) => {
    let printed = '';
    let exitStatus = null;
    const tool = await createRomstretcher({
      print: (line) => { printed += `${line}\n`; },
      printErr: (line) => { printed += `${line}\n`; },
      onExit: (code) => { exitStatus = code; },
    });
    tool.FS.mkdir(RUN_FOLDER);
    tool.FS.chdir(RUN_FOLDER);
    tool.FS.writeFile(name, bytes);
    let returned = null;
    try {
      returned = tool.callMain(outputName ? [name, outputName] : [name]);
    } catch (error) {
      if (!error || error.name !== 'ExitStatus') throw error;
      exitStatus = error.status;
    }
    const ended = exitStatus === null ? returned : exitStatus;
    const written = outputName || tool.FS.readdir('.').find((entry) => !['.', '..', name].includes(entry));
    const image = ended === 0 && written ? tool.FS.readFile(written) : null;
    return { status: ended, printed: printed.trimEnd(), image, written };
  };

  // What the page adds to the tool's own message, for the person.
  const explain = (printed, file) => {
    if (printed === PREMATURE_END) {
      show(note, `${file.name} is ${bytesOf(file.size)} long; the dump of a 4 MiB chip is ` +
        `${bytesOf(DUMP_SIZE)}. Read the chip again, with the programmer set to the right chip, ` +
        'and widen that dump.');
      return messages;
    }
    if (NAME_TOO_SHORT.test(printed)) {
      show(note, `A name of fewer than ${EXTENSION_BYTES} bytes gives no image name: type the ` +
        'name of the image in the field "Name of the 16 MiB image" and widen it again.');
      return outputField;
    }
    return messages;
  };

  const offerImage = async (run, file, image, saveName) => {
    const [dumpHash, imageHash] = await Promise.all([
      file.size <= LONGEST_HASHED_DUMP ? file.arrayBuffer().then(sha256) :
        Promise.resolve(`(not computed for a file of ${bytesOf(file.size)})`),
      sha256(image),
    ]);
    if (run !== latestRun) return;
    imageUrl = URL.createObjectURL(new Blob([image], { type: 'application/octet-stream' }));
    save.href = imageUrl;
    save.download = saveName;
    save.textContent = `Save ${saveName}`;
    for (const element of result.querySelectorAll('.dump-name')) element.textContent = file.name;
    document.getElementById('image-name').textContent = saveName;
    document.getElementById('dump-sha256').textContent = dumpHash;
    document.getElementById('image-sha256').textContent = imageHash;
    result.hidden = false;
    report(`${saveName} is ready: the ${image.length}-byte image of ${file.name}.`, false);
    lead(save);
  };

  // One run, from the dump it started with to the end, whatever is picked
  // meanwhile.
  const widenDump = async (run, file) => {
    withdrawImage();
    show(note, '');
    if (!file) {
      report('Pick a dump, or drop one onto the page, first.', true);
      lead(picker);
      return;
    }
    const outputName = outputField.value;
    if (!outputName && cutSplitsALetter(file.name)) {
      show(note, `The name ${file.name} cannot be cut ${EXTENSION_BYTES} bytes from its end ` +
        'without splitting a letter. Give the name of the image above and widen it again.');
      report('', false);
      lead(outputField);
      return;
    }
    const givenNameProblem = outputName ? unsavable(outputName) : '';
    if (givenNameProblem) {
      report(`The image name ${outputName} ${givenNameProblem}. Give another name above.`, true);
      lead(outputField);
      return;
    }
    if (file.size > DUMP_SIZE) {
      show(note, `${file.name} is ${bytesOf(file.size)} long; only its first 4 MiB ` +
        `(${bytesOf(DUMP_SIZE)}) are used, as for a longer file on the command line.`);
    }
    report(`Widening ${file.name}\u2026`, false);
    const bytes = new Uint8Array(await file.slice(0, DUMP_SIZE).arrayBuffer());
    if (run !== latestRun) return;
    const ran = await runTool(file.name, outputName, bytes);
    if (run !== latestRun) return;
    if (!ran.image) {
      report(ran.printed || `romstretcher ended with status ${ran.status}.`, true);
      lead(explain(ran.printed, file));
      return;
    }
    const saveName = ran.written.split('/').pop();
    const derivedNameProblem = unsavable(saveName);
    if (derivedNameProblem) {
      report(`The image name ${saveName}, made from the dump's, ${derivedNameProblem}. ` +
        'Give another name above and widen it again.', true);
      lead(outputField);
      return;
    }
    await offerImage(run, file, ran.image, saveName);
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
      if (run === latestRun) report(`The page failed: ${error}`, true);
    } finally {
      if (run === latestRun) messages.setAttribute('aria-busy', 'false');
    }
  };

  const take = (file) => {
    dump = file;
    picked.textContent = `Picked: ${file.name}, ${bytesOf(file.size)}.`;
    // Picking the same file again must fire change again; the line above
    // says which file is taken, which the emptied input no longer shows.
    picker.value = '';
    widen();
  };

  picker.addEventListener('change', () => {
    if (picker.files.length > 0) take(picker.files[0]);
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
    if (event.dataTransfer.files.length > 0) take(event.dataTransfer.files[0]);
  });
})();
