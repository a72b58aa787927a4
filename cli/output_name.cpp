#include "output_name.h"

#include <cstddef>
#include <cstdlib>
#include <string>

template <class Char>
OwnedName<Char> derive_output_name(const Char* source_name)
{
    using traits = std::char_traits<Char>;
    // The stem length below would wrap around for a shorter name.
    if (!has_room_for_the_mark(source_name))
        return nullptr;
    const std::size_t length = traits::length(source_name);
    const std::size_t stem_length = length - EXTENSION_LENGTH;
    const std::size_t mark_length = sizeof SIZE_MARK - 1;

    OwnedName<Char> name(
        static_cast<Char*>(std::malloc((length + mark_length + 1) * sizeof(Char))));
    if (!name)
        return name;
    // The name is handled as code units: no dot is searched for, and a
    // directory part passes through unchanged.
    Char* const mark = name.get() + stem_length;
    traits::copy(name.get(), source_name, stem_length);
    for (std::size_t i = 0; i < mark_length; ++i)
        mark[i] = static_cast<Char>(SIZE_MARK[i]);
    traits::copy(mark + mark_length, source_name + stem_length, EXTENSION_LENGTH + 1);
    return name;
}

template OwnedName<char> derive_output_name(const char*);
template OwnedName<wchar_t> derive_output_name(const wchar_t*);
