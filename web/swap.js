// The steps of a chip swap, on a chip from spi_nor.js: what the chip on the
// clip is for the job, reading it, telling the old chip from a new one,
// and writing the image with as little erasing as it needs.
// Uses: SwapFaults, SpiNor. Gives: Swap.
'use strict';
const Swap = (() => {
  const OLD_SIZE = 4 * 1024 * 1024;
  const NEW_SIZE = 16 * 1024 * 1024;
  // The old chip, read, starts with these bytes; a chip that has not been
  // swapped starts with them too.
  const SAME_CHIP_BYTES = 4096;

  const isFilled = (bytes, value) => {
    for (let i = 0; i < bytes.length; i += 1) if (bytes[i] !== value) return false;
    return true;
  };

  // Where two arrays of one length differ: how many bytes, and the first.
  const differencesOf = (a, b) => {
    let count = 0;
    let first = -1;
    for (let i = 0; i < a.length; i += 1) {
      if (a[i] !== b[i]) {
        count += 1;
        if (first < 0) first = i;
      }
    }
    return { count, first };
  };

  // What to do on each 64 KiB block: a block that the image holds only
  // zeros in needs no erase, since programming only clears bits; any
  // other is erased, and then its pages of 0xFF need no programming.
  const writePlan = (image, blockSize, pageSize) => {
    const blocks = [];
    for (let start = 0; start < image.length; start += blockSize) {
      const block = image.subarray(start, start + blockSize);
      const erase = !isFilled(block, 0x00);
      const pages = [];
      for (let page = 0; page < block.length; page += pageSize) {
        if (!erase || !isFilled(block.subarray(page, page + pageSize), 0xff)) pages.push(start + page);
      }
      blocks.push({ start, erase, pages });
    }
    return blocks;
  };

  // Writes the image: each block erased where it must be, then its pages.
  // The first page of each block checks that the chip took write enable,
  // and the first block written is read back before the rest: a chip that
  // refuses writes is named then, not after the whole pass. onProgress
  // gets the bytes passed; cancelled() is asked before each block and page.
  const writeImage = async (chip, image, onProgress, cancelled) => {
    const plan = writePlan(image, SpiNor.BLOCK_SIZE, SpiNor.PAGE_SIZE);
    let checked = false;
    for (const { start, erase, pages } of plan) {
      if (cancelled()) throw new SwapFaults.Fault('cancelled', 'write');
      if (erase) await chip.eraseBlock(start);
      for (const [i, page] of pages.entries()) {
        if (cancelled()) throw new SwapFaults.Fault('cancelled', 'write');
        await chip.programPage(page, image.subarray(page, page + SpiNor.PAGE_SIZE), i === 0);
      }
      if (!checked && (erase || pages.length > 0)) {
        checked = true;
        await checkBlock(chip, image, start);
      }
      onProgress(start + SpiNor.BLOCK_SIZE);
    }
  };

  const checkBlock = async (chip, image, start) => {
    const expected = image.subarray(start, start + SpiNor.BLOCK_SIZE);
    const { count, first } = differencesOf(expected, await chip.read(start, expected.length));
    if (count > 0) throw new SwapFaults.Fault('writeDidNotStick', `${count} bytes from 0x${(start + first).toString(16)}`);
  };

  // Whether the chip on the clip is most likely the old chip, read a
  // moment ago: the same ID, and the same first bytes.
  const isTheOldChip = async (chip, identity, old) => {
    if (!old || identity.id !== old.identity.id) return false;
    const head = await chip.read(0, SAME_CHIP_BYTES);
    return differencesOf(head, old.read.subarray(0, SAME_CHIP_BYTES)).count === 0;
  };

  return { OLD_SIZE, NEW_SIZE, writePlan, writeImage, isTheOldChip, differencesOf };
})();
if (typeof module !== 'undefined') module.exports = Swap;
