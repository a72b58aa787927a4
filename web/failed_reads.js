// What a read of a 4 MiB chip that failed most likely gave: the same byte
// everywhere, a smaller chip read as a bigger one, or no data in the block
// that moves to the end; and what two reads that agree on such a failure
// are said to show.
// Uses: romstretcherLayout. Gives: romstretcherFailedReads.
'use strict';
const romstretcherFailedReads = (() => {
  const { DUMP_SIZE, HEAD_SIZE, SMALLER_CHIP_SIZES } = romstretcherLayout;

  // Whether every word of the two stretches is the same.
  const sameStretch = (bytes, first, second, length) => {
    const words = new Uint32Array(bytes.buffer, bytes.byteOffset, bytes.length >>> 2);
    const a = first >>> 2;
    const b = second >>> 2;
    for (let i = 0; i < length >>> 2; i += 1) if (words[a + i] !== words[b + i]) return false;
    return true;
  };

  const byteValue = (value) => `0x${value.toString(16).toUpperCase().padStart(2, '0')}`;

  // What a read of a 4 MiB chip that failed most likely gave, as the kind
  // of failure and what shows it, or null for a dump that looks like a
  // chip's contents: the same byte everywhere, a smaller chip read as a
  // bigger one, or no data in the block that moves to the end (erased, or
  // a data line held low).
  const failedReadOf = (bytes) => {
    if (bytes.length !== DUMP_SIZE || bytes.byteOffset % 4 !== 0) return null;
    const value = bytes[0];
    if (bytes.every((byte) => byte === value)) {
      return { kind: { 0xff: 'allBytesFF', 0x00: 'allBytes00' }[value] || 'allBytesSame', value: byteValue(value) };
    }
    for (const size of SMALLER_CHIP_SIZES) {
      let repeats = true;
      for (let start = size; start < DUMP_SIZE && repeats; start += size) {
        repeats = sameStretch(bytes, 0, start, size);
      }
      if (repeats) return { kind: 'repeats', mebibytes: size / (1024 * 1024) };
    }
    const tail = bytes.subarray(HEAD_SIZE);
    for (const value of [0xff, 0x00]) {
      if (tail.every((byte) => byte === value)) return { kind: 'emptyTail', value: byteValue(value) };
    }
    return null;
  };

  // Two reads that agree are good only where the dump is a 4 MiB chip's
  // and passes the checks for a failed read: a chip that does not answer,
  // or a smaller chip, reads the same every time.
  const FAILED_TWICE = {
    allBytesFF: 'secondReadStillNoAnswer',
    allBytes00: 'secondReadStillHeldLow',
    allBytesSame: 'secondReadStillNoAnswer',
    repeats: 'secondReadBothRepeat',
    emptyTail: 'secondReadBothEmptyTail',
  };

  return { failedReadOf, FAILED_TWICE };
})();
