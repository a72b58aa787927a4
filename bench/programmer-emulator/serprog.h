// A serprog programmer, the byte protocol of flashrom's serial programmers
// (pico-serprog on an RP2040, STM32 and Arduino boards): a command byte,
// its parameters little-endian, and an ACK or NAK before any answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "spi_flash.h"

namespace emulator {

class Serprog {
public:
    explicit Serprog(SpiFlash& flash);

    // Bytes as they come from the host, in pieces of any size; the answers
    // are appended to `out`.
    void receive(const std::uint8_t* data, std::size_t length, std::vector<std::uint8_t>& out);

private:
    // How many bytes the command at the front of the input needs in all,
    // once its parameters so far are known; 0 while that is not yet known.
    std::size_t command_length() const;
    void run_command(std::vector<std::uint8_t>& out);
    void spi_operation(std::vector<std::uint8_t>& out);

    SpiFlash& flash_;
    std::vector<std::uint8_t> input_;
    std::uint32_t frequency_ = 0;
};

}  // namespace emulator
