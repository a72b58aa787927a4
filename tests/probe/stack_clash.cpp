// A frame of 64 KiB, larger than a guard page: -fstack-clash-protection
// makes the function touch each page of it as the stack grows, so that the
// stack cannot jump over the guard into another mapping.
#include <cstddef>

extern "C" void hardening_probe_use_bytes(unsigned char* bytes, std::size_t count);
extern "C" void hardening_probe_large_frame(std::size_t count);

void hardening_probe_large_frame(std::size_t count)
{
    constexpr std::size_t FRAME_SIZE = std::size_t{64} * 1024;
    unsigned char bytes[FRAME_SIZE];
    hardening_probe_use_bytes(bytes, count);
}
