// One SPI NOR flash chip on its clip, as strict as a real part: it acts on
// a command only when chip select rises after the command's last whole
// byte, writes and erases need write enable first, keep it busy for the
// part's time, and only clear bits or set them, and block protection
// refuses them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "chips.h"

namespace emulator {

// What is wrong between the programmer and the chip.
enum class Fault {
    none,
    // No chip, or a chip without power: nothing drives the data line, which
    // the programmer's pull-up reads as ones.
    no_power,
    // The chip's data output held low: every byte reads 0x00.
    data_low,
    // A loose contact: now and then a bit of what the memory array sends
    // flips. Commands and identification come through.
    flaky,
};

struct Wiring {
    Fault fault = Fault::none;
    // Seeds the flips of a loose contact, so that a run can be repeated.
    std::uint32_t flaky_seed = 0;
    // The /WP pin held low, as many boards hold it: with SRP set, the
    // status register cannot be written.
    bool write_protect_low = false;
    // A part that never sets write enable, as a dead or counterfeit one
    // does: every write and erase is ignored.
    bool write_enable_ignored = false;
    // The size that the part's SFDP table gives, where it lies about it;
    // 0: the part's own.
    std::size_t sfdp_size = 0;
    // A part of a batch without SFDP, which the family otherwise has.
    bool sfdp_absent = false;
    // A bit that programming cannot clear, at this byte of the array:
    // a write that does not stick. SIZE_MAX: none.
    std::size_t stuck_byte = std::numeric_limits<std::size_t>::max();
};

class SpiFlash {
public:
    SpiFlash(const ChipPart& part, std::vector<std::uint8_t> contents, const Wiring& wiring,
             std::uint8_t status1, std::uint8_t status2 = 0);

    // Chip select falling and rising; a rise completes the command.
    void select();
    void deselect();
    // One byte out on MOSI and the byte that comes back on MISO.
    std::uint8_t exchange(std::uint8_t mosi);
    // Lets time pass for an operation in progress.
    void elapse(std::uint64_t microseconds);

    const ChipPart& part() const { return part_; }
    const std::vector<std::uint8_t>& contents() const { return contents_; }
    std::uint8_t status1() const;
    bool busy() const { return now_ < busy_until_; }
    // Status reads answered while the chip was busy.
    std::uint64_t busy_polls() const { return busy_polls_; }

private:
    std::uint8_t answer(std::size_t position);
    std::uint8_t status_byte();
    std::uint8_t array_byte(std::size_t data_offset);
    std::size_t address() const;
    std::uint8_t sfdp_byte(std::size_t offset) const;
    void complete_command();
    void write_status(std::size_t first_register);
    void program_page();
    void erase(std::size_t size, std::uint32_t busy_time);
    bool array_protected() const;
    void start_operation(std::uint32_t busy_time);
    void finish_operation();
    bool flip_this_bit();

    const ChipPart& part_;
    std::vector<std::uint8_t> contents_;
    Wiring wiring_;
    std::vector<std::uint8_t> sfdp_;
    std::uint8_t status_[3] = {};
    bool selected_ = false;
    std::vector<std::uint8_t> command_;
    std::uint64_t now_ = 0;
    std::uint64_t busy_until_ = 0;
    bool operation_pending_ = false;
    std::uint64_t busy_polls_ = 0;
    std::uint32_t flaky_state_;
};

}  // namespace emulator
