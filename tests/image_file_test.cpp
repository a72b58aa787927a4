// The image file that the built tool leaves: its mode, a derived name of any
// length, and the failures that end its writing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "end_to_end.h"
#include "messages.h"
#include "support.h"

namespace {

using namespace test_support;
using namespace end_to_end;

// --- The image file ---------------------------------------------------------

// The image is made as any new file is: read and write for all, less what
// the umask takes away. It is never executable, and others read it exactly
// where the person lets them.
TEST(ImageFile, ModeIsReadAndWriteLessTheUmask)
{
    if (tool_runs_on_windows())
        SKIP_UNLESS_REQUIRED("a Windows file has no POSIX mode: under wine the wine server, which "
                             "outlives the run, sets it with its own umask");
    // 002 as where a group shares its files: the group must get write too.
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        TempDir dir;
        write_file(dir.path() / "src.bin", patterned_dump());
        const mode_t before = umask(mask);
        const RunResult result = run_tool(dir.path(), {"src.bin", "out.bin"});
        umask(before);

        ASSERT_EQ(result.status, 0) << result.out;
        struct stat image = {};
        ASSERT_EQ(stat((dir.path() / "out.bin").c_str(), &image), 0);
        EXPECT_EQ(image.st_mode & 07777, 0666 & ~mask) << "under umask 0" << std::oct << mask;
    }
}

// A derived name is made whole however long the source's path: here some
// 3,000 bytes, far beyond any fixed buffer of a Windows path's 260 units.
TEST(ImageFile, DerivedNameOfAPathThousandsOfBytesLong)
{
    constexpr int FOLDERS = 14;
    constexpr std::size_t FOLDER_NAME_LENGTH = 200;
    TempDir dir;
    fs::path folders;
    for (int i = 0; i < FOLDERS; ++i)
        folders /= std::string(FOLDER_NAME_LENGTH, static_cast<char>('a' + i));
    fs::create_directories(dir.path() / folders);
    const fs::path source = folders / "board.bin";
    write_file(dir.path() / source, patterned_dump());

    const RunResult result = run_tool(dir.path(), {source.string()});

    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 0);
    expect_image_prefix(dir.path() / folders / "board_128.bin", patterned_dump(), IMAGE_SIZE);
    EXPECT_EQ(list_tree(dir.path() / folders),
              (std::vector<std::string>{"board.bin", "board_128.bin"}));
}

// No memory for the derived name: the message and status 1, and nothing
// created or changed, neither an image nor a file of some other name.
TEST(ImageFile, NoMemoryForTheDerivedNameIsReported)
{
    const std::string tool = tool_without_memory();
    if (tool.empty())
        SKIP_UNLESS_REQUIRED("the build whose allocation fails is made natively only");
    TempDir dir;
    write_file(dir.path() / "board.bin", patterned_dump());

    const RunResult result = run_program(dir.path(), tool, {"board.bin"});

    EXPECT_EQ(result.out, OUT_OF_MEMORY_MESSAGE);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(list_tree(dir.path()), std::vector<std::string>{"board.bin"});
    EXPECT_TRUE(read_file(dir.path() / "board.bin") == patterned_dump()) << "source changed";
}

// A close that fails, as NFS or a disk quota reports a write-back error
// only then, leaves an image that may not be on disk: status 1 and the
// write error, never 0. strace makes the output's close fail.
TEST(ImageFile, AFailedCloseIsReported)
{
    if (tool_runs_on_windows())
        SKIP_UNLESS_REQUIRED("wine tells a Windows program nothing of a failed close(2)");
    FIND_PROGRAM_OR_SKIP(strace, "strace", "strace");
    TempDir dir;
    write_file(dir.path() / "src.bin", patterned_dump());
    // strace knows the output's descriptor by the file's full path.
    const std::string output = (dir.path() / "out.bin").string();
    std::vector<std::string> args{
        "-f", "-o", "trace.txt", "-P", output, "-e", "trace=close", "-e", "inject=close:error=EIO"};
    if (tool_is_sanitized())
        args.insert(args.end(), {"-E", "ASAN_OPTIONS=detect_leaks=0"});
    for (const std::string& word : tool_command())
        args.push_back(word);
    args.insert(args.end(), {"src.bin", "out.bin"});

    const RunResult result = run_program(dir.path(), strace, args);

    const std::string trace = read_file(dir.path() / "trace.txt");
    ASSERT_NE(trace.find("(INJECTED)"), std::string::npos) << "no close failed: " << trace;
    EXPECT_EQ(result.status, 1) << trace;
    EXPECT_EQ(result.out, WRITE_ERROR_MESSAGE);
    EXPECT_EQ(result.err, "");
}

}  // namespace
