// The page's two compares: another read of the old chip against the dump,
// and a read-back of the new chip against the image written or on offer.
// Uses: romstretcherWords, romstretcherLayout, romstretcherCompare,
//   romstretcherFailedReads, romstretcherView. Gives:
//   romstretcherPageCompares.
'use strict';
const romstretcherPageCompares = (() => {
  const { phrase, bytesOf } = romstretcherWords;
  const { DUMP_SIZE, LONGEST_HASHED_DUMP, DUMP_REGIONS, IMAGE_REGIONS, DUMP_PARTS, IMAGE_PARTS } = romstretcherLayout;
  const { comparison, sameFile } = romstretcherCompare;
  const { failedReadOf, FAILED_TWICE } = romstretcherFailedReads;
  const { bringIntoView } = romstretcherView;
  const secondReadPicker = document.getElementById('second-read');
  const readBackPicker = document.getElementById('read-back');

  // The compares of the page whose dump, first read and image on offer
  // `page` gives: { dump(), firstRead(), offered() }.
  const compares = (page) => {
    // The dump as the compare takes it: the bytes widened, or the whole
    // file, up to a size, for a longer one or one not read yet; past that
    // size, its name and size alone.
    const dumpForCompare = async () => {
      const file = page.dump();
      const firstRead = page.firstRead();
      if (!file) return null;
      if (firstRead.file === file && file.size <= DUMP_SIZE) return { name: file.name, bytes: firstRead.bytes };
      if (file.size > LONGEST_HASHED_DUMP) return { name: file.name, tooLong: file.size };
      try {
        return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
      } catch {
        return null;
      }
    };

    const secondReadAgrees = (reference) => {
      if (reference.bytes.length !== DUMP_SIZE) {
        return phrase('secondReadNotFourMiB', { size: bytesOf(reference.bytes.length), dumpSize: bytesOf(DUMP_SIZE) });
      }
      const failed = failedReadOf(reference.bytes);
      if (!failed) return phrase('secondReadIdentical');
      const { kind, ...shows } = failed;
      return phrase(FAILED_TWICE[kind], shows);
    };

    const compareSecondRead = comparison(secondReadPicker, document.getElementById('second-read-result'), {
      waiting: 'secondReadWaiting',
      awaiting: 'awaitingDump',
      reference: () => dumpForCompare(),
      isReference: (file) => (sameFile(file, page.dump()) ? 'secondReadIsTheDump' : null),
      regions: DUMP_REGIONS,
      parts: DUMP_PARTS,
      identical: secondReadAgrees,
      different: 'secondReadDiffers',
      otherSize: () => phrase('secondReadOtherSize'),
      bringIntoView,
    });
    // A read-back that the programmer made is compared with the image it
    // wrote, whatever the page offers since; one picked is compared with the
    // image on offer.
    let readBackWritten = null;
    readBackPicker.addEventListener('change', () => { readBackWritten = null; });
    const compareReadBack = comparison(readBackPicker, document.getElementById('read-back-result'), {
      waiting: 'readBackWaiting',
      awaiting: 'awaitingImage',
      reference: () => readBackWritten ?? page.offered(),
      regions: IMAGE_REGIONS,
      parts: IMAGE_PARTS,
      identical: () => phrase('readBackIdentical'),
      different: 'readBackDiffers',
      // A read-back of the old chip's size is most likely the old chip's
      // dump, or a read made with the programmer still set to it.
      otherSize: (file) => phrase(file.size === DUMP_SIZE ? 'readBackIsFourMiB' : 'readBackOtherSize'),
      bringIntoView,
    });

    // A read-back of the new chip, compared with the image written.
    const compareWrittenReadBack = (written) => {
      readBackWritten = written;
      return compareReadBack();
    };
    return { compareSecondRead, compareReadBack, compareWrittenReadBack };
  };

  return { compares };
})();
