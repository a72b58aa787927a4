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
// - \u00a0 keeps a number with its unit on one line, "16\u00a0MiB", and
//   \u2011 a compound that holds one, "16\u2011MiB\u2011Image".
// - `quotes` are the table's quotation marks, and the only ones its texts
//   use; `apostrophe` is its one apostrophe, ' or \u2019.
// - `address` is how the texts speak to the reader (tu or Lei, du or Sie):
//   web/languages.cjs knows each language's forms, and refuses a pronoun or
//   an imperative of another.
// - `glossary` gives the one word for each thing the reader handles and
//   does, and `ruledOut` the words, as patterns, that the table must not
//   use for them, each with why; a text that uses one is refused.
//
// What the words mean, so that every table says the same:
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
  // Around a name whose spaces at its ends would not show, and around
  // whatever a text quotes.
  quotes: ['\u201c', '\u201d'],
  apostrophe: "'",
  address: 'you',
  glossary: {
    chip: 'chip',
    clip: 'clip',
    programmer: 'programmer',
    read: 'read',
    write: 'write',
    save: 'save',
    verify: 'read back',
    powerOff: 'power off',
    plugIn: 'plug in',
    board: 'board',
    pin: 'pin',
    layout: 'layout',
  },
  ruledOut: {
    '[Ss]av(?:e|ed|ing) (?:the|a|it|this) (?:new |old )?chip': 'a chip is written, a file saved',
    '[Bb]urn': 'a chip is written, not burnt',
  },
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
    // The button that opens the file picker, in the page's words.
    chooseFile: 'Choose a file',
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
    readBackHelp: 'After programming the new chip, read it back (for instance `flashrom -p <programmer> -r ' +
      'readback.bin`) and pick the read-back below, under “Read-back of the new chip”: the page compares ' +
      'it with the image. Elsewhere, `sha256sum readback.bin` on Linux (`shasum -a 256 readback.bin` on ' +
      'macOS), or `Get-FileHash readback.bin` in PowerShell, must print the image\'s SHA-256 above.',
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
      one: 'The name {name} cannot be cut {count}\u00a0byte from its end without splitting a letter. Give the name ' +
        'of the image above and widen it again.',
      other: 'The name {name} cannot be cut {count}\u00a0bytes from its end without splitting a letter. Give the name ' +
        'of the image above and widen it again.',
    },
    nameIsTheDumps: "The image name {name} is the dump's own name: the image needs one of its own.",
    nameTooLong: 'The image name {name} is {size} long, and browsers save a file under a name of at most {most}\u00a0bytes.',
    nameHoldsSlash: 'The image name {name} holds a “/”, and a download goes into no folder.',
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
      one: 'A name of fewer than {count}\u00a0byte gives no image name: type the name of the image in the field ' +
        '“Name of the 16\u00a0MiB image” and widen it again.',
      other: 'A name of fewer than {count}\u00a0bytes gives no image name: type the name of the image in the field ' +
        '“Name of the 16\u00a0MiB image” and widen it again.',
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
      one: '{name} differs from {reference} in {count}\u00a0byte.',
      other: '{name} differs from {reference} in {count}\u00a0bytes.',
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

    // The programmer, driven from the page.
    programmerHeading: 'Read and write the chips from this page',
    programmerIntro: 'With a CH341A or a serprog programmer plugged in, the page reads the old chip ' +
      'twice, widens the read, then writes the new chip and reads it back, with nothing to install.',
    fileRouteHeading: 'Or widen a dump read elsewhere',
    connectCh341a: 'Connect a CH341A',
    connectSerprog: 'Connect a serprog programmer',
    readOld: 'Read the old chip twice',
    writeNew: 'Write the new chip',
    writeAnyway: 'Write this image all the same',
    cancelWrite: 'Cancel',
    programmerNeedsChromium: 'This browser cannot reach a flash programmer: open this page in Chrome or ' +
      'Edge, from a file, from localhost or over https, or read the chips elsewhere and widen the dump below.',
    programmerLacksWebUsb: 'This browser reaches a serprog programmer but not a CH341A: for a CH341A, open this page in Chrome or Edge.',
    programmerLacksWebSerial: 'This browser reaches a CH341A but not a serprog programmer: for a serprog board, open this page in Chrome or Edge.',
    programmerNeedsSecureContext: 'Over plain http from another machine, the browser keeps the programmer ' +
      'from this page: open it from a file, from localhost or over https, in Chrome or Edge, or read the ' +
      'chips elsewhere and widen the dump below.',
    noProgrammerChosen: 'No programmer was chosen.',
    connected: 'The programmer is connected.',
    connectAgain: 'The programmer is not connected: plug it in, press “Connect a CH341A” or “Connect a serprog ' +
      'programmer” above, then press this step\'s button again.',
    noChipAnswers: 'The chip answers with the ID {id}, which no chip has: the clip holds no chip, the clip does not ' +
      'touch every pin, or the chip has no power. Check the clip (its red wire on pin 1) and connect again.',
    chipDataLow: 'The chip answers with the ID {id}: its data line is held low, most likely by a clip ' +
      'that does not touch or by the board around the chip. Check the clip and connect again.',
    chipFound: 'The chip answers with the ID {id}: {chip}, {size}.',
    chipUnknown: 'The chip answers with the ID {id}, which the page does not know; it holds {size}.',
    chipUnknownSize: 'The chip answers with the ID {id}, which the page does not know, and does not ' +
      'say its size.',
    chipShared: 'Several parts answer with this ID, and the page cannot tell which one this is; it does not need to, ' +
      'since it treats them alike. The marking on the chip names the exact part, which a datasheet or ' +
      'another tool asks for.',
    lowVoltageOnCh341a: 'It is a 1.8\u00a0V chip, and a CH341A drives its lines at 3.3\u00a0V or 5\u00a0V, ' +
      'which can damage it: nothing was read. Put a 1.8\u00a0V adapter between the CH341A and the clip, ' +
      'then connect again.',
    lowVoltage: 'It is a 1.8\u00a0V chip: go on only if the programmer runs it at 1.8\u00a0V.',
    notTheOldSize: 'This chip holds {size}, and an old chip holds {dumpSize}: put the clip on the old chip.',
    readingOldFirst: 'Reading the old chip, the first time\u2026',
    readingOldSecond: 'Reading the old chip, the second time\u2026',
    readingFirst: 'First read: {done} of {total}, {rate}, {left} left.',
    readingFirstStarting: 'First read: {done} of {total}.',
    readingSecond: 'Second read: {done} of {total}, {rate}, {left} left.',
    readingSecondStarting: 'Second read: {done} of {total}.',
    writing: 'Writing: {done} of {total}, {rate}, {left} left.',
    writingStarting: 'Writing: {done} of {total}.',
    verifying: 'Reading back: {done} of {total}, {rate}, {left} left.',
    verifyingStarting: 'Reading back: {done} of {total}.',
    readsDiffer: {
      one: 'The two reads of the old chip differ in {count}\u00a0byte: the clip is loose. Both reads can still be ' +
        'saved below; reseat the clip and read the old chip again.',
      other: 'The two reads of the old chip differ in {count}\u00a0bytes: the clip is loose. Both reads can still be ' +
        'saved below; reseat the clip and read the old chip again.',
    },
    readsAgree: 'The two reads of the old chip agree; the first is widened.',
    readsAgreeNoImage: 'The two reads agree, but no image was made of them: see why below.',
    swapNow: 'Power off, then put the clip on the 16\u00a0MiB chip.',
    thenWrite: 'Then press “Write the new chip”; with a CH341A, plug it in again first.',
    noImageToWrite: 'There is no image to write yet: read the old chip, or widen a dump below, first.',
    notSwapped: 'This chip has the same ID and the same first bytes as the old chip read a moment ago: it has most ' +
      'likely not been swapped, and writing it would destroy the only original. Power off and put the clip ' +
      'on the new chip.',
    newChipOtherSize: 'This chip holds {size}, and the image {referenceSize}: it is not written. Put the clip on the ' +
      '16\u00a0MiB chip.',
    protectionLocked: "The chip's block protection is on (status {value}) and cannot be turned off: its " +
      '/WP pin is most likely held low by the board. Nothing was written. Lift that pin from the board, ' +
      'or tie it to 3.3\u00a0V, or write the chip off the board, then write it again.',
    protectionCleared: "The new chip's block protection was on (status {value}): it is turned off to " +
      'write, and stays off, since the same bits would protect another range on a chip of another size.',
    writingNew: 'Writing the new chip\u2026',
    verifyingNew: 'Reading the new chip back, to compare it with the image\u2026',
    writtenAndVerified: 'Done: the new chip holds the image, all {size} read back the same. Power off and take the clip off: ' +
      'the device can start from the new chip.',
    verifyDiffers: {
      one: 'The new chip differs from the image in {count}\u00a0byte, the first at {offset} (see below): write it ' +
        'again, and if it differs again, reseat the clip.',
      other: 'The new chip differs from the image in {count}\u00a0bytes, the first at {offset} (see below): write it ' +
        'again, and if it differs again, reseat the clip.',
    },
    writeCancelled: 'Cancelled: the new chip is partly written; write it again.',
    busyWhileWriting: 'The chip stayed busy and never finished an erase or a page: the new chip is ' +
      'partly written. Power it off and on, check the clip, and write it again.',
    busyStatusWrite: 'The chip stayed busy after its protection was changed; nothing else was written. ' +
      'Power it off and on, check the clip, and write it again.',
    lostWhileIdentifying: 'The programmer stopped answering, or was unplugged, while the page asked the ' +
      'chip for its ID: nothing was read or written. Plug it in again and connect again.',
    lostWhileReadingOld: 'The programmer stopped answering, or was unplugged, while reading the old chip: the old chip is ' +
      'unchanged, and every read that ended can still be saved below. Plug it in again, connect again, and ' +
      'read the old chip again.',
    lostWhileWriting: 'The programmer stopped answering, or was unplugged, while writing the new chip: the new chip is ' +
      'partly written; write it again once the programmer is connected again. The image and the reads can ' +
      'still be saved below.',
    lostWhileVerifying: 'The programmer stopped answering, or was unplugged, while reading the new chip back: the new chip ' +
      'is written but not checked. Connect again and write it again: every write ends with a read-back.',
    stepsLabel: 'The steps of the swap',
    stepConnect: 'Connect',
    stepRead: 'Read the old chip twice',
    stepSwap: 'Swap the chips',
    stepWrite: 'Write and check the new chip',
    stepDone: '(done)',
    programmerGone: 'The programmer was unplugged.',
    programmerBack: 'The programmer is plugged in again: the next step uses it.',
    chipFoundNoSize: 'The chip answers with the ID {id}: {chip}.',
    chipUnknownId: 'The chip answers with the ID {id}, which the page does not know.',
    sizesDisagree: 'Its ID gives its size as {idSize}, and its SFDP table as {sfdpSize}: the page cannot tell which is right, and reads and writes nothing of it. Check the clip, and the marking on the chip.',
    sizeUnknown: 'The page reads and writes nothing of a chip whose size it cannot tell.',
    deniedOnLinux: 'The system keeps the CH341A from the browser: on Linux it needs a udev rule. Run `echo \'SUBSYSTEM=="usb", ATTRS{idVendor}=="1a86", ATTRS{idProduct}=="5512", TAG+="uaccess"\' | sudo tee /etc/udev/rules.d/70-ch341a.rules` and then `sudo udevadm control --reload-rules` in a terminal, plug the CH341A in again, and connect again.',
    deniedOnWindows: 'Windows keeps the CH341A from the browser: it needs the WinUSB driver. Install it with Zadig (Options, List All Devices, the device `1A86 5512`, WinUSB, Replace Driver), plug the CH341A in again, and connect again.',
    denied: 'The system keeps the CH341A from the browser: on Linux it needs a udev rule, on Windows the WinUSB driver, as the guide shows. Then plug the CH341A in again and connect again.',
    interfaceClaimed: 'Another program or driver holds the CH341A (flashrom, the maker\'s software, or another tab of this page): close it, plug the CH341A in again, and connect again.',
    portUnavailableOnLinux: 'The serial port cannot be opened: another program holds it (a terminal, flashrom, or another tab), or this account is not in the `dialout` group. Close the other program, or run `sudo usermod -aG dialout "$USER"` and log in again; then connect again.',
    portUnavailable: 'The serial port cannot be opened: another program holds it (a terminal, flashrom, or another tab). Close it, then connect again.',
    notSerprog: 'The port does not answer as a serprog programmer: the board runs other firmware, or runs behind a UART bridge at a rate the page does not try. Put serprog firmware on the board, then connect again.',
    notSpi: 'This serprog board cannot drive an SPI chip: its firmware has no SPI bus. Put serprog firmware with SPI on it, then connect again.',
    boardRefused: 'The programmer refused a command of the page\'s: the chip may be partly written. Connect again and do the step again; if it refuses again, its firmware does not work with this page.',
    writeNotEnabled: 'The new chip ignores write enable, so it takes no write: nothing was written. Check the clip; a chip that still ignores it is faulty or fake, and another is needed.',
    firstBlockDiffers: 'The new chip did not keep the first block written: it reads back unlike the image, so nothing more was written. It is protected in a way the page does not know, or faulty: try another chip.',
    complementCleared: 'The new chip\'s status register 2 had CMP set ({value}), which protects the whole chip: it is cleared to write, and stays clear.',
    blockLocksCleared: 'The new chip\'s status register 3 had WPS set ({value}), which locks every block: it is cleared to write, and stays clear.',
    complementLocked: 'The chip\'s protection in status register 2 or 3 cannot be turned off: its /WP pin is most likely held low by the board. Nothing was written. Lift that pin from the board, or tie it to 3.3\u00a0V, or write the chip off the board, then write it again.',
    imageFromChip: 'The image to write is {image}, made from the old chip of ID {id}, read at {time}.',
    imageFromFile: 'The image to write is {image}, made from the dump {dump}.',
    imageOfAnotherChip: 'The image ready to write, {image}, was made before the page read or connected another old chip: it ' +
      'may be another device\'s. Read this device\'s old chip, or, if the image is its own, press “Write ' +
      'this image all the same”.',
    slowLine: 'At {baud} baud, each read of the old chip takes about {left}.',
  },
};
