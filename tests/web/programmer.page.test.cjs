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
const { launchEngine, patternedSource, runNative } = require('./support.cjs');

const PAGE_URL = pathToFileURL(process.env.ROMSTRETCHER_PAGE).href;
const TOOL = process.env.ROMSTRETCHER_TOOL;
const NATIVE_EMULATOR = process.env.ROMSTRETCHER_NATIVE_EMULATOR;
const FLASHROM = process.env.FLASHROM || 'flashrom';
const STAND_INS = [
  fs.readFileSync(process.env.ROMSTRETCHER_PROGRAMMER_EMULATOR, 'utf8'),
  fs.readFileSync(path.join(__dirname, 'programmer_stand_ins.js'), 'utf8'),
  'window.__bench = programmerStandIns.createBench(ProgrammerEmulator);',
  'programmerStandIns.install(navigator, window.__bench);',
].join('\n;\n');
const MIB = 1024 * 1024;
const OLD_SIZE = 4 * MIB;
const NEW_SIZE = 16 * MIB;
// The largest piece of a chip's contents carried in one call to the page.
const CARRIED_BYTES = 4 * MIB;
const STEP_TIMEOUT_MS = 240000;
const POLL_MS = 50;
const CONNECT = { ch341a: '#connect-ch341a', serprog: '#connect-serprog' };
const FLASHROM_MULTIPLE = 'Multiple flash chip definitions match the detected chip(s): ';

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

// Puts a chip on the clip: its bench options and contents.
async function putChip(session, options, contents) {
  await session.evaluate(async (list, size) => {
    const bench = await window.__bench;
    window.__chip = { options: list, contents: new Uint8Array(size) };
  }, options, contents.length);
  for (let at = 0; at < contents.length; at += CARRIED_BYTES) {
    await session.evaluate((offset, base64) => {
      const bytes = Uint8Array.from(atob(base64), (letter) => letter.charCodeAt(0));
      window.__chip.contents.set(bytes, offset);
    }, at, Buffer.from(contents.subarray(at, at + CARRIED_BYTES)).toString('base64'));
  }
  await session.evaluate(async () => {
    (await window.__bench).start(window.__chip.options, window.__chip.contents);
    window.__chip = null;
  });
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

// Clicks a button of the programmer's part and waits for the step's words.
async function clickStep(session, selector) {
  await session.click(selector);
  const deadline = Date.now() + STEP_TIMEOUT_MS;
  while (await session.evaluate(() => document.getElementById('programmer-messages').getAttribute('aria-busy') !== 'false')) {
    if (Date.now() > deadline) throw new Error(`the step of ${selector} did not end`);
    await sleep(POLL_MS);
  }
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

// Every chip of the bench, through both programmers: each 4 MiB part is
// an old chip once through each, and the 16 MiB parts take turns as the
// new one.
const OLD_CHIPS = ['MX25L3206E', 'MX25L3233F', 'W25Q32JV', 'GD25Q32C', 'EN25Q32'];
const NEW_CHIPS = ['W25Q128JV', 'MX25L12835F', 'GD25Q128C'];
const SWAPS = Object.keys(CONNECT).flatMap((programmer, p) => OLD_CHIPS.map((oldChip, i) => ({
  programmer, oldChip, newChip: NEW_CHIPS[(i + p * OLD_CHIPS.length) % NEW_CHIPS.length],
})));

for (const { programmer, oldChip, newChip } of SWAPS) {
  test(`a whole swap through the ${programmer}: ${oldChip} read twice and widened, ${newChip} written and verified`, async () => {
    const session = await openPage();
    try {
      const old = patternedSource(OLD_SIZE);
      await putChip(session, [`chip=${oldChip}`], old);
      const connected = await clickStep(session, CONNECT[programmer]);
      assert.match(connected.chip, /^The chip answers with the ID [0-9A-F]{2} [0-9A-F]{2} 16: .+, 4,194,304 bytes\./u);
      assert.equal(connected.step, 'The programmer is connected.');

      const read = await clickStep(session, '#read-old');
      assert.equal(read.step, 'Power off, put the 16 MiB chip on the clip. Then press "Write the new chip"; with a ' +
        'CH341A, plug it in again first.');
      assert.deepEqual(read.reads, ['old-chip-read-1.bin', 'old-chip-read-2.bin']);
      assert.ok(read.image, 'the image is on offer');
      assert.match(read.secondRead, /are identical/u);

      await putChip(session, [`chip=${newChip}`, 'status=0x1c'], Buffer.alloc(NEW_SIZE, 0xff));
      const written = await clickStep(session, '#write-new');
      assert.equal(written.step, 'Done: the new chip holds the image, all 16,777,216 bytes read back the same. ' +
        'Power off, take the clip off, and fit the chip to the device.');
      assert.match(written.note, /^The new chip's block protection was on \(status 0x1C\)/u);
      assert.deepEqual(written.reads, ['old-chip-read-1.bin', 'old-chip-read-2.bin', 'new-chip-read-back.bin']);
      assert.match(written.readBack, /are identical: all 16,777,216 bytes are the same\. The new chip holds the image\./u);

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
