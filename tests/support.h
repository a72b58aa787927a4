// Helpers shared by the tests: scratch folders, files, the reference layout
// and a way to run the built tool.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>

#include "messages.h"
#include <vector>

namespace test_support {

namespace fs = std::filesystem;

// The name of a table's row in the test's name.
template <class Row>
std::string title_of(const testing::TestParamInfo<Row>& row)
{
    return row.param.title;
}

// A failing row names itself by its title rather than by its bytes.
template <class Row>
void print_title(const Row& row, std::ostream* os)
{
    *os << row.title;
}

// A fresh, empty folder that is removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string read_file(const fs::path& file);

// Whether `actual` holds exactly the bytes of `expected`. Where it does not,
// the failure says so in one line: both sizes, the first offset that
// differs and a digest of each, never the bytes themselves, which may be a
// 16 MiB image.
testing::AssertionResult same_bytes(const std::string& actual, const std::string& expected);
void write_file(const fs::path& file, const std::string& bytes, mode_t mode = 0644);

// Every 512-byte block starts with its own number, and every byte position
// carries a different value from its neighbours, so that a block copied to
// the wrong place, a block dropped or doubled, or a byte shifted shows.
// CONTRIBUTING.md ("The patterned dump") states the rule for the scripts and
// the page's tests, which follow it in their own languages.
std::string patterned_source(std::size_t size);

// The 16 MiB image, stated once for every test that checks one: where each
// region lies in the image and where its bytes come from. Written from the
// layout's offsets as a person gives them, not from the tool's constants.
struct ImageRegion {
    const char* name;
    std::size_t image_offset;
    std::size_t size;
    // The gap comes from no source byte: it is zeros.
    bool from_source;
    std::size_t source_offset;
};
inline constexpr ImageRegion IMAGE_LAYOUT[] = {
    {"head", 0x000000, 0x3F0000, true, 0x000000},
    {"gap", 0x3F0000, 0xC00000, false, 0},
    {"tail", 0xFF0000, 0x010000, true, 0x3F0000},
};
inline constexpr const ImageRegion& HEAD = IMAGE_LAYOUT[0];
inline constexpr const ImageRegion& GAP = IMAGE_LAYOUT[1];
inline constexpr const ImageRegion& TAIL = IMAGE_LAYOUT[2];

// What the first `size` bytes of a region must hold, made from `source`.
std::string expected_region(const ImageRegion& region, const std::string& source, std::size_t size);

// The first `length` bytes of the 16 MiB image that the tool must make from
// `source`, region by region.
std::string expected_image(const std::string& source, std::size_t length);

// Relative paths of everything under `dir`, sorted.
std::vector<std::string> list_tree(const fs::path& dir);

struct RunOptions {
    // Run the copy that copy_tool_into placed in the run's folder, as nobody
    // when the tests run as root, so that the tool has no power over files
    // beyond their modes. Run from the folder itself, the copy is within
    // nobody's reach wherever the build tree and the folder's parents are.
    bool unprivileged = false;
    // RLIMIT_FSIZE in bytes, with SIGXFSZ ignored so that writes beyond it
    // fail with EFBIG instead of killing the process; negative for none.
    long file_size_limit = -1;
    // Standard input is a pipe that Running::in_fd writes to, rather than
    // the tests' own.
    bool input_pipe = false;
};

struct RunResult {
    // The exit status, or 128 plus the signal that ended the process.
    int status = -1;
    std::string out;
    std::string err;
};

struct Running {
    pid_t pid = -1;
    int in_fd = -1;
    int out_fd = -1;
    int err_fd = -1;
    // For the report of a failing test (run_report.h).
    std::vector<std::string> command;
    std::chrono::steady_clock::time_point started;
};

// Starts `program` (a path) in `dir` with `args` after the program name.
Running start_program(const fs::path& dir, const std::string& program,
                      const std::vector<std::string>& args, const RunOptions& options = {});
// Starts the tool under test the same way (under its launcher, if any).
Running start_tool(const fs::path& dir, const std::vector<std::string>& args,
                   const RunOptions& options = {});
RunResult wait_program(Running& running);
RunResult run_program(const fs::path& dir, const std::string& program,
                      const std::vector<std::string>& args, const RunOptions& options = {});
RunResult run_tool(const fs::path& dir, const std::vector<std::string>& args,
                   const RunOptions& options = {});

// The words that start the tool under test: its launcher, if any, and its
// path. Sets the environment that the launcher needs.
std::vector<std::string> tool_command();

// Under wine: starts the wine server, which every run shares, and keeps it
// running a while, so that a run under a file size limit does not start a
// server of its own under that limit. Nothing elsewhere.
void keep_launcher_service_running();

// The words that start the Windows build's helper program (under the same
// launcher as the tool), or nothing for any other build.
std::vector<std::string> helper_command();
// Starts or runs that helper in dir with `args`, as start_tool and run_tool
// do the tool.
Running start_helper(const fs::path& dir, const std::vector<std::string>& args);
RunResult run_helper(const fs::path& dir, const std::vector<std::string>& args);

// Copies the tool under test into dir, for runs with RunOptions::unprivileged.
void copy_tool_into(const fs::path& dir);

// Whether a run with RunOptions::unprivileged can take place here: always
// for a user who is not root; for root, when it can become nobody.
bool can_run_unprivileged();

// Whether the tool under test is the Windows build, run under wine.
bool tool_runs_on_windows();
// Whether a launcher (wine, qemu-user) runs the tool under test.
bool tool_has_launcher();
// Whether the tool under test carries the sanitizers' runtime.
bool tool_is_sanitized();
// The native tool built with its own allocation failing; empty where the
// tool under test is cross-built.
std::string tool_without_memory();

// A message of the table that names a file, with `name` in it, as the
// tool prints it: the rows take the texts from the table, whose spelling
// messages_test.cpp pins.
inline std::string named(const NamingMessage& message, const std::string& name)
{
    return message.before + name + message.after;
}

// `text` as the tool under test prints it: standard output is a text stream,
// so on Windows each line ends in CR LF.
std::string as_printed(const std::string& text);

// The path of an executable `name` on PATH or in the system folders, or ""
// when there is none.
std::string find_program(const std::string& name);

// Whether a test that needs a program which is not installed must fail
// rather than skip: in the presets (ROMSTRETCHER_REQUIRE_TEST_PROGRAMS) and
// wherever CI is set, so that a whole run never passes with rows left out.
bool test_programs_required();

// Why a test cannot run without `program`, naming the Debian package that
// provides it.
std::string missing_program_reason(const std::string& program, const std::string& package);

}  // namespace test_support

// Sets `path` to the program `name`; where it is missing, fails the test
// when test programs are required, and skips it otherwise.
#define FIND_PROGRAM_OR_SKIP(path, name, package)                                                  \
    const std::string path = ::test_support::find_program(name);                                   \
    if (path.empty()) {                                                                            \
        if (::test_support::test_programs_required())                                              \
            FAIL() << ::test_support::missing_program_reason(name, package);                       \
        GTEST_SKIP() << ::test_support::missing_program_reason(name, package);                     \
    }

// For a test that cannot run here: the machine lacks what it needs (root
// that cannot become nobody, a file system without sparse files), or the
// build registered it where it cannot apply. Where test programs are
// required or CI is set that is a failure, so that the test command never
// passes with a test left out; elsewhere a skip with the reason.
#define SKIP_UNLESS_REQUIRED(reason)                                                               \
    do {                                                                                           \
        if (::test_support::test_programs_required())                                              \
            FAIL() << (reason) << ": a test that cannot run fails where the tests are required";   \
        GTEST_SKIP() << (reason);                                                                  \
    } while (false)
