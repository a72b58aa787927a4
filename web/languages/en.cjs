// The page's words in English: the table that every other language is
// checked against, key for key and placeholder for placeholder.
//
// How a table is written:
// - {name} is a placeholder, filled in by the page: a file name, a size
//   with its unit, or a number (both written in the reader's conventions),
//   never another text. Each text keeps exactly the placeholders that
//   English has. A sentence whose words change with a case (where a
//   difference lies, why a read failed) is a whole text for each case.
// - `...` is code, shown as code and never translated: commands, offsets.
//   What the reader fills in is in angle brackets, `-p <programmer>`, and
//   is written in the language's own words.
// - A text that depends on a number is an object of plural forms, keyed by
//   the categories of Intl.PluralRules for the language (one, few, many,
//   other...); the number is {count}.
// - \u00a0 keeps a number with its unit on one line.
//
// Glossary, for words that must stay the same all through:
// - dump: the file that the flash programmer read from the old 4 MiB chip
// - image: the 16 MiB file that the page makes from the dump
// - chip: the flash chip, old (4 MiB) or new (16 MiB)
// - flash programmer: the device that reads and writes a chip
// - read-back: the file read from the new chip after it was programmed
// - calibration data: the radio's own data in the dump's last 64 KiB
'use strict';
module.exports = {
  code: 'en',
  name: 'English',
  // Around a name whose spaces at its ends would not show.
  quotes: ['\u201c', '\u201d'],
  texts: {
    // Between two sentences of one message.
    sentenceGap: ' ',
    language: 'Language',
    intro: 'Widens the dump of a 4\u00a0MiB flash chip into the 16\u00a0MiB image for a bigger chip: ' +
      'the first 4\u00a0MiB less 64\u00a0KiB of the dump stay at the start, its last 64\u00a0KiB move ' +
      'to the very end, and the 12\u00a0MiB between are zero bytes. Everything happens in this page, ' +
      'which works offline: the dump is not uploaded anywhere.',
    dumpLabel: 'Dump of the 4\u00a0MiB chip',
    noDumpYet: 'No dump picked yet.',
    dropHint: 'or drop the dump here, or tap here to pick it',
    outputLabel: 'Name of the 16\u00a0MiB image (optional)',
    outputHelp: "Left empty, it is the dump's name with _128 before its last four bytes: board.bin " +
      'gives board_128.bin.',
    widen: 'Widen',
    pickAnother: 'Pick another file',
    widenFirstPart: 'Widen its first 4\u00a0MiB',
    widenAnyway: 'Widen it anyway',
    resultHeading: 'The 16\u00a0MiB image',
    save: 'Save {name}',
    imageEnd: '0x1000000 (16\u00a0MiB)',
    legendHead: '`0x000000`\u2013`0x3EFFFF`: the first 4032\u00a0KiB of {dump}, as they are',
    legendGap: '`0x3F0000`\u2013`0xFEFFFF`: 12\u00a0MiB of zero bytes',
    legendTail: '`0xFF0000`\u2013`0xFFFFFF`: the last 64\u00a0KiB of {dump} (its `0x3F0000`\u2013`0x3FFFFF`)',
    legendTailOfLonger: '`0xFF0000`\u2013`0xFFFFFF`: the last 64\u00a0KiB of the first 4\u00a0MiB of {dump} ' +
      '(its `0x3F0000`\u2013`0x3FFFFF`)',
    checksumOf: 'SHA-256 of {name}',
    computing: 'computing\u2026',
    notComputed: '(not computed for a file of {size})',
    notReadAgain: '(the file could not be read again)',
    readBackHelp: 'After programming the new chip, read it back (for instance ' +
      '`flashrom -p <programmer> -r readback.bin`) and pick the read-back below, under "Read-back of the ' +
      'new chip": the page compares it with the image. Elsewhere, `sha256sum readback.bin` on Linux ' +
      "(`shasum -a 256 readback.bin` on macOS), or `Get-FileHash readback.bin` in PowerShell, must print " +
      "the image's SHA-256 above.",
    compareHeading: 'Compare reads',
    compareIntro: 'Read the old chip twice and compare the two reads before you widen one: a loose ' +
      'clip gives reads that differ. After programming the new chip, compare its read-back with the ' +
      'image. Nothing is uploaded.',
    secondReadLabel: 'Another read of the old chip',
    secondReadWaiting: 'Compared with the dump once both are picked.',
    readBackLabel: 'Read-back of the new chip',
    readBackWaiting: 'Compared with the image once both are there.',
    footer: 'romstretcher {version}, MIT License.',

    picked: 'Picked: {name}, {size}.',
    othersIgnored: {
      one: 'The other file dropped with it was ignored: drop one dump at a time.',
      other: 'The other {count} files dropped with it were ignored: drop one dump at a time.',
    },
    droppedFolder: 'Dropped: the folder {name}.',
    folderRefused: '{name} is a folder, and a folder is not a dump.',
    folderAdvice: 'Drop the dump file itself, or pick it.',
    noDump: 'Pick a dump, or drop one onto the page, first.',
    widening: 'Widening {name}\u2026',
    ready: '{image} is ready: the 16\u00a0MiB image ({size}) of {dump}.',
    toolEnded: 'romstretcher ended with status {status}.',
    pageFailed: 'Something went wrong in the page itself, not in the dump. Reload the page and ' +
      'widen the dump again; if that goes wrong too, please report the line below.',

    cutSplitsALetter: {
      one: 'The name {name} cannot be cut {count} byte from its end without splitting a letter. ' +
        'Give the name of the image above and widen it again.',
      other: 'The name {name} cannot be cut {count} bytes from its end without splitting a letter. ' +
        'Give the name of the image above and widen it again.',
    },
    nameIsTheDumps: "The image name {name} is the dump's own name: the image needs one of its own.",
    nameTooLong: 'The image name {name} is {size} long, and browsers save a file under a name of at ' +
      'most {most} bytes.',
    nameHoldsSlash: 'The image name {name} holds a "/", and a download goes into no folder.',
    nameHasEdgeSpaces: 'The image name {name} begins or ends with a space, which browsers take off.',
    nameBeginsWithDot: 'The image name {name} begins with a dot, which browsers take off.',
    nameEndsWithDot: 'The image name {name} ends with a dot, which browsers take off.',
    nameHoldsControl: 'The image name {name} holds the control character {code}, which browsers replace.',
    nameHoldsLetter: 'The image name {name} holds {letter}, which browsers replace.',
    giveAnotherName: 'Give another name above.',
    derivedNameAdvice: "It is made from the dump's name: give another name above and widen it again.",
    shortDump: '{name} is {size} long; the dump of a 4\u00a0MiB chip is {dumpSize}. Read the chip again, ' +
      'with the programmer set to the right chip, and widen that dump.',
    nameTooShort: {
      one: 'A name of fewer than {count} byte gives no image name: type the name of the image in the ' +
        'field "Name of the 16\u00a0MiB image" and widen it again.',
      other: 'A name of fewer than {count} bytes gives no image name: type the name of the image in ' +
        'the field "Name of the 16\u00a0MiB image" and widen it again.',
    },

    notADump: '{name} is not the dump of a 4\u00a0MiB chip.',
    sixteenMiB: '{name} is {size} long, 16\u00a0MiB: most likely an image widened already. Widened ' +
      'again, only its first 4\u00a0MiB would be kept, and its last 64\u00a0KiB, where a board keeps its ' +
      "own data, would be lost. Pick the 4\u00a0MiB chip's dump instead.",
    longer: '{name} is {size} long; the dump of a 4\u00a0MiB chip is {dumpSize}. Only its first ' +
      '4\u00a0MiB would be widened, as on the command line, and the end of the image would hold its ' +
      'bytes 0x3F0000\u20130x3FFFFF, not its own end. Widen it only if its first 4\u00a0MiB are the ' +
      'dump of the chip.',
    changed: '{name} changed on disk, or was moved, renamed or deleted, after it was picked.',
    changedAdvice: 'Pick it again where it is now, so that the page reads what is there now.',
    unreadable: '{name} could not be read.',
    unreadableAdvice: "The browser was refused the file: it may be open in the programmer's software, " +
      'or on a disk that is gone. Close what holds it, or copy it elsewhere, and pick it again.',

    failedRead: '{name} looks like a read that failed.',
    allBytesFF: 'Every byte of {name} is {value}: the chip did not answer at all, most likely because ' +
      'the clip does not touch every pin or the chip had no power. Check the clip and its contacts, ' +
      'then read the chip again and compare the two reads below.',
    allBytes00: 'Every byte of {name} is {value}: a data line of the chip was held low, most likely ' +
      'by the clip or by the board around the chip. Check the clip and its contacts, then read the ' +
      'chip again and compare the two reads below.',
    allBytesSame: 'Every byte of {name} is {value}: no chip holds that: the read failed. Check the ' +
      'clip and its contacts, then read the chip again and compare the two reads below.',
    repeats: '{name} repeats itself every {mebibytes}\u00a0MiB: a {mebibytes}\u00a0MiB chip read as a 4\u00a0MiB ' +
      "one answers again from its start. Check the chip's marking and its size: this layout is for " +
      'a 4\u00a0MiB chip. If the chip is 4\u00a0MiB, set the programmer to it and read it again.',
    emptyTail: 'The last 64\u00a0KiB of {name} (0x3F0000\u20130x3FFFFF) are all {value}. That block is ' +
      'what moves to the end of the new chip, and on the routers this layout is for it holds the ' +
      "radio's calibration data: without it the new chip boots with no working radio. Read the " +
      'chip again and compare the two reads below; if they agree, keep the old chip, whose data is ' +
      'not in this dump.',

    awaitingDump: '{name} is picked; it is compared with the dump once there is one.',
    awaitingImage: '{name} is picked; it is compared with the image once there is one.',
    tooLongToCompare: '{name} is not compared: the dump {reference} is {size} long, too long to be read ' +
      'whole in the page. Compare the two files with `cmp` on Linux and macOS, or with `fc /b` on Windows.',
    otherSize: '{name} is {size} long, and {reference} {referenceSize}: a read of another size, not ' +
      'compared.',
    secondReadOtherSize: 'Set the programmer to the same chip for both reads.',
    readBackOtherSize: 'A read-back of another size means that the programmer did not read the whole ' +
      'new chip: set it to the 16\u00a0MiB chip and read it back again.',
    readBackIsFourMiB: "A read-back of 4\u00a0MiB is most likely the old chip's dump, or a read made with " +
      'the programmer still set to the old chip: set it to the 16\u00a0MiB chip and read the new chip back.',
    secondReadIsTheDump: '{name} is the dump itself, picked a second time, so it is not a second read of the chip. Read the old chip again into a new file, and pick that one here.',
    comparing: 'Comparing {name} with {reference}\u2026',
    compareUnreadable: '{name} could not be read: pick it again.',
    identical: '{name} and {reference} are identical: all {size} are the same.',
    secondReadIdentical: 'The two reads of the old chip agree: widen the dump.',
    secondReadNotFourMiB: 'They agree, but they are {size} long, and the dump of a 4\u00a0MiB chip is {dumpSize}: neither is a whole read of the old chip. Set the programmer to the old chip and read it again.',
    secondReadStillNoAnswer: 'Both reads failed the same way: every byte is {value}, so the chip still ' +
      "does not answer. Check the clip and its contacts, the chip's power and its size, then read it " +
      'again; widen neither read.',
    secondReadStillHeldLow: 'Both reads failed the same way: every byte is {value}, so a data line of ' +
      'the chip is still held low. Check the clip and its contacts, then read the chip again; widen ' +
      'neither read.',
    secondReadBothRepeat: 'Both reads repeat themselves every {mebibytes}\u00a0MiB: the chip is most likely ' +
      'a {mebibytes}\u00a0MiB chip, or the programmer is set to another one. Check the marking on the ' +
      'chip, set the programmer to it and read it again: this layout is for a 4\u00a0MiB chip.',
    secondReadBothEmptyTail: "In both reads, every byte of the last 64\u00a0KiB is {value}, where the radio's " +
      "calibration data belongs: the old chip's data is not in this dump. Keep the old chip; a new chip " +
      'made from this dump would boot with no working radio.',
    readBackIdentical: 'The new chip holds the image.',
    differs: {
      one: '{name} differs from {reference} in {count} byte.',
      other: '{name} differs from {reference} in {count} bytes.',
    },
    firstInHead: 'The first is at {offset}, in the kept head (0x000000\u20130x3EFFFF).',
    firstInDumpTail: 'The first is at {offset}, in the last 64\u00a0KiB, which move to the end ' +
      '(0x3F0000\u20130x3FFFFF).',
    firstPastDump: 'The first is at {offset}, past the first 4\u00a0MiB, in a part that is not widened.',
    firstInGap: 'The first is at {offset}, in the zero gap (0x3F0000\u20130xFEFFFF).',
    firstInImageTail: 'The first is at {offset}, in the moved last 64\u00a0KiB (0xFF0000\u20130xFFFFFF).',
    firstPastImage: 'The first is at {offset}, past the first 16\u00a0MiB.',
    secondReadDiffers: 'The old chip reads differently from one read to the next: check the clip and ' +
      'its contacts, read the chip again, and widen only a dump that two reads agree on.',
    readBackDiffers: 'Program the new chip with the image once more, and read it back again.',
  },
};
