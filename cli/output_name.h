// The output name of the one-argument form.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

// The last this many bytes of a source name are taken as its extension.
constexpr std::size_t EXTENSION_LENGTH = 4;

// Inserted before the extension: the output's size, 16 MiB, in megabits.
inline constexpr char SIZE_MARK[] = "_128";

// Releases a derived name with std::free. The tool allocates nothing else, so
// plain malloc keeps it free of the C++ runtime's allocator.
struct FreeName {
    void operator()(char* name) const { std::free(name); }
};
using OwnedName = std::unique_ptr<char, FreeName>;

// Returns source_name with SIZE_MARK inserted before its last
// EXTENSION_LENGTH bytes, whatever they hold (board.bin gives board_128.bin,
// image gives i_128mage), or null when memory cannot be had. source_name must
// be at least EXTENSION_LENGTH bytes long.
OwnedName derive_output_name(const char* source_name);
