// What the page says of a dump beyond the tool's own message: the reason
// for a message the tool printed, what a file longer than a dump most
// likely is, and what a read that failed most likely gave.
// Uses: romstretcherWords, romstretcherLayout, romstretcherFailedReads,
//   romstretcherView. Gives: romstretcherDumpWords.
'use strict';
const romstretcherDumpWords = (() => {
  const { phrase, bytesOf, named } = romstretcherWords;
  const { DUMP_SIZE, IMAGE_SIZE, EXTENSION_BYTES } = romstretcherLayout;
  const { failedReadOf } = romstretcherFailedReads;
  const { setText } = romstretcherView;
  // The tool's texts, from the table it prints them from; put in when the
  // page is assembled.
  const MESSAGES = JSON.parse('@MESSAGES@');
  const PREMATURE_END = MESSAGES.PREMATURE_END_MESSAGE;
  const NAME_TOO_SHORT = MESSAGES.NAME_TOO_SHORT_MESSAGE;

  const note = document.getElementById('note');
  const againRow = document.getElementById('again');
  const pickAgain = document.getElementById('pick-again');
  const outputField = document.getElementById('output-name');
  const messages = document.getElementById('messages');

  // What the page adds to the tool's own message, for the person.
  // The control to move the focus to comes back: another pick, the name
  // field, or the messages themselves.
  const explain = (printed, file) => {
    if (printed === PREMATURE_END) {
      setText(note, phrase('shortDump', { name: file.name, size: bytesOf(file.size), dumpSize: bytesOf(DUMP_SIZE) }));
      againRow.hidden = false;
      return pickAgain;
    }
    if (printed.startsWith(NAME_TOO_SHORT.before) && printed.endsWith(NAME_TOO_SHORT.after.trimEnd())) {
      setText(note, phrase('nameTooShort', { count: EXTENSION_BYTES }));
      return outputField;
    }
    return messages;
  };

  // What a file that is not a 4 MiB dump most likely is, for a person who
  // is about to program a chip with what is made of it.
  const describeLonger = (file) => (file.size === IMAGE_SIZE ?
    phrase('sixteenMiB', { name: file.name, size: bytesOf(file.size) }) :
    phrase('longer', { name: file.name, size: bytesOf(file.size), dumpSize: bytesOf(DUMP_SIZE) }));

  const suspectRead = (file, bytes) => {
    const failed = failedReadOf(bytes);
    if (!failed) return null;
    const { kind, ...shows } = failed;
    return phrase(kind, { name: named(file.name), ...shows });
  };

  return { explain, describeLonger, suspectRead };
})();
