// A serprog programmer, the byte protocol of flashrom's serial programmers
// (pico-serprog on an RP2040, STM32 and Arduino boards): a command byte,
// its parameters little-endian, and an ACK or NAK before any answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "spi_flash.h"

namespace emulator {

// What a board's firmware says of itself and takes. Boards differ: their
// limits are 32, 256 or 4096 bytes, or not listed at all, and their
// buffers 16 bytes to 64 KiB.
struct SerprogBoard {
    const char* name;
    // Q_SERBUF; 0: the board does not list it, and a client must assume
    // the protocol's 16 bytes.
    std::uint16_t serial_buffer;
    // Q_WRNMAXLEN and Q_RDNMAXLEN, the most data that one O_SPIOP writes
    // to the chip (after its command and address) and reads; 0: not
    // listed, and the board takes any length.
    std::uint32_t max_write;
    std::uint32_t max_read;
    // Whether O_SPIOP is in its command map.
    bool spi_operation;
    // Q_BUSTYPE: bit 3 is SPI.
    std::uint8_t bus_types;
    // A board that answers NAK to reads longer than this, whatever it
    // reports; 0: it keeps to what it reports.
    std::uint32_t refuses_reads_over = 0;
    // Whether S_BUSTYPE is missing from its command map, as on firmware
    // of one bus.
    bool lacks_bus_select = false;
};

// Every board the emulator has; the first is the default.
const SerprogBoard* serprog_boards(std::size_t& count);
const SerprogBoard* find_board(const char* name);

class Serprog {
public:
    Serprog(SpiFlash& flash, const SerprogBoard& board);

    // Bytes as they come from the host, in pieces of any size; the answers
    // are appended to `out`. Several commands in one piece must fit the
    // board's buffer: what overflows it is lost, as a UART's receive
    // buffer loses it while the board is busy with the first.
    void receive(const std::uint8_t* data, std::size_t length, std::vector<std::uint8_t>& out);
    // Bytes lost to a full buffer.
    std::uint64_t overflowed() const { return overflowed_; }

private:
    // How many bytes the command at the front of the input needs in all,
    // once its parameters so far are known; 0 while that is not yet known.
    std::size_t command_length() const;
    void run_command(std::vector<std::uint8_t>& out);
    void spi_operation(std::vector<std::uint8_t>& out);

    bool supports(std::uint8_t command) const;
    bool takes_send(std::uint32_t length) const;

    SpiFlash& flash_;
    const SerprogBoard& board_;
    std::vector<std::uint8_t> input_;
    std::uint64_t overflowed_ = 0;
    std::uint32_t frequency_ = 0;
};

}  // namespace emulator
