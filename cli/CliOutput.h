#pragma once

#include <string>
#include <string_view>

// Opens /dev/null, read-only, on any of the standard descriptors that is
// closed: no file the program opens can take its place, and a write to a
// closed stdout fails instead of landing in a data file.
void guardStandardStreams();

// One line of a command's result on stdout. A failed write is remembered
// and reported by finishOutput.
void printLine(std::string_view line);

// Flushes stdout. When any write failed (a full disk, a closed stream)
// prints "koramund-cli: cannot write the output: <reason>" and answers a
// failure; otherwise answers status.
int finishOutput(int status);

// Prints "koramund-cli: <text>" on stderr.
void cliError(const std::string& text);
