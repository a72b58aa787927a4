// The page's own scripts parse, and each runs in strict mode, so that a
// mistyped name throws rather than making a global.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const vm = require('node:vm');

const webFolder = path.join(__dirname, '..', '..', 'web');
const isScript = (name) => /\.c?js$/u.test(name);
// The page's own, and its language tables.
const scripts = [
  ...fs.readdirSync(webFolder).filter(isScript),
  ...fs.readdirSync(path.join(webFolder, 'languages')).filter(isScript).map((name) => path.join('languages', name)),
];

// The directive counts only as the first statement: after the comments at
// the top, before any code.
const STRICT_FIRST = /^(?:\s*\/\/[^\n]*\n)*\s*'use strict';/u;

test('the web folder has its scripts', () => {
  assert.ok(scripts.includes('page.js'), scripts.join(', '));
});

for (const name of scripts) {
  test(`${name} starts in strict mode and parses as such`, () => {
    const source = fs.readFileSync(path.join(webFolder, name), 'utf8');
    assert.match(source, STRICT_FIRST);
    // Parsing, not running: the page's scripts need a document.
    assert.doesNotThrow(() => new vm.Script(source, { filename: name }));
  });
}

// The page's scripts meet through the globals that each gives: its head
// says what it uses ("Uses: ...") and what it gives ("Gives: ..."), each
// thing it uses is given by the tool's module or a script before it in the
// page, and it uses no other script's global without saying so.
const { PAGE_SCRIPTS, MODULE_GIVES } = require('../../web/page_scripts.cjs');
const headOf = (source) => source.split("'use strict';")[0].split('\n').map((line) => line.replace(/^\/\/\s*/u, '')).join(' ');
const namesIn = (list) => (list.trim() === 'nothing' ? [] : list.split(/,\s*/u).map((name) => name.trim()));
const declaredBy = (source) => [...source.matchAll(/^const (\w+) =/gmu)].map((match) => match[1]);

// What is wrong with the scripts' declared uses, as sentences.
function usesProblems(sources) {
  const problems = [];
  const given = new Map(MODULE_GIVES.map((name) => [name, 'the tool\'s module']));
  for (const [name, source] of Object.entries(sources)) for (const global of declaredBy(source)) given.set(global, name);
  const before = new Set(MODULE_GIVES);
  for (const [name, source] of Object.entries(sources)) {
    const head = headOf(source).match(/Uses: (.*?)\. Gives: (.*?)\./u);
    if (!head) {
      problems.push(`${name}: no "Uses: ... Gives: ..." at its head`);
      continue;
    }
    const [uses, gives] = [namesIn(head[1]), namesIn(head[2])];
    const declared = declaredBy(source);
    if (declared.join(' ') !== gives.join(' ')) problems.push(`${name}: gives ${declared.join(', ') || 'nothing'}, its head says ${gives.join(', ') || 'nothing'}`);
    for (const use of uses) if (!before.has(use)) problems.push(`${name}: uses ${use}, which no script before it gives`);
    const code = source.replace(/^\s*\/\/.*$/gmu, '');
    for (const [global, giver] of given) {
      if (giver !== name && !uses.includes(global) && new RegExp(`\\b${global}\\b`, 'u').test(code)) {
        problems.push(`${name}: uses ${global} (${giver}'s) without saying so at its head`);
      }
    }
    for (const global of declared) before.add(global);
  }
  return problems;
}

const pageSources = Object.fromEntries(PAGE_SCRIPTS.map((name) => [name, fs.readFileSync(path.join(webFolder, name), 'utf8')]));

test('every script of the web folder is one of the page\'s, in its order', () => {
  assert.deepEqual(fs.readdirSync(webFolder).filter((name) => name.endsWith('.js')).sort(), [...PAGE_SCRIPTS].sort());
});

test('each page script says what it uses and gives, and uses nothing else of the others', () => {
  assert.deepEqual(usesProblems(pageSources), []);
});

test('the check names a global used without being declared, and one used before it is given', () => {
  const undeclared = { ...pageSources, 'dump_pick.js': pageSources['dump_pick.js'].replace('const page = romstretcherPage;',
    'const page = romstretcherPage;\n  const { phrase } = romstretcherWords;') };
  assert.ok(usesProblems(undeclared).includes("dump_pick.js: uses romstretcherWords (words.js's) without saying so at its head"),
    usesProblems(undeclared).join('\n'));
  const early = Object.fromEntries(Object.entries(pageSources).map(([name, source]) => [name,
    name === 'layout.js' ? source.replace('Uses: nothing.', 'Uses: romstretcherPage.').replace('const romstretcherLayout = (() => {',
      'const romstretcherLayout = (() => {\n  const page = romstretcherPage;') : source]));
  assert.ok(usesProblems(early).includes('layout.js: uses romstretcherPage, which no script before it gives'), usesProblems(early).join('\n'));
});

// A page script stays about 300 lines, a room of one concern: one that
// grows past this is split, as page.js and programmer_page.js were.
const MOST_LINES = 340;
test(`no page script is over ${MOST_LINES} lines`, () => {
  for (const [name, source] of Object.entries(pageSources)) {
    assert.ok(source.split('\n').length <= MOST_LINES, `${name}: ${source.split('\n').length} lines`);
  }
});
