// Linked into a test build of the tool with --wrap=malloc, which sends the
// tool's own calls of malloc here and leaves the C library's alone: the one
// allocation of the tool, the derived output name, then gets no memory,
// as it would on a machine that has none left.
#include <cstddef>

// The name is the one that --wrap gives, reserved as it is.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
// NOLINTBEGIN(misc-use-internal-linkage)
extern "C" void* __wrap_malloc(std::size_t /*size*/)
{
    return nullptr;
}
// NOLINTEND(misc-use-internal-linkage)
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
