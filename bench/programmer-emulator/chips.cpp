#include "chips.h"

#include <cstring>

namespace emulator {

namespace {

// One part a row, written from cmake/chips.txt, whose head names each
// field.
constexpr ChipPart PARTS[] = {
#include "chip_parts.inc"
};

}  // namespace

const ChipPart* chip_parts(std::size_t& count)
{
    count = sizeof PARTS / sizeof PARTS[0];
    return PARTS;
}

const ChipPart* find_part(const char* name)
{
    for (const ChipPart& part : PARTS)
        if (std::strcmp(part.name, name) == 0)
            return &part;
    return nullptr;
}

}  // namespace emulator
