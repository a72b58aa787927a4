// The widening operations on real files, below the command line.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "support.h"
#include "widen.h"

namespace {

using namespace test_support;

// Both streams of one run, opened the way the tool opens them.
class Streams {
public:
    // The source must be on disk before it is opened for reading. `dir` has to outlive this
    // object, whose files lie in it.
    Streams(const TempDir& dir, const std::string& source_bytes)
        : source_path_(dir.path() / "src.bin"), output_path_(dir.path() / "out.bin")
    {
        write_file(source_path_, source_bytes);
        source_ = std::fopen(source_path_.c_str(), "rb");
        // The "x" makes fopen fail if out.bin already exists, so each TempDir serves one Streams.
        output_ = std::fopen(output_path_.c_str(), "wbx");
    }
    ~Streams() { close(); }
    Streams(const Streams&) = delete;
    Streams& operator=(const Streams&) = delete;

    std::FILE* source() const { return source_; }
    std::FILE* output() const { return output_; }
    long source_position() const { return std::ftell(source_); }

    // Closing first flushes what stdio still buffers, so the file read back is complete. Both
    // streams are null afterwards, so source_position() has to be called before this.
    std::string closed_output()
    {
        close();
        return read_file(output_path_);
    }

private:
    // Runs again in the destructor after closed_output(); the null pointers keep a stream from
    // being closed twice.
    void close()
    {
        if (source_)
            std::fclose(source_);
        if (output_)
            std::fclose(output_);
        source_ = output_ = nullptr;
    }

    fs::path source_path_;
    fs::path output_path_;
    std::FILE* source_ = nullptr;
    std::FILE* output_ = nullptr;
};

TEST(CopyBlocks, NonPositiveCountReadsAndWritesNothing)
{
    for (const long count : {0L, -1L}) {
        TempDir dir;
        Streams streams(dir, patterned_source(2048));
        copy_blocks(streams.source(), streams.output(), count);
        EXPECT_EQ(streams.source_position(), 0) << count;
        EXPECT_EQ(streams.closed_output(), "") << count;
    }
}

TEST(CopyBlocks, CopiesTheCountAndLeavesTheRestUnread)
{
    TempDir dir;
    // 2567 bytes: three blocks take 1536 and leave two whole blocks and a 7-byte partial one
    // unread.
    const std::string source = patterned_source(5 * 512 + 7);
    Streams streams(dir, source);
    copy_blocks(streams.source(), streams.output(), 3);
    EXPECT_EQ(streams.source_position(), 3 * 512);
    EXPECT_EQ(streams.closed_output(), source.substr(0, 3 * 512));
}

struct ShortSource {
    std::size_t source_bytes;
    long block_count;
    std::size_t output_bytes;
};

void PrintTo(const ShortSource& row, std::ostream* os)
{
    *os << row.block_count << " blocks from " << row.source_bytes << " bytes";
}

class CopyBlocksShort : public testing::TestWithParam<ShortSource> {};

// A short source ends the process with status 1 and leaves only the whole
// blocks read before it on disk.
TEST_P(CopyBlocksShort, ExitsAndKeepsWholeBlocks)
{
    TempDir dir;
    const std::string source = patterned_source(GetParam().source_bytes);
    {
        // EXPECT_EXIT runs copy_blocks in a child process, which fills out.bin. This process
        // writes nothing to its own output stream, so closing it at the end of the scope adds no
        // bytes.
        Streams streams(dir, source);
        EXPECT_EXIT(copy_blocks(streams.source(), streams.output(), GetParam().block_count),
                    testing::ExitedWithCode(1), "");
    }
    EXPECT_TRUE(
        same_bytes(read_file(dir.path() / "out.bin"), source.substr(0, GetParam().output_bytes)));
}

// An empty source, one that ends exactly on a block boundary, and one a byte short of two blocks:
// of its 1023 bytes the first 512 are kept and the other 511 dropped.
INSTANTIATE_TEST_SUITE_P(Cases, CopyBlocksShort,
                         testing::Values(ShortSource{0, 1, 0}, ShortSource{2 * 512, 3, 2 * 512},
                                         ShortSource{2 * 512 - 1, 2, 512}));

TEST(WidenImage, LaysOutHeadZeroGapAndTail)
{
    TempDir dir;
    const std::string source = patterned_source(0x400000);
    Streams streams(dir, source);
    widen_image(streams.source(), streams.output());
    // Head and tail together use up the source: 0x3F0000 + 0x010000 = 0x400000.
    EXPECT_EQ(streams.source_position(), 0x400000);
    const std::string image = streams.closed_output();
    ASSERT_EQ(image.size(), 0x1000000U);
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both 16 MiB strings on a mismatch.
    EXPECT_TRUE(image == expected_image(source, 0x1000000));
}

}  // namespace
