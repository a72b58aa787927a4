// The SHA-256 of the dump and of the image, shown once the save link is:
// the browser's own digest where it offers one, else the page's routine.
// Uses: romstretcherWords, romstretcherLayout, romstretcherToolRun. Gives: romstretcherChecksums.
'use strict';
const romstretcherChecksums = (() => {
  const { phrase, bytesOf, show } = romstretcherWords;
  const { DUMP_SIZE, LONGEST_HASHED_DUMP } = romstretcherLayout;
  const { afterPaint, sha256 } = romstretcherToolRun;

  // The checksums take longer than the image: the link comes first, and
  // they follow when they are known.
  // The dump's is of the whole file, also of a longer one, up to a size.
  const dumpChecksum = async (file, bytes) => {
    if (file.size <= DUMP_SIZE) return sha256(bytes);
    if (file.size > LONGEST_HASHED_DUMP) return phrase('notComputed', { size: bytesOf(file.size) });
    try {
      return await sha256(await file.arrayBuffer());
    } catch {
      return phrase('notReadAgain');
    }
  };

  // `stillShown` says whether the run is still the one the page shows.
  const showChecksums = async (stillShown, file, bytes, image) => {
    const dumpHash = document.getElementById('dump-sha256');
    const imageHash = document.getElementById('image-sha256');
    show(dumpHash, phrase('computing'));
    show(imageHash, phrase('computing'));
    // The save link is shown before any digest is worked on.
    await afterPaint();
    if (!stillShown()) return;
    const [dumpDigest, imageDigest] = await Promise.all([dumpChecksum(file, bytes), sha256(image)]);
    if (!stillShown()) return;
    show(dumpHash, dumpDigest);
    show(imageHash, imageDigest);
  };

  return { showChecksums };
})();
