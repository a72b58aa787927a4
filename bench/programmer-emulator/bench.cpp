/*
 * Turns pairs of option name and value into an Options, then moves the chip's contents and the
 * link's figures between memory and files. Values from the environment go through set_option too,
 * so both ways in share the same checks. Functions that can fail return a text, empty for success,
 * and the caller must look at it. missing_option has to pass before load_chip, which reads the
 * size through options.part without testing it.
 */
#include "bench.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace emulator {

// The parts' names come from cmake/chips.txt, as the parts do.
const char* const OPTIONS_HELP =
#include "chip_names_help.inc"
    "  image=FILE         the chip's contents, exactly its size; written back at the end\n"
    "  status=BYTE        status register 1 as the chip comes, as 0x9C (default 0)\n"
    "  status2=BYTE       status register 2, on parts that have it, as 0x40 for CMP\n"
    "  wp=low|high        /WP held low locks a status register whose SRP is set\n"
    "  fault=KIND         none, no-power, data-low, flaky, flaky:SEED, ignores-wren\n"
    "                     (a part that never sets write enable), or stuck:OFFSET\n"
    "                     (a bit there that programming cannot clear)\n"
    "  sfdp-size=BYTES    the size that the part's SFDP table gives, where it lies,\n"
    "                     or none: a part without the table\n"
    "  board=NAME         the serprog board: 4096 (default), 32, 256, uart, unlisted,\n"
    "                     no-spiop, parallel or refuses (bench/programmer-emulator/README.md)\n"
    "  unplug-after=N     the programmer goes away after N bytes on the link\n"
    "  bit-order=as-sent  a CH341A that does not reverse its bits, which clients refuse\n"
    "  figures=FILE       where the link's figures go at the end\n";

namespace {

// Base 0 lets the prefix choose the radix: "0x10" is 16, "010" is octal 8 and "10" is ten. The
// whole text must be a number, so "12x" is refused.
bool parse_number(const std::string& text, std::uint64_t& value)
{
    // strtoull would take "-1" and give 2^64 - 1 without an error, and an empty text would pass
    // the end test below as 0.
    if (text.empty() || text[0] == '-')
        return false;
    char* end = nullptr;
    // strtoull sets errno on overflow but does not clear it on success, so an older error would
    // look like one of its own.
    errno = 0;
    value = std::strtoull(text.c_str(), &end, 0);
    return errno == 0 && *end == '\0';
}

// The electrical faults are values of wiring.fault; ignores-wren and stuck:OFFSET have fields of
// their own and put wiring.fault at none. A refused number returns before the wiring is changed.
std::string set_fault(Wiring& wiring, const std::string& value)
{
    static const std::string flaky_seeded = "flaky:";
    static const std::string stuck_at = "stuck:";
    if (value == "none") {
        wiring.fault = Fault::none;
    } else if (value == "no-power") {
        wiring.fault = Fault::no_power;
    } else if (value == "data-low") {
        wiring.fault = Fault::data_low;
    } else if (value == "ignores-wren") {
        wiring.fault = Fault::none;
        wiring.write_enable_ignored = true;
    } else if (value == "flaky") {
        // Each run flips other bits, as a loose contact does.
        wiring.fault = Fault::flaky;
        // Drawn once, when the option is read; flaky:SEED is the form that gives the same seed
        // again.
        wiring.flaky_seed = std::random_device{}();
    } else if (value.compare(0, stuck_at.size(), stuck_at) == 0) {
        // What follows the prefix is the number: "stuck:0x1000" gives 4096, and a bare "stuck:"
        // leaves an empty text, which parse_number refuses.
        std::uint64_t offset = 0;
        if (!parse_number(value.substr(stuck_at.size()), offset))
            return "fault=stuck:OFFSET takes a number";
        wiring.fault = Fault::none;
        wiring.stuck_byte = static_cast<std::size_t>(offset);
    } else if (value.compare(0, flaky_seeded.size(), flaky_seeded) == 0) {
        std::uint64_t seed = 0;
        if (!parse_number(value.substr(flaky_seeded.size()), seed))
            return "fault=flaky:SEED takes a number";
        wiring.fault = Fault::flaky;
        // The low 32 bits are kept, so 0x100000001 gives the same seed as 1.
        wiring.flaky_seed = static_cast<std::uint32_t>(seed);
    } else {
        return "no fault " + value;
    }
    return "";
}

}  // namespace

// Sets one option in place; a later call with the same name replaces the value. Numbers are
// checked before they are stored, so a refused one leaves the old value, whereas an unknown chip
// or board leaves a null pointer.
std::string set_option(Options& options, const std::string& name, const std::string& value)
{
    std::uint64_t number = 0;
    if (name == "chip") {
        options.part = find_part(value.c_str());
        return options.part ? "" : "no part " + value;
    }
    if (name == "image") {
        options.image = value;
        return "";
    }
    if (name == "status") {
        // The range is tested on the 64-bit number, before the cast: 0x19C is refused here, where
        // the cast alone would make it 0x9C.
        if (!parse_number(value, number) || number > 0xFF)
            return "status takes a byte, as 0x9C";
        options.status1 = static_cast<std::uint8_t>(number);
        return "";
    }
    if (name == "status2") {
        if (!parse_number(value, number) || number > 0xFF)
            return "status2 takes a byte, as 0x40";
        options.status2 = static_cast<std::uint8_t>(number);
        return "";
    }
    if (name == "sfdp-size") {
        if (value == "none") {
            options.wiring.sfdp_absent = true;
            return "";
        }
        // The upper bound, 2 GiB, is itself allowed.
        if (!parse_number(value, number) || number == 0 || number > 0x80000000u)
            return "sfdp-size takes a count of bytes";
        options.wiring.sfdp_size = static_cast<std::size_t>(number);
        return "";
    }
    if (name == "board") {
        options.board = find_board(value.c_str());
        return options.board ? "" : "no board " + value;
    }
    if (name == "wp") {
        if (value != "low" && value != "high")
            return "wp is low or high";
        options.wiring.write_protect_low = value == "low";
        return "";
    }
    if (name == "fault")
        return set_fault(options.wiring, value);
    if (name == "unplug-after") {
        // Zero is refused because unplug_after == 0 stands for a programmer that stays plugged in.
        if (!parse_number(value, number) || number == 0)
            return "unplug-after takes a count of bytes";
        options.unplug_after = number;
        return "";
    }
    if (name == "bit-order") {
        if (value != "reversed" && value != "as-sent")
            return "bit-order is reversed or as-sent";
        options.bit_order = value == "as-sent" ? BitOrder::as_sent : BitOrder::reversed;
        return "";
    }
    if (name == "figures") {
        options.figures = value;
        return "";
    }
    return "no option " + name;
}

// Gives "unplug-after" as PROGRAMMER_EMULATOR_UNPLUG_AFTER: a hyphen cannot stand in a shell
// variable's name.
std::string option_variable(const std::string& name)
{
    std::string variable = "PROGRAMMER_EMULATOR_";
    // toupper is undefined for negative values other than EOF, which a plain char may hold; hence
    // the cast to unsigned char.
    for (char c : name)
        variable += c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return variable;
}

std::string set_options_from_environment(Options& options)
{
    // A name that set_option takes must stand here too, or its variable is never looked up.
    static const char* const names[] = {"chip",         "image",     "status",    "status2",
                                        "wp",           "board",     "sfdp-size", "fault",
                                        "unplug-after", "bit-order", "figures"};
    for (const char* name : names) {
        // Only an unset variable is skipped. One that is set but empty goes to set_option, where
        // an empty status, for example, is refused.
        const char* value = std::getenv(option_variable(name).c_str());
        if (!value)
            continue;
        const std::string error = set_option(options, name, value);
        // The first error ends the loop; options set before it stay set.
        if (!error.empty())
            return option_variable(name) + ": " + error;
    }
    return missing_option(options);
}

std::string missing_option(const Options& options)
{
    if (!options.part)
        return "no chip=PART given";
    if (options.image.empty())
        return "no image=FILE given";
    return "";
}

const SerprogBoard& board_of(const Options& options)
{
    std::size_t count = 0;
    // The first row of the board table is the default, so the order of that table matters. The
    // count is needed only for the call.
    return options.board ? *options.board : serprog_boards(count)[0];
}

std::string load_chip(const Options& options, std::vector<std::uint8_t>& contents)
{
    std::FILE* file = std::fopen(options.image.c_str(), "rb");
    if (!file)
        return options.image + ": " + std::strerror(errno);
    // One byte more than the part holds, so that a file that is too long shows: for a 4 MiB part
    // up to 4194305 bytes are read, and only 4194304 is accepted below.
    contents.assign(options.part->size + 1, 0);
    const std::size_t got = std::fread(contents.data(), 1, contents.size(), file);
    // Asked before fclose, after which the stream may no longer be used.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return options.image + ": cannot be read";
    if (got != options.part->size)
        return options.image + ": not the " + std::to_string(options.part->size) + " bytes of a " +
               options.part->name;
    // Drops the extra byte, leaving exactly the part's size.
    contents.resize(got);
    return "";
}

std::string save_chip(const Options& options, const std::vector<std::uint8_t>& contents)
{
    // "r+b" overwrites in place: it neither empties the file on opening, as "wb" would, nor
    // creates one that has gone.
    std::FILE* file = std::fopen(options.image.c_str(), "r+b");
    if (!file)
        return options.image + ": " + std::strerror(errno);
    // Each step has its own variable so that the file is closed even when the write fails.
    // Buffered data may fail only at the flush or the close, so all three results count.
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    return written && flushed && closed ? ""
                                        : options.image + ": the chip could not be written back";
}

std::string write_figures(const Options& options, const LinkFigures& figures,
                          std::uint64_t busy_polls, const char* programmer)
{
    if (options.figures.empty())
        return "";
    std::FILE* file = std::fopen(options.figures.c_str(), "w");
    if (!file)
        return options.figures + ": " + std::strerror(errno);
    // %llu needs unsigned long long, which std::uint64_t need not be. The order here must match
    // the names in the format below.
    const unsigned long long values[] = {
        figures.transfers, figures.round_trips,       figures.bytes_out,        figures.bytes_in,
        busy_polls,        figures.link_microseconds, figures.host_microseconds};
    const int printed = std::fprintf(
        file,
        "programmer %s\nchip %s\ntransfers %llu\nround_trips %llu\nbytes_out %llu\nbytes_in "
        "%llu\nbusy_polls %llu\nlink_microseconds %llu\nhost_microseconds %llu\n",
        programmer, options.part->name, values[0], values[1], values[2], values[3], values[4],
        values[5], values[6]);
    // Closed before printed is looked at, so the file does not stay open after a failed print.
    const bool closed = std::fclose(file) == 0;
    return printed > 0 && closed ? "" : options.figures + ": the figures could not be written";
}

}  // namespace emulator
