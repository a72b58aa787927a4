#include "platform.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>  // _wfopen and _wfdopen, which <cstdio> need not declare
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "messages.h"
#include "report.h"

namespace {

bool is_console(DWORD standard_handle)
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(standard_handle), &mode) != 0;
}

// Explorer starts a console program, dropped dump or double-click, in a
// console window of its own, which closes the moment the program ends. A
// console shared with cmd or PowerShell has more than one process, and a
// redirected stream is no console at all. A scheduled task that runs while
// nobody is logged on has its console in a window station that nobody sees,
// and a launcher may start the program hidden, or in a console that has no
// window at all (CREATE_NO_WINDOW, as GUI wrappers, Python and .NET start a
// program they run for somebody): nobody could press a key there either.
bool runs_in_own_window()
{
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) != 1 || GetConsoleWindow() == nullptr)
        return false;
    if (!is_console(STD_INPUT_HANDLE) || !is_console(STD_OUTPUT_HANDLE))
        return false;
    USEROBJECTFLAGS station{};
    if (!GetUserObjectInformationW(GetProcessWindowStation(), UOI_FLAGS, &station, sizeof station,
                                   nullptr) ||
        (station.dwFlags & WSF_VISIBLE) == 0)
        return false;
    STARTUPINFOW startup{};
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) == 0 || startup.wShowWindow != SW_HIDE;
}

bool own_window = false;

// Runs at every ending, also the exit from inside the widening run, so that
// the last message stays on the screen until the person has read it. Keys
// pressed while the tool ran do not count.
void wait_for_key()
{
    report(PRESS_A_KEY_MESSAGE);
    static_cast<void>(std::fflush(stdout));
    auto* const input = GetStdHandle(STD_INPUT_HANDLE);
    FlushConsoleInputBuffer(input);
    INPUT_RECORD record{};
    DWORD read = 0;
    while (ReadConsoleInputW(input, &record, 1, &read) && read == 1) {
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown)
            break;
    }
}

// A console shows the name in whatever code page it has only when it is
// handed UTF-16; the code page itself is left alone, since a change would
// outlive the process.
bool put_name_on_console(const native_char* name)
{
    auto* const output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(output, &mode))
        return false;
    // What stdio holds goes first, so that the message keeps its order.
    static_cast<void>(std::fflush(stdout));
    DWORD written = 0;
    WriteConsoleW(output, name, static_cast<DWORD>(std::wcslen(name)), &written, nullptr);
    return true;
}

// On NTFS "file:stream" names a stream of file, and creating it
// exclusively succeeds when file exists: the image would be attached to a
// file that is there. A colon in the last part of the name, other than
// after a drive letter, names such a stream.
bool names_a_stream(const native_char* name)
{
    const native_char* last_part = name;
    for (const native_char* unit = name; *unit != L'\0'; ++unit) {
        if (*unit == L'\\' || *unit == L'/')
            last_part = unit + 1;
    }
    const bool drive_letter =
        ((name[0] >= L'A' && name[0] <= L'Z') || (name[0] >= L'a' && name[0] <= L'z')) &&
        name[1] == L':';
    if (last_part == name && drive_letter)
        last_part += 2;
    return std::wcschr(last_part, L':') != nullptr;
}

}  // namespace

void keep_own_window_open()
{
    own_window = runs_in_own_window();
    if (own_window)
        static_cast<void>(std::atexit(wait_for_key));
}

void tell_how_to_start()
{
    if (own_window)
        report(HOW_TO_START_MESSAGE);
}

void tell_image_written(const native_char* output_name)
{
    if (!own_window)
        return;
    // The longest name that the wide functions take, terminator included.
    constexpr DWORD LONGEST_NAME = 32768;
    static wchar_t full_name[LONGEST_NAME];
    const DWORD length = GetFullPathNameW(output_name, LONGEST_NAME, full_name, nullptr);
    report_with_name(IMAGE_WRITTEN_MESSAGE,
                     length > 0 && length < LONGEST_NAME ? full_name : output_name);
}

// A dump is a file on a disk. CON, CONIN$, COM1, LPT1, a pipe and NUL open
// for reading as well, and reading a console or a port waits for whatever
// comes, for ever where nothing does (a launcher with no window, a script
// with its output on a pipe). Such a source is refused as one that cannot
// be opened, by its handle's type, before anything is created: no list of
// device names, which Windows changes from version to version, and no
// empty image left behind by NUL, which reads as empty.
std::FILE* open_source(const native_char* name)
{
    std::FILE* source = _wfopen(name, L"rb");
    if (!source)
        return nullptr;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the CRT hands the handle out as an integer.
    auto* const handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(source)));
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        static_cast<void>(std::fclose(source));
        return nullptr;
    }
    return source;
}

// The MinGW C runtime ignores the "x" mode letter and would empty an
// existing file, so the exclusive creation is asked of _wopen itself. NUL,
// CON, COM1 and the like open as devices whatever exists, and so, before
// Windows 11, do most of them with an extension (nul.bin): such an output is
// refused as taken, from its handle's type and before a byte is written, as
// POSIX refuses /dev/null. So is a
// stream of a file, before anything is created.
std::FILE* create_output(const native_char* name)
{
    if (names_a_stream(name)) {
        errno = EEXIST;
        return nullptr;
    }
    const int descriptor =
        _wopen(name, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor < 0)
        return nullptr;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the CRT hands the handle out as an integer.
    auto* const handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        _close(descriptor);
        errno = EEXIST;
        return nullptr;
    }
    std::FILE* output = _wfdopen(descriptor, L"wb");
    if (!output)
        _close(descriptor);
    return output;
}

void put_name(const native_char* name)
{
    if (put_name_on_console(name))
        return;
    const int size = WideCharToMultiByte(CP_UTF8, 0, name, -1, nullptr, 0, nullptr, nullptr);
    char* utf8 =
        size > 0 ? static_cast<char*>(std::malloc(static_cast<std::size_t>(size))) : nullptr;
    if (utf8 && WideCharToMultiByte(CP_UTF8, 0, name, -1, utf8, size, nullptr, nullptr) > 0)
        static_cast<void>(std::fputs(utf8, stdout));
    std::free(utf8);
}
