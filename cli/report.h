// The command line's reporter: report(), which every message goes through,
// and a message that names a file.
#pragma once

#include "messages.h"
#include "platform.h"

// The name goes between the two texts as it is, never as a format.
inline void report_with_name(const NamingMessage& message, const native_char* name)
{
    report(message.before);
    put_name(name);
    report(message.after);
}
