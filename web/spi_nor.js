// The SPI NOR flash commands that a swap needs, over either transport:
// the chip's ID and size, its status, reads, 64 KiB erases and 256-byte
// pages, each write polled until the chip is no longer busy.
'use strict';
const SpiNor = (() => {
  const READ_ID = 0x9f;
  const READ_SFDP = 0x5a;
  const READ = 0x03;
  const WRITE_ENABLE = 0x06;
  const READ_STATUS = 0x05;
  const WRITE_STATUS = 0x01;
  const PAGE_PROGRAM = 0x02;
  const BLOCK_ERASE = 0xd8;
  const ID_BYTES = 3;
  const ADDRESS_BYTES = 3;
  const SFDP_DUMMY_BYTES = 1;
  const STATUS_BUSY = 0x01;
  const STATUS_WRITE_ENABLED = 0x02;
  // BP0-BP3 (BP3 is Macronix's; on Winbond and GigaDevice bit 5 is TB,
  // which protects nothing once the BP bits are clear) and SRP. Bit 6 is
  // kept: on Macronix it is quad enable, which a device may boot with.
  const PROTECTION_BITS = 0xbc;
  const BLOCK_PROTECT_BITS = 0x3c;
  const PAGE_SIZE = 256;
  // Every part of this job erases 64 KiB blocks (0xD8), the largest.
  const BLOCK_SIZE = 64 * 1024;
  const READ_CHUNK = 4096;
  // Reads are handed to the transport this many chunks at a time.
  const CHUNKS_PER_BATCH = 16;
  // The longest that the parts' datasheets give, with room: a page takes
  // at most 3 ms, a 64 KiB erase 2 s, a status write 15 ms (40 ms on
  // Macronix).
  const PAGE_TIMEOUT_MS = 1000;
  const ERASE_TIMEOUT_MS = 10000;
  const STATUS_TIMEOUT_MS = 1000;
  // A status read clocks the register out this many times; the last is
  // the freshest, and one command says whether the chip is still busy.
  const STATUS_READS = 8;

  // SFDP (JESD216): the header's signature, the first parameter header,
  // and the basic table's second word, which gives the density in bits.
  const SFDP_SIGNATURE = 0x50444653;
  const SFDP_HEADER_BYTES = 16;
  const SFDP_TABLE_POINTER = 12;
  const SFDP_DENSITY_WORD = 4;
  const DENSITY_IS_POWER = 0x80000000;

  // The IDs of this job's parts, as their makers' tables give them; where
  // several parts answer with one ID, all are named.
  const FAMILIES = {
    'C2 20 16': { parts: 'Macronix MX25L3206E / MX25L3208E / MX25L3233F / MX25L3273E', shared: true },
    'EF 40 16': { parts: 'Winbond W25Q32BV / W25Q32FV / W25Q32JV', shared: true },
    'C8 40 16': { parts: 'GigaDevice GD25Q32B / GD25Q32C', shared: true },
    '1C 30 16': { parts: 'EON EN25Q32 / EN25Q32A / EN25Q32B', shared: true },
    'EF 40 18': { parts: 'Winbond W25Q128BV / W25Q128FV / W25Q128JV', shared: true },
    'C2 20 18': { parts: 'Macronix MX25L12835F / MX25L12845E / MX25L12865E / MX25L12873F', shared: true },
    'C8 40 18': { parts: 'GigaDevice GD25Q127C / GD25Q128C', shared: true },
    'EF 60 16': { parts: 'Winbond W25Q32FW / W25Q32DW', shared: true },
  };
  // 1.8 V parts show in the ID's second byte, by maker.
  const LOW_VOLTAGE_TYPES = { 0xef: [0x60, 0x80, 0x50], 0xc2: [0x25], 0xc8: [0x60, 0x63, 0x67], 0x1c: [0x38] };
  const SMALLEST_CAPACITY = 0x10;
  const LARGEST_CAPACITY = 0x18;

  const { Fault } = SwapFaults;

  const hexByte = (byte) => byte.toString(16).toUpperCase().padStart(2, '0');
  // The ID as three bytes that stay on one line.
  const idText = (id) => Array.from(id, hexByte).join('\u00a0');
  const addressed = (opcode, address) => [opcode, (address >>> 16) & 0xff, (address >>> 8) & 0xff, address & 0xff];

  class Chip {
    constructor(transport) {
      this.transport = transport;
    }

    async command(send, read = 0) {
      const [answer] = await this.transport.transactions([{ send: new Uint8Array(send), read }]);
      return answer;
    }

    async readId() {
      return this.command([READ_ID], ID_BYTES);
    }

    // The size that SFDP gives, or null for a chip without it (or one that
    // answers no valid table).
    async sfdpSize() {
      const header = await this.command([...addressed(READ_SFDP, 0), 0], SFDP_HEADER_BYTES);
      const view = new DataView(header.buffer, header.byteOffset, header.length);
      if (view.getUint32(0, true) !== SFDP_SIGNATURE) return null;
      const pointer = view.getUint32(SFDP_TABLE_POINTER, true) & 0xffffff;
      const word = await this.command([...addressed(READ_SFDP, pointer + SFDP_DENSITY_WORD), 0], 4);
      const density = new DataView(word.buffer, word.byteOffset, 4).getUint32(0, true);
      const bits = density & DENSITY_IS_POWER ? 2 ** (density & 0x7fffffff) : density + 1;
      return bits >= 8 ? bits / 8 : null;
    }

    // Who the chip is: its ID, its size and where that came from, its
    // family, and whether it is a 1.8 V part, or no chip at all.
    async identify() {
      const id = await this.readId();
      if (id.every((byte) => byte === 0xff)) return { id: idText(id), absent: 'ff' };
      if (id.every((byte) => byte === 0x00)) return { id: idText(id), absent: '00' };
      const family = FAMILIES[Array.from(id, hexByte).join(' ')] || null;
      let size = null;
      let fromSfdp = false;
      const sfdp = await this.sfdpSize();
      if (sfdp) {
        size = sfdp;
        fromSfdp = true;
      } else if (id[2] >= SMALLEST_CAPACITY && id[2] <= LARGEST_CAPACITY) {
        size = 2 ** id[2];
      }
      const lowVoltage = (LOW_VOLTAGE_TYPES[id[0]] || []).includes(id[1]);
      return { id: idText(id), size, fromSfdp, family, lowVoltage };
    }

    async status() {
      const answer = await this.command([READ_STATUS], STATUS_READS);
      return answer[STATUS_READS - 1];
    }

    async waitWhileBusy(timeoutMs, first = null) {
      const deadline = performance.now() + timeoutMs;
      let status = first ?? await this.status();
      while (status & STATUS_BUSY) {
        if (performance.now() > deadline) throw new Fault('busy', `still busy after ${timeoutMs} ms`);
        status = await this.status();
      }
      return status;
    }

    // A write of any kind: write enable, the command, and a first status
    // read, all at once; then status until the chip is done.
    async write(send, timeoutMs) {
      const answers = await this.transport.transactions([
        { send: new Uint8Array([WRITE_ENABLE]), read: 0 },
        { send, read: 0 },
        { send: new Uint8Array([READ_STATUS]), read: STATUS_READS },
      ]);
      return this.waitWhileBusy(timeoutMs, answers[2][STATUS_READS - 1]);
    }

    async read(address, length, onProgress = () => {}, cancelled = () => false) {
      const bytes = new Uint8Array(length);
      for (let start = 0; start < length; start += READ_CHUNK * CHUNKS_PER_BATCH) {
        if (cancelled()) throw new Fault('cancelled', 'read');
        const commands = [];
        for (let at = start; at < Math.min(length, start + READ_CHUNK * CHUNKS_PER_BATCH); at += READ_CHUNK) {
          commands.push({ send: new Uint8Array(addressed(READ, address + at)), read: Math.min(READ_CHUNK, length - at) });
        }
        const answers = await this.transport.transactions(commands);
        answers.forEach((answer, i) => bytes.set(answer, start + i * READ_CHUNK));
        onProgress(Math.min(length, start + READ_CHUNK * CHUNKS_PER_BATCH));
      }
      return bytes;
    }

    // Clears the block protection, keeping the register's other bits: the
    // status before, and whether it is clear now.
    async unprotect() {
      const before = await this.status();
      if ((before & PROTECTION_BITS) === 0) return { before, cleared: true };
      await this.write(new Uint8Array([WRITE_STATUS, before & ~PROTECTION_BITS & ~STATUS_WRITE_ENABLED & 0xff]),
        STATUS_TIMEOUT_MS);
      const after = await this.status();
      return { before, cleared: (after & BLOCK_PROTECT_BITS) === 0 };
    }

    async eraseBlock(address) {
      return this.write(new Uint8Array(addressed(BLOCK_ERASE, address)), ERASE_TIMEOUT_MS);
    }

    async programPage(address, data) {
      const send = new Uint8Array(ADDRESS_BYTES + 1 + data.length);
      send.set(addressed(PAGE_PROGRAM, address));
      send.set(data, ADDRESS_BYTES + 1);
      return this.write(send, PAGE_TIMEOUT_MS);
    }
  }

  return { Chip, PAGE_SIZE, BLOCK_SIZE, BLOCK_PROTECT_BITS, hexByte };
})();
if (typeof module !== 'undefined') module.exports = SpiNor;
