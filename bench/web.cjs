// Times the web page from picking a 4 MiB dump to a visible save link, in
// headless chromium, and prints the median of several runs beside the
// target. Measured inside the page: from the change event of the file input
// to the moment the save link is shown.
// usage: node bench/web.cjs PAGE [RUNS]   (NODE_PATH reaching puppeteer-core)
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { launchChromium, patternedSource, pickFile } = require('../tests/web/support.cjs');

const TARGET_MS = 300;
const [pagePath, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument || 21);

async function timeOneRun(page, dumpFile) {
  const started = page.evaluate(() => new Promise((resolve) => {
    const save = document.getElementById('save');
    let picked = 0;
    document.addEventListener('change', () => { picked = performance.now(); }, { capture: true, once: true });
    const observer = new MutationObserver(() => {
      if (picked && !save.hidden) {
        observer.disconnect();
        resolve(performance.now() - picked);
      }
    });
    observer.observe(save, { attributes: true });
  }));
  await pickFile(page, dumpFile);
  return started;
}

(async () => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'romstretcher-bench-'));
  const dumpFile = path.join(scratch, 'board.bin');
  fs.writeFileSync(dumpFile, patternedSource(4 * 1024 * 1024));
  const browser = await launchChromium();
  const page = await browser.newPage();
  await page.goto(pathToFileURL(path.resolve(pagePath)).href);
  const times = [];
  for (let run = 0; run < runs; run += 1) times.push(await timeOneRun(page, dumpFile));
  await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(`| measure | value | target | met |`);
  console.log(`|---|---:|---:|---|`);
  console.log(`| pick to save link, median of ${runs} runs (ms) | ${median.toFixed(1)} | <= ${TARGET_MS} | ${median <= TARGET_MS ? 'yes' : 'no'} |`);
  console.log(`| fastest / slowest run (ms) | ${times[0].toFixed(1)} / ${times[times.length - 1].toFixed(1)} | | |`);
})();
