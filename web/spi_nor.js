// The SPI NOR flash commands that a swap needs, over either transport:
// the chip's ID and size, its status, reads, 64 KiB erases and 256-byte
// pages, each write polled until the chip is no longer busy. Reads and
// page programs are split to what the transport's board takes in one
// command (`transport.limits`).
// Uses: SwapFaults. Gives: SpiNor.
'use strict';
const SpiNor = (() => {
  const READ_ID = 0x9f;
  const READ_SFDP = 0x5a;
  const READ = 0x03;
  const WRITE_ENABLE = 0x06;
  const READ_STATUS = 0x05;
  const READ_STATUS2 = 0x35;
  const READ_STATUS3 = 0x15;
  const WRITE_STATUS = 0x01;
  const WRITE_STATUS2 = 0x31;
  const WRITE_STATUS3 = 0x11;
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
  // Status register 2's CMP (Winbond, GigaDevice): with BP clear, it
  // protects the whole array. Its other bits, QE among them, are kept.
  const COMPLEMENT_BIT = 0x40;
  // Status register 3's WPS (Winbond): the blocks' own locks, all set at
  // power-up, protect the array in place of BP.
  const BLOCK_LOCKS_BIT = 0x04;
  const PAGE_SIZE = 256;
  // Every part of this job erases 64 KiB blocks (0xD8), the largest.
  const BLOCK_SIZE = 64 * 1024;
  const READ_CHUNK = 4096;
  // Reads are handed to the transport this many bytes at a time.
  const READ_BATCH = 16 * READ_CHUNK;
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
  // several parts answer with one ID, all are named. `complement`: CMP in
  // status register 2 (read with 0x35, which a Macronix part takes as
  // another command, so only where the family has it); `blockLocks`: WPS
  // in status register 3.
  const FAMILIES = {
    'C2 20 16': { parts: 'Macronix MX25L3206E / MX25L3208E / MX25L3233F / MX25L3273E', shared: true },
    'EF 40 16': { parts: 'Winbond W25Q32BV / W25Q32FV / W25Q32JV', shared: true, complement: true, blockLocks: true },
    'C8 40 16': { parts: 'GigaDevice GD25Q32B / GD25Q32C', shared: true, complement: true },
    '1C 30 16': { parts: 'EON EN25Q32 / EN25Q32A / EN25Q32B', shared: true },
    'EF 40 18': { parts: 'Winbond W25Q128BV / W25Q128FV / W25Q128JV', shared: true, complement: true, blockLocks: true },
    'C2 20 18': { parts: 'Macronix MX25L12835F / MX25L12845E / MX25L12865E / MX25L12873F', shared: true },
    'C8 40 18': { parts: 'GigaDevice GD25Q127C / GD25Q128C', shared: true, complement: true },
    'EF 60 16': { parts: 'Winbond W25Q32FW / W25Q32DW', shared: true, complement: true, blockLocks: true },
  };
  // 1.8 V parts show in the ID's second byte, by maker.
  const LOW_VOLTAGE_TYPES = { 0xef: [0x60, 0x80, 0x50], 0xc2: [0x25], 0xc8: [0x60, 0x63, 0x67], 0x1c: [0x38] };
  // The ID's third byte as log2 of the size: 64 KiB to 64 MiB, the range
  // of 3- and 4-byte-address parts that use it so.
  const SMALLEST_CAPACITY = 0x10;
  const LARGEST_CAPACITY = 0x1a;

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
    // family, and whether it is a 1.8 V part, or no chip at all. Where the
    // ID's size and SFDP's disagree, neither is taken: `sizes` holds both.
    async identify() {
      const id = await this.readId();
      if (id.every((byte) => byte === 0xff)) return { id: idText(id), absent: 'ff' };
      if (id.every((byte) => byte === 0x00)) return { id: idText(id), absent: '00' };
      const family = FAMILIES[Array.from(id, hexByte).join(' ')] || null;
      const fromId = id[2] >= SMALLEST_CAPACITY && id[2] <= LARGEST_CAPACITY ? 2 ** id[2] : null;
      const sfdp = await this.sfdpSize();
      const lowVoltage = (LOW_VOLTAGE_TYPES[id[0]] || []).includes(id[1]);
      const identity = { id: idText(id), family, lowVoltage, size: sfdp ?? fromId, fromSfdp: Boolean(sfdp) };
      if (sfdp && fromId && sfdp !== fromId) {
        identity.size = null;
        identity.sizes = { fromId, sfdp };
      }
      return identity;
    }

    async status(opcode = READ_STATUS) {
      const answer = await this.command([opcode], STATUS_READS);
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
    // read, all at once; then status until the chip is done. Where
    // `checked`, the status after write enable comes too, and a chip that
    // did not set it is named: it took nothing.
    async write(send, timeoutMs, checked = false) {
      const enabled = checked ? [{ send: new Uint8Array([READ_STATUS]), read: 1 }] : [];
      const answers = await this.transport.transactions([
        { send: new Uint8Array([WRITE_ENABLE]), read: 0 },
        ...enabled,
        { send, read: 0 },
        { send: new Uint8Array([READ_STATUS]), read: STATUS_READS },
      ]);
      if (checked && (answers[1][0] & STATUS_WRITE_ENABLED) === 0) {
        throw new Fault('writeNotEnabled', `status 0x${hexByte(answers[1][0])} after write enable`);
      }
      return this.waitWhileBusy(timeoutMs, answers[answers.length - 1][STATUS_READS - 1]);
    }

    async read(address, length, onProgress = () => {}, cancelled = () => false) {
      const chunk = Math.min(READ_CHUNK, this.transport.limits.read);
      const bytes = new Uint8Array(length);
      for (let start = 0; start < length; start += READ_BATCH) {
        if (cancelled()) throw new Fault('cancelled', 'read');
        const commands = [];
        for (let at = start; at < Math.min(length, start + READ_BATCH); at += chunk) {
          commands.push({ send: new Uint8Array(addressed(READ, address + at)), read: Math.min(chunk, length - at) });
        }
        const answers = await this.transport.transactions(commands);
        answers.forEach((answer, i) => bytes.set(answer, start + i * chunk));
        onProgress(Math.min(length, start + READ_BATCH));
      }
      return bytes;
    }

    // Clears the block protection, keeping the register's other bits: the
    // status before, and whether it is clear now. On a family with CMP in
    // status register 2, and WPS in 3, those are cleared too, and said:
    // either protects the whole array with BP clear.
    async unprotect(family) {
      const before = await this.status();
      const result = { before, cleared: true };
      if ((before & PROTECTION_BITS) !== 0) {
        await this.write(new Uint8Array([WRITE_STATUS, before & ~PROTECTION_BITS & ~STATUS_WRITE_ENABLED & 0xff]),
          STATUS_TIMEOUT_MS, true);
        result.cleared = ((await this.status()) & BLOCK_PROTECT_BITS) === 0;
      }
      if (result.cleared && family?.complement) {
        result.complement = await this.clearBit(READ_STATUS2, WRITE_STATUS2, COMPLEMENT_BIT);
        result.cleared = !result.complement?.locked;
      }
      if (result.cleared && family?.blockLocks) {
        result.blockLocks = await this.clearBit(READ_STATUS3, WRITE_STATUS3, BLOCK_LOCKS_BIT);
        result.cleared = !result.blockLocks?.locked;
      }
      return result;
    }

    // One bit of a status register cleared, the others kept: null where it
    // was clear, else the register before and whether it stayed set.
    async clearBit(readOpcode, writeOpcode, bit) {
      const before = await this.status(readOpcode);
      if ((before & bit) === 0) return null;
      await this.write(new Uint8Array([writeOpcode, before & ~bit & 0xff]), STATUS_TIMEOUT_MS, true);
      return { before, locked: ((await this.status(readOpcode)) & bit) !== 0 };
    }

    async eraseBlock(address, checked = true) {
      return this.write(new Uint8Array(addressed(BLOCK_ERASE, address)), ERASE_TIMEOUT_MS, checked);
    }

    // A page, in as many programs as the board's limit needs: a part
    // takes any run of bytes inside a page.
    async programPage(address, data, checked = false) {
      const run = Math.min(data.length, this.transport.limits.writeData);
      for (let at = 0; at < data.length; at += run) {
        const piece = data.subarray(at, at + run);
        const send = new Uint8Array(ADDRESS_BYTES + 1 + piece.length);
        send.set(addressed(PAGE_PROGRAM, address + at));
        send.set(piece, ADDRESS_BYTES + 1);
        await this.write(send, PAGE_TIMEOUT_MS, checked && at === 0);
      }
    }
  }

  return { Chip, PAGE_SIZE, BLOCK_SIZE, BLOCK_PROTECT_BITS, hexByte };
})();
if (typeof module !== 'undefined') module.exports = SpiNor;
