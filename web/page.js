// The page around the tool: it hands the dump to the tool's own main, in
// the module's in-memory file system, and offers what the tool wrote, in
// the reader's words (words.js), with the compares (compare.js) of a second
// read and a read-back. What it returns is what the programmer's part of
// the page (programmer_page.js) lays out beside it.
// Uses: romstretcherWords, romstretcherLayout, romstretcherCompare,
//   romstretcherView, romstretcherSaveNames, romstretcherDumpWords,
//   romstretcherToolRun, romstretcherChecksums, romstretcherImageOffer,
//   romstretcherPageCompares.
//   Gives: romstretcherPage.
'use strict';
const romstretcherPage = (() => {
  const form = document.getElementById('widen-form');
  const picker = document.getElementById('dump');
  const picked = document.getElementById('picked');
  const outputField = document.getElementById('output-name');
  const messages = document.getElementById('messages');
  const note = document.getElementById('note');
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
  // Each run has a number; one that a newer run has replaced changes
  // nothing on the page any more.
  let latestRun = 0;
  const { compareSecondRead, compareReadBack, compareWrittenReadBack } = romstretcherPageCompares.compares({
    dump: () => dump,
    firstRead: () => firstRead,
    offered: () => offeredImage(),
  });

  // --- Words -----------------------------------------------------------

  const { phrase, asItIs, bytesOf, named, show } = romstretcherWords;
  const { DUMP_SIZE, EXTENSION_BYTES } = romstretcherLayout;
  const { cutSplitsALetter, unsavable } = romstretcherSaveNames;
  const { prepareNextTool, runTool } = romstretcherToolRun;
  const { explain, describeLonger, suspectRead } = romstretcherDumpWords;
  const { setText, setStatus, focusWithReason } = romstretcherView;
  const { showChecksums } = romstretcherChecksums;
  const { offerImage, withdrawImage, offeredImage } = romstretcherImageOffer;
  const { offsetOf } = romstretcherCompare;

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
    offerImage(file, ran.image, saveName);
    compareReadBack();
    setStatus(false, phrase('ready', { image: saveName, size: bytesOf(ran.image.length), dump: file.name }));
    focusWithReason(document.getElementById('save'), messages);
    await showChecksums(() => run === latestRun, file, bytes, ran.image);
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
        setStatus(true, phrase('pageFailed'));
        setText(technical, asItIs(String(error).split('\n')[0]));
        focusWithReason(picker);
      }
    } finally {
      // The compares follow what the run left: the dump as read, and the
      // image or its absence.
      if (run === latestRun) {
        compareSecondRead();
        if (!offeredImage()) compareReadBack();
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

  confirmLonger.addEventListener('click', () => {
    if (question === 'longer') confirmedLonger = dump;
    if (question === 'suspect') confirmedSuspect = dump;
    widen();
  });
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    widen();
  });
  // A folder dropped is no dump: what the last pick offered goes with it,
  // and a run still going on for it ends unseen.
  const refuseFolder = (name) => {
    latestRun += 1;
    messages.setAttribute('aria-busy', 'false');
    withdrawImage();
    confirmRow.hidden = true;
    question = null;
    dump = null;
    picker.value = '';
    compareSecondRead();
    compareReadBack();
    show(picked, phrase('droppedFolder', { name: named(name) }));
    refusePick(phrase('folderRefused', { name: named(name) }), phrase('folderAdvice'));
  };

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
    // A file taken as the dump, as if picked, and the run that widens it,
    // with all its checks: a read of the old chip, or a file dropped (with
    // how many others dropped with it were left).
    takeRead: (file, ignored = 0) => {
      showInPicker(file);
      return takeDump(file, ignored);
    },
    // A file picked through the dump's input.
    takePick: (file) => takeDump(file),
    // The dump's input, emptied by a dialog that picked nothing, shows the
    // dump that the page still holds.
    keepPick: () => {
      if (dump && picker.files.length === 0) showInPicker(dump);
    },
    refuseFolder,
    holdRead,
    offeredImage,
    setSecondRead: (file) => putInto(secondReadPicker, file),
    compareSecondRead: () => compareSecondRead(),
    // A read-back of the new chip, compared with the image written.
    compareReadBack: (file, written) => {
      putInto(readBackPicker, file);
      return compareWrittenReadBack(written);
    },
  };
})();
