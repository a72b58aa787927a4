// The end-to-end run table: the built tool run as a user runs it, one row a
// rule, on arguments, names and refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

#include "end_to_end.h"
#include "messages.h"
#include "support.h"

namespace {

using namespace test_support;
using namespace end_to_end;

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

}  // namespace
