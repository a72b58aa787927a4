// Puts the page together into one file: the HTML, its style, the tool's
// module (the WebAssembly inside it) and the page's script, all inline, with
// a Content-Security-Policy that allows exactly those by their hashes.
// usage: node assemble.cjs WEB_SOURCE_DIR MODULE_JS VERSION OUTPUT_HTML
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const { readMessages } = require('./messages.cjs');

const [sourceDir, modulePath, version, outputPath] = process.argv.slice(2);
const read = (file) => fs.readFileSync(file, 'utf8');

// The page's script gets the tool's texts as one JSON string.
const MESSAGES_PLACEHOLDER = "'@MESSAGES@'";
const messages = readMessages(path.join(sourceDir, '..', 'widen', 'messages.h'));
const pageScript = read(path.join(sourceDir, 'page.js'));
if (!pageScript.includes(MESSAGES_PLACEHOLDER)) throw new Error(`page.js holds no ${MESSAGES_PLACEHOLDER}`);

const style = read(path.join(sourceDir, 'page.css'));
const scripts = [read(modulePath), read(path.join(sourceDir, 'sha256.js')), pageScript.replace(MESSAGES_PLACEHOLDER, () => JSON.stringify(JSON.stringify(messages)))];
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
  '@MODULE@': scripts[0],
  '@CHECKSUM@': scripts[1],
  '@PAGE@': scripts[2],
};
// Each placeholder is replaced once, in one pass, so that nothing inside
// the inserted texts is taken for a placeholder.
const page = read(path.join(sourceDir, 'page.html')).replace(/@[A-Z]+@/g, (name) => {
  if (!(name in fill)) throw new Error(`unknown placeholder ${name}`);
  return fill[name];
});
fs.writeFileSync(outputPath, page);
