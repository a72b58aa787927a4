// Takes pictures of the page for a person to look at, in the engine that
// ROMSTRETCHER_ENGINE names: see VIEWS. Not part of the tests.
// usage: node scripts/screenshots.cjs PAGE FOLDER [PROGRAMMER_EMULATOR]
//        (NODE_PATH reaching the drivers; the emulator, the bench's
//        WebAssembly module, adds the programmer's views in Chromium)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { engineName, launchEngine, programmerStandIns, scratchWithDump, waitInPage } = require('../tests/web/support.cjs');
const { readLanguages } = require('../web/languages.cjs');

const [pagePath, folder, programmerEmulator] = process.argv.slice(2);
// Each view: a window size, and what the page shows in it: the image of a
// 4 MiB dump, the question before a 16 MiB file (an image widened already)
// is widened, the refusal of an image name with a slash, or a read-back
// of the new chip that differs from the image, scrolled to its verdict; in
// dark mode or forced colours where the engine's protocol can ask for them.
// Then that read-back in each language and in the pseudo-language, at
// 320 px and at 1280 px, each from its top and from its bottom.
const LANGUAGE_VIEW_HEIGHT = 1100;
const LANGUAGE_VIEWS = [...readLanguages().map((table) => table.code), 'en-XA'].flatMap((language) =>
  [320, 1280].map((width) => ({ name: `language-${language}-${width}`, width, height: LANGUAGE_VIEW_HEIGHT,
    readBack: true, language })));
// The programmer's part after the old chip was read twice and widened (a
// shared ID, both reads on offer, the words for the swap), and after a
// write that the chip's /WP pin stopped, in each language at 320 px and
// at 1280 px: Chromium alone has the programmers.
const PROGRAMMER_VIEWS = [...readLanguages().map((table) => table.code), 'en-XA'].flatMap((language) =>
  [320, 1280].flatMap((width) => ['read', 'locked'].map((state) => ({
    name: `programmer-${state}-${language}-${width}`, width, height: LANGUAGE_VIEW_HEIGHT, programmer: state, language }))));
const VIEWS = [
  { name: 'desktop', width: 1280, height: 800 },
  { name: 'phone', width: 390, height: 844 },
  { name: 'dark', width: 1280, height: 800, dark: true },
  { name: 'forced-colours', width: 1280, height: 800, forced: true },
  { name: 'sixteen-mib', width: 1280, height: 800, sixteen: true },
  { name: 'refused-small', width: 320, height: 568, refused: true },
  { name: 'read-back-differs', width: 1280, height: 800, readBack: true },
  { name: 'read-back-differs-phone', width: 320, height: 568, readBack: true },
  { name: 'read-back-differs-dark', width: 1280, height: 800, readBack: true, dark: true },
  { name: 'read-back-differs-phone-dark', width: 320, height: 568, readBack: true, dark: true },
  { name: 'read-back-differs-forced-colours', width: 1280, height: 800, readBack: true, forced: true },
  { name: 'read-back-differs-phone-forced-colours', width: 320, height: 568, readBack: true, forced: true },
  ...LANGUAGE_VIEWS,
  ...(programmerEmulator && engineName() === 'chromium' ? PROGRAMMER_VIEWS : []),
];

// The image of the patterned dump, as the layout makes it, with bytes
// changed in the gap and in the tail: what a badly programmed chip reads.
function differingReadBack(dumpFile, file) {
  const dump = fs.readFileSync(dumpFile);
  const image = Buffer.alloc(16 * 1024 * 1024);
  dump.copy(image, 0, 0, 0x3f0000);
  dump.copy(image, image.length - 0x10000, 0x3f0000, 0x400000);
  for (const offset of [0x800000, 0x800001, 0xc12345, 0xff8000]) image[offset] ^= 0xff;
  fs.writeFileSync(file, image);
}

(async () => {
  fs.mkdirSync(folder, { recursive: true });
  const { scratch, downloads, dumpFile } = scratchWithDump('romstretcher-shots-');
  const widened = path.join(scratch, 'board_128.bin');
  fs.writeFileSync(widened, Buffer.alloc(16 * 1024 * 1024));
  const readBack = path.join(scratch, 'readback.bin');
  differingReadBack(dumpFile, readBack);
  const engine = await launchEngine(downloads);
  try {
    for (const view of VIEWS) {
      // Chromium's driver emulates a dark page and forced colours; the
      // others are started with them, each for its view.
      // The pseudo-language is one that a browser is set to.
      const pseudo = view.language === 'en-XA';
      const own = ((view.dark || view.forced) && engineName() !== 'chromium') || pseudo ?
        await launchEngine(downloads, { dark: view.dark, forced: view.forced, language: pseudo ? view.language : undefined }) :
        null;
      try {
        await takeView(own || engine, view);
      } finally {
        await own?.close();
      }
    }
  } finally {
    await engine.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }

  // The page in the view's language, from its top and from its bottom.
  async function shootLanguage(session, view) {
    await session.evaluate((code) => {
      const picker = document.getElementById('language');
      picker.value = code;
      picker.dispatchEvent(new Event('change'));
    }, view.language);
    for (const [end, place] of [['top', 0], ['bottom', 1e6]]) {
      await session.evaluate((y) => scrollTo(0, y), place);
      const file = path.join(folder, `${engineName()}-${view.name}-${end}.png`);
      await session.screenshot(file);
      console.log(file);
    }
    await session.close();
  }

  // A patterned old chip read twice through the emulated CH341A; for
  // 'locked', then a new chip whose protection /WP holds on.
  async function programmerState(session, state) {
    const step = async (selector) => {
      await session.click(selector);
      await waitInPage(session, () => document.getElementById('programmer-messages').getAttribute('aria-busy') === 'false',
        `the step of ${selector}`);
    };
    await session.evaluate(async () => {
      const old = new Uint8Array(4 * 1024 * 1024);
      for (let i = 0; i < old.length; i += 1) old[i] = (Math.imul(i, 2654435761) >>> 24) & 0xff;
      (await window.__bench).start(['chip=MX25L3206E'], old);
    });
    await step('#connect-ch341a');
    await step('#read-old');
    if (state === 'locked') {
      await session.evaluate(async () => {
        (await window.__bench).start(['chip=W25Q128JV', 'status=0x9c', 'wp=low'], new Uint8Array(16 * 1024 * 1024).fill(0xff));
      });
      await step('#write-new');
    }
  }

  async function takeView(viewEngine, view) {
    const session = await viewEngine.newSession();
    if (view.dark && engineName() === 'chromium') {
      await session.page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    }
    if (view.forced && engineName() === 'chromium') await session.emulateForcedColors();
    await session.setViewport(view.width, view.height);
    if (view.programmer) {
      await session.page.evaluateOnNewDocument(programmerStandIns(programmerEmulator));
    }
    await session.goto(pathToFileURL(path.resolve(pagePath)).href);
    if (view.programmer) {
      await programmerState(session, view.programmer);
      await shootLanguage(session, view);
      return;
    }
    const [dark, forced] = await session.evaluate(() => [matchMedia('(prefers-color-scheme: dark)').matches,
      matchMedia('(forced-colors: active)').matches]);
    if ((view.dark && !dark) || (view.forced && !forced)) {
      console.log(`${engineName()}-${view.name}: this engine shows no ${view.dark ? 'dark page' : 'forced colours'} here`);
      await session.close();
      return;
    }
    if (view.refused) {
      await session.fill('#output-name', 'out/board.bin');
    }
    await session.pick(view.sixteen ? widened : dumpFile);
    await waitInPage(session, () => document.getElementById('messages').getAttribute('aria-busy') === 'false',
      'the end of the run');
    if (view.readBack) {
      await session.pick(readBack, '#read-back');
      await waitInPage(session, () => document.getElementById('read-back-verdict').classList.contains('differs') &&
        document.getElementById('read-back-result').getAttribute('aria-busy') === 'false', 'the verdict of the read-back');
      await session.evaluate(() => document.getElementById('read-back-result').scrollIntoView({ block: 'center' }));
    }
    if (view.language) {
      await shootLanguage(session, view);
      return;
    }
    const file = path.join(folder, `${engineName()}-${view.name}.png`);
    await session.screenshot(file);
    console.log(file);
    await session.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
