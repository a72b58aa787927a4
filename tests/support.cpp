#include "support.h"

#include "run_report.h"
#include "tool_under_test.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/personality.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace test_support {

namespace {

// uid and gid of nobody on Debian.
constexpr uid_t NOBODY_UID = 65534;
constexpr gid_t NOBODY_GID = 65534;
// Exit status of the child when it could not become the tool.
constexpr int SETUP_FAILED = 127;

// Takes the reason from errno, so it has to be called before anything else can change it.
[[noreturn]] void fail(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Takes over fd and closes it. End of file comes only once every copy of the pipe's write end is
// closed, so the caller must have closed its own first.
std::string read_fd(int fd)
{
    std::string bytes;
    char chunk[4096];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        // A signal may interrupt the read before any byte arrives; that is not the end of the
        // output.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    close(fd);
    return bytes;
}

// The raw wait status of the child pid, once it has ended.
int wait_status(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            fail("waitpid");
    }
    return status;
}

bool running_as_root()
{
    return geteuid() == 0;
}

// Runs in a forked child only.
bool become_nobody()
{
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups.
    return setgroups(0, nullptr) == 0 && setgid(NOBODY_GID) == 0 && setuid(NOBODY_UID) == 0;
}

// Runs in the forked child only: nothing but async-signal-safe calls.
// wine maps Windows' shared user data at its fixed address as it starts,
// and ends with status 1 when address space randomization has put
// something of its own there, saying so only as an "err:" line, which the
// tests' WINEDEBUG=-all hides: about one start in a thousand, whatever
// the run. So every program that the tests start under wine (and what it
// starts in turn: the flag is inherited) runs without randomization.
void keep_addresses_fixed_under_wine()
{
    // personality(2) with this value changes nothing and gives the persona.
    constexpr unsigned long QUERY_PERSONA = 0xffffffff;
    if (!tool_runs_on_windows())
        return;
    const auto persona = static_cast<unsigned long>(personality(QUERY_PERSONA));
    static_cast<void>(personality(persona | ADDR_NO_RANDOMIZE));
}

[[noreturn]] void become_program(const char* dir, char* const argv[], const RunOptions& options,
                                 int in_fd, int out_fd, int err_fd)
{
    keep_addresses_fixed_under_wine();
    if (in_fd >= 0 && dup2(in_fd, STDIN_FILENO) < 0)
        _exit(SETUP_FAILED);
    if (dup2(out_fd, STDOUT_FILENO) < 0 || dup2(err_fd, STDERR_FILENO) < 0)
        _exit(SETUP_FAILED);
    if (chdir(dir) != 0)
        _exit(SETUP_FAILED);
    if (options.file_size_limit >= 0) {
        const rlimit limit{static_cast<rlim_t>(options.file_size_limit),
                           static_cast<rlim_t>(options.file_size_limit)};
        if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(SETUP_FAILED);
    }
    if (options.unprivileged && running_as_root() && !become_nobody())
        _exit(SETUP_FAILED);
    execv(argv[0], argv);
    _exit(SETUP_FAILED);
}

}  // namespace

TempDir::TempDir()
{
    // mkdtemp replaces the six X in place, so the pattern has to be a writable string.
    std::string pattern = (fs::temp_directory_path() / "romstretcher-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        fail("mkdtemp");
    path_ = pattern;
}

TempDir::~TempDir()
{
    // With an error code to fill, remove_all reports failure there and does not throw a filesystem
    // error out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string read_file(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

// FNV-1a, 64 bits: enough to tell two contents apart in a message.
std::uint64_t digest_of(const std::string& bytes)
{
    constexpr std::uint64_t OFFSET_BASIS = 0xcbf29ce484222325;
    constexpr std::uint64_t PRIME = 0x100000001b3;
    std::uint64_t digest = OFFSET_BASIS;
    for (const char byte : bytes)
        digest = (digest ^ static_cast<unsigned char>(byte)) * PRIME;
    return digest;
}

std::string hex(std::uint64_t value)
{
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase << value;
    return out.str();
}

}  // namespace

testing::AssertionResult same_bytes(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    const auto [at, unused] =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    static_cast<void>(unused);
    return testing::AssertionFailure()
           << actual.size() << " bytes, not " << expected.size() << "; the first difference at "
           << hex(static_cast<std::uint64_t>(at - actual.begin())) << "; digest "
           << hex(digest_of(actual)) << ", not " << hex(digest_of(expected));
}

void write_file(const fs::path& file, const std::string& bytes, mode_t mode)
{
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Also catches a failed open or write, as the stream keeps its failed state. The flush
        // brings out errors of bytes that were still buffered.
        if (!out.flush())
            throw std::runtime_error("cannot write " + file.string());
    }
    // Set explicitly because the umask narrows the mode of a new file, and an existing file keeps
    // the one it had.
    if (chmod(file.c_str(), mode) != 0)
        fail("chmod " + file.string());
}

// Makes bytes that show where they came from: each block of 512 starts with its number in four
// bytes, lowest first, and the rest mix the position. Block 256, at offset 131072, starts with 0,
// 1, 0, 0. A block copied to the wrong place therefore differs from the one expected there.
std::string patterned_source(std::size_t size)
{
    constexpr std::size_t block = 512;
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t number = i / block;
        const std::size_t offset = i % block;
        // The product wraps at 32 bits and its top byte is used: position 4 gives 0x78DDE6C4,
        // hence the byte 0x78.
        const std::uint32_t mixed = static_cast<std::uint32_t>(i) * 2654435761U;
        const std::uint32_t value =
            offset < 4 ? static_cast<std::uint32_t>(number >> (8 * offset)) : mixed >> 24;
        bytes[i] = static_cast<char>(value & 0xFFU);
    }
    return bytes;
}

// The size is passed apart from the region because the last region of a shortened image is cut. A
// region not taken from the source is all zeros.
std::string expected_region(const ImageRegion& region, const std::string& source, std::size_t size)
{
    if (!region.from_source)
        return std::string(size, '\0');
    if (source.size() < region.source_offset + size)
        throw std::logic_error(std::string("the source is too short for the ") + region.name);
    return source.substr(region.source_offset, size);
}

// Joins the regions in table order until length is reached. The table must be ascending and
// without gaps, which the check against image_offset enforces. For two regions of 0x100 bytes, a
// length of 0x180 takes the first whole and 0x80 bytes of the second.
std::string expected_image(const std::string& source, std::size_t length)
{
    std::string image;
    for (const ImageRegion& region : IMAGE_LAYOUT) {
        if (image.size() >= length)
            break;
        if (image.size() != region.image_offset)
            throw std::logic_error("the regions of the layout leave a hole or overlap");
        image += expected_region(region, source, std::min(region.size, length - image.size()));
    }
    return image;
}

std::vector<std::string> list_tree(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir))
        names.push_back(fs::relative(entry.path(), dir).string());
    // Directory iteration has no fixed order; sorting lets a test compare the list with a literal
    // one.
    std::sort(names.begin(), names.end());
    return names;
}

Running start_program(const fs::path& dir, const std::string& program,
                      const std::vector<std::string>& args, const RunOptions& options)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    int in_pipe[2] = {-1, -1};
    int out_pipe[2];
    int err_pipe[2];
    if ((options.input_pipe && pipe2(in_pipe, O_CLOEXEC) != 0) || pipe2(out_pipe, O_CLOEXEC) != 0 ||
        pipe2(err_pipe, O_CLOEXEC) != 0)
        fail("pipe2");
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork");
    if (pid == 0)
        become_program(dir.c_str(), argv.data(), options, in_pipe[0], out_pipe[1], err_pipe[1]);
    if (options.input_pipe)
        close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    std::vector<std::string> command{program};
    command.insert(command.end(), args.begin(), args.end());
    return Running{pid, in_pipe[1], out_pipe[0], err_pipe[0], std::move(command), started};
}

RunResult wait_program(Running& running)
{
    RunResult result;
    // The tool prints at most a few lines, far less than a pipe holds, so
    // reading one pipe to its end before the other cannot stall it.
    if (running.in_fd >= 0)
        close(running.in_fd);
    result.out = read_fd(running.out_fd);
    result.err = read_fd(running.err_fd);
    const int status = wait_status(running.pid);
    if (WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.status = 128 + WTERMSIG(status);
    record_run({running.command, result.status, std::chrono::steady_clock::now() - running.started,
                result.out, result.err});
    return result;
}

// Keeps the tool's file name, which an unprivileged start_tool looks for in the run's folder.
void copy_tool_into(const fs::path& dir)
{
    const fs::path copy = dir / fs::path(generated::TOOL_PATH).filename();
    fs::copy_file(generated::TOOL_PATH, copy);
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

bool can_run_unprivileged()
{
    if (!running_as_root())
        return true;
    // Tried in a child because a process that has given up root this way cannot take it back.
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork");
    if (pid == 0)
        _exit(become_nobody() ? 0 : 1);
    const int status = wait_status(pid);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool tool_runs_on_windows()
{
    return generated::TOOL_RUNS_ON_WINDOWS;
}

bool tool_has_launcher()
{
    return generated::TOOL_LAUNCHER[0] != nullptr;
}

bool tool_is_sanitized()
{
    return generated::TOOL_IS_SANITIZED;
}

std::string tool_without_memory()
{
    return generated::TOOL_WITHOUT_MEMORY_PATH;
}

// Gives the text as the Windows build prints it, with a carriage return before each line feed:
// "a\n" becomes "a\r\n".
std::string as_printed(const std::string& text)
{
    if (!tool_runs_on_windows())
        return text;
    std::string printed;
    for (const char c : text) {
        if (c == '\n')
            printed += '\r';
        printed += c;
    }
    return printed;
}

// The launcher's words come first and the tool's path last. Callers rely on both ends: the front
// is the program to execute, and the back is what they replace. Without a launcher the two are the
// same word.
std::vector<std::string> tool_command()
{
    if (tool_runs_on_windows()) {
        // wine quiet, in the prefix prepared for the tests, and turning the
        // UTF-8 arguments into the UTF-16 that the program receives.
        setenv("WINEPREFIX", generated::WINE_PREFIX, 1);
        // Made by prepare_wine.sh, so that wine never says on standard
        // error that it has none.
        setenv("XDG_RUNTIME_DIR", (std::string(generated::WINE_PREFIX) + "-runtime").c_str(), 1);
        setenv("WINEDEBUG", "-all", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
    }
    std::vector<std::string> command;
    for (const char* const* word = generated::TOOL_LAUNCHER; *word; ++word)
        command.emplace_back(*word);
    command.emplace_back(generated::TOOL_PATH);
    return command;
}

namespace {

// Runs a program with its standard streams on /dev/null and waits for it
// alone: whatever it leaves running in the background holds nothing of
// the tests' own.
// Returns its exit status, or -1 when a signal ended it.
int run_detached(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork");
    if (pid == 0) {
        keep_addresses_fixed_under_wine();
        const int null_fd = open("/dev/null", O_RDWR);
        if (null_fd < 0 || dup2(null_fd, STDIN_FILENO) < 0 || dup2(null_fd, STDOUT_FILENO) < 0 ||
            dup2(null_fd, STDERR_FILENO) < 0)
            _exit(SETUP_FAILED);
        execv(argv[0], argv.data());
        _exit(SETUP_FAILED);
    }
    const int status = wait_status(pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void keep_launcher_service_running()
{
    if (!tool_runs_on_windows())
        return;
    const std::vector<std::string> command = tool_command();
    const std::string& wine = command.front();
    const std::string beside = (fs::path(wine).parent_path() / "wineserver").string();
    const std::string server =
        access(beside.c_str(), X_OK) == 0 ? beside : find_program("wineserver");
    if (server.empty())
        throw std::runtime_error("no wineserver beside " + wine + " or on PATH");
    // The server, and the services that wineboot starts, then outlive any
    // run of a test by long enough, and end on their own a minute later. A
    // server that runs already refuses to start a second one, which is as
    // good.
    static_cast<void>(run_detached(server, {"-p60"}));
    const int booted = run_detached(wine, {"wineboot"});
    if (booted != 0)
        throw std::runtime_error(wine + " wineboot ended with status " + std::to_string(booted));
}

// An empty result means that there is no helper. Otherwise the helper takes the tool's place
// behind the same launcher.
std::vector<std::string> helper_command()
{
    if (*generated::HELPER_PATH == '\0')
        return {};
    std::vector<std::string> command = tool_command();
    command.back() = generated::HELPER_PATH;
    return command;
}

// With a launcher W and a tool T, the argument board.bin gives the program W and the arguments T
// and board.bin; without a launcher, the program is T itself.
Running start_tool(const fs::path& dir, const std::vector<std::string>& args,
                   const RunOptions& options)
{
    std::vector<std::string> command = tool_command();
    // Relative to the run's folder, which the child enters before it gives
    // up root, so no parent folder needs to be searchable by nobody.
    if (options.unprivileged)
        command.back() = (fs::path(".") / fs::path(command.back()).filename()).string();
    const std::string program = command.front();
    command.erase(command.begin());
    command.insert(command.end(), args.begin(), args.end());
    return start_program(dir, program, command, options);
}

// Needs a helper to exist: helper_command must not be empty, as its first word is taken unchecked.
Running start_helper(const fs::path& dir, const std::vector<std::string>& args)
{
    std::vector<std::string> command = helper_command();
    const std::string program = command.front();
    command.erase(command.begin());
    command.insert(command.end(), args.begin(), args.end());
    return start_program(dir, program, command);
}

RunResult run_helper(const fs::path& dir, const std::vector<std::string>& args)
{
    Running running = start_helper(dir, args);
    return wait_program(running);
}

RunResult run_program(const fs::path& dir, const std::string& program,
                      const std::vector<std::string>& args, const RunOptions& options)
{
    Running running = start_program(dir, program, args, options);
    return wait_program(running);
}

RunResult run_tool(const fs::path& dir, const std::vector<std::string>& args,
                   const RunOptions& options)
{
    Running running = start_tool(dir, args, options);
    return wait_program(running);
}

// Returns the first executable match in search order, or an empty string when there is none.
std::string find_program(const std::string& name)
{
    // The system folders come last because an unprivileged PATH may lack
    // them, and flash tools live there.
    const char* path = std::getenv("PATH");
    const std::string search = std::string(path ? path : "") + ":/usr/local/sbin:/usr/sbin:/sbin";
    std::size_t start = 0;
    while (start <= search.size()) {
        // For the last entry find gives npos, which min turns into the end of the string; start
        // then passes the size and the loop ends.
        const std::size_t end = std::min(search.find(':', start), search.size());
        const fs::path candidate = fs::path(search.substr(start, end - start)) / name;
        // Skips empty entries, such as the one that an unset PATH leaves before the first colon.
        if (end > start && access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        start = end + 1;
    }
    return "";
}

bool test_programs_required()
{
    const char* ci = std::getenv("CI");
    // CI counts as set for any value but an empty one or "false", so CI=0 requires the programs
    // too.
    return generated::TEST_PROGRAMS_REQUIRED || (ci && *ci && std::string(ci) != "false");
}

std::string missing_program_reason(const std::string& program, const std::string& package)
{
    return program + " is not installed (Debian package " + package + ")";
}

}  // namespace test_support
