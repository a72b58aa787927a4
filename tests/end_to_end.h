// What the end-to-end tables share. Each runs the built tool as a user runs
// it: in a fresh folder, checking stdout byte for byte, the exit status, an
// empty stderr, and every file left behind; these are the sizes of the
// layout, the patterned dump and the check of an image's first bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "support.h"

namespace end_to_end {

constexpr std::size_t SOURCE_SIZE = 0x400000;
constexpr std::size_t IMAGE_SIZE = 0x1000000;

// Why a row or a test cannot apply to Windows.
constexpr char NO_SYMLINKS[] = "symbolic links are POSIX file system objects";

// The patterned 4 MiB dump of CONTRIBUTING.md, made once.
inline const std::string& patterned_dump()
{
    static const std::string source = test_support::patterned_source(SOURCE_SIZE);
    return source;
}

inline void expect_image_prefix(const test_support::fs::path& file, const std::string& source,
                                std::size_t length)
{
    EXPECT_TRUE(test_support::same_bytes(test_support::read_file(file),
                                         test_support::expected_image(source, length)))
        << file << " differs from the layout";
}

}  // namespace end_to_end
