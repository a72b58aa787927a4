// A frame of 64 KiB, larger than a guard page: -fstack-clash-protection
// makes the function touch each page of it as the stack grows, so that the
// stack cannot jump over the guard into another mapping. Compiled twice,
// the second time without the option and under another name
// (HARDENING_PROBE_LARGE_FRAME), so that the check sees on any processor
// whether the option changed the code.
#include <cstddef>

#ifndef HARDENING_PROBE_LARGE_FRAME
#define HARDENING_PROBE_LARGE_FRAME hardening_probe_large_frame
#endif

extern "C" void hardening_probe_use_bytes(unsigned char* bytes, std::size_t count);
extern "C" void HARDENING_PROBE_LARGE_FRAME(std::size_t count);

void HARDENING_PROBE_LARGE_FRAME(std::size_t count)
{
    constexpr std::size_t FRAME_SIZE = std::size_t{64} * 1024;
    unsigned char bytes[FRAME_SIZE];
    hardening_probe_use_bytes(bytes, count);
}
