#pragma once

#include "cli/CliArguments.h"
#include "music/NoteNaming.h"

#include <string>

// --names english|german|solfege and --symbols on|off: how the printed or
// drawn note names are written. What is read (--key, --notes) keeps the English names
// and takes the symbols and solfege syllables too.
class NamingOptions {
public:
    static CliOption namesOption();
    static CliOption symbolsOption();
    // False after printing the message for a value not allowed.
    bool read(const ParsedArguments& args);
    const NoteNaming& naming() const { return naming_; }
    // Every note name in a printed text, as asked.
    std::string written(const std::string& text) const { return writtenNotes(text, naming_); }

private:
    NoteNaming naming_;
};
