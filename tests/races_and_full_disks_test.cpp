// Runs that race for one name, the system calls of one run, and a file
// system that refuses a write part of the way.
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "end_to_end.h"
#include "messages.h"
#include "support.h"

namespace {

using namespace test_support;
using namespace end_to_end;

// --- Races and full disks ---------------------------------------------------

// Runs started together end as they would one after another: one writes
// the whole image, each of the others is refused and leaves it alone. The
// runs rarely meet inside the moment between the refusal's look and the
// create, so this cannot tell an exclusive create from a look-then-create:
// the next test holds a run in that moment instead. On Windows no such
// moment exists to be held: the create is one _wopen with _O_EXCL, which
// fails on a name that exists, whoever made it meanwhile.
TEST(Concurrent, OneOfEightRunsWritesTheImageAndTheOthersAreRefused)
{
    constexpr int RUNS = 8;
    TempDir dir;
    write_file(dir.path() / "src.bin", patterned_dump());

    std::vector<Running> runs;
    for (int i = 0; i < RUNS; ++i)
        runs.push_back(start_tool(dir.path(), {"src.bin", "out.bin"}));
    int succeeded = 0;
    for (Running& running : runs) {
        const RunResult result = wait_program(running);
        EXPECT_EQ(result.err, "");
        if (result.status == 0) {
            ++succeeded;
            EXPECT_EQ(result.out, "");
        } else {
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.out, as_printed(OUTPUT_EXISTS_MESSAGE));
        }
    }
    EXPECT_EQ(succeeded, 1);
    expect_image_prefix(dir.path() / "out.bin", patterned_dump(), IMAGE_SIZE);
}

// The output is created by one exclusive call, never looked at first: the
// tool is held just as it asks for the output, and a symbolic link to a
// victim is planted under the output's name meanwhile. Looking first and
// creating afterwards would follow the link into the victim.
TEST(Concurrent, ALinkPlantedJustBeforeTheCreateIsRefused)
{
    if (tool_runs_on_windows())
        SKIP_UNLESS_REQUIRED(NO_SYMLINKS);
    FIND_PROGRAM_OR_SKIP(strace, "strace", "strace");
    constexpr int WAIT_STEPS = 200;
    constexpr auto WAIT_STEP = std::chrono::milliseconds(50);
    const std::string victim = "the victim's own bytes";
    TempDir dir;
    write_file(dir.path() / "src.bin", patterned_dump());
    write_file(dir.path() / "victim.bin", victim);

    // Every open of out.bin waits 3 s on entry, once strace has written it
    // to the trace: the link is planted in that time. riscv64 has no open
    // system call at all, only openat; "?" keeps strace from refusing the
    // name there.
    std::vector<std::string> args{
        "-f", "-o", "trace.txt", "-P", "out.bin", "-e", "inject=?open,openat:delay_enter=3000000"};
    // LeakSanitizer cannot run under ptrace, and its failure at exit would
    // take the tool's buffered message with it.
    if (tool_is_sanitized())
        args.insert(args.end(), {"-E", "ASAN_OPTIONS=detect_leaks=0"});
    for (const std::string& word : tool_command())
        args.push_back(word);
    args.insert(args.end(), {"src.bin", "out.bin"});
    Running running = start_program(dir.path(), strace, args);
    bool held = false;
    for (int step = 0; step < WAIT_STEPS && !held; ++step) {
        std::this_thread::sleep_for(WAIT_STEP);
        held = fs::exists(dir.path() / "trace.txt") &&
               read_file(dir.path() / "trace.txt").find("\"out.bin\"") != std::string::npos;
    }
    fs::create_symlink("victim.bin", dir.path() / "out.bin");
    const RunResult result = wait_program(running);

    ASSERT_TRUE(held) << "strace never reported a call on out.bin: " << result.err;
    EXPECT_EQ(result.status, 1) << read_file(dir.path() / "trace.txt");
    EXPECT_EQ(result.out, as_printed(OUTPUT_EXISTS_MESSAGE));
    EXPECT_TRUE(same_bytes(read_file(dir.path() / "victim.bin"), victim));
    EXPECT_EQ(fs::read_symlink(dir.path() / "out.bin"), "victim.bin");
}

// Both streams are buffered in large blocks, so that one run makes fewer
// system calls than DESIGN.md states; unbuffered or with the C library's
// small default buffers it makes thousands, with the same image.
TEST(SystemCalls, OneRunMakesFewerThanTheFigureGiven)
{
    constexpr long SYSTEM_CALLS_STATED = 200;
    if (tool_has_launcher())
        SKIP_UNLESS_REQUIRED("the launcher's own system calls would be counted with the tool's");
    if (tool_is_sanitized())
        SKIP_UNLESS_REQUIRED("the sanitizers' runtime makes system calls of its own");
    FIND_PROGRAM_OR_SKIP(strace, "strace", "strace");
    TempDir dir;
    write_file(dir.path() / "src.bin", patterned_dump());

    // One line a call, counted here: strace's own summary (-c) crashes on
    // riscv64 over a call that it has no name for, which that C library
    // makes at its start.
    const RunResult result = run_program(
        dir.path(), strace, {"-o", "calls.txt", tool_command().back(), "src.bin", "out.bin"});

    ASSERT_EQ(result.status, 0) << result.err;
    expect_image_prefix(dir.path() / "out.bin", patterned_dump(), IMAGE_SIZE);
    // A call is a line "name(arguments) = result"; the end is "+++ exited
    // with 0 +++", and a signal "--- SIG... ---".
    std::istringstream trace(read_file(dir.path() / "calls.txt"));
    std::string line;
    long calls = 0;
    while (std::getline(trace, line)) {
        if (!line.empty() && line.find('(') != std::string::npos && line.rfind("+++", 0) != 0 &&
            line.rfind("---", 0) != 0)
            ++calls;
    }
    ASSERT_GT(calls, 0) << read_file(dir.path() / "calls.txt");
    EXPECT_LT(calls, SYSTEM_CALLS_STATED) << read_file(dir.path() / "calls.txt");
}

struct LimitCase {
    const char* title;
    long limit;
    int status;
    const char* out;
    std::size_t source_size = SOURCE_SIZE;
};

void PrintTo(const LimitCase& row, std::ostream* os)
{
    print_title(row, os);
}

class FileSizeLimit : public testing::TestWithParam<LimitCase> {};

// A write refused by the file system must never end with status 0, whether
// it fails inside the stream, only when the last buffer is flushed, or
// before the source has run out. The limit reaches the Windows build too:
// wine runs it as a Linux process.
TEST_P(FileSizeLimit, FailedWriteIsReported)
{
    const LimitCase& row = GetParam();
    TempDir dir;
    const std::string source = patterned_dump().substr(0, row.source_size);
    write_file(dir.path() / "src.bin", source);
    keep_launcher_service_running();

    const RunResult result = run_tool(dir.path(), {"src.bin", "out.bin"}, {false, row.limit});

    EXPECT_EQ(result.status, row.status);
    EXPECT_EQ(result.out, as_printed(row.out));
    EXPECT_EQ(result.err, "");
    const std::string written = read_file(dir.path() / "out.bin");
    EXPECT_LE(written.size(), static_cast<std::size_t>(row.limit));
    EXPECT_TRUE(written == expected_image(source, written.size()));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, FileSizeLimit,
    testing::Values(LimitCase{"InsideTheStream", 0x100000 + 100, 1, WRITE_ERROR_MESSAGE},
                    LimitCase{"BeforeAShortSourceEnds", 0x100000 + 100, 1, WRITE_ERROR_MESSAGE, 0x200000},
                    LimitCase{"AtTheTail", 0xFF0000, 1, WRITE_ERROR_MESSAGE},
                    LimitCase{"JustBelowTheImage", 0x1000000 - 1, 1, WRITE_ERROR_MESSAGE},
                    LimitCase{"ExactlyTheImage", 0x1000000, 0, ""}),
    title_of<LimitCase>);
// clang-format on

}  // namespace
