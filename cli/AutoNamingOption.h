#pragma once

#include "cli/CliArguments.h"
#include "config/FretboardApp.h"

#include <optional>
#include <string>

// --auto-naming on|off: Auto Note Naming for this run only; the stored
// preference is changed in memory, never written.
class AutoNamingOption {
public:
    static CliOption option();
    // False after printing the message for a value other than on or off.
    bool read(const ParsedArguments& args);
    void apply(FretboardApp& app) const;

private:
    std::optional<bool> on_;
};
