// A Windows program that the end-to-end tests run under wine beside the
// tool, for what only a Windows program can do:
//   start own|own-after-key|hidden|minimized|station|input-from-nul|shared|
//         no-window|detached TOOL [ARGS...]
//       starts TOOL as the only program in this console: as Explorer does
//       (own), the same after a key press was written into the console's
//       input (own-after-key), with SW_HIDE or SW_SHOWMINIMIZED through
//       STARTF_USESHOWWINDOW, in a new window station that nobody sees, or
//       with standard input on NUL (input-from-nul); or with this program
//       staying in the console beside it (shared), as a shell does; or as a
//       launcher starts a program that it means nobody to see: in a console
//       of its own that has no window (CREATE_NO_WINDOW), or with no
//       console at all (DETACHED_PROCESS); writes its process id to
//       tool.pid, waits for it and ends with its status, or fails when a
//       shared console's output code page is not what it was before;
//   send-events PID
//       writes console input that is no key press (a key release, a focus
//       change, a buffer resize) into the console of process PID;
//   serve-pipe NAME SECONDS
//       serves the named pipe \\.\pipe\NAME, says "ready", and prints how
//       many bytes a client wrote to it before it went, or 0 when none came
//       within SECONDS;
//   attributes FILE
//       prints "writable" or "read-only", as the file's attributes say;
//   hold reading|writing FILE SECONDS
//       opens FILE as a program that has a dump open does: for reading,
//       sharing it for reading only, or for writing, as the software of a
//       flash programmer that is still writing the dump, sharing it for
//       reading and writing; says "held" and keeps it SECONDS;
//   resources EXE MANIFEST
//       reads EXE's resources as Windows does: writes its manifest
//       (RT_MANIFEST, id 1) to MANIFEST, and prints its fixed file and
//       product versions, flags, system and type, its first translation
//       and the product version
//       found in the StringFileInfo block that the translation names.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr int FAILED = 2;
// What timeout(1) gives a program that it had to stop, after a span that
// the tests' own limit on the console (90 s) outlasts.
constexpr int STILL_RUNNING = 124;
constexpr DWORD TOOL_TIME_LIMIT_MS = 75000;
constexpr DWORD PIPE_BUFFER_SIZE = 65536;
constexpr DWORD MILLISECONDS_PER_SECOND = 1000;

int fail(const char* what)
{
    std::fprintf(stderr, "helper: %s failed (error %lu)\n", what, GetLastError());
    return FAILED;
}

// One argument as CommandLineToArgvW and the C runtime split it again.
std::wstring quoted(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, L'\\');
    return out + L"\"";
}

bool write_pid_file(DWORD pid)
{
    std::FILE* file = _wfopen(L"tool.pid", L"w");
    if (!file)
        return false;
    const bool written = std::fprintf(file, "%lu\n", pid) > 0;
    return std::fclose(file) == 0 && written;
}

// A window station made here has no WSF_VISIBLE: nothing of it is shown.
bool enter_invisible_station(STARTUPINFOW& startup, std::wstring& desktop)
{
    const wchar_t* station_name = L"romstretcher-tests";
    HWINSTA station = CreateWindowStationW(station_name, 0, WINSTA_ALL_ACCESS, nullptr);
    if (!station || !SetProcessWindowStation(station))
        return false;
    if (!CreateDesktopW(L"Default", nullptr, nullptr, 0, GENERIC_ALL, nullptr))
        return false;
    desktop = std::wstring(station_name) + L"\\Default";
    startup.lpDesktop = desktop.data();
    return true;
}

INPUT_RECORD key(bool down)
{
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = 'X';
    record.Event.KeyEvent.uChar.UnicodeChar = L'x';
    return record;
}

// The console's input, for writing records into it.
HANDLE console_input()
{
    return CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

// A key pressed and released, waiting in this console's input.
bool write_key_press()
{
    const HANDLE input = console_input();
    if (input == INVALID_HANDLE_VALUE)
        return false;
    const INPUT_RECORD records[2] = {key(true), key(false)};
    DWORD written = 0;
    const bool done = WriteConsoleInputW(input, records, 2, &written) && written == 2;
    CloseHandle(input);
    return done;
}

int start(const wchar_t* mode, int argc, wchar_t* argv[])
{
    std::wstring command_line;
    for (int i = 0; i < argc; ++i)
        command_line += (i > 0 ? L" " : L"") + quoted(argv[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring desktop;
    const bool shared = std::wcscmp(mode, L"shared") == 0;
    const bool key_first = std::wcscmp(mode, L"own-after-key") == 0;
    DWORD creation = CREATE_SUSPENDED;
    BOOL inherit = FALSE;
    HANDLE nul = INVALID_HANDLE_VALUE;
    if (std::wcscmp(mode, L"no-window") == 0) {
        creation |= CREATE_NO_WINDOW;
    } else if (std::wcscmp(mode, L"detached") == 0) {
        creation |= DETACHED_PROCESS;
    } else if (std::wcscmp(mode, L"input-from-nul") == 0) {
        SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        nul = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                          OPEN_EXISTING, 0, nullptr);
        if (nul == INVALID_HANDLE_VALUE)
            return fail("opening NUL");
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = nul;
        startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        inherit = TRUE;
    } else if (std::wcscmp(mode, L"hidden") == 0 || std::wcscmp(mode, L"minimized") == 0) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = std::wcscmp(mode, L"hidden") == 0 ? SW_HIDE : SW_SHOWMINIMIZED;
    } else if (std::wcscmp(mode, L"station") == 0) {
        if (!enter_invisible_station(startup, desktop))
            return fail("a new window station");
    } else if (std::wcscmp(mode, L"own") != 0 && !shared && !key_first) {
        std::fprintf(stderr, "helper: no start mode %ls\n", mode);
        return FAILED;
    }
    if (key_first && !write_key_press())
        return fail("writing a key press");
    PROCESS_INFORMATION process{};
    // Suspended until this program has left the console, so that the tool
    // finds itself alone in it from its first instruction on.
    if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, inherit, creation, nullptr,
                        nullptr, &startup, &process))
        return fail("CreateProcessW");
    if (nul != INVALID_HANDLE_VALUE)
        CloseHandle(nul);
    if (!write_pid_file(process.dwProcessId))
        return fail("writing tool.pid");
    if (!shared)
        FreeConsole();
    const UINT code_page = GetConsoleOutputCP();
    ResumeThread(process.hThread);
    // A tool that waits where it must not would outlive the test that
    // stops this program, and keep the wine server up for every later run.
    if (WaitForSingleObject(process.hProcess, TOOL_TIME_LIMIT_MS) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, STILL_RUNNING);
        std::fputs("helper: the tool was still running, and was stopped\n", stderr);
        return STILL_RUNNING;
    }
    DWORD status = FAILED;
    GetExitCodeProcess(process.hProcess, &status);
    // A console shared with a shell keeps what the tool did to it after the
    // tool has gone.
    if (shared && GetConsoleOutputCP() != code_page) {
        std::fprintf(stderr, "helper: the tool left the console's output code page at %u, not %u\n",
                     GetConsoleOutputCP(), code_page);
        return FAILED;
    }
    return static_cast<int>(status);
}

int send_events(const wchar_t* pid)
{
    FreeConsole();
    if (!AttachConsole(static_cast<DWORD>(std::wcstoul(pid, nullptr, 10))))
        return fail("AttachConsole");
    const HANDLE input = console_input();
    if (input == INVALID_HANDLE_VALUE)
        return fail("opening CONIN$");
    INPUT_RECORD records[3] = {key(false), {}, {}};
    records[1].EventType = FOCUS_EVENT;
    records[1].Event.FocusEvent.bSetFocus = TRUE;
    records[2].EventType = WINDOW_BUFFER_SIZE_EVENT;
    records[2].Event.WindowBufferSizeEvent.dwSize = COORD{100, 40};
    DWORD written = 0;
    if (!WriteConsoleInputW(input, records, 3, &written) || written != 3)
        return fail("WriteConsoleInputW");
    return 0;
}

// Every way this can go wrong is said on standard error, with its error
// code, so that a failed row shows which step failed.
int serve_pipe(const wchar_t* name, const wchar_t* seconds)
{
    const std::wstring path = std::wstring(L"\\\\.\\pipe\\") + name;
    const HANDLE pipe =
        CreateNamedPipeW(path.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED,
                         PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, PIPE_BUFFER_SIZE, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE)
        return fail("CreateNamedPipeW");
    OVERLAPPED connecting{};
    connecting.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!connecting.hEvent)
        return fail("CreateEventW");
    // Listening before "ready": a client that comes and goes at once is
    // then still seen, rather than found gone (ERROR_NO_DATA).
    bool connected = ConnectNamedPipe(pipe, &connecting) != 0;
    const DWORD connect_error = connected ? ERROR_SUCCESS : GetLastError();
    if (connect_error == ERROR_PIPE_CONNECTED || connect_error == ERROR_NO_DATA)
        connected = true;
    else if (!connected && connect_error != ERROR_IO_PENDING)
        return fail("ConnectNamedPipe");
    std::puts("ready");
    std::fflush(stdout);
    if (!connected) {
        const DWORD limit =
            static_cast<DWORD>(std::wcstoul(seconds, nullptr, 10)) * MILLISECONDS_PER_SECOND;
        const DWORD waited = WaitForSingleObject(connecting.hEvent, limit);
        if (waited == WAIT_TIMEOUT)
            std::fputs("helper: no client came\n", stderr);
        else if (waited != WAIT_OBJECT_0)
            return fail("WaitForSingleObject");
        connected = waited == WAIT_OBJECT_0;
    }
    unsigned long long received = 0;
    while (connected) {
        char chunk[4096];
        OVERLAPPED reading{};
        reading.hEvent = connecting.hEvent;
        ResetEvent(reading.hEvent);
        DWORD got = 0;
        if (!ReadFile(pipe, chunk, sizeof chunk, &got, &reading) &&
            (GetLastError() != ERROR_IO_PENDING ||
             !GetOverlappedResult(pipe, &reading, &got, TRUE))) {
            // The client's going is how a read ends; anything else is said.
            if (GetLastError() != ERROR_BROKEN_PIPE && GetLastError() != ERROR_NO_DATA)
                static_cast<void>(fail("ReadFile"));
            break;
        }
        if (got == 0)
            break;
        received += got;
    }
    std::printf("received %llu bytes\n", received);
    return 0;
}

int attributes(const wchar_t* file)
{
    const DWORD found = GetFileAttributesW(file);
    if (found == INVALID_FILE_ATTRIBUTES)
        return fail("GetFileAttributesW");
    std::puts((found & FILE_ATTRIBUTE_READONLY) != 0 ? "read-only" : "writable");
    return 0;
}

int hold(const wchar_t* how, const wchar_t* file, const wchar_t* seconds)
{
    const bool writing = std::wcscmp(how, L"writing") == 0;
    if (!writing && std::wcscmp(how, L"reading") != 0) {
        std::fprintf(stderr, "helper: no way to hold %ls\n", how);
        return FAILED;
    }
    const HANDLE held = CreateFileW(file, writing ? GENERIC_WRITE : GENERIC_READ,
                                    writing ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE)
        return fail("CreateFileW");
    std::puts("held");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(std::wcstoul(seconds, nullptr, 10)) * MILLISECONDS_PER_SECOND);
    CloseHandle(held);
    return 0;
}

void print_version(const char* what, DWORD most, DWORD least)
{
    std::printf("%s %lu.%lu.%lu.%lu\n", what, static_cast<unsigned long>(HIWORD(most)),
                static_cast<unsigned long>(LOWORD(most)), static_cast<unsigned long>(HIWORD(least)),
                static_cast<unsigned long>(LOWORD(least)));
}

int resources(const wchar_t* exe, const wchar_t* manifest_file)
{
    const HMODULE module = LoadLibraryExW(exe, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
        return fail("LoadLibraryExW");
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* manifest = loaded ? LockResource(loaded) : nullptr;
    if (!manifest)
        return fail("finding the manifest, RT_MANIFEST id 1");
    std::FILE* out = _wfopen(manifest_file, L"wb");
    if (!out ||
        std::fwrite(manifest, 1, SizeofResource(module, found), out) !=
            SizeofResource(module, found) ||
        std::fclose(out) != 0)
        return fail("writing the manifest");

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exe, &ignored);
    std::string info(size, '\0');
    if (size == 0 || !GetFileVersionInfoW(exe, 0, size, info.data()))
        return fail("GetFileVersionInfoW");
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) ||
        length < sizeof *fixed || fixed->dwSignature != VS_FFI_SIGNATURE)
        return fail("reading VS_FIXEDFILEINFO");
    print_version("fileversion", fixed->dwFileVersionMS, fixed->dwFileVersionLS);
    print_version("productversion", fixed->dwProductVersionMS, fixed->dwProductVersionLS);
    std::printf("fileflags 0x%lx\nfileos 0x%lx\nfiletype 0x%lx\n",
                static_cast<unsigned long>(fixed->dwFileFlags & fixed->dwFileFlagsMask),
                static_cast<unsigned long>(fixed->dwFileOS),
                static_cast<unsigned long>(fixed->dwFileType));
    const WORD* translation = nullptr;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(const_cast<WORD**>(&translation)), &length) ||
        length < 2 * sizeof(WORD))
        return fail("reading the Translation");
    std::printf("translation %04x %04x\n", translation[0], translation[1]);
    wchar_t key[64];
    std::swprintf(key, 64, L"\\StringFileInfo\\%04x%04x\\ProductVersion", translation[0],
                  translation[1]);
    const wchar_t* text = nullptr;
    if (VerQueryValueW(info.data(), key, reinterpret_cast<void**>(const_cast<wchar_t**>(&text)),
                       &length) &&
        text)
        std::printf("translated productversion %ls\n", text);
    else
        std::puts("translated productversion none");
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t* argv[])
{
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"start" && argc > 3)
        return start(argv[2], argc - 3, argv + 3);
    if (command == L"send-events" && argc == 3)
        return send_events(argv[2]);
    if (command == L"serve-pipe" && argc == 4)
        return serve_pipe(argv[2], argv[3]);
    if (command == L"attributes" && argc == 3)
        return attributes(argv[2]);
    if (command == L"hold" && argc == 5)
        return hold(argv[2], argv[3], argv[4]);
    if (command == L"resources" && argc == 4)
        return resources(argv[2], argv[3]);
    std::fputs("usage: helper start|send-events|serve-pipe|attributes|hold|resources ...\n",
               stderr);
    return FAILED;
}
