// programmer-emulator: an emulated flash chip behind an emulated
// programmer, for flashrom or any other client to read and write.
//
//   programmer-emulator serprog pty OPTION...       on a pseudo-terminal
//   programmer-emulator serprog tcp[:PORT] OPTION... on 127.0.0.1
//   programmer-emulator ch341a OPTION... -- COMMAND...
//
// A serprog programmer prints where it is (the terminal's path, or
// 127.0.0.1:PORT), serves one client until it lets go, and writes the chip
// back. A CH341A runs COMMAND with the libusb stand-in preloaded, so that
// the command finds a CH341A on the bus.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench.h"
#include "serprog.h"
#include "spi_flash.h"

namespace {

using namespace emulator;

constexpr const char* STAND_IN = "libch341a-emulator.so";

// A USB CDC link at full speed: an answer reaches the host in the frame
// after its command, and a frame carries at most 19 bulk packets of 64
// bytes each way.
constexpr std::uint64_t FRAME_MICROSECONDS = 1000;
constexpr std::uint64_t FRAME_BYTES = 19 * 64;
constexpr std::size_t READ_SIZE = 64 * 1024;

int usage()
{
    std::fprintf(stderr,
                 "usage: programmer-emulator serprog pty|tcp[:PORT] OPTION...\n"
                 "       programmer-emulator ch341a OPTION... -- COMMAND...\n"
                 "options:\n%s",
                 OPTIONS_HELP);
    return 2;
}

int fail(const std::string& text)
{
    std::fprintf(stderr, "programmer-emulator: %s\n", text.c_str());
    return 1;
}

// NAME=VALUE arguments into options; the index of the first other one.
int parse_options(int argc, char** argv, int first, Options& options, std::string& error)
{
    int i = first;
    for (; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos)
            break;
        error = set_option(options, argument.substr(0, equals), argument.substr(equals + 1));
        if (!error.empty())
            return i;
    }
    if (error.empty())
        error = missing_option(options);
    return i;
}

bool write_all(int fd, const std::uint8_t* data, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = write(fd, data, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

// A pseudo-terminal whose far end the client opens. The emulator holds
// that end open itself until the client's first byte, so that reading the
// near end sees the client leave rather than nobody there yet.
struct Terminal {
    int near_end = -1;
    int far_end = -1;
    std::string path;
};

std::string open_terminal(Terminal& terminal)
{
    terminal.near_end = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal.near_end < 0 || grantpt(terminal.near_end) != 0 ||
        unlockpt(terminal.near_end) != 0)
        return std::string("no pseudo-terminal: ") + std::strerror(errno);
    const char* path = ptsname(terminal.near_end);
    if (!path)
        return "no pseudo-terminal name";
    terminal.path = path;
    terminal.far_end = open(path, O_RDWR | O_NOCTTY);
    termios settings{};
    if (terminal.far_end < 0 || tcgetattr(terminal.far_end, &settings) != 0)
        return terminal.path + ": " + std::strerror(errno);
    cfmakeraw(&settings);
    if (tcsetattr(terminal.far_end, TCSANOW, &settings) != 0)
        return terminal.path + ": " + std::strerror(errno);
    return "";
}

std::string open_listener(const std::string& where, int& listener, std::string& address)
{
    unsigned long port = 0;
    if (where.size() > 4) {
        char* end = nullptr;
        port = std::strtoul(where.c_str() + 4, &end, 10);
        if (*end != '\0' || port > 0xFFFF)
            return "no port " + where.substr(4);
    }
    listener = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    sockaddr_in socket_address{};
    socket_address.sin_family = AF_INET;
    socket_address.sin_port = htons(static_cast<std::uint16_t>(port));
    socket_address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof socket_address;
    if (listener < 0 || setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        bind(listener, reinterpret_cast<sockaddr*>(&socket_address), sizeof socket_address) != 0 ||
        listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&socket_address), &length) != 0)
        return std::string("cannot listen: ") + std::strerror(errno);
    address = "127.0.0.1:" + std::to_string(ntohs(socket_address.sin_port));
    return "";
}

std::uint64_t microseconds_since(std::chrono::steady_clock::time_point start)
{
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::steady_clock::now() - start)
                                          .count());
}

// Serves one client on `fd` until it goes, or until the programmer is
// unplugged: true for the latter.
bool serve_client(int fd, Terminal* terminal, SpiFlash& flash, const Options& options,
                  LinkFigures& figures)
{
    Serprog programmer(flash, board_of(options));
    std::vector<std::uint8_t> input(READ_SIZE);
    std::vector<std::uint8_t> output;
    bool answered = false;
    auto waiting_since = std::chrono::steady_clock::now();
    for (;;) {
        const ssize_t got = read(fd, input.data(), input.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        const std::uint64_t host = microseconds_since(waiting_since);
        figures.host_microseconds += host;
        flash.elapse(host);
        if (terminal && terminal->far_end >= 0) {
            close(terminal->far_end);
            terminal->far_end = -1;
        }
        ++figures.transfers;
        if (answered)
            ++figures.round_trips;
        const auto length = static_cast<std::size_t>(got);
        output.clear();
        programmer.receive(input.data(), length, output);
        figures.bytes_out += length;
        const std::uint64_t bytes = length + output.size();
        const std::uint64_t link =
            (answered ? FRAME_MICROSECONDS : 0) + bytes * FRAME_MICROSECONDS / FRAME_BYTES;
        figures.link_microseconds += link;
        flash.elapse(link);
        if (options.unplug_after != 0 &&
            figures.bytes_out + figures.bytes_in + output.size() > options.unplug_after)
            return true;
        answered = !output.empty();
        if (answered) {
            ++figures.transfers;
            figures.bytes_in += output.size();
            if (!write_all(fd, output.data(), output.size()))
                return false;
        }
        waiting_since = std::chrono::steady_clock::now();
    }
}

int serve_serprog(const std::string& where, const Options& options)
{
    // A client that goes while an answer is on its way must not take the
    // chip with it: the write fails, and the chip is still written back.
    // (Not for the CH341A, whose command would inherit it.)
    signal(SIGPIPE, SIG_IGN);
    std::vector<std::uint8_t> contents;
    std::string error = load_chip(options, contents);
    if (!error.empty())
        return fail(error);
    SpiFlash flash(*options.part, std::move(contents), options.wiring, options.status1,
                   options.status2);
    LinkFigures figures;
    if (where == "pty") {
        Terminal terminal;
        error = open_terminal(terminal);
        if (!error.empty())
            return fail(error);
        std::printf("%s\n", terminal.path.c_str());
        std::fflush(stdout);
        serve_client(terminal.near_end, &terminal, flash, options, figures);
        close(terminal.near_end);
    } else if (where == "tcp" || where.compare(0, 4, "tcp:") == 0) {
        int listener = -1;
        std::string address;
        error = open_listener(where, listener, address);
        if (!error.empty())
            return fail(error);
        std::printf("%s\n", address.c_str());
        std::fflush(stdout);
        const int client = accept(listener, nullptr, nullptr);
        close(listener);
        if (client < 0)
            return fail(std::string("accept: ") + std::strerror(errno));
        // A cable pulled out resets the connection, which the client sees
        // at once, rather than closing it as a client that is done would.
        if (serve_client(client, nullptr, flash, options, figures)) {
            const linger reset = {1, 0};
            setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        }
        close(client);
    } else {
        return usage();
    }
    error = save_chip(options, flash.contents());
    if (error.empty())
        error = write_figures(options, figures, flash.busy_polls(), "serprog");
    return error.empty() ? 0 : fail(error);
}

// The folder of this program, where the stand-in lies.
std::string own_folder()
{
    std::vector<char> self(4096);
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (length <= 0)
        return ".";
    const std::string path(self.data(), static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/'));
}

// ld.so splits LD_PRELOAD at spaces as well as colons, and a build tree's
// path may hold spaces: the stand-in goes by its bare name, which ld.so
// looks up in LD_LIBRARY_PATH, split at colons alone.
std::string preload_stand_in()
{
    const std::string folder = own_folder();
    if (folder.find(':') != std::string::npos)
        return folder + " holds a ':', which LD_LIBRARY_PATH cannot take";
    const char* others = std::getenv("LD_LIBRARY_PATH");
    const std::string search = others && *others ? folder + ":" + others : folder;
    setenv("LD_LIBRARY_PATH", search.c_str(), 1);
    setenv("LD_PRELOAD", STAND_IN, 1);
    return "";
}

int run_with_ch341a(int argc, char** argv, int first)
{
    if (first >= argc || std::strcmp(argv[first], "--") != 0 || first + 1 >= argc)
        return usage();
    // The options as the stand-in reads them, from the environment.
    for (int i = 2; i < first; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        const std::string name = option_variable(argument.substr(0, equals));
        setenv(name.c_str(), argument.c_str() + equals + 1, 1);
    }
    const std::string error = preload_stand_in();
    if (!error.empty())
        return fail(error);
    execvp(argv[first + 1], argv + first + 1);
    return fail(std::string(argv[first + 1]) + ": " + std::strerror(errno));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    const std::string programmer = argv[1];
    Options options;
    std::string error;
    if (programmer == "serprog" && argc >= 3) {
        const int rest = parse_options(argc, argv, 3, options, error);
        if (!error.empty())
            return fail(error);
        if (rest != argc)
            return usage();
        return serve_serprog(argv[2], options);
    }
    if (programmer == "ch341a") {
        const int rest = parse_options(argc, argv, 2, options, error);
        if (!error.empty())
            return fail(error);
        return run_with_ch341a(argc, argv, rest);
    }
    return usage();
}
