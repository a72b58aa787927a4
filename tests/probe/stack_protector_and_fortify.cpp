// Compiled with the tool's own flags, for the hardening check to read.
#include <cstddef>
#include <cstring>

extern "C" std::size_t hardening_probe_char_array(const char* text, std::size_t size);

// A stack array, which the stack protector guards, filled by a copy whose
// size is known only when running, which _FORTIFY_SOURCE checks against the
// array's.
std::size_t hardening_probe_char_array(const char* text, std::size_t size)
{
    char copy[64];
    std::memcpy(copy, text, size);
    return std::strlen(copy);
}
