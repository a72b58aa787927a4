// The web page in the system's chromium, opened from file:// as a person
// opens a downloaded copy: each dump is picked through the file input, the
// real download is saved, and its bytes are compared with what the native
// tool writes from the same dump under the same name. No request may leave
// the page.
// Environment: ROMSTRETCHER_PAGE (the page), ROMSTRETCHER_TOOL (the native
// tool), and CHROMIUM where chromium is not on PATH.
'use strict';
const { test, before, after, beforeEach, afterEach } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { setTimeout: sleep } = require('node:timers/promises');
const { pathToFileURL } = require('node:url');
const { launchChromium, patternedSource, pickFile } = require('./support.cjs');

const PAGE_URL = pathToFileURL(process.env.ROMSTRETCHER_PAGE).href;
const TOOL = process.env.ROMSTRETCHER_TOOL;
const SOURCE_SIZE = 0x400000;
const PREMATURE_END = 'Premature end of src file.';
const ALLOWED_SCHEMES = /^(file|data|blob):/;
// A browser writes a download under a name of its own until it is complete.
const UNFINISHED_DOWNLOAD = /\.(crdownload|part)$/;
const DOWNLOAD_TIMEOUT_MS = 30000;

let browser;
let scratch;
let downloads;
let page;
let leftThePage;

before(async () => {
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
});

beforeEach(async () => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'romstretcher-page-'));
  downloads = path.join(scratch, 'downloads');
  fs.mkdirSync(downloads);
  const context = await browser.createBrowserContext({
    downloadBehavior: { policy: 'allow', downloadPath: downloads },
  });
  page = await context.newPage();
  leftThePage = [];
  page.on('request', (request) => {
    if (!ALLOWED_SCHEMES.test(request.url())) leftThePage.push(request.url());
  });
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  page.problems = problems;
  await page.goto(PAGE_URL);
});

afterEach(async () => {
  assert.deepEqual(leftThePage, [], 'requests that left the page');
  assert.deepEqual(page.problems, [], 'errors in the page');
  await page.browserContext().close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

// What the native tool prints and writes for this dump, in a folder of its
// own.
function nativeRun(name, bytes, outputName) {
  const dir = fs.mkdtempSync(path.join(scratch, 'native-'));
  fs.writeFileSync(path.join(dir, name), bytes);
  const args = outputName ? [name, outputName] : [name];
  const run = spawnSync(TOOL, args, { cwd: dir });
  const written = fs.readdirSync(dir).filter((entry) => entry !== name);
  return {
    status: run.status,
    printed: run.stdout.toString(),
    written,
    image: written.length === 1 ? fs.readFileSync(path.join(dir, written[0])) : null,
  };
}

// Does what starts a run, and waits until the page says the run has ended.
async function runFrom(action) {
  await page.evaluate(() => document.getElementById('status').removeAttribute('aria-busy'));
  await action();
  await page.waitForSelector('#status[aria-busy="false"]');
}

// Picks the dump as a person does: a file of that name, from a folder.
async function pick(name, bytes) {
  const folder = fs.mkdtempSync(path.join(scratch, 'pick-'));
  const file = path.join(folder, name);
  fs.writeFileSync(file, bytes);
  await runFrom(() => pickFile(page, file));
}

async function widenAgain() {
  await runFrom(() => page.click('button[type="submit"]'));
}

// Clicks the save link, waits for the download to complete, and returns
// its name and bytes; the folder is left empty for the next one.
async function saveImage() {
  await page.click('#save');
  const deadline = Date.now() + DOWNLOAD_TIMEOUT_MS;
  for (;;) {
    const entries = fs.readdirSync(downloads);
    const done = entries.filter((entry) => !UNFINISHED_DOWNLOAD.test(entry));
    if (done.length > 0 && done.length === entries.length) {
      assert.equal(done.length, 1, `more than one download: ${done}`);
      const file = path.join(downloads, done[0]);
      const bytes = fs.readFileSync(file);
      fs.rmSync(file);
      return { name: done[0], bytes };
    }
    assert.ok(Date.now() < deadline, 'the download did not complete');
    await sleep(50);
  }
}

async function shown(selector) {
  const element = await page.$(selector);
  return element !== null && element.isVisible();
}

async function textOf(selector) {
  return page.$eval(selector, (element) => element.textContent);
}

async function expectSameImageAsNative(name, bytes) {
  const native = nativeRun(name, bytes);
  assert.equal(native.status, 0, native.printed);
  assert.equal(await shown('#save'), true, 'no save link');
  const saved = await saveImage();
  assert.equal(saved.name, native.written[0]);
  assert.ok(saved.bytes.equals(native.image), 'the page wrote other bytes than the native tool');
}

test('a patterned 4 MiB dump gives the native image under the derived name', async () => {
  const dump = patternedSource(SOURCE_SIZE);
  await pick('board.bin', dump);
  assert.equal(await shown('#note'), false);
  await expectSameImageAsNative('board.bin', dump);
});

test('a longer dump: a note, and the image of its first 4 MiB', async () => {
  const dump = patternedSource(SOURCE_SIZE + 4097);
  await pick('big.bin', dump);
  assert.equal(await shown('#note'), true);
  assert.match(await textOf('#note'), /only its first 4 MiB/);
  await expectSameImageAsNative('big.bin', dump);
});

test("a short dump: the tool's own message and no save link", async () => {
  const dump = patternedSource(100);
  await pick('short.bin', dump);
  const native = nativeRun('short.bin', dump);
  assert.equal(native.printed, PREMATURE_END);
  assert.equal(await textOf('#status'), native.printed);
  assert.equal(await shown('#status'), true);
  assert.equal(await shown('#save'), false);
});

test('a name outside ASCII is cut as the tool cuts it, by bytes', async () => {
  const dump = patternedSource(SOURCE_SIZE);
  const name = '\u043f\u0440\u043e\u0448\u0438\u0432\u043a\u0430.\u0431\u0438\u043d';
  await pick(name, dump);
  await expectSameImageAsNative(name, dump);
});

test('a cut inside a letter asks for an output name, and the given one is used', async () => {
  const dump = patternedSource(SOURCE_SIZE);
  const name = 'dump\u20ac\u20ac';
  await pick(name, dump);
  assert.equal(await shown('#note'), true);
  assert.match(await textOf('#note'), /splitting a letter/);
  assert.equal(await shown('#save'), false);

  await page.locator('#output-name').fill('new.bin');
  await widenAgain();
  const native = nativeRun(name, dump, 'new.bin');
  const saved = await saveImage();
  assert.equal(saved.name, 'new.bin');
  assert.ok(saved.bytes.equals(native.image));
});

test('two runs in a row, of the same name, each give their own image', async () => {
  const first = patternedSource(SOURCE_SIZE);
  await pick('board.bin', first);
  await expectSameImageAsNative('board.bin', first);

  const second = Buffer.from(first).reverse();
  await pick('board.bin', second);
  await expectSameImageAsNative('board.bin', second);
});
