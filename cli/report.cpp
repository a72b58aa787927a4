#include <cstdio>

#include "messages.h"

void report(const char* message)
{
    // Unlike printf, fputs prints any % literally.
    static_cast<void>(std::fputs(message, stdout));
}
