#include "spi_flash.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace emulator {

namespace {

namespace opcode {
constexpr std::uint8_t WRITE_STATUS = 0x01;
constexpr std::uint8_t PAGE_PROGRAM = 0x02;
constexpr std::uint8_t READ = 0x03;
constexpr std::uint8_t WRITE_DISABLE = 0x04;
constexpr std::uint8_t READ_STATUS1 = 0x05;
constexpr std::uint8_t WRITE_ENABLE = 0x06;
constexpr std::uint8_t FAST_READ = 0x0B;
constexpr std::uint8_t WRITE_STATUS3 = 0x11;
constexpr std::uint8_t READ_STATUS3 = 0x15;
constexpr std::uint8_t SECTOR_ERASE = 0x20;
constexpr std::uint8_t WRITE_STATUS2 = 0x31;
constexpr std::uint8_t READ_STATUS2 = 0x35;
constexpr std::uint8_t BLOCK32_ERASE = 0x52;
constexpr std::uint8_t READ_SFDP = 0x5A;
constexpr std::uint8_t CHIP_ERASE = 0x60;
constexpr std::uint8_t READ_MANUFACTURER_DEVICE = 0x90;
constexpr std::uint8_t READ_JEDEC_ID = 0x9F;
constexpr std::uint8_t RELEASE_POWER_DOWN_ID = 0xAB;
constexpr std::uint8_t CHIP_ERASE_TOO = 0xC7;
constexpr std::uint8_t BLOCK64_ERASE = 0xD8;
}  // namespace opcode

constexpr std::uint8_t WIP = 0x01;
constexpr std::uint8_t WEL = 0x02;
// BP0-BP2: the emulator protects the whole array while any of them is set,
// which is stricter than a part that protects a fraction for most values.
constexpr std::uint8_t BLOCK_PROTECT = 0x1C;
constexpr std::uint8_t SRP = 0x80;
// Status register 2's complement bit (Winbond, GigaDevice): set, it turns
// the BP range round, so that with BP clear the whole array is protected.
constexpr std::uint8_t CMP = 0x40;
constexpr std::uint8_t HIGH_Z = 0xFF;
constexpr std::uint8_t ERASED = 0xFF;

// A 24-bit address follows the opcode; 0x0B and 0x5A add a dummy byte.
constexpr std::size_t ADDRESS_END = 4;
constexpr std::size_t DUMMY_END = 5;
constexpr std::size_t PROGRAM_PAGE = 256;
constexpr std::size_t SECTOR_SIZE = 4 * KIB;
constexpr std::size_t BLOCK32_SIZE = 32 * KIB;
constexpr std::size_t BLOCK64_SIZE = 64 * KIB;

// The bit of a stuck byte that stays set.
constexpr std::uint8_t STUCK_BIT = 0x01;

// A loose contact flips about one bit in this many bytes read.
constexpr std::uint32_t FLAKY_ONE_IN = 4096;

// The JESD216 tables: the SFDP header, one parameter header, and the basic
// flash parameter table of nine DWORDs at 0x30.
constexpr std::size_t SFDP_TABLE_OFFSET = 0x30;
constexpr std::size_t SFDP_TABLE_DWORDS = 9;
constexpr std::size_t SFDP_SIZE = SFDP_TABLE_OFFSET + 4 * SFDP_TABLE_DWORDS;
constexpr std::uint8_t BITS_PER_BYTE = 8;

// The JESD216 1.0 tables of a part: the SFDP header, one parameter header,
// and the basic flash parameter table. Unused fields are ones.
std::vector<std::uint8_t> sfdp_tables(const ChipPart& part, std::size_t size)
{
    std::vector<std::uint8_t> sfdp(SFDP_SIZE, 0xFF);
    const std::uint8_t header[] = {'S',
                                   'F',
                                   'D',
                                   'P',
                                   0x00,
                                   0x01,
                                   0x00,
                                   0xFF,
                                   0x00,
                                   0x00,
                                   0x01,
                                   SFDP_TABLE_DWORDS,
                                   SFDP_TABLE_OFFSET,
                                   0x00,
                                   0x00,
                                   0xFF};
    std::copy(std::begin(header), std::end(header), sfdp.begin());
    const std::uint32_t density_bits = static_cast<std::uint32_t>(size * BITS_PER_BYTE - 1);
    const bool block32 = part.has_block32_erase;
    const std::uint8_t table[] = {
        // DWORD 1: 4 KiB erase with 0x20, writes of 64 bytes or more, 3-byte
        // addresses only, no fast reads beyond 0x0B.
        0xE5, opcode::SECTOR_ERASE, 0x00, 0xFF,
        // DWORD 2: the size in bits, less one.
        static_cast<std::uint8_t>(density_bits), static_cast<std::uint8_t>(density_bits >> 8),
        static_cast<std::uint8_t>(density_bits >> 16),
        static_cast<std::uint8_t>(density_bits >> 24),
        // DWORDs 3 to 7: no multi-line reads.
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xEE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        // DWORDs 8 and 9: the erase types, each a size's exponent and its
        // opcode.
        0x0C, opcode::SECTOR_ERASE, static_cast<std::uint8_t>(block32 ? 0x0F : 0x00),
        static_cast<std::uint8_t>(block32 ? opcode::BLOCK32_ERASE : 0x00), 0x10,
        opcode::BLOCK64_ERASE, 0x00, 0x00};
    static_assert(sizeof table == 4 * SFDP_TABLE_DWORDS);
    std::copy(std::begin(table), std::end(table), sfdp.begin() + SFDP_TABLE_OFFSET);
    return sfdp;
}

}  // namespace

SpiFlash::SpiFlash(const ChipPart& part, std::vector<std::uint8_t> contents, const Wiring& wiring,
                   std::uint8_t status1, std::uint8_t status2)
    : part_(part), contents_(std::move(contents)), wiring_(wiring),
      sfdp_(part.has_sfdp && !wiring.sfdp_absent
                ? sfdp_tables(part, wiring.sfdp_size != 0 ? wiring.sfdp_size : part.size)
                : std::vector<std::uint8_t>()),
      flaky_state_(wiring.flaky_seed | 1)
{
    status_[0] = static_cast<std::uint8_t>(status1 & part.status1_writable);
    if (part.status_registers >= 2)
        status_[1] = status2;
}

std::uint8_t SpiFlash::status1() const
{
    return static_cast<std::uint8_t>(status_[0] | (busy() ? WIP : 0));
}

void SpiFlash::select()
{
    if (selected_)
        return;
    selected_ = true;
    command_.clear();
}

void SpiFlash::deselect()
{
    if (!selected_)
        return;
    selected_ = false;
    if (wiring_.fault != Fault::no_power && !command_.empty())
        complete_command();
    command_.clear();
}

std::uint8_t SpiFlash::exchange(std::uint8_t mosi)
{
    if (!selected_ || wiring_.fault == Fault::no_power)
        return HIGH_Z;
    command_.push_back(mosi);
    const std::uint8_t miso = answer(command_.size() - 1);
    return wiring_.fault == Fault::data_low ? 0x00 : miso;
}

void SpiFlash::elapse(std::uint64_t microseconds)
{
    now_ += microseconds;
    if (operation_pending_ && !busy())
        finish_operation();
}

// The byte the chip drives while the host clocks the command's byte at
// `position`; during the opcode itself and the address nothing drives it.
std::uint8_t SpiFlash::answer(std::size_t position)
{
    if (position == 0)
        return HIGH_Z;
    const std::uint8_t op = command_[0];
    if (op == opcode::READ_STATUS1 || op == opcode::READ_STATUS2 || op == opcode::READ_STATUS3)
        return status_byte();
    // A busy chip answers nothing but its status.
    if (busy())
        return HIGH_Z;
    switch (op) {
    case opcode::READ_JEDEC_ID:
        return position <= sizeof part_.jedec_id ? part_.jedec_id[position - 1] : HIGH_Z;
    case opcode::READ:
        return position >= ADDRESS_END ? array_byte(position - ADDRESS_END) : HIGH_Z;
    case opcode::FAST_READ:
        return position >= DUMMY_END ? array_byte(position - DUMMY_END) : HIGH_Z;
    case opcode::READ_SFDP:
        if (sfdp_.empty() || position < DUMMY_END)
            return HIGH_Z;
        return sfdp_byte(address() + position - DUMMY_END);
    case opcode::RELEASE_POWER_DOWN_ID:
        // The old electronic signature: the capacity code less one.
        return position >= ADDRESS_END ? static_cast<std::uint8_t>(part_.jedec_id[2] - 1) : HIGH_Z;
    case opcode::READ_MANUFACTURER_DEVICE: {
        if (position < ADDRESS_END)
            return HIGH_Z;
        const bool device_first = (command_[3] & 1) != 0;
        const bool manufacturer = ((position - ADDRESS_END) % 2 == 0) != device_first;
        return manufacturer ? part_.jedec_id[0] : static_cast<std::uint8_t>(part_.jedec_id[2] - 1);
    }
    default:
        return HIGH_Z;
    }
}

// Status registers are read over and over for as long as chip select stays
// low, each byte the register's state at that moment.
std::uint8_t SpiFlash::status_byte()
{
    const std::uint8_t op = command_[0];
    const int count = part_.status_registers;
    if (op == opcode::READ_STATUS2 && count < 2)
        return HIGH_Z;
    if (op == opcode::READ_STATUS3 && count < 3)
        return HIGH_Z;
    if (op == opcode::READ_STATUS2)
        return status_[1];
    if (op == opcode::READ_STATUS3)
        return status_[2];
    if (busy())
        ++busy_polls_;
    return status1();
}

std::size_t SpiFlash::address() const
{
    return (std::size_t{command_[1]} << 16 | std::size_t{command_[2]} << 8 | command_[3]) %
           part_.size;
}

// Reads go on from the address given and wrap at the end of the chip, as a
// smaller chip read as a larger one shows its contents twice.
std::uint8_t SpiFlash::array_byte(std::size_t data_offset)
{
    std::uint8_t byte = contents_[(address() + data_offset) % part_.size];
    if (wiring_.fault == Fault::flaky && flip_this_bit())
        byte ^= static_cast<std::uint8_t>(1u << (flaky_state_ % BITS_PER_BYTE));
    return byte;
}

bool SpiFlash::flip_this_bit()
{
    // xorshift32: a fixed, seedable sequence.
    flaky_state_ ^= flaky_state_ << 13;
    flaky_state_ ^= flaky_state_ >> 17;
    flaky_state_ ^= flaky_state_ << 5;
    return flaky_state_ % FLAKY_ONE_IN == 0;
}

std::uint8_t SpiFlash::sfdp_byte(std::size_t offset) const
{
    return offset < sfdp_.size() ? sfdp_[offset] : HIGH_Z;
}

// What a command does when chip select rises after it; a command of the
// wrong length, or one given while the chip is busy, does nothing.
void SpiFlash::complete_command()
{
    if (busy())
        return;
    const std::uint8_t op = command_[0];
    const std::size_t length = command_.size();
    switch (op) {
    case opcode::WRITE_ENABLE:
        if (length == 1 && !wiring_.write_enable_ignored)
            status_[0] |= WEL;
        return;
    case opcode::WRITE_DISABLE:
        if (length == 1)
            status_[0] &= static_cast<std::uint8_t>(~WEL);
        return;
    case opcode::WRITE_STATUS:
        return write_status(0);
    case opcode::WRITE_STATUS2:
        return write_status(1);
    case opcode::WRITE_STATUS3:
        return write_status(2);
    case opcode::PAGE_PROGRAM:
        return program_page();
    case opcode::SECTOR_ERASE:
        return erase(SECTOR_SIZE, part_.times.sector_erase);
    case opcode::BLOCK32_ERASE:
        if (part_.has_block32_erase)
            erase(BLOCK32_SIZE, part_.times.block32_erase);
        return;
    case opcode::BLOCK64_ERASE:
        return erase(BLOCK64_SIZE, part_.times.block64_erase);
    case opcode::CHIP_ERASE:
    case opcode::CHIP_ERASE_TOO:
        return erase(part_.size, part_.times.chip_erase);
    default:
        return;
    }
}

// 0x01 writes status register 1 and, on parts that have more, the next
// ones; 0x31 and 0x11 write register 2 or 3 alone.
void SpiFlash::write_status(std::size_t first_register)
{
    const std::size_t registers = static_cast<std::size_t>(part_.status_registers);
    const std::size_t values = command_.size() - 1;
    if ((status_[0] & WEL) == 0 || first_register >= registers || values == 0 ||
        first_register + values > registers)
        return;
    // Hardware protection: the command is ignored, and write enable stays.
    if ((status_[0] & SRP) != 0 && wiring_.write_protect_low)
        return;
    for (std::size_t i = 0; i < values; ++i) {
        const std::size_t reg = first_register + i;
        const std::uint8_t writable = reg == 0 ? part_.status1_writable : 0xFF;
        status_[reg] =
            static_cast<std::uint8_t>((status_[reg] & ~writable) | (command_[1 + i] & writable));
    }
    start_operation(part_.times.status_write);
}

// The page buffer takes the bytes given from the address's place in its
// 256-byte page and wraps within it, a later byte replacing an earlier
// one; programming only clears bits.
void SpiFlash::program_page()
{
    if ((status_[0] & WEL) == 0 || command_.size() <= ADDRESS_END)
        return;
    if (array_protected()) {
        status_[0] &= static_cast<std::uint8_t>(~WEL);
        return;
    }
    const std::size_t start = address();
    const std::size_t page = start - start % PROGRAM_PAGE;
    std::vector<std::uint8_t> buffer(PROGRAM_PAGE, ERASED);
    for (std::size_t i = ADDRESS_END; i < command_.size(); ++i)
        buffer[(start % PROGRAM_PAGE + i - ADDRESS_END) % PROGRAM_PAGE] = command_[i];
    for (std::size_t offset = 0; offset < PROGRAM_PAGE; ++offset)
        contents_[page + offset] &= buffer[offset];
    if (wiring_.stuck_byte >= page && wiring_.stuck_byte < page + PROGRAM_PAGE)
        contents_[wiring_.stuck_byte] |= STUCK_BIT;
    start_operation(part_.times.page_program);
}

void SpiFlash::erase(std::size_t size, std::uint32_t busy_time)
{
    const std::size_t expected_length = size == part_.size ? 1 : ADDRESS_END;
    if ((status_[0] & WEL) == 0 || command_.size() != expected_length)
        return;
    if (array_protected()) {
        status_[0] &= static_cast<std::uint8_t>(~WEL);
        return;
    }
    const std::size_t start = size == part_.size ? 0 : address() - address() % size;
    std::fill_n(contents_.begin() + static_cast<std::ptrdiff_t>(start), size, ERASED);
    start_operation(busy_time);
}

bool SpiFlash::array_protected() const
{
    const bool complement = part_.status_registers >= 2 && (status_[1] & CMP) != 0;
    return ((status_[0] & BLOCK_PROTECT) != 0) != complement;
}

// The change is made at once; what the host sees is the busy time, after
// which write enable is cleared.
void SpiFlash::start_operation(std::uint32_t busy_time)
{
    busy_until_ = now_ + busy_time;
    operation_pending_ = true;
}

void SpiFlash::finish_operation()
{
    operation_pending_ = false;
    status_[0] &= static_cast<std::uint8_t>(~WEL);
}

}  // namespace emulator
