// The page's own SHA-256, for browsers that offer no crypto.subtle, against
// the known answers of FIPS 180-4's examples and node's own digest.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const path = require('node:path');
const { sha256Hex } = require(path.join(__dirname, '..', '..', 'web', 'sha256.js'));
const { patternedSource } = require('./support.cjs');

const bytesOf = (text) => new TextEncoder().encode(text);

test('the known answers', () => {
  for (const [message, digest] of [
    ['', 'e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855'],
    ['abc', 'ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad'],
    ['abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq',
      '248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1'],
    ['a'.repeat(1000000), 'cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0'],
  ]) {
    assert.equal(sha256Hex(bytesOf(message)), digest, `${message.slice(0, 20)}... (${message.length} bytes)`);
  }
});

// Every length around the block's 64 bytes, where the padding changes
// shape, and a dump's 4 MiB; also of bytes that start inside their buffer,
// as a part of a file system's file does.
test('as node computes it, for every length around a block and for 4 MiB', () => {
  const source = patternedSource(0x400000 + 1);
  for (const start of [0, 1]) {
    for (const length of [...Array(200).keys(), 0x400000]) {
      const bytes = source.subarray(start, start + length);
      assert.equal(sha256Hex(bytes), crypto.createHash('sha256').update(bytes).digest('hex'),
        `${length} bytes from ${start}`);
    }
  }
});

// In steps, as the page computes it, the same digest, with the event loop
// given a turn between steps: a timer set before it fires before the end.
test('in steps, the same digest, and the event loop turns meanwhile', async () => {
  const bytes = patternedSource(0x400000);
  let turns = 0;
  const timer = setInterval(() => { turns += 1; }, 0);
  const digest = await sha256Hex(bytes, () => new Promise((resolve) => setTimeout(resolve, 0)));
  clearInterval(timer);
  assert.equal(digest, crypto.createHash('sha256').update(bytes).digest('hex'));
  assert.ok(turns > 0, 'no turn of the event loop while the digest was computed');
});
