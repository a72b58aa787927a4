// Firefox's memory for the page: the resident size of its largest content
// process (the page's) when the page has loaded, and after 20 widens of a
// 4 MiB dump in a row, once Firefox has had 20 s to collect what they left,
// beside the target of twice the first. Not part of the tests.
// usage: node bench/web-memory.cjs PAGE   (NODE_PATH reaching the drivers)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { pathToFileURL } = require('node:url');
const { setTimeout: sleep } = require('node:timers/promises');
const { launchEngine, scratchWithDump, waitInPage } = require('../tests/web/support.cjs');

const WIDENS = 20;
const SETTLE_MS = 20000;

// The largest resident size among Firefox's content processes, in MiB.
function contentProcessMiB() {
  const listing = execFileSync('ps', ['-eo', 'rss=,args=']).toString();
  const sizes = listing.split('\n').filter((line) => /firefox.*-contentproc/.test(line))
    .map((line) => Number(line.trim().split(/\s+/)[0]));
  return Math.max(...sizes) / 1024;
}

(async () => {
  process.env.ROMSTRETCHER_ENGINE = 'firefox';
  const [pagePath] = process.argv.slice(2);
  const { scratch, downloads, dumpFile } = scratchWithDump('romstretcher-memory-');
  const engine = await launchEngine(downloads);
  let idle;
  let after;
  try {
    const session = await engine.newSession();
    await session.goto(pathToFileURL(path.resolve(pagePath)).href);
    await sleep(SETTLE_MS);
    idle = contentProcessMiB();
    for (let run = 0; run < WIDENS; run += 1) {
      await session.evaluate(() => {
        document.getElementById('messages').removeAttribute('aria-busy');
        document.getElementById('dump').dispatchEvent(new Event('click'));
      });
      await session.pick(dumpFile);
      await waitInPage(session, () => document.getElementById('messages').getAttribute('aria-busy') === 'false' &&
        !document.getElementById('image-sha256').textContent.includes('computing'), 'the end of the run');
    }
    await sleep(SETTLE_MS);
    after = contentProcessMiB();
  } finally {
    await engine.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  console.log(`| firefox: content process, page loaded (MiB) | ${idle.toFixed(0)} | | |`);
  console.log(`| firefox: content process after ${WIDENS} widens (MiB) | ${after.toFixed(0)} | <= ${(2 * idle).toFixed(0)} | ${after <= 2 * idle ? 'yes' : 'no'} |`);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
