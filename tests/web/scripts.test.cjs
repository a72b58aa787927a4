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
