#include "platform.h"

// POSIX has <stdio.h> declare off_t and fileno; <cstdio> need not.
#include <stdio.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

// Without 64-bit file offsets a 32-bit build cannot open a source of 2 GiB
// or more, although only its first 4 MiB are read.
static_assert(sizeof(off_t) >= sizeof(std::int64_t), "build with -D_FILE_OFFSET_BITS=64");

// A terminal stays open after the tool ends, so there is nothing to wait for
// and nothing to add to the messages.
void keep_own_window_open() {}
void tell_how_to_start() {}
void tell_image_written(const native_char* /*output_name*/) {}

// A terminal given as the dump would be read for whatever is typed on it,
// for ever where nobody types (a launcher, a script): it is refused as a
// source that cannot be opened, before anything is created. Other devices
// stay sources: a flash chip's own device (/dev/mtd0) holds a dump too.
std::FILE* open_source(const native_char* name)
{
    std::FILE* source = std::fopen(name, "rb");
    if (source && isatty(fileno(source))) {
        static_cast<void>(std::fclose(source));
        return nullptr;
    }
    return source;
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
