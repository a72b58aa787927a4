// A CH341A on the USB bus, for a client that uses libusb: this library,
// preloaded (LD_PRELOAD), stands in for the libusb calls that flashrom's
// ch341a_spi driver makes, and answers them from the emulated programmer
// and chip. It is told what to be by PROGRAMMER_EMULATOR_* variables, one
// for each of the emulator's options (PROGRAMMER_EMULATOR_CHIP for chip=,
// PROGRAMMER_EMULATOR_UNPLUG_AFTER for unplug-after=).
//
// Transfers complete only inside the event calls, as libusb's do, and the
// time they take is counted by a latency model: a full-speed device's
// 1 ms frames, described in README.md.
#include <libusb.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "bench.h"
#include "ch341a.h"
#include "spi_flash.h"

// libusb.h only declares these three types. Defining them here allows one object of each, whose
// address serves the client as its context, device or handle; the member is not read.
struct libusb_context {
    int unused;
};
struct libusb_device {
    int unused;
};
struct libusb_device_handle {
    int unused;
};

namespace {

using namespace emulator;

// USB 2.0 at full speed: a 1 ms frame holds 1500 bytes of bus time, and a
// bulk transaction costs its payload and 13 bytes of tokens, handshake and
// gaps. An answer reaches the host in the frame after its command.
constexpr std::uint64_t FRAME_MICROSECONDS = 1000;
constexpr std::uint64_t FRAME_BYTES = 1500;
constexpr std::uint64_t TRANSACTION_OVERHEAD = 13;
// 1500 / (32 + 13) = 33 whole packets a frame; the remainder is dropped.
constexpr std::uint64_t TRANSACTIONS_PER_FRAME =
    FRAME_BYTES / (Ch341a::PACKET_SIZE + TRANSACTION_OVERHEAD);

// Binary-coded decimal, as bcdDevice holds it: release 3.04.
constexpr std::uint16_t DEVICE_RELEASE = 0x0304;
constexpr std::uint8_t BUS_NUMBER = 1;
constexpr std::uint8_t DEVICE_ADDRESS = 5;

// Goes to stderr, apart from what the client prints on its standard output.
void say(const std::string& text)
{
    std::fprintf(stderr, "ch341a emulator: %s\n", text.c_str());
}

// The one emulated programmer with its chip, behind the libusb functions below. start must succeed
// before events are handled; submit and cancel only change queues, and handle_events moves the
// data, advances the time and calls back. Nothing is locked, so calls must not overlap between
// threads.
class Emulation {
public:
    bool start();
    void finish();
    bool unplugged() const { return unplugged_; }
    int submit(libusb_transfer* transfer);
    int cancel(libusb_transfer* transfer);
    void handle_events(const timeval* wait);
    int bulk(unsigned char endpoint, unsigned char* data, int length, int* transferred,
             unsigned int timeout);

private:
    void enter();
    void leave();
    void pass_link_time(std::uint64_t microseconds);
    std::size_t take_out(libusb_transfer* transfer);
    // Fills an IN transfer from the answers waiting; the packets it took.
    std::size_t fill_in(libusb_transfer* transfer, bool& complete);
    bool check_plug(std::uint64_t next_bytes);

    Options options_;
    // device_ keeps a reference to the flash, so flash_ is declared first and thus destroyed last.
    std::unique_ptr<SpiFlash> flash_;
    std::unique_ptr<Ch341a> device_;
    // Submitted and not yet ended, oldest first. The transfers belong to the client, which must
    // keep them alive until they end.
    std::deque<libusb_transfer*> pending_;
    // Taken out of pending_ by cancel, and waiting for the next handle_events to call them back.
    std::vector<libusb_transfer*> cancelled_;
    LinkFigures figures_;
    bool started_ = false;
    bool finished_ = false;
    // Stays true once set: the programmer does not come back in this process.
    bool unplugged_ = false;
    // When the client last got control back; enter measures the host's time from here.
    std::chrono::steady_clock::time_point left_;
};

Emulation emulation;
libusb_context the_context;
libusb_device the_device;
libusb_device_handle the_handle;

void finish_at_exit()
{
    emulation.finish();
}

// Calling it again after a success changes nothing, so a second libusb_init keeps the same chip
// and figures. After a failure started_ is still false, and the next call tries again.
bool Emulation::start()
{
    if (started_)
        return true;
    std::string error = set_options_from_environment(options_);
    std::vector<std::uint8_t> contents;
    // Only with valid options: load_chip needs the part that they name.
    if (error.empty())
        error = load_chip(options_, contents);
    if (!error.empty()) {
        say(error);
        return false;
    }
    flash_ = std::make_unique<SpiFlash>(*options_.part, std::move(contents), options_.wiring,
                                        options_.status1, options_.status2);
    device_ = std::make_unique<Ch341a>(*flash_, options_.bit_order);
    started_ = true;
    // Registered after emulation was constructed, so at exit it runs before the destructor, while
    // flash_ still exists. It covers a client that exits without closing the device.
    std::atexit(finish_at_exit);
    // Without this the first enter would count from the clock's epoch as host time.
    left_ = std::chrono::steady_clock::now();
    return true;
}

// The chip's contents go back to its file once, when the client lets go.
void Emulation::finish()
{
    // libusb_close, libusb_exit and the exit handler all come here; the first after a successful
    // start does the work.
    if (!started_ || finished_)
        return;
    // Set before the saving, so a save that fails is reported once and not tried again.
    finished_ = true;
    std::string error = save_chip(options_, flash_->contents());
    // The figures are written only when the chip's contents were saved.
    if (error.empty())
        error = write_figures(options_, figures_, flash_->busy_polls(), "ch341a");
    if (!error.empty())
        say(error);
}

// The host's own time between calls passes for the chip too.
void Emulation::enter()
{
    const auto now = std::chrono::steady_clock::now();
    const auto host = std::chrono::duration_cast<std::chrono::microseconds>(now - left_).count();
    figures_.host_microseconds += static_cast<std::uint64_t>(host);
    flash_->elapse(static_cast<std::uint64_t>(host));
}

void Emulation::leave()
{
    left_ = std::chrono::steady_clock::now();
}

// Adds modelled time without sleeping: a transfer of 2000 modelled microseconds moves the chip's
// clock by that much, however short the real run.
void Emulation::pass_link_time(std::uint64_t microseconds)
{
    figures_.link_microseconds += microseconds;
    flash_->elapse(microseconds);
}

// Tests the next transfer by its full length before any of it moves. With unplug_after = 100 and
// 90 bytes passed, a transfer of 10 still goes through, while one of 11 unplugs the programmer and
// none of its bytes cross. An IN transfer counts the length it asks for, even if its answer would
// be shorter.
bool Emulation::check_plug(std::uint64_t next_bytes)
{
    if (options_.unplug_after != 0 &&
        figures_.bytes_out + figures_.bytes_in + next_bytes > options_.unplug_after)
        unplugged_ = true;
    return !unplugged_;
}

// Only queues the transfer; its data moves in handle_events.
int Emulation::submit(libusb_transfer* transfer)
{
    if (unplugged_)
        return LIBUSB_ERROR_NO_DEVICE;
    if (transfer->type != LIBUSB_TRANSFER_TYPE_BULK ||
        (transfer->endpoint != Ch341a::ENDPOINT_OUT && transfer->endpoint != Ch341a::ENDPOINT_IN))
        return LIBUSB_ERROR_NOT_SUPPORTED;
    // fill_in appends at actual_length, so a transfer that is used again has to start from zero.
    transfer->actual_length = 0;
    pending_.push_back(transfer);
    return LIBUSB_SUCCESS;
}

// A transfer that has already ended is not in pending_ and gives LIBUSB_ERROR_NOT_FOUND. For one
// that is, the status and the callback follow at the next handle_events, since libusb's cancelling
// is asynchronous too.
int Emulation::cancel(libusb_transfer* transfer)
{
    const auto found = std::find(pending_.begin(), pending_.end(), transfer);
    if (found == pending_.end())
        return LIBUSB_ERROR_NOT_FOUND;
    pending_.erase(found);
    cancelled_.push_back(transfer);
    return LIBUSB_SUCCESS;
}

// Hands the whole transfer to the device, which queues its answers at once for fill_in to collect.
// Returns the packets used, for the frame count.
std::size_t Emulation::take_out(libusb_transfer* transfer)
{
    const auto length = static_cast<std::size_t>(transfer->length);
    device_->receive(transfer->buffer, length);
    figures_.bytes_out += length;
    transfer->actual_length = transfer->length;
    // Rounds up: 32 bytes are one packet, 33 are two. An empty transfer still costs one
    // transaction.
    return std::max<std::size_t>(1, (length + Ch341a::PACKET_SIZE - 1) / Ch341a::PACKET_SIZE);
}

// Packets go into the transfer until it is full or a short packet ends it,
// as on USB; a packet larger than the room left is an overflow.
std::size_t Emulation::fill_in(libusb_transfer* transfer, bool& complete)
{
    // When the answers run out first, complete stays false and actual_length keeps its place, so a
    // later call goes on filling the same transfer.
    auto& answers = device_->answers();
    std::size_t packets = 0;
    complete = false;
    while (!answers.empty()) {
        const std::vector<std::uint8_t>& packet = answers.front();
        const auto room = static_cast<std::size_t>(transfer->length - transfer->actual_length);
        if (packet.size() > room) {
            // The packet that did not fit stays at the front of the queue; it is neither copied
            // nor counted.
            transfer->status = LIBUSB_TRANSFER_OVERFLOW;
            complete = true;
            return packets;
        }
        std::copy(packet.begin(), packet.end(), transfer->buffer + transfer->actual_length);
        transfer->actual_length += static_cast<int>(packet.size());
        figures_.bytes_in += packet.size();
        // Worked out before pop_front, which destroys what packet refers to. An SPI answer has at
        // most 31 bytes, the 32 of a packet less the command byte, so each one is short and ends
        // its transfer.
        const bool short_packet = packet.size() < Ch341a::PACKET_SIZE;
        answers.pop_front();
        ++packets;
        if (short_packet || transfer->actual_length == transfer->length) {
            transfer->status = LIBUSB_TRANSFER_COMPLETED;
            complete = true;
            return packets;
        }
    }
    return packets;
}

// One wait of the host: what the device can do by the next frame is done,
// and the transfers it completed call back.
void Emulation::handle_events(const timeval* wait)
{
    // First, so that the chip has lived through the host's pause before new bytes reach it.
    enter();
    // Cancelled transfers go first and so call back before those that end in this pass.
    std::vector<libusb_transfer*> completed(cancelled_.begin(), cancelled_.end());
    for (libusb_transfer* transfer : cancelled_)
        transfer->status = LIBUSB_TRANSFER_CANCELLED;
    cancelled_.clear();
    std::uint64_t transactions = 0;
    bool answered = false;
    // Goes in the order of submission. An IN queued behind its OUT finds the answer in this same
    // pass; one queued ahead of it finds nothing and stays for the next call.
    for (auto it = pending_.begin(); it != pending_.end();) {
        libusb_transfer* transfer = *it;
        bool complete = true;
        // Once the plug is out this fails for each transfer still pending, so all of them end here
        // with LIBUSB_TRANSFER_NO_DEVICE.
        if (!check_plug(static_cast<std::uint64_t>(transfer->length))) {
            transfer->status = LIBUSB_TRANSFER_NO_DEVICE;
        } else if (transfer->endpoint == Ch341a::ENDPOINT_OUT) {
            transactions += take_out(transfer);
            transfer->status = LIBUSB_TRANSFER_COMPLETED;
        } else {
            const std::size_t packets = fill_in(transfer, complete);
            transactions += packets;
            answered = answered || packets > 0;
        }
        if (complete) {
            completed.push_back(transfer);
            // erase returns the next element; the old iterator is no longer valid.
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    if (transactions > 0) {
        // Rounds up to whole frames: 33 transactions take 1 ms, 34 take 2 ms.
        const std::uint64_t frames = std::max<std::uint64_t>(
            1, (transactions + TRANSACTIONS_PER_FRAME - 1) / TRANSACTIONS_PER_FRAME);
        pass_link_time(frames * FRAME_MICROSECONDS);
        figures_.transfers += completed.size();
        // One for the whole pass, however many IN transfers it answered.
        if (answered)
            ++figures_.round_trips;
    } else if (completed.empty() && !pending_.empty()) {
        // Nothing can move: the host waits, and a transfer whose time is
        // up ends as timed out.
        std::uint64_t waited = FRAME_MICROSECONDS;
        // The wait lasts at least one frame: 500 microseconds count as 1000, and 2 s with 500000
        // microseconds as 2500000. A null wait is one frame.
        if (wait)
            waited = std::max<std::uint64_t>(waited,
                                             static_cast<std::uint64_t>(wait->tv_sec) * 1000000u +
                                                 static_cast<std::uint64_t>(wait->tv_usec));
        pass_link_time(waited);
        // Only the oldest ends in this call; the others stay pending. What decides is the wait
        // given to this call, not the transfer's own timeout field.
        libusb_transfer* oldest = pending_.front();
        pending_.pop_front();
        oldest->status = LIBUSB_TRANSFER_TIMED_OUT;
        completed.push_back(oldest);
    }
    // Callbacks run after the walk over pending_, because they may submit or cancel, which changes
    // that queue. What they submit waits for the next call.
    for (libusb_transfer* transfer : completed) {
        // Read before the callback, which may itself free the transfer.
        const bool free_it = (transfer->flags & LIBUSB_TRANSFER_FREE_TRANSFER) != 0;
        if (transfer->callback)
            transfer->callback(transfer);
        if (free_it)
            libusb_free_transfer(transfer);
    }
    // Last, so the time spent in the callbacks is not counted as the host's.
    leave();
}

// The synchronous call, built on the same queue. Its loop runs handle_events for all pending
// transfers, so callbacks of other transfers may run inside it.
int Emulation::bulk(unsigned char endpoint, unsigned char* data, int length, int* transferred,
                    unsigned int timeout)
{
    // Zeroed, so it has no callback and no flags, and handle_events will not try to free it. It
    // lives on this stack, so the function must not return while pending_ holds its address.
    libusb_transfer transfer{};
    transfer.endpoint = endpoint;
    transfer.type = LIBUSB_TRANSFER_TYPE_BULK;
    transfer.buffer = data;
    transfer.length = length;
    transfer.timeout = timeout;
    int status = submit(&transfer);
    if (status != LIBUSB_SUCCESS)
        return status;
    // Waits as the event loop would, until this transfer ends.
    while (std::find(pending_.begin(), pending_.end(), &transfer) != pending_.end()) {
        // Milliseconds split into seconds and microseconds: 1500 becomes 1 s and 500000. A timeout
        // of 0 gives a zero wait, which handle_events raises to one frame.
        const timeval wait = {static_cast<time_t>(timeout / 1000),
                              static_cast<suseconds_t>(timeout % 1000 * 1000)};
        handle_events(&wait);
    }
    // Set for failures too, so a caller can see how much moved before a timeout; a refused submit
    // returns earlier and leaves it alone.
    if (transferred)
        *transferred = transfer.actual_length;
    // A transfer's status and a call's return value are separate sets of codes, so each is
    // translated; cancelled and the rest become an I/O error.
    switch (transfer.status) {
    case LIBUSB_TRANSFER_COMPLETED:
        return LIBUSB_SUCCESS;
    case LIBUSB_TRANSFER_TIMED_OUT:
        return LIBUSB_ERROR_TIMEOUT;
    case LIBUSB_TRANSFER_NO_DEVICE:
        return LIBUSB_ERROR_NO_DEVICE;
    case LIBUSB_TRANSFER_OVERFLOW:
        return LIBUSB_ERROR_OVERFLOW;
    default:
        return LIBUSB_ERROR_IO;
    }
}

// Names the call on stderr, so a client that needs more than is emulated shows which function it
// wanted.
int not_emulated(const char* call)
{
    say(std::string("the client called ") + call + ", which is not emulated");
    return LIBUSB_ERROR_NOT_SUPPORTED;
}

}  // namespace

extern "C" {

// Reads the options and the chip file, so a wrong option or image shows up as a failed
// initialisation. A null context asks for libusb's default one and is allowed.
int LIBUSB_CALL libusb_init(libusb_context** context)
{
    if (!emulation.start())
        return LIBUSB_ERROR_OTHER;
    if (context)
        *context = &the_context;
    return LIBUSB_SUCCESS;
}

void LIBUSB_CALL libusb_exit(libusb_context*)
{
    emulation.finish();
}

int LIBUSB_CALL libusb_set_option(libusb_context*, enum libusb_option, ...)
{
    // Options are accepted and have no effect.
    return LIBUSB_SUCCESS;
}

// libusb names its error codes and its transfers' status codes alike.
const char* LIBUSB_CALL libusb_error_name(int code)
{
    // Error codes are negative and transfer statuses positive; they share only 0, which is why one
    // switch can hold both and 0 gives both names.
    switch (code) {
    case LIBUSB_SUCCESS:
        return "LIBUSB_SUCCESS / LIBUSB_TRANSFER_COMPLETED";
    case LIBUSB_ERROR_IO:
        return "LIBUSB_ERROR_IO";
    case LIBUSB_ERROR_NOT_FOUND:
        return "LIBUSB_ERROR_NOT_FOUND";
    case LIBUSB_ERROR_TIMEOUT:
        return "LIBUSB_ERROR_TIMEOUT";
    case LIBUSB_ERROR_NO_DEVICE:
        return "LIBUSB_ERROR_NO_DEVICE";
    case LIBUSB_ERROR_OVERFLOW:
        return "LIBUSB_ERROR_OVERFLOW";
    case LIBUSB_ERROR_NOT_SUPPORTED:
        return "LIBUSB_ERROR_NOT_SUPPORTED";
    case LIBUSB_ERROR_OTHER:
        return "LIBUSB_ERROR_OTHER";
    case LIBUSB_TRANSFER_ERROR:
        return "LIBUSB_TRANSFER_ERROR";
    case LIBUSB_TRANSFER_TIMED_OUT:
        return "LIBUSB_TRANSFER_TIMED_OUT";
    case LIBUSB_TRANSFER_CANCELLED:
        return "LIBUSB_TRANSFER_CANCELLED";
    case LIBUSB_TRANSFER_STALL:
        return "LIBUSB_TRANSFER_STALL";
    case LIBUSB_TRANSFER_NO_DEVICE:
        return "LIBUSB_TRANSFER_NO_DEVICE";
    case LIBUSB_TRANSFER_OVERFLOW:
        return "LIBUSB_TRANSFER_OVERFLOW";
    default:
        return "**UNKNOWN**";
    }
}

ssize_t LIBUSB_CALL libusb_get_device_list(libusb_context*, libusb_device*** list)
{
    const bool present = !emulation.unplugged();
    // Room for the device and the null that ends the list, which calloc has already put there. The
    // client gives the list back to libusb_free_device_list.
    auto* devices = static_cast<libusb_device**>(std::calloc(2, sizeof(libusb_device*)));
    if (!devices)
        return LIBUSB_ERROR_NO_MEM;
    devices[0] = present ? &the_device : nullptr;
    *list = devices;
    return present ? 1 : 0;
}

void LIBUSB_CALL libusb_free_device_list(libusb_device** list, int)
{
    // The unref argument can be ignored, as the device is a static object.
    std::free(list);
}

libusb_device* LIBUSB_CALL libusb_ref_device(libusb_device* device)
{
    // References are not counted: the_device lasts as long as the library.
    return device;
}

void LIBUSB_CALL libusb_unref_device(libusb_device*) {}

int LIBUSB_CALL libusb_get_device_descriptor(libusb_device*, libusb_device_descriptor* descriptor)
{
    *descriptor = {};
    // The string indexes stay 0, which in USB means that the device has no such strings.
    descriptor->bLength = LIBUSB_DT_DEVICE_SIZE;
    descriptor->bDescriptorType = LIBUSB_DT_DEVICE;
    // Binary-coded decimal for USB 1.1.
    descriptor->bcdUSB = 0x0110;
    descriptor->bDeviceClass = LIBUSB_CLASS_VENDOR_SPEC;
    descriptor->bMaxPacketSize0 = 8;
    descriptor->idVendor = Ch341a::VENDOR_ID;
    descriptor->idProduct = Ch341a::PRODUCT_ID;
    descriptor->bcdDevice = DEVICE_RELEASE;
    descriptor->bNumConfigurations = 1;
    return LIBUSB_SUCCESS;
}

uint8_t LIBUSB_CALL libusb_get_bus_number(libusb_device*)
{
    return BUS_NUMBER;
}

uint8_t LIBUSB_CALL libusb_get_device_address(libusb_device*)
{
    return DEVICE_ADDRESS;
}

int LIBUSB_CALL libusb_open(libusb_device*, libusb_device_handle** handle)
{
    // The device argument is not looked at, since there is only one; each open gives the same
    // handle.
    if (emulation.unplugged())
        return LIBUSB_ERROR_NO_DEVICE;
    *handle = &the_handle;
    return LIBUSB_SUCCESS;
}

libusb_device_handle* LIBUSB_CALL libusb_open_device_with_vid_pid(libusb_context*, uint16_t vendor,
                                                                  uint16_t product)
{
    if (emulation.unplugged() || vendor != Ch341a::VENDOR_ID || product != Ch341a::PRODUCT_ID)
        return nullptr;
    return &the_handle;
}

void LIBUSB_CALL libusb_close(libusb_device_handle*)
{
    // Closing the handle already saves the chip and the figures; the later libusb_exit then finds
    // nothing left to do.
    emulation.finish();
}

libusb_device* LIBUSB_CALL libusb_get_device(libusb_device_handle*)
{
    return &the_device;
}

int LIBUSB_CALL libusb_get_configuration(libusb_device_handle*, int* configuration)
{
    *configuration = 1;
    return LIBUSB_SUCCESS;
}

int LIBUSB_CALL libusb_set_configuration(libusb_device_handle*, int configuration)
{
    // Matches the single configuration that the descriptor announces.
    return configuration == 1 ? LIBUSB_SUCCESS : LIBUSB_ERROR_NOT_FOUND;
}

int LIBUSB_CALL libusb_set_auto_detach_kernel_driver(libusb_device_handle*, int)
{
    return LIBUSB_SUCCESS;
}

// No kernel driver holds the emulated device.
int LIBUSB_CALL libusb_detach_kernel_driver(libusb_device_handle*, int)
{
    // libusb's answer when no driver was attached, which clients commonly accept as success.
    return LIBUSB_ERROR_NOT_FOUND;
}

int LIBUSB_CALL libusb_attach_kernel_driver(libusb_device_handle*, int)
{
    return LIBUSB_ERROR_NOT_FOUND;
}

int LIBUSB_CALL libusb_claim_interface(libusb_device_handle*, int interface)
{
    if (emulation.unplugged())
        return LIBUSB_ERROR_NO_DEVICE;
    // The device has the one interface, 0; claiming it keeps no state, so claims and releases need
    // not pair up.
    return interface == 0 ? LIBUSB_SUCCESS : LIBUSB_ERROR_NOT_FOUND;
}

int LIBUSB_CALL libusb_release_interface(libusb_device_handle*, int interface)
{
    return interface == 0 ? LIBUSB_SUCCESS : LIBUSB_ERROR_NOT_FOUND;
}

int LIBUSB_CALL libusb_set_interface_alt_setting(libusb_device_handle*, int interface, int setting)
{
    return interface == 0 && setting == 0 ? LIBUSB_SUCCESS : LIBUSB_ERROR_NOT_FOUND;
}

libusb_transfer* LIBUSB_CALL libusb_alloc_transfer(int iso_packets)
{
    // The isochronous descriptors lie directly behind the struct, in the same block. A negative
    // count is taken as 0.
    const std::size_t size =
        sizeof(libusb_transfer) +
        sizeof(libusb_iso_packet_descriptor) * static_cast<std::size_t>(std::max(iso_packets, 0));
    return static_cast<libusb_transfer*>(std::calloc(1, size));
}

void LIBUSB_CALL libusb_free_transfer(libusb_transfer* transfer)
{
    if (!transfer)
        return;
    // The buffer must come from malloc or its kin when this flag is set. It goes first, as its
    // address is read from the transfer.
    if ((transfer->flags & LIBUSB_TRANSFER_FREE_BUFFER) != 0)
        std::free(transfer->buffer);
    std::free(transfer);
}

int LIBUSB_CALL libusb_submit_transfer(libusb_transfer* transfer)
{
    return emulation.submit(transfer);
}

int LIBUSB_CALL libusb_cancel_transfer(libusb_transfer* transfer)
{
    return emulation.cancel(transfer);
}

int LIBUSB_CALL libusb_handle_events_timeout(libusb_context*, struct timeval* wait)
{
    // Success here means only that the pass ran; how each transfer went is in its status.
    emulation.handle_events(wait);
    return LIBUSB_SUCCESS;
}

int LIBUSB_CALL libusb_handle_events_timeout_completed(libusb_context*, struct timeval* wait, int*)
{
    // The client's completed flag is not looked at, so a pass is made even if it is already set.
    emulation.handle_events(wait);
    return LIBUSB_SUCCESS;
}

int LIBUSB_CALL libusb_handle_events(libusb_context*)
{
    // With no time limit given, an idle pass counts as one frame and ends the oldest transfer as
    // timed out.
    emulation.handle_events(nullptr);
    return LIBUSB_SUCCESS;
}

int LIBUSB_CALL libusb_bulk_transfer(libusb_device_handle*, unsigned char endpoint,
                                     unsigned char* data, int length, int* transferred,
                                     unsigned int timeout)
{
    return emulation.bulk(endpoint, data, length, transferred, timeout);
}

// What flashrom links but its ch341a_spi driver does not call.
int LIBUSB_CALL libusb_control_transfer(libusb_device_handle*, uint8_t, uint8_t, uint16_t, uint16_t,
                                        unsigned char*, uint16_t, unsigned int)
{
    return not_emulated("libusb_control_transfer");
}

int LIBUSB_CALL libusb_interrupt_transfer(libusb_device_handle*, unsigned char, unsigned char*, int,
                                          int*, unsigned int)
{
    return not_emulated("libusb_interrupt_transfer");
}

int LIBUSB_CALL libusb_get_config_descriptor(libusb_device*, uint8_t, libusb_config_descriptor**)
{
    return not_emulated("libusb_get_config_descriptor");
}

// Nothing to free, as libusb_get_config_descriptor hands none out.
void LIBUSB_CALL libusb_free_config_descriptor(libusb_config_descriptor*) {}

int LIBUSB_CALL libusb_get_string_descriptor_ascii(libusb_device_handle*, uint8_t, unsigned char*,
                                                   int)
{
    return not_emulated("libusb_get_string_descriptor_ascii");
}

}  // extern "C"
