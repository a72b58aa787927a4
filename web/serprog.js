// A serprog programmer (an RP2040, STM32 or Arduino board) over Web
// Serial. Every SPI command is an O_SPIOP: the lengths to send and to
// read, then the bytes; the board answers ACK and the bytes read. Several
// commands go in one write, as far as the board's buffer holds them, and
// their answers are read after: each turn of the link costs a USB frame.
// Boards differ in how much one O_SPIOP may send and read: `limits` says
// it, and the chip's commands are split to it.
// Uses: SwapFaults. Gives: SerprogTransport.
'use strict';
const SerprogTransport = (() => {
  const ACK = 0x06;
  const NAK = 0x15;
  const Q_IFACE = 0x01;
  const Q_CMDMAP = 0x02;
  const Q_SERBUF = 0x04;
  const Q_BUSTYPE = 0x05;
  const Q_WRNMAXLEN = 0x08;
  const SYNCNOP = 0x10;
  const Q_RDNMAXLEN = 0x11;
  const S_BUSTYPE = 0x12;
  const O_SPIOP = 0x13;
  const INTERFACE_VERSION = 1;
  const BUS_SPI = 0x08;
  const COMMAND_MAP_BYTES = 32;
  const LENGTH_BYTES = 3;
  const SPIOP_HEADER = 1 + 2 * LENGTH_BYTES;
  // A USB CDC board ignores the rate; a board behind a UART bridge runs
  // the one its firmware was built for, and these are tried in turn.
  const BAUD_RATES = [115200, 2000000, 1000000, 57600];
  const CDC_BAUD_RATE = BAUD_RATES[0];
  // UART bridges by their USB IDs: CH340, FTDI, CP210x and PL2303.
  const UART_BRIDGES = [[0x1a86, 0x7523], [0x0403, 0x6001], [0x0403, 0x6015], [0x10c4, 0xea60], [0x067b, 0x2303]];
  // A serial byte is ten bits on the line: start, eight, stop.
  const BITS_PER_SERIAL_BYTE = 10;
  const SYNC_TRIES = 8;
  const SYNC_WAIT_MS = 250;
  // A board that has not answered by then never will.
  const ANSWER_TIMEOUT_MS = 2000;
  // A reported length of 0 means 2^24; a board that does not list
  // Q_WRNMAXLEN or Q_RDNMAXLEN takes any length.
  const LENGTH_OF_ZERO = 2 ** 24;
  // Q_WRNMAXLEN counts a write's data; the page keeps a whole O_SPIOP,
  // command and address included, within it, which every board takes.
  const WRITE_COMMAND_BYTES = 4;
  // What the protocol has a client assume of a board that does not say.
  const DEFAULT_SERIAL_BUFFER = 16;

  const { Fault } = SwapFaults;

  const littleEndian = (value, bytes) => Array.from({ length: bytes }, (_, i) => (value >>> (8 * i)) & 0xff);
  const numberOf = (bytes) => bytes.reduce((value, byte, i) => value + byte * 2 ** (8 * i), 0);

  class Transport {
    constructor(port) {
      this.port = port;
      this.name = 'serprog';
      this.pending = [];
      this.held = new Uint8Array(0);
      this.reader = null;
      this.writer = null;
      this.ended = null;
    }

    static async request(serial) {
      return serial.requestPort();
    }

    // The port allowed before that is most likely the same board: plugged
    // in again, it is another port object, of the same USB IDs.
    static async allowed(serial, before) {
      const ports = await serial.getPorts();
      return ports.find((port) => port === before) || ports.find((port) => Transport.sameKind(port, before)) || null;
    }

    static sameKind(port, other) {
      const ids = (one) => JSON.stringify(one?.getInfo?.() ?? {});
      return Boolean(port && other) && ids(port) === ids(other);
    }

    // The port of a connect or disconnect event.
    static deviceOf(event) {
      return event.target;
    }

    // Opens the port and makes sure that a serprog board able to drive an
    // SPI chip is on it, at a rate it runs; learns its limits.
    async open() {
      const info = this.port.getInfo?.() ?? {};
      this.bridge = UART_BRIDGES.some(([vendor, product]) => info.usbVendorId === vendor && info.usbProductId === product);
      for (const rate of this.bridge ? BAUD_RATES : [CDC_BAUD_RATE]) {
        await this.openAt(rate);
        if (await this.guard(() => this.synchronize(), 'open')) {
          this.rate = rate;
          await this.guard(() => this.learnBoard(), 'open');
          return;
        }
        await this.close();
      }
      throw new Fault('notSerprog', 'no answer to SYNCNOP');
    }

    async openAt(rate) {
      try {
        await this.port.open({ baudRate: rate });
      } catch (error) {
        // Chromium refuses a port that another program holds, or that the
        // account may not open, with one error for both.
        throw new Fault('portUnavailable', `open: ${error?.name}: ${error?.message}`);
      }
      this.held = new Uint8Array(0);
      this.ended = null;
      this.reader = this.port.readable.getReader();
      this.writer = this.port.writable.getWriter();
    }

    async learnBoard() {
      const version = numberOf(Array.from(await this.query([Q_IFACE], 2)));
      if (version !== INTERFACE_VERSION) throw new Fault('notSerprog', `interface ${version}, not ${INTERFACE_VERSION}`);
      const map = await this.query([Q_CMDMAP], COMMAND_MAP_BYTES);
      const has = (command) => (map[command >> 3] & (1 << (command & 7))) !== 0;
      if (!has(O_SPIOP)) throw new Fault('notSpi', 'no O_SPIOP');
      if (has(Q_BUSTYPE) && ((await this.query([Q_BUSTYPE], 1))[0] & BUS_SPI) === 0) {
        throw new Fault('notSpi', 'no SPI bus');
      }
      if (has(S_BUSTYPE)) {
        await this.query([S_BUSTYPE, BUS_SPI], 0).catch((error) => {
          throw error?.kind === 'refused' ? new Fault('notSpi', 'S_BUSTYPE SPI refused') : error;
        });
      }
      const length = async (command) => {
        if (!has(command)) return Infinity;
        return numberOf(Array.from(await this.query([command], LENGTH_BYTES))) || LENGTH_OF_ZERO;
      };
      this.maxSend = await length(Q_WRNMAXLEN);
      this.maxRead = await length(Q_RDNMAXLEN);
      const buffer = has(Q_SERBUF) ? numberOf(Array.from(await this.query([Q_SERBUF], 2))) : 0;
      this.buffer = buffer || DEFAULT_SERIAL_BUFFER;
      this.limits = { read: this.maxRead, writeData: this.maxSend - WRITE_COMMAND_BYTES };
    }

    // How long `bytes` take on the line of a UART bridge; 0 for a USB
    // board, whose rate is the bus's.
    lineSeconds(bytes) {
      return this.bridge ? (bytes * BITS_PER_SERIAL_BYTE) / this.rate : 0;
    }

    async close() {
      try {
        this.reader?.releaseLock();
        this.writer?.releaseLock();
        this.reader = null;
        this.writer = null;
        await this.port.close();
      } catch {
        // A port that is gone is closed.
      }
    }

    // A port that is gone rejects with NetworkError (or NotFoundError).
    guard(action, what) {
      return SwapFaults.guarded(action, what, (error) => ['NetworkError', 'NotFoundError'].includes(error?.name));
    }

    // The next `count` bytes from the board, or null by the deadline.
    async take(count, deadline) {
      while (this.held.length < count) {
        const left = deadline - performance.now();
        if (left <= 0) return null;
        this.ended ??= this.reader.read();
        let timer;
        const late = new Promise((resolve) => { timer = setTimeout(() => resolve('late'), left); });
        const got = await Promise.race([this.ended, late]);
        clearTimeout(timer);
        if (got === 'late') return null;
        this.ended = null;
        if (got.done) throw new Fault('unplugged', 'the port closed');
        const joined = new Uint8Array(this.held.length + got.value.length);
        joined.set(this.held);
        joined.set(got.value, this.held.length);
        this.held = joined;
      }
      const bytes = this.held.slice(0, count);
      this.held = this.held.subarray(count);
      return bytes;
    }

    async expect(count, what) {
      const bytes = await this.take(count, performance.now() + ANSWER_TIMEOUT_MS);
      if (!bytes) throw new Fault('timeout', what);
      return bytes;
    }

    // SYNCNOP is answered NAK, ACK: the first such pair, after whatever an
    // earlier client left unread, puts both ends in step. False where the
    // port never answers so.
    async synchronize() {
      for (let attempt = 0; attempt < SYNC_TRIES; attempt += 1) {
        await this.writer.write(new Uint8Array([SYNCNOP]));
        const deadline = performance.now() + SYNC_WAIT_MS;
        let previous = -1;
        for (;;) {
          const byte = await this.take(1, deadline);
          if (!byte) break;
          if (previous === NAK && byte[0] === ACK) {
            // Anything left from another try is its own pair.
            while (await this.take(1, performance.now() + SYNC_WAIT_MS / 5));
            return true;
          }
          previous = byte[0];
        }
      }
      return false;
    }

    async query(command, answerBytes) {
      await this.writer.write(new Uint8Array(command));
      const ack = await this.expect(1, `command 0x${command[0].toString(16)}`);
      if (ack[0] !== ACK) throw new Fault('refused', `command 0x${command[0].toString(16)}`);
      return this.expect(answerBytes, 'answer');
    }

    // SPI commands, each the bytes to send and how many to read after
    // them: the bytes read, one array for each. As many go at once as the
    // board's buffer holds.
    async transactions(commands) {
      return this.guard(async () => {
        const results = [];
        let index = 0;
        while (index < commands.length) {
          const group = [];
          let size = 0;
          while (index < commands.length) {
            const { send, read } = commands[index];
            // The chip's commands are split to the limits: a longer one is
            // the page's own fault.
            if (send.length > this.maxSend || read > this.maxRead) {
              throw new Error(`a command longer than the board takes (${send.length}, ${read})`);
            }
            const length = SPIOP_HEADER + send.length;
            if (group.length > 0 && size + length > this.buffer) break;
            group.push(commands[index]);
            size += length;
            index += 1;
          }
          const out = new Uint8Array(size);
          let at = 0;
          for (const { send, read } of group) {
            out.set([O_SPIOP, ...littleEndian(send.length, LENGTH_BYTES), ...littleEndian(read, LENGTH_BYTES)], at);
            out.set(send, at + SPIOP_HEADER);
            at += SPIOP_HEADER + send.length;
          }
          await this.writer.write(out);
          for (const { read } of group) {
            const ack = await this.expect(1, 'O_SPIOP');
            if (ack[0] !== ACK) throw new Fault('refused', 'O_SPIOP');
            results.push(await this.expect(read, 'O_SPIOP answer'));
          }
        }
        return results;
      }, 'transfer');
    }
  }

  return { Transport };
})();
if (typeof module !== 'undefined') module.exports = SerprogTransport;
