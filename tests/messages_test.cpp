// The tool's texts are an interface: scripts and people match them as they
// stand, and the tests elsewhere take them from the table. This holds the
// table itself to the spelling that the tool has always printed.
#include <gtest/gtest.h>

#include <string>

#include "messages.h"

namespace {

TEST(Messages, KeepTheSpellingThatScriptsMatch)
{
    EXPECT_STREQ(USAGE_MESSAGE, "Usage:\n"
                                "romstretcher <input>.bin for generate <input>_128.bin\n"
                                "romstretcher <input.bin> <output.bin>\n");
    EXPECT_STREQ(OUTPUT_EXISTS_MESSAGE, "Desternation file already exist.\n");
    EXPECT_STREQ(OUT_OF_MEMORY_MESSAGE, "Out of memory.\n");
    EXPECT_STREQ(PREMATURE_END_MESSAGE, "Premature end of src file.");
    EXPECT_STREQ(READ_ERROR_MESSAGE, "File read error.");
    EXPECT_STREQ(WRITE_ERROR_MESSAGE, "File write error.\n");
    EXPECT_STREQ(HOW_TO_START_MESSAGE,
                 "To widen a dump, drag its file onto romstretcher.exe in Explorer.\n");
    EXPECT_STREQ(PRESS_A_KEY_MESSAGE, "\nPress any key to close this window.");
}

TEST(Messages, NamingOnesPutTheNameBetweenTwoTexts)
{
    const auto with_name = [](const NamingMessage& message) {
        return std::string(message.before) + "NAME" + message.after;
    };
    EXPECT_EQ(with_name(CANNOT_OPEN_SOURCE_MESSAGE), "Cannot open source file NAME.\n");
    EXPECT_EQ(with_name(NAME_TOO_SHORT_MESSAGE),
              "Source file name NAME is too short; give an output file name.\n");
    EXPECT_EQ(with_name(CANNOT_CREATE_OUTPUT_MESSAGE), "Cannot open desternation file NAME.\n");
    EXPECT_EQ(with_name(IMAGE_WRITTEN_MESSAGE), "Wrote the 16 MiB image to NAME.\n");
}

}  // namespace
