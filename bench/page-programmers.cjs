// What the web page costs on the emulated programmers, side by side with
// flashrom on the same emulated programmer and chip: reading a 16 MiB
// W25Q128JV, and writing the image to an erased one and reading it back,
// through the CH341A and through every serprog board that can do the job
// (bench/programmer-emulator/README.md). Then the page's read of a 4 MiB
// old chip through a CH341A at the pace of a real one, in real time,
// beside what real CH341As take.
// The page runs in Chromium, its transfers going to the bench built to
// WebAssembly (tests/web/programmer_stand_ins.js, the same latency model
// as the native bench); flashrom runs through the native bench. Prints a
// Markdown table with the page's figures as ratios to flashrom's, and the
// page's own time per MiB beyond the transfers.
// usage: node bench/page-programmers.cjs PAGE WASM_EMULATOR NATIVE_EMULATOR TOOL
//        (NODE_PATH reaching the drivers; flashrom on the PATH)
'use strict';
const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const { pathToFileURL } = require('node:url');
const { launchEngine, patternedSource, programmerStandIns } = require('../tests/web/support.cjs');

const MIB = 1024 * 1024;
const CHIP = 'W25Q128JV';
const CHIP_SIZE = 16 * MIB;
const OLD_CHIP = 'W25Q32JV';
const OLD_SIZE = 4 * MIB;
// The serprog boards that can do the job; the first is the default.
const BOARDS = ['4096', '32', '256', 'uart', 'unlisted'];
// The slowest real CH341A in the project's notes: 8 MiB in 102 s, about
// 377 us a 32-byte packet; and what real ones take, in seconds a MiB.
const REAL_PACE_US = 377;
const REAL_READ_SECONDS_PER_MIB = [63 / 8, 102 / 8];
const [pagePath, wasmEmulator, nativeEmulator, tool] = process.argv.slice(2).map((argument) => path.resolve(argument));
if (!tool) {
  console.error('usage: node bench/page-programmers.cjs PAGE WASM_EMULATOR NATIVE_EMULATOR TOOL');
  process.exit(2);
}
const FLASHROM = process.env.FLASHROM || 'flashrom';

const figuresOf = (file) => Object.fromEntries(fs.readFileSync(file, 'utf8').trim().split('\n')
  .map((line) => line.split(' ')).map(([key, value]) => [key, Number(value)]));

function check(run, what) {
  if (run.status !== 0) throw new Error(`${what} failed:\n${run.stdout}${run.stderr}`);
}

// flashrom with `words` through the native bench; its figures.
async function flashrom(programmer, board, work, chipFile, words) {
  const figuresFile = path.join(work, 'figures.txt');
  const options = [`chip=${CHIP}`, `image=${chipFile}`, `figures=${figuresFile}`, ...(board ? [`board=${board}`] : [])];
  if (programmer === 'ch341a') {
    check(spawnSync(nativeEmulator, ['ch341a', ...options, '--', FLASHROM, '-p', 'ch341a_spi', ...words],
      { cwd: work, encoding: 'utf8' }), `flashrom ${words.join(' ')}`);
  } else {
    const server = spawn(nativeEmulator, ['serprog', 'pty', ...options], { cwd: work, stdio: ['ignore', 'pipe', 'inherit'] });
    const terminal = await new Promise((resolve) => readline.createInterface({ input: server.stdout }).once('line', resolve));
    const ended = new Promise((resolve) => server.once('exit', resolve));
    check(spawnSync(FLASHROM, ['-p', `serprog:dev=${terminal}`, ...words], { cwd: work, encoding: 'utf8' }),
      `flashrom ${words.join(' ')}`);
    if (await ended !== 0) throw new Error('the serprog emulator failed');
  }
  return figuresOf(figuresFile);
}

// The page's own read, and write with its read-back, through its modules
// as the swap uses them, on the stand-ins; its figures and wall time.
function inPage(programmer, operation, options) {
  return (async () => {
    const bench = await window.__bench;
    const image = window.__image;
    if (!window.__opened) bench.start(options, new Uint8Array(image.length).fill(0xff));
    const device = programmer === 'ch341a' ? await navigator.usb.requestDevice({ filters: [] }) :
      await navigator.serial.requestPort();
    window.__transport ??= new (programmer === 'ch341a' ? Ch341aTransport : SerprogTransport).Transport(device);
    if (!window.__opened) {
      await window.__transport.open();
      window.__opened = true;
    }
    const chip = new SpiNor.Chip(window.__transport);
    bench.start(options, operation === 'write' ? new Uint8Array(image.length).fill(0xff) : image);
    bench.resetFigures();
    const started = performance.now();
    if (operation === 'write') await Swap.writeImage(chip, image, () => {}, () => false);
    const read = await chip.read(0, image.length);
    const wall = performance.now() - started;
    const figures = { ...bench.figures };
    const same = Swap.differencesOf(read, image).count === 0 && Swap.differencesOf(bench.contents(), image).count === 0;
    return { figures, wall, same };
  })();
}

async function pageFigures(engine, programmer, image, source, options, operations = ['read', 'write'], pace = 0) {
  const session = await engine.newSession();
  await session.page.evaluateOnNewDocument(source);
  await session.goto(pathToFileURL(pagePath).href);
  await session.evaluate(async (base64, us) => {
    window.__image = Uint8Array.from(atob(base64), (letter) => letter.charCodeAt(0));
    (await window.__bench).pace(us);
  }, image.toString('base64'), pace);
  const rows = {};
  for (const operation of operations) {
    const measured = await session.evaluate(inPage, programmer, operation, options);
    if (!measured.same) throw new Error(`the page's ${programmer} ${operation} does not give the image`);
    rows[operation] = measured;
  }
  await session.close();
  return rows;
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'romstretcher-page-programmers-'));
  try {
    fs.writeFileSync(path.join(work, 'board.bin'), patternedSource(4 * MIB));
    check(spawnSync(tool, ['board.bin'], { cwd: work, encoding: 'utf8' }), 'romstretcher');
    const image = fs.readFileSync(path.join(work, 'board_128.bin'));
    const chipFile = path.join(work, 'chip.bin');
    const source = programmerStandIns(wasmEmulator);
    const engine = await launchEngine(path.join(work));
    const lines = [];
    let pacedLine = '';
    try {
      const links = [['ch341a', null], ...BOARDS.map((board) => ['serprog', board])];
      for (const [programmer, board] of links) {
        fs.writeFileSync(chipFile, image);
        const read = await flashrom(programmer, board, work, chipFile, ['-r', 'read.bin']);
        fs.writeFileSync(chipFile, Buffer.alloc(CHIP_SIZE, 0xff));
        const write = await flashrom(programmer, board, work, chipFile, ['-w', path.join(work, 'board_128.bin')]);
        if (!fs.readFileSync(chipFile).equals(image)) throw new Error(`flashrom's ${programmer} write differs`);
        const options = [`chip=${CHIP}`, ...(board ? [`board=${board}`] : [])];
        const page = await pageFigures(engine, programmer, image, source, options);
        const name = board ? `serprog, board ${board}` : programmer;
        for (const [operation, theirs] of [['read', read], ['write', write]]) {
          const ours = page[operation].figures;
          const theirTime = (theirs.link_microseconds + theirs.host_microseconds) / 1e6;
          const ourTime = (ours.linkUs + ours.hostUs) / 1e6;
          lines.push(`| ${name} | ${operation === 'read' ? 'read 16 MiB' : 'write 16 MiB (erased chip, verified)'} ` +
            `| ${ours.transfers.toLocaleString('en')} (${(ours.transfers / theirs.transfers).toFixed(2)}) ` +
            `| ${ours.roundTrips.toLocaleString('en')} (${(ours.roundTrips / theirs.round_trips).toFixed(2)}) ` +
            `| ${(ours.linkUs / 1e6).toFixed(1)} | ${(ours.hostUs / 1e6).toFixed(1)} ` +
            `| ${ourTime.toFixed(1)} | ${theirTime.toFixed(1)} | ${(ourTime / theirTime).toFixed(2)} ` +
            `| ${(ours.hostUs / 1000 / (CHIP_SIZE / MIB) / (operation === 'read' ? 1 : 2)).toFixed(1)} |`);
        }
      }
      const old = patternedSource(OLD_SIZE);
      const paced = await pageFigures(engine, 'ch341a', old, source, [`chip=${OLD_CHIP}`], ['read'], REAL_PACE_US);
      pacedLine = `The page read a ${OLD_CHIP} (4 MiB) through a CH341A at ${REAL_PACE_US} \u00b5s a packet, in real ` +
        `time, in ${(paced.read.wall / 1000).toFixed(1)} s, ${(paced.read.wall / 1000 / (OLD_SIZE / MIB)).toFixed(1)} s a MiB; ` +
        `real CH341As read ${REAL_READ_SECONDS_PER_MIB.map((seconds) => seconds.toFixed(1)).join(' to ')} s a MiB with flashrom.`;
    } finally {
      await engine.close();
    }
    const version = spawnSync('dpkg-query', ['-W', '-f=${Version}', 'flashrom'], { encoding: 'utf8' }).stdout || '(unknown)';
    console.log(`The page in Chromium against flashrom ${version}, both on an emulated ${CHIP}; time = the link's ` +
      'under the latency model + the host\'s own time between transfers. In brackets: the ratio to flashrom.');
    console.log();
    console.log('| programmer | operation | transfers | round trips | link (s) | host (s) | time (s) | flashrom (s) ' +
      '| ratio | page ms per MiB moved |');
    console.log('|---|---|---:|---:|---:|---:|---:|---:|---:|---:|');
    for (const line of lines) console.log(line);
    console.log();
    console.log(pacedLine);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
