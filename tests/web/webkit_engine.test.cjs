// WebKit's engine for the page's tests: a browser lost after one test, as
// WebKitGTK's MiniBrowser now and then is on a busy machine, is replaced
// before the next test, and the loss is said.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { setTimeout: sleep } = require('node:timers/promises');
const { after, before, test } = require('node:test');
const { launchEngine } = require('./support.cjs');

let scratch;
let engine;

before(async () => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'romstretcher-webkit-'));
  const downloads = path.join(scratch, 'downloads');
  fs.mkdirSync(downloads);
  engine = await launchEngine(downloads);
});
after(async () => {
  await engine?.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

// The processes started by the process given, read from /proc.
function childrenOf(parent) {
  return fs.readdirSync('/proc').filter((entry) => /^\d+$/.test(entry)).filter((pid) => {
    try {
      // The command's name, in parentheses, may hold spaces: the fields
      // after it are counted from its closing parenthesis.
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]) === parent;
    } catch {
      return false;
    }
  }).map(Number);
}

async function gone(pid) {
  while (fs.existsSync(`/proc/${pid}`)) await sleep(50);
}

test('a browser lost after a test is replaced for the next', async () => {
  const first = await engine.newSession();
  await first.goto('about:blank');
  assert.equal(await first.evaluate(() => 1 + 1), 2);
  const browsers = childrenOf(engine.driverProcess.pid);
  assert.equal(browsers.length, 1, `WebKitWebDriver runs ${browsers.length} browsers`);
  process.kill(browsers[0], 'SIGKILL');
  await gone(browsers[0]);
  const said = [];
  const write = process.stderr.write;
  process.stderr.write = (text) => said.push(String(text));
  let next;
  try {
    next = await engine.newSession();
  } finally {
    process.stderr.write = write;
  }
  await next.goto('about:blank');
  assert.equal(await next.evaluate(() => 2 + 2), 4);
  assert.match(said.join(''), /^WebKit: the last session's browser was lost \(\w+: .*\); the end of WebKitWebDriver's log:\n/);
});
