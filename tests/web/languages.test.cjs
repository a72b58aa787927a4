// The page's language tables against English's, without a browser: every
// text of English, with its placeholders, code and offsets, in the plural
// forms that the language has, and none left in English by mistake.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { languageFiles, readLanguages, problemsOf } = require('../../web/languages.cjs');

const [english, ...others] = readLanguages();
const GLOSSARY_TERMS = 6;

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

test('each table opens with its glossary', () => {
  for (const file of languageFiles()) {
    const head = fs.readFileSync(file, 'utf8').split('module.exports')[0];
    const terms = head.split('\n').filter((line) => /^\/\/ - \S/u.test(line));
    assert.ok(terms.length >= GLOSSARY_TERMS, `${path.basename(file)}: ${terms.length} glossary terms`);
  }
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
  ['an offset changed', withTexts({ regionGap: 'der Nulllücke (0x3F0000\u20130xFEFFFE)' }), "regionGap: offsets other than English's"],
  ['a text left in English', withTexts({ widen: 'Widen' }), 'widen: left in English'],
  ['a plural form the language lacks', withTexts({ bytes: { one: '{count} Byte', few: '{count} Bytes', other: '{count} Bytes' } }),
    'bytes: plural form few, which the language has not'],
  ['a plural form missing', withTexts({ bytes: { other: '{count} Bytes' } }), 'bytes: no plural form one'],
  ['a text that is not English\'s', withTexts({ extra: 'Mehr' }), 'extra: not a text of English'],
]) {
  test(`the check names ${fault}`, () => {
    assert.ok(problemsOf(table, english).includes(found), problemsOf(table, english).join('\n'));
  });
}
