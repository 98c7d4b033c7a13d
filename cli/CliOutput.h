#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Opens /dev/null, read-only, on any of the standard descriptors that is
// closed: no file the program opens can take its place, and a write to a
// closed stdout fails instead of landing in a data file.
void guardStandardStreams();

// One line of a command's result on stdout. A failed write is remembered
// and reported by finishOutput.
void printLine(std::string_view line);
// Text that ends its own lines, such as a help page, checked as printLine is.
void printText(std::string_view text);

// Flushes stdout. When any write failed (a full disk, a closed stream)
// prints "koramund-cli: cannot write the output: <reason>" and answers a
// failure; otherwise answers status.
int finishOutput(int status);

// Prints "koramund-cli: <text>" on stderr.
void cliError(const std::string& text);

// Writes an output file whole (see writeChosenFile), or the bytes to stdout
// when path is "-". A failure is reported as "cannot write PATH: <reason>".
bool writeOutputFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Whether writeOutputFile could write path (see checkReplaceable); a
// failure is reported as writeOutputFile would.
bool checkOutputFile(const std::string& path);
