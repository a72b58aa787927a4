// Every text the tool prints, in one place, and the one function that
// prints them. Scripts and users match them as they stand, spelling and all
// ("Desternation", "already exist"), so they are never corrected; the page
// reads this file for the two it explains. The texts that only Windows
// prints are here too, so that the documents and their tests hold every
// text to one table.
#pragma once

// Prints a message on standard output. The command line defines it (its
// report.cpp), and every message of the tool goes through it, also those
// of the widening code that ends the run from inside; a failure to print is
// not reported, since the exit status already tells the failure.
void report(const char* message);

inline constexpr char USAGE_MESSAGE[] = "Usage:\n"
                                        "romstretcher <input>.bin for generate <input>_128.bin\n"
                                        "romstretcher <input.bin> <output.bin>\n";
inline constexpr char OUTPUT_EXISTS_MESSAGE[] = "Desternation file already exist.\n";
inline constexpr char OUT_OF_MEMORY_MESSAGE[] = "Out of memory.\n";
// The two read failures end without a line break.
inline constexpr char PREMATURE_END_MESSAGE[] = "Premature end of src file.";
inline constexpr char READ_ERROR_MESSAGE[] = "File read error.";
// Printed whenever a block write, the final flush or the close of the
// output fails: the image on disk is then incomplete.
inline constexpr char WRITE_ERROR_MESSAGE[] = "File write error.\n";

// A message that names a file: the name is printed between two fixed
// texts, never as a format.
struct NamingMessage {
    const char* before;
    const char* after;
};

inline constexpr NamingMessage CANNOT_OPEN_SOURCE_MESSAGE{"Cannot open source file ", ".\n"};
inline constexpr NamingMessage NAME_TOO_SHORT_MESSAGE{"Source file name ",
                                                      " is too short; give an output file name.\n"};
inline constexpr NamingMessage CANNOT_CREATE_OUTPUT_MESSAGE{"Cannot open desternation file ",
                                                            ".\n"};

// Added in a console window of its own on Windows, where the window would
// otherwise close before the message is read.
inline constexpr char HOW_TO_START_MESSAGE[] =
    "To widen a dump, drag its file onto romstretcher.exe in Explorer.\n";
inline constexpr NamingMessage IMAGE_WRITTEN_MESSAGE{"Wrote the 16 MiB image to ", ".\n"};
inline constexpr char PRESS_A_KEY_MESSAGE[] = "\nPress any key to close this window.";
