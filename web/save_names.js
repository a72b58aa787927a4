// Whether a browser saves an image under a name as it stands, and whether
// the tool can derive one from a dump's name without splitting a letter.
// Uses: romstretcherWords, romstretcherLayout. Gives: romstretcherSaveNames.
'use strict';
const romstretcherSaveNames = (() => {
  const { phrase, bytesOf, quoted, named } = romstretcherWords;
  const { EXTENSION_BYTES } = romstretcherLayout;
  // Chromium cancels, without a word, a download whose name is longer.
  const LONGEST_SAVE_NAME_BYTES = 244;
  // Browsers change these in a download's name (the file systems of
  // Windows and macOS hold none of them, and the direction controls would
  // show the name as another), and take off a leading dot.
  const CONTROLS = /[\u0000-\u001f\u007f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/u;
  const LETTERS_BROWSERS_REPLACE = new RegExp(`[\\\\:*?"<>|]|${CONTROLS.source}`, 'u');

  // The tool counts bytes of UTF-8; a cut before a continuation byte would
  // split a letter and give a name that is not text.
  const cutSplitsALetter = (name) => {
    const bytes = new TextEncoder().encode(name);
    return bytes.length >= EXTENSION_BYTES && (bytes[bytes.length - EXTENSION_BYTES] & 0xc0) === 0x80;
  };

  // Why a browser would not save an image under this name as it stands:
  // '' when it would; else the phrase that says why.
  const unsavable = (name) => {
    const length = new TextEncoder().encode(name).length;
    const why = (key, params = {}) => phrase(key, { name: named(name), ...params });
    if (length > LONGEST_SAVE_NAME_BYTES) {
      return why('nameTooLong', { size: bytesOf(length), most: LONGEST_SAVE_NAME_BYTES });
    }
    if (name.includes('/')) return why('nameHoldsSlash');
    if (name.trim() !== name || name.trim() === '') return why('nameHasEdgeSpaces');
    if (name.startsWith('.')) return why('nameBeginsWithDot');
    if (name.endsWith('.')) return why('nameEndsWithDot');
    const letter = name.match(LETTERS_BROWSERS_REPLACE);
    if (letter) {
      const code = letter[0].codePointAt(0);
      return CONTROLS.test(letter[0]) ?
        why('nameHoldsControl', { code: `U+${code.toString(16).toUpperCase().padStart(4, '0')}` }) :
        why('nameHoldsLetter', { letter: quoted(letter[0]) });
    }
    return '';
  };

  return { cutSplitsALetter, unsavable };
})();
