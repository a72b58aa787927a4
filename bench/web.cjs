// Times the web page in the browser engine that ROMSTRETCHER_ENGINE names
// (chromium, firefox or webkit), and prints the medians of several runs
// beside their targets:
// - widen: from the change event of the file input to the moment the save
//   link shows, for a 4 MiB dump, with the browser's own digest and, as
//   over plain http from another machine, without it;
// - compare: from picking a 16 MiB read-back to the verdict, which must
//   take no longer than widening;
// - the engine's own floor, in the same page: reading the 4 MiB dump and
//   handing 16 MiB to a Blob. The page's times are also given as ratios to
//   it, which hold from one machine to the next, unlike times in ms.
// Each measure starts once the page has settled: the last run's checksums
// done, and a pause for the work that follows them (the next run's module).
// Runs with and without crypto.subtle take turns, so that both meet the
// same machine.
// usage: node bench/web.cjs PAGE [RUNS]   (NODE_PATH reaching the drivers)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { engineName, launchEngine, scratchWithDump, waitInPage } = require('../tests/web/support.cjs');

const TARGET_MS = 100;
const SETTLE_MS = 300;
// Over plain http the save link shows as fast as from file://: within what
// two medians of the same measure differ by on one machine.
const SAME_TIME_MARGIN = 1.1;
const IMAGE_SIZE = 16 * 1024 * 1024;
const [pagePath, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument || 31);

// Starts the clock at the change event of the input named, and stops it
// when the end comes: for 'link', the result with its save link shown; for
// 'verdict', the read-back's verdict. The time is left in the page for the
// next poll.
function armTimer(input, end) {
  window.benchTime = null;
  const watched = document.getElementById(end === 'link' ? 'result' : 'read-back-verdict');
  const ended = () => (end === 'link' ? !watched.hidden : / are identical: /.test(watched.textContent));
  let picked = 0;
  document.getElementById(input).addEventListener('change', () => { picked = performance.now(); },
    { capture: true, once: true });
  const observer = new MutationObserver(() => {
    if (picked && ended()) {
      observer.disconnect();
      window.benchTime = performance.now() - picked;
    }
  });
  observer.observe(watched, { attributes: true, childList: true, characterData: true, subtree: true });
}

const checksumsDone = () => !document.getElementById('image-sha256').textContent.includes('computing');

const settle = () => new Promise((resolve) => { setTimeout(resolve, SETTLE_MS); });

// As over plain http from another machine, or not: crypto.subtle there or
// not, for the next widening.
function offerSubtle(offered) {
  if (!window.benchSubtle) {
    window.benchSubtle = Object.getOwnPropertyDescriptor(Crypto.prototype, 'subtle');
  }
  const subtle = window.benchSubtle;
  Object.defineProperty(Crypto.prototype, 'subtle', offered ? subtle : { get: () => undefined, configurable: true });
}

async function timeWiden(session, dumpFile) {
  await settle();
  await session.evaluate(() => { document.getElementById('result').hidden = true; });
  await session.evaluate(armTimer, 'dump', 'link');
  // The click that opens the file dialog empties the input, so that the
  // same file picked again is a change (a plain event here, no dialog).
  await session.evaluate(() => document.getElementById('dump').dispatchEvent(new Event('click')));
  await session.pick(dumpFile);
  const time = await waitInPage(session, () => window.benchTime, 'the save link');
  await waitInPage(session, checksumsDone, 'the checksums');
  return time;
}

async function timeCompare(session, readBackFile) {
  await settle();
  await session.evaluate(armTimer, 'read-back', 'verdict');
  await session.evaluate(() => document.getElementById('read-back').dispatchEvent(new Event('click')));
  await session.pick(readBackFile, '#read-back');
  return waitInPage(session, () => window.benchTime, 'the verdict');
}

// The engine's floor for what a widening must do at the least, on the dump
// picked: read its 4 MiB, and hand 16 MiB to a Blob for the save link.
function timeFloor() {
  return (async () => {
    const file = document.getElementById('dump').files[0];
    const start = performance.now();
    const bytes = new Uint8Array(await file.slice(0, 4 * 1024 * 1024).arrayBuffer());
    const image = new Uint8Array(16 * 1024 * 1024);
    image.set(bytes);
    const url = URL.createObjectURL(new Blob([image], { type: 'application/octet-stream' }));
    const time = performance.now() - start;
    URL.revokeObjectURL(url);
    return time;
  })();
}

const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];

(async () => {
  const { scratch, downloads, dumpFile } = scratchWithDump('romstretcher-bench-');
  const engine = await launchEngine(downloads);
  const session = await engine.newSession();
  await session.goto(pathToFileURL(path.resolve(pagePath)).href);
  const times = { widen: [], plainHttp: [], compare: [], floor: [] };
  try {
    const readBackFile = path.join(scratch, 'readback.bin');
    // Built here from the dump as the layout gives it, rather than carried
    // out of the page.
    const dump = fs.readFileSync(dumpFile);
    const readBack = Buffer.alloc(IMAGE_SIZE);
    dump.copy(readBack, 0, 0, 0x3f0000);
    dump.copy(readBack, IMAGE_SIZE - 0x10000, 0x3f0000, 0x400000);
    fs.writeFileSync(readBackFile, readBack);
    for (let run = 0; run < runs; run += 1) {
      await session.evaluate(offerSubtle, true);
      times.widen.push(await timeWiden(session, dumpFile));
      await settle();
      times.floor.push(await session.evaluate(timeFloor));
      times.compare.push(await timeCompare(session, readBackFile));
      await session.evaluate(offerSubtle, false);
      times.plainHttp.push(await timeWiden(session, dumpFile));
    }
  } finally {
    await engine.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  const name = engineName();
  const floor = median(times.floor);
  const row = (what, value, target, met) => console.log(`| ${name}: ${what} | ${value} | ${target} | ${met} |`);
  const widen = median(times.widen);
  const plainHttp = median(times.plainHttp);
  const compare = median(times.compare);
  row(`pick to save link, median of ${runs} runs (ms)`, widen.toFixed(1), `<= ${TARGET_MS}`, widen <= TARGET_MS ? 'yes' : 'no');
  row('the same without crypto.subtle, as over plain http (ms)', plainHttp.toFixed(1),
    `<= ${TARGET_MS}, <= ${SAME_TIME_MARGIN} x widen`,
    plainHttp <= TARGET_MS && plainHttp <= SAME_TIME_MARGIN * widen ? 'yes' : 'no');
  row('16 MiB read-back picked to verdict (ms)', compare.toFixed(1), `<= widen (${widen.toFixed(1)})`,
    compare <= widen ? 'yes' : 'no');
  row('floor: read 4 MiB, hand 16 MiB to a Blob (ms)', floor.toFixed(1), '', '');
  row('widen / floor', (widen / floor).toFixed(2), '', '');
  row('widen without crypto.subtle / floor', (plainHttp / floor).toFixed(2), '', '');
  row('compare / floor', (compare / floor).toFixed(2), '', '');
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
