// The page's language tables (web/languages/*.cjs), English first, and what
// is wrong with a table against English and against its own rules: the page
// is assembled only from tables that have every text, with the same
// placeholders, code and offsets, that keep their glossary, typography and
// form of address, and from an English whose placeholders hold values,
// never other texts.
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

// The words that each table's glossary gives, one for each: what the reader
// handles and does, said the same way all through a table.
const GLOSSARY_TERMS = ['chip', 'clip', 'programmer', 'read', 'write', 'save', 'verify', 'powerOff', 'plugIn',
  'board', 'pin', 'layout'];

// Units that a number is written with: a line may not break between them.
const UNITS = ['MiB', 'KiB', 'Mio', 'Kio', 'V', 'ms', 's', 'МиБ', 'КиБ', 'В', 'мс', 'с'];
const NUMBER_AND_UNIT_SPLIT = new RegExp(`(?:\\p{N}+|\\})(?:[^\\S\u00a0]+|-)(?:${UNITS.join('|')})(?![\\p{L}\\p{N}])`, 'u');
const APOSTROPHES = ["'", '\u2019'];
const QUOTATION_MARKS = /["\u201c\u201d\u201e\u00ab\u00bb\u2018\u201a\u2039\u203a\u300c\u300d]/gu;
// French sets its high punctuation and its quotation marks apart with
// spaces that do not break: a colon after U+00A0, the others after U+202F.
const FRENCH_SPACING = [
  [/[^\u00a0]:/u, 'a colon without U+00A0 before it'],
  [/[^\u202f][;!?]/u, 'a ";", "!" or "?" without U+202F before it'],
  [/\u00ab[^\u00a0]|[^\u00a0]\u00bb/u, 'a \u00ab or \u00bb without U+00A0 inside it'],
];

// The forms of address each language may use, and the words, pronouns and
// imperatives, that give away another: as far as a word alone can tell.
// Whole words, any case.
const ADDRESSES = {
  en: { you: [] },
  de: { Sie: ['du', 'dich', 'dir', 'dein\\p{L}*', 'euch', 'euer', 'eure\\p{L}*'] },
  es: { usted: ['tú', 'te', 'ti', 'tu', 'tus', 'contigo', 'pulsa', 'elige', 'conéctalo', 'enchúfalo', 'léelo', 'escríbelo'] },
  fr: { vous: ['tu', 'toi', 'te', 't\u2019', 'ton', 'ta', 'tes'] },
  it: { tu: ['vi', 'vostr\\p{L}*', 've l[oa]', '\\p{L}+(?:atel|etel|itel)[oaie]', 'premete', 'collegate', 'ricollegate',
    'scegliete', 'leggete', 'rileggete', 'scrivete', 'riscrivete', 'controllate', 'verificate', 'spegnete', 'mettete',
    'rimettete', 'riposizionate', 'sollevate', 'usate', 'aprite', 'chiudete', 'eseguite', 'installate', 'togliete',
    'programmate', 'riprogrammate', 'allargate', 'selezionate', 'indicate', 'digitate', 'caricate', 'provate'] },
  pl: { ty: ['pan', 'pani', 'pana', 'panu', 'państwo', 'wybierzcie', 'podłączcie', 'naciśnijcie',
    'sprawdźcie', 'odczytajcie', 'zaprogramujcie', 'załóżcie', 'wyłączcie', 'zamknijcie'] },
  'pt-BR': { 'você': ['tu', 'te', 'ti', 'teu', 'tua', 'teus', 'tuas', 'contigo', 'vós', 'vos'] },
  ru: { 'вы': ['ты', 'тебя', 'тебе', 'тобой', 'тво\\p{L}+', 'нажми', 'выбери', 'подключи', 'проверь', 'считай',
    'прочитай', 'запиши', 'выключи', 'включи', 'поставь', 'сними', 'закрой', 'открой', 'расширь', 'сравни'] },
  'zh-Hans': { '您': ['你'] },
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

// Each text of a table, form by form, as [where, words without their code].
// Code stands as one mark, so that what touches it still shows.
function proseOf(table) {
  const prose = [];
  for (const [key, text] of Object.entries(table.texts || {})) {
    for (const [form, words] of Object.entries(typeof text === 'string' ? { '': text } : text)) {
      if (typeof words === 'string') prose.push([form ? `${key}.${form}` : key, words.replace(CODE, '\ufffc')]);
    }
  }
  return prose;
}

// Where a word starts and ends: after and before no letter or digit, except
// in Han script, which sets no word apart.
const WORD_START = '(?<!(?!\\p{Script=Han})[\\p{L}\\p{N}])';
const WORD_END = '(?!(?!\\p{Script=Han})[\\p{L}\\p{N}])';
const wholeWords = (words) => new RegExp(`${WORD_START}(?:${words.join('|')})${WORD_END}`, 'iu');

// What a table's glossary lacks, and the texts that use a word it rules out:
// each pattern matched from the start of a word, in the case it is written
// ("[Zz]apisz" for either).
function glossaryProblemsOf(table, prose) {
  const glossary = table.glossary || {};
  const problems = GLOSSARY_TERMS.filter((term) => typeof glossary[term] !== 'string' || !glossary[term])
    .map((term) => `glossary: no word for ${term}`);
  for (const [words, why] of Object.entries(table.ruledOut || {})) {
    const pattern = new RegExp(`${WORD_START}(?:${words})`, 'u');
    for (const [where, text] of prose) {
      const found = text.match(pattern);
      if (found) problems.push(`${where}: "${found[0]}", which the glossary rules out: ${why}`);
    }
  }
  return problems;
}

// A count of bytes that a text writes itself, such as "{count} bytes", split
// from its unit: the unit in each of the language's plural forms, as Intl
// names it when the page writes a size.
function byteCountSplitIn(code) {
  const format = new Intl.NumberFormat(code, { style: 'unit', unit: 'byte', unitDisplay: 'long' });
  const units = new Set([0, 1, 2, 5, 22, 1.5].map((count) => format.formatToParts(count).find((part) => part.type === 'unit').value));
  return new RegExp(`(?:\\p{N}+|\\})[^\\S\u00a0]+(?:${[...units].join('|')})(?![\\p{L}\\p{N}])`, 'u');
}

// Where a table's texts break its typography: a number split from its unit,
// the other apostrophe, quotation marks other than its own, and French's
// spaces.
function typographyProblemsOf(table, prose) {
  const problems = [];
  if (!APOSTROPHES.includes(table.apostrophe)) problems.push('no apostrophe, \' or \u2019');
  const otherApostrophe = APOSTROPHES.find((mark) => mark !== table.apostrophe);
  const [open, close] = (table.quotes || []).map((quote) => (quote.match(QUOTATION_MARKS) || [])[0]);
  const byteCountSplit = byteCountSplitIn(table.code);
  for (const [where, text] of prose) {
    const split = text.match(NUMBER_AND_UNIT_SPLIT) || text.match(byteCountSplit);
    if (split) problems.push(`${where}: "${split[0]}", a number and its unit not joined by U+00A0`);
    if (table.apostrophe && text.includes(otherApostrophe)) problems.push(`${where}: the apostrophe ${otherApostrophe}, not ${table.apostrophe}`);
    const marks = text.match(QUOTATION_MARKS) || [];
    if (marks.some((mark, i) => mark !== (i % 2 === 0 ? open : close))) {
      problems.push(`${where}: quotation marks ${marks.join(' ')}, not the table's ${open} ${close}`);
    }
    if (table.code === 'fr') {
      for (const [pattern, fault] of FRENCH_SPACING) if (pattern.test(text)) problems.push(`${where}: ${fault}`);
    }
  }
  return problems;
}

// The texts that address the reader otherwise than the table says it does.
function addressProblemsOf(table, prose) {
  const forms = ADDRESSES[table.code] || {};
  if (!(table.address in forms)) return [`no form of address of ${Object.keys(forms).join(', ') || 'the checks'}'s`];
  const others = forms[table.address];
  if (others.length === 0) return [];
  const pattern = wholeWords(others);
  return prose.filter(([, text]) => pattern.test(text))
    .map(([where, text]) => `${where}: "${text.match(pattern)[0]}", which is not the table's ${table.address}`);
}

// What a table's texts lack or get wrong, against English's and against its
// own rules, as sentences.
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
  const prose = proseOf(table);
  problems.push(...glossaryProblemsOf(table, prose), ...typographyProblemsOf(table, prose), ...addressProblemsOf(table, prose));
  return problems;
}

module.exports = { languageFiles, readLanguages, problemsOf, PLACEHOLDER_VALUES, GLOSSARY_TERMS };
