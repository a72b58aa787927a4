// The page's language tables (web/languages/*.cjs), English first, and what
// is wrong with a table against English: the page is assembled only from
// tables that have every text, with the same placeholders, code and offsets,
// and from an English whose placeholders hold values, never other texts.
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const PLACEHOLDER = /\{(\w+)\}/gu;
const CODE = /`[^`]*`/gu;
// What goes into a command for the reader to fill in, such as
// `flashrom -p <programmer>`: written in each language's own words.
const PLACEHOLDER_IN_CODE = /<[^<>`]+>/gu;
// Offsets and byte values, which every language writes as the tools do.
const HEX = /0x[0-9A-F]+/gu;

const LANGUAGE_FOLDER = path.join(__dirname, 'languages');

// What the page puts into each placeholder. None is a text of the tables:
// a phrase that changes with the sentence around it (a region, a cause)
// cannot be put into a sentence of a language whose articles and
// prepositions join, so each such case is a whole text of its own.
const PLACEHOLDER_VALUES = {
  name: 'a file name, or a name typed into the page',
  reference: 'the name of the file compared with',
  image: "the image's name",
  dump: "the dump's name",
  letter: 'a character of a name, in quotes',
  size: "a size, with its unit, in the reader's numbers",
  dumpSize: "a size, with its unit, in the reader's numbers",
  referenceSize: "a size, with its unit, in the reader's numbers",
  count: 'a number, which picks the plural form',
  most: 'a number',
  mebibytes: 'a number',
  status: 'a number',
  offset: 'an offset, as the tools write it',
  value: 'a byte value, as the tools write it',
  code: 'a code point, U+ and four hexadecimal digits',
  version: "the release's version",
  id: 'a JEDEC ID, as three bytes in hexadecimal',
  chip: 'the names of the parts that answer with an ID, as their makers write them',
  done: "a size, with its unit, in the reader's numbers",
  total: "a size, with its unit, in the reader's numbers",
  rate: "a speed, in kilobytes a second, in the reader's numbers and unit",
  left: "a time, in seconds or minutes, in the reader's numbers and unit",
  idSize: "a size, with its unit, in the reader's numbers",
  sfdpSize: "a size, with its unit, in the reader's numbers",
  time: "a time of day, hours and minutes, as the reader writes it",
  baud: 'a number',
};

function languageFiles() {
  return fs.readdirSync(LANGUAGE_FOLDER).filter((entry) => entry.endsWith('.cjs'))
    .map((entry) => path.join(LANGUAGE_FOLDER, entry));
}

// [English, then the others by code].
function readLanguages() {
  const tables = languageFiles().map((file) => require(file));
  const english = tables.find((table) => table.code === 'en');
  return [english, ...tables.filter((table) => table !== english).sort((a, b) => a.code.localeCompare(b.code))];
}

const formsOf = (text) => (typeof text === 'string' ? [text] : Object.values(text));
// Braces inside code are the code's own, such as a udev rule's.
const placeholdersOf = (words) => [...words.replace(CODE, '').matchAll(PLACEHOLDER)].map((match) => match[1]);
const sorted = (list) => [...list].sort().join(' ');
const allOf = (text, pattern) => sorted(formsOf(text).flatMap((words) => words.match(pattern) || []));
const unionOfPlaceholders = (text) => sorted(new Set(formsOf(text).flatMap(placeholdersOf)));
const codeOf = (text) => allOf(text, CODE).replace(PLACEHOLDER_IN_CODE, '<>');

// What is wrong with English's own placeholders: each is one of the values
// that the page puts in, never another text.
function placeholderProblemsOf(english) {
  const problems = [];
  for (const [key, text] of Object.entries(english.texts)) {
    for (const name of new Set(formsOf(text).flatMap(placeholdersOf))) {
      if (name in english.texts) problems.push(`${key}: takes the text ${name} as its placeholder {${name}}`);
      else if (!(name in PLACEHOLDER_VALUES)) problems.push(`${key}: takes {${name}}, which is not a value of the page's`);
    }
  }
  return problems;
}

// What a table's texts lack or get wrong, against English's, as sentences.
function problemsOf(table, english) {
  const problems = [];
  if (typeof table.code !== 'string' || typeof table.name !== 'string') problems.push('no code or name');
  if (!Array.isArray(table.quotes) || table.quotes.length !== 2 || !table.quotes.every((mark) => typeof mark === 'string' && mark)) {
    problems.push('no opening and closing quotation marks');
  }
  if (table === english) problems.push(...placeholderProblemsOf(english));
  const texts = table.texts || {};
  const same = new Set(table.sameAsEnglish || []);
  const categories = new Intl.PluralRules(table.code).resolvedOptions().pluralCategories;
  for (const key of Object.keys(texts)) {
    if (!(key in english.texts)) problems.push(`${key}: not a text of English`);
  }
  for (const [key, original] of Object.entries(english.texts)) {
    const text = texts[key];
    if (text === undefined) {
      problems.push(`${key}: missing`);
      continue;
    }
    if (typeof text !== 'string') {
      const forms = Object.keys(text);
      if (!unionOfPlaceholders(original).split(' ').includes('count')) {
        problems.push(`${key}: plural forms, for a text without {count}`);
      }
      const lacking = categories.filter((category) => !forms.includes(category));
      const foreign = forms.filter((form) => !categories.includes(form));
      if (lacking.length > 0) problems.push(`${key}: no plural form ${lacking.join(', ')}`);
      if (foreign.length > 0) problems.push(`${key}: plural form ${foreign.join(', ')}, which the language has not`);
    }
    const wanted = unionOfPlaceholders(original);
    if (unionOfPlaceholders(text) !== wanted) {
      problems.push(`${key}: placeholders {${unionOfPlaceholders(text)}}, not {${wanted}}`);
    }
    for (const words of formsOf(text)) {
      const stray = placeholdersOf(words).filter((name) => !wanted.split(' ').includes(name));
      if (stray.length > 0) problems.push(`${key}: placeholder {${stray.join('}, {')}}`);
      if ((words.match(/`/gu) || []).length % 2 !== 0) problems.push(`${key}: a \` without its pair`);
    }
    if (codeOf(text) !== codeOf(original)) problems.push(`${key}: code other than English's`);
    if (allOf(text, HEX) !== allOf(original, HEX)) problems.push(`${key}: offsets other than English's`);
    const hasWords = formsOf(original).some((words) => /\p{L}/u.test(words.replace(CODE, '').replace(PLACEHOLDER, '')));
    if (table !== english && hasWords && JSON.stringify(text) === JSON.stringify(original) && !same.has(key)) {
      problems.push(`${key}: left in English`);
    }
  }
  for (const key of same) {
    if (JSON.stringify(texts[key]) !== JSON.stringify(english.texts[key])) {
      problems.push(`${key}: said to be the same as English, and it is not`);
    }
  }
  return problems;
}

module.exports = { languageFiles, readLanguages, problemsOf, PLACEHOLDER_VALUES };
