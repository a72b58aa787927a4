// The image's layout, as the tool writes it, and the sizes the page holds
// a file to: the dump's head stays, a gap of zeros follows, and the dump's
// last 64 KiB end the image; where a difference falls in each, and the
// sentence that says so.
// Uses: nothing. Gives: romstretcherLayout.
'use strict';
const romstretcherLayout = (() => {
  // Only this much of a dump is ever read; the tool uses no more.
  const DUMP_SIZE = 4 * 1024 * 1024;
  // What the tool writes; a file of this size is most likely one of its
  // images, picked again by mistake.
  const IMAGE_SIZE = 16 * 1024 * 1024;
  // The tool cuts a dump's name this many bytes from its end.
  const EXTENSION_BYTES = 4;
  // A longer file is not read whole just to show its checksum, nor to
  // compare it.
  const LONGEST_HASHED_DUMP = 64 * 1024 * 1024;
  // The image's layout, as the tool writes it: the dump's head stays, a gap
  // of zeros follows, and the dump's last 64 KiB end the image.
  const HEAD_SIZE = 0x3f0000;
  const TAIL_SIZE = 0x10000;
  const GAP_END = IMAGE_SIZE - TAIL_SIZE;
  // Where a difference falls, by offset, in the dump and in the image, and
  // the sentence that says so.
  const DUMP_REGIONS = [
    { end: HEAD_SIZE, text: 'firstInHead' },
    { end: DUMP_SIZE, text: 'firstInDumpTail' },
    { end: Infinity, text: 'firstPastDump' },
  ];
  const IMAGE_REGIONS = [
    { end: HEAD_SIZE, text: 'firstInHead' },
    { end: GAP_END, text: 'firstInGap' },
    { end: IMAGE_SIZE, text: 'firstInImageTail' },
    { end: Infinity, text: 'firstPastImage' },
  ];
  // The parts of each picture, by the bytes that each stands for: a mark
  // is drawn inside the part that holds its bytes, whatever width the
  // layout gives that part.
  const DUMP_PARTS = [
    { part: 'head', start: 0, end: HEAD_SIZE },
    { part: 'tail', start: HEAD_SIZE, end: DUMP_SIZE },
  ];
  const IMAGE_PARTS = [
    { part: 'head', start: 0, end: HEAD_SIZE },
    { part: 'gap', start: HEAD_SIZE, end: GAP_END },
    { part: 'tail', start: GAP_END, end: IMAGE_SIZE },
  ];
  // A smaller chip read as a bigger one answers again from its start: its
  // contents repeat every chip size.
  const SMALLER_CHIP_SIZES = [1024 * 1024, 2 * 1024 * 1024];

  return {
    DUMP_SIZE, IMAGE_SIZE, EXTENSION_BYTES, LONGEST_HASHED_DUMP, HEAD_SIZE, DUMP_REGIONS, IMAGE_REGIONS, DUMP_PARTS,
    IMAGE_PARTS, SMALLER_CHIP_SIZES,
  };
})();
