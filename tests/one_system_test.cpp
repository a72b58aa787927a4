// What only one kind of system has: Windows' streams, pipes, letters and
// sharing, and a POSIX terminal as the dump.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>  // posix_openpt, grantpt, unlockpt and ptsname, which <cstdlib> need not declare
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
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

// --- What only Windows has ------------------------------------------------

// What a Windows program reads of its standard output until `line`.
std::string read_until_line(Running& running, const std::string& line)
{
    std::string got;
    char c = 0;
    while (got.find(line) == std::string::npos && read(running.out_fd, &c, 1) == 1)
        got += c;
    return got;
}

const char NO_HELPER[] = "the helper program is the Windows build's";

TEST(WindowsOutput, TheImageIsNotReadOnly)
{
    if (helper_command().empty())
        SKIP_UNLESS_REQUIRED(NO_HELPER);
    TempDir dir;
    write_file(dir.path() / "src.bin", patterned_dump());
    ASSERT_EQ(run_tool(dir.path(), {"src.bin", "out.bin"}).status, 0);

    const RunResult attributes = run_helper(dir.path(), {"attributes", "out.bin"});

    EXPECT_EQ(attributes.status, 0) << attributes.err;
    EXPECT_EQ(attributes.out, as_printed("writable\n"));
}

// A named pipe is no file on disk: refused, and not a byte reaches the
// program that serves it.
TEST(WindowsOutput, ANamedPipeIsRefusedAndGetsNothing)
{
    if (helper_command().empty())
        SKIP_UNLESS_REQUIRED(NO_HELPER);
    TempDir dir;
    write_file(dir.path() / "src.bin", patterned_dump());
    const std::string pipe = "romstretcher-test-" + std::to_string(getpid());
    Running server = start_helper(dir.path(), {"serve-pipe", pipe, "20"});
    const std::string ready = read_until_line(server, "ready");

    const RunResult result = run_tool(dir.path(), {"src.bin", "\\\\.\\pipe\\" + pipe});
    const RunResult served = wait_program(server);
    const std::string trace = "the helper ended with status " + std::to_string(served.status) +
                              ", printing " + testing::PrintToString(ready + served.out) +
                              " and on its error stream " + testing::PrintToString(served.err) +
                              "; the tool printed on its error stream " +
                              testing::PrintToString(result.err);

    EXPECT_EQ(result.out, as_printed(OUTPUT_EXISTS_MESSAGE)) << trace;
    EXPECT_EQ(result.status, 1) << trace;
    EXPECT_EQ(ready + served.out, as_printed("ready\nreceived 0 bytes\n")) << trace;
    EXPECT_EQ(served.status, 0) << trace;
    EXPECT_EQ(list_tree(dir.path()), std::vector<std::string>{"src.bin"});
}

// README.txt lists the letters for which "Cannot open desternation file"
// is the answer: each of them in a name gets exactly that, and nothing is
// created. (A colon names a stream, and is refused as existing.)
TEST(WindowsOutput, EachLetterThatREADMETxtListsGetsTheCreateMessage)
{
    if (!tool_runs_on_windows())
        SKIP_UNLESS_REQUIRED("the letters that Windows refuses are Windows's");
    const std::string readme = read_file(WINDOWS_README);
    const std::string before = "allow in a file name (";
    const std::size_t start = readme.find(before);
    ASSERT_NE(start, std::string::npos) << "README.txt lists no letters that Windows refuses";
    const std::size_t end = readme.find(')', start + before.size());
    std::istringstream letters(readme.substr(start + before.size(), end - start - before.size()));
    std::vector<std::string> listed;
    for (std::string letter; letters >> letter;)
        listed.push_back(letter);
    ASSERT_FALSE(listed.empty());
    TempDir dir;
    write_file(dir.path() / "src.bin", patterned_dump());
    for (const std::string& letter : listed) {
        SCOPED_TRACE("the letter " + letter);
        // Two letters before it, so that a colon cannot be taken for a drive.
        const std::string name = "ab" + letter + "c.bin";

        const RunResult result = run_tool(dir.path(), {"src.bin", name});

        EXPECT_EQ(result.out, as_printed(named(CANNOT_CREATE_OUTPUT_MESSAGE, name)));
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(list_tree(dir.path()), std::vector<std::string>{"src.bin"});
    }
}

// The usual way past 260 units: a full name behind \\?\, which Windows
// takes as it stands, with backslashes only.
TEST(WindowsOutput, AFullNameBehindTheLongPathPrefixIsWritten)
{
    if (!tool_runs_on_windows())
        SKIP_UNLESS_REQUIRED("a name behind \\\\?\\ is a Windows name");
    TempDir dir;
    write_file(dir.path() / "src.bin", patterned_dump());
    std::string output = "\\\\?\\Z:" + (dir.path() / "out.bin").string();
    std::replace(output.begin(), output.end(), '/', '\\');

    const RunResult result = run_tool(dir.path(), {"src.bin", output});

    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 0);
    expect_image_prefix(dir.path() / "out.bin", patterned_dump(), IMAGE_SIZE);
}

// A dump that another program holds open, as a flash programmer's software
// or a hex viewer may: sharing it for reading only, or still open for
// writing. The tool asks to read it and nothing more, and denies nobody
// else anything, so it still reads it.
TEST(WindowsSource, ADumpHeldOpenByAnotherProgramIsRead)
{
    if (helper_command().empty())
        SKIP_UNLESS_REQUIRED(NO_HELPER);
    for (const char* how : {"reading", "writing"}) {
        SCOPED_TRACE(std::string("held open for ") + how);
        TempDir dir;
        write_file(dir.path() / "src.bin", patterned_dump());
        Running holder = start_helper(dir.path(), {"hold", how, "src.bin", "20"});
        const std::string held = read_until_line(holder, "held");

        const RunResult result = run_tool(dir.path(), {"src.bin", "out.bin"});
        kill(holder.pid, SIGTERM);
        const RunResult holding = wait_program(holder);

        ASSERT_EQ(held, as_printed("held")) << "the helper could not hold src.bin: " << holding.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.status, 0);
        expect_image_prefix(dir.path() / "out.bin", patterned_dump(), IMAGE_SIZE);
    }
}

// A terminal as the dump, as a script that builds the name from a variable
// may give it: read, it would wait for whatever is typed on it. It is
// refused at once, and nothing is created.
TEST(PosixSource, ATerminalAsTheDumpIsRefusedAtOnce)
{
    if (tool_runs_on_windows())
        SKIP_UNLESS_REQUIRED("a POSIX terminal is no name of the Windows build's");
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0) << "no pseudo-terminal: " << std::strerror(errno);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const std::string name = ptsname(terminal);
    TempDir dir;

    // A tool that reads the terminal waits for ever: it is stopped, and
    // says so, rather than hold the test to its time limit.
    constexpr auto READ_FOR_EVER = std::chrono::seconds(30);
    Running running = start_tool(dir.path(), {name, "out.bin"});
    const auto until = std::chrono::steady_clock::now() + READ_FOR_EVER;
    siginfo_t ended{};
    while (waitid(P_PID, static_cast<id_t>(running.pid), &ended, WEXITED | WNOHANG | WNOWAIT) ==
               0 &&
           ended.si_pid == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const bool still_reading = ended.si_pid == 0;
    if (still_reading)
        kill(running.pid, SIGKILL);
    const RunResult result = wait_program(running);
    close(terminal);

    ASSERT_FALSE(still_reading) << "the tool was still reading the terminal after 30 s";
    EXPECT_EQ(result.out, named(CANNOT_OPEN_SOURCE_MESSAGE, name));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(list_tree(dir.path()), std::vector<std::string>{});
}

}  // namespace
