// A copy into a buffer whose size is known only when running: level 3 of
// _FORTIFY_SOURCE checks it (__builtin_dynamic_object_size), level 2 knows
// only sizes fixed when compiling and leaves it unchecked.
#include <cstddef>
#include <cstdlib>
#include <cstring>

extern "C" void* hardening_probe_copy(const char* text, std::size_t capacity, std::size_t size);

void* hardening_probe_copy(const char* text, std::size_t capacity, std::size_t size)
{
    void* const copy = std::malloc(capacity);
    if (copy)
        std::memcpy(copy, text, size);
    return copy;
}
