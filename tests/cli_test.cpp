// The built tool run as a user runs it: in a fresh folder, checking stdout
// byte for byte, the exit status, an empty stderr, and every file left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>  // posix_openpt, grantpt, unlockpt and ptsname, which <cstdlib> need not declare
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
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
constexpr std::size_t HEAD_SIZE = HEAD.size;
constexpr std::size_t GAP_SIZE = GAP.size;
constexpr std::size_t BLOCK = 512;

// The patterned 4 MiB dump of CONTRIBUTING.md, made once.
const std::string& patterned_dump()
{
    static const std::string source = patterned_source(SOURCE_SIZE);
    return source;
}

void expect_image_prefix(const fs::path& file, const std::string& source, std::size_t length)
{
    EXPECT_TRUE(same_bytes(read_file(file), expected_image(source, length)))
        << file << " differs from the layout";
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

// --- Arguments, names and refusals -----------------------------------------

enum class EntryKind { File, Directory, Symlink };

struct ExistingEntry {
    const char* name;
    EntryKind kind = EntryKind::File;
    // File content, or the target of a symbolic link.
    const char* content = "old contents";
    // Permissions of a file or directory; 0 for the usual ones.
    mode_t mode = 0;
};

constexpr mode_t USUAL_FILE_MODE = 0644;

mode_t file_mode(const ExistingEntry& entry)
{
    return entry.mode != 0 ? entry.mode : USUAL_FILE_MODE;
}

// A file that the run must leave, holding this many bytes of the image.
struct ExpectedFile {
    const char* name;
    std::size_t image_size;
};

const char NO_SYMLINKS[] = "symbolic links are POSIX file system objects";
const char NO_USERS[] = "needs an unprivileged POSIX user";
const char DEVICE_NAMES[] = "NUL names a device only on Windows";
const char WINDOWS_NAMES[] = "a colon or a < is an ordinary letter of a POSIX name";
const char UTF16_UNITS[] = "a Windows name's last four units are UTF-16, not bytes";
const char UTF8_BYTES[] = "a POSIX name's last four units are bytes, not UTF-16";

// One row of the run table, written as a sentence: run(title, args), then
// what is there before (with_source, with_existing), what it must print and
// leave (succeeds_writing, fails_with), and where it applies.
struct RunCase {
    const char* title = nullptr;
    std::vector<std::string> args;
    // The name of the file that holds the patterned 4 MiB source; none when null.
    const char* source_file = nullptr;
    std::vector<ExistingEntry> existing;
    std::string out;
    int status = 0;
    // Files the run must create, with the image prefix each must hold.
    std::vector<ExpectedFile> expected_files;
    bool unprivileged = false;
    // Why the row cannot apply to the Windows build, when it cannot.
    const char* posix_only = nullptr;
    // Why it applies to the Windows build alone, when it does.
    const char* windows_only = nullptr;

    RunCase with_source(const char* name) const
    {
        RunCase row = *this;
        row.source_file = name;
        return row;
    }
    RunCase with_existing(std::vector<ExistingEntry> entries) const
    {
        RunCase row = *this;
        row.existing = std::move(entries);
        return row;
    }
    // Status 0, nothing printed, and the whole image under that name.
    RunCase succeeds_writing(const char* name) const
    {
        return ends_with("", 0, {{name, IMAGE_SIZE}});
    }
    // Status 1 with that message, and no file made.
    RunCase fails_with(std::string message) const { return ends_with(std::move(message), 1, {}); }
    RunCase ends_with(std::string message, int exit_status, std::vector<ExpectedFile> files) const
    {
        RunCase row = *this;
        row.out = std::move(message);
        row.status = exit_status;
        row.expected_files = std::move(files);
        return row;
    }
    // Run as a user without root's power over files, which only POSIX has.
    RunCase as_unprivileged_user() const
    {
        RunCase row = only_on_posix(NO_USERS);
        row.unprivileged = true;
        return row;
    }
    RunCase only_on_posix(const char* why) const
    {
        RunCase row = *this;
        row.posix_only = why;
        return row;
    }
    RunCase only_on_windows(const char* why) const
    {
        RunCase row = *this;
        row.windows_only = why;
        return row;
    }
};

RunCase run(const char* title, std::vector<std::string> args)
{
    RunCase row;
    row.title = title;
    row.args = std::move(args);
    return row;
}

void create(const fs::path& dir, const ExistingEntry& entry)
{
    const fs::path path = dir / entry.name;
    switch (entry.kind) {
    case EntryKind::File:
        write_file(path, entry.content, file_mode(entry));
        break;
    case EntryKind::Directory:
        fs::create_directory(path);
        if (entry.mode != 0)
            fs::permissions(path, static_cast<fs::perms>(entry.mode));
        break;
    case EntryKind::Symlink:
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

void expect_unchanged(const fs::path& dir, const ExistingEntry& entry)
{
    const fs::path path = dir / entry.name;
    switch (entry.kind) {
    case EntryKind::File:
        EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(file_mode(entry)))
            << entry.name;
        EXPECT_TRUE(same_bytes(read_file_as_owner(path), entry.content)) << entry.name;
        break;
    case EntryKind::Directory:
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(path))) << entry.name;
        break;
    case EntryKind::Symlink:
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
        SKIP_UNLESS_REQUIRED(row.posix_only);
    if (row.windows_only && !tool_runs_on_windows())
        SKIP_UNLESS_REQUIRED(row.windows_only);
    TempDir dir;
    for (const ExistingEntry& entry : row.existing)
        create(dir.path(), entry);
    if (row.source_file)
        write_file(dir.path() / row.source_file, patterned_dump());
    if (row.unprivileged) {
        if (!can_run_unprivileged())
            SKIP_UNLESS_REQUIRED("root here cannot become the user nobody");
        copy_tool_into(dir.path());
        fs::permissions(dir.path(), fs::perms::all);
    }
    const std::vector<std::string> before = list_tree(dir.path());

    const RunResult result = run_tool(dir.path(), row.args, {row.unprivileged, -1});

    EXPECT_EQ(result.out, as_printed(row.out));
    EXPECT_EQ(result.status, row.status);
    EXPECT_EQ(result.err, "");
    if (row.source_file) {
        EXPECT_TRUE(read_file(dir.path() / row.source_file) == patterned_dump())
            << "source changed";
    }
    for (const ExistingEntry& entry : row.existing)
        expect_unchanged(dir.path(), entry);
    std::vector<std::string> expected_tree = before;
    for (const ExpectedFile& expected : row.expected_files) {
        expected_tree.push_back(expected.name);
        expect_image_prefix(dir.path() / expected.name, patterned_dump(), expected.image_size);
    }
    std::sort(expected_tree.begin(), expected_tree.end());
    EXPECT_EQ(list_tree(dir.path()), expected_tree) << "files created or removed";
}

// One row a rule.
const std::vector<RunCase> RUN_CASES = {
    run("NoArguments", {}).with_source("src.bin").fails_with(USAGE_MESSAGE),
    run("GivenOutputName", {"src.bin", "out.bin"})
        .with_source("src.bin")
        .succeeds_writing("out.bin"),
    run("DerivedOutputName", {"board.bin"})
        .with_source("board.bin")
        .succeeds_writing("board_128.bin"),
    run("DerivedNameWithoutExtension", {"image"})
        .with_source("image")
        .succeeds_writing("i_128mage"),
    run("DerivedNameOfFourCharacters", {"abcd"}).with_source("abcd").succeeds_writing("_128abcd"),
    run("DerivedNameOutsideTheAnsiCodePage", {"\u0434\u0430\u043c\u043f.bin"})
        .with_source("\u0434\u0430\u043c\u043f.bin")
        .succeeds_writing("\u0434\u0430\u043c\u043f_128.bin"),
    run("DerivedNameOfSeveralDots", {"x.tar.gz"})
        .with_source("x.tar.gz")
        .succeeds_writing("x.ta_128r.gz"),
    run("DerivedNameWithADotBeforeTheLastFour", {"a.b.c.d"})
        .with_source("a.b.c.d")
        .succeeds_writing("a.b_128.c.d"),
    // Two letters outside the Basic Multilingual Plane: four bytes each in
    // UTF-8, a surrogate pair each in UTF-16.
    run("DerivedNameOfLettersOfFourBytes", {"fw.\U0001F4BE\U0001F4BE"})
        .with_source("fw.\U0001F4BE\U0001F4BE")
        .succeeds_writing("fw.\U0001F4BE_128\U0001F4BE")
        .only_on_posix(UTF16_UNITS),
    run("DerivedNameOfSurrogatePairs", {"fw.\U0001F4BE\U0001F4BE"})
        .with_source("fw.\U0001F4BE\U0001F4BE")
        .succeeds_writing("fw._128\U0001F4BE\U0001F4BE")
        .only_on_windows(UTF8_BYTES),
    run("DerivedNameKeepsDirectory", {"images/board.rom"})
        .with_existing({{"images", EntryKind::Directory}})
        .with_source("images/board.rom")
        .succeeds_writing("images/board_128.rom"),
    run("ArgumentsAfterTheSecondIgnored", {"src.bin", "out.bin", "extra.bin", "-f"})
        .with_existing({{"extra.bin"}})
        .with_source("src.bin")
        .succeeds_writing("out.bin"),
    run("MissingSource", {"missing.bin"})
        .fails_with(named(CANNOT_OPEN_SOURCE_MESSAGE, "missing.bin")),
    run("MissingSourceWithAShortName", {"ab"}).fails_with(named(CANNOT_OPEN_SOURCE_MESSAGE, "ab")),
    // An empty argument is a name that no file has, not a missing one.
    run("EmptySourceName", {""}).fails_with(named(CANNOT_OPEN_SOURCE_MESSAGE, "")),
    run("MissingSourceReportedBeforeExistingOutput", {"missing.bin", "out.bin"})
        .with_existing({{"out.bin"}})
        .fails_with(named(CANNOT_OPEN_SOURCE_MESSAGE, "missing.bin")),
    run("MissingSourceNamePrintedAsTyped", {"\u0434\u0430\u043c\u043f.bin"})
        .fails_with(named(CANNOT_OPEN_SOURCE_MESSAGE, "\u0434\u0430\u043c\u043f.bin")),
    run("NamePrintedLiterally", {"%s%n%x.bin", "out.bin"})
        .fails_with(named(CANNOT_OPEN_SOURCE_MESSAGE, "%s%n%x.bin")),
    run("SourceWithoutReadPermission", {"src.bin", "out.bin"})
        .with_existing({{"src.bin", EntryKind::File, "old contents", 0222}})
        .fails_with(named(CANNOT_OPEN_SOURCE_MESSAGE, "src.bin"))
        .as_unprivileged_user(),
    // As a dump is often reached: latest.bin pointing at the newest read.
    run("SourceReachedThroughASymlink", {"latest.bin", "out.bin"})
        .with_existing({{"latest.bin", EntryKind::Symlink, "src.bin"}})
        .with_source("src.bin")
        .succeeds_writing("out.bin")
        .only_on_posix(NO_SYMLINKS),
    run("SourceUnreadable", {"src", "out.bin"})
        .with_existing({{"src", EntryKind::Directory}})
        .ends_with(READ_ERROR_MESSAGE, 1, {{"out.bin", 0}})
        .only_on_posix("Windows cannot open a directory as a file, so the source open fails"),
    run("OutputIsTheSource", {"src.bin", "src.bin"})
        .with_source("src.bin")
        .fails_with(OUTPUT_EXISTS_MESSAGE),
    run("OutputExists", {"src.bin", "out.bin"})
        .with_existing({{"out.bin"}})
        .with_source("src.bin")
        .fails_with(OUTPUT_EXISTS_MESSAGE),
    run("DerivedOutputExists", {"board.bin"})
        .with_existing({{"board_128.bin"}})
        .with_source("board.bin")
        .fails_with(OUTPUT_EXISTS_MESSAGE),
    run("OutputIsTheNulDevice", {"src.bin", "NUL"})
        .with_source("src.bin")
        .fails_with(OUTPUT_EXISTS_MESSAGE)
        .only_on_windows(DEVICE_NAMES),
    run("OutputIsTheNulDeviceWithExtension", {"src.bin", "nul.bin"})
        .with_source("src.bin")
        .fails_with(OUTPUT_EXISTS_MESSAGE)
        .only_on_windows(DEVICE_NAMES),
    // A device opens as a source too, and a console or a port would be read
    // for ever: only a file on a disk is a dump, and nothing is created.
    run("SourceIsTheConsole", {"CON", "out.bin"})
        .fails_with(named(CANNOT_OPEN_SOURCE_MESSAGE, "CON"))
        .only_on_windows(DEVICE_NAMES),
    run("SourceIsTheConsoleInput", {"CONIN$", "out.bin"})
        .fails_with(named(CANNOT_OPEN_SOURCE_MESSAGE, "CONIN$"))
        .only_on_windows(DEVICE_NAMES),
    run("SourceIsASerialPort", {"COM1", "out.bin"})
        .fails_with(named(CANNOT_OPEN_SOURCE_MESSAGE, "COM1"))
        .only_on_windows(DEVICE_NAMES),
    run("SourceIsTheNulDevice", {"NUL", "out.bin"})
        .fails_with(named(CANNOT_OPEN_SOURCE_MESSAGE, "NUL"))
        .only_on_windows(DEVICE_NAMES),
    run("OutputIsAStreamOfAnExistingFile", {"src.bin", "out.bin:s"})
        .with_existing({{"out.bin"}})
        .with_source("src.bin")
        .fails_with(OUTPUT_EXISTS_MESSAGE)
        .only_on_windows(WINDOWS_NAMES),
    // The colon is in a folder's part, not the last one: no stream, and a
    // folder of that name does not exist.
    run("ColonBeforeASlashNamesNoStream", {"src.bin", "dd:x/out.bin"})
        .with_source("src.bin")
        .fails_with(named(CANNOT_CREATE_OUTPUT_MESSAGE, "dd:x/out.bin"))
        .only_on_windows(WINDOWS_NAMES),
    run("OutputOnTheDriveOfTheFolder", {"src.bin", "Z:out.bin"})
        .with_source("src.bin")
        .succeeds_writing("out.bin")
        .only_on_windows(WINDOWS_NAMES),
    run("OutputOnTheDriveOfTheFolderInLowerCase", {"src.bin", "z:out.bin"})
        .with_source("src.bin")
        .succeeds_writing("out.bin")
        .only_on_windows(WINDOWS_NAMES),
    run("OutputIsAStreamOfAFileInAFolder", {"src.bin", "Z:d\\o:s"})
        .with_existing({{"d", EntryKind::Directory}, {"d/o"}})
        .with_source("src.bin")
        .fails_with(OUTPUT_EXISTS_MESSAGE)
        .only_on_windows(WINDOWS_NAMES),
    run("OutputNameWindowsCannotHold", {"src.bin", "a<b.bin"})
        .with_source("src.bin")
        .fails_with(named(CANNOT_CREATE_OUTPUT_MESSAGE, "a<b.bin"))
        .only_on_windows(WINDOWS_NAMES),
    run("OutputIsADirectory", {"src.bin", "out"})
        .with_existing({{"out", EntryKind::Directory}})
        .with_source("src.bin")
        .fails_with(OUTPUT_EXISTS_MESSAGE),
    run("OutputIsADanglingSymlink", {"src.bin", "out.bin"})
        .with_existing({{"out.bin", EntryKind::Symlink, "target.bin"}})
        .with_source("src.bin")
        .fails_with(OUTPUT_EXISTS_MESSAGE)
        .only_on_posix(NO_SYMLINKS),
    run("OutputIsASymlinkToAFile", {"src.bin", "out.bin"})
        .with_existing({{"target.bin"}, {"out.bin", EntryKind::Symlink, "target.bin"}})
        .with_source("src.bin")
        .fails_with(OUTPUT_EXISTS_MESSAGE)
        .only_on_posix(NO_SYMLINKS),
    run("OutputWritableButNotReadable", {"src.bin", "out.bin"})
        .with_existing({{"out.bin", EntryKind::File, "old contents", 0222}})
        .with_source("src.bin")
        .fails_with(OUTPUT_EXISTS_MESSAGE)
        .as_unprivileged_user(),
    // An empty second name is a name that no file can have, not a missing
    // one: no name is derived in its place.
    run("EmptyOutputName", {"src.bin", ""})
        .with_source("src.bin")
        .fails_with(named(CANNOT_CREATE_OUTPUT_MESSAGE, "")),
    run("OutputDirectoryMissing", {"src.bin", "nodir/out.bin"})
        .with_source("src.bin")
        .fails_with(named(CANNOT_CREATE_OUTPUT_MESSAGE, "nodir/out.bin")),
    run("OutputDirectoryNotWritable", {"src.bin", "ro/out.bin"})
        .with_existing({{"ro", EntryKind::Directory, "", 0555}})
        .with_source("src.bin")
        .fails_with(named(CANNOT_CREATE_OUTPUT_MESSAGE, "ro/out.bin"))
        .as_unprivileged_user(),
    run("SourceNameTooShortToDerive", {"ab"})
        .with_source("ab")
        .fails_with(named(NAME_TOO_SHORT_MESSAGE, "ab")),
    run("SourceNameOfThreeCharacters", {"abc"})
        .with_source("abc")
        .fails_with(named(NAME_TOO_SHORT_MESSAGE, "abc")),
    run("ShortSourceNameWithOutputName", {"ab", "out.bin"})
        .with_source("ab")
        .succeeds_writing("out.bin"),
};

// The rows that apply to the tool under test: one that cannot apply to its
// platform is not registered there at all, rather than reported skipped.
std::vector<RunCase> rows_for_this_tool(const std::vector<RunCase>& rows)
{
    std::vector<RunCase> applicable;
    for (const RunCase& row : rows) {
        if (tool_runs_on_windows() ? row.posix_only == nullptr : row.windows_only == nullptr)
            applicable.push_back(row);
    }
    return applicable;
}

INSTANTIATE_TEST_SUITE_P(Cases, Run, testing::ValuesIn(rows_for_this_tool(RUN_CASES)),
                         title_of<RunCase>);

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

    const RunResult result =
        run_program(dir.path(), strace,
                    {"-f", "-c", "-o", "calls.txt", tool_command().back(), "src.bin", "out.bin"});

    ASSERT_EQ(result.status, 0) << result.err;
    expect_image_prefix(dir.path() / "out.bin", patterned_dump(), IMAGE_SIZE);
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
