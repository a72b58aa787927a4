// Puts the page together into one file: the HTML, its style, the tool's
// module (the WebAssembly inside it) and the page's scripts, all inline,
// with a Content-Security-Policy that allows exactly those by their hashes.
// usage: node assemble.cjs WEB_SOURCE_DIR MODULE_JS VERSION OUTPUT_HTML
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const { readMessages } = require('./messages.cjs');
const { readLanguages, problemsOf } = require('./languages.cjs');
const { PAGE_SCRIPTS } = require('./page_scripts.cjs');

const [sourceDir, modulePath, version, outputPath] = process.argv.slice(2);
const read = (file) => fs.readFileSync(file, 'utf8');

// The dump's words get the tool's texts, and the words' script the page's
// own in every language, each as one JSON string.
const messages = readMessages(path.join(sourceDir, '..', 'widen', 'messages.h'));
const languages = readLanguages();
for (const table of languages) {
  const problems = problemsOf(table, languages[0]);
  if (problems.length > 0) throw new Error(`web/languages/${table.code}.cjs:\n  ${problems.join('\n  ')}`);
}
// A script of the web folder with a value put in for its placeholder.
const withInserted = (name, placeholder, value) => {
  const script = read(path.join(sourceDir, name));
  if (!script.includes(placeholder)) throw new Error(`${name} holds no ${placeholder}`);
  return script.replace(placeholder, () => JSON.stringify(JSON.stringify(value)));
};
const wordsScript = withInserted('words.js', "'@LANGUAGES@'",
  languages.map(({ code, name, quotes, texts }) => ({ code, name, quotes, texts })));
const dumpWordsScript = withInserted('dump_words.js', "'@MESSAGES@'", messages);

const style = read(path.join(sourceDir, 'page.css'));
// The tool's module first, then the page's scripts in their order.
const inserted = { 'words.js': wordsScript, 'dump_words.js': dumpWordsScript };
const scripts = [read(modulePath),
  ...PAGE_SCRIPTS.map((name) => inserted[name] ?? read(path.join(sourceDir, name)))];
for (const script of scripts) {
  // Would end the script element early.
  if (/<\/script/i.test(script)) throw new Error('a script holds </script');
}

const hash = (text) => `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;
// WebAssembly is compiled from the bytes in the module, which needs
// 'wasm-unsafe-eval' and nothing else; no request leaves the page.
const policy = [
  "default-src 'none'",
  `script-src ${scripts.map(hash).join(' ')} 'wasm-unsafe-eval'`,
  `style-src ${hash(style)}`,
  'img-src data:',
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

const fill = {
  '@POLICY@': policy,
  '@VERSION@': version,
  '@STYLE@': style,
  '@SCRIPTS@': scripts.map((script) => `<script>${script}</script>`).join('\n'),
};
// Each placeholder is replaced once, in one pass, so that nothing inside
// the inserted texts is taken for a placeholder.
const page = read(path.join(sourceDir, 'page.html')).replace(/@[A-Z]+@/g, (name) => {
  if (!(name in fill)) throw new Error(`unknown placeholder ${name}`);
  return fill[name];
});
fs.writeFileSync(outputPath, page);
