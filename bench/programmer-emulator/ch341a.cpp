#include "ch341a.h"

#include <algorithm>

namespace emulator {

namespace {

namespace command {
constexpr std::uint8_t SPI_STREAM = 0xA8;
constexpr std::uint8_t I2C_STREAM = 0xAA;
constexpr std::uint8_t PIN_STREAM = 0xAB;
}  // namespace command

// The pin stream's commands are told apart by their top two bits.
constexpr std::uint8_t PIN_COMMAND_MASK = 0xC0;
constexpr std::uint8_t PIN_END = 0x20;
constexpr std::uint8_t PIN_DIRECTION = 0x40;
constexpr std::uint8_t PIN_OUTPUT = 0x80;
constexpr std::uint8_t PIN_DELAY_US = 0xC0;
constexpr std::uint8_t PIN_VALUE_MASK = 0x3F;
// Chip select is D0, active low.
constexpr std::uint8_t CHIP_SELECT_HIGH = 0x01;

std::uint8_t reversed(std::uint8_t byte)
{
    byte = static_cast<std::uint8_t>((byte & 0xF0) >> 4 | (byte & 0x0F) << 4);
    byte = static_cast<std::uint8_t>((byte & 0xCC) >> 2 | (byte & 0x33) << 2);
    return static_cast<std::uint8_t>((byte & 0xAA) >> 1 | (byte & 0x55) << 1);
}

}  // namespace

Ch341a::Ch341a(SpiFlash& flash, BitOrder order) : flash_(flash), order_(order) {}

void Ch341a::receive(const std::uint8_t* data, std::size_t length)
{
    for (std::size_t at = 0; at < length; at += PACKET_SIZE)
        take_packet(data + at, std::min(PACKET_SIZE, length - at));
}

void Ch341a::take_packet(const std::uint8_t* packet, std::size_t length)
{
    if (length == 0)
        return;
    switch (packet[0]) {
    case command::SPI_STREAM:
        return spi_stream(packet + 1, length - 1);
    case command::PIN_STREAM:
        return pin_stream(packet + 1, length - 1);
    case command::I2C_STREAM:
        // Set-up only: the speed (0x60 | n) and the end (0x00). The SPI
        // clock it sets is not modelled.
        return;
    default:
        return;
    }
}

// Every byte goes out and the byte that came back is answered, in one
// packet of the same count.
void Ch341a::spi_stream(const std::uint8_t* bytes, std::size_t length)
{
    std::vector<std::uint8_t> answer(length);
    for (std::size_t i = 0; i < length; ++i) {
        if (order_ == BitOrder::reversed)
            answer[i] = reversed(flash_.exchange(reversed(bytes[i])));
        else
            answer[i] = flash_.exchange(bytes[i]);
    }
    answers_.push_back(std::move(answer));
}

void Ch341a::pin_stream(const std::uint8_t* bytes, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t byte = bytes[i];
        if (byte == PIN_END)
            return;
        const std::uint8_t value = byte & PIN_VALUE_MASK;
        switch (byte & PIN_COMMAND_MASK) {
        case PIN_OUTPUT:
            if ((value & CHIP_SELECT_HIGH) != 0)
                flash_.deselect();
            else
                flash_.select();
            break;
        case PIN_DELAY_US:
            flash_.elapse(value);
            break;
        case PIN_DIRECTION:
        default:
            break;
        }
    }
}

}  // namespace emulator
