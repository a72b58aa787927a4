// The end-to-end layout table: the image that the built tool writes for
// each source size, region by region.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "end_to_end.h"
#include "messages.h"
#include "support.h"

namespace {

using namespace test_support;
using namespace end_to_end;

constexpr std::size_t HEAD_SIZE = HEAD.size;
constexpr std::size_t GAP_SIZE = GAP.size;
constexpr std::size_t BLOCK = 512;

// --- Layout by source size -------------------------------------------------

struct LayoutCase {
    const char* title;
    std::size_t source_size;
    int status;
    const char* out;
    std::size_t image_size;
};

void PrintTo(const LayoutCase& row, std::ostream* os)
{
    print_title(row, os);
}

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, WritesTheImageOrItsWholeBlocksBeforeTheShortRead)
{
    const LayoutCase& row = GetParam();
    TempDir dir;
    const std::string source = patterned_source(row.source_size);
    write_file(dir.path() / "src.bin", source);

    const RunResult result = run_tool(dir.path(), {"src.bin", "out.bin"});

    EXPECT_EQ(result.status, row.status);
    EXPECT_EQ(result.out, as_printed(row.out));
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(same_bytes(read_file(dir.path() / "src.bin"), source));
    expect_image_prefix(dir.path() / "out.bin", source, row.image_size);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    BySourceSize, Layout,
    testing::Values(
        LayoutCase{"Empty", 0, 1, PREMATURE_END_MESSAGE, 0},
        LayoutCase{"FewBytes", 100, 1, PREMATURE_END_MESSAGE, 0},
        LayoutCase{"HeadLessOneByte", HEAD_SIZE - 1, 1, PREMATURE_END_MESSAGE, HEAD_SIZE - BLOCK},
        LayoutCase{"ExactlyHead", HEAD_SIZE, 1, PREMATURE_END_MESSAGE, HEAD_SIZE + GAP_SIZE},
        LayoutCase{"SourceLessOneByte", SOURCE_SIZE - 1, 1, PREMATURE_END_MESSAGE,
                   IMAGE_SIZE - BLOCK},
        LayoutCase{"Exact", SOURCE_SIZE, 0, "", IMAGE_SIZE},
        LayoutCase{"LongerThanNeeded", SOURCE_SIZE + 4097, 0, "", IMAGE_SIZE}),
    title_of<LayoutCase>);
// clang-format on

// Region by region, so that a failure names the part of the image that
// differs.
TEST(Layout, BoundaryBytes)
{
    TempDir dir;
    const std::string& source = patterned_dump();
    write_file(dir.path() / "src.bin", source);
    ASSERT_EQ(run_tool(dir.path(), {"src.bin", "out.bin"}).status, 0);
    const std::string image = read_file(dir.path() / "out.bin");
    ASSERT_EQ(image.size(), 0x1000000U);
    for (const ImageRegion& region : IMAGE_LAYOUT) {
        EXPECT_TRUE(image.substr(region.image_offset, region.size) ==
                    expected_region(region, source, region.size))
            << "the " << region.name << " differs";
    }
    // The pattern tells the last byte of the head from the last of the tail.
    EXPECT_NE(source[HEAD.size - 1], source[TAIL.source_offset + TAIL.size - 1]);
}

// Bytes that text streams would change (CR, LF, and 0x1A, which ends a text
// file on Windows) pass unchanged.
TEST(Layout, TextControlBytesPassUnchanged)
{
    TempDir dir;
    std::string source;
    while (source.size() < SOURCE_SIZE)
        source += "\r\n\x1a\n\r\r\x1a";
    source.resize(SOURCE_SIZE);
    write_file(dir.path() / "src.bin", source);

    const RunResult result = run_tool(dir.path(), {"src.bin", "out.bin"});

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    expect_image_prefix(dir.path() / "out.bin", source, IMAGE_SIZE);
}

// Only the first 4 MiB are read, however long the source: one of more than
// 4 GiB needs 64-bit file offsets even to be opened on a 32-bit system.
TEST(Layout, SourceOverFourGibibytes)
{
    constexpr std::uintmax_t LONG_SOURCE_SIZE = (std::uintmax_t{4} << 30) + BLOCK;
    TempDir dir;
    const fs::path source = dir.path() / "big.bin";
    write_file(source, patterned_dump());
    fs::resize_file(source, LONG_SOURCE_SIZE);
    struct stat written = {};
    ASSERT_EQ(stat(source.c_str(), &written), 0);
    if (static_cast<std::uintmax_t>(written.st_blocks) * 512 > 2 * SOURCE_SIZE)
        SKIP_UNLESS_REQUIRED("the file system under " + dir.path().string() +
                             " keeps no sparse files");

    const RunResult result = run_tool(dir.path(), {"big.bin", "out.bin"});

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    expect_image_prefix(dir.path() / "out.bin", patterned_dump(), IMAGE_SIZE);
}

}  // namespace
