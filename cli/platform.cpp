#include "platform.h"

#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdlib>

std::FILE* open_source(const native_char* name)
{
    return _wfopen(name, L"rb");
}

// The MinGW C runtime ignores the "x" mode letter and would empty an
// existing file, so the exclusive creation is asked of _wopen itself.
std::FILE* create_output(const native_char* name)
{
    const int fd = _wopen(name, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0)
        return nullptr;
    std::FILE* output = _wfdopen(fd, L"wb");
    if (!output)
        _close(fd);
    return output;
}

void put_name(const native_char* name)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, name, -1, nullptr, 0, nullptr, nullptr);
    char* utf8 =
        size > 0 ? static_cast<char*>(std::malloc(static_cast<std::size_t>(size))) : nullptr;
    if (utf8 && WideCharToMultiByte(CP_UTF8, 0, name, -1, utf8, size, nullptr, nullptr) > 0)
        static_cast<void>(std::fputs(utf8, stdout));
    std::free(utf8);
}

#else

#include <sys/types.h>

#include <cstdint>

// Without 64-bit file offsets a 32-bit build cannot open a source of 2 GiB
// or more, although only its first 4 MiB are read.
static_assert(sizeof(off_t) >= sizeof(std::int64_t), "build with -D_FILE_OFFSET_BITS=64");

std::FILE* open_source(const native_char* name)
{
    return std::fopen(name, "rb");
}

// "x" is O_CREAT|O_EXCL: a name that exists in any form, an unreadable file,
// a directory, a device or a symbolic link even when dangling, fails with
// EEXIST and is left exactly as it was. Testing the name first and creating
// it afterwards would race with any other process creating the same name,
// and would empty a file that is writable but not readable.
std::FILE* create_output(const native_char* name)
{
    return std::fopen(name, "wbx");
}

void put_name(const native_char* name)
{
    static_cast<void>(std::fputs(name, stdout));
}

#endif
