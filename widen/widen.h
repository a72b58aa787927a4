// Widening of a 4 MiB flash image into the 16 MiB layout.
#pragma once

#include <cstdio>

// Every read and write moves one block of this many bytes.
constexpr long BLOCK_SIZE = 512;

// Source bytes 0x000000-0x3EFFFF, kept at the start of the output.
constexpr long HEAD_BLOCKS = 0x1F80;
// Zero bytes 0x3F0000-0xFEFFFF of the output: 12 MiB.
constexpr long GAP_BLOCKS = 0x6000;
// Source bytes 0x3F0000-0x3FFFFF, moved to the last 64 KiB of the output.
constexpr long TAIL_BLOCKS = 0x80;

constexpr long MIB = 1024L * 1024L;
constexpr long KIB = 1024L;
// The layout checked against its sizes as a person states them.
// NOLINTBEGIN(readability-magic-numbers)
static_assert(HEAD_BLOCKS * BLOCK_SIZE == 4 * MIB - 64 * KIB, "head is 4 MiB less 64 KiB");
static_assert(GAP_BLOCKS * BLOCK_SIZE == 12 * MIB, "gap is 12 MiB");
static_assert(TAIL_BLOCKS * BLOCK_SIZE == 64 * KIB, "tail is 64 KiB");
static_assert((HEAD_BLOCKS + TAIL_BLOCKS) * BLOCK_SIZE == 4 * MIB, "source is 4 MiB");
static_assert((HEAD_BLOCKS + GAP_BLOCKS + TAIL_BLOCKS) * BLOCK_SIZE == 16 * MIB,
              "output is 16 MiB");
// NOLINTEND(readability-magic-numbers)

// Copies block_count blocks from source to output; a count of zero or less
// copies nothing. Returns only on success: a short or failed read or a failed
// write reports its message (messages.h), closes both streams and ends the
// process with status 1.
void copy_blocks(std::FILE* source, std::FILE* output, long block_count);

// Writes the whole 16 MiB image to output from the first 4 MiB of source,
// both streams at their start. Ends the process on failure as copy_blocks does.
void widen_image(std::FILE* source, std::FILE* output);
