/*
 * Runs flashrom against an emulator process and picks a chip definition out of flashrom's output.
 * For the CH341A link the emulator is handed flashrom's command line, so one process call covers
 * both. For the serprog links the emulator starts first, its first output line becomes flashrom's
 * programmer address, and it is waited for after flashrom ends.
 */
#include "emulated_programmer.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace test_support {

namespace {

const std::string MULTIPLE_DEFINITIONS =
    "Multiple flash chip definitions match the detected chip(s): ";
// How long the emulator may take to write its chip back once flashrom has
// let go; it is ended after that, so that a client that never connected
// fails the row rather than hanging it.
constexpr auto EMULATOR_GRACE = std::chrono::seconds(30);

// The first line the emulator prints: where its programmer is.
std::string read_line(int fd)
{
    std::string line;
    char c = 0;
    // One byte at a time, so nothing past the newline is taken from the descriptor. End of file or
    // a read error also ends the line, which is then empty if nothing came before.
    while (read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

void end_if_still_running(pid_t pid)
{
    const auto deadline = std::chrono::steady_clock::now() + EMULATOR_GRACE;
    while (std::chrono::steady_clock::now() < deadline) {
        // Zeroed on each pass: with WNOHANG, waitid also returns 0 while the process still runs,
        // and only si_pid tells the two apart.
        siginfo_t info{};
        // WNOWAIT leaves the process for wait_program to reap.
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
}

}  // namespace

std::string emulator_path()
{
    return PROGRAMMER_EMULATOR;
}

std::string flashrom_path()
{
    return find_program("flashrom");
}

EmulatedRun run_flashrom(const fs::path& dir, Link link, const std::vector<std::string>& options,
                         const std::vector<std::string>& arguments)
{
    EmulatedRun run;
    if (link == Link::ch341a) {
        std::vector<std::string> words = {"ch341a"};
        words.insert(words.end(), options.begin(), options.end());
        // Everything after "--" is flashrom's command. On this path run.emulator keeps its initial
        // value.
        words.insert(words.end(), {"--", flashrom_path(), "-p", "ch341a_spi"});
        words.insert(words.end(), arguments.begin(), arguments.end());
        run.flashrom = run_program(dir, emulator_path(), words);
        return run;
    }
    std::vector<std::string> words = {"serprog", link == Link::serprog_pty ? "pty" : "tcp"};
    words.insert(words.end(), options.begin(), options.end());
    Running emulator = start_program(dir, emulator_path(), words);
    const std::string where = read_line(emulator.out_fd);
    const std::string programmer =
        (link == Link::serprog_pty ? "serprog:dev=" : "serprog:ip=") + where;
    std::vector<std::string> flashrom_words = {"-p", programmer};
    flashrom_words.insert(flashrom_words.end(), arguments.begin(), arguments.end());
    // An empty line means the emulator named no programmer; flashrom is then not run, but the
    // emulator is still ended and reaped below.
    if (!where.empty())
        run.flashrom = run_program(dir, flashrom_path(), flashrom_words);
    end_if_still_running(emulator.pid);
    run.emulator = wait_program(emulator);
    return run;
}

std::string definition_for_marking(const std::string& flashrom_output, const std::string& marking)
{
    const std::size_t list = flashrom_output.find(MULTIPLE_DEFINITIONS);
    if (list == std::string::npos)
        return "";
    const std::size_t end = flashrom_output.find('\n', list);
    // With the text found at 100 and the newline at 180, the 60-character prefix leaves 20
    // characters from 160.
    const std::string names = flashrom_output.substr(
        list + MULTIPLE_DEFINITIONS.size(),
        end == std::string::npos ? std::string::npos : end - list - MULTIPLE_DEFINITIONS.size());
    std::vector<std::string> holding;
    // Quotes are taken in pairs: in "AB", "AC" the first pass spans 0 to 3, and the search resumes
    // at 4 to find the next opening quote at 6.
    for (std::size_t open = names.find('"'); open != std::string::npos;) {
        const std::size_t close = names.find('"', open + 1);
        if (close == std::string::npos)
            break;
        const std::string name = names.substr(open + 1, close - open - 1);
        if (name.find(marking) != std::string::npos)
            holding.push_back(name);
        open = names.find('"', close + 1);
    }
    // Not fatal, so the function still returns: the first of several matches, or an empty string
    // for none.
    EXPECT_EQ(holding.size(), 1u) << "flashrom's definitions " << names << " name " << marking
                                  << " " << holding.size() << " times";
    return holding.empty() ? "" : holding.front();
}

}  // namespace test_support
