// The output name of the one-argument form.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>

// The last this many code units of a source name are taken as its
// extension: bytes on POSIX, UTF-16 code units on Windows.
constexpr std::size_t EXTENSION_LENGTH = 4;

// Inserted before the extension: the output's size, 16 MiB, in megabits.
inline constexpr char SIZE_MARK[] = "_128";

// Releases a derived name with std::free: plain malloc keeps the tool free of
// the C++ runtime's allocator.
struct FreeName {
    void operator()(void* name) const { std::free(name); }
};
template <class Char>
using OwnedName = std::unique_ptr<Char, FreeName>;

// Whether source_name is long enough to take the mark: EXTENSION_LENGTH code
// units at least. A shorter one has no output name of its own.
template <class Char>
bool has_room_for_the_mark(const Char* source_name)
{
    return std::char_traits<Char>::length(source_name) >= EXTENSION_LENGTH;
}

// Returns source_name with SIZE_MARK inserted before its last
// EXTENSION_LENGTH code units, whatever they hold (board.bin gives
// board_128.bin, image gives i_128mage). Null when memory cannot be had,
// and, as a guard, for a name without room for the mark: the caller asks
// has_room_for_the_mark first, so that null means only the memory. Char is
// char for names as bytes and wchar_t for the UTF-16 names of Windows; for
// an ASCII name both give the same result.
template <class Char>
OwnedName<Char> derive_output_name(const Char* source_name);

extern template OwnedName<char> derive_output_name(const char*);
extern template OwnedName<wchar_t> derive_output_name(const wchar_t*);
