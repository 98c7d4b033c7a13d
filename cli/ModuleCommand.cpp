/*
 * Looks the entry point up in the module by its C name and calls it with the arguments unchanged,
 * or reports why the lookup failed.
 */
#include "cli/ModuleCommand.h"

#include "cli/CliArguments.h"
#include "cli/CliOutput.h"
#include "config/LoadableModule.h"

int runModuleCommand(const char* module, int argc, char** argv)
{
    std::string error;
    void* entry = moduleSymbol(module, "koramundCliModuleMain", error);
    if (!entry) {
        cliError(error);
        return finishOutput(CliFailed);
    }
    return reinterpret_cast<decltype(&koramundCliModuleMain)>(entry)(argc, argv);
}
