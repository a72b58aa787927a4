// Takes pictures of the page after a 4 MiB dump, for a person to look at:
// at 1280 x 800, at 390 x 844 (a phone) and at 1280 x 800 in dark mode, in
// the engine that ROMSTRETCHER_ENGINE names (dark mode in Chromium only,
// whose protocol can ask for it). Not part of the tests.
// usage: node tests/web/screenshots.cjs PAGE FOLDER   (NODE_PATH reaching the drivers)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { engineName, launchEngine, scratchWithDump, waitInPage } = require('./support.cjs');

const [pagePath, folder] = process.argv.slice(2);
const VIEWS = [
  { name: 'desktop', width: 1280, height: 800 },
  { name: 'phone', width: 390, height: 844 },
  { name: 'dark', width: 1280, height: 800, dark: true },
];

(async () => {
  fs.mkdirSync(folder, { recursive: true });
  const { scratch, downloads, dumpFile } = scratchWithDump('romstretcher-shots-');
  const engine = await launchEngine(downloads);
  try {
    for (const view of VIEWS) {
      const session = await engine.newSession();
      if (view.dark && !session.page) continue;
      if (view.dark) await session.page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
      await session.setViewport(view.width, view.height);
      await session.goto(pathToFileURL(path.resolve(pagePath)).href);
      await session.pick(dumpFile);
      await waitInPage(session, () => !document.getElementById('result').hidden, 'the image');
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
