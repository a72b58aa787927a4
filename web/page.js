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

  const form = document.getElementById('widen-form');
  const picker = document.getElementById('dump');
  const drop = document.getElementById('drop');
  const outputField = document.getElementById('output-name');
  const note = document.getElementById('note');
  const status = document.getElementById('status');
  const save = document.getElementById('save');

  let dump = null;
  let imageUrl = null;

  const show = (element, text) => {
    element.textContent = text;
    element.hidden = text === '';
  };

  const report = (text, failed) => {
    status.textContent = text;
    status.classList.toggle('failed', failed);
  };

  const withdrawImage = () => {
    save.hidden = true;
    save.removeAttribute('href');
    save.removeAttribute('download');
    if (imageUrl) URL.revokeObjectURL(imageUrl);
    imageUrl = null;
  };

  // The tool counts bytes of UTF-8; a cut before a continuation byte would
  // split a letter and give a name that is not text.
  const cutSplitsALetter = (name) => {
    const bytes = new TextEncoder().encode(name);
    return bytes.length >= EXTENSION_BYTES && (bytes[bytes.length - EXTENSION_BYTES] & 0xc0) === 0x80;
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

  // aria-busy tells assistive technology, and the page's tests, that a
  // run is going on.
  const widen = async () => {
    status.setAttribute('aria-busy', 'true');
    try {
      await widenDump();
    } finally {
      status.setAttribute('aria-busy', 'false');
    }
  };

  const widenDump = async () => {
    withdrawImage();
    show(note, '');
    if (!dump) {
      report('Pick a dump, or drop one onto the page, first.', true);
      return;
    }
    const outputName = outputField.value;
    if (!outputName && cutSplitsALetter(dump.name)) {
      show(note, `The name ${dump.name} cannot be cut ${EXTENSION_BYTES} bytes from its end ` +
        'without splitting a letter. Give the name of the image above and widen it again.');
      report('', false);
      return;
    }
    if (dump.size > DUMP_SIZE) {
      show(note, `${dump.name} is ${dump.size} bytes long; only its first 4 MiB ` +
        `(${DUMP_SIZE} bytes) are used, as for a longer file on the command line.`);
    }
    report(`Widening ${dump.name}\u2026`, false);
    const bytes = new Uint8Array(await dump.slice(0, DUMP_SIZE).arrayBuffer());
    const result = await runTool(dump.name, outputName, bytes);
    if (!result.image) {
      report(result.printed || `romstretcher ended with status ${result.status}.`, true);
      return;
    }
    const saveName = result.written.split('/').pop();
    imageUrl = URL.createObjectURL(new Blob([result.image], { type: 'application/octet-stream' }));
    save.href = imageUrl;
    save.download = saveName;
    save.textContent = `Save ${saveName}`;
    save.hidden = false;
    report(`${saveName} is ready: the ${result.image.length}-byte image of ${dump.name}.`, false);
  };

  const take = (file) => {
    dump = file || null;
    // Picking the same file again must fire change again.
    picker.value = '';
    widen().catch((error) => report(`The page failed: ${error}`, true));
  };

  picker.addEventListener('change', () => take(picker.files[0]));
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    widen().catch((error) => report(`The page failed: ${error}`, true));
  });
  // A dump dropped anywhere on the page is taken, rather than opened by
  // the browser in place of the page.
  for (const type of ['dragenter', 'dragover']) {
    document.addEventListener(type, (event) => {
      event.preventDefault();
      drop.classList.add('over');
    });
  }
  document.addEventListener('dragleave', (event) => {
    if (!event.relatedTarget) drop.classList.remove('over');
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    drop.classList.remove('over');
    take(event.dataTransfer.files[0]);
  });
})();
