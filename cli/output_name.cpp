#include "output_name.h"

#include <cstring>

OwnedName derive_output_name(const char* source_name)
{
    const std::size_t length = std::strlen(source_name);
    const std::size_t stem_length = length - EXTENSION_LENGTH;
    const std::size_t mark_length = sizeof SIZE_MARK - 1;

    OwnedName name(static_cast<char*>(std::malloc(length + mark_length + 1)));
    if (!name)
        return name;
    // The name is handled as bytes: no dot is searched for, and a directory
    // part passes through unchanged.
    std::memcpy(name.get(), source_name, stem_length);
    std::memcpy(name.get() + stem_length, SIZE_MARK, mark_length);
    std::memcpy(name.get() + stem_length + mark_length, source_name + stem_length,
                EXTENSION_LENGTH + 1);
    return name;
}
