// The little that differs between POSIX and Windows: the type of a file
// name, opening and creating files by name, printing a name, and a console
// window that closes when the tool ends. platform_posix.cpp and
// platform_windows.cpp implement it; the build picks one.
#pragma once

#include <cstdio>

#ifdef _WIN32
// Names as the user typed them: the wide argument vector and the wide file
// functions reach every name, not only those of the ANSI code page.
using native_char = wchar_t;
#else
using native_char = char;
#endif

// Called first. Where the tool runs in a console window of its own, as
// Explorer starts it, every ending from then on waits for a key, so that the
// window stays open until its last message has been read. Elsewhere nothing
// changes.
void keep_own_window_open();

// In such a window only: after the usage text, how the tool is started from
// Explorer; after a complete run, the full name of the image written.
void tell_how_to_start();
void tell_image_written(const native_char* output_name);

// Opens a source for binary reading; null when it cannot be opened, or
// when it is a device that would be read for ever for want of input: a
// terminal on POSIX; on Windows anything but a file on a disk.
std::FILE* open_source(const native_char* name);

// Creates an output for binary writing only if nothing of that name exists,
// in any form, and it is a file on disk. Null on failure, with errno EEXIST
// when the name exists or names a device.
std::FILE* create_output(const native_char* name);

// Prints a file name on standard output: its bytes on POSIX; on Windows as
// UTF-16 to a console, and as UTF-8 to a file or pipe.
void put_name(const native_char* name);
