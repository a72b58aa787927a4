// SHA-256 (FIPS 180-4) of a Uint8Array, as hex, for a page that the
// browser serves without crypto.subtle: over plain http from a name that
// is not the machine's own, the read-back check still needs the image's.
// The page loads this before its own script; node's tests require it.
// Uses: nothing. Gives: sha256Hex.
'use strict';
const sha256Hex = (() => {
  const ROUND_CONSTANTS = new Uint32Array([
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
  ]);
  const INITIAL_HASH = [0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19];
  const BLOCK_BYTES = 64;
  const rotate = (word, bits) => (word >>> bits) | (word << (32 - bits));

  // The blocks after the message's last whole one: its last bytes, a 1
  // bit, zeros, and its length in bits as 64 bits, big endian. Only these
  // are copied; the whole blocks are read where they are, since a copy of
  // a 16 MiB image is memory that the page's next run would have to wait
  // for the collector to give back.
  const lastBlocks = (bytes) => {
    const whole = bytes.length - (bytes.length % BLOCK_BYTES);
    const length = Math.ceil((bytes.length - whole + 9) / BLOCK_BYTES) * BLOCK_BYTES;
    const message = new Uint8Array(length);
    message.set(bytes.subarray(whole));
    message[bytes.length - whole] = 0x80;
    const view = new DataView(message.buffer);
    const bits = bytes.length * 8;
    view.setUint32(length - 8, Math.floor(bits / 0x100000000));
    view.setUint32(length - 4, bits >>> 0);
    return { whole, view };
  };

  // One 64-byte block of message, at offset block, into hash.
  const compress = (hash, schedule, message, block) => {
    for (let t = 0; t < 16; t += 1) schedule[t] = message.getUint32(block + 4 * t);
    for (let t = 16; t < 64; t += 1) {
      const w15 = schedule[t - 15];
      const w2 = schedule[t - 2];
      const s0 = rotate(w15, 7) ^ rotate(w15, 18) ^ (w15 >>> 3);
      const s1 = rotate(w2, 17) ^ rotate(w2, 19) ^ (w2 >>> 10);
      schedule[t] = (schedule[t - 16] + s0 + schedule[t - 7] + s1) >>> 0;
    }
    let [a, b, c, d, e, f, g, h] = hash;
    for (let t = 0; t < 64; t += 1) {
      const sum1 = rotate(e, 6) ^ rotate(e, 11) ^ rotate(e, 25);
      const choice = (e & f) ^ (~e & g);
      const first = (h + sum1 + choice + ROUND_CONSTANTS[t] + schedule[t]) >>> 0;
      const sum0 = rotate(a, 2) ^ rotate(a, 13) ^ rotate(a, 22);
      const majority = (a & b) ^ (a & c) ^ (b & c);
      const second = (sum0 + majority) >>> 0;
      h = g;
      g = f;
      f = e;
      e = (d + first) >>> 0;
      d = c;
      c = b;
      b = a;
      a = (first + second) >>> 0;
    }
    const words = [a, b, c, d, e, f, g, h];
    for (let i = 0; i < 8; i += 1) hash[i] = (hash[i] + words[i]) >>> 0;
  };

  const hex = (hash) => Array.from(hash, (word) => word.toString(16).padStart(8, '0')).join('');

  // Bytes between two turns of the event loop: some milliseconds of work.
  const STEP_BYTES = 256 * 1024;

  // The digest as hex. With pause (a function that returns a promise), it
  // gives the event loop a turn after every STEP_BYTES, so that a page
  // computing the digest of 16 MiB still paints and answers meanwhile, and
  // returns a promise; without, it returns the digest at once.
  return (bytes, pause) => {
    const { whole, view: last } = lastBlocks(bytes);
    const message = new DataView(bytes.buffer, bytes.byteOffset, whole);
    const hash = Uint32Array.from(INITIAL_HASH);
    const schedule = new Uint32Array(64);
    const compressAll = (from, to) => {
      for (let block = from; block < to; block += BLOCK_BYTES) compress(hash, schedule, message, block);
    };
    const finish = () => {
      for (let block = 0; block < last.byteLength; block += BLOCK_BYTES) compress(hash, schedule, last, block);
      return hex(hash);
    };
    if (!pause) {
      compressAll(0, whole);
      return finish();
    }
    return (async () => {
      for (let step = 0; step < whole; step += STEP_BYTES) {
        compressAll(step, Math.min(step + STEP_BYTES, whole));
        await pause();
      }
      return finish();
    })();
  };
})();
if (typeof module !== 'undefined') module.exports = { sha256Hex };
