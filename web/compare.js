// The page's compares: where a file differs from the bytes it is held to,
// the picture of where, and one compare of a picked file against what the
// page holds, with its verdict in the reader's words.
// Uses: romstretcherWords. Gives: romstretcherCompare.
'use strict';
const romstretcherCompare = (() => {
  const { phrase, bytesOf, named, show } = romstretcherWords;
  // How many stretches of a compared file the picture tells apart.
  const MARK_SLOTS = 512;
  // A compared file is read in pieces of this size, all at once.
  const COMPARE_PIECE = 2 * 1024 * 1024;

  // Where a file differs from bytes of its size: how many bytes, the
  // first offset, and which of MARK_SLOTS equal stretches hold a
  // difference. The file is read in pieces at once, and each piece is
  // compared, a word at a time, as soon as it is there: the compare then
  // takes little longer than the read.
  const differences = async (reference, file) => {
    const length = reference.length;
    const marks = new Uint8Array(MARK_SLOTS);
    let count = 0;
    let first = Infinity;
    const record = (offset) => {
      count += 1;
      first = Math.min(first, offset);
      marks[Math.min(MARK_SLOTS - 1, Math.floor((offset / length) * MARK_SLOTS))] = 1;
    };
    const comparePiece = (start, piece) => {
      const a = reference.subarray(start, start + piece.length);
      const aligned = a.byteOffset % 4 === 0;
      const wordBytes = aligned ? piece.length - (piece.length % 4) : 0;
      const aWords = new Uint32Array(a.buffer, a.byteOffset, wordBytes >>> 2);
      const bWords = new Uint32Array(piece.buffer, piece.byteOffset, wordBytes >>> 2);
      // Eight words at a time, with one branch for all eight: most of a
      // read-back is the same as the image.
      const words = aWords.length;
      const wholeEights = words - (words % 8);
      const look = (from, to) => {
        for (let i = from; i < to; i += 1) {
          if (aWords[i] !== bWords[i]) {
            for (let j = 4 * i; j < 4 * i + 4; j += 1) if (a[j] !== piece[j]) record(start + j);
          }
        }
      };
      for (let i = 0; i < wholeEights; i += 8) {
        if ((aWords[i] ^ bWords[i]) | (aWords[i + 1] ^ bWords[i + 1]) | (aWords[i + 2] ^ bWords[i + 2]) |
          (aWords[i + 3] ^ bWords[i + 3]) | (aWords[i + 4] ^ bWords[i + 4]) | (aWords[i + 5] ^ bWords[i + 5]) |
          (aWords[i + 6] ^ bWords[i + 6]) | (aWords[i + 7] ^ bWords[i + 7])) look(i, i + 8);
      }
      look(wholeEights, words);
      for (let j = wordBytes; j < piece.length; j += 1) if (a[j] !== piece[j]) record(start + j);
    };
    const pieces = [];
    for (let start = 0; start < length; start += COMPARE_PIECE) {
      const end = Math.min(start + COMPARE_PIECE, length);
      pieces.push(file.slice(start, end).arrayBuffer().then((buffer) => {
        if (buffer.byteLength !== end - start) throw new Error('the file changed while it was read');
        comparePiece(start, new Uint8Array(buffer));
      }));
    }
    await Promise.all(pieces);
    return { count, first, marks };
  };

  const offsetOf = (offset) => `0x${offset.toString(16).toUpperCase().padStart(6, '0')}`;

  // The picture of a compare: its bar, with a mark over every stretch that
  // differs, each inside the part of the picture that stands for its
  // bytes. A file of another size than the layout's is marked along the
  // whole bar.
  const drawMarks = (bar, marks, length, parts) => {
    for (const old of bar.querySelectorAll('.mark')) old.remove();
    const places = parts.at(-1).end === length ? parts.map((part) => ({ ...part, element: bar.querySelector(`.${part.part}`) })) :
      [{ start: 0, end: length, element: bar }];
    for (let slot = 0; slot < MARK_SLOTS; slot += 1) {
      if (!marks[slot]) continue;
      let last = slot;
      while (last + 1 < MARK_SLOTS && marks[last + 1]) last += 1;
      const from = (slot * length) / MARK_SLOTS;
      const to = ((last + 1) * length) / MARK_SLOTS;
      for (const place of places) {
        const start = Math.max(from, place.start);
        const end = Math.min(to, place.end);
        if (start >= end) continue;
        const size = place.end - place.start;
        const mark = document.createElement('span');
        mark.className = 'mark';
        mark.style.left = `${(100 * (start - place.start)) / size}%`;
        mark.style.width = `${(100 * (end - start)) / size}%`;
        place.element.append(mark);
      }
      slot = last;
    }
    bar.hidden = false;
  };

  // The same file as the one picked as the dump: the same name, size and
  // time of its last change.
  const sameFile = (a, b) => Boolean(a && b) && a.name === b.name && a.size === b.size &&
    a.lastModified === b.lastModified;

  // One compare: a file picked beside what the page holds. reference()
  // gives the reference's name and bytes (or its name and size where it is
  // too long to be read whole), or null while there is none, or a promise
  // of either; the texts and functions named in options are the compare's
  // own. A compare that the person started by a pick ends with its verdict
  // in view, brought there by options.bringIntoView.
  const comparison = (picker, result, options) => {
    const verdict = result.querySelector('p');
    const bar = result.querySelector('.bar');
    let latest = 0;
    const say = (differ, ...items) => {
      show(verdict, ...items);
      verdict.classList.toggle('differs', differ);
    };
    const judge = async (turn, file) => {
      const reference = await options.reference();
      if (turn !== latest) return false;
      if (!file) {
        say(false, phrase(options.waiting));
        return true;
      }
      if (!reference) {
        say(false, phrase(options.awaiting, { name: named(file.name) }));
        return true;
      }
      const names = { name: named(file.name), reference: named(reference.name) };
      if (options.isReference?.(file)) {
        say(true, phrase(options.isReference(file), names));
        return true;
      }
      if (reference.tooLong) {
        say(false, phrase('tooLongToCompare', { ...names, size: bytesOf(reference.tooLong) }));
        return true;
      }
      if (file.size !== reference.bytes.length) {
        say(true, phrase('otherSize', { ...names, size: bytesOf(file.size), referenceSize: bytesOf(reference.bytes.length) }),
          options.otherSize(file));
        return true;
      }
      say(false, phrase('comparing', names));
      let found;
      try {
        found = await differences(reference.bytes, file);
      } catch {
        if (turn === latest) say(true, phrase('compareUnreadable', names));
        return turn === latest;
      }
      if (turn !== latest) return false;
      if (found.count === 0) {
        say(false, phrase('identical', { ...names, size: bytesOf(file.size) }), options.identical(reference));
        return true;
      }
      const where = options.regions.find((part) => found.first < part.end).text;
      say(true, phrase('differs', { ...names, count: found.count }), phrase(where, { offset: offsetOf(found.first) }),
        phrase(options.different));
      drawMarks(bar, found.marks, reference.bytes.length, options.parts);
      return true;
    };
    // aria-busy, from the start of the latest compare to its verdict, tells
    // assistive technology, and the page's tests, that a verdict is coming:
    // reading the reference (a dump of up to 64 MiB) takes a while too.
    const compare = async (byPick = false) => {
      latest += 1;
      const turn = latest;
      bar.hidden = true;
      result.setAttribute('aria-busy', 'true');
      let ended = false;
      try {
        ended = await judge(turn, picker.files[0]);
      } finally {
        if (turn === latest) result.setAttribute('aria-busy', 'false');
      }
      // The verdict and its picture matter more than the input above them,
      // which is in view as well wherever there is room.
      if (ended && byPick) options.bringIntoView(result, [result, picker]);
    };
    // A read picked again under the same name, read anew, is a change too.
    picker.addEventListener('click', () => { picker.value = ''; });
    picker.addEventListener('change', () => compare(true));
    return compare;
  };

  return { comparison, offsetOf, sameFile };
})();
