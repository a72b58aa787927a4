#include "widen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "messages.h"

namespace {

// The widening code's one buffer of image data (the streams' own buffers
// are the program's, cli/main.cpp): each block read lands here, and the gap
// is written from it after it has been cleared.
unsigned char block_buffer[BLOCK_SIZE];

// Callers are told nothing of a failure because there is nothing sensible
// left for them to do: the message is final, the partial output stays on
// disk, and the status says the image is not usable.
[[noreturn]] void stop_run(std::FILE* source, std::FILE* output, const char* message)
{
    report(message);
    // The run has failed whatever these return; the output keeps what was
    // written, for inspection.
    static_cast<void>(std::fclose(source));
    static_cast<void>(std::fclose(output));
    std::exit(EXIT_FAILURE);
}

void write_block(std::FILE* source, std::FILE* output)
{
    if (std::fwrite(block_buffer, sizeof block_buffer, 1, output) != 1)
        stop_run(source, output, WRITE_ERROR_MESSAGE);
}

}  // namespace

void copy_blocks(std::FILE* source, std::FILE* output, long block_count)
{
    for (long block = 0; block < block_count; ++block) {
        // A partial last block is reported as short, and none of its bytes
        // are written, so the output always ends on a block boundary.
        if (std::fread(block_buffer, sizeof block_buffer, 1, source) != 1)
            stop_run(source, output,
                     std::feof(source) ? PREMATURE_END_MESSAGE : READ_ERROR_MESSAGE);
        write_block(source, output);
    }
}

void widen_image(std::FILE* source, std::FILE* output)
{
    copy_blocks(source, output, HEAD_BLOCKS);
    // Real zero bytes, not a hole: the image is written as the chip will
    // hold it, in one forward pass, whatever the file system does with
    // holes.
    std::memset(block_buffer, 0, sizeof block_buffer);
    for (long block = 0; block < GAP_BLOCKS; ++block)
        write_block(source, output);
    copy_blocks(source, output, TAIL_BLOCKS);
}
