#include "chips.h"

#include <cstring>

namespace emulator {

namespace {

// Status register 1: BP0-BP2 and SRP on every part, BP3 (Macronix) or TB
// (Winbond, GigaDevice) in bit 5, QE (Macronix) or SEC in bit 6.
constexpr std::uint8_t BP_AND_SRP = 0x9C;
constexpr std::uint8_t ALL_BUT_WIP_AND_WEL = 0xFC;

// Times in microseconds.
constexpr ChipTimes WINBOND_TIMES = {400, 45000, 120000, 150000, 10000000, 10000};
constexpr ChipTimes WINBOND_128_TIMES = {400, 45000, 120000, 150000, 40000000, 10000};
constexpr ChipTimes MACRONIX_3206_TIMES = {1400, 60000, 500000, 700000, 25000000, 40000};
constexpr ChipTimes MACRONIX_3233_TIMES = {500, 25000, 140000, 250000, 15000000, 10000};
constexpr ChipTimes MACRONIX_128_TIMES = {330, 30000, 150000, 250000, 50000000, 40000};
constexpr ChipTimes GIGADEVICE_TIMES = {600, 50000, 150000, 200000, 10000000, 5000};
constexpr ChipTimes GIGADEVICE_128_TIMES = {600, 50000, 150000, 250000, 40000000, 5000};
constexpr ChipTimes EON_TIMES = {1300, 90000, 0, 500000, 25000000, 10000};

constexpr int VOLTS_3_3 = 3300;
constexpr int VOLTS_1_8 = 1800;

// One part a row: marking, JEDEC ID, size, SFDP, 32 KiB erase, status
// registers, the writable bits of the first, supply and times.
// clang-format off
constexpr ChipPart PARTS[] = {
    {"MX25L3206E",  {0xC2, 0x20, 0x16}, 4 * MIB,  true,  true,  1, ALL_BUT_WIP_AND_WEL, VOLTS_3_3, MACRONIX_3206_TIMES},
    {"MX25L3233F",  {0xC2, 0x20, 0x16}, 4 * MIB,  true,  true,  1, ALL_BUT_WIP_AND_WEL, VOLTS_3_3, MACRONIX_3233_TIMES},
    {"W25Q32JV",    {0xEF, 0x40, 0x16}, 4 * MIB,  true,  true,  3, ALL_BUT_WIP_AND_WEL, VOLTS_3_3, WINBOND_TIMES},
    {"GD25Q32C",    {0xC8, 0x40, 0x16}, 4 * MIB,  true,  true,  3, ALL_BUT_WIP_AND_WEL, VOLTS_3_3, GIGADEVICE_TIMES},
    {"EN25Q32",     {0x1C, 0x30, 0x16}, 4 * MIB,  false, false, 1, BP_AND_SRP,          VOLTS_3_3, EON_TIMES},
    {"W25Q128JV",   {0xEF, 0x40, 0x18}, 16 * MIB, true,  true,  3, ALL_BUT_WIP_AND_WEL, VOLTS_3_3, WINBOND_128_TIMES},
    {"MX25L12835F", {0xC2, 0x20, 0x18}, 16 * MIB, true,  true,  1, ALL_BUT_WIP_AND_WEL, VOLTS_3_3, MACRONIX_128_TIMES},
    {"GD25Q128C",   {0xC8, 0x40, 0x18}, 16 * MIB, true,  true,  3, ALL_BUT_WIP_AND_WEL, VOLTS_3_3, GIGADEVICE_128_TIMES},
    {"W25Q32FW",    {0xEF, 0x60, 0x16}, 4 * MIB,  true,  true,  3, ALL_BUT_WIP_AND_WEL, VOLTS_1_8, WINBOND_TIMES},
};
// clang-format on

}  // namespace

const ChipPart* chip_parts(std::size_t& count)
{
    count = sizeof PARTS / sizeof PARTS[0];
    return PARTS;
}

const ChipPart* find_part(const char* name)
{
    for (const ChipPart& part : PARTS)
        if (std::strcmp(part.name, name) == 0)
            return &part;
    return nullptr;
}

}  // namespace emulator
