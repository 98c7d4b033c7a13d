#pragma once

#include "cli/CliArguments.h"
#include "fretboard/Neck.h"

#include <vector>

// --frets N and --capo N: the neck the board shows, as Display > Frets
// Shown and Display > Capo choose it in the window.
class NeckShownOptions {
public:
    static std::vector<CliOption> options();
    // False after printing the message for a value out of range.
    bool read(const ParsedArguments& args);
    const Neck& neck() const { return neck_; }

private:
    Neck neck_;
};

// The value of --frets N, 12 to 24, into frets (left as it is when the
// option is not given); false after printing the message.
bool readFretsOption(const ParsedArguments& args, int& frets);
