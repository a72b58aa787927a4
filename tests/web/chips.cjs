// cmake/chips.txt, the one table of the emulated chips, for the page's
// tests: each row as an object keyed by the names of the table's head.
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const TABLE = path.join(__dirname, '..', '..', 'cmake', 'chips.txt');

function readChips() {
  const lines = fs.readFileSync(TABLE, 'utf8').split('\n');
  const head = lines.find((line) => line.startsWith('# name '));
  if (!head) throw new Error('cmake/chips.txt has no head (# name ...)');
  const columns = head.slice(2).trim().split(/\s+/u);
  return lines.filter((line) => /^[^#\s]/u.test(line)).map((line) => {
    const fields = line.trim().split(/\s+/u);
    if (fields.length !== columns.length) throw new Error(`cmake/chips.txt: "${line}" has not one field for each column`);
    return Object.fromEntries(columns.map((column, i) => [column, fields[i] === '-' ? '' : fields[i]]));
  });
}

// The chips that a test swaps, by the table's swaps column: the 4 MiB ones
// as old chips, the 16 MiB ones as new.
function chipsSwappedBy(test) {
  const swapped = readChips().filter((chip) => chip.swaps.split(',').includes(test));
  return {
    oldChips: swapped.filter((chip) => chip.size === '4').map((chip) => chip.name),
    newChips: swapped.filter((chip) => chip.size === '16').map((chip) => chip.name),
  };
}

module.exports = { readChips, chipsSwappedBy };
