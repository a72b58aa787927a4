// The built tool run as a user runs it: in a fresh folder, checking stdout
// byte for byte, the exit status, an empty stderr, and every file left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "messages.h"
#include "support.h"

namespace {

using namespace test_support;

constexpr std::size_t SOURCE_SIZE = 0x400000;
constexpr std::size_t IMAGE_SIZE = 0x1000000;
constexpr std::size_t HEAD_SIZE = 0x3F0000;
constexpr std::size_t GAP_SIZE = 0xC00000;
constexpr std::size_t BLOCK = 512;

const std::string& full_source()
{
    static const std::string source = patterned_source(SOURCE_SIZE);
    return source;
}

void expect_image_prefix(const fs::path& file, const std::string& source, std::size_t length)
{
    const std::string written = read_file(file);
    ASSERT_EQ(written.size(), length) << file;
    EXPECT_TRUE(written == expected_image(source, length)) << file << " differs from the layout";
}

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
    EXPECT_EQ(read_file(dir.path() / "src.bin"), source);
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

// The boundaries themselves, independent of the reference layout.
TEST(Layout, BoundaryBytes)
{
    TempDir dir;
    const std::string& source = full_source();
    write_file(dir.path() / "src.bin", source);
    ASSERT_EQ(run_tool(dir.path(), {"src.bin", "out.bin"}).status, 0);
    const std::string image = read_file(dir.path() / "out.bin");
    ASSERT_EQ(image.size(), 0x1000000U);
    EXPECT_EQ(image.substr(0, 0x3F0000), source.substr(0, 0x3F0000));
    EXPECT_EQ(image.substr(0x3F0000, 0xC00000), std::string(0xC00000, '\0'));
    EXPECT_EQ(image.substr(0xFF0000), source.substr(0x3F0000, 0x10000));
    EXPECT_NE(source[0x3EFFFF], source[0x3FFFFF]);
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
    write_file(source, full_source());
    fs::resize_file(source, LONG_SOURCE_SIZE);
    struct stat written = {};
    ASSERT_EQ(stat(source.c_str(), &written), 0);
    if (static_cast<std::uintmax_t>(written.st_blocks) * 512 > 2 * SOURCE_SIZE)
        GTEST_SKIP() << "the file system under " << dir.path() << " keeps no sparse files";

    const RunResult result = run_tool(dir.path(), {"big.bin", "out.bin"});

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    expect_image_prefix(dir.path() / "out.bin", full_source(), IMAGE_SIZE);
}

// --- Arguments, names and refusals -----------------------------------------

enum class Kind { File, Directory, Symlink };

struct Entry {
    const char* name;
    Kind kind = Kind::File;
    // File content, or the target of a symbolic link.
    const char* content = "old contents";
    // Permissions of a file or directory; 0 for the usual ones.
    mode_t mode = 0;
};

constexpr mode_t USUAL_FILE_MODE = 0644;

mode_t file_mode(const Entry& entry)
{
    return entry.mode != 0 ? entry.mode : USUAL_FILE_MODE;
}

struct Made {
    const char* name;
    std::size_t image_size;
};

struct RunCase {
    const char* title;
    std::vector<std::string> args;
    // Holds the patterned 4 MiB source when set.
    const char* source;
    std::vector<Entry> existing;
    std::string out;
    int status;
    // Files the run must create, with the image prefix each must hold.
    std::vector<Made> made;
    bool unprivileged = false;
    // Why the row cannot apply to the Windows build, when it cannot.
    const char* posix_only = nullptr;
    // Why it applies to the Windows build alone, when it does.
    const char* windows_only = nullptr;
};

const char NO_SYMLINKS[] = "symbolic links are POSIX file system objects";
const char NO_USERS[] = "needs an unprivileged POSIX user";
const char DEVICE_NAMES[] = "NUL names a device only on Windows";
const char WINDOWS_NAMES[] = "a colon or a < is an ordinary letter of a POSIX name";
const char UTF16_UNITS[] = "a Windows name's last four units are UTF-16, not bytes";
const char UTF8_BYTES[] = "a POSIX name's last four units are bytes, not UTF-16";

void create(const fs::path& dir, const Entry& entry)
{
    const fs::path path = dir / entry.name;
    switch (entry.kind) {
    case Kind::File:
        write_file(path, entry.content, file_mode(entry));
        break;
    case Kind::Directory:
        fs::create_directory(path);
        if (entry.mode != 0)
            fs::permissions(path, static_cast<fs::perms>(entry.mode));
        break;
    case Kind::Symlink:
        fs::create_symlink(entry.content, path);
        break;
    }
}

// Reads a file as its owner may, also one whose mode denies the owner
// reading, and leaves its mode as it was.
std::string read_file_as_owner(const fs::path& path)
{
    const fs::perms mode = fs::status(path).permissions();
    if ((mode & fs::perms::owner_read) != fs::perms::none)
        return read_file(path);
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
    std::string bytes = read_file(path);
    fs::permissions(path, mode);
    return bytes;
}

void expect_unchanged(const fs::path& dir, const Entry& entry)
{
    const fs::path path = dir / entry.name;
    switch (entry.kind) {
    case Kind::File:
        EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(file_mode(entry)))
            << entry.name;
        EXPECT_EQ(read_file_as_owner(path), entry.content) << entry.name;
        break;
    case Kind::Directory:
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(path))) << entry.name;
        break;
    case Kind::Symlink:
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path))) << entry.name;
        EXPECT_EQ(fs::read_symlink(path), entry.content) << entry.name;
        break;
    }
}

void PrintTo(const RunCase& row, std::ostream* os)
{
    print_title(row, os);
}

class Run : public testing::TestWithParam<RunCase> {};

TEST_P(Run, PrintsExitsAndLeavesFilesAsExpected)
{
    const RunCase& row = GetParam();
    if (row.posix_only && tool_runs_on_windows())
        GTEST_SKIP() << row.posix_only;
    if (row.windows_only && !tool_runs_on_windows())
        GTEST_SKIP() << row.windows_only;
    TempDir dir;
    for (const Entry& entry : row.existing)
        create(dir.path(), entry);
    if (row.source)
        write_file(dir.path() / row.source, full_source());
    if (row.unprivileged) {
        if (!can_run_unprivileged())
            GTEST_SKIP() << "root here cannot become the user nobody";
        copy_tool_into(dir.path());
        fs::permissions(dir.path(), fs::perms::all);
    }
    const std::vector<std::string> before = list_tree(dir.path());

    const RunResult result = run_tool(dir.path(), row.args, {row.unprivileged, -1});

    EXPECT_EQ(result.out, as_printed(row.out));
    EXPECT_EQ(result.status, row.status);
    EXPECT_EQ(result.err, "");
    if (row.source) {
        EXPECT_TRUE(read_file(dir.path() / row.source) == full_source()) << "source changed";
    }
    for (const Entry& entry : row.existing)
        expect_unchanged(dir.path(), entry);
    std::vector<std::string> expected_tree = before;
    for (const Made& made : row.made) {
        expected_tree.push_back(made.name);
        expect_image_prefix(dir.path() / made.name, full_source(), made.image_size);
    }
    std::sort(expected_tree.begin(), expected_tree.end());
    EXPECT_EQ(list_tree(dir.path()), expected_tree) << "files created or removed";
}

// One row a rule, kept one or two lines a row.
// clang-format off
const std::vector<RunCase> RUN_CASES = {
    {"NoArguments", {}, "src.bin", {}, USAGE_MESSAGE, 1, {}},
    {"GivenOutputName", {"src.bin", "out.bin"}, "src.bin", {}, "", 0, {{"out.bin", IMAGE_SIZE}}},
    {"DerivedOutputName", {"board.bin"}, "board.bin", {}, "", 0,
     {{"board_128.bin", IMAGE_SIZE}}},
    {"DerivedNameWithoutExtension", {"image"}, "image", {}, "", 0,
     {{"i_128mage", IMAGE_SIZE}}},
    {"DerivedNameOfFourCharacters", {"abcd"}, "abcd", {}, "", 0, {{"_128abcd", IMAGE_SIZE}}},
    {"DerivedNameOutsideTheAnsiCodePage", {"\u0434\u0430\u043c\u043f.bin"}, "\u0434\u0430\u043c\u043f.bin", {}, "", 0,
     {{"\u0434\u0430\u043c\u043f_128.bin", IMAGE_SIZE}}},
    {"DerivedNameOfSeveralDots", {"x.tar.gz"}, "x.tar.gz", {}, "", 0,
     {{"x.ta_128r.gz", IMAGE_SIZE}}},
    {"DerivedNameWithADotBeforeTheLastFour", {"a.b.c.d"}, "a.b.c.d", {}, "", 0,
     {{"a.b_128.c.d", IMAGE_SIZE}}},
    // Two letters outside the Basic Multilingual Plane: four bytes each in
    // UTF-8, a surrogate pair each in UTF-16.
    {"DerivedNameOfLettersOfFourBytes", {"fw.\U0001F4BE\U0001F4BE"}, "fw.\U0001F4BE\U0001F4BE",
     {}, "", 0, {{"fw.\U0001F4BE_128\U0001F4BE", IMAGE_SIZE}}, false, UTF16_UNITS},
    {"DerivedNameOfSurrogatePairs", {"fw.\U0001F4BE\U0001F4BE"}, "fw.\U0001F4BE\U0001F4BE", {},
     "", 0, {{"fw._128\U0001F4BE\U0001F4BE", IMAGE_SIZE}}, false, nullptr, UTF8_BYTES},
    {"DerivedNameKeepsDirectory", {"images/board.rom"}, "images/board.rom",
     {{"images", Kind::Directory}}, "", 0, {{"images/board_128.rom", IMAGE_SIZE}}},
    {"ArgumentsAfterTheSecondIgnored", {"src.bin", "out.bin", "extra.bin", "-f"}, "src.bin",
     {{"extra.bin"}}, "", 0, {{"out.bin", IMAGE_SIZE}}},
    {"MissingSource", {"missing.bin"}, nullptr, {}, "Cannot open source file missing.bin.\n", 1,
     {}},
    {"MissingSourceWithAShortName", {"ab"}, nullptr, {}, "Cannot open source file ab.\n", 1, {}},
    {"MissingSourceReportedBeforeExistingOutput", {"missing.bin", "out.bin"}, nullptr,
     {{"out.bin"}}, "Cannot open source file missing.bin.\n", 1, {}},
    {"MissingSourceNamePrintedAsTyped", {"\u0434\u0430\u043c\u043f.bin"}, nullptr, {},
     "Cannot open source file \u0434\u0430\u043c\u043f.bin.\n", 1, {}},
    {"NamePrintedLiterally", {"%s%n%x.bin", "out.bin"}, nullptr, {},
     "Cannot open source file %s%n%x.bin.\n", 1, {}},
    {"SourceWithoutReadPermission", {"src.bin", "out.bin"}, nullptr,
     {{"src.bin", Kind::File, "old contents", 0222}}, "Cannot open source file src.bin.\n", 1, {},
     true, NO_USERS},
    {"SourceUnreadable", {"src", "out.bin"}, nullptr, {{"src", Kind::Directory}}, READ_ERROR_MESSAGE, 1,
     {{"out.bin", 0}}, false, "Windows cannot open a directory as a file, so the source open fails"},
    {"OutputIsTheSource", {"src.bin", "src.bin"}, "src.bin", {}, OUTPUT_EXISTS_MESSAGE, 1, {}},
    {"OutputExists", {"src.bin", "out.bin"}, "src.bin", {{"out.bin"}}, OUTPUT_EXISTS_MESSAGE, 1, {}},
    {"DerivedOutputExists", {"board.bin"}, "board.bin", {{"board_128.bin"}}, OUTPUT_EXISTS_MESSAGE, 1, {}},
    {"OutputIsTheNulDevice", {"src.bin", "NUL"}, "src.bin", {}, OUTPUT_EXISTS_MESSAGE, 1, {}, false, nullptr,
     DEVICE_NAMES},
    {"OutputIsTheNulDeviceWithExtension", {"src.bin", "nul.bin"}, "src.bin", {}, OUTPUT_EXISTS_MESSAGE, 1, {},
     false, nullptr, DEVICE_NAMES},
    {"OutputIsAStreamOfAnExistingFile", {"src.bin", "out.bin:s"}, "src.bin", {{"out.bin"}},
     OUTPUT_EXISTS_MESSAGE, 1, {}, false, nullptr, WINDOWS_NAMES},
    {"OutputOnTheDriveOfTheFolder", {"src.bin", "Z:out.bin"}, "src.bin", {}, "", 0,
     {{"out.bin", IMAGE_SIZE}}, false, nullptr, WINDOWS_NAMES},
    {"OutputOnTheDriveOfTheFolderInLowerCase", {"src.bin", "z:out.bin"}, "src.bin", {}, "", 0,
     {{"out.bin", IMAGE_SIZE}}, false, nullptr, WINDOWS_NAMES},
    {"OutputIsAStreamOfAFileInAFolder", {"src.bin", "Z:d\\o:s"}, "src.bin",
     {{"d", Kind::Directory}, {"d/o"}}, OUTPUT_EXISTS_MESSAGE, 1, {}, false, nullptr, WINDOWS_NAMES},
    {"OutputNameWindowsCannotHold", {"src.bin", "a<b.bin"}, "src.bin", {},
     "Cannot open desternation file a<b.bin.\n", 1, {}, false, nullptr, WINDOWS_NAMES},
    {"OutputIsADirectory", {"src.bin", "out"}, "src.bin", {{"out", Kind::Directory}}, OUTPUT_EXISTS_MESSAGE,
     1, {}},
    {"OutputIsADanglingSymlink", {"src.bin", "out.bin"}, "src.bin",
     {{"out.bin", Kind::Symlink, "target.bin"}}, OUTPUT_EXISTS_MESSAGE, 1, {}, false, NO_SYMLINKS},
    {"OutputIsASymlinkToAFile", {"src.bin", "out.bin"}, "src.bin",
     {{"target.bin"}, {"out.bin", Kind::Symlink, "target.bin"}}, OUTPUT_EXISTS_MESSAGE, 1, {}, false, NO_SYMLINKS},
    {"OutputWritableButNotReadable", {"src.bin", "out.bin"}, "src.bin",
     {{"out.bin", Kind::File, "old contents", 0222}}, OUTPUT_EXISTS_MESSAGE, 1, {}, true, NO_USERS},
    {"OutputDirectoryMissing", {"src.bin", "nodir/out.bin"}, "src.bin", {},
     "Cannot open desternation file nodir/out.bin.\n", 1, {}},
    {"OutputDirectoryNotWritable", {"src.bin", "ro/out.bin"}, "src.bin",
     {{"ro", Kind::Directory, "", 0555}}, "Cannot open desternation file ro/out.bin.\n", 1, {},
     true, NO_USERS},
    {"SourceNameTooShortToDerive", {"ab"}, "ab", {},
     "Source file name ab is too short; give an output file name.\n", 1, {}},
    {"SourceNameOfThreeCharacters", {"abc"}, "abc", {},
     "Source file name abc is too short; give an output file name.\n", 1, {}},
    {"ShortSourceNameWithOutputName", {"ab", "out.bin"}, "ab", {}, "", 0,
     {{"out.bin", IMAGE_SIZE}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, Run, testing::ValuesIn(RUN_CASES), title_of<RunCase>);

// --- The image file ---------------------------------------------------------

// The image is made as any new file is: read and write for all, less what
// the umask takes away. It is never executable, and others read it exactly
// where the person lets them.
TEST(ImageFile, ModeIsReadAndWriteLessTheUmask)
{
    if (tool_runs_on_windows())
        GTEST_SKIP() << "a Windows file has no POSIX mode: under wine the wine server, which "
                        "outlives the run, sets it with its own umask";
    for (const mode_t mask : {mode_t{022}, mode_t{077}}) {
        TempDir dir;
        write_file(dir.path() / "src.bin", full_source());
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
    write_file(dir.path() / source, full_source());

    const RunResult result = run_tool(dir.path(), {source.string()});

    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 0);
    expect_image_prefix(dir.path() / folders / "board_128.bin", full_source(), IMAGE_SIZE);
    EXPECT_EQ(list_tree(dir.path() / folders),
              (std::vector<std::string>{"board.bin", "board_128.bin"}));
}

// A close that fails, as NFS or a disk quota reports a write-back error
// only then, leaves an image that may not be on disk: status 1 and the
// write error, never 0. strace makes the output's close fail.
TEST(ImageFile, AFailedCloseIsReported)
{
    if (tool_runs_on_windows())
        GTEST_SKIP() << "wine tells a Windows program nothing of a failed close(2)";
    FIND_PROGRAM_OR_SKIP(strace, "strace", "strace");
    TempDir dir;
    write_file(dir.path() / "src.bin", full_source());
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
        GTEST_SKIP() << NO_HELPER;
    TempDir dir;
    write_file(dir.path() / "src.bin", full_source());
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
        GTEST_SKIP() << NO_HELPER;
    TempDir dir;
    write_file(dir.path() / "src.bin", full_source());
    const std::string pipe = "romstretcher-test-" + std::to_string(getpid());
    Running server = start_helper(dir.path(), {"serve-pipe", pipe, "20"});
    const std::string ready = read_until_line(server, "ready");

    const RunResult result = run_tool(dir.path(), {"src.bin", "\\\\.\\pipe\\" + pipe});
    const RunResult served = wait_program(server);

    EXPECT_EQ(result.out, as_printed(OUTPUT_EXISTS_MESSAGE));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(ready + served.out, as_printed("ready\nreceived 0 bytes\n")) << served.err;
    EXPECT_EQ(list_tree(dir.path()), std::vector<std::string>{"src.bin"});
}

// The usual way past 260 units: a full name behind \\?\, which Windows
// takes as it stands, with backslashes only.
TEST(WindowsOutput, AFullNameBehindTheLongPathPrefixIsWritten)
{
    if (!tool_runs_on_windows())
        GTEST_SKIP() << "a name behind \\\\?\\ is a Windows name";
    TempDir dir;
    write_file(dir.path() / "src.bin", full_source());
    std::string output = "\\\\?\\Z:" + (dir.path() / "out.bin").string();
    std::replace(output.begin(), output.end(), '/', '\\');

    const RunResult result = run_tool(dir.path(), {"src.bin", output});

    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 0);
    expect_image_prefix(dir.path() / "out.bin", full_source(), IMAGE_SIZE);
}

// A dump that another program holds open, sharing it for reading only, as
// a flash programmer's software or a hex viewer may: the tool asks to read
// it and nothing more, so it still reads it.
TEST(WindowsSource, ADumpHeldOpenForReadingByAnotherProgramIsRead)
{
    if (helper_command().empty())
        GTEST_SKIP() << NO_HELPER;
    TempDir dir;
    write_file(dir.path() / "src.bin", full_source());
    Running holder = start_helper(dir.path(), {"hold", "src.bin", "20"});
    const std::string held = read_until_line(holder, "held");

    const RunResult result = run_tool(dir.path(), {"src.bin", "out.bin"});
    kill(holder.pid, SIGTERM);
    wait_program(holder);

    ASSERT_EQ(held, as_printed("held")) << "the helper could not hold src.bin";
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 0);
    expect_image_prefix(dir.path() / "out.bin", full_source(), IMAGE_SIZE);
}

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
    write_file(dir.path() / "src.bin", full_source());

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
    expect_image_prefix(dir.path() / "out.bin", full_source(), IMAGE_SIZE);
}

// The output is created by one exclusive call, never looked at first: the
// tool is held just as it asks for the output, and a symbolic link to a
// victim is planted under the output's name meanwhile. Looking first and
// creating afterwards would follow the link into the victim.
TEST(Concurrent, ALinkPlantedJustBeforeTheCreateIsRefused)
{
    if (tool_runs_on_windows())
        GTEST_SKIP() << NO_SYMLINKS;
    FIND_PROGRAM_OR_SKIP(strace, "strace", "strace");
    constexpr int WAIT_STEPS = 200;
    constexpr auto WAIT_STEP = std::chrono::milliseconds(50);
    const std::string victim = "the victim's own bytes";
    TempDir dir;
    write_file(dir.path() / "src.bin", full_source());
    write_file(dir.path() / "victim.bin", victim);

    // Every open of out.bin waits 3 s on entry, once strace has written it
    // to the trace: the link is planted in that time.
    std::vector<std::string> args{
        "-f", "-o", "trace.txt", "-P", "out.bin", "-e", "inject=open,openat:delay_enter=3000000"};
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
    EXPECT_EQ(read_file(dir.path() / "victim.bin"), victim);
    EXPECT_EQ(fs::read_symlink(dir.path() / "out.bin"), "victim.bin");
}

// Both streams are buffered in large blocks, so that one run makes fewer
// system calls than HACKING.md states; unbuffered or with the C library's
// small default buffers it makes thousands, with the same image.
TEST(SystemCalls, OneRunMakesFewerThanTheFigureGiven)
{
    constexpr long SYSTEM_CALLS_STATED = 200;
    if (tool_has_launcher())
        GTEST_SKIP() << "the launcher's own system calls would be counted with the tool's";
    if (tool_is_sanitized())
        GTEST_SKIP() << "the sanitizers' runtime makes system calls of its own";
    FIND_PROGRAM_OR_SKIP(strace, "strace", "strace");
    TempDir dir;
    write_file(dir.path() / "src.bin", full_source());

    const RunResult result =
        run_program(dir.path(), strace,
                    {"-f", "-c", "-o", "calls.txt", tool_command().back(), "src.bin", "out.bin"});

    ASSERT_EQ(result.status, 0) << result.err;
    expect_image_prefix(dir.path() / "out.bin", full_source(), IMAGE_SIZE);
    // The summary ends with a line "100.00 SECONDS USECS/CALL CALLS [ERRORS] total".
    std::istringstream summary(read_file(dir.path() / "calls.txt"));
    std::string line;
    std::string total;
    while (std::getline(summary, line)) {
        if (line.size() > 6 && line.compare(line.size() - 6, 6, " total") == 0)
            total = line;
    }
    std::istringstream columns(total);
    std::string percent;
    std::string seconds;
    std::string per_call;
    long calls = -1;
    columns >> percent >> seconds >> per_call >> calls;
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
    const std::string source = full_source().substr(0, row.source_size);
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
