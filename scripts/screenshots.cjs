// Takes pictures of the page for a person to look at, in the engine that
// ROMSTRETCHER_ENGINE names: see VIEWS. Not part of the tests.
// usage: node scripts/screenshots.cjs PAGE FOLDER   (NODE_PATH reaching the drivers)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { engineName, launchEngine, scratchWithDump, waitInPage } = require('../tests/web/support.cjs');

const [pagePath, folder] = process.argv.slice(2);
// Each view: a window size, and what the page shows in it: the image of a
// 4 MiB dump, the question before a 16 MiB file (an image widened already)
// is widened, or the refusal of an image name with a slash; in dark mode
// or forced colours where the engine's protocol can ask for them.
const VIEWS = [
  { name: 'desktop', width: 1280, height: 800 },
  { name: 'phone', width: 390, height: 844 },
  { name: 'dark', width: 1280, height: 800, dark: true },
  { name: 'forced-colours', width: 1280, height: 800, forced: true },
  { name: 'sixteen-mib', width: 1280, height: 800, sixteen: true },
  { name: 'refused-small', width: 320, height: 568, refused: true },
];

(async () => {
  fs.mkdirSync(folder, { recursive: true });
  const { scratch, downloads, dumpFile } = scratchWithDump('romstretcher-shots-');
  const widened = path.join(scratch, 'board_128.bin');
  fs.writeFileSync(widened, Buffer.alloc(16 * 1024 * 1024));
  const engine = await launchEngine(downloads);
  try {
    for (const view of VIEWS) {
      const session = await engine.newSession();
      if (view.dark) {
        try {
          await session.page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
        } catch {
          continue;
        }
      }
      if (view.forced && !(await session.emulateForcedColors())) continue;
      await session.setViewport(view.width, view.height);
      await session.goto(pathToFileURL(path.resolve(pagePath)).href);
      if (view.refused) {
        await session.fill('#output-name', 'out/board.bin');
      }
      await session.pick(view.sixteen ? widened : dumpFile);
      await waitInPage(session, () => document.getElementById('messages').getAttribute('aria-busy') === 'false',
        'the end of the run');
      const file = path.join(folder, `${engineName()}-${view.name}.png`);
      await session.screenshot(file);
      console.log(file);
      await session.close();
    }
  } finally {
    await engine.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
