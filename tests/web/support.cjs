// Shared by the page's tests, its screenshots and its benchmark: the three
// browser engines behind the few things they do with a page. Chromium and
// Firefox are driven with puppeteer-core (CDP and WebDriver BiDi), WebKit
// (WebKitGTK's MiniBrowser, Safari's engine) with selenium-webdriver
// through WebKitWebDriver. Every browser is the system's; none is
// downloaded.
// ROMSTRETCHER_ENGINE picks the engine: chromium (the default), firefox or
// webkit; CHROMIUM, FIREFOX, WEBKIT_DRIVER and MINIBROWSER override where
// each program is.
'use strict';
const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { setTimeout: sleep } = require('node:timers/promises');

const ENGINES = ['chromium', 'firefox', 'webkit'];
const WAIT_TIMEOUT_MS = 30000;
const POLL_MS = 50;

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, name);
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  return null;
}

// A program of the engine: the one the variable names, else the first of
// the candidates that is there.
function program(variable, candidates, what) {
  if (process.env[variable]) return process.env[variable];
  for (const candidate of candidates) {
    const found = candidate.includes('/') ? (fs.existsSync(candidate) ? candidate : null) : onPath(candidate);
    if (found) return found;
  }
  throw new Error(`no ${what}: install it, or set ${variable} to its path`);
}

function engineName() {
  const name = process.env.ROMSTRETCHER_ENGINE || 'chromium';
  if (!ENGINES.includes(name)) throw new Error(`ROMSTRETCHER_ENGINE is one of ${ENGINES.join(', ')}, not ${name}`);
  return name;
}

// The patterned dump of tests/README.md, as the native tests make it: every
// 512-byte block starts with its number, and every byte differs from its
// neighbours, so that a block in the wrong place shows.
function patternedSource(size) {
  const bytes = Buffer.alloc(size);
  for (let i = 0; i < size; i += 1) {
    const offset = i % 512;
    const number = Math.floor(i / 512);
    bytes[i] = offset < 4 ? (number >>> (8 * offset)) & 0xff : (Math.imul(i, 2654435761) >>> 24) & 0xff;
  }
  return bytes;
}

// Chromium's sandbox cannot start as root, and for other users it needs
// namespaces of its own, which some containers refuse (Chromium then says
// "No usable sandbox!" and opens nothing). There alone it goes without: the
// tests open only the project's own page, served on this machine.
function chromiumSandboxCanStart() {
  if (process.getuid?.() === 0) return false;
  const probe = spawnSync('unshare', ['--user', '--pid', '--net', '--fork', 'true'], { stdio: 'ignore' });
  return probe.status === 0;
}

// Nothing of the browser's own reaches out to the network.
const CHROMIUM_ARGS = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  ...(chromiumSandboxCanStart() ? [] : ['--no-sandbox']),
];

// Firefox saves a download where these point, at once and without asking,
// and asks nothing of the network for itself.
function firefoxPrefs(downloads) {
  return {
    'browser.download.folderList': 2,
    'browser.download.dir': downloads,
    'browser.download.useDownloadDir': true,
    'browser.download.start_downloads_in_tmp_dir': false,
    'browser.download.always_ask_before_handling_new_types': false,
    'browser.helperApps.neverAsk.saveToDisk': 'application/octet-stream',
    'browser.shell.checkDefaultBrowser': false,
    'app.update.enabled': false,
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
  };
}

// Firefox's own settings for a dark page or forced colours, which its
// driver cannot emulate: the page's colour scheme (0 is dark), and the
// system's colours over the page's ("override colours: always").
// A language set for the browser (look.language, such as 'ru-RU') is the
// one its pages are asked for first.
function firefoxLook(look = {}) {
  return {
    ...(look.dark ? { 'layout.css.prefers-color-scheme.content-override': 0 } : {}),
    ...(look.forced ? { 'browser.display.document_color_use': 2 } : {}),
    ...(look.language ? { 'intl.accept_languages': look.language } : {}),
  };
}

// One page of a puppeteer browser, Chromium or Firefox.
class PuppeteerSession {
  constructor(page) {
    this.page = page;
    this.requests = [];
    this.problems = [];
    page.on('request', (request) => this.requests.push(request.url()));
    page.on('pageerror', (error) => this.problems.push(String(error)));
    page.on('console', (message) => {
      if (message.type() === 'error') this.problems.push(message.text());
    });
  }

  goto(url) { return this.page.goto(url); }

  // puppeteer reports requests and errors as they happen.
  async gatherReports() {}

  evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }

  // Runs a script's source in the page, as a script of the driver's, which
  // the page's content security policy does not refuse.
  run(source) { return this.page.evaluate(source); }

  // Picks the file through the file input that the selector names.
  async pick(file, selector = '#dump') {
    const input = await this.page.$(selector);
    await input.uploadFile(file);
  }

  click(selector) { return this.page.click(selector); }

  async fill(selector, text) {
    await this.page.$eval(selector, (element) => { element.value = ''; });
    await this.page.type(selector, text);
  }

  setViewport(width, height) { return this.page.setViewport({ width, height }); }

  // A key pressed and released on the focused element: ' ' for Space.
  press(key) { return this.page.keyboard.press(key); }

  // Windows' forced colours (High Contrast), where the engine can emulate
  // them; false where it cannot.
  // puppeteer's own call takes no forced-colors; Chromium's protocol does.
  async emulateForcedColors() {
    try {
      const client = await this.page.createCDPSession();
      await client.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
      return await this.page.evaluate(() => matchMedia('(forced-colors: active)').matches);
    } catch {
      return false;
    }
  }

  screenshot(file) { return this.page.screenshot({ path: file }); }

  close() { return this.page.browserContext().close(); }
}

class PuppeteerEngine {
  constructor(browser, downloads) {
    this.browser = browser;
    this.downloads = downloads;
  }

  static async launch(name, downloads, look) {
    const puppeteer = require('puppeteer-core');
    // A desktop session runs the browser in a UTF-8 locale; in the C locale
    // chromium saves a download whose name is outside ASCII as "download".
    const env = { ...process.env, LC_ALL: 'C.UTF-8' };
    const browser = name === 'chromium' ?
      await puppeteer.launch({
        browser: 'chrome',
        executablePath: program('CHROMIUM', ['chromium'], 'chromium (Debian package chromium)'),
        headless: true,
        args: [...CHROMIUM_ARGS, ...(look.language ? [`--lang=${look.language}`, `--accept-lang=${look.language}`] : []),
          ...(look.chromiumArgs || [])],
        env,
      }) :
      await puppeteer.launch({
        browser: 'firefox',
        executablePath: program('FIREFOX', ['firefox-esr', 'firefox'], 'Firefox (Debian package firefox-esr)'),
        headless: true,
        extraPrefsFirefox: { ...firefoxPrefs(downloads), ...firefoxLook(look) },
        env,
      });
    return new PuppeteerEngine(browser, downloads);
  }

  async newSession() {
    const context = await this.browser.createBrowserContext({
      downloadBehavior: { policy: 'allow', downloadPath: this.downloads },
    });
    return new PuppeteerSession(await context.newPage());
  }

  close() { return this.browser.close(); }
}

// Installed in each page that a WebDriver session opens, since the W3C
// protocol reports neither a page's errors nor its requests: errors thrown
// or rejected in the page, resources that failed, and what the content
// security policy refused. What the page loaded is read from its resource
// timing when the reports are gathered. An error while the page itself
// loads comes before this and is not seen; the page then fails its tests.
const PAGE_REPORTER = `
  if (!window.__pageReports) {
    const reports = { problems: [], requests: [] };
    window.__pageReports = reports;
    window.addEventListener('error', (event) => {
      const where = event.target && (event.target.src || event.target.href);
      reports.problems.push(String(event.message || (where && 'failed to load ' + where) || event.type));
    }, true);
    window.addEventListener('unhandledrejection', (event) => reports.problems.push(String(event.reason)));
    document.addEventListener('securitypolicyviolation', (event) => {
      reports.requests.push(event.blockedURI);
      reports.problems.push('refused ' + event.blockedURI + ' (' + event.effectiveDirective + ')');
    });
  }`;

const PAGE_REPORTS = `
  const reports = window.__pageReports || { problems: [], requests: [] };
  const loaded = performance.getEntriesByType('resource').map((entry) => entry.name);
  performance.clearResourceTimings();
  return { problems: reports.problems.splice(0), requests: reports.requests.splice(0).concat(loaded) };`;

// The one window of WebKitGTK's MiniBrowser, through WebKitWebDriver.
class WebDriverSession {
  constructor(driver) {
    this.driver = driver;
    this.requests = [];
    this.problems = [];
  }

  async goto(url) {
    await this.gatherReports();
    await this.driver.get(url);
    await this.driver.executeScript(PAGE_REPORTER);
  }

  // What the page has reported since the last time, added to this session's
  // lists.
  async gatherReports() {
    const reports = await this.driver.executeScript(PAGE_REPORTS);
    this.requests.push(...reports.requests);
    this.problems.push(...reports.problems);
  }

  // Runs fn in the page with args, awaiting what it returns, as puppeteer's
  // evaluate does.
  async evaluate(fn, ...args) {
    const outcome = await this.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       Promise.resolve().then(() => (${fn}).apply(null, Array.from(arguments).slice(0, -1)))
         .then((value) => done({ value: value === undefined ? null : value }),
               (error) => done({ error: String(error) }));`,
      ...args);
    if (outcome.error) throw new Error(outcome.error);
    return outcome.value;
  }

  async run(source) { await this.driver.executeScript(source); }

  async pick(file, selector = '#dump') {
    const { By } = require('selenium-webdriver');
    await this.driver.findElement(By.css(selector)).sendKeys(file);
  }

  async click(selector) {
    const { By } = require('selenium-webdriver');
    await this.driver.findElement(By.css(selector)).click();
  }

  async fill(selector, text) {
    const { By } = require('selenium-webdriver');
    const element = await this.driver.findElement(By.css(selector));
    await element.clear();
    if (text) await element.sendKeys(text);
  }

  async press(key) {
    const { Key } = require('selenium-webdriver');
    await this.driver.switchTo().activeElement().sendKeys(key === ' ' ? Key.SPACE : key);
  }

  // The W3C protocol emulates no media features.
  async emulateForcedColors() { return false; }

  // The page's viewport once the window has settled after a resize: the
  // window manager resizes it some time after the request.
  async settledViewport() {
    const deadline = Date.now() + WAIT_TIMEOUT_MS;
    let last = null;
    for (;;) {
      const inner = await this.evaluate(() => [window.innerWidth, window.innerHeight]);
      if (last && inner[0] === last[0] && inner[1] === last[1]) return inner;
      if (Date.now() > deadline) throw new Error('the window never settled after a resize');
      last = inner;
      await sleep(100);
    }
  }

  // The window's size such that the page gets this viewport, as near as
  // the window allows (MiniBrowser's is at least 447 wide): the window's
  // frame is measured, and the size asked again, until the page has it.
  async setViewport(width, height) {
    const window = this.driver.manage().window();
    let outer = { width, height };
    for (let attempt = 0; attempt < 5; attempt += 1) {
      await window.setRect(outer);
      await sleep(200);
      const inner = await this.settledViewport();
      if (inner[0] === width && inner[1] === height) return;
      outer = {
        width: Math.max(width, outer.width + width - inner[0]),
        height: Math.max(height, outer.height + height - inner[1]),
      };
    }
  }

  async screenshot(file) {
    fs.writeFileSync(file, Buffer.from(await this.driver.takeScreenshot(), 'base64'));
  }

  // A fresh page of the same window: WebKitWebDriver runs one browser for
  // the session.
  async close() {
    await this.gatherReports();
    await this.driver.get('about:blank');
  }
}

// WebKitGTK offers pages the language of the locale it runs in, and only
// a locale that exists: one is made for the language, in a folder of the
// browser's own (LOCPATH), so that neither root nor the system's locales
// are needed. Its data are the language's own where the system has them
// (Debian package locales), else en_US's: only its name is read.
function localeOf(language, home) {
  const name = `${language.replace('-', '_')}.UTF-8`;
  const folder = path.join(home, 'locales');
  const sources = '/usr/share/i18n/locales';
  const own = language.replace('-', '_');
  const source = fs.existsSync(path.join(sources, own)) ? own : 'en_US';
  fs.mkdirSync(folder, { recursive: true });
  const made = spawnSync(program('LOCALEDEF', ['localedef'], 'localedef (Debian package libc-bin)'),
    ['-i', source, '-f', 'UTF-8', path.join(folder, name)], { encoding: 'utf8' });
  if (made.status !== 0 && !fs.existsSync(path.join(folder, name))) {
    throw new Error(`localedef could not make the locale ${name} (Debian package locales): ${made.stderr}`);
  }
  return { LOCPATH: folder, LC_ALL: name };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on('error', reject);
  });
}

// One MiniBrowser window that has opened some forty pages, each of which
// instantiates the tool's WebAssembly, stops making the module of the
// next: a run then never ends. A fresh browser after this many pages.
const PAGES_PER_WEBKIT_BROWSER = 16;
// How much of the end of WebKitWebDriver's log (the browser's own output
// included) a lost browser, or one that did not start, is shown with.
const LOST_BROWSER_LOG_BYTES = 4000;
// WebKitWebDriver waits for ever for a browser that ended as it started
// (seen: GTK's "cannot open display" with four virtual screens running at
// once, the display's own server up). Such a start proves nothing of the
// page, so it is given up after this long and made again, this many times.
const BROWSER_START_TIMEOUT_MS = 30000;
const BROWSER_START_ATTEMPTS = 3;

// The end of a log file, as text.
function logTail(log) {
  const { size } = fs.statSync(log);
  const tail = Buffer.alloc(Math.min(size, LOST_BROWSER_LOG_BYTES));
  const fd = fs.openSync(log, 'r');
  try {
    fs.readSync(fd, tail, 0, tail.length, size - tail.length);
  } finally {
    fs.closeSync(fd);
  }
  return tail.toString() || '(nothing)\n';
}

class BrowserDidNotStart extends Error {}

// A new MiniBrowser through WebKitWebDriver, or an error that says why
// not, rather than a wait without end.
async function startBrowser(builder, log) {
  for (let attempt = 1; ; attempt += 1) {
    const cancel = new AbortController();
    const late = sleep(BROWSER_START_TIMEOUT_MS, null, { signal: cancel.signal }).then(() => {
      throw new BrowserDidNotStart(`WebKit: MiniBrowser did not start within ${BROWSER_START_TIMEOUT_MS / 1000} s ` +
        `(attempt ${attempt} of ${BROWSER_START_ATTEMPTS}); the end of WebKitWebDriver's log:\n${logTail(log)}`);
    }, () => null);
    try {
      return await Promise.race([builder.build(), late]);
    } catch (error) {
      if (!(error instanceof BrowserDidNotStart) || attempt === BROWSER_START_ATTEMPTS) throw error;
      process.stderr.write(error.message);
    } finally {
      cancel.abort();
    }
  }
}

class WebDriverEngine {
  constructor(driverProcess, builder, driver, home, log) {
    this.driverProcess = driverProcess;
    this.builder = builder;
    this.driver = driver;
    this.home = home;
    this.log = log;
    this.pages = 0;
  }

  // MiniBrowser saves a download into the XDG download folder, which a
  // home of its own points at the downloads folder.
  static async launch(downloads, look = {}) {
    const { Builder } = require('selenium-webdriver');
    const home = fs.mkdtempSync(path.join(path.dirname(downloads), 'webkit-home-'));
    fs.mkdirSync(path.join(home, '.config'));
    fs.writeFileSync(path.join(home, '.config', 'user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
    const port = await freePort();
    // MiniBrowser writes to the driver's streams: both go to a log, read
    // when a browser is lost.
    const log = path.join(home, 'driver.log');
    const logFd = fs.openSync(log, 'a');
    const driverProcess = spawn(
      program('WEBKIT_DRIVER', ['WebKitWebDriver'], 'WebKitWebDriver (Debian package webkit2gtk-driver)'),
      [`--port=${port}`, '--host=127.0.0.1'],
      // A dark GTK theme makes WebKitGTK's pages prefer a dark scheme.
      { env: { ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, '.config'), LC_ALL: 'C.UTF-8',
        ...(look.dark ? { GTK_THEME: 'Adwaita:dark' } : {}),
        ...(look.language ? localeOf(look.language, home) : {}) },
        stdio: ['ignore', logFd, logFd] });
    fs.closeSync(logFd);
    const server = `http://127.0.0.1:${port}`;
    const builder = new Builder().usingServer(server).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': {
        binary: program('MINIBROWSER', [
          '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
          '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
          '/usr/libexec/webkit2gtk-4.1/MiniBrowser',
        ], "WebKitGTK's MiniBrowser (Debian package libwebkit2gtk-4.1-0)"),
        args: ['--automation'],
      },
    });
    const deadline = Date.now() + WAIT_TIMEOUT_MS;
    for (;;) {
      try {
        const driver = await startBrowser(builder, log);
        return new WebDriverEngine(driverProcess, builder, driver, home, log);
      } catch (error) {
        if (Date.now() > deadline || driverProcess.exitCode !== null) {
          driverProcess.kill();
          throw error;
        }
        await sleep(200);
      }
    }
  }

  // A browser whose automation connection was lost answers every later
  // command with "session deleted because of page crash or hang", so a
  // browser lost after one test, as WebKitGTK's now and then is on a busy
  // machine, is replaced before the next test rather than failing all that
  // follow.
  async newSession() {
    this.pages += 1;
    const lost = await this.lostBrowser();
    if (lost || this.pages > PAGES_PER_WEBKIT_BROWSER) {
      await this.quitBrowser(lost);
      this.driver = await startBrowser(this.builder, this.log);
      this.pages = 1;
    }
    return new WebDriverSession(this.driver);
  }

  // What a browser that no longer answers gives, or null.
  lostBrowser() {
    return this.driver.getWindowHandle().then(() => null, (error) => error);
  }

  // A lost browser is said to be, with what it last wrote; the test that
  // lost it, if any, has failed already. It cannot be quit as a live one is.
  async quitBrowser(lost) {
    if (lost) {
      process.stderr.write(`WebKit: the last session's browser was lost (${lost.name}: ${lost.message}); ` +
        `the end of WebKitWebDriver's log:\n${logTail(this.log)}`);
    }
    await this.driver.quit().catch((error) => {
      if (!lost) throw error;
    });
  }

  async close() {
    try {
      await this.quitBrowser(await this.lostBrowser());
    } finally {
      this.driverProcess.kill();
      fs.rmSync(this.home, { recursive: true, force: true });
    }
  }
}

// Starts the engine that ROMSTRETCHER_ENGINE names, saving downloads into
// the folder given.
// look asks for a dark page or forced colours from the start, for an engine
// whose driver cannot emulate them.
async function launchEngine(downloads, look = {}) {
  const name = engineName();
  return name === 'webkit' ? WebDriverEngine.launch(downloads, look) : PuppeteerEngine.launch(name, downloads, look);
}

// A fresh scratch folder holding an empty downloads folder and board.bin, a
// patterned 4 MiB dump, for the benchmark and the screenshots.
function scratchWithDump(prefix) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  const downloads = path.join(scratch, 'downloads');
  fs.mkdirSync(downloads);
  const dumpFile = path.join(scratch, 'board.bin');
  fs.writeFileSync(dumpFile, patternedSource(4 * 1024 * 1024));
  return { scratch, downloads, dumpFile };
}

// Polls fn in the page until it returns something true, and returns that.
async function waitInPage(session, fn, what, ...args) {
  const deadline = Date.now() + WAIT_TIMEOUT_MS;
  for (;;) {
    const value = await session.evaluate(fn, ...args);
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(POLL_MS);
  }
}

// What the native tool prints and writes for this dump, in a folder of its
// own inside scratch.
function runNative(tool, scratch, name, bytes, outputName) {
  const dir = fs.mkdtempSync(path.join(scratch, 'native-'));
  fs.writeFileSync(path.join(dir, name), bytes);
  const args = outputName ? [name, outputName] : [name];
  const run = spawnSync(tool, args, { cwd: dir });
  const written = fs.readdirSync(dir).filter((entry) => entry !== name);
  return {
    status: run.status,
    printed: run.stdout.toString(),
    written,
    image: written.length === 1 ? fs.readFileSync(path.join(dir, written[0])) : null,
  };
}

// A browser writes a download under a name of its own until it is complete.
const UNFINISHED_DOWNLOAD = /\.(crdownload|part|download|wkdownload)$/;
const DOWNLOAD_TIMEOUT_MS = 30000;

// Waits for the one download in the folder to complete, and returns its
// name and bytes; the folder is left empty for the next one.
async function downloaded(downloads) {
  const deadline = Date.now() + DOWNLOAD_TIMEOUT_MS;
  let lastSize = -1;
  for (;;) {
    const entries = fs.readdirSync(downloads);
    const done = entries.filter((entry) => !UNFINISHED_DOWNLOAD.test(entry));
    if (done.length > 0 && done.length === entries.length) {
      if (done.length > 1) throw new Error(`more than one download: ${done}`);
      const file = path.join(downloads, done[0]);
      const { size } = fs.statSync(file);
      if (size === lastSize) {
        const bytes = fs.readFileSync(file);
        fs.rmSync(file);
        return { name: done[0], bytes };
      }
      lastSize = size;
    }
    if (Date.now() > deadline) throw new Error('the download did not complete');
    await sleep(100);
  }
}

// The script that puts the programmer stand-ins in a page before its own
// scripts run: the bench's WebAssembly module (the file named), and
// navigator.usb and navigator.serial on it; the bench is window.__bench, a
// promise.
function programmerStandIns(emulatorModule) {
  return [
    fs.readFileSync(emulatorModule, 'utf8'),
    fs.readFileSync(path.join(__dirname, 'programmer_stand_ins.js'), 'utf8'),
    'window.__bench = programmerStandIns.createBench(ProgrammerEmulator);',
    'programmerStandIns.install(navigator, window.__bench);',
  ].join('\n;\n');
}

module.exports = {
  downloaded, engineName, launchEngine, patternedSource, programmerStandIns, runNative, scratchWithDump, waitInPage,
};
