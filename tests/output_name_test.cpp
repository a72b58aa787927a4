#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "output_name.h"

namespace {

struct NameCase {
    const char* source;
    const char* output;
};

void PrintTo(const NameCase& row, std::ostream* os)
{
    *os << row.source;
}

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
                                                  "\xd0\xb4\xd0\xb0\xd0\xbc\xd0\xbf_128.bin"},
                                         // "прошивка.бин": its last four bytes are the
                                         // last two letters.
                                         NameCase{u8"\u043f\u0440\u043e\u0448\u0438\u0432"
                                                  u8"\u043a\u0430.\u0431\u0438\u043d",
                                                  u8"\u043f\u0440\u043e\u0448\u0438\u0432"
                                                  u8"\u043a\u0430.\u0431_128\u0438\u043d"}));

// A name without four code units to take as the extension gives no name,
// rather than one made from the bytes before it. Under AddressSanitizer a
// read outside the name fails here too.
TEST(OutputName, ShorterThanTheExtensionGivesNoName)
{
    for (const char* source : {"", "a", "ab", "abc"})
        EXPECT_EQ(derive_output_name(source), nullptr) << '"' << source << '"';
    for (const wchar_t* source : {L"", L"abc"})
        EXPECT_EQ(derive_output_name(source), nullptr);
}

struct WideNameCase {
    const wchar_t* source;
    const wchar_t* output;
};

void PrintTo(const WideNameCase& row, std::ostream* os)
{
    *os << testing::PrintToString(row.source);
}

class WideOutputName : public testing::TestWithParam<WideNameCase> {};

// Windows names are UTF-16 code units; an ASCII name derives as its bytes do.
TEST_P(WideOutputName, FollowsTheSameRuleOnCodeUnits)
{
    const auto name = derive_output_name(GetParam().source);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(std::wstring(name.get()) == GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Rule, WideOutputName,
                         testing::Values(WideNameCase{L"board.bin", L"board_128.bin"},
                                         WideNameCase{L"images\\board.rom",
                                                      L"images\\board_128.rom"},
                                         WideNameCase{L"image", L"i_128mage"},
                                         WideNameCase{L"\u0434\u0430\u043c\u043f.bin",
                                                      L"\u0434\u0430\u043c\u043f_128.bin"},
                                         // "прошивка.бин": one code unit a letter.
                                         WideNameCase{L"\u043f\u0440\u043e\u0448\u0438\u0432"
                                                      L"\u043a\u0430.\u0431\u0438\u043d",
                                                      L"\u043f\u0440\u043e\u0448\u0438\u0432"
                                                      L"\u043a\u0430_128.\u0431\u0438\u043d"}));

// A letter outside the Basic Multilingual Plane is two UTF-16 code units,
// a surrogate pair, and the rule counts units: the four units of two such
// letters are the whole extension. Code that counted letters, as UTF-32
// would, puts the mark elsewhere or refuses the name.
TEST(WideOutputName, CountsEachHalfOfASurrogatePair)
{
    if (sizeof(wchar_t) != 2)
        GTEST_SKIP() << "wchar_t here holds UTF-32, not the UTF-16 of Windows names";
    const struct {
        const wchar_t* source;
        const wchar_t* output;
    } rows[] = {
        {L"fw.\U0001F4BE\U0001F4BE", L"fw._128\U0001F4BE\U0001F4BE"},
        {L"a\U0001F4BE\U0001F4BE", L"a_128\U0001F4BE\U0001F4BE"},
        {L"\U0001F4BE.bin", L"\U0001F4BE_128.bin"},
    };
    for (const auto& row : rows) {
        const auto name = derive_output_name(row.source);
        ASSERT_NE(name, nullptr) << testing::PrintToString(row.source);
        EXPECT_TRUE(std::wstring(name.get()) == row.output) << testing::PrintToString(row.source);
    }
}

}  // namespace
