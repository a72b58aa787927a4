// The web page in its reader's language, in one browser engine
// (ROMSTRETCHER_ENGINE), started as a person's browser set to Russian, to
// Chinese and to German is: the page picks the language by itself, the
// switch changes it at once, and a widening, a refusal, the question before
// a longer file and a compare all speak it, with axe finding no fault. Then
// the pseudo-language, every text padded and accented, shows any text that
// is not in the tables, and any that the layout cuts or pushes out of the
// window, in every language.
// Environment: as page.test.cjs's.
'use strict';
const { after, afterEach, before, describe, test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { readLanguages } = require('../../web/languages.cjs');
const { readMessages } = require('../../web/messages.cjs');
const { downloaded, launchEngine, patternedSource, runNative, waitInPage } = require('./support.cjs');

const PAGE_URL = pathToFileURL(process.env.ROMSTRETCHER_PAGE).href;
const TOOL = process.env.ROMSTRETCHER_TOOL;
const DUMP_SIZE = 0x400000;
const IMAGE_SIZE = 0x1000000;
const GAP_OFFSET = 0x800000;
const LANGUAGES = readLanguages();
const ENGLISH = LANGUAGES[0];
// The browser's language, as a person sets it, and the table it reads.
const READERS = [['ru-RU', 'ru'], ['zh-CN', 'zh-Hans'], ['de-DE', 'de']];
const PSEUDO_LANGUAGE = 'en-XA';
const ALLOWED_SCHEMES = /^(file|data|blob|about):/;
const { PREMATURE_END_MESSAGE: PREMATURE_END } = readMessages(path.join(__dirname, '..', '..', 'widen', 'messages.h'));
// A small phone, and 200 % of a 1280 x 800 window.
const NARROW_VIEWS = [[320, 568], [640, 400]];

const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// One browser for one language, with a scratch folder of its own.
function reader(language) {
  const state = {};
  before(async () => {
    state.scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'romstretcher-language-'));
    state.downloads = path.join(state.scratch, 'downloads');
    fs.mkdirSync(state.downloads);
    state.engine = await launchEngine(state.downloads, { language });
    state.session = await state.engine.newSession();
    await state.session.goto(PAGE_URL);
  });
  after(async () => {
    await state.engine?.close();
    if (state.scratch) fs.rmSync(state.scratch, { recursive: true, force: true });
  });
  // In every language the page fetches nothing and fails nowhere.
  afterEach(async () => {
    await state.session.gatherReports();
    assert.deepEqual(state.session.requests.filter((url) => !ALLOWED_SCHEMES.test(url)), [], 'requests that left the page');
    assert.deepEqual(state.session.problems.splice(0), [], 'errors in the page');
  });
  return state;
}

function fileOf(state, name, bytes) {
  const file = path.join(fs.mkdtempSync(path.join(state.scratch, 'pick-')), name);
  fs.writeFileSync(file, bytes);
  return file;
}

const notBusy = () => document.getElementById('messages').getAttribute('aria-busy') === 'false';

// Picks the file through the input, as a person does: the click that
// opens the dialog first.
async function choose(state, name, bytes, input) {
  const file = fileOf(state, name, bytes);
  await state.session.evaluate((selector) => document.querySelector(selector).dispatchEvent(new Event('click')), input);
  await state.session.pick(file, input);
}

// Picks the dump, and waits for the end of the run.
async function pick(state, name, bytes) {
  await state.session.evaluate(() => document.getElementById('messages').removeAttribute('aria-busy'));
  await choose(state, name, bytes, '#dump');
  await waitInPage(state.session, notBusy, 'the end of the run');
}

async function widenWithName(state, name) {
  await state.session.fill('#output-name', name);
  await state.session.evaluate(() => document.getElementById('messages').removeAttribute('aria-busy'));
  await state.session.click('button[type="submit"]');
  await waitInPage(state.session, notBusy, 'the end of the run');
}

// Waits for the compare that the last run started to end, so that only the
// next pick's verdict can follow.
const settledCompare = (state, result) => waitInPage(state.session,
  (selector) => document.querySelector(selector).getAttribute('aria-busy') !== 'true', `the end of ${result}'s compare`, result);

// Picks a read-back and returns its verdict once the compare is done.
async function compare(state, name, bytes) {
  await settledCompare(state, '#read-back-result');
  await state.session.evaluate(() => { document.getElementById('read-back-verdict').textContent = ''; });
  await choose(state, name, bytes, '#read-back');
  return waitInPage(state.session, () => {
    const text = document.getElementById('read-back-verdict').textContent;
    return text !== '' && document.getElementById('read-back-result').getAttribute('aria-busy') !== 'true' && text;
  }, 'the verdict');
}

const textOf = (state, selector) => state.session.evaluate((wanted) => document.querySelector(wanted).textContent, selector);

const chooseLanguage = (state, code) => state.session.evaluate((wanted) => {
  const picker = document.getElementById('language');
  picker.value = wanted;
  picker.dispatchEvent(new Event('change'));
}, code);

// A pattern for what a table's text shows, sentence after sentence: its
// words as they stand, with anything in its placeholders; the form of a
// plural text is the one the language picks for count.
function shownAs(table, ...items) {
  const plurals = new Intl.PluralRules(table.code);
  const escape = (words) => words.replace(/[.*+?^$()[\]\\|]/gu, '\\$&');
  const pattern = items.map(([key, count]) => {
    const text = table.texts[key];
    const words = typeof text === 'string' ? text : text[plurals.select(count)] ?? text.other;
    return words.split(/(\{\w+\})/u).map((piece, i) => (i % 2 ? '.+?' : escape(piece.replace(/`/gu, '')))).join('');
  }).join(escape(table.texts.sentenceGap));
  return new RegExp(`^${pattern}$`, 'u');
}

// What axe finds wrong in the page as it stands, as "rule: element" lines.
async function accessibilityFaults(state) {
  await state.session.run(`${axeSource}\n;`);
  return state.session.evaluate(async () => {
    const results = await window.axe.run(document, { resultTypes: ['violations'] });
    return results.violations.flatMap((violation) =>
      violation.nodes.map((node) => `${violation.id}: ${node.target.join(' ')}`));
  });
}

for (const [language, code] of READERS) {
  const table = LANGUAGES.find((candidate) => candidate.code === code);
  describe(`a browser set to ${language}`, () => {
    const state = reader(language);
    const patterned = patternedSource(DUMP_SIZE);

    test(`the page is in ${table.name} by itself, and the switch changes its language at once`, async () => {
      const { session } = state;
      assert.equal(await session.evaluate(() => document.documentElement.lang), code);
      assert.equal(await session.evaluate(() => document.getElementById('language').value), code);
      assert.match(await textOf(state, 'h1 + p'), shownAs(table, ['intro']));
      await chooseLanguage(state, 'en');
      assert.equal(await session.evaluate(() => document.documentElement.lang), 'en');
      assert.match(await textOf(state, 'h1 + p'), shownAs(ENGLISH, ['intro']));
      await chooseLanguage(state, code);
      assert.match(await textOf(state, 'h1 + p'), shownAs(table, ['intro']));
      // The choice is not kept anywhere.
      assert.deepEqual(await session.evaluate(() => [localStorage.length, sessionStorage.length, document.cookie]),
        [0, 0, '']);
      assert.deepEqual(await accessibilityFaults(state), []);
    });

    test(`a short dump gets the tool's message as it printed it, explained in ${table.name}`, async () => {
      await pick(state, 'short.bin', patterned.subarray(0, 100));
      assert.equal(await textOf(state, '#status'), PREMATURE_END);
      assert.match(await textOf(state, '#note'), shownAs(table, ['shortDump']));
      assert.ok((await textOf(state, '#note')).includes(new Intl.NumberFormat(code).format(DUMP_SIZE)));
    });

    test(`a widening says so in ${table.name}, in its numbers, and saves the native image`, async () => {
      await pick(state, 'board.bin', patterned);
      const status = await textOf(state, '#status');
      assert.match(status, shownAs(table, ['ready']));
      assert.ok(status.includes(new Intl.NumberFormat(code).format(IMAGE_SIZE)), status);
      await state.session.click('#save');
      const saved = await downloaded(state.downloads);
      const native = runNative(TOOL, state.scratch, 'board.bin', patterned);
      assert.equal(saved.name, native.written[0]);
      assert.ok(saved.bytes.equals(native.image), 'the saved image differs from the native one');
      // What the page shows changes with the language, without a reload.
      await chooseLanguage(state, 'en');
      assert.match(await textOf(state, '#status'), shownAs(ENGLISH, ['ready']));
      await chooseLanguage(state, code);
      assert.match(await textOf(state, '#status'), shownAs(table, ['ready']));
      assert.deepEqual(await accessibilityFaults(state), []);
    });

    test(`a refused image name says why in ${table.name}`, async () => {
      await pick(state, 'board.bin', patterned);
      await widenWithName(state, 'out/x.bin');
      assert.match(await textOf(state, '#status'), shownAs(table, ['nameHoldsSlash'], ['giveAnotherName']));
      await widenWithName(state, '');
      assert.deepEqual(await accessibilityFaults(state), []);
    });

    test(`the question before a 16 MiB file is asked in ${table.name}`, async () => {
      await pick(state, 'big.bin', Buffer.alloc(IMAGE_SIZE, 0x5a));
      assert.match(await textOf(state, '#status'), shownAs(table, ['notADump']));
      assert.match(await textOf(state, '#note'), shownAs(table, ['sixteenMiB']));
      assert.match(await textOf(state, '#confirm-longer'), shownAs(table, ['widenFirstPart']));
      assert.equal(await state.session.evaluate(() => document.activeElement.id), 'pick-again');
      assert.deepEqual(await accessibilityFaults(state), []);
    });

    test(`a read-back that differs is said so in ${table.name}, with its offset in hex`, async () => {
      await pick(state, 'board.bin', patterned);
      const readBack = Buffer.from(runNative(TOOL, state.scratch, 'board.bin', patterned).image);
      readBack[GAP_OFFSET] ^= 0xff;
      const verdict = await compare(state, 'readback.bin', readBack);
      assert.match(verdict, shownAs(table, ['differs', 1], ['firstInGap'], ['readBackDiffers']));
      assert.ok(verdict.includes('0x800000'), verdict);
      assert.deepEqual(await accessibilityFaults(state), []);
    });
  });
}

// Every visible text of the page, less what is in the brackets of the
// pseudo-language and what is no text of the page's: the names of the
// languages, offsets, digests and the tool's name. What is left is a text
// that is not in the tables.
function textsNotPadded() {
  const main = document.querySelector('main');
  const picker = document.getElementById('language');
  const names = Array.from(picker.options, (option) => option.textContent);
  let text = main.innerText;
  for (const name of names) text = text.split(name).join(' ');
  // Brackets hold others: a size within a sentence.
  const innermost = /\u27e6[^\u27e6\u27e7]*\u27e7/gu;
  while (innermost.test(text)) text = text.replace(innermost, ' ');
  return text.replace(/0x[0-9A-F]+/gu, ' ')
    .replace(/\b[0-9a-f]{64}\b/gu, ' ').replace(/\bromstretcher\b/gu, ' ')
    .split(/\s+/u).filter((word) => /\p{L}/u.test(word));
}

// Elements of the page that reach past the window's right edge, or whose
// text is cut by their own box.
function overflowing() {
  const found = [];
  if (document.documentElement.scrollWidth > innerWidth) found.push(`the page: ${document.documentElement.scrollWidth}`);
  for (const element of document.querySelectorAll('main *')) {
    const box = element.getBoundingClientRect();
    if (box.width === 0 && box.height === 0) continue;
    const cut = element.scrollWidth > element.clientWidth + 1 && getComputedStyle(element).overflowX !== 'visible' &&
      !['INPUT', 'SELECT', 'OPTION'].includes(element.tagName);
    if (box.right > innerWidth + 0.5 || cut) found.push(`${element.tagName.toLowerCase()}#${element.id}: ${box.right}`);
  }
  return found;
}

// The unit that the page writes a byte count with in a language, as Intl
// names it.
const byteUnitOf = (code) => new Intl.NumberFormat(code, { style: 'unit', unit: 'byte', unitDisplay: 'long' })
  .formatToParts(DUMP_SIZE).find((part) => part.type === 'unit').value;

// Where the page's text breaks a line between a number and its unit: a
// space that is not U+00A0 or U+202F before one.
function numbersSplitFromUnits(units) {
  const text = document.querySelector('main').innerText;
  const found = [];
  for (const unit of units) {
    const split = new RegExp(`\\p{N}[^\\S\u00a0\u202f]+${unit}(?!\\p{L})`, 'gu');
    found.push(...(text.match(split) || []));
  }
  return found;
}

describe(`a browser set to the pseudo-language ${PSEUDO_LANGUAGE}`, () => {
  const state = reader(PSEUDO_LANGUAGE);
  const patterned = patternedSource(DUMP_SIZE);

  // The page as it shows the most: the question before a 16 MiB file, or
  // an image with a second read and a read-back that differ.
  const states = {
    question: async () => {
      await pick(state, 'big.bin', Buffer.alloc(IMAGE_SIZE, 0x5a));
    },
    compared: async () => {
      await pick(state, 'board.bin', patterned);
      await settledCompare(state, '#second-read-result');
      await state.session.evaluate(() => { document.getElementById('second-read-verdict').textContent = ''; });
      const other = Buffer.from(patterned);
      other[0x3f1234] ^= 0xff;
      await choose(state, 'again.bin', other, '#second-read');
      await waitInPage(state.session, () => document.getElementById('second-read-verdict').textContent !== '',
        'the second read\'s verdict');
      const readBack = Buffer.from(runNative(TOOL, state.scratch, 'board.bin', patterned).image);
      readBack[GAP_OFFSET] ^= 0xff;
      await compare(state, 'readback.bin', readBack);
      await waitInPage(state.session, () => !document.getElementById('image-sha256').textContent.includes('\u2026'),
        'the checksums');
    },
  };

  test('is picked by itself, and leaves no text unpadded', async () => {
    assert.equal(await state.session.evaluate(() => document.documentElement.lang), PSEUDO_LANGUAGE);
    assert.deepEqual(await state.session.evaluate(textsNotPadded), []);
    for (const [name, reach] of Object.entries(states)) {
      await reach();
      assert.deepEqual(await state.session.evaluate(textsNotPadded), [], name);
    }
  });

  for (const [width, height] of NARROW_VIEWS) {
    test(`at ${width} x ${height} no language is cut or pushed out of the window`, async () => {
      await state.session.setViewport(width, height);
      await state.session.goto(PAGE_URL);
      for (const [name, reach] of Object.entries(states)) {
        await reach();
        for (const table of [...LANGUAGES, { code: PSEUDO_LANGUAGE }]) {
          await chooseLanguage(state, table.code);
          assert.deepEqual(await state.session.evaluate(overflowing), [], `${table.code}, ${name}`);
          const units = [byteUnitOf(table.code), 'MiB', 'KiB', 'Mio', 'Kio', '\u041c\u0438\u0411', '\u041a\u0438\u0411'];
          assert.deepEqual(await state.session.evaluate(numbersSplitFromUnits, units), [], `${table.code}, ${name}`);
        }
      }
    });
  }
});
