#include <gtest/gtest.h>

#include <string>

#include "output_name.h"

namespace {

struct NameCase {
    const char* source;
    const char* output;
};

class OutputName : public testing::TestWithParam<NameCase> {};

TEST_P(OutputName, InsertsSizeMarkBeforeLastFourBytes)
{
    const auto name = derive_output_name(GetParam().source);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::string(name.get()), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Rule, OutputName,
                         testing::Values(NameCase{"board.bin", "board_128.bin"},
                                         NameCase{"images/board.rom", "images/board_128.rom"},
                                         NameCase{"image", "i_128mage"},
                                         NameCase{"abcd", "_128abcd"},
                                         NameCase{"fw.v2.bin", "fw.v2_128.bin"},
                                         NameCase{"dir.d/x", "dir_128.d/x"},
                                         // Bytes, not characters: "дамп.bin" is 12 bytes of UTF-8.
                                         NameCase{"\xd0\xb4\xd0\xb0\xd0\xbc\xd0\xbf.bin",
                                                  "\xd0\xb4\xd0\xb0\xd0\xbc\xd0\xbf_128.bin"}));

}  // namespace
