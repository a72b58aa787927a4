// The Windows build in a console window of its own, as Explorer starts it
// for a dropped dump or a double-click, and in a console it shares with cmd.
// script(1) gives the program under wine a console on a terminal of its own;
// the test reads that terminal's screen and presses a key through it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "messages.h"
#include "support.h"

namespace {

using namespace test_support;
using Clock = std::chrono::steady_clock;

constexpr std::size_t SOURCE_SIZE = 0x400000;
constexpr std::size_t IMAGE_SIZE = 0x1000000;
// Under a loaded machine wine takes seconds to start; a run that waits for
// no key ends long before this.
constexpr std::chrono::seconds SCREEN_DEADLINE{60};
constexpr const char* KILL_AFTER_SECONDS = "90";
// A program that ends by itself after its last message ends well within
// this; one that waits for a key is still there after it. Only a wait can
// show that nothing happens, so this is a span, not a deadline.
constexpr std::chrono::seconds KEY_WAIT_HOLD{1};

// The console tests are the Windows build's, and script(1) gives it a
// terminal of its own; where script is missing they fail or skip.
#define SKIP_UNLESS_WINDOWS_WITH_SCRIPT(reason)                                                    \
    if (!tool_runs_on_windows())                                                                   \
        SKIP_UNLESS_REQUIRED((reason));                                                            \
    FIND_PROGRAM_OR_SKIP(script_program, "script", "bsdutils");                                    \
    static_cast<void>(script_program)

// One word for sh -c, whatever it holds.
std::string shell_quoted(const std::string& word)
{
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// The text of a terminal's screen from what was written to it: wine's
// console moves the cursor one cell right for a space, and shows and hides
// the cursor around every character.
std::string screen_text(const std::string& terminal)
{
    std::string text;
    for (std::size_t i = 0; i < terminal.size(); ++i) {
        const char c = terminal[i];
        if (c == '\r')
            continue;
        if (c != '\x1b' || i + 1 >= terminal.size()) {
            text += c;
            continue;
        }
        if (terminal[i + 1] == ']') {  // OSC, up to BEL or ST
            const std::size_t end = terminal.find_first_of("\a\x9c", i);
            i = end == std::string::npos ? terminal.size() : end;
            continue;
        }
        if (terminal[i + 1] != '[')
            continue;
        std::size_t end = i + 2;
        while (end < terminal.size() && (terminal[end] < '@' || terminal[end] > '~'))
            ++end;
        if (end < terminal.size() && terminal[end] == 'C') {
            const std::string count = terminal.substr(i + 2, end - i - 2);
            text.append(count.empty() ? 1 : std::stoul(count), ' ');
        }
        i = end;
    }
    return text;
}

struct Console {
    Running running;
    std::string terminal;
    // What script(1) and wine wrote on their own error stream, which is not
    // the terminal's.
    std::string errors;
    Clock::time_point started = Clock::now();

    // A test that failed with this console says what the console showed
    // and what its programs said on the side, and how long it ran, so that
    // a failure that comes by chance leaves its cause.
    ~Console()
    {
        if (!testing::Test::HasFailure())
            return;
        const auto ran =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
        std::cout << "the console ran " << ran.count()
                  << " ms; its screen: " << testing::PrintToString(screen())
                  << "; the error stream of script and wine: " << testing::PrintToString(errors)
                  << '\n';
    }
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    Console(Console&&) = delete;
    Console& operator=(Console&&) = delete;

    std::string screen() const { return screen_text(terminal); }

    // Reads what the terminal shows until it holds `text` or the program
    // ends; false if neither happens in time.
    bool read_until(const std::string& text)
    {
        const Clock::time_point deadline = Clock::now() + SCREEN_DEADLINE;
        while (screen().find(text) == std::string::npos) {
            if (Clock::now() > deadline)
                return false;
            pollfd ready{running.out_fd, POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0)
                continue;
            char chunk[4096];
            const ssize_t got = read(running.out_fd, chunk, sizeof chunk);
            if (got <= 0)
                return false;
            terminal.append(chunk, static_cast<std::size_t>(got));
        }
        return true;
    }

    // Looks without reaping, so that finish can still wait.
    bool still_running() const
    {
        siginfo_t ended{};
        return waitid(P_PID, static_cast<id_t>(running.pid), &ended, WEXITED | WNOHANG | WNOWAIT) ==
                   0 &&
               ended.si_pid == 0;
    }

    // True when the program is still running after `hold`; false as soon
    // as it ends, without waiting out the rest.
    bool keeps_running_for(Clock::duration hold) const
    {
        const Clock::time_point until = Clock::now() + hold;
        constexpr std::chrono::milliseconds LOOK_EVERY{20};
        while (Clock::now() < until) {
            if (!still_running())
                return false;
            std::this_thread::sleep_for(LOOK_EVERY);
        }
        return still_running();
    }

    // A program that has ended already reads no key; the write then fails
    // rather than raise SIGPIPE. True when the key was written.
    bool write_key() const
    {
        const sighandler_t before = signal(SIGPIPE, SIG_IGN);
        const bool written = write(running.in_fd, "x", 1) == 1;
        signal(SIGPIPE, before);
        return written;
    }

    // The tool clears its input after it shows the prompt, so that keys
    // pressed during the run do not count; on a loaded machine a key can
    // come before that and be cleared too. A person then presses again,
    // and so does this, until the program ends.
    void press_key() const
    {
        constexpr int PRESSES = 10;
        constexpr std::chrono::seconds BETWEEN_PRESSES{3};
        if (!write_key()) {
            ADD_FAILURE() << "no program left to read the key";
            return;
        }
        for (int press = 1; press < PRESSES && keeps_running_for(BETWEEN_PRESSES); ++press)
            static_cast<void>(write_key());
    }

    // Waits for the end and returns the status of the program in the
    // console; 124 when it had to be stopped.
    int finish()
    {
        RunResult rest = wait_program(running);
        terminal += rest.out;
        errors += rest.err;
        return rest.status;
    }
};

// How a window of its own ended: whether it showed the prompt, whether it
// was still open without a key, and the status once the key was pressed.
struct KeyWait {
    bool prompted;
    bool waited;
    int status;
};

// Reads up to the prompt, does `meanwhile` (such as sending input that is
// no key press), checks that the window stays open, then presses the key
// and waits for the end.
KeyWait wait_for_the_prompt_then_press_a_key(
    Console& console, const std::function<void()>& meanwhile = [] {})
{
    KeyWait wait{};
    wait.prompted = console.read_until(PRESS_A_KEY_MESSAGE);
    meanwhile();
    wait.waited = console.keeps_running_for(KEY_WAIT_HOLD);
    console.press_key();
    wait.status = console.finish();
    return wait;
}

// Starts `words` (a command and its arguments, between `before` and
// `after` in sh) on a terminal of its own in dir; nothing is typed until
// press_key.
Console open_console(const fs::path& dir, const std::string& before,
                     const std::vector<std::string>& words, const std::string& after = "")
{
    std::string command = before;
    for (const std::string& word : words)
        command += shell_quoted(word) + " ";
    command += after;
    RunOptions options;
    options.input_pipe = true;
    return Console{start_program(dir, find_program("timeout"),
                                 {"-k", "5", KILL_AFTER_SECONDS, find_program("script"), "-qec",
                                  command, "/dev/null"},
                                 options),
                   "", "", Clock::now()};
}

std::vector<std::string> tool_with(const std::vector<std::string>& args)
{
    std::vector<std::string> words = tool_command();
    words.insert(words.end(), args.begin(), args.end());
    return words;
}

// The name that Windows under wine gives a file of the run's folder.
std::string windows_name(const fs::path& dir, const std::string& file)
{
    std::string name = "Z:" + (fs::canonical(dir) / file).string();
    for (char& c : name) {
        if (c == '/')
            c = '\\';
    }
    return name;
}

// --- A window of its own --------------------------------------------------

struct WindowCase {
    const char* title;
    std::vector<std::string> args;
    // Size of a patterned src.bin to lay down; 0 for none.
    std::size_t source_size;
    // A file that exists before the run.
    const char* existing;
    // What the window shows above the prompt; "%s" stands for the full
    // Windows name of out.bin.
    std::string shown;
    int status;
    bool writes_image;
    // The image's name, whose full name "%s" stands for.
    std::string output = "out.bin";
};

void PrintTo(const WindowCase& row, std::ostream* os)
{
    print_title(row, os);
}

class OwnWindow : public testing::TestWithParam<WindowCase> {};

// Every ending shows the tool's text and what the person needs, and the
// window stays open until a key is pressed.
TEST_P(OwnWindow, ShowsTheEndingAndWaitsForAKey)
{
    const WindowCase& row = GetParam();
    SKIP_UNLESS_WINDOWS_WITH_SCRIPT("a console window of its own is the Windows build's");
    TempDir dir;
    if (row.source_size > 0)
        write_file(dir.path() / "src.bin", patterned_source(row.source_size));
    if (row.existing)
        write_file(dir.path() / row.existing, "old contents");
    std::string shown = row.shown;
    const std::size_t mark = shown.find("%s");
    if (mark != std::string::npos)
        shown.replace(mark, 2, windows_name(dir.path(), row.output));

    // Wide enough for the longest name on one line: wine's console redraws
    // a line that wraps, which the screen's text would then hold twice.
    Console console = open_console(dir.path(), "stty cols 1000; ", tool_with(row.args));
    const KeyWait wait = wait_for_the_prompt_then_press_a_key(console);

    EXPECT_TRUE(wait.prompted) << console.screen();
    EXPECT_TRUE(wait.waited) << "ended without a key";
    EXPECT_EQ(wait.status, row.status);
    EXPECT_EQ(console.screen(), shown + PRESS_A_KEY_MESSAGE);
    if (row.writes_image) {
        EXPECT_TRUE(same_bytes(read_file(dir.path() / row.output),
                               expected_image(patterned_source(SOURCE_SIZE), IMAGE_SIZE)));
    }
}

// With the folder in front, a full name past MAX_PATH (260 units), which
// the message must still give whole.
const std::string LONG_OUTPUT_NAME = std::string(250, 'l') + ".bin";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Endings, OwnWindow,
    testing::Values(
        WindowCase{"Success", {"src.bin", "out.bin"}, SOURCE_SIZE, nullptr,
                   named(IMAGE_WRITTEN_MESSAGE, "%s"), 0, true},
        WindowCase{"SuccessUnderAFullNamePastMaxPath", {"src.bin", LONG_OUTPUT_NAME}, SOURCE_SIZE,
                   nullptr, named(IMAGE_WRITTEN_MESSAGE, "%s"), 0, true, LONG_OUTPUT_NAME},
        WindowCase{"NoArguments", {}, 0, nullptr, std::string(USAGE_MESSAGE) + HOW_TO_START_MESSAGE, 1, false},
        WindowCase{"NameOutsideTheCodePage", {"\u043d\u0435\u0442.bin"}, 0, nullptr,
                   named(CANNOT_OPEN_SOURCE_MESSAGE, "\u043d\u0435\u0442.bin"), 1, false},
        WindowCase{"OutputExists", {"src.bin", "out.bin"}, SOURCE_SIZE, "out.bin",
                   OUTPUT_EXISTS_MESSAGE, 1, false},
        WindowCase{"ShortSourceInsideTheRun", {"src.bin", "out.bin"}, 100, nullptr,
                   PREMATURE_END_MESSAGE, 1, false}),
    title_of<WindowCase>);
// clang-format on

// --- Started in other ways -------------------------------------------------

std::vector<std::string> helper_with(const std::vector<std::string>& args)
{
    std::vector<std::string> words = helper_command();
    words.insert(words.end(), args.begin(), args.end());
    return words;
}

const std::string& tool_exe()
{
    static const std::string path = tool_command().back();
    return path;
}

const std::string OWN_WINDOW_USAGE =
    std::string(USAGE_MESSAGE) + HOW_TO_START_MESSAGE + PRESS_A_KEY_MESSAGE;

struct StartCase {
    const char* title;
    // How the helper starts the tool, alone in the helper's console.
    const char* mode;
    bool waits;
};

class StartedBy : public testing::TestWithParam<StartCase> {};

// A window of its own waits only where somebody sees it: started hidden, or
// in a window station that nobody sees, the tool ends with its usage text
// alone; minimized, it is on the taskbar and waits.
TEST_P(StartedBy, WaitsOnlyWhereSomebodyCanPressAKey)
{
    const StartCase& row = GetParam();
    SKIP_UNLESS_WINDOWS_WITH_SCRIPT("the helper that starts the tool is the Windows build's");
    ASSERT_FALSE(helper_command().empty()) << "the Windows build has no helper program";
    TempDir dir;

    Console console = open_console(dir.path(), "", helper_with({"start", row.mode, tool_exe()}));
    if (!row.waits) {
        const int status = console.finish();
        EXPECT_EQ(status, 1) << "124 means it waited for a key";
        EXPECT_EQ(console.screen(), USAGE_MESSAGE);
        return;
    }
    const KeyWait wait = wait_for_the_prompt_then_press_a_key(console);

    EXPECT_TRUE(wait.prompted) << console.screen();
    EXPECT_TRUE(wait.waited) << "ended without a key";
    EXPECT_EQ(wait.status, 1);
    EXPECT_EQ(console.screen(), OWN_WINDOW_USAGE);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Starts, StartedBy,
    testing::Values(StartCase{"Explorer", "own", true},
                    // A key pressed before the run's end is not the key
                    // that closes the window: it may not have been read.
                    StartCase{"ExplorerWithAKeyPressedEarly", "own-after-key", true},
                    // cmd and the tool are two processes in one console:
                    // the console stays after the tool.
                    StartCase{"BesideOneOtherProgram", "shared", false},
                    StartCase{"Hidden", "hidden", false},
                    StartCase{"Minimized", "minimized", true},
                    StartCase{"InvisibleWindowStation", "station", false},
                    // NUL is a character device, as a console is, but no
                    // key ever comes from it.
                    StartCase{"InputFromNul", "input-from-nul", false}),
    title_of<StartCase>);
// clang-format on

struct HiddenStartCase {
    const char* title;
    // How the helper starts the tool: see StartCase.
    const char* mode;
    std::vector<std::string> args;
    int status;
    bool writes_image;
};

void PrintTo(const HiddenStartCase& row, std::ostream* os)
{
    print_title(row, os);
}

class StartedWithoutAWindow : public testing::TestWithParam<HiddenStartCase> {};

// A launcher that runs the tool for somebody (a GUI wrapper, Python's
// CREATE_NO_WINDOW, .NET's CreateNoWindow) gives it a console that has no
// window, or none at all: nobody can press a key there, so the tool ends by
// itself and its caller gets the status.
TEST_P(StartedWithoutAWindow, EndsByItselfWithItsStatus)
{
    const HiddenStartCase& row = GetParam();
    SKIP_UNLESS_WINDOWS_WITH_SCRIPT("the helper that starts the tool is the Windows build's");
    ASSERT_FALSE(helper_command().empty()) << "the Windows build has no helper program";
    TempDir dir;
    write_file(dir.path() / "src.bin", patterned_source(SOURCE_SIZE));
    std::vector<std::string> words = helper_with({"start", row.mode, tool_exe()});
    words.insert(words.end(), row.args.begin(), row.args.end());

    Console console = open_console(dir.path(), "", words);
    const int status = console.finish();

    EXPECT_EQ(status, row.status) << "124 means it waited for a key or for input; "
                                  << console.screen();
    EXPECT_EQ(console.screen().find(PRESS_A_KEY_MESSAGE), std::string::npos) << console.screen();
    if (row.writes_image) {
        EXPECT_TRUE(same_bytes(read_file(dir.path() / "out.bin"),
                               expected_image(patterned_source(SOURCE_SIZE), IMAGE_SIZE)));
    } else {
        EXPECT_FALSE(fs::exists(dir.path() / "out.bin"));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Launchers, StartedWithoutAWindow,
    testing::Values(
        HiddenStartCase{"NoWindowWithoutArguments", "no-window", {}, 1, false},
        HiddenStartCase{"NoWindowWidening", "no-window", {"src.bin", "out.bin"}, 0, true},
        HiddenStartCase{"DetachedWithoutArguments", "detached", {}, 1, false},
        HiddenStartCase{"DetachedWidening", "detached", {"src.bin", "out.bin"}, 0, true},
        // A console or a port as the dump would be read for ever: nobody
        // types into a console that has no window.
        HiddenStartCase{"NoWindowConsoleAsTheDump", "no-window", {"CON", "out.bin"}, 1, false},
        HiddenStartCase{"NoWindowConsoleInputAsTheDump", "no-window", {"CONIN$", "out.bin"}, 1, false},
        HiddenStartCase{"NoWindowSerialPortAsTheDump", "no-window", {"COM1", "out.bin"}, 1, false}),
    title_of<HiddenStartCase>);
// clang-format on

// A key release, a change of focus or a resize of the window is no key
// press: the window stays open through them, and closes on the key.
TEST(OwnWindowInput, OnlyAKeyPressEndsTheWait)
{
    SKIP_UNLESS_WINDOWS_WITH_SCRIPT("the helper that writes console input is the Windows build's");
    ASSERT_FALSE(helper_command().empty()) << "the Windows build has no helper program";
    TempDir dir;

    Console console = open_console(dir.path(), "", helper_with({"start", "own", tool_exe()}));
    RunResult sent{};
    const KeyWait wait = wait_for_the_prompt_then_press_a_key(console, [&] {
        std::string pid = read_file(dir.path() / "tool.pid");
        pid.erase(pid.find_last_not_of("\r\n") + 1);
        sent = run_helper(dir.path(), {"send-events", pid});
    });

    EXPECT_TRUE(wait.prompted) << console.screen();
    EXPECT_EQ(sent.status, 0) << sent.err;
    EXPECT_TRUE(wait.waited) << "ended on input that is no key press";
    EXPECT_EQ(wait.status, 1);
    EXPECT_EQ(console.screen(), OWN_WINDOW_USAGE);
}

// --- Consoles that stay open -----------------------------------------------

struct SharedCase {
    const char* title;
    // Shell commands run before the tool, in the console's shell.
    const char* setup;
    // Started by cmd /c, which shares its console with the tool.
    bool through_cmd;
    // The setup sends standard output to usage.txt.
    bool output_to_file;
};

void PrintTo(const SharedCase& row, std::ostream* os)
{
    print_title(row, os);
}

class SharedConsole : public testing::TestWithParam<SharedCase> {};

// A console that somebody else opened stays open after the tool: the usage
// text goes where standard output goes, and nothing waits for a key.
TEST_P(SharedConsole, GetsTheUsageAloneAndNoWait)
{
    const SharedCase& row = GetParam();
    SKIP_UNLESS_WINDOWS_WITH_SCRIPT("a console of its own is the Windows build's");
    TempDir dir;
    write_file(dir.path() / "input.txt", "x\n");
    std::vector<std::string> words = tool_with({});
    if (row.through_cmd)
        words.insert(words.begin() + 1, {"cmd", "/c"});

    Console console = open_console(dir.path(), row.setup, words);
    const int status = console.finish();

    EXPECT_EQ(status, 1) << "124 means it waited for a key";
    EXPECT_EQ(console.screen(), row.output_to_file ? "" : USAGE_MESSAGE);
    if (row.output_to_file) {
        EXPECT_EQ(read_file(dir.path() / "usage.txt"), as_printed(USAGE_MESSAGE));
    }
}

// Standard output sent to a file from a console: a name outside ASCII
// reaches the file as UTF-8, whatever standard input is.
TEST(SharedConsole, OutputToAFileKeepsANameOutsideAscii)
{
    SKIP_UNLESS_WINDOWS_WITH_SCRIPT("a console of its own is the Windows build's");
    TempDir dir;

    Console console =
        open_console(dir.path(), "exec >log.txt; ", tool_with({"\u043d\u0435\u0442.bin"}));
    const int status = console.finish();

    EXPECT_EQ(status, 1);
    EXPECT_EQ(console.screen(), "");
    EXPECT_EQ(read_file(dir.path() / "log.txt"),
              as_printed(named(CANNOT_OPEN_SOURCE_MESSAGE, "\u043d\u0435\u0442.bin")));
}

// The console belongs to the shell that started the tool: a code page that
// the tool changed, to show a name outside ASCII, would stay changed for
// every program after it.
TEST(SharedConsole, TheCodePageIsLeftAsItWas)
{
    SKIP_UNLESS_WINDOWS_WITH_SCRIPT("the helper that shares its console is the Windows build's");
    ASSERT_FALSE(helper_command().empty()) << "the Windows build has no helper program";
    TempDir dir;

    Console console = open_console(
        dir.path(), "", helper_with({"start", "shared", tool_exe(), "\u043d\u0435\u0442.bin"}));
    const int status = console.finish();

    EXPECT_EQ(status, 1) << "2 means the helper found the code page changed";
    EXPECT_EQ(console.screen(), named(CANNOT_OPEN_SOURCE_MESSAGE, "\u043d\u0435\u0442.bin"));
}

// A console or a port given as the dump, from a console that a shell
// shares, with the tool's output on a pipe, as a script that builds the
// name from a variable may run it: the tool ends at once with the
// message, rather than wait for input, and creates nothing.
TEST(SharedConsole, ADeviceAsTheDumpEndsWithItsMessage)
{
    SKIP_UNLESS_WINDOWS_WITH_SCRIPT("a console that the tool shares is the Windows build's");
    for (const char* device : {"CON", "CONIN$", "COM1"}) {
        SCOPED_TRACE(device);
        TempDir dir;

        Console console = open_console(dir.path(), "{ ", tool_with({device, "out.bin"}),
                                       "; echo $? >status.txt; } | cat");
        const int status = console.finish();

        EXPECT_EQ(status, 0) << "124 means it waited for input";
        EXPECT_EQ(console.screen(), named(CANNOT_OPEN_SOURCE_MESSAGE, device));
        EXPECT_EQ(read_file(dir.path() / "status.txt"), "1\n");
        EXPECT_FALSE(fs::exists(dir.path() / "out.bin"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Consoles, SharedConsole,
    testing::Values(SharedCase{"InputFromAFile", "exec <input.txt; ", false, false},
                    SharedCase{"Cmd", "", true, false},
                    SharedCase{"RedirectedOutput", "exec >usage.txt; ", false, true}),
    title_of<SharedCase>);

}  // namespace
