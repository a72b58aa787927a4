// The page's language tables against English's, without a browser: every
// text of English, with its placeholders, code and offsets, in the plural
// forms that the language has, and none left in English by mistake; and
// every sentence the page can show, whole in each language.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { languageFiles, readLanguages, problemsOf, PLACEHOLDER_VALUES, GLOSSARY_TERMS } = require('../../web/languages.cjs');

const [english, ...others] = readLanguages();

test('English and at least eight other languages, each a table of its own', () => {
  assert.equal(english.code, 'en');
  for (const code of ['de', 'es', 'fr', 'it', 'pl', 'pt-BR', 'ru', 'zh-Hans']) {
    assert.ok(others.some((table) => table.code === code), `no table for ${code}`);
  }
});

for (const table of others) {
  test(`${table.code} (${table.name}) has every text of English, as English has it`, () => {
    assert.deepEqual(problemsOf(table, english), []);
  });
}

test("each table's glossary gives a word for every term, and English's says what each word means", () => {
  for (const table of [english, ...others]) {
    assert.deepEqual(Object.keys(table.glossary).sort(), [...GLOSSARY_TERMS].sort(), table.code);
  }
  const head = fs.readFileSync(languageFiles().find((file) => path.basename(file) === 'en.cjs'), 'utf8').split('module.exports')[0];
  assert.ok(head.split('\n').filter((line) => /^\/\/ - \S/u.test(line)).length >= 6, 'en.cjs says what its words mean');
});

// GUIDE.md's "Its languages" names every language that the page has, in
// English, as Intl names it ("Portuguese (Brazil)" or "Simplified
// Chinese"), and no more of them than there are tables: a table added or
// dropped fails here until GUIDE says so.
test("GUIDE's list of the page's languages is its tables", () => {
  const guide = fs.readFileSync(path.join(__dirname, '..', '..', 'GUIDE.md'), 'utf8');
  const section = guide.split('\n### Its languages\n')[1]?.split('\n#')[0] ?? '';
  const list = section.split('\n\n').map((paragraph) => paragraph.trim().replace(/\s+/gu, ' '))
    .find((paragraph) => paragraph.startsWith('The page speaks')) ?? '';
  const named = (table) => ['standard', 'dialect'].map((languageDisplay) =>
    new Intl.DisplayNames(['en'], { type: 'language', languageDisplay }).of(table.code)).find((name) => list.includes(name));
  for (const table of [english, ...others]) {
    assert.ok(named(table), `GUIDE.md's "The page speaks ..." does not name ${table.code} (${table.name})`);
  }
  const names = list.replace(/^The page speaks /u, '').split(/:/u)[0].split(/, | and /u);
  assert.equal(names.length, others.length + 1, `GUIDE.md names ${names.join(' | ')}`);
});

// What the check finds in a table that went wrong, each fault alone.
const german = others.find((table) => table.code === 'de');
const withTexts = (changes) => ({ ...german, texts: { ...german.texts, ...changes } });
const without = (key) => {
  const texts = { ...german.texts };
  delete texts[key];
  return { ...german, texts };
};
for (const [fault, table, found] of [
  ['a text missing', without('widen'), 'widen: missing'],
  ['a placeholder renamed', withTexts({ picked: 'Gewählt: {file}, {size}.' }), 'picked: placeholders {file size}, not {name size}'],
  ['a placeholder dropped', withTexts({ ready: '{image} ist fertig.' }), 'ready: placeholders {image}, not {dump image size}'],
  ['code translated', withTexts({ legendGap: '`0x3F0000`\u2013`0xFEFFFE`: 12 MiB Nullbytes' }), "legendGap: code other than English's"],
  ['an offset changed', withTexts({ firstInGap: 'Die erste Abweichung liegt bei {offset}, in der Nulllücke (0x3F0000\u20130xFEFFFE).' }),
    "firstInGap: offsets other than English's"],
  ['a text left in English', withTexts({ widen: 'Widen' }), 'widen: left in English'],
  ['a plural form the language lacks', withTexts({ differs: { ...german.texts.differs, few: '{name} weicht in {count} Bytes von {reference} ab.' } }),
    'differs: plural form few, which the language has not'],
  ['a plural form missing', withTexts({ differs: { other: german.texts.differs.other } }), 'differs: no plural form one'],
  ['a text that is not English\'s', withTexts({ extra: 'Mehr' }), 'extra: not a text of English'],
  ['a placeholder in a command that is not marked', withTexts({
    readBackHelp: german.texts.readBackHelp.replace('<Programmiergerät>', 'PROGRAMMIERGERÄT') }), "readBackHelp: code other than English's"],
  ['no quotation marks', { ...german, quotes: ['\u201e'] }, 'no opening and closing quotation marks'],
]) {
  test(`the check names ${fault}`, () => {
    assert.ok(problemsOf(table, english).includes(found), problemsOf(table, english).join('\n'));
  });
}

// What the glossary, typography and address checks find, each fault put
// back into a text that once had it.
const tableOf = (code) => [english, ...others].find((table) => table.code === code);
const textOf = (code, key, form) => (form ? tableOf(code).texts[key][form] : tableOf(code).texts[key]);
const changed = (code, key, from, to, form) => {
  const table = tableOf(code);
  const text = textOf(code, key, form);
  assert.ok(text.includes(from), `${code} ${key} holds no ${JSON.stringify(from)}`);
  const next = text.replace(from, to);
  return { ...table, texts: { ...table.texts, [key]: form ? { ...table.texts[key], [form]: next } : next } };
};
for (const [fault, table, found] of [
  ['a French colon after a plain space', changed('fr', 'connected', '.', ' : prêt.'), 'connected: a colon without U+00A0 before it'],
  ['a French semicolon after U+00A0', changed('fr', 'readsAgree', '\u202f;', '\u00a0;'),
    'readsAgree: a ";", "!" or "?" without U+202F before it'],
  ['French quotation marks with plain spaces inside', changed('fr', 'thenWrite', '\u00ab\u00a0', '\u00ab '),
    'thenWrite: a \u00ab or \u00bb without U+00A0 inside it'],
  ['"16 MiB" with a plain space', changed('en', 'swapNow', '16\u00a0MiB', '16 MiB'),
    'swapNow: "16 MiB", a number and its unit not joined by U+00A0'],
  ['a compound that breaks at its hyphen', changed('de', 'dumpLabel', '4\u2011MiB', '4-MiB'),
    'dumpLabel: "4-MiB", a number and its unit not joined by U+00A0'],
  ['Polish "Zapisz" for the chip', changed('pl', 'writeNew', 'Zaprogramuj', 'Zapisz'),
    'writeNew: "Zapisz", which the glossary rules out: \u201eZapisz\u201d zapisuje plik: układ się programuje (\u201eZaprogramuj\u201d)'],
  ['German "Lesung"', changed('de', 'readsAgree', 'Auslesungen', 'Lesungen'),
    'readsAgree: "Lesung", which the glossary rules out: eine Lesung ist ein Vortrag: ein Chip wird ausgelesen, das Ergebnis ist eine Auslesung'],
  ['a chip "geschrieben"', changed('de', 'writingNew', 'programmiert', 'geschrieben'),
    'writingNew: "geschrieben", which the glossary rules out: ein Chip wird programmiert, nicht geschrieben'],
  ['Brazilian "ligar" for USB', changed('pt-BR', 'lostWhileIdentifying', 'Reconecte-o na USB', 'Ligue-o de novo'),
    'lostWhileIdentifying: "Ligue", which the glossary rules out: \u201cligar\u201d serve para tudo: conecte na USB, religue a alimentação, conecte o pino ao 3,3 V'],
  ['a ruled-out word inside Han script', changed('zh-Hans', 'chipFound', '芯片返回的', '芯片回答的'),
    'chipFound: "回答", which the glossary rules out: 芯片\u201c返回\u201d ID'],
  ['the other apostrophe', changed('it', 'readBackIdentical', 'l\u2019immagine', "l'immagine"),
    "readBackIdentical: the apostrophe ', not \u2019"],
  ['quotation marks not the table\'s', changed('en', 'thenWrite', '\u201cWrite the new chip\u201d', '"Write the new chip"'),
    'thenWrite: quotation marks " ", not the table\'s \u201c \u201d'],
  ['another language\'s quotation marks', changed('de', 'thenWrite', '\u201eDen neuen Chip programmieren\u201c', '\u201cDen neuen Chip programmieren\u201d'),
    'thenWrite: quotation marks \u201c \u201d, not the table\'s \u201e \u201c'],
  ['Italian voi where the table says tu', changed('it', 'swapNow', 'Togli', 'Togliete'),
    'swapNow: "Togliete", which is not the table\'s tu'],
  ['German du where the table says Sie', changed('de', 'connected', '.', ', du kannst lesen.'),
    'connected: "du", which is not the table\'s Sie'],
  ['Russian ты where the table says вы', changed('ru', 'readOld', 'Прочитать', 'Прочитай'),
    'readOld: "Прочитай", which is not the table\'s вы'],
  ['Chinese 你 where the table says 您, inside Han script', changed('zh-Hans', 'connected', '已连接', '已为你连接'),
    'connected: "你", which is not the table\'s 您'],
  ['a form of address the checks do not know', { ...tableOf('fr'), address: 'tu' }, 'no form of address of vous\'s'],
  ['a glossary without a word', { ...tableOf('es'), glossary: { ...tableOf('es').glossary, pin: undefined } }, 'glossary: no word for pin'],
]) {
  test(`the check names ${fault}`, () => {
    const problems = problemsOf(table, english);
    assert.ok(problems.includes(found), problems.join('\n'));
  });
}

// A sentence glued from a phrase, the fault that whole texts prevent: the
// check refuses an English that puts a text into a placeholder, or a value
// that the page does not have.
const englishWith = (changes) => ({ ...english, texts: { ...english.texts, ...changes } });
for (const [fault, table, found] of [
  ['a text as a placeholder', englishWith({ differs: '{name} differs from {reference} in {firstInGap}.' }),
    'differs: takes the text firstInGap as its placeholder {firstInGap}'],
  ['a placeholder the page fills with no value', englishWith({ differs: '{name} differs in {region}.' }),
    "differs: takes {region}, which is not a value of the page's"],
]) {
  test(`the check refuses ${fault}`, () => {
    assert.ok(problemsOf(table, table).includes(found), problemsOf(table, table).join('\n'));
  });
}

// --- Every sentence the page can show ---------------------------------------

// What the page puts into each placeholder, in the reader's conventions: a
// number, a size with its unit, or a file name, offset or code as it is.
function sampleValues(table) {
  const numbers = new Intl.NumberFormat(table.code);
  const size = new Intl.NumberFormat(table.code, { style: 'unit', unit: 'byte', unitDisplay: 'long' });
  const [open, close] = table.quotes;
  const values = {
    name: 'board.bin', reference: 'again.bin', image: 'board_128.bin', dump: 'board.bin', letter: `${open}:${close}`,
    size: size.format(4194304), dumpSize: size.format(4194304), referenceSize: size.format(16777216),
    most: numbers.format(244), mebibytes: numbers.format(2), status: numbers.format(1),
    offset: '0x3F1234', value: '0xFF', code: 'U+202E', version: '1.0.0',
    id: 'EF 40 18', chip: 'Winbond W25Q128BV / W25Q128FV / W25Q128JV',
    done: size.format(1048576), total: size.format(16777216),
    rate: new Intl.NumberFormat(table.code, { style: 'unit', unit: 'kilobyte-per-second', maximumFractionDigits: 0 }).format(410),
    left: new Intl.NumberFormat(table.code, { style: 'unit', unit: 'second', unitDisplay: 'long' }).format(42),
    idSize: size.format(4194304), sfdpSize: size.format(16777216),
    time: new Intl.DateTimeFormat(table.code, { timeStyle: 'short' }).format(new Date(2027, 0, 4, 9, 41)),
    baud: numbers.format(115200),
  };
  assert.deepEqual([...Object.keys(values), 'count'].sort(), Object.keys(PLACEHOLDER_VALUES).sort());
  return values;
}

// A number that each plural form of the language is picked for.
const COUNTS = [0, 1, 2, 3, 5, 11, 21, 22, 25, 100, 101, 1000000, 1.5];
const countFor = (table, form) => COUNTS.find((count) => new Intl.PluralRules(table.code).select(count) === form);

// Each text of the table in each of its forms, filled in as the page fills
// it, code shown as it reads.
function sentencesOf(table) {
  const values = sampleValues(table);
  const numbers = new Intl.NumberFormat(table.code);
  const sentences = [];
  for (const [key, text] of Object.entries(table.texts)) {
    if (key === 'sentenceGap') continue;
    const forms = typeof text === 'string' ? { other: text } : text;
    for (const [form, words] of Object.entries(forms)) {
      const count = countFor(table, form) ?? 2;
      // Code is shown as it is, braces and all; the words around it are
      // filled in.
      const pieces = words.split(/(`[^`]*`)/u).map((piece, i) => (i % 2 === 1 ? { code: piece.slice(1, -1) } :
        { words: piece.replace(/\{(\w+)\}/gu, (_, name) => (name === 'count' ? numbers.format(count) : values[name])) }));
      sentences.push({
        where: `${key}${typeof text === 'string' ? '' : `.${form}`}`,
        sentence: pieces.map((piece) => piece.code ?? piece.words).join(''),
        prose: pieces.map((piece) => piece.words ?? '').join(''),
      });
    }
  }
  return sentences;
}

// A preposition has no letter or digit before it: the A of CH341A is none.
const NOT_A_LETTER = '(?<![\\p{L}\\p{N}])';
const WORD_END = '(?![\\p{L}])';
const joins = (...pairs) => pairs.map(([preposition, articles]) =>
  new RegExp(`${NOT_A_LETTER}${preposition} (?:${articles})${WORD_END}`, 'iu'));
// What each language writes as one word, or never writes: a preposition
// before its article, in the languages that join them, and in Chinese a
// clause broken by a comma inside a 在…中 frame, or a space between two
// Han characters. The frame's 中 ends a clause; 中 inside a word (中间,
// 中的) closes none.
const FORBIDDEN = {
  it: [...joins(['in', 'il|lo|la|i|gli|le']), new RegExp(`${NOT_A_LETTER}in l['\u2019]`, 'iu')],
  'pt-BR': joins(['em', 'o|a|os|as']),
  fr: joins(['\u00e0', 'le|les'], ['de', 'le|les']),
  de: joins(['in', 'dem'], ['an', 'dem'], ['zu', 'dem']),
  es: joins(['a', 'el'], ['de', 'el']),
  'zh-Hans': [/\u5728[^\u5728\u4e2d\u3002\uff1b]*\uff0c[^\u5728\u4e2d\u3002\uff1b]*\u4e2d(?=[\uff0c\u3002\uff1b\uff1a\u3001\uff09]|$)/u, /\p{Script=Han}\s+\p{Script=Han}/u],
};
const forbiddenIn = (code, sentence) => (FORBIDDEN[code] || []).filter((pattern) => pattern.test(sentence));

for (const table of [english, ...others]) {
  test(`${table.code}: every sentence the page can show is whole, and joins nothing the language forbids`, () => {
    const sentences = sentencesOf(table);
    const faults = [];
    for (const { where, sentence, prose } of sentences) {
      if (/[{}]|undefined/u.test(prose)) faults.push(`${where}: ${sentence}`);
      for (const pattern of forbiddenIn(table.code, sentence)) faults.push(`${where}: ${pattern} in ${sentence}`);
    }
    // One message is several sentences, joined as the page joins them.
    const gap = table.texts.sentenceGap;
    for (const first of sentences) {
      for (const second of sentences) {
        const joined = `${first.sentence.slice(-8)}${gap}${second.sentence.slice(0, 8)}`;
        for (const pattern of forbiddenIn(table.code, joined)) faults.push(`${first.where} + ${second.where}: ${pattern}`);
      }
    }
    assert.deepEqual(faults, []);
  });
}

// The joins that the test above looks for, found where the old way of
// building a sentence made them: a region's phrase put into a sentence.
for (const [code, sentence, found] of [
  ['it', 'Il primo è a 0x800000, in l\u2019intervallo di zeri (0x3F0000\u20130xFEFFFF).', /in l\[/u],
  ['it', 'Il primo è a 0xFF8000, in gli ultimi 64 KiB spostati.', /in \(\?:il/u],
  ['pt-BR', 'O primeiro está em 0x800000, em o intervalo de zeros.', /em \(\?:o/u],
  ['zh-Hans', '第一个不同之处位于 0x3F1234，在最后 64 KiB，它们会被移到末尾（0x3F0000\u20130x3FFFFF）中。', /\\u5728/u],
  ['zh-Hans', '有 1 字节 不同。', /Script=Han/u],
  ['de', 'Die erste Abweichung liegt bei 0x012345, in dem erhaltenen Anfang.', /in \(\?:dem/u],
]) {
  test(`the join check finds ${JSON.stringify(sentence.slice(0, 40))} in ${code}`, () => {
    const patterns = forbiddenIn(code, sentence).map(String);
    assert.ok(patterns.some((pattern) => found.test(pattern)), `${patterns}`);
  });
}
