// The page driving a programmer, in Chromium (the only engine with WebUSB
// and Web Serial): navigator.usb and navigator.serial are stand-ins that
// hand every transfer to the bench's emulated CH341A and serprog board,
// built to WebAssembly, inside the page. Each swap is a whole one, clicked
// through as a person would; afterwards flashrom reads the new chip's
// contents through the native bench, and they must be the native tool's
// image of the old chip, byte for byte.
// Environment: ROMSTRETCHER_PAGE, ROMSTRETCHER_TOOL,
// ROMSTRETCHER_PROGRAMMER_EMULATOR (the WebAssembly module),
// ROMSTRETCHER_NATIVE_EMULATOR (the native programmer-emulator) and
// FLASHROM (else flashrom on the PATH).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { setTimeout: sleep } = require('node:timers/promises');
const { launchEngine, patternedSource, programmerStandIns, runNative } = require('./support.cjs');
const { chipsSwappedBy } = require('./chips.cjs');

const PAGE_URL = pathToFileURL(process.env.ROMSTRETCHER_PAGE).href;
const TOOL = process.env.ROMSTRETCHER_TOOL;
const NATIVE_EMULATOR = process.env.ROMSTRETCHER_NATIVE_EMULATOR;
const FLASHROM = process.env.FLASHROM || 'flashrom';
const STAND_INS = programmerStandIns(process.env.ROMSTRETCHER_PROGRAMMER_EMULATOR);
const MIB = 1024 * 1024;
const OLD_SIZE = 4 * MIB;
const NEW_SIZE = 16 * MIB;
// The largest piece of a chip's contents carried in one call to the page.
const CARRIED_BYTES = 4 * MIB;
const STEP_TIMEOUT_MS = 240000;
const POLL_MS = 50;
const CONNECT = { ch341a: '#connect-ch341a', serprog: '#connect-serprog' };
const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const FLASHROM_MULTIPLE = 'Multiple flash chip definitions match the detected chip(s): ';
// The paced CH341A row runs alone, in a test run of its own; every other
// row in the other.
const PACED_ONLY = process.env.ROMSTRETCHER_PROGRAMMER_ROWS === 'paced';
const rowTest = PACED_ONLY ? () => {} : test;

let engine;
let scratch;
let downloads;

before(async () => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'romstretcher-programmer-'));
  downloads = path.join(scratch, 'downloads');
  fs.mkdirSync(downloads);
  engine = await launchEngine(downloads);
});
after(async () => {
  await engine?.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

// A page with the stand-ins in place before its scripts run.
async function openPage() {
  const session = await engine.newSession();
  await session.page.evaluateOnNewDocument(STAND_INS);
  await session.goto(PAGE_URL);
  return session;
}

// Puts a chip on the clip, its bench options and contents, through the
// bench's `how`: start, or replug (the programmer out while the chip is
// swapped, then plugged in again as a new device or port of the same IDs).
async function putChip(session, options, contents, how = 'start') {
  await session.evaluate((list, size) => {
    window.__chip = { options: list, contents: new Uint8Array(size) };
  }, options, contents.length);
  for (let at = 0; at < contents.length; at += CARRIED_BYTES) {
    await session.evaluate((offset, base64) => {
      const bytes = Uint8Array.from(atob(base64), (letter) => letter.charCodeAt(0));
      window.__chip.contents.set(bytes, offset);
    }, at, Buffer.from(contents.subarray(at, at + CARRIED_BYTES)).toString('base64'));
  }
  await session.evaluate(async (call) => {
    (await window.__bench)[call](window.__chip.options, window.__chip.contents);
    window.__chip = null;
  }, how);
}

async function chipContents(session) {
  const size = await session.evaluate(async () => {
    window.__contents = (await window.__bench).contents();
    return window.__contents.length;
  });
  const pieces = [];
  for (let at = 0; at < size; at += CARRIED_BYTES) {
    pieces.push(Buffer.from(await session.evaluate((offset, length) => {
      let text = '';
      for (const byte of window.__contents.subarray(offset, offset + length)) text += String.fromCharCode(byte);
      return btoa(text);
    }, at, CARRIED_BYTES), 'base64'));
  }
  return Buffer.concat(pieces);
}

// What axe finds wrong in the page as it stands, as "rule: element" lines.
async function accessibilityFaults(session) {
  await session.run(`${AXE}\n;`);
  return session.evaluate(async () => {
    const results = await window.axe.run(document, { resultTypes: ['violations'] });
    return results.violations.flatMap((violation) => violation.nodes.map((node) => `${violation.id}: ${node.target.join(' ')}`));
  });
}

// Clicks a button of the programmer's part and waits for the step's words.
async function clickStep(session, selector) {
  if (selector) await session.click(selector);
  const deadline = Date.now() + STEP_TIMEOUT_MS;
  while (await session.evaluate(() => document.getElementById('programmer-messages').getAttribute('aria-busy') !== 'false')) {
    if (Date.now() > deadline) throw new Error(`the step of ${selector} did not end`);
    await sleep(POLL_MS);
  }
  // Each state that a step ends in is one that axe finds nothing in.
  assert.deepEqual(await accessibilityFaults(session), [], `what axe finds after ${selector}`);
  return session.evaluate(() => ({
    chip: document.getElementById('chip').textContent,
    step: document.getElementById('step').textContent,
    note: document.getElementById('step-note').hidden ? '' : document.getElementById('step-note').textContent,
    reads: Array.from(document.querySelectorAll('#chip-reads li:not([hidden]) a'), (link) => link.download),
    image: Boolean(document.getElementById('save').getAttribute('href')),
    secondRead: document.getElementById('second-read-verdict').textContent,
    readBack: document.getElementById('read-back-verdict').textContent,
  }));
}

// What flashrom reads from a chip file through the native bench's CH341A,
// with -c where flashrom's definitions share the chip's ID: the one that
// names the part.
function flashromRead(part, contents) {
  const dir = fs.mkdtempSync(path.join(scratch, 'flashrom-'));
  const image = path.join(dir, 'chip.bin');
  fs.writeFileSync(image, contents);
  const run = (...words) => spawnSync(NATIVE_EMULATOR, ['ch341a', `chip=${part}`, `image=${image}`, '--', FLASHROM,
    '-p', 'ch341a_spi', ...words], { cwd: dir, encoding: 'utf8' });
  const probe = run();
  const output = probe.stdout + probe.stderr;
  const chosen = [];
  const listed = output.indexOf(FLASHROM_MULTIPLE);
  if (listed >= 0) {
    const names = output.slice(listed + FLASHROM_MULTIPLE.length).split('\n')[0].match(/"[^"]+"/g).map((name) => name.slice(1, -1));
    const naming = names.filter((name) => name.split('/').some((one) => part.startsWith(one.replace(/\.+$/, ''))));
    assert.equal(naming.length, 1, `flashrom's definitions ${names} name ${part}`);
    chosen.push('-c', naming[0]);
  }
  const read = run(...chosen, '-r', 'read.bin');
  assert.equal(read.status, 0, read.stdout + read.stderr);
  return fs.readFileSync(path.join(dir, 'read.bin'));
}

// Every chip that cmake/chips.txt has the page swap, through both
// programmers: each 4 MiB part is an old chip once through each, and the
// 16 MiB parts take turns as the new one.
const { oldChips: OLD_CHIPS, newChips: NEW_CHIPS } = chipsSwappedBy('page');
const SWAPS = Object.keys(CONNECT).flatMap((programmer, p) => OLD_CHIPS.map((oldChip, i) => ({
  programmer, oldChip, newChip: NEW_CHIPS[(i + p * OLD_CHIPS.length) % NEW_CHIPS.length],
})));

for (const { programmer, oldChip, newChip } of SWAPS) {
  rowTest(`a whole swap through the ${programmer}: ${oldChip} read twice and widened, ${newChip} written and verified`, async () => {
    const session = await openPage();
    try {
      const old = patternedSource(OLD_SIZE);
      await putChip(session, [`chip=${oldChip}`], old);
      const connected = await clickStep(session, CONNECT[programmer]);
      assert.match(connected.chip, /^The chip answers with the ID [0-9A-F]{2}\u00a0[0-9A-F]{2}\u00a016: [^.]+, 4,194,304\u00a0bytes\. Several parts answer with this ID, and the page cannot tell which one this is; it does not need to, since it treats them alike\. The marking on the chip names the exact part, which a datasheet or another tool asks for\.$/u);
      assert.equal(connected.step, 'The programmer is connected.');

      const read = await clickStep(session, '#read-old');
      assert.equal(read.step, 'Power off, then put the clip on the 16\u00a0MiB chip. Then press \u201cWrite the new chip\u201d; with a ' +
        'CH341A, plug it in again first.');
      assert.deepEqual(read.reads, ['old-chip-read-1.bin', 'old-chip-read-2.bin']);
      assert.ok(read.image, 'the image is on offer');
      assert.match(read.secondRead, /are identical/u);

      await putChip(session, [`chip=${newChip}`, 'status=0x1c'], Buffer.alloc(NEW_SIZE, 0xff));
      const written = await clickStep(session, '#write-new');
      assert.equal(written.step, 'Done: the new chip holds the image, all 16,777,216\u00a0bytes read back the same. ' +
        'Power off and take the clip off: the device can start from the new chip.');
      assert.match(written.note, /^The image to write is old-chip-read-1_128\.bin, made from the old chip of ID [0-9A-F]{2}\u00a0[0-9A-F]{2}\u00a016, read at .+\. The new chip's block protection was on \(status 0x1C\)/u);
      assert.deepEqual(written.reads, ['old-chip-read-1.bin', 'old-chip-read-2.bin', 'new-chip-read-back.bin']);
      assert.match(written.readBack, /are identical: all 16,777,216\u00a0bytes are the same\. The new chip holds the image\./u);

      const native = runNative(TOOL, scratch, 'old-chip-read-1.bin', old);
      assert.equal(native.status, 0, native.printed);
      const chip = await chipContents(session);
      assert.ok(flashromRead(newChip, chip).equals(native.image), 'flashrom reads the native image from the new chip');
      assert.deepEqual(session.problems, [], 'errors in the page');
    } finally {
      await session.close();
    }
  });
}

// --- Faults ---------------------------------------------------------------

// A page holding the image of a patterned dump, picked through the file
// route, and the dump itself.
async function pageWithImage() {
  const session = await openPage();
  const dump = patternedSource(OLD_SIZE);
  const file = path.join(scratch, 'board.bin');
  fs.writeFileSync(file, dump);
  await session.pick(file);
  const deadline = Date.now() + STEP_TIMEOUT_MS;
  while (!await session.evaluate(() => Boolean(document.getElementById('save').getAttribute('href')))) {
    if (Date.now() > deadline) throw new Error('no image on offer');
    await sleep(POLL_MS);
  }
  return { session, dump };
}

const erased = () => Buffer.alloc(NEW_SIZE, 0xff);
const UNCHANGED = 'the new chip is unchanged';

// Each fault: the chip on the clip, what the person does, and the words
// that the page must end with, in the chip's line or the step's; what the
// new chip holds after it.
const FAULTS = [
  {
    name: 'no chip on the clip (all 0xFF) is said, not an unknown chip, and nothing is offered to read',
    programmer: 'ch341a', chip: ['chip=MX25L3206E', 'fault=no-power'], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect'],
    chipLine: /^The chip answers with the ID FF\u00a0FF\u00a0FF, which no chip has: the clip holds no chip/u,
    step: '', buttons: [],
  },
  {
    name: 'a data line held low (all 0x00) is said',
    programmer: 'serprog', chip: ['chip=W25Q32JV', 'fault=data-low'], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect'],
    chipLine: /^The chip answers with the ID 00\u00a000\u00a000: its data line is held low/u, step: '', buttons: [],
  },
  {
    name: 'a 1.8 V chip on a CH341A stops before anything is read',
    programmer: 'ch341a', chip: ['chip=W25Q32FW'], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect'],
    chipLine: /^The chip answers with the ID EF\u00a060\u00a016: Winbond W25Q32FW \/ W25Q32DW, 4,194,304\u00a0bytes\. .* It is a 1\.8\u00a0V chip, and a CH341A drives its lines at 3\.3\u00a0V or 5\u00a0V, which can damage it: nothing was read\./u,
    step: '', buttons: [],
  },
  {
    name: 'a flaky clip gives two reads that differ: both are on offer, neither is widened',
    programmer: 'serprog', chip: ['chip=GD25Q32C', 'fault=flaky:7'], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect', 'read'],
    step: /^The two reads of the old chip differ in [\d,]+\u00a0bytes: the clip is loose\. Both reads can still be saved below/u,
    reads: ['old-chip-read-1.bin', 'old-chip-read-2.bin'], image: false, secondRead: /differs from old-chip-read-1\.bin in/u,
  },
  {
    name: 'the old chip still on the clip is not written, and nothing offers to write it',
    programmer: 'ch341a', chip: ['chip=MX25L3233F'], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect', 'read', 'write'],
    step: 'This chip has the same ID and the same first bytes as the old chip read a moment ago: it has most likely ' +
      'not been swapped, and writing it would destroy the only original. Power off and put the clip on the new chip.',
    buttons: ['read-old', 'write-new'],
    oldUnchanged: true,
  },
  {
    name: 'a new chip of another size is not written',
    programmer: 'serprog', withImage: true, chip: ['chip=W25Q32JV'], contents: () => Buffer.alloc(OLD_SIZE, 0x5a),
    steps: ['connect', 'write'],
    step: 'This chip holds 4,194,304\u00a0bytes, and the image 16,777,216\u00a0bytes: it is not written. Put the clip on the 16\u00a0MiB chip.',
    oldUnchanged: true,
  },
  {
    name: 'protection that /WP holds on stops the write with what to do',
    programmer: 'ch341a', withImage: true, chip: ['chip=W25Q128JV', 'status=0x9c', 'wp=low'], contents: erased,
    steps: ['connect', 'write'],
    step: /^The chip's block protection is on \(status 0x9C\) and cannot be turned off: its \/WP pin is most likely held low by the board\. Nothing was written\./u,
    oldUnchanged: true,
  },
  {
    name: 'a CH341A unplugged at half the write says what the chip holds, and keeps the image on offer',
    programmer: 'ch341a', withImage: true, chip: ['chip=MX25L12835F'], contents: erased,
    steps: ['connect', 'unplug', 'write'], unplugAfter: 23000000,
    step: 'The programmer stopped answering, or was unplugged, while writing the new chip: the new chip is partly ' +
      'written; write it again once the programmer is connected again. The image and the reads can still be saved below.',
    buttons: ['read-old', 'write-new'], image: true, partlyWritten: true,
  },
  {
    name: 'a serprog board unplugged at half the write says what the chip holds, and keeps the image on offer',
    programmer: 'serprog', withImage: true, chip: ['chip=GD25Q128C'], contents: erased,
    steps: ['connect', 'unplug', 'write'], unplugAfter: 10000000,
    step: 'The programmer stopped answering, or was unplugged, while writing the new chip: the new chip is partly ' +
      'written; write it again once the programmer is connected again. The image and the reads can still be saved below.',
    buttons: ['read-old', 'write-new'], image: true, partlyWritten: true,
  },
  {
    name: 'a chip left partly written by an unplug is written again, and verified, with one press once the programmer is back',
    programmer: 'serprog', withImage: true, chip: ['chip=W25Q128JV'], contents: erased,
    steps: ['connect', 'unplug', 'write', 'replug', 'write'], unplugAfter: 10000000,
    step: 'Done: the new chip holds the image, all 16,777,216\u00a0bytes read back the same. Power off and take the clip ' +
      'off: the device can start from the new chip.',
    writtenWhole: true,
  },
  {
    name: 'a busy bit that never clears ends in a timeout, not a hang',
    programmer: 'serprog', withImage: true, chip: ['chip=W25Q128JV'], contents: erased,
    steps: ['connect', 'freeze', 'write'],
    step: 'The chip stayed busy and never finished an erase or a page: the new chip is partly written. Power it ' +
      'off and on, check the clip, and write it again.',
    buttons: ['read-old', 'write-new'], image: true,
  },
  {
    name: 'a chip that stays busy after its protection is cleared is said to have nothing else written',
    programmer: 'serprog', withImage: true, chip: ['chip=GD25Q128C', 'status=0x1c'], contents: erased,
    steps: ['connect', 'freeze', 'write'],
    step: 'The chip stayed busy after its protection was changed; nothing else was written. Power it off and on, ' +
      'check the clip, and write it again.',
    oldUnchanged: true,
  },
  {
    name: 'a write cancelled halfway leaves a stated state',
    programmer: 'ch341a', withImage: true, chip: ['chip=W25Q128JV'], contents: erased,
    steps: ['connect', 'cancel'],
    step: 'Cancelled: the new chip is partly written; write it again.',
    buttons: ['read-old', 'write-new'], image: true, partlyWritten: true,
  },
];

const stepOf = (fault) => ({ connect: CONNECT[fault.programmer], read: '#read-old', write: '#write-new', anyway: '#write-anyway' });
const visibleButtons = (session) => session.evaluate(() =>
  Array.from(document.querySelectorAll('#step-buttons button:not([hidden])'), (button) => button.id));

for (const fault of FAULTS) {
  rowTest(fault.name, async () => {
    const { session, dump } = fault.withImage ? await pageWithImage() : { session: await openPage(), dump: null };
    try {
      const contents = fault.contents();
      await putChip(session, fault.chip, contents);
      let seen;
      for (const step of fault.steps) {
        if (step === 'replug') {
          await session.evaluate(async () => (await window.__bench).replug());
        } else if (step === 'unplug') {
          await session.evaluate(async (bytes) => (await window.__bench).unplugAfter(bytes), fault.unplugAfter);
        } else if (step === 'freeze') {
          await session.evaluate(async () => (await window.__bench).freezeTime());
        } else if (step === 'cancel') {
          // Cancel once the write is under way; every other button is
          // disabled meanwhile, so a second click does nothing.
          await session.click('#write-new');
          await session.evaluate(() => new Promise((resolve) => {
            const look = () => (document.getElementById('progress').value > 0.3 ? resolve() : setTimeout(look, 20));
            look();
          }));
          assert.deepEqual(await session.evaluate(() => Array.from(document.querySelectorAll('#step-buttons button:not([hidden]), #connect-row button'),
            (button) => `${button.id}${button.disabled ? ' disabled' : ''}`)),
          ['connect-ch341a disabled', 'connect-serprog disabled', 'read-old disabled', 'write-new disabled', 'cancel-write']);
          assert.deepEqual(await accessibilityFaults(session), [], 'what axe finds while the chip is written');
          seen = await clickStep(session, '#cancel-write');
        } else {
          seen = await clickStep(session, stepOf(fault)[step]);
        }
      }
      if (fault.chipLine) assert.match(seen.chip, fault.chipLine);
      if (typeof fault.step === 'string') assert.equal(seen.step, fault.step);
      else assert.match(seen.step, fault.step);
      if (fault.buttons) assert.deepEqual(await visibleButtons(session), fault.buttons);
      if (fault.reads) assert.deepEqual(seen.reads, fault.reads);
      if ('image' in fault) assert.equal(seen.image, fault.image, 'the image on offer');
      if (fault.secondRead) assert.match(seen.secondRead, fault.secondRead);
      const now = await chipContents(session);
      if (fault.oldUnchanged) assert.ok(now.equals(contents), UNCHANGED);
      if (fault.writtenWhole) assert.ok(now.equals(runNative(TOOL, scratch, 'board.bin', dump).image), 'the image, whole');
      if (fault.partlyWritten) {
        const native = runNative(TOOL, scratch, 'board.bin', dump);
        assert.ok(now.subarray(0, 4096).equals(native.image.subarray(0, 4096)), 'the start is written');
        assert.ok(!now.equals(native.image), 'the chip is not all written');
      }
      assert.deepEqual(session.problems, [], 'errors in the page');
    } finally {
      await session.close();
    }
  });
}

// --- The programmers people own -------------------------------------------

const bench = (session, call, ...args) => session.evaluate(async (name, list) => (await window.__bench)[name](...list), call, args);
const LOST = /stopped answering|unplugged/u;
const DONE = 'Done: the new chip holds the image, all 16,777,216\u00a0bytes read back the same. Power off and take the clip ' +
  'off: the device can start from the new chip.';
const otherDump = () => patternedSource(OLD_SIZE).map((byte, i) => byte ^ (i % 251));

// Starts the write and cancels it once it is under way.
async function cancelWriting(session) {
  await session.click('#write-new');
  await session.evaluate(() => new Promise((resolve) => {
    const look = () => (document.getElementById('progress').value > 0.3 ? resolve() : setTimeout(look, 20));
    look();
  }));
  return clickStep(session, '#cancel-write');
}

// Each row: the programmer, the chip first on the clip, and the steps a
// person takes, with what the page must say at the end.
//   connect, read, write, anyway, cancel: the buttons;
//   { bench: [call, ...args] }: the bench does that (refuse, unplug,
//   chunkSerial, pace, unplugAfter);
//   { swap: [options, contents] }: the programmer out, the chip swapped,
//   the programmer in again;
//   { pick: contents } during a write: another dump picked meanwhile.
const OWNED = [
  ...['32', '256', 'uart', 'unlisted'].map((board) => ({
    name: `a whole swap through a serprog board that reports ${board === 'unlisted' ? 'no limits' : `limits of ${board}`}`,
    programmer: 'serprog', board, chip: ['chip=W25Q32JV', `board=${board}`], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect', 'read', { swap: [['chip=W25Q128JV', `board=${board}`], Buffer.alloc(NEW_SIZE, 0xff)] }, 'write'],
    step: DONE, writtenFromOld: true,
  })),
  ...Object.keys(CONNECT).map((programmer) => ({
    name: `unplugged to swap, plugged in again, and one press of Write: the ${programmer} writes the new chip`,
    programmer, chip: ['chip=GD25Q32C'], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect', 'read', { bench: ['unplug'] }, { link: 'The programmer was unplugged.' },
      { swap: [['chip=MX25L12835F'], Buffer.alloc(NEW_SIZE, 0xff)] },
      { link: 'The programmer is plugged in again: the next step uses it.' }, 'write'],
    step: DONE, writtenFromOld: true,
  })),
  {
    name: 'serial answers handed over in small pieces are read whole',
    programmer: 'serprog', chip: ['chip=MX25L3233F'], contents: () => patternedSource(OLD_SIZE),
    steps: [{ bench: ['chunkSerial', 7] }, 'connect', 'read'],
    step: /^Power off, then put the clip on the 16\u00a0MiB chip\./u, secondRead: /are identical/u,
  },
  {
    name: 'a serprog board behind a UART bridge is told how long each read will take at its rate',
    programmer: 'serprog', chip: ['chip=W25Q32JV'], contents: () => patternedSource(OLD_SIZE),
    steps: [{ bench: ['bridge', 0x1a86, 0x7523] }, 'connect'],
    step: 'The programmer is connected.', note: /^At 115,200 baud, each read of the old chip takes about 7\u00a0minutes\.$/u,
    buttons: ['read-old', 'write-new'],
  },
  {
    name: 'a CH341A that the system keeps from the browser is named as that, with the udev rule',
    programmer: 'ch341a', chip: ['chip=W25Q32JV'], contents: () => patternedSource(OLD_SIZE),
    steps: [{ bench: ['refuse', 'usbOpen'] }, 'connect'],
    step: /^The system keeps the CH341A from the browser: on Linux it needs a udev rule\. Run echo 'SUBSYSTEM=="usb", ATTRS\{idVendor\}=="1a86"/u,
    buttons: [], oldUnchanged: true,
  },
  {
    name: 'a CH341A held by another driver or program is named as that',
    programmer: 'ch341a', chip: ['chip=W25Q32JV'], contents: () => patternedSource(OLD_SIZE),
    steps: [{ bench: ['refuse', 'claim'] }, 'connect'],
    step: /^Another program or driver holds the CH341A/u, buttons: [], oldUnchanged: true,
  },
  {
    name: 'a serial port that cannot be opened names dialout and a program holding it',
    programmer: 'serprog', chip: ['chip=W25Q32JV'], contents: () => patternedSource(OLD_SIZE),
    steps: [{ bench: ['refuse', 'serialOpen'] }, 'connect'],
    step: /^The serial port cannot be opened: another program holds it .* not in the dialout group\./u,
    buttons: [], oldUnchanged: true,
  },
  {
    name: 'a port that never answers as serprog is named as that',
    programmer: 'serprog', chip: ['chip=W25Q32JV'], contents: () => patternedSource(OLD_SIZE),
    steps: [{ bench: ['refuse', 'silent'] }, 'connect'],
    step: /^The port does not answer as a serprog programmer/u, buttons: [], oldUnchanged: true,
  },
  ...['no-spiop', 'parallel'].map((board) => ({
    name: `a serprog board that cannot drive SPI (${board}) is named as that`,
    programmer: 'serprog', chip: ['chip=W25Q32JV', `board=${board}`], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect'],
    step: 'This serprog board cannot drive an SPI chip: its firmware has no SPI bus. Put serprog firmware with SPI ' +
      'on it, then connect again.',
    buttons: [], oldUnchanged: true,
  })),
  {
    name: "a second device's old chip read cut off: the first device's image is not written unasked",
    programmer: 'serprog', chip: ['chip=W25Q32JV'], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect', 'read', { swap: [['chip=GD25Q32C'], otherDump()] }, { bench: ['unplugAfter', 1000000] }, 'read',
      { swap: [['chip=W25Q128JV'], Buffer.alloc(NEW_SIZE, 0xff)] }, 'write'],
    step: /^The image ready to write, old-chip-read-1_128\.bin, was made before the page read or connected another old chip/u,
    buttons: ['read-old', 'write-new', 'write-anyway'], erasedUnchanged: true,
  },
  {
    name: 'a new chip that ignores write enable is named before any pass, with nothing written',
    programmer: 'ch341a', withImage: true, chip: ['chip=W25Q128JV', 'fault=ignores-wren'], contents: erased,
    steps: ['connect', 'write'],
    step: /^The new chip ignores write enable, so it takes no write: nothing was written\./u,
    oldUnchanged: true, linkBytesBelow: 2 * MIB,
  },
  {
    name: 'CMP in status register 2 is cleared and said, and the chip is written',
    programmer: 'serprog', withImage: true, chip: ['chip=W25Q128JV', 'status2=0x40'], contents: erased,
    steps: ['connect', 'write'],
    step: DONE, note: /The new chip's status register 2 had CMP set \(0x40\), which protects the whole chip/u, writtenWhole: true,
  },
  {
    name: 'CMP that /WP holds set stops the write with what to do',
    programmer: 'ch341a', withImage: true, chip: ['chip=GD25Q128C', 'status=0x80', 'status2=0x40', 'wp=low'], contents: erased,
    steps: ['connect', 'write'],
    step: /^The chip's protection in status register 2 or 3 cannot be turned off/u, oldUnchanged: true,
  },
  {
    name: 'a chip whose ID and SFDP disagree on its size is neither read nor written',
    programmer: 'serprog', withImage: true, chip: ['chip=GD25Q32C', 'sfdp-size=16777216'], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect'],
    chipLine: /Its ID gives its size as 4,194,304\u00a0bytes, and its SFDP table as 16,777,216\u00a0bytes: the page cannot tell which is right/u,
    buttons: [], oldUnchanged: true,
  },
  {
    name: 'another dump picked during a write: the read-back is compared with the image written',
    programmer: 'ch341a', withImage: true, chip: ['chip=W25Q128JV'], contents: erased,
    steps: ['connect', { pickDuringWrite: otherDump }],
    step: DONE, readBack: /are identical: all 16,777,216\u00a0bytes are the same\./u, writtenWhole: true,
  },
];

// A used chip: erased but for a sector of other data at its start, middle
// and end, so that writing it must erase as well as program.
const SECTOR = 4096;
function usedChip(size) {
  const chip = Buffer.alloc(size, 0xff);
  const other = otherDump().subarray(0, SECTOR);
  for (const at of [0, size / 2, size - SECTOR]) other.copy(chip, at);
  return chip;
}
// A new chip partly written before: the old chip's first sector, the rest
// erased, under its own ID.
const partlyWritten = () => {
  const chip = Buffer.alloc(NEW_SIZE, 0xff);
  patternedSource(OLD_SIZE).copy(chip, 0, 0, SECTOR);
  return chip;
};
// A byte of the image's head whose lowest bit is clear, at or after
// `from`: a bit stuck at one there shows in the read-back.
const clearBitAt = (from) => {
  const dump = patternedSource(OLD_SIZE);
  let at = from;
  while (dump[at] & 1) at += 1;
  return at;
};
const STUCK_LATE = clearBitAt(0x200000);
const STUCK_EARLY = clearBitAt(0x100);

// The mistakes that cost a chip, each as the fault a person meets.
OWNED.push(
  ...Object.keys(CONNECT).map((programmer) => ({
    name: `a whole swap onto a used new chip through the ${programmer}: what it held is erased and overwritten`,
    programmer, chip: ['chip=W25Q32JV'], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect', 'read', { swap: [['chip=GD25Q128C'], usedChip(NEW_SIZE)] }, 'write'],
    step: DONE, writtenFromOld: true,
  })),
  {
    name: 'a bit that does not stick is said by the verify, with no "Done"',
    programmer: 'serprog', withImage: true, chip: ['chip=W25Q128JV', `fault=stuck:${STUCK_LATE}`], contents: erased,
    steps: ['connect', 'write'],
    step: `The new chip differs from the image in 1\u00a0byte, the first at 0x${STUCK_LATE.toString(16).toUpperCase()} (see below): ` +
      'write it again, and if it differs again, reseat the clip.',
    readBack: /^new-chip-read-back\.bin differs from board_128\.bin in 1\u00a0byte\./u,
  },
  {
    name: 'a first block that does not stick stops the write before the rest',
    programmer: 'ch341a', withImage: true, chip: ['chip=W25Q128JV', `fault=stuck:${STUCK_EARLY}`], contents: erased,
    steps: ['connect', 'write'],
    step: /^The new chip did not keep the first block written: it reads back unlike the image, so nothing more was written\./u,
    linkBytesBelow: 2 * MIB,
  },
  {
    name: 'a new chip partly written before, under its own ID, is not taken for the old chip',
    programmer: 'ch341a', chip: ['chip=W25Q32JV'], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect', 'read', { swap: [['chip=W25Q128JV'], partlyWritten()] }, 'write'],
    step: DONE, writtenFromOld: true,
  },
  {
    name: "a Macronix new chip's quad enable survives the write, its block protection cleared",
    programmer: 'serprog', withImage: true, chip: ['chip=MX25L12835F', 'status=0x5c'], contents: erased,
    steps: ['connect', 'write'],
    step: DONE, note: /block protection was on \(status 0x5C\)/u, writtenWhole: true, status1: 0x40,
  },
  {
    name: 'a 16 MiB part without SFDP is sized by its ID and written',
    programmer: 'ch341a', withImage: true, chip: ['chip=W25Q128JV', 'sfdp-size=none'], contents: erased,
    steps: ['connect', 'write'],
    chipLine: /^The chip answers with the ID EF\u00a040\u00a018: Winbond W25Q128BV \/ W25Q128FV \/ W25Q128JV, 16,777,216\u00a0bytes\./u,
    step: DONE, writtenWhole: true,
  },
  {
    name: 'a serprog board that refuses a read is said to refuse it, not to have gone',
    programmer: 'serprog', chip: ['chip=W25Q32JV', 'board=refuses'], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect', 'read'],
    step: /^The programmer refused a command of the page's/u, oldUnchanged: true,
  },
  {
    name: 'a CH341A packet that comes short fails the read, and no read is taken whole',
    programmer: 'ch341a', chip: ['chip=W25Q32JV'], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect', { bench: ['shortIn', 1] }, 'read'],
    step: /^The programmer stopped answering, or was unplugged, while /u, linkLost: true, reads: [], oldUnchanged: true,
  },
  {
    name: 'a CH341A that wedges fails the read within its time limit',
    programmer: 'ch341a', chip: ['chip=W25Q32JV'], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect', { bench: ['wedge'] }, 'read'],
    step: /^The programmer stopped answering, or was unplugged, while /u, linkLost: true, reads: [], oldUnchanged: true,
  },
  {
    name: '"Read the old chip" with the new chip on the clip reads nothing of it',
    programmer: 'serprog', chip: ['chip=W25Q32JV'], contents: () => patternedSource(OLD_SIZE),
    steps: ['connect', 'read', { swap: [['chip=W25Q128JV'], Buffer.alloc(NEW_SIZE, 0xff)] }, 'read'],
    step: 'This chip holds 16,777,216\u00a0bytes, and an old chip holds 4,194,304\u00a0bytes: put the clip on ' +
      'the old chip.',
    erasedUnchanged: true,
  },
  {
    name: 'a write cancelled and then written again ends written and verified',
    programmer: 'ch341a', withImage: true, chip: ['chip=W25Q128JV'], contents: erased,
    steps: ['connect', 'cancel', 'write'],
    step: DONE, writtenWhole: true,
  },
);

for (const row of OWNED) {
  rowTest(row.name, async () => {
    const { session, dump } = row.withImage ? await pageWithImage() : { session: await openPage(), dump: null };
    try {
      const contents = row.contents();
      await putChip(session, row.chip, contents);
      let seen;
      for (const step of row.steps) {
        if (typeof step === 'string' && step !== 'cancel') {
          seen = await clickStep(session, stepOf(row)[step]);
        } else if (typeof step === 'string') {
          seen = await cancelWriting(session);
        } else if (step.bench) {
          await bench(session, ...step.bench);
        } else if (step.swap) {
          await putChip(session, ...step.swap, 'replug');
        } else if (step.link) {
          assert.equal(await session.evaluate(() => document.getElementById('link-state').textContent), step.link);
        } else if (step.pickDuringWrite) {
          await session.click('#write-new');
          await session.evaluate(() => new Promise((resolve) => {
            const look = () => (document.getElementById('progress').value > 0.3 ? resolve() : setTimeout(look, 20));
            look();
          }));
          const file = path.join(scratch, 'other.bin');
          fs.writeFileSync(file, step.pickDuringWrite());
          await session.pick(file);
          seen = await clickStep(session, null);
        }
      }
      if (row.chipLine) assert.match(seen.chip, row.chipLine);
      if (typeof row.step === 'string') assert.equal(seen.step, row.step);
      else if (row.step) assert.match(seen.step, row.step);
      if (row.step !== DONE && !row.linkLost) assert.doesNotMatch(seen.step, LOST, 'no link was lost');
      if (row.note) assert.match(seen.note, row.note);
      if (row.buttons) assert.deepEqual(await visibleButtons(session), row.buttons);
      if (row.secondRead) assert.match(seen.secondRead, row.secondRead);
      if (row.readBack) assert.match(seen.readBack, row.readBack);
      if (row.reads) assert.deepEqual(seen.reads, row.reads);
      if ('status1' in row) assert.equal(await bench(session, 'status1') & row.status1, row.status1, 'status register 1 keeps it');
      const now = await chipContents(session);
      if (row.oldUnchanged) assert.ok(now.equals(contents), UNCHANGED);
      if (row.erasedUnchanged) assert.ok(now.equals(erased()), UNCHANGED);
      if (row.writtenWhole) assert.ok(now.equals(runNative(TOOL, scratch, 'board.bin', dump).image), 'the image, whole');
      if (row.writtenFromOld) {
        const native = runNative(TOOL, scratch, 'old-chip-read-1.bin', contents);
        const newChip = row.steps.find((one) => one.swap).swap[0][0].slice('chip='.length);
        assert.ok(flashromRead(newChip, now).equals(native.image), 'flashrom reads the native image from the new chip');
      }
      if (row.linkBytesBelow) {
        const figures = await session.evaluate(async () => (await window.__bench).figures);
        assert.ok(figures.bytesOut + figures.bytesIn < row.linkBytesBelow, `${figures.bytesOut + figures.bytesIn} bytes on the link`);
      }
      assert.deepEqual(session.problems, [], 'errors in the page');
    } finally {
      await session.close();
    }
  });
}

// A CH341A at twice the pace of the slowest real one, in real time: the
// old chip is read twice, whole, since a transfer's time limit counts from
// when it can move. Its own test run, as it takes minutes.
const PACE_US = 600;
if (PACED_ONLY) {
  test(`a CH341A at ${PACE_US} \u00b5s a packet reads the old chip twice, whole`, async () => {
    const session = await openPage();
    try {
      const old = patternedSource(OLD_SIZE);
      await putChip(session, ['chip=W25Q32JV'], old);
      await clickStep(session, CONNECT.ch341a);
      await bench(session, 'pace', PACE_US);
      const read = await clickStep(session, '#read-old');
      assert.equal(read.step, 'Power off, then put the clip on the 16\u00a0MiB chip. Then press \u201cWrite the new chip\u201d; with a ' +
        'CH341A, plug it in again first.');
      assert.match(read.secondRead, /are identical/u);
      assert.deepEqual(session.problems, [], 'errors in the page');
    } finally {
      await session.close();
    }
  });
}

// Over plain http from a name that is not this machine's own, the page is
// not in a secure context and the browser offers neither API: one sentence
// says so, and what works instead. The name is mapped to this machine, so
// that nothing leaves it.
rowTest('over plain http from another machine, the page says where the programmer works', async () => {
  const http = require('node:http');
  const page = fs.readFileSync(process.env.ROMSTRETCHER_PAGE);
  const server = http.createServer((request, response) => {
    response.setHeader('Content-Type', 'text/html; charset=utf-8');
    response.end(page);
  });
  await new Promise((resolve) => { server.listen(0, '127.0.0.1', resolve); });
  const far = await launchEngine(downloads, { chromiumArgs: ['--host-resolver-rules=MAP romstretcher.example 127.0.0.1'] });
  try {
    const session = await far.newSession();
    await session.goto(`http://romstretcher.example:${server.address().port}/`);
    const shown = await session.evaluate(() => ({
      secure: window.isSecureContext,
      connect: !document.getElementById('connect-row').hidden,
      sentence: document.getElementById('programmer-unavailable').textContent,
      fileRoute: !document.getElementById('dump').hidden,
    }));
    assert.deepEqual(shown, {
      secure: false,
      connect: false,
      sentence: 'Over plain http from another machine, the browser keeps the programmer from this page: open it ' +
        'from a file, from localhost or over https, in Chrome or Edge, or read the chips elsewhere and widen the ' +
        'dump below.',
      fileRoute: true,
    });
    assert.deepEqual(session.problems, [], 'errors in the page');
  } finally {
    await far.close();
    await new Promise((resolve) => { server.close(resolve); });
  }
});
