#pragma once

#include "cli/CliArguments.h"
#include "cli/CliContext.h"
#include "cli/NeckShownOptions.h"
#include "fingering/NeckStrings.h"

#include <optional>
#include <string>
#include <vector>

// The options that name the neck a fingering is worked out on: --instrument,
// --tuning, --key (needed), --frets and --capo.
class NeckOptions {
public:
    std::vector<CliOption> options() const;
    // False after printing the message: no key, or a neck out of range.
    bool read(const ParsedArguments& args, const char* command);
    // Makes the instrument, tuning and key current in the document; false
    // after printing what was not found.
    bool apply(CliContext& context) const;
    // The document's current tuning on the neck asked for, its frets
    // counted from the capo.
    NeckStrings neck(const CliContext& context) const;

private:
    std::optional<std::string> instrument_, tuning_, key_;
    NeckShownOptions neckShown_;
};
