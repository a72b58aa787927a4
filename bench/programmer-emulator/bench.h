// What the emulator is told to be (a part, its contents, its wiring and
// faults), the chip file it keeps, and the figures it counts on the link.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ch341a.h"
#include "chips.h"
#include "serprog.h"
#include "spi_flash.h"

namespace emulator {

struct Options {
    const ChipPart* part = nullptr;
    // The chip's contents: read at the start, written back at the end.
    std::string image;
    Wiring wiring;
    // Status register 1 as the chip comes: block protection, SRP.
    std::uint8_t status1 = 0;
    // Status register 2, on parts that have it: CMP, QE.
    std::uint8_t status2 = 0;
    // The serprog board: its buffer, limits and commands.
    const SerprogBoard* board = nullptr;
    BitOrder bit_order = BitOrder::reversed;
    // The programmer is unplugged once this many bytes have crossed the
    // link both ways; 0: never.
    std::uint64_t unplug_after = 0;
    // Where the figures go at the end; empty for nowhere.
    std::string figures;
};

// The options by name, as "chip", "image", "fault", "status", "status2",
// "wp", "board", "bit-order", "unplug-after" and "figures"; each gives ""
// or what is wrong with the value.
std::string set_option(Options& options, const std::string& name, const std::string& value);
// The options from PROGRAMMER_EMULATOR_CHIP, PROGRAMMER_EMULATOR_UNPLUG_AFTER
// and so on, the variable of each option, for a client that cannot pass
// arguments: "" or what is wrong.
std::string set_options_from_environment(Options& options);
std::string option_variable(const std::string& name);
// "" when a chip and its file are given, else what is missing.
std::string missing_option(const Options& options);
// The board that `options` name, or the default one.
const SerprogBoard& board_of(const Options& options);
// The names and values that set_option takes, for a usage text.
extern const char* const OPTIONS_HELP;

// Reads the chip file, which must be exactly the part's size.
std::string load_chip(const Options& options, std::vector<std::uint8_t>& contents);
std::string save_chip(const Options& options, const std::vector<std::uint8_t>& contents);

// The link's figures, counted the same way for both programmers.
struct LinkFigures {
    // USB transfers completed, or serial reads and writes.
    std::uint64_t transfers = 0;
    // Times the host waited for an answer to what it had sent: USB round
    // trips, serial turns.
    std::uint64_t round_trips = 0;
    std::uint64_t bytes_out = 0;
    std::uint64_t bytes_in = 0;
    // What the latency model gives the link (bench/programmer-emulator/
    // README.md), and the time the host spent outside the emulator.
    std::uint64_t link_microseconds = 0;
    std::uint64_t host_microseconds = 0;
};

std::string write_figures(const Options& options, const LinkFigures& figures,
                          std::uint64_t busy_polls, const char* programmer);

}  // namespace emulator
