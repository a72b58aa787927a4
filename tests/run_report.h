// What each run of a program in a test gave, shown in full when the test
// fails: whichever assertion fails, on whatever platform, the failure says
// what the tool printed, what its launcher printed, how long it took and
// how it ended.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace test_support {

struct RunRecord {
    // The program's words, its launcher's first.
    std::vector<std::string> command;
    int status = -1;
    std::chrono::steady_clock::duration duration{};
    std::string out;
    std::string err;
};

// Keeps a run of the current test, to be shown if the test fails.
void record_run(RunRecord run);

// A run as the failure shows it: its command, status and duration, then
// each stream in full, every byte that is not printable spelt out.
std::string describe_run(const RunRecord& run);

}  // namespace test_support
