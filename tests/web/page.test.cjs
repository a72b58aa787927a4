// The web page in one browser engine (ROMSTRETCHER_ENGINE: chromium,
// firefox or webkit), opened from file:// as a person opens a downloaded
// copy: each dump is picked through the file input, the real download is
// saved, and its bytes are compared with what the native tool writes from
// the same dump under the same name.
// Environment: ROMSTRETCHER_PAGE (the page), ROMSTRETCHER_TOOL (the native
// tool), and what support.cjs reads.
'use strict';
const { test, before, after, beforeEach, afterEach } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { readMessages } = require('../../web/messages.cjs');
const { readLanguages } = require('../../web/languages.cjs');
const { downloaded, engineName, launchEngine, patternedSource, runNative, waitInPage } = require('./support.cjs');

const PAGE_URL = pathToFileURL(process.env.ROMSTRETCHER_PAGE).href;
const TOOL = process.env.ROMSTRETCHER_TOOL;
const SOURCE_SIZE = 0x400000;
const { PREMATURE_END_MESSAGE: PREMATURE_END } = readMessages(path.join(__dirname, '..', '..', 'widen', 'messages.h'));
const ALLOWED_SCHEMES = /^(file|data|blob|about):/;
const PHONE = { width: 390, height: 844 };

let engine;
let scratch;
let downloads;
let session;

before(async () => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'romstretcher-page-'));
  downloads = path.join(scratch, 'downloads');
  fs.mkdirSync(downloads);
  engine = await launchEngine(downloads);
});
after(async () => {
  await engine?.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

beforeEach(async () => {
  session = await engine.newSession();
  await session.goto(PAGE_URL);
});

afterEach(async () => {
  await session.close();
  const left = session.requests.filter((url) => !ALLOWED_SCHEMES.test(url));
  for (const entry of fs.readdirSync(downloads)) fs.rmSync(path.join(downloads, entry), { recursive: true });
  assert.deepEqual(left, [], 'requests that left the page');
  assert.deepEqual(session.problems, [], 'errors in the page');
});

const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');

// What the native tool prints and writes for this dump, in a folder of its
// own.
const nativeRun = (name, bytes, outputName) => runNative(TOOL, scratch, name, bytes, outputName);

const notBusy = () => document.getElementById('messages').getAttribute('aria-busy') === 'false';

// Does what starts a run, and waits until the page says the run has ended.
async function runFrom(action) {
  await session.evaluate(() => document.getElementById('messages').removeAttribute('aria-busy'));
  await action();
  await waitInPage(session, notBusy, 'the end of the run');
}

// A file of that name, in a folder of its own, as a person has it.
function dumpFile(name, bytes) {
  const file = path.join(fs.mkdtempSync(path.join(scratch, 'pick-')), name);
  fs.writeFileSync(file, bytes);
  return file;
}

// Chooses a file through the file input as a person does: the click that
// opens the dialog comes first (a plain event here, which opens none).
async function choose(file) {
  await session.evaluate(() => document.getElementById('dump').dispatchEvent(new Event('click')));
  await session.pick(file);
}

// Picks the dump as a person does.
async function pick(name, bytes) {
  const file = dumpFile(name, bytes);
  await runFrom(() => choose(file));
}

async function widenAgain() {
  await runFrom(() => session.click('button[type="submit"]'));
}

// Clicks the save link and returns what it saved.
async function saveImage() {
  await session.click('#save');
  return waitForDownload();
}

// Waits for the one download to complete, and returns its name and bytes.
const waitForDownload = () => downloaded(downloads);

function shown(selector) {
  return session.evaluate((wanted) => {
    const element = document.querySelector(wanted);
    if (!element) return false;
    const box = element.getBoundingClientRect();
    return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== 'hidden';
  }, selector);
}

// The text as read, with the no-break spaces that keep a number with its
// unit read as the spaces they show as.
function textOf(selector) {
  return session.evaluate((wanted) => document.querySelector(wanted).textContent.replace(/\u00a0/gu, ' '), selector);
}

function focused() {
  return session.evaluate(() => document.activeElement?.id || '');
}

// Whether the element lies wholly inside the window, as it is scrolled, to
// the pixel: a scrolled box's edges may fall on a fraction of one.
function inView(selector) {
  return session.evaluate((wanted) => {
    const box = document.querySelector(wanted).getBoundingClientRect();
    return box.top > -1 && box.left > -1 && box.bottom < innerHeight + 1 && box.right < innerWidth + 1;
  }, selector);
}

// Where the element lies, for a message when it is out of view.
function placeOf(selector) {
  return session.evaluate((wanted) => {
    const box = document.querySelector(wanted).getBoundingClientRect();
    return `${wanted} at ${Math.round(box.top)}..${Math.round(box.bottom)} in a window of ${innerWidth} x ${innerHeight}`;
  }, selector);
}

// Whether the element is inside a live region, so that a screen reader
// announces what it says.
function announced(selector) {
  return session.evaluate(
    (wanted) => document.querySelector(wanted).closest('[aria-live="polite"], [aria-live="assertive"]') !== null,
    selector);
}

async function expectSameImageAsNative(name, bytes) {
  const native = nativeRun(name, bytes);
  assert.equal(native.status, 0, native.printed);
  assert.equal(await shown('#save'), true, 'no save link');
  const saved = await saveImage();
  assert.equal(saved.name, native.written[0]);
  assert.ok(saved.bytes.equals(native.image), 'the page wrote other bytes than the native tool');
  return native;
}

// Chromium has WebUSB and Web Serial, Firefox only Web Serial, WebKit
// neither: the page offers the programmers that the browser can reach,
// and one sentence says where the others work. The file route (every
// other test here) is as it was.
const PROGRAMMERS_OFFERED = {
  'true true': { buttons: ['connect-ch341a', 'connect-serprog'], sentence: null },
  'false true': { buttons: ['connect-serprog'], sentence: 'This browser reaches a serprog programmer but not a CH341A: ' +
    'for a CH341A, open this page in Chrome or Edge.' },
  'false false': { buttons: [], sentence: 'This browser cannot reach a flash programmer: open this page in Chrome or ' +
    'Edge, from a file, from localhost or over https, or read the chips elsewhere and widen the dump below.' },
};
test('the programmers that the browser can reach are offered, and a sentence says where the others work', async () => {
  const shown = await session.evaluate(() => ({
    apis: `${Boolean(navigator.usb)} ${Boolean(navigator.serial)}`,
    buttons: Array.from(document.querySelectorAll('#connect-row:not([hidden]) button:not([hidden])'), (button) => button.id),
    sentence: document.getElementById('programmer-unavailable').hidden ? null :
      document.getElementById('programmer-unavailable').textContent,
  }));
  const { apis, ...offered } = shown;
  if (engineName() === 'chromium') assert.equal(apis, 'true true', 'Chromium has both');
  if (engineName() === 'webkit') assert.equal(apis, 'false false', 'WebKit has neither');
  assert.deepEqual(offered, PROGRAMMERS_OFFERED[apis]);
});

test('a patterned 4 MiB dump gives the native image, its picture and its checksums', async () => {
  const dump = patternedSource(SOURCE_SIZE);
  await pick('board.bin', dump);
  assert.equal(await shown('#note'), false);
  assert.equal(await textOf('#picked'), 'Picked: board.bin, 4,194,304 bytes.');
  assert.equal(await textOf('#status'), 'board_128.bin is ready: the 16 MiB image (16,777,216 bytes) of board.bin.');
  assert.equal(await focused(), 'save');
  assert.equal(await textOf('#save'), 'Save board_128.bin');
  assert.equal(await shown('#layout'), true);
  const native = await expectSameImageAsNative('board.bin', dump);
  assert.equal(await textOf('#dump-sha256'), sha256(dump));
  assert.equal(await textOf('#image-sha256'), sha256(native.image));
});

// A file longer than a 4 MiB chip's dump is named for what it is before
// any image is made of it; its first 4 MiB are widened only when the
// person says they are meant, and the caption says where the tail came from.
for (const [title, size, what] of [
  ['a longer file', SOURCE_SIZE + 4097, /big\.bin is 4,198,401 bytes long; the dump of a 4 MiB chip is 4,194,304 bytes\. Only its first 4 MiB would be widened/],
  ['a 16 MiB file', 4 * SOURCE_SIZE, /is 16,777,216 bytes long, 16 MiB: most likely an image widened already\. .*its last 64 KiB, .* would be lost/],
]) {
  test(`${title}: named before any image, and widened only when confirmed`, async () => {
    const dump = patternedSource(size);
    await pick('big.bin', dump);
    assert.match(await textOf('#note'), what);
    assert.equal(await textOf('#status'), 'big.bin is not the dump of a 4 MiB chip.');
    assert.equal(await shown('#save'), false);
    // A slip of a key where the focus is costs nothing: it is on another
    // pick, not on the widening.
    assert.equal(await focused(), 'pick-again');
    assert.equal(await inView('#confirm-longer'), true);
    assert.equal(await session.evaluate(() => document.getElementById('confirm-longer').getAttribute('aria-describedby')),
      'status note');

    await runFrom(() => session.click('#confirm-longer'));
    assert.match(await textOf('#layout'), /the last 64 KiB of the first 4 MiB of big\.bin/);
    await expectSameImageAsNative('big.bin', dump);
  });
}

test('a dump of one byte is said to be 1 byte long', async () => {
  await pick('one.bin', Buffer.from([0x5a]));
  assert.equal(await textOf('#picked'), 'Picked: one.bin, 1 byte.');
  assert.match(await textOf('#note'), /one\.bin is 1 byte long;/);
});

test("a short dump: the tool's own message, what it means, and no image", async () => {
  const dump = patternedSource(100);
  await pick('short.bin', dump);
  const native = nativeRun('short.bin', dump);
  assert.equal(native.printed, PREMATURE_END);
  assert.equal(await textOf('#status'), native.printed);
  assert.match(await textOf('#note'), /short\.bin is 100 bytes long; the dump of a 4 MiB chip is 4,194,304 bytes/);
  assert.equal(await announced('#note'), true);
  assert.equal(await announced('#status'), true);
  assert.equal(await shown('#save'), false);
  assert.equal(await shown('#result'), false);
  // Not the live region itself, which a screen reader would read twice.
  assert.equal(await focused(), 'pick-again');
});

test("a name too short to derive from: the tool's message, and the focus on the name field", async () => {
  const dump = patternedSource(SOURCE_SIZE);
  await pick('a.b', dump);
  const native = nativeRun('a.b', dump);
  assert.equal(native.status, 1);
  assert.equal(await textOf('#status'), native.printed.trimEnd());
  assert.match(await textOf('#note'), /type the name of the image in the field/);
  assert.equal(await focused(), 'output-name');
  assert.equal(await shown('#save'), false);
});

test('a name outside ASCII is cut as the tool cuts it, by bytes', async () => {
  const dump = patternedSource(SOURCE_SIZE);
  const name = '\u043f\u0440\u043e\u0448\u0438\u0432\u043a\u0430.\u0431\u0438\u043d';
  await pick(name, dump);
  await expectSameImageAsNative(name, dump);
});

test('a cut inside a letter asks for an output name, aloud, and the given one is used', async () => {
  const dump = patternedSource(SOURCE_SIZE);
  const name = 'dump\u20ac\u20ac';
  await pick(name, dump);
  assert.equal(await shown('#note'), true);
  assert.match(await textOf('#note'), /splitting a letter/);
  assert.equal(await announced('#note'), true);
  assert.equal(await focused(), 'output-name');
  assert.equal(await shown('#save'), false);

  await session.fill('#output-name', 'new.bin');
  await widenAgain();
  const native = nativeRun(name, dump, 'new.bin');
  const saved = await saveImage();
  assert.equal(saved.name, 'new.bin');
  assert.ok(saved.bytes.equals(native.image));
});

test('the same file picked twice, changed between, gives each time its own image', async () => {
  const first = patternedSource(SOURCE_SIZE);
  const file = dumpFile('board.bin', first);
  await runFrom(() => choose(file));
  await expectSameImageAsNative('board.bin', first);

  const second = Buffer.from(first).reverse();
  fs.writeFileSync(file, second);
  await runFrom(() => choose(file));
  await expectSameImageAsNative('board.bin', second);
});

// A slow medium: the first dump is still being read when the second is
// picked. The image offered must be the second's, under its name.
test('a dump picked while another is being read replaces it wholly', async () => {
  const first = patternedSource(SOURCE_SIZE);
  const second = Buffer.from(first).reverse();
  const firstFile = dumpFile('first.bin', first);
  const secondFile = dumpFile('second.bin', second);
  await session.evaluate((delay) => {
    const read = Blob.prototype.arrayBuffer;
    let delayed = false;
    window.slowRead = 'none';
    Blob.prototype.arrayBuffer = function arrayBuffer() {
      if (delayed) return read.call(this);
      delayed = true;
      window.slowRead = 'reading';
      const bytes = new Promise((resolve) => { setTimeout(resolve, delay); }).then(() => read.call(this));
      // A task after the page's own continuations on the late bytes.
      bytes.then(() => setTimeout(() => { window.slowRead = 'handed over'; }, 0));
      return bytes;
    };
  }, 1500);
  await runFrom(async () => {
    await choose(firstFile);
    await waitInPage(session, () => window.slowRead === 'reading', 'the first read to begin');
    await choose(secondFile);
  });
  await waitInPage(session, () => window.slowRead === 'handed over', 'the first read to end');
  await waitInPage(session, notBusy, 'the end of any run');
  assert.equal(await textOf('#status'), 'second_128.bin is ready: the 16 MiB image (16,777,216 bytes) of second.bin.');
  assert.equal(await textOf('#picked'), 'Picked: second.bin, 4,194,304 bytes.');
  await expectSameImageAsNative('second.bin', second);
  assert.equal(await textOf('#image-sha256'), sha256(nativeRun('second.bin', second).image));
});

test('text dropped onto the name field keeps the dump', async () => {
  const dump = patternedSource(SOURCE_SIZE);
  await pick('board.bin', dump);
  await session.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/plain', 'dragged text');
    document.getElementById('output-name').dispatchEvent(
      new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: data }));
  });
  assert.equal(await textOf('#picked'), 'Picked: board.bin, 4,194,304 bytes.');
  await widenAgain();
  await expectSameImageAsNative('board.bin', dump);
});

// Names that a browser would not save as the page shows them, each refused
// before the run with its reason: Chromium cancels a download whose name is
// 245 bytes or more, and takes a leading dot or surrounding spaces off; a
// download goes into no folder; and the dump's own name is taken. Each is
// typed, or set as it stands where typing it would not put it there (a tab
// typed moves the focus).
for (const [title, imageName, why, entry] of [
  ['245 bytes', `${'a'.repeat(241)}.bin`, /is 245 bytes long, and browsers save a file under a name of at most 244 bytes/, 'typed'],
  ['a leading dot', '.hidden.bin', /begins with a dot/, 'typed'],
  ['only spaces', '   ', /begins or ends with a space/, 'typed'],
  ['a letter Windows holds in no name', 'a:b.bin', /holds \u201c:\u201d, which browsers replace/, 'typed'],
  ['a folder', 'out/x.bin', /holds a \u201c\/\u201d, and a download goes into no folder/u, 'set'],
  ['a leading slash', '/x.bin', /holds a \u201c\/\u201d, and a download goes into no folder/u, 'set'],
  ['a trailing slash', 'a/', /holds a \u201c\/\u201d, and a download goes into no folder/u, 'set'],
  ["the dump's own name", 'board.bin', /The image name board\.bin is the dump's own name/, 'set'],
  ['a backslash', 'a\\b.bin', /holds \u201c\\\u201d, which browsers replace/, 'set'],
  ['a tab', 'a\tb.bin', /holds the control character U\+0009, which browsers replace/, 'set'],
]) {
  test(`an image name with ${title} is refused before the run, saying why`, async () => {
    await pick('board.bin', patternedSource(SOURCE_SIZE));
    if (entry === 'typed') await session.fill('#output-name', imageName);
    else await session.evaluate((name) => { document.getElementById('output-name').value = name; }, imageName);
    await widenAgain();
    assert.match(await textOf('#status'), why);
    assert.equal(await focused(), 'output-name');
    assert.equal(await shown('#save'), false);
  });
}

test('a long name without spaces wraps, and on a phone the saved image is in view with the focus', async () => {
  await session.setViewport(PHONE.width, PHONE.height);
  await session.goto(PAGE_URL);
  const name = `${'x'.repeat(200)}.bin`;
  await pick(name, patternedSource(SOURCE_SIZE));
  assert.equal(await session.evaluate(() => document.documentElement.scrollWidth <= innerWidth), true,
    'the page is wider than the window');
  assert.equal(await focused(), 'save');
  assert.equal(await inView('#save'), true, 'the save link is out of sight');
  await expectSameImageAsNative(name, patternedSource(SOURCE_SIZE));
});

test('a name of spaces is shown in quotes', async () => {
  await pick('board.bin', patternedSource(SOURCE_SIZE));
  await session.fill('#output-name', '   ');
  await widenAgain();
  assert.match(await textOf('#status'), /The image name \u201c {3}\u201d begins or ends with a space/);
});

// After a refusal the control that mends it has the focus, and what says
// why is in view beside it: on a small phone, and at 200 % zoom of a
// 1280 x 800 window.
for (const [width, height] of [[320, 568], [640, 400]]) {
  test(`at ${width} x ${height} a refusal's reason and its control are both in view`, async () => {
    await session.setViewport(width, height);
    await session.goto(PAGE_URL);
    await pick('board.bin', patternedSource(SOURCE_SIZE));
    await session.fill('#output-name', 'out/x.bin');
    await widenAgain();
    assert.equal(await focused(), 'output-name');
    assert.equal(await inView('#output-name'), true, 'the name field is out of sight');
    assert.equal(await inView('#status'), true, await placeOf('#status'));

    await session.fill('#output-name', '');
    await pick('a.b', patternedSource(SOURCE_SIZE));
    assert.equal(await focused(), 'output-name');
    assert.equal(await inView('#output-name'), true, 'the name field is out of sight');
    assert.equal(await inView('#note'), true, await placeOf('#note'));

    // A dump read again into the same file after the pick.
    const file = dumpFile('board.bin', patternedSource(SOURCE_SIZE));
    await runFrom(() => choose(file));
    fs.writeFileSync(file, patternedSource(SOURCE_SIZE / 2));
    await widenAgain();
    assert.equal(await focused(), 'pick-again');
    assert.equal(await inView('#pick-again'), true, await placeOf('#pick-again'));
    assert.equal(await inView('#note'), true, await placeOf('#note'));

    // The 16 MiB question: its reason, and both of its choices.
    await pick('board_128.bin', patternedSource(4 * SOURCE_SIZE));
    assert.equal(await focused(), 'pick-again');
    for (const selector of ['#note', '#pick-again', '#confirm-longer']) {
      assert.equal(await inView(selector), true, await placeOf(selector));
    }
  });
}

// The person reads the chip again into the same file, or moves it away,
// and widens again. Each engine meets this in its own way (Chromium
// refuses the changed file and reads a deleted one as empty, Firefox reads
// the new bytes and aborts on a deleted one, WebKit reads zeros past the
// old end or says it is not found): the page says the same in each.
for (const [title, change] of [
  ['shortened', (file) => fs.writeFileSync(file, patternedSource(SOURCE_SIZE / 2))],
  ['rewritten', (file) => fs.writeFileSync(file, Buffer.from(patternedSource(SOURCE_SIZE)).reverse())],
  ['deleted', (file) => fs.rmSync(file)],
  ['renamed', (file) => fs.renameSync(file, `${file}.old`)],
]) {
  test(`a dump ${title} on disk after the pick is named for what happened, with what to do`, async () => {
    const file = dumpFile('board.bin', patternedSource(SOURCE_SIZE));
    await runFrom(() => choose(file));
    change(file);
    await widenAgain();
    assert.equal(await textOf('#status'), 'board.bin changed on disk, or was moved, renamed or deleted, after it was picked.');
    assert.equal(await textOf('#note'), 'Pick it again where it is now, so that the page reads what is there now.');
    assert.equal(await focused(), 'pick-again');
    assert.equal(await shown('#save'), false);
  });
}

test("a read that fails shows the page's words, not the browser's", async () => {
  await session.evaluate(() => {
    Blob.prototype.arrayBuffer = () => Promise.reject(new DOMException('The requested file could not be read', 'NotReadableError'));
  });
  await pick('board.bin', patternedSource(SOURCE_SIZE));
  assert.equal(await textOf('#status'), 'board.bin could not be read.');
  assert.match(await textOf('#note'), /may be open in the programmer's software/);
  assert.doesNotMatch(await textOf('#messages'), /Error|requested/);
  assert.equal(await focused(), 'pick-again');
});

test('a dump not found at its first read has changed or gone since the pick', async () => {
  await session.evaluate(() => {
    Blob.prototype.arrayBuffer = () => Promise.reject(new DOMException('A requested file could not be found', 'NotFoundError'));
  });
  await pick('board.bin', patternedSource(SOURCE_SIZE));
  assert.equal(await textOf('#status'), 'board.bin changed on disk, or was moved, renamed or deleted, after it was picked.');
  assert.equal(await focused(), 'pick-again');
});

test('a folder dropped is refused as no dump, and several files dropped are counted', async () => {
  await session.evaluate(() => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(100)], 'a.bin'));
    data.items.add(new File([new Uint8Array(100)], 'b.bin'));
    data.items.add(new File([new Uint8Array(100)], 'c.bin'));
    document.getElementById('messages').removeAttribute('aria-busy');
    document.body.dispatchEvent(new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: data }));
  });
  await waitInPage(session, () => document.getElementById('messages').getAttribute('aria-busy') === 'false', 'the end of the run');
  assert.equal(await textOf('#picked'),
    'Picked: a.bin, 100 bytes. The other 2 files dropped with it were ignored: drop one dump at a time.');
});

test('without crypto.subtle, as over plain http, the page computes both checksums itself', async () => {
  await session.evaluate(() => {
    Object.defineProperty(Crypto.prototype, 'subtle', { get: () => undefined, configurable: true });
  });
  const dump = patternedSource(SOURCE_SIZE);
  await pick('board.bin', dump);
  await waitInPage(session, () => !document.getElementById('image-sha256').textContent.includes('computing'), 'the checksums');
  assert.equal(await textOf('#dump-sha256'), sha256(dump));
  assert.equal(await textOf('#image-sha256'), sha256(nativeRun('board.bin', dump).image));
});

test('Space on the focused save control saves the image and does not scroll', async () => {
  const dump = patternedSource(SOURCE_SIZE);
  await pick('board.bin', dump);
  assert.equal(await focused(), 'save');
  const before = await session.evaluate(() => scrollY);
  await session.press(' ');
  const native = nativeRun('board.bin', dump);
  const saved = await waitForDownload();
  assert.ok(saved.bytes.equals(native.image));
  assert.equal(await session.evaluate(() => scrollY), before, 'the page scrolled');
});

test('in forced colours the three parts of the picture stay apart', async (t) => {
  if (!(await session.emulateForcedColors())) {
    t.skip('this engine emulates no forced colours through its driver');
    return;
  }
  await pick('board.bin', patternedSource(SOURCE_SIZE));
  const looks = await session.evaluate(() => ['head', 'gap', 'tail'].map((part) => {
    const style = getComputedStyle(document.querySelector(`.bar .${part}`));
    return `${style.backgroundColor} ${style.backgroundImage}`;
  }));
  assert.equal(new Set(looks).size, 3, `the parts look alike: ${looks}`);
});

// The policy the page carries allows its own inline code by hash and
// nothing else; a request the page tries never leaves it.
test('the content security policy holds the page to itself', async () => {
  const page = await session.evaluate(() => ({
    policy: document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
    scripts: Array.from(document.scripts, (script) => script.textContent),
    styles: Array.from(document.querySelectorAll('style'), (style) => style.textContent),
  }));
  const hash = (text) => `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;
  assert.equal(page.policy, [
    "default-src 'none'",
    `script-src ${page.scripts.map(hash).join(' ')} 'wasm-unsafe-eval'`,
    `style-src ${page.styles.map(hash).join(' ')}`,
    'img-src data:',
    "base-uri 'none'",
    "form-action 'none'",
  ].join('; '));

  const reached = [];
  const server = http.createServer((request, response) => {
    reached.push(request.url);
    response.end('reached');
  });
  await new Promise((resolve) => { server.listen(0, '127.0.0.1', resolve); });
  const target = `http://127.0.0.1:${server.address().port}/`;
  try {
    const fetched = await session.evaluate(async (url) => {
      const violations = [];
      window.policyViolations = violations;
      document.addEventListener('securitypolicyviolation', (event) => violations.push(event.effectiveDirective));
      let fetched = 'fetched';
      try {
        await fetch(`${url}fetch`);
      } catch {
        fetched = 'refused';
      }
      const image = new Image();
      await new Promise((resolve) => {
        image.onload = resolve;
        image.onerror = resolve;
        image.src = `${url}image`;
      });
      return fetched;
    }, target);
    assert.equal(fetched, 'refused');
    // The events may come after the refusals themselves.
    await waitInPage(session, () => ['connect-src', 'img-src'].every((directive) => window.policyViolations.includes(directive)),
      'a connect-src and an img-src violation');
  } finally {
    await new Promise((resolve) => { server.close(resolve); });
  }
  assert.deepEqual(reached, [], 'requests that reached the server');
  // The browser saw them and stopped them, and said so on the console;
  // what reached no server is not a request that left the page.
  await session.gatherReports();
  session.requests = session.requests.filter((url) => !url.startsWith(target));
  session.problems = session.problems.filter((problem) => !problem.includes(target));
});

// --- Reads that failed, before any image -----------------------------------

// A dump like each of these is named for what it most likely is, with what
// to do, before any image is made; it is widened only when the person says
// so. Each is made from the patterned dump, so that only its fault shows.
const patterned = patternedSource(SOURCE_SIZE);
const repeated = (period) => {
  const bytes = Buffer.alloc(SOURCE_SIZE);
  for (let start = 0; start < SOURCE_SIZE; start += period) patterned.copy(bytes, start, 0, period);
  return bytes;
};
const withEmptyTail = Buffer.concat([patterned.subarray(0, 0x3f0000), Buffer.alloc(0x10000, 0xff)]);
const withZeroTail = Buffer.concat([patterned.subarray(0, 0x3f0000), Buffer.alloc(0x10000, 0x00)]);
for (const [title, bytes, what] of [
  ['every byte 0xFF', Buffer.alloc(SOURCE_SIZE, 0xff), /Every byte of board\.bin is 0xFF: the chip did not answer at all.*Check the clip/],
  ['every byte 0x00', Buffer.alloc(SOURCE_SIZE, 0x00), /Every byte of board\.bin is 0x00: a data line of the chip was held low.*Check the clip/],
  ['the second 2 MiB the same as the first', repeated(0x200000), /board\.bin repeats itself every 2 MiB: a 2 MiB chip read as a 4 MiB one.*chip's marking and its size/],
  ['a 1 MiB period', repeated(0x100000), /board\.bin repeats itself every 1 MiB: a 1 MiB chip read as a 4 MiB one/],
  ['the last 64 KiB all 0xFF', withEmptyTail, /The last 64 KiB of board\.bin \(0x3F0000\u20130x3FFFFF\) are all 0xFF\..*calibration data.*Read the chip again/],
  ['the last 64 KiB all 0x00', withZeroTail, /The last 64 KiB of board\.bin \(0x3F0000\u20130x3FFFFF\) are all 0x00\..*calibration data.*Read the chip again/],
]) {
  test(`a dump with ${title} is named as a failed read before any image`, async () => {
    await pick('board.bin', bytes);
    assert.equal(await textOf('#status'), 'board.bin looks like a read that failed.');
    assert.match(await textOf('#note'), what);
    assert.equal(await shown('#save'), false);
    assert.equal(await focused(), 'pick-again');
    assert.equal(await textOf('#confirm-longer'), 'Widen it anyway');

    await runFrom(() => session.click('#confirm-longer'));
    await expectSameImageAsNative('board.bin', bytes);
  });
}

// --- Compares ----------------------------------------------------------------

// Picks a file into one of the compare inputs and waits for its verdict.
const compareWith = (input, name, bytes) => compareFile(input, dumpFile(name, bytes));

async function compareFile(input, file) {
  const verdict = `#${input}-verdict`;
  // A compare that the last run started (its reference may be a long read)
  // ends first, so that only this pick's verdict can follow.
  await waitInPage(session, (result) => document.querySelector(result).getAttribute('aria-busy') !== 'true',
    `the end of the last compare of ${input}`, `#${input}-result`);
  await session.evaluate((wanted, picker) => {
    document.querySelector(wanted).textContent = '';
    document.getElementById(picker).dispatchEvent(new Event('click'));
  }, verdict, input);
  await session.pick(file, `#${input}`);
  // The verdict, once the compare is no longer busy, read as textOf reads.
  return waitInPage(session, (wanted, result) => {
    const text = document.querySelector(wanted).textContent.replace(/\u00a0/gu, ' ');
    return text !== '' && document.querySelector(result).getAttribute('aria-busy') !== 'true' && text;
  }, `the verdict of ${input}`, verdict, `#${input}-result`);
}

// Where the picture marks a difference, as fractions of the bar's width.
function marksOf(input) {
  return session.evaluate((wanted) => {
    const bar = document.querySelector(`#${wanted}-result .bar`);
    const box = bar.getBoundingClientRect();
    return Array.from(bar.querySelectorAll('.mark'), (mark) => {
      const place = mark.getBoundingClientRect();
      return [(place.left - box.left) / box.width, (place.right - box.left) / box.width];
    });
  }, input);
}

const SECOND_READS_AGREE = 'The two reads of the old chip agree: widen the dump.';

const flipped = (bytes, offset) => {
  const copy = Buffer.from(bytes);
  copy[offset] ^= 0x5a;
  return copy;
};

test('a second read the same as the dump is said identical; one that differs says where', async () => {
  await pick('board.bin', patterned);
  assert.equal(await compareWith('second-read', 'again.bin', patterned),
    `again.bin and board.bin are identical: all 4,194,304 bytes are the same. ${SECOND_READS_AGREE}`);
  assert.equal(await shown('#second-read-result .bar'), false);

  const verdict = await compareWith('second-read', 'again.bin', flipped(patterned, 0x3f1234));
  assert.match(verdict, /^again\.bin differs from board\.bin in 1 byte\. The first is at 0x3F1234, in the last 64 KiB, which move to the end \(0x3F0000\u20130x3FFFFF\)\. .*check the clip/);
  const [[left, right]] = await marksOf('second-read');
  assert.ok(left <= 0x3f1234 / SOURCE_SIZE && right >= 0x3f1234 / SOURCE_SIZE, `the mark is at ${left}..${right}`);
  assert.equal(await announced('#second-read-verdict'), true);
});

// One byte changed in each region of the image: the count, the first
// offset, its region and its mark; and the image on offer stays the same.
for (const [region, offset, words] of [
  ['head', 0x012345, 'the kept head \\(0x000000\u20130x3EFFFF\\)'],
  ['gap', 0x800000, 'the zero gap \\(0x3F0000\u20130xFEFFFF\\)'],
  ['tail', 0xffff00, 'the moved last 64 KiB \\(0xFF0000\u20130xFFFFFF\\)'],
]) {
  test(`a read-back with one byte changed in the ${region} says where, and the image stays`, async () => {
    await pick('board.bin', patterned);
    const native = nativeRun('board.bin', patterned);
    const verdict = await compareWith('read-back', 'readback.bin', flipped(native.image, offset));
    assert.match(verdict, new RegExp(`^readback\\.bin differs from board_128\\.bin in 1 byte\\. The first is at 0x${offset.toString(16).toUpperCase().padStart(6, '0')}, in ${words}\\. Program the new chip with the image once more`));
    const marks = await marksOf('read-back');
    assert.equal(marks.length, 1);
    const [left, right] = marks[0];
    const where = offset / (4 * SOURCE_SIZE);
    assert.ok(left <= where + 0.01 && right >= where - 0.01, `the mark is at ${left}..${right}, the byte at ${where}`);
    await expectSameImageAsNative('board.bin', patterned);
  });
}

test('a read-back picked before the dump is compared once the image is made, and found identical', async () => {
  const native = nativeRun('board.bin', patterned);
  assert.equal(await compareWith('read-back', 'readback.bin', native.image),
    'readback.bin is picked; it is compared with the image once there is one.');
  await session.evaluate(() => { document.getElementById('read-back-verdict').textContent = ''; });
  await pick('board.bin', patterned);
  const verdict = await waitInPage(session, () => {
    const text = document.getElementById('read-back-verdict').textContent;
    return text !== '' && !text.startsWith('Comparing') && text;
  }, 'the verdict of the read-back');
  assert.equal(verdict, 'readback.bin and board_128.bin are identical: all 16,777,216\u00a0bytes are the same. The new chip holds the image.');
});

test('files of other sizes are named as such, with both sizes', async () => {
  await pick('board.bin', patterned);
  assert.match(await compareWith('read-back', 'readback.bin', patterned),
    /^readback\.bin is 4,194,304 bytes long, and board_128\.bin 16,777,216 bytes: a read of another size, not compared\. A read-back of 4 MiB is most likely the old chip's dump/);
  assert.match(await compareWith('read-back', 'readback.bin', patterned.subarray(0, 0x200000)),
    /a read of another size, not compared\. .*the programmer did not read the whole new chip/);
  assert.match(await compareWith('second-read', 'again.bin', patterned.subarray(0, 0x200000)),
    /^again\.bin is 2,097,152 bytes long, and board\.bin 4,194,304 bytes: a read of another size, not compared\./);
});

// --- What the page does around the pick ----------------------------------

// Over plain http the digests are the page's own: the save link is painted
// before they are computed, and the page answers meanwhile.
test('without crypto.subtle the save link paints before the checksums, which leave the page responsive', async () => {
  await session.evaluate(() => {
    Object.defineProperty(Crypto.prototype, 'subtle', { get: () => undefined, configurable: true });
    window.watch = { paintedWhileComputing: false, turnsWhileComputing: 0 };
    const computing = () => !document.getElementById('result').hidden &&
      document.getElementById('image-sha256').textContent.includes('computing');
    const frame = () => {
      if (computing()) window.watch.paintedWhileComputing = true;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    setInterval(() => { if (computing()) window.watch.turnsWhileComputing += 1; }, 0);
  });
  await pick('board.bin', patterned);
  await waitInPage(session, () => !document.getElementById('image-sha256').textContent.includes('computing'), 'the checksums');
  const watch = await session.evaluate(() => window.watch);
  assert.equal(watch.paintedWhileComputing, true, 'no frame showed the link before the checksums were done');
  assert.ok(watch.turnsWhileComputing > 1, `the page answered ${watch.turnsWhileComputing} times while computing`);
  assert.equal(await textOf('#image-sha256'), sha256(nativeRun('board.bin', patterned).image));
});

test('a folder dropped withdraws the last image, and the question of a longer file', async () => {
  // A folder as the browser hands one over: an item whose entry is a
  // directory.
  const dropFolder = () => session.evaluate(() => {
    const data = new DataTransfer();
    data.items.add(new File([], 'dumps'));
    const own = DataTransferItem.prototype.webkitGetAsEntry;
    DataTransferItem.prototype.webkitGetAsEntry = () => ({ isDirectory: true });
    document.body.dispatchEvent(new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: data }));
    DataTransferItem.prototype.webkitGetAsEntry = own;
  });
  await pick('board.bin', patterned);
  assert.equal(await shown('#save'), true);
  await dropFolder();
  assert.equal(await textOf('#status'), 'dumps is a folder, and a folder is not a dump.');
  assert.equal(await shown('#save'), false);
  assert.equal(await shown('#result'), false);

  await pick('big.bin', patternedSource(SOURCE_SIZE + 4097));
  assert.equal(await shown('#confirm-longer'), true);
  await dropFolder();
  assert.equal(await shown('#confirm-longer'), false);
  assert.equal(await focused(), 'pick-again');
});

// The dialog opened and cancelled: the input shows the dump that the page
// holds, and Widen widens that one.
test('a cancelled file dialog leaves the input, the page and the widening in agreement', async () => {
  await pick('board.bin', patterned);
  await session.evaluate(() => {
    const picker = document.getElementById('dump');
    picker.dispatchEvent(new Event('click'));
    picker.dispatchEvent(new Event('cancel'));
  });
  const input = await session.evaluate(() => Array.from(document.getElementById('dump').files, (file) => file.name));
  assert.deepEqual(input, ['board.bin']);
  assert.equal(await textOf('#picked'), 'Picked: board.bin, 4,194,304 bytes.');
  await widenAgain();
  await expectSameImageAsNative('board.bin', patterned);
});

// The browser's own file button speaks the browser's language: the page's
// is a label in its words, which opens its input as the input's own
// button does, and follows the language picked; the input stays in the tab
// order, named by the field's label.
test("each file button is in the page's language and opens its own input", async () => {
  await session.goto(PAGE_URL);
  const buttons = () => session.evaluate(() => Array.from(document.querySelectorAll('.file-button'), (button) => {
    const input = document.getElementById(button.htmlFor);
    let opened = 0;
    const count = (event) => { opened += 1; event.preventDefault(); };
    input.addEventListener('click', count);
    button.click();
    input.removeEventListener('click', count);
    input.focus();
    return { id: input.id, text: button.textContent, opened, focused: document.activeElement === input,
      name: document.getElementById(input.getAttribute('aria-labelledby')).textContent };
  }));
  const setLanguage = (code) => session.evaluate((wanted) => {
    const picker = document.getElementById('language');
    picker.value = wanted;
    picker.dispatchEvent(new Event('change'));
  }, code);
  const expected = (texts) => [['dump', texts.dumpLabel], ['second-read', texts.secondReadLabel], ['read-back', texts.readBackLabel]]
    .map(([id, name]) => ({ id, text: texts.chooseFile, opened: 1, focused: true, name }));
  const [english] = readLanguages();
  assert.deepEqual(await buttons(), expected(english.texts));
  const german = readLanguages().find((table) => table.code === 'de');
  await setLanguage('de');
  assert.deepEqual(await buttons(), expected(german.texts));
  await setLanguage('en');
});

test('on a phone the drop box opens the dialog, the file buttons are a finger high, and the tail shows', async () => {
  await session.setViewport(320, 568);
  await session.goto(PAGE_URL);
  const opened = await session.evaluate(() => {
    let clicks = 0;
    const picker = document.getElementById('dump');
    picker.click = () => { clicks += 1; };
    document.getElementById('drop').click();
    return clicks;
  });
  assert.equal(opened, 1, 'a tap on the drop box opens no dialog');
  const heights = await session.evaluate(() => Array.from(document.querySelectorAll('.file-button'),
    (button) => button.getBoundingClientRect().height));
  assert.equal(heights.length, 3);
  for (const height of heights) assert.ok(height >= 44, `a file button is ${height} px high`);
  await pick('board.bin', patterned);
  const tail = await session.evaluate(() => document.querySelector('#layout .tail').getBoundingClientRect().width);
  assert.ok(tail >= 4, `the picture's tail is ${tail} px wide`);
});

// --- Two reads that agree, and what they prove ------------------------------

// Reads that a failed read made agree with each other as well: a chip that
// does not answer, or a smaller chip, reads the same every time. Two such
// reads are never called good, whether the dump was widened anyway or not.
for (const [title, bytes, verdict] of [
  ['every byte 0xFF', Buffer.alloc(SOURCE_SIZE, 0xff), /every byte is 0xFF, so the chip still does not answer\. Check the clip/],
  ['every byte 0x00', Buffer.alloc(SOURCE_SIZE, 0x00), /every byte is 0x00, so a data line of the chip is still held low\./],
  ['every byte 0x5A', Buffer.alloc(SOURCE_SIZE, 0x5a), /every byte is 0x5A, so the chip still does not answer\./],
  ['a 2 MiB period', repeated(0x200000), /Both reads repeat themselves every 2 MiB: the chip is most likely a 2 MiB chip/],
  ['the last 64 KiB all 0xFF', withEmptyTail, /In both reads, every byte of the last 64 KiB is 0xFF, .*Keep the old chip/],
  ['the last 64 KiB all 0x00', withZeroTail, /In both reads, every byte of the last 64 KiB is 0x00, .*Keep the old chip/],
  ['16 MiB, an image widened already', patternedSource(4 * SOURCE_SIZE),
    /They agree, but they are 16,777,216 bytes long, and the dump of a 4 MiB chip is 4,194,304 bytes: neither is a whole read/],
]) {
  test(`a second read equal to a dump with ${title} is not called good`, async () => {
    await pick('board.bin', bytes);
    for (const moment of ['before the dump is widened', 'after it was widened anyway']) {
      if (moment.startsWith('after')) await runFrom(() => session.click('#confirm-longer'));
      const said = await compareWith('second-read', 'again.bin', bytes);
      assert.match(said, /^again\.bin and board\.bin are identical: all [\d,]+ bytes are the same\. /, moment);
      assert.match(said, verdict, moment);
      assert.doesNotMatch(said, /widen the dump|: widen/i, moment);
    }
  });
}

test('the dump picked again as the second read is said to be no second read', async () => {
  const file = dumpFile('board.bin', patterned);
  await runFrom(() => choose(file));
  assert.equal(await compareFile('second-read', file),
    'board.bin is the dump itself, picked a second time, so it is not a second read of the chip. Read the old chip again ' +
    'into a new file, and pick that one here.');
  // Another file of the same name and bytes, written at another time, is a
  // read of its own. (WebKit gives the time to the second.)
  const again = dumpFile('board.bin', patterned);
  const later = new Date(Date.now() + 60000);
  fs.utimesSync(again, later, later);
  assert.equal(await compareFile('second-read', again),
    `board.bin and board.bin are identical: all 4,194,304 bytes are the same. ${SECOND_READS_AGREE}`);
});

test('a second read of a dump too long to read whole says how to compare the two', async () => {
  const long = Buffer.alloc(64 * 1024 * 1024 + 512, 0x5a);
  patterned.copy(long);
  await pick('big.bin', long);
  await runFrom(() => session.click('#confirm-longer'));
  assert.equal(await shown('#save'), true);
  assert.equal(await compareWith('second-read', 'again.bin', long),
    'again.bin is not compared: the dump big.bin is 67,109,376 bytes long, too long to be read whole in the page. ' +
    'Compare the two files with cmp on Linux and macOS, or with fc /b on Windows.');
});

// --- Names, and what the page shows of them ---------------------------------

// A name that holds a direction control is shown set apart: the sentence
// around it, offsets included, reads as it is written; and an image is
// saved only under a name that the browser saves as shown.
test('a dump named with U+202E: the sentences read left to right, and the name shown is the name saved', async () => {
  const name = '\u202eboard.bin';
  await pick(name, withEmptyTail);
  assert.ok((await session.evaluate(() => Array.from(document.querySelectorAll('#messages bdi'), (element) => element.textContent)))
    .includes(name), 'the name is not set apart');
  const order = await session.evaluate(() => {
    const note = document.getElementById('note');
    const walker = document.createTreeWalker(note, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const at = node.data.indexOf('0x3F0000');
      if (at < 0) continue;
      const left = (offset) => {
        const range = document.createRange();
        range.setStart(node, offset);
        range.setEnd(node, offset + 1);
        return range.getBoundingClientRect().left;
      };
      return { zero: left(at), x: left(at + 1), three: left(at + 2) };
    }
    return null;
  });
  assert.ok(order && order.zero < order.x && order.x < order.three, `0x3F0000 is drawn as ${JSON.stringify(order)}`);

  await runFrom(() => session.click('#confirm-longer'));
  assert.match(await textOf('#status'), /holds the control character U\+202E, which browsers replace\. .*give another name above/);
  assert.equal(await focused(), 'output-name');
  assert.equal(await shown('#save'), false);
  await session.fill('#output-name', 'board_128.bin');
  await widenAgain();
  assert.equal(await textOf('#save'), 'Save board_128.bin');
  const saved = await saveImage();
  assert.equal(saved.name, 'board_128.bin');
  assert.ok(saved.bytes.equals(nativeRun(name, withEmptyTail, 'board_128.bin').image));
});

test('a double click on the save control saves the image once', async () => {
  await pick('board.bin', patterned);
  await session.evaluate(() => {
    const save = document.getElementById('save');
    for (const detail of [1, 2]) save.dispatchEvent(new MouseEvent('click', { detail, bubbles: true, cancelable: true }));
  });
  const saved = await waitForDownload();
  assert.ok(saved.bytes.equals(nativeRun('board.bin', patterned).image));
  await new Promise((resolve) => { setTimeout(resolve, 2000); });
  assert.deepEqual(fs.readdirSync(downloads), [], 'a second download');
});

// --- Every verdict in view ----------------------------------------------------

// After each step, what it ended in is in view beside the control that
// started it: on a small phone, at 200 % of a 1280 x 800 window, and at
// 1280 x 800, wherever the page was scrolled to.
for (const [width, height] of [[320, 568], [640, 400], [1280, 800]]) {
  test(`at ${width} x ${height} every step ends with its verdict in view`, async () => {
    await session.setViewport(width, height);
    await session.goto(PAGE_URL);
    const toEnd = () => session.evaluate(() => scrollTo(0, document.documentElement.scrollHeight));
    const toTop = () => session.evaluate(() => scrollTo(0, 0));
    await toEnd();
    await pick('board.bin', patterned);
    assert.equal(await focused(), 'save');
    for (const selector of ['#status', '#save']) assert.equal(await inView(selector), true, await placeOf(selector));

    for (const scroll of [toTop, toEnd]) {
      await scroll();
      await compareWith('second-read', 'again.bin', flipped(patterned, 0x3f1234));
      for (const selector of ['#second-read-verdict', '#second-read-result .bar']) {
        assert.equal(await inView(selector), true, await placeOf(selector));
      }
      await scroll();
      await compareWith('read-back', 'readback.bin', flipped(nativeRun('board.bin', patterned).image, 0x800000));
      for (const selector of ['#read-back-verdict', '#read-back-result .bar']) {
        assert.equal(await inView(selector), true, await placeOf(selector));
      }
    }
  });
}

// The picture's tail keeps a few pixels on a phone, taken from the gap: a
// mark is drawn in the part that holds its bytes, whatever its width.
test('at 320 px a difference at the end of the gap is marked on the gap, not on the tail', async () => {
  await session.setViewport(320, 568);
  await session.goto(PAGE_URL);
  await pick('board.bin', patterned);
  await compareWith('read-back', 'readback.bin', flipped(nativeRun('board.bin', patterned).image, 0xfc0000));
  const boxes = await session.evaluate(() => {
    const bar = document.querySelector('#read-back-result .bar');
    const box = (element) => {
      const { left, right } = element.getBoundingClientRect();
      return { left, right };
    };
    return { marks: Array.from(bar.querySelectorAll('.mark'), box), gap: box(bar.querySelector('.gap')), tail: box(bar.querySelector('.tail')) };
  });
  assert.equal(boxes.marks.length, 1);
  const [mark] = boxes.marks;
  assert.ok(mark.left >= boxes.gap.left && mark.right <= boxes.tail.left + 0.5, JSON.stringify(boxes));
});
