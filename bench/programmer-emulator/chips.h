// The SPI NOR flash parts that moving a router's firmware meets: the 4 MiB
// chips it comes from, the 16 MiB chips it goes to, and a 1.8 V part that
// shares their package.
#pragma once

#include <cstddef>
#include <cstdint>

namespace emulator {

inline constexpr std::size_t KIB = 1024;
inline constexpr std::size_t MIB = 1024 * KIB;

struct ChipTimes {
    // How long each operation keeps the chip busy, in microseconds: about
    // the typical figure of the part's datasheet.
    std::uint32_t page_program;
    std::uint32_t sector_erase;
    std::uint32_t block32_erase;
    std::uint32_t block64_erase;
    std::uint32_t chip_erase;
    std::uint32_t status_write;
};

struct ChipPart {
    // The part's name as its marking gives it.
    const char* name;
    std::uint8_t jedec_id[3];
    std::size_t size;
    // Whether it answers 0x5A with a JESD216 table.
    bool has_sfdp;
    // Whether it erases 32 KiB blocks (0x52).
    bool has_block32_erase;
    // Status registers: 1 (0x05 only), 2 (0x35 too) or 3 (0x15 too).
    int status_registers;
    // The bits of status register 1 that 0x01 writes.
    std::uint8_t status1_writable;
    int millivolts;
    ChipTimes times;
};

// Every part the emulator has; find_part names one by its marking.
const ChipPart* chip_parts(std::size_t& count);
const ChipPart* find_part(const char* name);

}  // namespace emulator
