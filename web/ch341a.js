// A CH341A in its SPI mode, over WebUSB. Each SPI command is one bulk OUT
// transfer: a packet that releases chip select, waits and asserts it, then
// the command's bytes in packets of 31, every byte bit-reversed, since the
// CH341A shifts least significant bit first. The device answers each such
// packet with one IN packet of the same count, and a transfer ends at a
// short packet, so each answer packet is an IN transfer of its own; many
// are kept in flight, as a USB host needs for speed.
// Uses: SwapFaults. Gives: Ch341aTransport.
'use strict';
const Ch341aTransport = (() => {
  const VENDOR_ID = 0x1a86;
  const PRODUCT_ID = 0x5512;
  const INTERFACE = 0;
  const CONFIGURATION = 1;
  // Endpoint 0x02 out and 0x82 in: WebUSB names both by their number.
  const ENDPOINT = 2;
  const PACKET_SIZE = 32;
  const STREAM_BYTES = PACKET_SIZE - 1;
  const SPI_STREAM = 0xa8;
  const PIN_STREAM = 0xab;
  const I2C_STREAM = 0xaa;
  const PIN_OUTPUT = 0x80;
  const PIN_DIRECTION = 0x40;
  const PIN_DELAY_US = 0xc0;
  const PIN_END = 0x20;
  // D0 is chip select, active low; D0-D5 are outputs.
  const SELECT_RELEASED = PIN_OUTPUT | 0x37;
  const SELECT_ASSERTED = PIN_OUTPUT | 0x36;
  const OUTPUTS = PIN_DIRECTION | 0x3f;
  // Chip select stays high this long between commands (tSHSL is at most
  // 100 ns on these parts; a microsecond is the shortest delay there is).
  const DESELECT_US = 1;
  // 0x60 | speed, then the end of the stream: the slowest of the SPI
  // clocks that flashrom uses, which every board runs.
  const SET_UP = [I2C_STREAM, 0x61, 0x00];
  // IN transfers queued at once: enough to keep the bus busy in each 1 ms
  // frame, as flashrom keeps them.
  const IN_FLIGHT = 32;
  // A transfer that has not ended by then never will: the device is gone
  // or wedged. Queued transfers wait their turn, so the limit counts from
  // the last one that moved, not from when each was queued.
  const TRANSFER_TIMEOUT_MS = 1000;

  const REVERSED = new Uint8Array(256);
  for (let byte = 0; byte < 256; byte += 1) {
    let out = 0;
    for (let bit = 0; bit < 8; bit += 1) out |= ((byte >> bit) & 1) << (7 - bit);
    REVERSED[byte] = out;
  }

  const { Fault } = SwapFaults;

  // Transfers under one watch: `stalled` rejects once none of them has
  // ended for TRANSFER_TIMEOUT_MS, counted again from each that ends.
  const watch = (what) => {
    let timer;
    let fail;
    const stalled = new Promise((resolve, reject) => { fail = reject; });
    const moved = () => {
      clearTimeout(timer);
      timer = setTimeout(() => fail(new Fault('timeout', what)), TRANSFER_TIMEOUT_MS);
    };
    // A stall noticed after the work is done is nobody's to hear.
    stalled.catch(() => {});
    moved();
    return { stalled, moved, end: () => clearTimeout(timer) };
  };

  const withTimeout = async (work, what) => {
    const watching = watch(what);
    try {
      return await Promise.race([work(watching.moved), watching.stalled]);
    } finally {
      watching.end();
    }
  };

  // One SPI command as its OUT transfer: the chip select packet, padded to
  // a whole packet so that the stream starts a packet of its own, then the
  // bytes, reversed.
  const commandTransfer = (bytes) => {
    const streams = Math.ceil(bytes.length / STREAM_BYTES);
    const out = new Uint8Array(PACKET_SIZE + bytes.length + streams);
    out.set([PIN_STREAM, SELECT_RELEASED, PIN_DELAY_US | DESELECT_US, SELECT_ASSERTED, PIN_END]);
    let at = PACKET_SIZE;
    for (let start = 0; start < bytes.length; start += STREAM_BYTES) {
      const end = Math.min(start + STREAM_BYTES, bytes.length);
      out[at] = SPI_STREAM;
      for (let i = start; i < end; i += 1) out[at + 1 + i - start] = REVERSED[bytes[i]];
      at += 1 + end - start;
    }
    return { out, packets: streams };
  };

  class Transport {
    constructor(device) {
      this.device = device;
      this.name = 'CH341A';
    }

    static async request(usb) {
      return usb.requestDevice({ filters: [{ vendorId: VENDOR_ID, productId: PRODUCT_ID }] });
    }

    // The device already allowed, for a page that connects to it again: a
    // CH341A has no serial number, so its IDs are all there is to know it
    // by.
    static async allowed(usb, before) {
      const devices = await usb.getDevices();
      return devices.find((device) => device === before) ||
        devices.find((device) => Transport.sameKind(device, before ?? device)) || null;
    }

    static sameKind(device, other) {
      return Boolean(device && other) && device.vendorId === VENDOR_ID && device.productId === PRODUCT_ID &&
        other.vendorId === VENDOR_ID && other.productId === PRODUCT_ID;
    }

    // The device of a connect or disconnect event.
    static deviceOf(event) {
      return event.device;
    }

    async open() {
      // Chromium treats any failure to open as the system keeping the
      // device from it, and a claim that fails as another driver or
      // program holding the interface; a device that is gone is neither.
      await this.guard(async () => {
        if (!this.device.opened) await this.device.open().catch((error) => this.refused('denied', error));
        if (this.device.configuration === null) await this.device.selectConfiguration(CONFIGURATION);
        await this.device.claimInterface(INTERFACE).catch((error) => this.refused('claimed', error));
        await this.send(new Uint8Array(SET_UP));
        await this.send(new Uint8Array([PIN_STREAM, SELECT_RELEASED, OUTPUTS, PIN_END]));
      }, 'open');
      this.limits = { read: Infinity, writeData: Infinity };
    }

    refused(kind, error) {
      if (error?.name === 'NotFoundError') throw error;
      throw new Fault(kind, `${error?.name}: ${error?.message}`);
    }

    async close() {
      try {
        await this.send(new Uint8Array([PIN_STREAM, SELECT_RELEASED, PIN_END]));
        await this.device.releaseInterface(INTERFACE);
        await this.device.close();
      } catch {
        // A device that is gone is closed.
      }
    }

    // A device that is gone rejects with NotFoundError, or is closed.
    guard(action, what) {
      return SwapFaults.guarded(action, what, (error) => error?.name === 'NotFoundError' || !this.device.opened);
    }

    // One OUT transfer; alone, under a watch of its own.
    async send(bytes, moved = null) {
      if (!moved) return withTimeout((tick) => this.send(bytes, tick), 'OUT');
      const result = await this.device.transferOut(ENDPOINT, bytes);
      moved();
      if (result.status !== 'ok' || result.bytesWritten !== bytes.length) {
        throw new Fault('failed', `OUT ${result.status}, ${result.bytesWritten} of ${bytes.length} bytes`);
      }
      return undefined;
    }

    async receive(length, moved) {
      const result = await this.device.transferIn(ENDPOINT, PACKET_SIZE);
      moved();
      if (result.status !== 'ok' || !result.data || result.data.byteLength !== length) {
        throw new Fault('failed', `IN ${result.status}, ${result.data?.byteLength} bytes, not ${length}`);
      }
      return new Uint8Array(result.data.buffer, result.data.byteOffset, length);
    }

    // SPI commands, each the bytes to send and how many to read after
    // them: the bytes read, one array for each. All OUT transfers are
    // queued at once (the bus holds them back while the device is full),
    // and IN_FLIGHT answers at a time.
    async transactions(commands) {
      return this.guard(() => withTimeout((moved) => this.exchange(commands, moved), 'transfer'), 'transfer');
    }

    async exchange(commands, moved) {
      const lengths = [];
      const sends = [];
      for (const { send, read } of commands) {
        const bytes = new Uint8Array(send.length + read);
        bytes.set(send);
        bytes.fill(0xff, send.length);
        const { out, packets } = commandTransfer(bytes);
        sends.push(this.send(out, moved));
        for (let i = 0; i < packets; i += 1) lengths.push(Math.min(STREAM_BYTES, bytes.length - i * STREAM_BYTES));
      }
      const answers = new Array(lengths.length);
      let next = 0;
      const lane = async () => {
        while (next < lengths.length) {
          const index = next;
          next += 1;
          answers[index] = await this.receive(lengths[index], moved);
        }
      };
      // A failed OUT is the first fault; the lanes' rejections that
      // follow from it are expected.
      const lanes = Array.from({ length: Math.min(IN_FLIGHT, lengths.length) }, lane);
      const settled = await Promise.allSettled([...sends, ...lanes]);
      const failed = settled.find((outcome) => outcome.status === 'rejected');
      if (failed) throw failed.reason;
      const results = [];
      let packet = 0;
      for (const { send, read } of commands) {
        const total = send.length + read;
        const bytes = new Uint8Array(total);
        for (let at = 0; at < total; at += STREAM_BYTES, packet += 1) bytes.set(answers[packet], at);
        for (let i = 0; i < total; i += 1) bytes[i] = REVERSED[bytes[i]];
        results.push(bytes.subarray(send.length));
      }
      return results;
    }
  }

  return { Transport, VENDOR_ID, PRODUCT_ID };
})();
if (typeof module !== 'undefined') module.exports = Ch341aTransport;
