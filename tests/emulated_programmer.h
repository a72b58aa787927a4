// flashrom run against the emulated programmers and chips of
// bench/programmer-emulator, as a person runs it against real ones.
#pragma once

#include <string>
#include <vector>

#include "support.h"

namespace test_support {

// How flashrom reaches the emulated programmer.
enum class Link { ch341a, serprog_pty, serprog_tcp };

struct EmulatedRun {
    RunResult flashrom;
    RunResult emulator;
};

// flashrom with `arguments` after its -p, in dir, against the emulated
// programmer `link` whose chip and wiring are the emulator's `options`
// (chip=PART, image=FILE, ...). The emulator writes the chip back to its
// file before this returns.
EmulatedRun run_flashrom(const fs::path& dir, Link link, const std::vector<std::string>& options,
                         const std::vector<std::string>& arguments);

// Where flashrom says that several of its definitions match the chip it
// found, the one that names the chip's marking, as README.md tells a
// person to choose; "" where flashrom found one. A list that holds the
// marking in none of its names, or in several, fails the test.
std::string definition_for_marking(const std::string& flashrom_output, const std::string& marking);

// The paths of the emulator and of flashrom.
std::string emulator_path();
std::string flashrom_path();

}  // namespace test_support
