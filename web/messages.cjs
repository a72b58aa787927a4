// The tool's texts, read from the C++ table that the tool prints them from,
// so that the page and its tests match exactly what the tool prints.
'use strict';
const fs = require('node:fs');

// One or more C string literals in a row, as the table writes them; they
// hold no escape but \n, \" and \\, which JSON reads the same.
const LITERALS = String.raw`((?:\s*"(?:[^"\\]|\\.)*")+)`;
const joined = (literals) => literals.match(/"(?:[^"\\]|\\.)*"/gu).map((literal) => JSON.parse(literal)).join('');

// { USAGE_MESSAGE: '...', NAME_TOO_SHORT_MESSAGE: { before, after }, ... }
function readMessages(headerPath) {
  const header = fs.readFileSync(headerPath, 'utf8');
  const messages = {};
  for (const [, name, literals] of header.matchAll(new RegExp(String.raw`constexpr char (\w+)\[\] =${LITERALS};`, 'gu'))) {
    messages[name] = joined(literals);
  }
  for (const [, name, before, after] of header.matchAll(
    new RegExp(String.raw`constexpr NamingMessage (\w+)\{${LITERALS},${LITERALS}\};`, 'gu'))) {
    messages[name] = { before: joined(before), after: joined(after) };
  }
  return messages;
}

module.exports = { readMessages };
