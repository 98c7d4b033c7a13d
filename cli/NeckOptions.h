#pragma once

#include "cli/CliArguments.h"
#include "cli/CliContext.h"
#include "fingering/NeckStrings.h"

#include <optional>
#include <string>
#include <vector>

// The options that name the neck a fingering is worked out on: --instrument,
// --tuning, --key (needed) and --frets.
class NeckOptions {
public:
    static constexpr int FewestFrets = 12;
    static constexpr int MostFrets = 24;

    std::vector<CliOption> options() const;
    // False after printing the message: no key, or frets out of range.
    bool read(const ParsedArguments& args, const char* command);
    // Makes the instrument, tuning and key current in the document; false
    // after printing what was not found.
    bool apply(CliContext& context) const;
    // The document's current tuning as a neck of the frets asked for.
    NeckStrings neck(const CliContext& context) const;

private:
    std::optional<std::string> instrument_, tuning_, key_;
    int frets_ = FewestFrets;
};
