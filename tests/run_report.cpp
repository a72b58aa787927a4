#include "run_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <sstream>

namespace test_support {

namespace {

// A stream's bytes as lines under a margin, so that its own line ends,
// a carriage return, a missing last newline and any control byte show.
std::string as_block(const std::string& bytes)
{
    if (bytes.empty())
        return "    (nothing)\n";
    std::string block = "    |";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            block += "\n    |";
        } else if (c == '\r') {
            block += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            block += escaped;
        } else {
            block += c;
        }
    }
    if (bytes.back() == '\n')
        block.erase(block.size() - std::string("\n    |").size());
    else
        block += "\n    (no newline at the end)";
    return block + "\n";
}

// The runs of the test that is running, and how many of them a failure
// has shown already. Tests that run programs from several threads record
// them from each.
struct CurrentTest {
    std::mutex lock;
    std::vector<RunRecord> runs;
    std::size_t shown = 0;
};

CurrentTest& current_test()
{
    static CurrentTest test;
    return test;
}

class RunsOnFailure : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        CurrentTest& test = current_test();
        const std::lock_guard<std::mutex> held(test.lock);
        test.runs.clear();
        test.shown = 0;
    }

    // After gtest has printed the failure itself: the runs since the last
    // failure shown, the latest last.
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (!result.failed())
            return;
        CurrentTest& test = current_test();
        const std::lock_guard<std::mutex> held(test.lock);
        for (; test.shown < test.runs.size(); ++test.shown)
            std::fputs(describe_run(test.runs[test.shown]).c_str(), stdout);
        std::fflush(stdout);
    }
};

// Every test program that links these helpers reports so, whichever main
// it has: gtest keeps the listeners appended before it starts.
const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new RunsOnFailure);
    return true;
}();

}  // namespace

void record_run(RunRecord run)
{
    static_cast<void>(registered);
    CurrentTest& test = current_test();
    const std::lock_guard<std::mutex> held(test.lock);
    test.runs.push_back(std::move(run));
}

std::string describe_run(const RunRecord& run)
{
    std::ostringstream text;
    text << "A run of this test:";
    for (const std::string& word : run.command)
        text << ' ' << word;
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(run.duration).count();
    text << "\n  ended with status " << run.status << " after " << milliseconds << " ms\n";
    text << "  standard output, " << run.out.size() << " bytes:\n" << as_block(run.out);
    text << "  standard error (the program's and its launcher's), " << run.err.size() << " bytes:\n"
         << as_block(run.err);
    return text.str();
}

}  // namespace test_support
