// A serprog programmer (an RP2040, STM32 or Arduino board) over Web
// Serial. Every SPI command is an O_SPIOP: the lengths to send and to
// read, then the bytes; the board answers ACK and the bytes read. Several
// commands go in one write, as far as the board's buffer holds them, and
// their answers are read after: each turn of the link costs a USB frame.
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
  // A USB CDC board ignores the rate; a UART bridge needs one it runs.
  const BAUD_RATE = 115200;
  const SYNC_TRIES = 8;
  const SYNC_WAIT_MS = 250;
  // A board that has not answered by then never will.
  const ANSWER_TIMEOUT_MS = 2000;
  // A length of 0 means that the board sets no limit; the page then keeps
  // to what every board takes.
  const DEFAULT_MAX_LENGTH = 4096;
  // flashrom's own assumption for a board that does not say.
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
      const ids = (port) => JSON.stringify(port?.getInfo?.() ?? {});
      return ports.find((port) => port === before) || ports.find((port) => ids(port) === ids(before)) || null;
    }

    async open() {
      await this.guard(async () => {
        await this.port.open({ baudRate: BAUD_RATE });
        this.reader = this.port.readable.getReader();
        this.writer = this.port.writable.getWriter();
        await this.synchronize();
        await this.query([Q_IFACE], 2).then((answer) => {
          if (numberOf(Array.from(answer)) !== INTERFACE_VERSION) throw new Fault('failed', 'not serprog 1');
        });
        const map = await this.query([Q_CMDMAP], COMMAND_MAP_BYTES);
        const has = (command) => (map[command >> 3] & (1 << (command & 7))) !== 0;
        if (!has(O_SPIOP)) throw new Fault('failed', 'no O_SPIOP');
        if (has(Q_BUSTYPE) && ((await this.query([Q_BUSTYPE], 1))[0] & BUS_SPI) === 0) {
          throw new Fault('failed', 'no SPI bus');
        }
        if (has(S_BUSTYPE)) await this.query([S_BUSTYPE, BUS_SPI], 0);
        const length = async (command) => (has(command) ? numberOf(Array.from(await this.query([command], 3))) : 0);
        this.maxSend = (await length(Q_WRNMAXLEN)) || DEFAULT_MAX_LENGTH;
        this.maxRead = (await length(Q_RDNMAXLEN)) || DEFAULT_MAX_LENGTH;
        this.buffer = has(Q_SERBUF) ? numberOf(Array.from(await this.query([Q_SERBUF], 2))) : DEFAULT_SERIAL_BUFFER;
      }, 'open');
    }

    async close() {
      try {
        this.reader?.releaseLock();
        this.writer?.releaseLock();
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
    // earlier client left unread, puts both ends in step.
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
            return;
          }
          previous = byte[0];
        }
      }
      throw new Fault('failed', 'no answer to SYNCNOP');
    }

    async query(command, answerBytes) {
      await this.writer.write(new Uint8Array(command));
      const ack = await this.expect(1, `command 0x${command[0].toString(16)}`);
      if (ack[0] !== ACK) throw new Fault('failed', `command 0x${command[0].toString(16)} refused`);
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
            if (send.length > this.maxSend || read > this.maxRead) {
              throw new Fault('failed', `a command longer than the board takes (${send.length}, ${read})`);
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
            if (ack[0] !== ACK) throw new Fault('failed', 'O_SPIOP refused');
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
