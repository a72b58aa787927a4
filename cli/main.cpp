// romstretcher: widens a 4 MiB flash image into a 16 MiB one.

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "messages.h"
#include "output_name.h"
#include "platform.h"
#include "report.h"
#include "widen.h"

namespace {

// Bytes the stream layer moves per system call. Left alone, glibc buffers one
// st_blksize (4 KiB), which costs some 5,000 system calls for one image; it
// also ignores the size given to setvbuf unless a buffer comes with it, so
// each stream is handed one of its own.
constexpr std::size_t STREAM_BUFFER_SIZE = std::size_t{128} * 1024;
char source_stream_buffer[STREAM_BUFFER_SIZE];
char output_stream_buffer[STREAM_BUFFER_SIZE];

// A stream left with its default buffer is slower, not wrong, so a refusal
// here is no reason to stop.
void use_stream_buffer(std::FILE* stream, char* buffer)
{
    static_cast<void>(std::setvbuf(stream, buffer, _IOFBF, STREAM_BUFFER_SIZE));
}

// Closing a stream that was only read cannot lose data.
void close_source(std::FILE* source)
{
    static_cast<void>(std::fclose(source));
}

// Every byte of the image has reached the file only when the last buffered
// bytes were flushed, no write failed and the close succeeded. The flush is
// asked for on its own because a C runtime's fclose may drop the failure of
// the flush it makes itself (Microsoft's does), and a full disk then ends
// with a short image and status 0.
bool close_output(std::FILE* output)
{
    const bool flushed = std::fflush(output) == 0;
    const bool written = std::ferror(output) == 0;
    const bool closed = std::fclose(output) == 0;
    return flushed && written && closed;
}

int run(int argc, native_char* argv[])
{
    keep_own_window_open();
    if (argc < 2) {
        report(USAGE_MESSAGE);
        tell_how_to_start();
        return EXIT_FAILURE;
    }

    const native_char* source_name = argv[1];
    std::FILE* source = open_source(source_name);
    if (!source) {
        report_with_name(CANNOT_OPEN_SOURCE_MESSAGE, source_name);
        return EXIT_FAILURE;
    }
    use_stream_buffer(source, source_stream_buffer);

    OwnedName<native_char> derived_name;
    const native_char* output_name = argc > 2 ? argv[2] : nullptr;
    if (!output_name) {
        if (!has_room_for_the_mark(source_name)) {
            report_with_name(NAME_TOO_SHORT_MESSAGE, source_name);
            close_source(source);
            return EXIT_FAILURE;
        }
        derived_name = derive_output_name(source_name);
        if (!derived_name) {
            report(OUT_OF_MEMORY_MESSAGE);
            close_source(source);
            return EXIT_FAILURE;
        }
        output_name = derived_name.get();
    }

    std::FILE* output = create_output(output_name);
    if (!output) {
        if (errno == EEXIST)
            report(OUTPUT_EXISTS_MESSAGE);
        else
            report_with_name(CANNOT_CREATE_OUTPUT_MESSAGE, output_name);
        close_source(source);
        return EXIT_FAILURE;
    }
    use_stream_buffer(output, output_stream_buffer);

    widen_image(source, output);

    close_source(source);
    if (!close_output(output)) {
        report(WRITE_ERROR_MESSAGE);
        return EXIT_FAILURE;
    }
    tell_image_written(output_name);
    return EXIT_SUCCESS;
}

}  // namespace

#ifdef _WIN32
// The C runtime calls it by name, as it calls main elsewhere; clang-tidy
// knows that of main only.
int wmain(int argc, wchar_t* argv[])  // NOLINT(misc-use-internal-linkage)
#else
int main(int argc, char* argv[])
#endif
{
    return run(argc, argv);
}
