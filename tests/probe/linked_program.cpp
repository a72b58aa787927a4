// The probe linked into a program, as the tool's code is into the tool: a
// target whose C library lacks what the hardening options call (WebAssembly
// has no stack protector's guard) fails to link here, at every build type,
// before any code of the tool's needs it.
#include <cstddef>
#include <cstdlib>

extern "C" {
std::size_t hardening_probe_char_array(const char* text, std::size_t size);
void* hardening_probe_copy(const char* text, std::size_t capacity, std::size_t size);
void hardening_probe_large_frame(std::size_t count);
void hardening_probe_int_array(std::size_t count);

// What the probe hands its arrays to, so that the compiler keeps them.
void hardening_probe_use_bytes(unsigned char* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(i);
}
void hardening_probe_use_ints(int* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        values[i] = static_cast<int>(i);
}
}

int main(int argc, char* argv[])
{
    // A count that the compiler cannot know, and that fits every array.
    const std::size_t count = argc > 1 ? 2 : 1;
    hardening_probe_large_frame(count);
    hardening_probe_int_array(count);
    std::free(hardening_probe_copy(argv[0], count + 1, 1));
    return hardening_probe_char_array("x", 2) == 1 ? EXIT_SUCCESS : EXIT_FAILURE;
}
