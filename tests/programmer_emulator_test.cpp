// The emulated programmers and chips: first the chip's strictness, held
// directly, then Debian's flashrom reading, writing and verifying every
// chip through both programmers, and failing where a real chip fails.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ch341a.h"
#include "chips.h"
#include "emulated_programmer.h"
#include "serprog.h"
#include "spi_flash.h"
#include "support.h"

namespace {

using namespace test_support;
using emulator::ChipPart;
using emulator::Fault;
using emulator::SpiFlash;
using emulator::Wiring;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t SECTOR = 4096;
constexpr std::size_t PAGE = 256;
constexpr std::uint8_t ERASED = 0xFF;
// SRP and BP0-BP2 set, as a board that protects its firmware leaves them.
constexpr std::uint8_t PROTECTED_STATUS = 0x9C;
// A microsecond less than a day: longer than anything the chip does.
constexpr std::uint64_t LONG_AFTER = 86399999999;

const ChipPart& part(const char* name)
{
    const ChipPart* found = emulator::find_part(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

Bytes counting(std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    return bytes;
}

// One command: its bytes out, then `read` bytes clocked in; what came back
// after the command's own bytes.
Bytes command(SpiFlash& flash, std::initializer_list<std::uint8_t> out, std::size_t read = 0)
{
    flash.select();
    for (std::uint8_t byte : out)
        flash.exchange(byte);
    Bytes in;
    for (std::size_t i = 0; i < read; ++i)
        in.push_back(flash.exchange(0xFF));
    flash.deselect();
    return in;
}

Bytes read_array(SpiFlash& flash, std::uint32_t address, std::size_t count)
{
    return command(flash,
                   {0x03, static_cast<std::uint8_t>(address >> 16),
                    static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address)},
                   count);
}

void program(SpiFlash& flash, std::uint32_t address, const Bytes& data, bool enable = true)
{
    if (enable)
        command(flash, {0x06});
    flash.select();
    for (std::uint8_t byte :
         {std::uint8_t{0x02}, static_cast<std::uint8_t>(address >> 16),
          static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address)})
        flash.exchange(byte);
    for (std::uint8_t byte : data)
        flash.exchange(byte);
    flash.deselect();
}

void erase_sector(SpiFlash& flash, std::uint32_t address, bool enable = true)
{
    if (enable)
        command(flash, {0x06});
    command(flash, {0x20, static_cast<std::uint8_t>(address >> 16),
                    static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address)});
}

std::uint8_t status(SpiFlash& flash)
{
    return command(flash, {0x05}, 1)[0];
}

TEST(Chip, WritesAndErasesNeedWriteEnable)
{
    const Bytes before = counting(4 * emulator::MIB);
    SpiFlash flash(part("W25Q32JV"), before, {}, 0);
    program(flash, 0, Bytes(PAGE, 0x00), false);
    erase_sector(flash, 0, false);
    command(flash, {0xC7});
    flash.elapse(LONG_AFTER);
    EXPECT_TRUE(flash.contents() == before);
    EXPECT_EQ(status(flash), 0x00);
}

TEST(Chip, BusyChipAnswersOnlyItsStatusForThePartsTime)
{
    const ChipPart& w25q32 = part("W25Q32JV");
    SpiFlash flash(w25q32, counting(w25q32.size), {}, 0);
    erase_sector(flash, 0x1234);
    EXPECT_EQ(status(flash), 0x03) << "busy, with write enable";
    EXPECT_EQ(command(flash, {0x9F}, 3), Bytes(3, 0xFF));
    EXPECT_EQ(read_array(flash, 0, 1), Bytes(1, 0xFF));
    command(flash, {0x06});
    command(flash, {0x20, 0, 0x20, 0});
    flash.elapse(w25q32.times.sector_erase - 1);
    EXPECT_EQ(status(flash), 0x03);
    EXPECT_EQ(flash.busy_polls(), 2u);
    flash.elapse(1);
    EXPECT_EQ(status(flash), 0x00) << "ready, write enable cleared";
    EXPECT_EQ(read_array(flash, 0x1000, 1), Bytes(1, ERASED)) << "the sector of 0x1234 is erased";
    EXPECT_NE(read_array(flash, 0x2000, 1), Bytes(1, ERASED))
        << "the command given while busy did nothing";
}

TEST(Chip, ProgrammingOnlyClearsBitsAndWrapsWithinItsPage)
{
    SpiFlash flash(part("MX25L3206E"), Bytes(4 * emulator::MIB, 0x0F), {}, 0);
    Bytes data(10, 0xF5);
    program(flash, 3 * PAGE + 250, data);
    flash.elapse(LONG_AFTER);
    EXPECT_EQ(read_array(flash, 3 * PAGE + 250, 6), Bytes(6, 0x05));
    EXPECT_EQ(read_array(flash, 3 * PAGE, 4), Bytes(4, 0x05)) << "wrapped to the page's start";
    EXPECT_EQ(read_array(flash, 4 * PAGE, 1), Bytes(1, 0x0F)) << "the next page untouched";
    // More than a page: the last 256 bytes given are the ones programmed,
    // so the first byte's zeros are replaced before they reach the array.
    Bytes longer(PAGE + 1, 0xFF);
    longer[0] = 0x00;
    longer[1] = 0x00;
    program(flash, 5 * PAGE, longer);
    flash.elapse(LONG_AFTER);
    EXPECT_EQ(read_array(flash, 5 * PAGE, 2), (Bytes{0x0F, 0x00}));
}

TEST(Chip, AddressesWrapAtTheChipsSize)
{
    const Bytes contents = counting(4 * emulator::MIB);
    SpiFlash flash(part("GD25Q32C"), contents, {}, 0);
    const Bytes read = read_array(flash, 0x7FFFFE, 4);
    EXPECT_EQ(read, (Bytes{contents[0x3FFFFE], contents[0x3FFFFF], contents[0], contents[1]}));
}

TEST(Chip, BlockProtectionRefusesEraseAndProgram)
{
    const Bytes before = counting(4 * emulator::MIB);
    SpiFlash flash(part("W25Q32JV"), before, {}, 0x04);
    program(flash, 0, Bytes(PAGE, 0x00));
    erase_sector(flash, 0x3FF000);
    command(flash, {0x06});
    command(flash, {0x60});
    flash.elapse(LONG_AFTER);
    EXPECT_TRUE(flash.contents() == before);
}

// CMP in status register 2 turns the BP range round: with BP clear the
// whole array is protected, and the part that has no second register has
// no such bit.
TEST(Chip, ComplementBitProtectsTheArrayWithBlockProtectionClear)
{
    for (const auto& [name, status2, refused] :
         {std::tuple{"W25Q128JV", 0x40, true}, std::tuple{"GD25Q128C", 0x40, true},
          std::tuple{"W25Q128JV", 0x02, false}, std::tuple{"MX25L12835F", 0x40, false}}) {
        const Bytes before(16 * emulator::MIB, ERASED);
        SpiFlash flash(part(name), before, {}, 0, static_cast<std::uint8_t>(status2));
        program(flash, 0, Bytes(PAGE, 0x00));
        flash.elapse(LONG_AFTER);
        EXPECT_EQ(flash.contents() == before, refused) << name << " " << status2;
        EXPECT_EQ(status(flash) & 0x02, 0) << "write enable is cleared either way";
    }
}

TEST(Chip, APartThatIgnoresWriteEnableWritesNothing)
{
    const Bytes before = counting(4 * emulator::MIB);
    Wiring wiring;
    wiring.write_enable_ignored = true;
    SpiFlash flash(part("GD25Q32C"), before, wiring, 0);
    command(flash, {0x06});
    EXPECT_EQ(status(flash), 0x00) << "write enable never shows";
    program(flash, 0, Bytes(PAGE, 0x00));
    erase_sector(flash, 0x1000);
    flash.elapse(LONG_AFTER);
    EXPECT_TRUE(flash.contents() == before);
}

// The rules a real part keeps for its status register and write enable,
// one row each: what the chip comes as, what the host does, and what the
// array and status register 1 hold after.
struct StatusRule {
    const char* title;
    std::uint8_t status1;
    bool write_protect_low;
    // Write enable before the status write, and the value written.
    bool enable;
    std::uint8_t written;
    std::uint8_t status_after;
    // Whether a page program after it (with write enable) takes.
    bool programs;
};

TEST(Chip, StatusRegisterAndWriteEnableRules)
{
    const StatusRule rules[] = {
        // Each BP bit alone protects the whole array, BP2 as much as BP0.
        {"Bp0AloneProtects", 0x04, false, false, 0x00, 0x04, false},
        {"Bp1AloneProtects", 0x08, false, false, 0x00, 0x08, false},
        {"Bp2AloneProtects", 0x10, false, false, 0x00, 0x10, false},
        // /WP held low locks the register only while SRP is set.
        {"WriteProtectLowWithoutSrpLocksNothing", 0x1C, true, true, 0x00, 0x00, true},
        {"WriteProtectLowWithSrpLocks", 0x9C, true, true, 0x00, 0x9C, false},
        // A status write without write enable is ignored.
        {"StatusWriteNeedsWriteEnable", 0x1C, false, false, 0x00, 0x1C, false},
        {"StatusWriteWithWriteEnableTakes", 0x1C, false, true, 0x00, 0x00, true},
    };
    for (const StatusRule& rule : rules) {
        SCOPED_TRACE(rule.title);
        Wiring wiring;
        wiring.write_protect_low = rule.write_protect_low;
        const Bytes before(16 * emulator::MIB, ERASED);
        SpiFlash flash(part("W25Q128JV"), before, wiring, rule.status1);
        if (rule.enable)
            command(flash, {0x06});
        command(flash, {0x01, rule.written});
        flash.elapse(LONG_AFTER);
        // (A status write that /WP refuses leaves write enable set.)
        EXPECT_EQ(status(flash) & 0xFC, rule.status_after);
        program(flash, 0, Bytes(PAGE, 0x00));
        flash.elapse(LONG_AFTER);
        EXPECT_EQ(flash.contents() == before, !rule.programs);
        // Write enable is cleared after a program that is refused, as after
        // one that takes.
        EXPECT_EQ(status(flash) & 0x02, 0);
    }
}

TEST(Chip, AStuckBitStaysSetThroughProgrammingAndIsClearedByNothing)
{
    Wiring wiring;
    wiring.stuck_byte = PAGE + 3;
    SpiFlash flash(part("W25Q32JV"), Bytes(4 * emulator::MIB, ERASED), wiring, 0);
    program(flash, PAGE, Bytes(PAGE, 0x00));
    flash.elapse(LONG_AFTER);
    EXPECT_EQ(read_array(flash, PAGE + 2, 3), (Bytes{0x00, 0x01, 0x00}));
    program(flash, PAGE, Bytes(PAGE, 0x00));
    flash.elapse(LONG_AFTER);
    EXPECT_EQ(read_array(flash, PAGE + 3, 1), Bytes{0x01}) << "programmed again, it stays";
}

TEST(Chip, StatusProtectWithWriteProtectLowLocksTheStatusRegister)
{
    for (const bool held_low : {true, false}) {
        Wiring wiring;
        wiring.write_protect_low = held_low;
        SpiFlash flash(part("W25Q128JV"), Bytes(16 * emulator::MIB, ERASED), wiring,
                       PROTECTED_STATUS);
        command(flash, {0x06});
        command(flash, {0x01, 0x00});
        flash.elapse(LONG_AFTER);
        EXPECT_EQ(status(flash) & 0xFC, held_low ? PROTECTED_STATUS : 0x00) << held_low;
    }
}

TEST(Chip, CommandsOfTheWrongLengthDoNothing)
{
    const Bytes before = counting(4 * emulator::MIB);
    SpiFlash flash(part("EN25Q32"), before, {}, 0);
    command(flash, {0x06});
    command(flash, {0x20, 0x00, 0x10});
    command(flash, {0x06});
    command(flash, {0x52, 0x00, 0x00, 0x00});
    EXPECT_FALSE(flash.busy()) << "EN25Q32 erases no 32 KiB block";
    command(flash, {0x06});
    command(flash, {0x60, 0x00});
    flash.elapse(LONG_AFTER);
    EXPECT_TRUE(flash.contents() == before);
}

TEST(Chip, IdentifiesItselfWithItsIdAndSfdp)
{
    SpiFlash w25q128(part("W25Q128JV"), Bytes(16 * emulator::MIB, ERASED), {}, 0);
    EXPECT_EQ(command(w25q128, {0x9F}, 3), (Bytes{0xEF, 0x40, 0x18}));
    EXPECT_EQ(command(w25q128, {0x5A, 0, 0, 0, 0}, 4), (Bytes{'S', 'F', 'D', 'P'}));
    // The basic table's second DWORD: 128 Mbit, less one.
    EXPECT_EQ(command(w25q128, {0x5A, 0, 0, 0x34, 0}, 4), (Bytes{0xFF, 0xFF, 0xFF, 0x07}));
    SpiFlash en25q32(part("EN25Q32"), Bytes(4 * emulator::MIB, ERASED), {}, 0);
    EXPECT_EQ(command(en25q32, {0x5A, 0, 0, 0, 0}, 4), Bytes(4, 0xFF)) << "no SFDP";
    // A part whose table claims 16 MiB, as a remarked or faulty one does.
    Wiring lying;
    lying.sfdp_size = 16 * emulator::MIB;
    SpiFlash gd25q32(part("GD25Q32C"), Bytes(4 * emulator::MIB, ERASED), lying, 0);
    EXPECT_EQ(command(gd25q32, {0x9F}, 3), (Bytes{0xC8, 0x40, 0x16}));
    EXPECT_EQ(command(gd25q32, {0x5A, 0, 0, 0x34, 0}, 4), (Bytes{0xFF, 0xFF, 0xFF, 0x07}));
}

TEST(Chip, ContactFaultsReadAsTheyDoOnAClip)
{
    const Bytes contents = counting(4 * emulator::MIB);
    for (const auto& [fault, id] :
         {std::pair{Fault::no_power, Bytes(3, 0xFF)}, std::pair{Fault::data_low, Bytes(3, 0x00)},
          std::pair{Fault::flaky, Bytes{0xC8, 0x40, 0x16}}}) {
        Wiring wiring;
        wiring.fault = fault;
        wiring.flaky_seed = 1;
        SpiFlash flash(part("GD25Q32C"), contents, wiring, 0);
        EXPECT_EQ(command(flash, {0x9F}, 3), id);
        const Bytes first = read_array(flash, 0, contents.size());
        const Bytes second = read_array(flash, 0, contents.size());
        if (fault == Fault::flaky) {
            EXPECT_NE(first, second) << "a loose contact reads differently twice";
            EXPECT_NE(first, contents);
        } else {
            EXPECT_EQ(first, Bytes(contents.size(), id[0]));
        }
    }
}

// The CH341A's packets: a pin stream that selects the chip, then the SPI
// stream with each byte's bits reversed both ways.
TEST(Ch341a, ReversesEveryByteBothWays)
{
    for (const auto order : {emulator::BitOrder::reversed, emulator::BitOrder::as_sent}) {
        SpiFlash flash(part("MX25L3206E"), Bytes(4 * emulator::MIB, ERASED), {}, 0);
        emulator::Ch341a device(flash, order);
        const std::uint8_t select[] = {0xAB, 0xB7, 0xB6, 0x20};
        const std::uint8_t read_id[] = {0xA8, 0xF9, 0xFF, 0xFF, 0xFF};
        device.receive(select, sizeof select);
        device.receive(read_id, sizeof read_id);
        ASSERT_EQ(device.answers().size(), 1u);
        const Bytes expected = order == emulator::BitOrder::reversed
                                   ? Bytes{0xFF, 0x43, 0x04, 0x68}
                                   : Bytes{0xFF, 0xFF, 0xFF, 0xFF};
        EXPECT_EQ(device.answers().front(), expected);
    }
}

const emulator::SerprogBoard& board(const char* name)
{
    const emulator::SerprogBoard* found = emulator::find_board(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

TEST(Serprog, AnswersAsTheProtocolSays)
{
    SpiFlash flash(part("GD25Q128C"), Bytes(16 * emulator::MIB, ERASED), {}, 0);
    emulator::Serprog programmer(flash, board("4096"));
    Bytes out;
    // SYNCNOP, Q_IFACE, S_BUSTYPE SPI, O_SPIOP of 0x9F in two pieces, and
    // an O_SPIOP longer than the programmer takes.
    const std::uint8_t first[] = {0x10, 0x01, 0x12, 0x08, 0x13, 0x01, 0x00};
    const std::uint8_t second[] = {0x00, 0x03, 0x00, 0x00, 0x9F, 0x13, 0xFF, 0xFF, 0x00, 0, 0, 0};
    programmer.receive(first, sizeof first, out);
    EXPECT_EQ(out, (Bytes{0x15, 0x06, 0x06, 0x01, 0x00, 0x06}));
    out.clear();
    programmer.receive(second, sizeof second, out);
    EXPECT_EQ(out, (Bytes{0x06, 0xC8, 0x40, 0x18, 0x15}));
}

// Each board answers its own figures, NAKs what it does not list, and
// refuses an O_SPIOP past its limits.
struct BoardRow {
    const char* name;
    Bytes buffer;
    Bytes max_write;
    Bytes max_read;
};

TEST(Serprog, EachBoardListsItsOwnLimits)
{
    const BoardRow rows[] = {
        {"4096", {0x06, 0x00, 0x10}, {0x06, 0x00, 0x10, 0x00}, {0x06, 0x00, 0x10, 0x00}},
        {"32", {0x06, 0xFF, 0xFF}, {0x06, 0x20, 0x00, 0x00}, {0x06, 0x20, 0x00, 0x00}},
        {"uart", {0x06, 0x10, 0x00}, {0x06, 0x20, 0x00, 0x00}, {0x06, 0x20, 0x00, 0x00}},
        {"unlisted", {0x15}, {0x15}, {0x15}},
    };
    for (const BoardRow& row : rows) {
        SpiFlash flash(part("W25Q32JV"), Bytes(4 * emulator::MIB, ERASED), {}, 0);
        emulator::Serprog programmer(flash, board(row.name));
        for (const auto& [query, expected] : {std::pair{std::uint8_t{0x04}, row.buffer},
                                              std::pair{std::uint8_t{0x08}, row.max_write},
                                              std::pair{std::uint8_t{0x11}, row.max_read}}) {
            Bytes out;
            programmer.receive(&query, 1, out);
            EXPECT_EQ(out, expected) << row.name << " query " << int{query};
        }
    }
    SpiFlash flash(part("W25Q32JV"), Bytes(4 * emulator::MIB, ERASED), {}, 0);
    emulator::Serprog small(flash, board("32"));
    Bytes out;
    // A read of 33 bytes is refused; one of 32 is answered.
    const std::uint8_t longer[] = {0x13, 0x04, 0x00, 0x00, 0x21, 0x00,
                                   0x00, 0x03, 0x00, 0x00, 0x00};
    small.receive(longer, sizeof longer, out);
    EXPECT_EQ(out, Bytes{0x15});
    out.clear();
    const std::uint8_t fits[] = {0x13, 0x04, 0x00, 0x00, 0x20, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00};
    small.receive(fits, sizeof fits, out);
    EXPECT_EQ(out.size(), 33u);
    EXPECT_EQ(out[0], 0x06);
}

TEST(Serprog, BoardsThatCannotDoTheJobSayWhy)
{
    SpiFlash flash(part("W25Q32JV"), Bytes(4 * emulator::MIB, ERASED), {}, 0);
    const std::uint8_t command_map = 0x02;
    const std::uint8_t bus_type = 0x05;
    Bytes out;
    emulator::Serprog no_spiop(flash, board("no-spiop"));
    no_spiop.receive(&command_map, 1, out);
    ASSERT_EQ(out.size(), 33u);
    EXPECT_EQ(out[1 + 0x13 / 8] & (1 << (0x13 % 8)), 0) << "O_SPIOP is not in the map";
    out.clear();
    emulator::Serprog parallel(flash, board("parallel"));
    parallel.receive(&bus_type, 1, out);
    EXPECT_EQ(out, (Bytes{0x06, 0x01}));
}

// Commands sent together beyond the board's buffer are lost, as a UART
// loses them while the board works on the first; one command longer than
// the buffer is taken, since the board reads it as it runs it.
TEST(Serprog, WhatOverflowsTheBufferIsLost)
{
    SpiFlash flash(part("W25Q32JV"), Bytes(4 * emulator::MIB, ERASED), {}, 0);
    emulator::Serprog uart(flash, board("uart"));
    // Three O_SPIOPs of 0x05, 8 bytes each: 24 bytes at once, in 16.
    const Bytes one = {0x13, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x05};
    Bytes three;
    for (int i = 0; i < 3; ++i)
        three.insert(three.end(), one.begin(), one.end());
    Bytes out;
    uart.receive(three.data(), three.size(), out);
    EXPECT_EQ(out, (Bytes{0x06, 0x00, 0x06, 0x00}));
    EXPECT_EQ(uart.overflowed(), 8u);
    out.clear();
    uart.receive(three.data(), 16, out);
    EXPECT_EQ(out, (Bytes{0x06, 0x00, 0x06, 0x00}));
    out.clear();
    // A page program of 28 bytes, its command and address: 39 bytes in
    // all, one command.
    Bytes program = {0x13, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
    program.resize(program.size() + 28, 0x00);
    uart.receive(program.data(), program.size(), out);
    EXPECT_EQ(out, Bytes{0x06});
    EXPECT_EQ(uart.overflowed(), 8u);
}

// Debian's flashrom against the emulator.

enum class Operation { read, write, verify };

struct ChipFiles {
    std::string chip;
    std::string image;
};

// What the new chip is to hold: the image for a 16 MiB chip, a dump for a
// 4 MiB one.
std::string image_for(const ChipPart& chip)
{
    const std::string source = patterned_source(4 * emulator::MIB);
    return chip.size == source.size() ? source : expected_image(source, chip.size);
}

// A used chip: erased but for a sector of other data at its start, middle
// and end, so that writing it erases as well as programs.
std::string used_chip(std::size_t size)
{
    std::string chip(size, static_cast<char>(ERASED));
    const std::string other = patterned_source(SECTOR);
    for (std::size_t at : {std::size_t{0}, size / 2, size - SECTOR})
        chip.replace(at, SECTOR, other);
    return chip;
}

// -c and flashrom's definition where it needs one for this chip, as found
// by probing through the CH341A.
std::vector<std::string> chip_choice(const ChipPart& chip)
{
    static std::map<std::string, std::vector<std::string>> known;
    const auto found = known.find(chip.name);
    if (found != known.end())
        return found->second;
    TempDir dir;
    write_file(dir.path() / "chip.bin", std::string(chip.size, static_cast<char>(ERASED)));
    const EmulatedRun probe = run_flashrom(
        dir.path(), Link::ch341a, {std::string("chip=") + chip.name, "image=chip.bin"}, {});
    const std::string definition = definition_for_marking(probe.flashrom.out, chip.name);
    EXPECT_TRUE(probe.flashrom.status == 0 || !definition.empty())
        << "flashrom found no chip to choose for: " << probe.flashrom.out << probe.flashrom.err;
    std::vector<std::string> choice;
    if (!definition.empty())
        choice = {"-c", definition};
    known[chip.name] = choice;
    return choice;
}

std::string link_title(Link link)
{
    switch (link) {
    case Link::ch341a:
        return "Ch341a";
    case Link::serprog_pty:
        return "SerprogOnATerminal";
    case Link::serprog_tcp:
        return "SerprogOnTcp";
    }
    return "";
}

using TableRow = std::tuple<const ChipPart*, Link, Operation>;

class Flashrom : public testing::TestWithParam<TableRow> {};

TEST_P(Flashrom, ReadsWritesAndVerifiesEveryChip)
{
    FIND_PROGRAM_OR_SKIP(flashrom, "flashrom", "flashrom");
    const auto [chip, link, operation] = GetParam();
    TempDir dir;
    const std::string image = image_for(*chip);
    std::string contents = operation == Operation::read    ? patterned_source(chip->size)
                           : operation == Operation::write ? used_chip(chip->size)
                                                           : image;
    write_file(dir.path() / "chip.bin", contents);
    write_file(dir.path() / "image.bin", image);
    std::vector<std::string> arguments = chip_choice(*chip);
    const std::vector<std::string> options = {std::string("chip=") + chip->name, "image=chip.bin"};
    switch (operation) {
    case Operation::read:
        arguments.insert(arguments.end(), {"-r", "dump.bin"});
        break;
    case Operation::write:
        arguments.insert(arguments.end(), {"-w", "image.bin"});
        contents = image;
        break;
    case Operation::verify:
        arguments.insert(arguments.end(), {"-v", "image.bin"});
        break;
    }
    const EmulatedRun run = run_flashrom(dir.path(), link, options, arguments);
    ASSERT_EQ(run.flashrom.status, 0) << run.flashrom.out << run.flashrom.err << run.emulator.err;
    if (link != Link::ch341a) {
        EXPECT_EQ(run.emulator.status, 0) << run.emulator.err;
    }
    if (operation == Operation::read)
        EXPECT_TRUE(same_bytes(read_file(dir.path() / "dump.bin"), contents));
    else
        EXPECT_NE(run.flashrom.out.find("VERIFIED"), std::string::npos) << run.flashrom.out;
    EXPECT_TRUE(same_bytes(read_file(dir.path() / "chip.bin"), contents));

    if (operation == Operation::verify) {
        // A chip that differs from the image in one byte is not verified.
        std::string wrong = image;
        wrong[wrong.size() - 1] = static_cast<char>(~wrong.back());
        write_file(dir.path() / "wrong.bin", wrong);
        arguments.back() = "wrong.bin";
        const EmulatedRun refused = run_flashrom(dir.path(), link, options, arguments);
        EXPECT_NE(refused.flashrom.status, 0) << refused.flashrom.out;
        const std::string said = refused.flashrom.out + refused.flashrom.err;
        EXPECT_NE(said.find("FAILED at 0x"), std::string::npos) << said;
    }
}

std::vector<const ChipPart*> every_part()
{
    std::size_t count = 0;
    const ChipPart* parts = emulator::chip_parts(count);
    std::vector<const ChipPart*> all;
    for (std::size_t i = 0; i < count; ++i)
        all.push_back(&parts[i]);
    return all;
}

std::string table_row_title(const testing::TestParamInfo<TableRow>& row)
{
    const auto [chip, link, operation] = row.param;
    const char* operations[] = {"Read", "Write", "Verify"};
    return std::string(chip->name) + "_" + link_title(link) + "_" +
           operations[static_cast<int>(operation)];
}

INSTANTIATE_TEST_SUITE_P(
    Table, Flashrom,
    testing::Combine(testing::ValuesIn(every_part()),
                     testing::Values(Link::ch341a, Link::serprog_pty, Link::serprog_tcp),
                     testing::Values(Operation::read, Operation::write, Operation::verify)),
    table_row_title);

// flashrom writes (reading the chip first, and verifying after) through
// every serprog board that can do the job, splitting its commands to the
// board's limits; a board that cannot is refused at the start, and one
// that refuses what it reports fails the read before anything is written. A 4 MiB
// part keeps the boards of 32-byte limits to a minute.
class FlashromThroughABoard : public testing::TestWithParam<const emulator::SerprogBoard*> {};

TEST_P(FlashromThroughABoard, WritesAndVerifiesWhereTheBoardCan)
{
    FIND_PROGRAM_OR_SKIP(flashrom, "flashrom", "flashrom");
    const emulator::SerprogBoard& board = *GetParam();
    const ChipPart& chip = part("W25Q32JV");
    TempDir dir;
    const std::string image = image_for(chip);
    write_file(dir.path() / "chip.bin", used_chip(chip.size));
    write_file(dir.path() / "image.bin", image);
    std::vector<std::string> arguments = chip_choice(chip);
    arguments.insert(arguments.end(), {"-w", "image.bin"});
    const EmulatedRun run = run_flashrom(
        dir.path(), Link::serprog_pty,
        {std::string("chip=") + chip.name, "image=chip.bin", std::string("board=") + board.name},
        arguments);
    const std::string said = run.flashrom.out + run.flashrom.err;
    if (!board.spi_operation || (board.bus_types & 0x08) == 0 || board.refuses_reads_over != 0) {
        EXPECT_NE(run.flashrom.status, 0) << said;
        const char* refusal = board.refuses_reads_over != 0
                                  ? "Reading old flash chip contents... FAILED"
                                  : "Programmer initialization failed";
        EXPECT_NE(said.find(refusal), std::string::npos) << said;
        EXPECT_TRUE(same_bytes(read_file(dir.path() / "chip.bin"), used_chip(chip.size)));
        return;
    }
    ASSERT_EQ(run.flashrom.status, 0) << said << run.emulator.err;
    EXPECT_NE(said.find("VERIFIED"), std::string::npos) << said;
    EXPECT_TRUE(same_bytes(read_file(dir.path() / "chip.bin"), image));
}

std::vector<const emulator::SerprogBoard*> every_board()
{
    std::size_t count = 0;
    const emulator::SerprogBoard* boards = emulator::serprog_boards(count);
    std::vector<const emulator::SerprogBoard*> all;
    for (std::size_t i = 0; i < count; ++i)
        all.push_back(&boards[i]);
    return all;
}

std::string board_title(const testing::TestParamInfo<const emulator::SerprogBoard*>& row)
{
    std::string title = "Board_";
    for (const char* c = row.param->name; *c; ++c)
        title += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return title;
}

INSTANTIATE_TEST_SUITE_P(Boards, FlashromThroughABoard, testing::ValuesIn(every_board()),
                         board_title);

// What goes wrong between programmer and chip, as flashrom meets it. The
// chip is a GD25Q32C, whose ID only one of flashrom's definitions has.
enum class Outcome {
    // flashrom fails, saying `text`, and the chip is as it was.
    fails,
    // Two reads both succeed and differ.
    reads_differ,
    // flashrom writes and verifies the image.
    writes,
    // flashrom fails, saying `text`, with the chip partly written: never
    // "VERIFIED".
    write_cut_off,
};

struct FaultRow {
    const char* title;
    Link link;
    std::vector<std::string> options;
    Operation operation;
    Outcome outcome;
    const char* text;
};

constexpr const char* NO_CHIP = "No EEPROM/flash device found.";

// clang-format off
const FaultRow FAULT_ROWS[] = {
    {"NoPowerIsNoChip", Link::ch341a, {"fault=no-power"}, Operation::read, Outcome::fails, NO_CHIP},
    {"NoPowerIsNoChipOnSerprog", Link::serprog_pty, {"fault=no-power"}, Operation::read, Outcome::fails, NO_CHIP},
    {"DataLineLowIsNoChip", Link::ch341a, {"fault=data-low"}, Operation::read, Outcome::fails, NO_CHIP},
    {"DataLineLowIsNoChipOnSerprog", Link::serprog_tcp, {"fault=data-low"}, Operation::read, Outcome::fails, NO_CHIP},
    {"LooseContactReadsTwoDifferentDumps", Link::ch341a, {"fault=flaky"}, Operation::read, Outcome::reads_differ, ""},
    {"LooseContactReadsTwoDifferentDumpsOnSerprog", Link::serprog_pty, {"fault=flaky"}, Operation::read, Outcome::reads_differ, ""},
    {"ProtectionWithWriteProtectLowFailsTheWrite", Link::ch341a, {"status=0x9C", "wp=low"}, Operation::write, Outcome::fails, "FAILED"},
    {"ProtectionWithWriteProtectLowFailsTheWriteOnSerprog", Link::serprog_pty, {"status=0x9C", "wp=low"}, Operation::write, Outcome::fails, "FAILED"},
    {"ProtectionBitsAreClearedWithWriteProtectHigh", Link::ch341a, {"status=0x9C", "wp=high"}, Operation::write, Outcome::writes, ""},
    {"UnpluggedCh341aFailsTheRead", Link::ch341a, {"unplug-after=200000"}, Operation::read, Outcome::fails, "LIBUSB_ERROR_NO_DEVICE"},
    // A serprog board unplugged is one over TCP: flashrom 1.3 on a
    // terminal whose far end hangs up can wait for ever (a write cut off
    // so hung for 300 s in a package build). Its first write to the reset
    // connection may end it by SIGPIPE, saying nothing.
    {"UnpluggedSerprogOverTcpFailsTheRead", Link::serprog_tcp, {"unplug-after=200000"}, Operation::read, Outcome::fails, "Connection reset by peer"},
    {"UnpluggedCh341aFailsTheWrite", Link::ch341a, {"unplug-after=12000000"}, Operation::write, Outcome::write_cut_off, "LIBUSB_TRANSFER_NO_DEVICE"},
    {"UnpluggedSerprogOverTcpFailsTheWrite", Link::serprog_tcp, {"unplug-after=6000000"}, Operation::write, Outcome::write_cut_off, ""},
    // A CH341A that sends each byte as it is, unlike the real one, is not
    // one that flashrom can use: the emulator's bit order is the real one.
    {"Ch341aWithoutBitReversalIsRefused", Link::ch341a, {"bit-order=as-sent"}, Operation::read, Outcome::fails, NO_CHIP},
};
// clang-format on

class FlashromMeetsAFault : public testing::TestWithParam<FaultRow> {};

TEST_P(FlashromMeetsAFault, AsItWouldOnAClip)
{
    FIND_PROGRAM_OR_SKIP(flashrom, "flashrom", "flashrom");
    const FaultRow& row = GetParam();
    const ChipPart& chip = part("GD25Q32C");
    TempDir dir;
    const std::string before =
        row.operation == Operation::write ? used_chip(chip.size) : patterned_source(chip.size);
    const std::string image = image_for(chip);
    write_file(dir.path() / "chip.bin", before);
    write_file(dir.path() / "image.bin", image);
    std::vector<std::string> options = {"chip=GD25Q32C", "image=chip.bin"};
    options.insert(options.end(), row.options.begin(), row.options.end());
    const std::vector<std::string> arguments = row.operation == Operation::write
                                                   ? std::vector<std::string>{"-w", "image.bin"}
                                                   : std::vector<std::string>{"-r", "dump.bin"};
    const EmulatedRun run = run_flashrom(dir.path(), row.link, options, arguments);
    const std::string said = run.flashrom.out + run.flashrom.err + run.emulator.err;
    switch (row.outcome) {
    case Outcome::fails:
        EXPECT_NE(run.flashrom.status, 0) << said;
        EXPECT_NE(said.find(row.text), std::string::npos) << said;
        EXPECT_EQ(said.find("Reading flash... done."), std::string::npos) << said;
        EXPECT_TRUE(same_bytes(read_file(dir.path() / "chip.bin"), before));
        break;
    case Outcome::reads_differ: {
        ASSERT_EQ(run.flashrom.status, 0) << said;
        const std::string first = read_file(dir.path() / "dump.bin");
        const EmulatedRun again =
            run_flashrom(dir.path(), row.link, options, {"-r", "dump-again.bin"});
        ASSERT_EQ(again.flashrom.status, 0) << again.flashrom.out;
        const RunResult cmp =
            run_program(dir.path(), find_program("cmp"), {"dump.bin", "dump-again.bin"});
        EXPECT_EQ(cmp.status, 1) << cmp.out << cmp.err;
        EXPECT_NE(cmp.out.find("differ"), std::string::npos) << cmp.out;
        EXPECT_EQ(first.size(), chip.size);
        break;
    }
    case Outcome::write_cut_off:
        EXPECT_NE(run.flashrom.status, 0) << said;
        EXPECT_NE(said.find(row.text), std::string::npos) << said;
        EXPECT_EQ(said.find("VERIFIED"), std::string::npos) << said;
        EXPECT_FALSE(read_file(dir.path() / "chip.bin") == image) << "the whole image was written";
        break;
    case Outcome::writes:
        ASSERT_EQ(run.flashrom.status, 0) << said;
        EXPECT_NE(said.find("VERIFIED"), std::string::npos) << said;
        EXPECT_TRUE(same_bytes(read_file(dir.path() / "chip.bin"), image));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FlashromMeetsAFault, testing::ValuesIn(FAULT_ROWS),
                         title_of<FaultRow>);

// Where several of flashrom's definitions share the chip's ID, flashrom
// reads nothing until -c names one, as README.md says.
TEST(FlashromMeetsASharedId, ReadsOnlyWithTheDefinitionOfTheMarking)
{
    FIND_PROGRAM_OR_SKIP(flashrom, "flashrom", "flashrom");
    TempDir dir;
    const std::string contents = patterned_source(4 * emulator::MIB);
    write_file(dir.path() / "chip.bin", contents);
    const std::vector<std::string> options = {"chip=MX25L3206E", "image=chip.bin"};
    const EmulatedRun unchosen =
        run_flashrom(dir.path(), Link::ch341a, options, {"-r", "dump.bin"});
    EXPECT_EQ(unchosen.flashrom.status, 1) << unchosen.flashrom.out;
    EXPECT_FALSE(fs::exists(dir.path() / "dump.bin"));
    const std::string definition = definition_for_marking(unchosen.flashrom.out, "MX25L3206E");
    ASSERT_NE(definition, "") << unchosen.flashrom.out;
    const EmulatedRun chosen =
        run_flashrom(dir.path(), Link::ch341a, options, {"-c", definition, "-r", "dump.bin"});
    ASSERT_EQ(chosen.flashrom.status, 0) << chosen.flashrom.out;
    EXPECT_TRUE(same_bytes(read_file(dir.path() / "dump.bin"), contents));
}

}  // namespace
