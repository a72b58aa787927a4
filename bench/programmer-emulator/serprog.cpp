#include "serprog.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace emulator {

namespace {

constexpr std::uint8_t ACK = 0x06;
constexpr std::uint8_t NAK = 0x15;

namespace command {
constexpr std::uint8_t NOP = 0x00;
constexpr std::uint8_t Q_IFACE = 0x01;
constexpr std::uint8_t Q_CMDMAP = 0x02;
constexpr std::uint8_t Q_PGMNAME = 0x03;
constexpr std::uint8_t Q_SERBUF = 0x04;
constexpr std::uint8_t Q_BUSTYPE = 0x05;
constexpr std::uint8_t Q_WRNMAXLEN = 0x08;
constexpr std::uint8_t SYNCNOP = 0x10;
constexpr std::uint8_t Q_RDNMAXLEN = 0x11;
constexpr std::uint8_t S_BUSTYPE = 0x12;
constexpr std::uint8_t O_SPIOP = 0x13;
constexpr std::uint8_t S_SPI_FREQ = 0x14;
constexpr std::uint8_t S_PIN_STATE = 0x15;
}  // namespace command

constexpr std::uint8_t SUPPORTED[] = {command::NOP,         command::Q_IFACE,  command::Q_CMDMAP,
                                      command::Q_PGMNAME,   command::Q_SERBUF, command::Q_BUSTYPE,
                                      command::Q_WRNMAXLEN, command::SYNCNOP,  command::Q_RDNMAXLEN,
                                      command::S_BUSTYPE,   command::O_SPIOP,  command::S_SPI_FREQ,
                                      command::S_PIN_STATE};
constexpr std::size_t COMMAND_MAP_SIZE = 32;

constexpr std::uint16_t INTERFACE_VERSION = 1;
constexpr char PROGRAMMER_NAME[] = "serprog emulator";
constexpr std::size_t PROGRAMMER_NAME_SIZE = 16;
static_assert(sizeof PROGRAMMER_NAME - 1 <= PROGRAMMER_NAME_SIZE);
constexpr std::uint8_t BUS_PARALLEL = 0x01;
constexpr std::uint8_t BUS_SPI = 0x08;
// What a client must assume of a board that does not list Q_SERBUF.
constexpr std::size_t DEFAULT_SERIAL_BUFFER = 16;
constexpr std::uint32_t KIB_4 = 4096;
constexpr std::uint16_t LARGEST_BUFFER = 0xFFFF;

// clang-format off
constexpr SerprogBoard BOARDS[] = {
    // A board with RAM to spare: a 4 KiB read or write in one O_SPIOP.
    {"4096", KIB_4, KIB_4, KIB_4, true, BUS_SPI},
    // Little RAM, over USB CDC, whose flow control makes any buffer safe.
    {"32", LARGEST_BUFFER, 32, 32, true, BUS_SPI},
    {"256", 64, 256, 256, true, BUS_SPI},
    // An Arduino behind a UART bridge: a small receive buffer.
    {"uart", 16, 32, 32, true, BUS_SPI},
    // Firmware that lists neither its buffer nor its limits.
    {"unlisted", 0, 0, 0, true, BUS_SPI},
    // Boards that cannot do the job: no O_SPIOP, or no SPI bus (and no
    // S_BUSTYPE, so that only Q_BUSTYPE says so).
    {"no-spiop", KIB_4, 0, 0, false, BUS_SPI},
    {"parallel", KIB_4, 0, 0, true, BUS_PARALLEL, 0, true},
    // Firmware that reports more than it takes: it refuses every read of
    // more than 256 bytes.
    {"refuses", KIB_4, KIB_4, KIB_4, true, BUS_SPI, 256},
};
// clang-format on
// The fastest SPI clock the board gives, in Hz.
constexpr std::uint32_t MAX_FREQUENCY = 12000000;

// Q_WRNMAXLEN counts the data of a write, as flashrom reads it: an
// O_SPIOP may send that and the command and address before it.
constexpr std::uint32_t WRITE_COMMAND_BYTES = 4;

constexpr std::size_t LENGTH_FIELD = 3;
constexpr std::size_t SPIOP_HEADER = 1 + 2 * LENGTH_FIELD;

std::uint32_t little_endian(const std::uint8_t* bytes, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | bytes[i];
    return value;
}

void put_little_endian(std::vector<std::uint8_t>& out, std::uint32_t value, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

const SerprogBoard* serprog_boards(std::size_t& count)
{
    count = sizeof BOARDS / sizeof BOARDS[0];
    return BOARDS;
}

const SerprogBoard* find_board(const char* name)
{
    for (const SerprogBoard& board : BOARDS)
        if (std::strcmp(board.name, name) == 0)
            return &board;
    return nullptr;
}

Serprog::Serprog(SpiFlash& flash, const SerprogBoard& board) : flash_(flash), board_(board) {}

bool Serprog::takes_send(std::uint32_t length) const
{
    return board_.max_write == 0 || length <= board_.max_write + WRITE_COMMAND_BYTES;
}

bool Serprog::supports(std::uint8_t op) const
{
    switch (op) {
    case command::Q_SERBUF:
        return board_.serial_buffer != 0;
    case command::Q_WRNMAXLEN:
        return board_.max_write != 0;
    case command::Q_RDNMAXLEN:
        return board_.max_read != 0;
    case command::O_SPIOP:
        return board_.spi_operation;
    case command::S_BUSTYPE:
        return !board_.lacks_bus_select;
    default:
        return std::find(std::begin(SUPPORTED), std::end(SUPPORTED), op) != std::end(SUPPORTED);
    }
}

void Serprog::receive(const std::uint8_t* data, std::size_t length, std::vector<std::uint8_t>& out)
{
    const std::size_t held = input_.size();
    input_.insert(input_.end(), data, data + length);
    // The first command is the board's to run; what comes with it waits in
    // the buffer.
    const std::size_t first = command_length();
    const std::size_t buffer =
        board_.serial_buffer != 0 ? board_.serial_buffer : DEFAULT_SERIAL_BUFFER;
    const std::size_t kept = held + std::max(buffer, first > held ? first - held : 0);
    if (input_.size() > kept) {
        overflowed_ += input_.size() - kept;
        input_.resize(kept);
    }
    for (;;) {
        const std::size_t needed = command_length();
        if (needed == 0 || input_.size() < needed)
            return;
        run_command(out);
        input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(needed));
    }
}

std::size_t Serprog::command_length() const
{
    if (input_.empty())
        return 0;
    switch (input_[0]) {
    case command::S_BUSTYPE:
    case command::S_PIN_STATE:
        return 2;
    case command::S_SPI_FREQ:
        return 5;
    case command::O_SPIOP:
        if (input_.size() < SPIOP_HEADER)
            return 0;
        // A device refuses a longer send before its data, which then reads
        // as commands.
        if (!takes_send(little_endian(&input_[1], LENGTH_FIELD)))
            return SPIOP_HEADER;
        return SPIOP_HEADER + little_endian(&input_[1], LENGTH_FIELD);
    default:
        return 1;
    }
}

void Serprog::run_command(std::vector<std::uint8_t>& out)
{
    const std::uint8_t op = input_[0];
    if (!supports(op)) {
        out.push_back(NAK);
        return;
    }
    switch (op) {
    case command::NOP:
        out.push_back(ACK);
        return;
    case command::SYNCNOP:
        out.push_back(NAK);
        out.push_back(ACK);
        return;
    case command::Q_IFACE:
        out.push_back(ACK);
        put_little_endian(out, INTERFACE_VERSION, 2);
        return;
    case command::Q_CMDMAP: {
        std::uint8_t map[COMMAND_MAP_SIZE] = {};
        for (std::uint8_t supported : SUPPORTED)
            if (supports(supported))
                map[supported / 8] =
                    static_cast<std::uint8_t>(map[supported / 8] | 1u << (supported % 8));
        out.push_back(ACK);
        out.insert(out.end(), map, map + COMMAND_MAP_SIZE);
        return;
    }
    case command::Q_PGMNAME: {
        char name[PROGRAMMER_NAME_SIZE] = {};
        std::memcpy(name, PROGRAMMER_NAME, sizeof PROGRAMMER_NAME - 1);
        out.push_back(ACK);
        out.insert(out.end(), name, name + PROGRAMMER_NAME_SIZE);
        return;
    }
    case command::Q_SERBUF:
        out.push_back(ACK);
        put_little_endian(out, board_.serial_buffer, 2);
        return;
    case command::Q_BUSTYPE:
        out.push_back(ACK);
        out.push_back(board_.bus_types);
        return;
    case command::Q_WRNMAXLEN:
        out.push_back(ACK);
        put_little_endian(out, board_.max_write, LENGTH_FIELD);
        return;
    case command::Q_RDNMAXLEN:
        out.push_back(ACK);
        put_little_endian(out, board_.max_read, LENGTH_FIELD);
        return;
    case command::S_BUSTYPE:
        out.push_back(input_[1] != 0 && (input_[1] & ~board_.bus_types) == 0 ? ACK : NAK);
        return;
    case command::S_PIN_STATE:
        out.push_back(ACK);
        return;
    case command::S_SPI_FREQ: {
        const std::uint32_t wanted = little_endian(&input_[1], 4);
        if (wanted == 0) {
            out.push_back(NAK);
            return;
        }
        frequency_ = wanted < MAX_FREQUENCY ? wanted : MAX_FREQUENCY;
        out.push_back(ACK);
        put_little_endian(out, frequency_, 4);
        return;
    }
    case command::O_SPIOP:
        return spi_operation(out);
    default:
        out.push_back(NAK);
        return;
    }
}

// Chip select low, the bytes sent, the bytes read, chip select high.
void Serprog::spi_operation(std::vector<std::uint8_t>& out)
{
    const std::uint32_t send = little_endian(&input_[1], LENGTH_FIELD);
    const std::uint32_t receive = little_endian(&input_[1 + LENGTH_FIELD], LENGTH_FIELD);
    if (!takes_send(send) || (board_.max_read != 0 && receive > board_.max_read) ||
        (board_.refuses_reads_over != 0 && receive > board_.refuses_reads_over) ||
        (board_.bus_types & BUS_SPI) == 0) {
        out.push_back(NAK);
        return;
    }
    out.push_back(ACK);
    flash_.select();
    for (std::uint32_t i = 0; i < send; ++i)
        flash_.exchange(input_[SPIOP_HEADER + i]);
    for (std::uint32_t i = 0; i < receive; ++i)
        out.push_back(flash_.exchange(0xFF));
    flash_.deselect();
}

}  // namespace emulator
