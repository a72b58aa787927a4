// An array of ints, which -fstack-protector-strong guards and the plain
// -fstack-protector does not: it guards only arrays of chars.
#include <cstddef>

extern "C" void hardening_probe_use_ints(int* values, std::size_t count);
extern "C" void hardening_probe_int_array(std::size_t count);

void hardening_probe_int_array(std::size_t count)
{
    int values[16];
    hardening_probe_use_ints(values, count);
}
