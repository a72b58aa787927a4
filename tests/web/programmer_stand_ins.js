// Stand-ins for navigator.usb and navigator.serial, for the page's tests:
// a CH341A device and a serprog port whose transfers go to the bench's
// emulated programmers and chip, built to WebAssembly, inside the page. The
// link's time is counted by the bench's latency model
// (bench/programmer-emulator/README.md), and the chip's busy time runs on
// it and on the page's own time between transfers.
//
// Loaded before the page, as a plain script, after the emulator's module;
// under node it is required.
'use strict';
(() => {
  // USB at full speed: 1 ms frames of 33 bulk transactions of 32 bytes,
  // an answer in the frame after its command.
  const FRAME_US = 1000;
  const USB_TRANSACTIONS_PER_FRAME = Math.floor(1500 / (32 + 13));
  const USB_PACKET = 32;
  // A USB CDC board: 19 packets of 64 bytes a frame, a frame for each turn.
  const SERIAL_FRAME_BYTES = 19 * 64;
  const SCRATCH_BYTES = 1 << 20;

  const nextTurn = (() => {
    if (typeof setImmediate === 'function') return setImmediate;
    const channel = new MessageChannel();
    const waiting = [];
    channel.port1.onmessage = () => waiting.shift()();
    return (callback) => {
      waiting.push(callback);
      channel.port2.postMessage(null);
    };
  })();

  const lost = (name) => new DOMException('The device was disconnected.', name);

  // One bench: a chip behind both programmers, one at a time.
  async function createBench(createModule) {
    const module = await createModule();
    const scratch = module._malloc(SCRATCH_BYTES);
    const figures = { transfers: 0, roundTrips: 0, bytesOut: 0, bytesIn: 0, linkUs: 0, hostUs: 0 };
    let unplugAfter = Infinity;
    let unplugged = false;
    let frozen = false;
    let generation = 0;
    let lastCall = null;
    const onUnplug = [];

    const elapse = (microseconds) => {
      if (!frozen) module._emulator_elapse(Math.round(microseconds));
    };
    // The page's own time since the bench last answered.
    const hostTime = () => {
      const now = performance.now();
      if (lastCall !== null) {
        const us = (now - lastCall) * 1000;
        figures.hostUs += us;
        elapse(us);
      }
    };
    const answered = () => { lastCall = performance.now(); };
    const checkPlug = (bytes) => {
      if (!unplugged && figures.bytesOut + figures.bytesIn + bytes > unplugAfter) {
        unplugged = true;
        for (const callback of onUnplug) callback();
      }
      return !unplugged;
    };

    let lastOptions = [];
    const start = (options, contents) => {
      lastOptions = options;
      const text = options.join('\n');
      const size = module.lengthBytesUTF8(text) + 1;
      const textAt = module._malloc(size);
      module.stringToUTF8(text, textAt, size);
      const data = module._malloc(contents.length);
      module.HEAPU8.set(contents, data);
      const status = module._emulator_start(textAt, data, contents.length);
      module._free(textAt);
      module._free(data);
      if (status !== 0) throw new Error(module.UTF8ToString(module._emulator_error()));
    };

    const send = (name, bytes) => {
      for (let at = 0; at < bytes.length; at += SCRATCH_BYTES) {
        const piece = bytes.subarray(at, at + SCRATCH_BYTES);
        module.HEAPU8.set(piece, scratch);
        module[name](scratch, piece.length);
      }
    };

    // The CH341A: transfers wait until the host yields, then move as the
    // bus would in as many frames as they need.
    const usbDevice = () => {
      const pending = [];
      let scheduled = false;
      const device = {
        vendorId: 0x1a86, productId: 0x5512, productName: 'USB UART-LPT (emulated)',
        opened: false, configuration: null,
        async open() {
          if (unplugged) throw lost('NotFoundError');
          device.opened = true;
        },
        async close() { device.opened = false; },
        async selectConfiguration() { device.configuration = { configurationValue: 1 }; },
        async claimInterface() {},
        async releaseInterface() {},
        transferOut(endpoint, data) {
          const bytes = new Uint8Array(data.buffer ? data.buffer.slice(data.byteOffset, data.byteOffset + data.byteLength) : data);
          return submit({ out: bytes });
        },
        transferIn(endpoint, length) { return submit({ length }); },
      };
      const submit = (transfer) => new Promise((resolve, reject) => {
        if (unplugged || !device.opened) {
          reject(lost('NotFoundError'));
          return;
        }
        Object.assign(transfer, { resolve, reject });
        pending.push(transfer);
        if (!scheduled) {
          scheduled = true;
          nextTurn(flush);
        }
      });
      const flush = () => {
        scheduled = false;
        hostTime();
        let transactions = 0;
        let gotAnswers = false;
        let completed = 0;
        for (let i = 0; i < pending.length;) {
          const transfer = pending[i];
          const size = transfer.out ? transfer.out.length : USB_PACKET;
          if (!checkPlug(size)) {
            transfer.reject(lost('NotFoundError'));
            pending.splice(i, 1);
            continue;
          }
          if (transfer.out) {
            send('_emulator_usb_out', transfer.out);
            figures.bytesOut += transfer.out.length;
            transactions += Math.max(1, Math.ceil(transfer.out.length / USB_PACKET));
            transfer.resolve({ status: 'ok', bytesWritten: transfer.out.length });
          } else {
            const got = module._emulator_usb_in(scratch, transfer.length);
            if (got < 0) {
              i += 1;
              continue;
            }
            const packet = module.HEAPU8.slice(scratch, scratch + got);
            figures.bytesIn += got;
            transactions += 1;
            gotAnswers = true;
            transfer.resolve({ status: 'ok', data: new DataView(packet.buffer) });
          }
          completed += 1;
          pending.splice(i, 1);
        }
        if (transactions > 0) {
          const frames = Math.max(1, Math.ceil(transactions / USB_TRANSACTIONS_PER_FRAME));
          figures.linkUs += frames * FRAME_US;
          elapse(frames * FRAME_US);
          figures.transfers += completed;
          if (gotAnswers) figures.roundTrips += 1;
        }
        answered();
      };
      onUnplug.push(() => {
        device.opened = false;
        for (const transfer of pending.splice(0)) transfer.reject(lost('NotFoundError'));
      });
      return device;
    };

    // The serprog board: every write is taken at once, and what it
    // answers is there to read.
    const serialPort = () => {
      let controller = null;
      let open = false;
      let lastAnswered = false;
      const port = {
        readable: null,
        writable: null,
        getInfo: () => ({ usbVendorId: 0x2e8a, usbProductId: 0x000a }),
        async open() {
          if (unplugged) throw lost('NetworkError');
          if (open) throw new DOMException('The port is already open.', 'InvalidStateError');
          open = true;
          port.readable = new ReadableStream({ start: (c) => { controller = c; } });
          port.writable = new WritableStream({
            write(chunk) {
              if (unplugged) throw lost('NetworkError');
              hostTime();
              const bytes = new Uint8Array(chunk);
              if (!checkPlug(bytes.length)) throw lost('NetworkError');
              send('_emulator_serial_write', bytes);
              figures.bytesOut += bytes.length;
              figures.transfers += 1;
              if (lastAnswered) figures.roundTrips += 1;
              let answer = 0;
              for (;;) {
                const got = module._emulator_serial_read(scratch, SCRATCH_BYTES);
                if (got === 0) break;
                controller.enqueue(module.HEAPU8.slice(scratch, scratch + got));
                answer += got;
              }
              const link = (lastAnswered ? FRAME_US : 0) + ((bytes.length + answer) * FRAME_US) / SERIAL_FRAME_BYTES;
              figures.linkUs += link;
              elapse(link);
              lastAnswered = answer > 0;
              if (answer > 0) {
                figures.transfers += 1;
                figures.bytesIn += answer;
              }
              answered();
            },
          });
        },
        async close() {
          open = false;
          port.readable = null;
          port.writable = null;
        },
      };
      onUnplug.push(() => {
        if (controller) controller.error(lost('NetworkError'));
      });
      return port;
    };

    return {
      start,
      figures,
      usbDevice,
      serialPort,
      // The chip's contents as they are now.
      contents: () => module.HEAPU8.slice(module._emulator_contents(), module._emulator_contents() + module._emulator_size()),
      unplugAfter: (bytes) => { unplugAfter = figures.bytesOut + figures.bytesIn + bytes; },
      // The programmer plugged in again: a serial board is then another
      // port.
      // A power cycle of the programmer, and of the chip on its clip: the
      // chip keeps its contents and nothing else.
      replug: () => {
        start(lastOptions, module.HEAPU8.slice(module._emulator_contents(),
          module._emulator_contents() + module._emulator_size()));
        unplugged = false;
        unplugAfter = Infinity;
        generation += 1;
      },
      generation: () => generation,
      // The chip's clock stops: a write that starts never ends over
      // serprog. (The CH341A's own delays, a microsecond a command, still
      // pass.)
      freezeTime: () => { frozen = true; },
      resetFigures: () => {
        for (const key of Object.keys(figures)) figures[key] = 0;
        lastCall = null;
      },
    };
  }

  // navigator.usb and navigator.serial as a page sees them, each with
  // one device, chosen at once, on the bench that `ready` gives.
  const install = (target, ready) => {
    let device = null;
    let port = null;
    let portGeneration = -1;
    const usbDevice = async () => (device ??= (await ready).usbDevice());
    const serialPort = async () => {
      const bench = await ready;
      if (portGeneration !== bench.generation()) {
        port = bench.serialPort();
        portGeneration = bench.generation();
      }
      return port;
    };
    const usb = { requestDevice: usbDevice, getDevices: async () => [await usbDevice()], addEventListener() {} };
    const serial = { requestPort: serialPort, getPorts: async () => [await serialPort()], addEventListener() {} };
    Object.defineProperty(target, 'usb', { value: usb, configurable: true });
    Object.defineProperty(target, 'serial', { value: serial, configurable: true });
  };

  const standIns = { createBench, install };
  if (typeof module !== 'undefined') module.exports = standIns;
  else globalThis.programmerStandIns = standIns;
})();
