// What the widening code needs of the program that links it.
#pragma once

// Prints a message on standard output. The command line defines it, and
// every message of the tool goes through it, also those of the copy that
// ends the run from inside; a failure to print is not reported, since the
// exit status already tells the failure.
void report(const char* message);
