#pragma once

#include "cli/CliContext.h"

// One koramund-cli command: reads its arguments, runs on the started
// context and answers the exit status.
using CliCommand = int (*)(CliContext& context, CliArguments& args);

struct CliCommandEntry {
    const char* name;
    CliCommand run;
    const char* usage;
};

int runKeys(CliContext& context, CliArguments& args);
int runScales(CliContext& context, CliArguments& args);
int runChords(CliContext& context, CliArguments& args);
int runInstruments(CliContext& context, CliArguments& args);
int runSpell(CliContext& context, CliArguments& args);
int runSearch(CliContext& context, CliArguments& args);
int runPlay(CliContext& context, CliArguments& args);
int runRender(CliContext& context, CliArguments& args);
