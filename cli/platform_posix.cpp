#include "platform.h"

// POSIX has <stdio.h> declare off_t; <cstdio> need not.
#include <stdio.h>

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
