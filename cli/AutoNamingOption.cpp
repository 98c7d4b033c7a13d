/*
 * Keeps the choice made on the command line between read, which must come first, and apply, which
 * changes the preference in memory.
 */
#include "cli/AutoNamingOption.h"

#include "cli/CliOutput.h"

CliOption AutoNamingOption::option()
{
    return {"--auto-naming", "on|off", "Auto Note Naming for this run (default the stored preference, on at first)"};
}

bool AutoNamingOption::read(const ParsedArguments& args)
{
    std::optional<std::string> value = args.value("--auto-naming");
    if (!value)
        return true;
    if (*value != "on" && *value != "off") {
        cliError("--auto-naming takes on or off, not " + *value);
        return false;
    }
    on_ = *value == "on";
    return true;
}

void AutoNamingOption::apply(FretboardApp& app) const
{
    // Tests presence, not the value: a given "off" still gets here and stores 0.
    if (on_)
        app.preferences.values.autoNoteNaming = *on_ ? 1 : 0;
}
