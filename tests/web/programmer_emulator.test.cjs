// The emulated programmers and chips built to WebAssembly, as a page's
// stand-in for navigator.usb and navigator.serial will call them: the same
// chip, as strict, behind the same CH341A and serprog.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { patternedSource } = require('./support.cjs');

const MIB = 1024 * 1024;
const reversed = (byte) => {
  let out = 0;
  for (let bit = 0; bit < 8; bit++) out |= ((byte >> bit) & 1) << (7 - bit);
  return out;
};

async function emulator(options, contents) {
  const module = await require(process.env.ROMSTRETCHER_PROGRAMMER_EMULATOR)();
  const optionsText = options.join('\n');
  const textSize = module.lengthBytesUTF8(optionsText) + 1;
  const text = module._malloc(textSize);
  module.stringToUTF8(optionsText, text, textSize);
  const data = module._malloc(contents.length);
  module.HEAPU8.set(contents, data);
  const status = module._emulator_start(text, data, contents.length);
  module._free(text);
  module._free(data);
  const call = (name, bytes, answer = 0) => {
    const buffer = module._malloc(Math.max(bytes.length, answer, 1));
    module.HEAPU8.set(bytes, buffer);
    const got = module[name](buffer, answer || bytes.length);
    const out = got > 0 ? Array.from(module.HEAPU8.subarray(buffer, buffer + got)) : [];
    module._free(buffer);
    return out;
  };
  return {
    status,
    error: () => module.UTF8ToString(module._emulator_error()),
    // One SPI command through the CH341A: chip select, then the stream,
    // every byte reversed both ways.
    ch341a(bytes) {
      call('_emulator_usb_out', [0xab, 0xb7, 0xb6, 0x20]);
      call('_emulator_usb_out', [0xa8, ...bytes.map(reversed)]);
      const answer = call('_emulator_usb_in', [], 32);
      call('_emulator_usb_out', [0xab, 0xb7, 0x20]);
      return answer.map(reversed);
    },
    // One O_SPIOP through serprog, its ACK first.
    serprog(bytes, receive) {
      const length = (n) => [n & 0xff, (n >> 8) & 0xff, n >> 16];
      call('_emulator_serial_write', [0x13, ...length(bytes.length), ...length(receive), ...bytes]);
      return call('_emulator_serial_read', [], receive + 1);
    },
    elapse: (microseconds) => module._emulator_elapse(microseconds),
    contents: () => module.HEAPU8.slice(module._emulator_contents(),
      module._emulator_contents() + module._emulator_size()),
  };
}

test('a CH341A finds the chip by its ID and reads it', async () => {
  const contents = patternedSource(16 * MIB);
  const chip = await emulator(['chip=W25Q128JV'], contents);
  assert.equal(chip.status, 0, chip.error());
  assert.deepEqual(chip.ch341a([0x9f, 0xff, 0xff, 0xff]).slice(1), [0xef, 0x40, 0x18]);
  const read = chip.ch341a([0x03, 0x12, 0x34, 0x56, ...new Array(16).fill(0xff)]).slice(4);
  assert.deepEqual(read, Array.from(contents.subarray(0x123456, 0x123466)));
});

test('serprog reads the size from SFDP, and the chip is as strict', async () => {
  const chip = await emulator(['chip=GD25Q128C'], new Uint8Array(16 * MIB).fill(0xff));
  assert.equal(chip.status, 0, chip.error());
  assert.deepEqual(chip.serprog([0x5a, 0, 0, 0x34, 0], 4), [0x06, 0xff, 0xff, 0xff, 0x07]);
  chip.serprog([0x02, 0, 0, 0, 0x00], 0);
  assert.equal(chip.contents()[0], 0xff, 'no program without write enable');
  chip.serprog([0x06], 0);
  chip.serprog([0x02, 0, 0, 0, 0x5a], 0);
  assert.deepEqual(chip.serprog([0x05], 1), [0x06, 0x03], 'busy, with write enable');
  assert.deepEqual(chip.serprog([0x03, 0, 0, 0], 1), [0x06, 0xff], 'a busy chip answers nothing else');
  chip.elapse(1000);
  assert.deepEqual(chip.serprog([0x05], 1), [0x06, 0x00]);
  assert.equal(chip.contents()[0], 0x5a);
});

test('a chip without power, and options that are wrong, are said', async () => {
  const chip = await emulator(['chip=MX25L3206E', 'fault=no-power'], new Uint8Array(4 * MIB));
  assert.equal(chip.status, 0, chip.error());
  assert.deepEqual(chip.ch341a([0x9f, 0xff, 0xff, 0xff]), [0xff, 0xff, 0xff, 0xff]);
  const wrong = await emulator(['chip=MX25L3206E'], new Uint8Array(16 * MIB));
  assert.equal(wrong.status, -1);
  assert.equal(wrong.error(), 'the contents are not the 4194304 bytes of a MX25L3206E');
  const unknown = await emulator(['chip=W25Q64JV'], new Uint8Array(16));
  assert.equal(unknown.error(), 'no part W25Q64JV');
});
