// Times the web page from picking a 4 MiB dump to a visible save link, in
// the browser engine that ROMSTRETCHER_ENGINE names (chromium, firefox or
// webkit), and prints the median of several runs beside the target.
// Measured inside the page: from the change event of the file input to the
// moment the save link is shown; each run starts once the last one's
// checksums are done.
// usage: node bench/web.cjs PAGE [RUNS]   (NODE_PATH reaching the drivers)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { engineName, launchEngine, scratchWithDump, waitInPage } = require('../tests/web/support.cjs');

const TARGET_MS = 100;
const [pagePath, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument || 21);

// Starts the clock at the pick and stops it when the save link shows;
// the time is left in the page for the next poll.
function armTimer() {
  window.benchTime = null;
  const result = document.getElementById('result');
  let picked = 0;
  document.addEventListener('change', () => { picked = performance.now(); }, { capture: true, once: true });
  const observer = new MutationObserver(() => {
    if (picked && !result.hidden) {
      observer.disconnect();
      window.benchTime = performance.now() - picked;
    }
  });
  observer.observe(result, { attributes: true });
}

async function timeOneRun(session, dumpFile) {
  await session.evaluate(() => { document.getElementById('result').hidden = true; });
  await session.evaluate(armTimer);
  // The click that opens the file dialog empties the input, so that the
  // same file picked again is a change (a plain event here, no dialog).
  await session.evaluate(() => document.getElementById('dump').dispatchEvent(new Event('click')));
  await session.pick(dumpFile);
  const time = await waitInPage(session, () => window.benchTime, 'the save link');
  // The checksums follow the link; the next run starts when they are done,
  // as a person's next pick would.
  await waitInPage(session, () => !document.getElementById('image-sha256').textContent.includes('computing'),
    'the checksums');
  return time;
}

(async () => {
  const { scratch, downloads, dumpFile } = scratchWithDump('romstretcher-bench-');
  const engine = await launchEngine(downloads);
  const session = await engine.newSession();
  await session.goto(pathToFileURL(path.resolve(pagePath)).href);
  const times = [];
  try {
    for (let run = 0; run < runs; run += 1) times.push(await timeOneRun(session, dumpFile));
  } finally {
    await engine.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  const name = engineName();
  console.log(`| ${name}: pick to save link, median of ${runs} runs (ms) | ${median.toFixed(1)} | <= ${TARGET_MS} | ${median <= TARGET_MS ? 'yes' : 'no'} |`);
  console.log(`| ${name}: fastest / slowest run (ms) | ${times[0].toFixed(1)} / ${times[times.length - 1].toFixed(1)} | | |`);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
