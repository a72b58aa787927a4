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
  // Chromium hands a serial port's bytes over in reads of at most its
  // buffer, 255 bytes unless the page asks for more.
  const SERIAL_READ_BYTES = 255;
  const SCRATCH_BYTES = 1 << 20;
  // A CH341A at a real pace: the packets it works through before it stops
  // taking more, and how often the stand-in looks at the clock.
  const CH341A_BUFFERED_PACKETS = 2;
  const PACE_TICK_MS = 1;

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
  // Errors as Chromium gives them for a device that the system keeps from
  // the browser, an interface that another driver holds, and a port that
  // cannot be opened.
  const REFUSALS = {
    usbOpen: () => new DOMException('Access denied.', 'SecurityError'),
    claim: () => new DOMException('Unable to claim interface.', 'NetworkError'),
    serialOpen: () => new DOMException('Failed to open serial port.', 'NetworkError'),
  };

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
    const onReplug = [];
    // What the next opening refuses, by REFUSALS' names; 'silent' is a
    // port whose board runs other firmware and never answers.
    const refusing = new Set();
    let serialChunk = SERIAL_READ_BYTES;
    // The serial board's USB IDs: an RP2040's own USB, unless a test puts
    // it behind a UART bridge.
    let serialIds = { usbVendorId: 0x2e8a, usbProductId: 0x000a };
    // Microseconds a CH341A packet takes on real hardware; 0: the bus's
    // own pace, counted but not waited for.
    let paceUs = 0;
    // CH341A faults: IN packets to come short by a byte, and a device
    // that takes transfers and never ends them.
    let shortPackets = 0;
    let wedged = false;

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
    const unplug = () => {
      if (unplugged) return;
      unplugged = true;
      for (const callback of onUnplug.splice(0)) callback();
    };
    const checkPlug = (bytes) => {
      if (!unplugged && figures.bytesOut + figures.bytesIn + bytes > unplugAfter) unplug();
      return !unplugged;
    };
    const refused = (name) => {
      if (!refusing.has(name)) return null;
      return REFUSALS[name]();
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
    // bus would in as many frames as they need; at a real pace, packets
    // are worked through one by one on the clock, and an OUT transfer
    // waits while the device's little buffer is full.
    const usbDevice = () => {
      const pending = [];
      let scheduled = false;
      let gone = false;
      const device = {
        vendorId: 0x1a86, productId: 0x5512, productName: 'USB UART-LPT (emulated)',
        opened: false, configuration: null,
        async open() {
          if (gone) throw lost('NotFoundError');
          const refusal = refused('usbOpen');
          if (refusal) throw refusal;
          device.opened = true;
        },
        async close() { device.opened = false; },
        async selectConfiguration() {
          if (gone) throw lost('NotFoundError');
          device.configuration = { configurationValue: 1 };
        },
        async claimInterface() {
          if (gone) throw lost('NotFoundError');
          const refusal = refused('claim');
          if (refusal) throw refusal;
        },
        async releaseInterface() {},
        transferOut(endpoint, data) {
          const bytes = new Uint8Array(data.buffer ? data.buffer.slice(data.byteOffset, data.byteOffset + data.byteLength) : data);
          return submit({ out: bytes });
        },
        transferIn(endpoint, length) { return submit({ length }); },
      };
      const submit = (transfer) => new Promise((resolve, reject) => {
        if (gone || !device.opened) {
          reject(lost('NotFoundError'));
          return;
        }
        Object.assign(transfer, { resolve, reject });
        pending.push(transfer);
        if (!scheduled) {
          scheduled = true;
          if (paceUs > 0) setTimeout(pacedFlush, PACE_TICK_MS);
          else nextTurn(flush);
        }
      });
      const takeOut = (transfer) => {
        send('_emulator_usb_out', transfer.out);
        figures.bytesOut += transfer.out.length;
        transfer.resolve({ status: 'ok', bytesWritten: transfer.out.length });
      };
      const takeIn = (transfer) => {
        const got = module._emulator_usb_in(scratch, transfer.length);
        if (got < 0) return false;
        const kept = shortPackets > 0 && got > 1 ? got - 1 : got;
        if (kept < got) shortPackets -= 1;
        // The packet's bytes in a buffer of a whole packet, as a host's
        // may be: only the view's length tells a short packet.
        const packet = new Uint8Array(USB_PACKET);
        packet.set(module.HEAPU8.subarray(scratch, scratch + kept));
        figures.bytesIn += got;
        transfer.resolve({ status: 'ok', data: new DataView(packet.buffer, 0, kept) });
        return true;
      };
      const flush = () => {
        scheduled = false;
        if (wedged) return;
        hostTime();
        let transactions = 0;
        let gotAnswers = false;
        let completed = 0;
        for (let i = 0; i < pending.length;) {
          const transfer = pending[i];
          const size = transfer.out ? transfer.out.length : USB_PACKET;
          if (!checkPlug(size)) return;
          if (transfer.out) {
            takeOut(transfer);
            transactions += Math.max(1, Math.ceil(transfer.out.length / USB_PACKET));
          } else {
            if (!takeIn(transfer)) {
              i += 1;
              continue;
            }
            transactions += 1;
            gotAnswers = true;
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
      // At a real pace: the packets that the clock allows since the last
      // look, in order; OUT packets only while fewer than the device's
      // buffer of answers wait to be read.
      let budget = 0;
      let lastLook = null;
      let waitingAnswers = 0;
      const pacedFlush = () => {
        scheduled = false;
        const now = performance.now();
        hostTime();
        if (lastLook !== null) budget += ((now - lastLook) * 1000) / paceUs;
        lastLook = now;
        let moved = true;
        while (moved && pending.length > 0) {
          moved = false;
          const inAt = pending.findIndex((transfer) => !transfer.out);
          if (inAt >= 0 && waitingAnswers > 0 && takeIn(pending[inAt])) {
            pending.splice(inAt, 1);
            waitingAnswers -= 1;
            figures.transfers += 1;
            moved = true;
            continue;
          }
          const outAt = pending.findIndex((transfer) => transfer.out);
          if (outAt >= 0 && budget >= 1 && waitingAnswers < CH341A_BUFFERED_PACKETS) {
            const transfer = pending[outAt];
            if (!checkPlug(transfer.out.length)) return;
            const packets = Math.max(1, Math.ceil(transfer.out.length / USB_PACKET));
            const answersBefore = module._emulator_usb_answers();
            takeOut(transfer);
            waitingAnswers += module._emulator_usb_answers() - answersBefore;
            pending.splice(outAt, 1);
            budget -= packets;
            figures.transfers += 1;
            moved = true;
          }
        }
        figures.linkUs += (performance.now() - now) * 1000;
        answered();
        if (pending.length > 0 && !gone) {
          scheduled = true;
          setTimeout(pacedFlush, PACE_TICK_MS);
        } else {
          lastLook = null;
          budget = 0;
        }
      };
      onUnplug.push(() => {
        gone = true;
        device.opened = false;
        for (const transfer of pending.splice(0)) transfer.reject(lost('NotFoundError'));
      });
      return device;
    };

    // The serprog board: every write is taken at once, and what it
    // answers is there to read, in the pieces that Chromium reads.
    const serialPort = () => {
      let controller = null;
      let open = false;
      let lastAnswered = false;
      let gone = false;
      const port = new EventTarget();
      Object.assign(port, {
        readable: null,
        writable: null,
        getInfo: () => ({ ...serialIds }),
        async open() {
          if (gone) throw lost('NetworkError');
          if (open) throw new DOMException('The port is already open.', 'InvalidStateError');
          const refusal = refused('serialOpen');
          if (refusal) throw refusal;
          open = true;
          port.readable = new ReadableStream({ start: (c) => { controller = c; } });
          port.writable = new WritableStream({
            write(chunk) {
              if (gone) throw lost('NetworkError');
              hostTime();
              const bytes = new Uint8Array(chunk);
              if (!checkPlug(bytes.length)) throw lost('NetworkError');
              if (refusing.has('silent')) return;
              send('_emulator_serial_write', bytes);
              figures.bytesOut += bytes.length;
              figures.transfers += 1;
              if (lastAnswered) figures.roundTrips += 1;
              let answer = 0;
              for (;;) {
                const got = module._emulator_serial_read(scratch, serialChunk);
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
      });
      onUnplug.push(() => {
        gone = true;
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
      // The programmer pulled out now: its device or port is dead for
      // good, and the browser says that it went.
      unplug,
      // Plugged in again, with the chip on its clip powered off and on: the
      // chip keeps its contents and nothing else, and the programmer is a
      // new device or port, of the same IDs, that the browser announces.
      replug: (options = lastOptions, contents = null) => {
        unplug();
        start(options, contents ?? module.HEAPU8.slice(module._emulator_contents(),
          module._emulator_contents() + module._emulator_size()));
        unplugged = false;
        unplugAfter = Infinity;
        generation += 1;
        for (const callback of onReplug) callback();
      },
      onUnplug: (callback) => onUnplug.push(callback),
      onReplug: (callback) => onReplug.push(callback),
      generation: () => generation,
      // The next openings refuse, as REFUSALS names them, until cleared.
      refuse: (...names) => { refusing.clear(); for (const name of names) refusing.add(name); },
      // The serial answers in pieces of this many bytes at most.
      chunkSerial: (bytes) => { serialChunk = bytes; },
      // The next `count` IN packets of the CH341A come a byte short.
      shortIn: (count) => { shortPackets = count; },
      // The CH341A takes transfers from now on and never ends them.
      wedge: () => { wedged = true; },
      status1: () => module._emulator_status1(),
      // The serial board seen through a UART bridge of these USB IDs.
      bridge: (usbVendorId, usbProductId) => { serialIds = { usbVendorId, usbProductId }; },
      // A CH341A that takes this many microseconds a packet, in real time.
      pace: (microseconds) => { paceUs = microseconds; },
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
  // one device, chosen at once, on the bench that `ready` gives: a device
  // unplugged fires `disconnect`, and plugged in again it is a new object
  // that fires `connect`.
  const install = (target, ready) => {
    const usb = new EventTarget();
    const serial = new EventTarget();
    let device = null;
    let port = null;
    let generation = -1;
    let watching = false;
    const current = async () => {
      const bench = await ready;
      if (!watching) {
        watching = true;
        bench.onReplug(() => {
          generation = -1;
          fresh(bench);
          announce('connect');
          watchUnplug(bench);
        });
        watchUnplug(bench);
      }
      fresh(bench);
      return bench;
    };
    const fresh = (bench) => {
      if (generation === bench.generation()) return;
      generation = bench.generation();
      device = bench.usbDevice();
      port = bench.serialPort();
    };
    const announce = (type) => {
      const usbEvent = new Event(type);
      usbEvent.device = device;
      usb.dispatchEvent(usbEvent);
      // A port's event reaches its own listeners, then navigator.serial's,
      // with the port as its target.
      port.dispatchEvent(new Event(type));
      const serialEvent = new Event(type);
      Object.defineProperty(serialEvent, 'target', { value: port });
      serial.dispatchEvent(serialEvent);
    };
    const watchUnplug = (bench) => bench.onUnplug(() => announce('disconnect'));
    usb.requestDevice = async () => { await current(); return device; };
    usb.getDevices = async () => { await current(); return [device]; };
    serial.requestPort = async () => { await current(); return port; };
    serial.getPorts = async () => { await current(); return [port]; };
    Object.defineProperty(target, 'usb', { value: usb, configurable: true });
    Object.defineProperty(target, 'serial', { value: serial, configurable: true });
  };

  const standIns = { createBench, install };
  if (typeof module !== 'undefined') module.exports = standIns;
  else globalThis.programmerStandIns = standIns;
})();
