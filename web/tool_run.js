// The tool's own main, run in a WebAssembly module of its own for each
// run, as the command line would run it; the digests of what it read and
// wrote; and the turns of the event loop that let the page paint and
// answer between long steps.
// Uses: createRomstretcher, sha256Hex, romstretcherLayout. Gives: romstretcherToolRun.
'use strict';
const romstretcherToolRun = (() => {
  const { IMAGE_SIZE } = romstretcherLayout;
  // The run's own folder: the file system's root holds tmp, home, dev and
  // proc, which a dump's name could collide with.
  const RUN_FOLDER = '/run';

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

  return { pause, afterPaint, sha256, prepareNextTool, runTool };
})();
