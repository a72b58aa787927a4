// The emulated programmers for a page's tests, built to WebAssembly: a
// stand-in for navigator.usb or navigator.serial in the page passes its
// transfers to these calls. One chip at a time.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench.h"
#include "ch341a.h"
#include "serprog.h"
#include "spi_flash.h"

namespace {

using namespace emulator;

struct Bench {
    std::unique_ptr<SpiFlash> flash;
    std::unique_ptr<Ch341a> ch341a;
    std::unique_ptr<Serprog> serprog;
    std::vector<std::uint8_t> serial_out;
};

Bench bench;
std::string last_error;

}  // namespace

extern "C" {

// Starts a chip from its options, one NAME=VALUE a line (image= is not
// taken: the contents are given), and its contents, exactly its size.
// Returns 0, or -1 with the reason in emulator_error().
EMSCRIPTEN_KEEPALIVE int emulator_start(const char* options_text, const std::uint8_t* contents,
                                        std::size_t size)
{
    Options options;
    options.image = "(given)";
    last_error.clear();
    const std::string text = options_text;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t equals = line.find('=');
        if (line.empty())
            continue;
        last_error = equals == std::string::npos
                         ? "no NAME=VALUE: " + line
                         : set_option(options, line.substr(0, equals), line.substr(equals + 1));
        if (!last_error.empty())
            return -1;
    }
    last_error = missing_option(options);
    if (last_error.empty() && size != options.part->size)
        last_error = "the contents are not the " + std::to_string(options.part->size) +
                     " bytes of a " + options.part->name;
    if (!last_error.empty())
        return -1;
    bench.flash = std::make_unique<SpiFlash>(*options.part,
                                             std::vector<std::uint8_t>(contents, contents + size),
                                             options.wiring, options.status1, options.status2);
    bench.ch341a = std::make_unique<Ch341a>(*bench.flash, options.bit_order);
    bench.serprog = std::make_unique<Serprog>(*bench.flash, board_of(options));
    bench.serial_out.clear();
    return 0;
}

EMSCRIPTEN_KEEPALIVE const char* emulator_error()
{
    return last_error.c_str();
}

// A bulk OUT transfer to the CH341A.
EMSCRIPTEN_KEEPALIVE void emulator_usb_out(const std::uint8_t* data, std::size_t length)
{
    bench.ch341a->receive(data, length);
}

// The CH341A's next answer packet into `buffer`: its length, or -1 where
// there is none.
EMSCRIPTEN_KEEPALIVE int emulator_usb_in(std::uint8_t* buffer, std::size_t capacity)
{
    auto& answers = bench.ch341a->answers();
    if (answers.empty() || answers.front().size() > capacity)
        return -1;
    const std::vector<std::uint8_t> packet = answers.front();
    answers.pop_front();
    std::memcpy(buffer, packet.data(), packet.size());
    return static_cast<int>(packet.size());
}

// How many answer packets wait to be read.
EMSCRIPTEN_KEEPALIVE std::size_t emulator_usb_answers()
{
    return bench.ch341a->answers().size();
}

// Bytes to the serprog board; its answers wait for emulator_serial_read.
EMSCRIPTEN_KEEPALIVE void emulator_serial_write(const std::uint8_t* data, std::size_t length)
{
    bench.serprog->receive(data, length, bench.serial_out);
}

EMSCRIPTEN_KEEPALIVE std::size_t emulator_serial_read(std::uint8_t* buffer, std::size_t capacity)
{
    const std::size_t count = std::min(capacity, bench.serial_out.size());
    std::memcpy(buffer, bench.serial_out.data(), count);
    bench.serial_out.erase(bench.serial_out.begin(),
                           bench.serial_out.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
}

EMSCRIPTEN_KEEPALIVE void emulator_elapse(std::uint32_t microseconds)
{
    bench.flash->elapse(microseconds);
}

// Status register 1 as it is now.
EMSCRIPTEN_KEEPALIVE std::uint8_t emulator_status1()
{
    return bench.flash->status1();
}

// The chip's contents as they are now.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* emulator_contents()
{
    return bench.flash->contents().data();
}

EMSCRIPTEN_KEEPALIVE std::size_t emulator_size()
{
    return bench.flash->contents().size();
}

}  // extern "C"
