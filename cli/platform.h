// The little that differs between POSIX and Windows: the type of a file
// name, opening and creating files by name, and printing a name.
#pragma once

#include <cstdio>

#ifdef _WIN32
// Names as the user typed them: the wide argument vector and the wide file
// functions reach every name, not only those of the ANSI code page.
using native_char = wchar_t;
#else
using native_char = char;
#endif

// Opens a source for binary reading; null when it cannot be opened.
std::FILE* open_source(const native_char* name);

// Creates an output for binary writing only if nothing of that name exists,
// in any form. Null on failure, with errno EEXIST when the name exists.
std::FILE* create_output(const native_char* name);

// Prints a file name on standard output: its bytes on POSIX, UTF-8 on
// Windows.
void put_name(const native_char* name);
