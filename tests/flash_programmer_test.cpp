// The workflow the tool exists for, with flashrom's emulated chips standing
// in for the hardware: dump a 4 MiB chip, widen the dump, program a 16 MiB
// chip, and read back what the new chip holds.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
