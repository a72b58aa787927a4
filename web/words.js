// The page's words: its own texts in every language (web/languages), the
// reader's language and the list that changes it, and the phrases that the
// page's elements show, painted anew on every change of language. The page
// and the programmer's part of it show everything through what this
// returns.
// Uses: nothing. Gives: romstretcherWords.
'use strict';
const romstretcherWords = (() => {
  // The page's own words, one table for each language (web/languages),
  // English first; put in when the page is assembled.
  const LANGUAGES = JSON.parse('@LANGUAGES@');
  // The code that asks for the page's words padded and accented (the
  // pseudo-language of Android and Chromium), which shows a text left out
  // of the tables, or one cut short by the layout.
  const PSEUDO_LANGUAGE = 'en-XA';
  // A time left is given in minutes from this many seconds on.
  const SECONDS_SHOWN_AS_MINUTES = 90;

  const languagePicker = document.getElementById('language');

  // What an element shows is kept as phrases, a text's key and what fills
  // its placeholders, so that a change of language shows it anew. A
  // placeholder's value is a number, a size or a time of day, written in the reader's
  // conventions, or a string shown as it is (a file name, an offset), set
  // apart from the sentence's direction; never another phrase, since a
  // sentence is only whole in its own words.
  const phrase = (key, params = {}) => ({ key, params });
  const asItIs = (text) => ({ asItIs: text });
  const bytesOf = (count) => ({ bytes: count });
  // A name in the reader's quotation marks, where spaces at its ends, or
  // nothing at all, would not show.
  const quoted = (name) => ({ quoted: name });
  // A text's placeholders and code, between the words around them.
  const PLACEHOLDERS_AND_CODE = /(\{\w+\}|`[^`]*`)/u;

  // Each text with its letters accented and padded by 40 %, in brackets;
  // placeholders and code stay as they are.
  const ACCENTED = { a: '\u00e1', c: '\u00e7', e: '\u00e9', i: '\u00ee', n: '\u00f1', o: '\u00f6', u: '\u00fb',
    y: '\u00fd', A: '\u00c5', C: '\u00c7', E: '\u00c9', I: '\u00ce', N: '\u00d1', O: '\u00d6', U: '\u00dc' };
  const PSEUDO_PADDING = '\u0101\u0113\u012b\u014d\u016b';
  const pseudoText = (text) => {
    const padding = Math.ceil(text.length * 0.4);
    const accented = text.split(PLACEHOLDERS_AND_CODE).map((piece, i) => (i % 2 === 1 ? piece :
      piece.replace(/[A-Za-z]/gu, (letter) => ACCENTED[letter] || letter))).join('');
    return `\u27e6${accented}${PSEUDO_PADDING.repeat(Math.ceil(padding / 5)).slice(0, padding)}\u27e7`;
  };
  const pseudoLanguage = () => {
    const texts = {};
    for (const [key, text] of Object.entries(LANGUAGES[0].texts)) {
      texts[key] = typeof text === 'string' ? pseudoText(text) :
        Object.fromEntries(Object.entries(text).map(([form, words]) => [form, pseudoText(words)]));
    }
    texts.sentenceGap = ' ';
    return { code: PSEUDO_LANGUAGE, name: pseudoText('English'), quotes: LANGUAGES[0].quotes, texts };
  };

  // The first of the reader's languages that the page has, by its whole
  // code or by its language alone (pt-PT reads pt-BR's table, zh-TW the
  // Chinese one), else English.
  const preferredLanguage = () => {
    const wanted = navigator.languages?.length ? navigator.languages : [navigator.language || 'en'];
    for (const tag of wanted) {
      if (tag.toLowerCase() === PSEUDO_LANGUAGE.toLowerCase()) {
        LANGUAGES.push(pseudoLanguage());
        return LANGUAGES[LANGUAGES.length - 1];
      }
      const primary = (code) => code.toLowerCase().split('-')[0];
      const found = LANGUAGES.find((table) => table.code.toLowerCase() === tag.toLowerCase()) ||
        LANGUAGES.find((table) => primary(table.code) === primary(tag));
      if (found) return found;
    }
    return LANGUAGES[0];
  };

  let language = LANGUAGES[0];
  let numbers = null;
  let sizes = null;
  let rates = null;
  let durationInSeconds = null;
  let durationInMinutes = null;
  let times = null;
  let plurals = null;
  const shown = new Map();

  // A string set apart, so that a direction control in a file name cannot
  // turn the sentence around it.
  const isolated = (text) => {
    const element = document.createElement('bdi');
    element.textContent = text;
    return element;
  };

  // Code breaks only at its spaces: a command split at a hyphen reads as
  // two.
  const codeNode = (text) => {
    const code = document.createElement('code');
    code.append(...text.split(/( )/u).filter(Boolean).map((word) => {
      if (word === ' ') return document.createTextNode(word);
      const whole = document.createElement('span');
      whole.className = 'word';
      whole.textContent = word;
      return whole;
    }));
    return code;
  };

  // A placeholder's value as nodes.
  const valueNodes = (value) => {
    if (typeof value === 'number') return [document.createTextNode(numbers.format(value))];
    if (typeof value === 'string') return [isolated(value)];
    if ('bytes' in value) return [document.createTextNode(sizes.format(value.bytes))];
    if ('bytesPerSecond' in value) return [document.createTextNode(rates.format(value.bytesPerSecond / 1000))];
    if ('seconds' in value) {
      const minutes = value.seconds >= SECONDS_SHOWN_AS_MINUTES;
      return [document.createTextNode((minutes ? durationInMinutes : durationInSeconds)
        .format(Math.ceil(minutes ? value.seconds / 60 : value.seconds)))];
    }
    if ('time' in value) return [document.createTextNode(times.format(value.time))];
    if ('quoted' in value) {
      const [open, close] = language.quotes;
      return [document.createTextNode(open), isolated(value.quoted), document.createTextNode(close)];
    }
    throw new Error(`a placeholder holds a phrase: ${JSON.stringify(value)}`);
  };

  // The phrases as nodes: placeholders filled in, `code` as code.
  const nodesOf = (item) => {
    if (typeof item === 'string') return [document.createTextNode(item)];
    if ('asItIs' in item) return [isolated(item.asItIs)];
    const text = language.texts[item.key];
    const words = typeof text === 'string' ? text : text[plurals.select(item.params.count)] ?? text.other;
    return words.split(PLACEHOLDERS_AND_CODE).flatMap((piece, i) => {
      if (i % 2 === 0) return piece ? [document.createTextNode(piece)] : [];
      if (piece.startsWith('`')) return [codeNode(piece.slice(1, -1))];
      return valueNodes(item.params[piece.slice(1, -1)]);
    });
  };

  const paint = (element, items) => {
    const nodes = [];
    for (const item of items) {
      if (nodes.length > 0) nodes.push(document.createTextNode(language.texts.sentenceGap));
      nodes.push(...nodesOf(item));
    }
    element.replaceChildren(...nodes);
  };

  // Shows the phrases, one sentence after another, in the element, now and
  // after every change of language.
  const show = (element, ...items) => {
    shown.set(element, items);
    paint(element, items);
  };

  // A number with its unit, as Intl writes it, but with the spaces between
  // them ones that do not break: "4 194 304 | bytes" split over two lines
  // reads as two things.
  const unitFormat = (code, options) => {
    const format = new Intl.NumberFormat(code, { style: 'unit', ...options });
    return {
      format: (value) => format.formatToParts(value)
        .map((part) => (part.type === 'literal' ? part.value.replace(/\s/gu, '\u00a0') : part.value)).join(''),
    };
  };

  const setLanguage = (table) => {
    language = table;
    numbers = new Intl.NumberFormat(table.code);
    sizes = unitFormat(table.code, { unit: 'byte', unitDisplay: 'long' });
    rates = unitFormat(table.code, { unit: 'kilobyte-per-second', maximumFractionDigits: 0 });
    durationInSeconds = unitFormat(table.code, { unit: 'second', unitDisplay: 'long' });
    durationInMinutes = unitFormat(table.code, { unit: 'minute', unitDisplay: 'long' });
    plurals = new Intl.PluralRules(table.code);
    times = new Intl.DateTimeFormat(table.code, { timeStyle: 'short' });
    document.documentElement.lang = table.code;
    languagePicker.value = table.code;
    for (const [element, items] of shown) paint(element, items);
  };

  // The page's own texts in the reader's language from the start, and a
  // control that changes the language at once; nothing is stored.
  const startLanguage = preferredLanguage();
  for (const table of LANGUAGES) {
    const option = document.createElement('option');
    option.value = table.code;
    option.lang = table.code;
    option.textContent = table.name;
    languagePicker.append(option);
  }
  setLanguage(startLanguage);
  for (const element of document.querySelectorAll('[data-text]')) show(element, phrase(element.dataset.text));
  const footer = document.getElementById('footer');
  show(footer, phrase('footer', { version: footer.dataset.version }));
  languagePicker.addEventListener('change', () => {
    setLanguage(LANGUAGES.find((table) => table.code === languagePicker.value));
  });

  // A name as the messages show it: in quotes where spaces at its ends, or
  // nothing at all, would not show.
  const named = (name) => (name.trim() === name && name !== '' ? name : quoted(name));

  return { phrase, asItIs, bytesOf, quoted, named, show };
})();
