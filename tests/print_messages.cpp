// Prints the tool's messages as its documents give them, for the check that
// holds the manual page and the Windows README to the table: "usage:" and
// each line of the usage text; "tag:" and each other message as the manual
// names it, with "input" and "output" for the names; "windows:" and each
// as README.txt names it, with NAME; "console:" and each that only the
// Windows console window shows, as README.txt names it.
#include <cstdio>
#include <cstring>
#include <string>

#include "messages.h"

namespace {

void print_usage()
{
    std::string usage = USAGE_MESSAGE;
    std::size_t start = 0;
    for (std::size_t end = usage.find('\n'); end != std::string::npos;
         end = usage.find('\n', start)) {
        std::printf("usage:%s\n", usage.substr(start, end - start).c_str());
        start = end + 1;
    }
}

// A message as one line: without its line break, where it has one.
std::string line_of(const std::string& message)
{
    return !message.empty() && message.back() == '\n' ? message.substr(0, message.size() - 1)
                                                      : message;
}

void print_both(const char* message)
{
    std::printf("tag:%s\nwindows:%s\n", line_of(message).c_str(), line_of(message).c_str());
}

void print_both(const NamingMessage& message, const char* manual_name)
{
    std::printf("tag:%s\nwindows:%s\n",
                line_of(std::string(message.before) + manual_name + message.after).c_str(),
                line_of(std::string(message.before) + "NAME" + message.after).c_str());
}

void print_console(const char* message)
{
    std::printf("console:%s\n", line_of(message).c_str());
}

void print_console(const NamingMessage& message)
{
    std::printf("console:%s\n",
                line_of(std::string(message.before) + "NAME" + message.after).c_str());
}

}  // namespace

int main()
{
    print_usage();
    print_both(CANNOT_OPEN_SOURCE_MESSAGE, "input");
    print_both(NAME_TOO_SHORT_MESSAGE, "input");
    print_both(OUT_OF_MEMORY_MESSAGE);
    print_both(OUTPUT_EXISTS_MESSAGE);
    print_both(CANNOT_CREATE_OUTPUT_MESSAGE, "output");
    print_both(PREMATURE_END_MESSAGE);
    print_both(READ_ERROR_MESSAGE);
    print_both(WRITE_ERROR_MESSAGE);
    print_console(IMAGE_WRITTEN_MESSAGE);
    print_console(HOW_TO_START_MESSAGE);
    print_console(PRESS_A_KEY_MESSAGE);
    return 0;
}
