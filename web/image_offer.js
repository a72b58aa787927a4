// The image on offer: its save link, the picture's legend for the dump it
// was made of, and what the read-back's compare holds a read-back to.
// Uses: romstretcherWords, romstretcherLayout. Gives: romstretcherImageOffer.
'use strict';
const romstretcherImageOffer = (() => {
  const { phrase, show } = romstretcherWords;
  const { DUMP_SIZE } = romstretcherLayout;
  const result = document.getElementById('result');
  const save = document.getElementById('save');
  // The image on offer: its name, bytes and the dump's name.
  let offered = null;
  let imageUrl = null;

  const withdrawImage = () => {
    offered = null;
    result.hidden = true;
    save.removeAttribute('href');
    save.removeAttribute('download');
    if (imageUrl) URL.revokeObjectURL(imageUrl);
    imageUrl = null;
  };

  const offerImage = (file, image, saveName) => {
    imageUrl = URL.createObjectURL(new Blob([image], { type: 'application/octet-stream' }));
    save.href = imageUrl;
    save.download = saveName;
    show(save, phrase('save', { name: saveName }));
    show(document.getElementById('legend-head'), phrase('legendHead', { dump: file.name }));
    show(document.getElementById('legend-tail'),
      phrase(file.size > DUMP_SIZE ? 'legendTailOfLonger' : 'legendTail', { dump: file.name }));
    show(document.getElementById('dump-sha256-of'), phrase('checksumOf', { name: file.name }));
    show(document.getElementById('image-sha256-of'), phrase('checksumOf', { name: saveName }));
    result.hidden = false;
    offered = { name: saveName, bytes: image, dump: file.name };
  };

  return { offerImage, withdrawImage, offeredImage: () => offered };
})();
