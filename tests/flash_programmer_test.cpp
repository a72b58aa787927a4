// The workflow the tool exists for, with emulated chips standing in for the
// hardware: dump a 4 MiB chip, widen the dump, program a 16 MiB chip, and
// read back what the new chip holds. Once with flashrom's own emulated
// chips, and once as README.md gives it, line by line, against the
// project's emulated CH341A and the chips these routers use.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "emulated_programmer.h"
#include "support.h"

namespace {

using namespace test_support;

constexpr std::size_t OLD_CHIP_SIZE = 0x400000;
constexpr std::size_t NEW_CHIP_SIZE = 0x1000000;
// An erased flash chip reads as all ones.
constexpr char ERASED = '\xFF';

TEST(FlashProgrammer, DumpWidenProgramRoundTrip)
{
    FIND_PROGRAM_OR_SKIP(flashrom, "flashrom", "flashrom");

    TempDir dir;
    const std::string firmware = patterned_source(OLD_CHIP_SIZE);
    write_file(dir.path() / "old_chip.bin", firmware);
    write_file(dir.path() / "new_chip.bin", std::string(NEW_CHIP_SIZE, ERASED));

    const RunResult dump =
        run_program(dir.path(), flashrom,
                    {"-p", "dummy:emulate=SST25VF032B,image=old_chip.bin", "-r", "board.bin"});
    ASSERT_EQ(dump.status, 0) << dump.out << dump.err;
    ASSERT_TRUE(read_file(dir.path() / "board.bin") == firmware)
        << "the dump differs from the chip";

    const RunResult widen = run_tool(dir.path(), {"board.bin"});
    ASSERT_EQ(widen.status, 0) << widen.out;
    EXPECT_EQ(widen.out, "");
    EXPECT_EQ(widen.err, "");

    // flashrom verifies what it wrote and refuses an image whose size is
    // not the chip's.
    const RunResult program =
        run_program(dir.path(), flashrom,
                    {"-p", "dummy:emulate=W25Q128FV,image=new_chip.bin", "-w", "board_128.bin"});
    ASSERT_EQ(program.status, 0) << program.out << program.err;
    EXPECT_NE(program.out.find("VERIFIED"), std::string::npos) << program.out;

    // The layout of the image is the run table's to check; here, that the
    // chip holds the image as the tool wrote it.
    const std::string new_chip = read_file(dir.path() / "new_chip.bin");
    ASSERT_EQ(new_chip.size(), NEW_CHIP_SIZE);
    EXPECT_TRUE(new_chip == read_file(dir.path() / "board_128.bin"))
        << "the new chip does not hold the image";
}

// README.md's flashrom lines: the first sh block of the section on moving
// firmware.
std::vector<std::string> readme_flashrom_lines()
{
    std::ifstream readme(README);
    std::string line;
    while (std::getline(readme, line) && line != "## Moving firmware to a 16 MiB chip") {
    }
    while (std::getline(readme, line) && line != "```sh") {
    }
    std::vector<std::string> lines;
    while (std::getline(readme, line) && line != "```")
        lines.push_back(line);
    return lines;
}

// `text` as one word of sh.
std::string sh_word(const std::string& text)
{
    std::string word = "'";
    for (char c : text)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

void write_script(const fs::path& file, const std::string& body)
{
    write_file(file, "#!/bin/sh\n" + body, 0755);
}

// The programs the lines name, in a folder put first on PATH: sudo runs
// its command; flashrom is Debian's, against the emulated CH341A with
// whichever chip is on the clip; romstretcher is the tool under test.
fs::path stand_ins(const fs::path& dir, const fs::path& clip)
{
    const fs::path bin = dir / "bin";
    fs::create_directory(bin);
    write_script(bin / "sudo", "exec \"$@\"\n");
    write_script(bin / "flashrom", "chip=$(cat " + sh_word(clip.string()) + ")\nexec " +
                                       sh_word(emulator_path()) +
                                       " ch341a chip=\"$chip\" image=\"$chip.bin\" -- " +
                                       sh_word(flashrom_path()) + " \"$@\"\n");
    std::string tool = "exec";
    for (const std::string& word : tool_command())
        tool += " " + sh_word(word);
    write_script(bin / "romstretcher", tool + " \"$@\"\n");
    return bin;
}

struct ChipPair {
    std::string title;
    std::string old_chip;
    std::string new_chip;
};

void PrintTo(const ChipPair& pair, std::ostream* os)
{
    print_title(pair, os);
}

class ReadmeFlashromSteps : public testing::TestWithParam<ChipPair> {};

// Each line as README.md gives it, run by sh with the variables that the
// lines before it set. Where flashrom lists several definitions for the
// chip on the clip, the next `old=` or `new=` takes -c and the one that
// names the chip's marking, as README.md says to choose; a line that
// only asks which chip is on the clip may fail there, every other must
// pass, and one that "must print nothing" prints nothing.
TEST_P(ReadmeFlashromSteps, MoveTheFirmwareToTheNewChip)
{
    FIND_PROGRAM_OR_SKIP(flashrom, "flashrom", "flashrom");
    const ChipPair& pair = GetParam();
    TempDir dir;
    const std::string firmware = patterned_source(OLD_CHIP_SIZE);
    write_file(dir.path() / (pair.old_chip + ".bin"), firmware);
    write_file(dir.path() / (pair.new_chip + ".bin"), std::string(NEW_CHIP_SIZE, ERASED));
    const fs::path clip = dir.path() / "clip";
    write_file(clip, pair.old_chip);
    const fs::path bin = stand_ins(dir.path(), clip);
    const std::string path = bin.string() + ":" + std::getenv("PATH");

    const std::vector<std::string> lines = readme_flashrom_lines();
    ASSERT_FALSE(lines.empty()) << "README.md has no flashrom lines";
    const std::regex assignment(R"(^([a-z_]+)=(\S*)\s*(#.*)?$)");
    const std::regex asks_which_chip(R"(^sudo flashrom -p \$spi\s*(#.*)?$)");
    std::string on_clip = pair.old_chip;
    std::string assignments;
    std::string last_probe;
    bool swapped = false;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        std::smatch match;
        if (line.rfind('#', 0) == 0) {
            if (line.find("put the clip on the 16 MiB chip") != std::string::npos) {
                on_clip = pair.new_chip;
                write_file(clip, on_clip);
                swapped = true;
            }
            continue;
        }
        if (std::regex_match(line, match, assignment)) {
            std::string value = match[2];
            const bool chip_choice = match[1] == "old" || match[1] == "new";
            if (chip_choice) {
                const std::string definition = definition_for_marking(last_probe, on_clip);
                if (!definition.empty())
                    value = "-c " + definition;
            }
            assignments += std::string(match[1]) + "=" + sh_word(value) + "\n";
            continue;
        }
        const RunResult run = run_program(dir.path(), "/usr/bin/env",
                                          {"PATH=" + path, "sh", "-c", assignments + line});
        const bool probe = std::regex_match(line, asks_which_chip);
        if (probe) {
            last_probe = run.out;
        }
        const bool several =
            run.out.find("Multiple flash chip definitions match") != std::string::npos;
        if (!(probe && several && run.status == 1)) {
            ASSERT_EQ(run.status, 0) << run.out << run.err;
        }
        if (line.find("# must print nothing") != std::string::npos) {
            EXPECT_EQ(run.out + run.err, "");
        }
    }
    EXPECT_TRUE(swapped) << "the lines never put the new chip on the clip";
    const std::string image = read_file(dir.path() / "board_128.bin");
    EXPECT_TRUE(same_bytes(image, expected_image(firmware, NEW_CHIP_SIZE)));
    EXPECT_TRUE(same_bytes(read_file(dir.path() / (pair.new_chip + ".bin")), image))
        << "the new chip does not hold the image";
    EXPECT_TRUE(same_bytes(read_file(dir.path() / (pair.old_chip + ".bin")), firmware))
        << "the old chip changed";
}

// The names in a list that the build takes from cmake/chips.txt, with commas.
std::vector<std::string> names_in(const std::string& list)
{
    std::vector<std::string> names;
    std::istringstream words(list);
    for (std::string name; std::getline(words, name, ',');)
        names.push_back(name);
    return names;
}

// Each old chip with each new one, as cmake/chips.txt has README's steps
// swap them.
std::vector<ChipPair> chip_pairs()
{
    std::vector<ChipPair> pairs;
    for (const std::string& old_chip : names_in(README_OLD_CHIPS))
        for (const std::string& new_chip : names_in(README_NEW_CHIPS))
            pairs.push_back({old_chip + "To" + new_chip, old_chip, new_chip});
    return pairs;
}

INSTANTIATE_TEST_SUITE_P(ChipPairs, ReadmeFlashromSteps, testing::ValuesIn(chip_pairs()),
                         title_of<ChipPair>);

}  // namespace
