// The CH341A in its SPI mode, as a host drives it through its two bulk
// endpoints: 32-byte packets, each a command byte and its stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "spi_flash.h"

namespace emulator {

// The CH341A shifts each SPI byte least significant bit first, so a host
// reverses every byte both ways. A device that does not is the wrong one
// on purpose: it shows that a client which works with it is wrong too.
enum class BitOrder { reversed, as_sent };

class Ch341a {
public:
    static constexpr std::uint16_t VENDOR_ID = 0x1A86;
    static constexpr std::uint16_t PRODUCT_ID = 0x5512;
    static constexpr std::uint8_t ENDPOINT_OUT = 0x02;
    static constexpr std::uint8_t ENDPOINT_IN = 0x82;
    static constexpr std::size_t PACKET_SIZE = 32;

    Ch341a(SpiFlash& flash, BitOrder order);

    // One bulk OUT transfer, taken packet by packet.
    void receive(const std::uint8_t* data, std::size_t length);
    // The device's answers, one packet each, oldest first.
    std::deque<std::vector<std::uint8_t>>& answers() { return answers_; }

private:
    void take_packet(const std::uint8_t* packet, std::size_t length);
    void spi_stream(const std::uint8_t* bytes, std::size_t length);
    void pin_stream(const std::uint8_t* bytes, std::size_t length);

    SpiFlash& flash_;
    BitOrder order_;
    std::deque<std::vector<std::uint8_t>> answers_;
};

}  // namespace emulator
