#include "cli/AutoNamingOption.h"

bool applyAutoNaming(FretboardApp& app, const std::optional<std::string>& value)
{
    if (!value)
        return true;
    if (*value != "on" && *value != "off") {
        cliError("--auto-naming takes on or off, not " + *value);
        return false;
    }
    app.preferences.values.autoNoteNaming = *value == "on" ? 1 : 0;
    return true;
}
