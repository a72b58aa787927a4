// Shared by the page's tests and its benchmark.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

// The browser is the system's: CHROMIUM when set, else chromium on PATH.
function browserPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error('no chromium on PATH: install it, or set CHROMIUM to a Chromium executable');
}

// Nothing of the browser's own reaches out to the network. Chromium's
// sandbox cannot start as root, so only root goes without it.
const BROWSER_ARGS = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
];

// The same pattern as the native tests': every 512-byte block starts with
// its number, and every byte differs from its neighbours, so that a block
// in the wrong place shows.
function patternedSource(size) {
  const bytes = Buffer.alloc(size);
  for (let i = 0; i < size; i += 1) {
    const offset = i % 512;
    const number = Math.floor(i / 512);
    bytes[i] = offset < 4 ? (number >>> (8 * offset)) & 0xff : (Math.imul(i, 2654435761) >>> 24) & 0xff;
  }
  return bytes;
}

// Starts headless chromium as the tests and the benchmark use it. A desktop
// session runs it in a UTF-8 locale; in the C locale chromium saves a
// download whose name is outside ASCII as "download".
function launchChromium() {
  return puppeteer.launch({
    browser: 'chrome',
    executablePath: browserPath(),
    headless: true,
    args: BROWSER_ARGS,
    env: { ...process.env, LC_ALL: 'C.UTF-8' },
  });
}

// Gives the file input this file, as a person picking it does; the input
// fires its change event.
async function pickFile(page, file) {
  const input = await page.$('#dump');
  await input.uploadFile(file);
}

module.exports = { launchChromium, patternedSource, pickFile };
