#pragma once

#include "cli/CliContext.h"

// --auto-naming on|off for this run only: the stored preference is changed
// in memory, never written. False after printing the message for any other
// value.
bool applyAutoNaming(FretboardApp& app, const std::optional<std::string>& value);
