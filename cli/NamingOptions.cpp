/*
 * Describes and reads the two options for writing note names, and keeps the choice in naming_,
 * which written applies to printed text.
 */
#include "cli/NamingOptions.h"

#include "cli/CliOutput.h"

CliOption NamingOptions::namesOption()
{
    return {"--names", "english|german|solfege",
            "how note names are written: English letters, German (H, B, Cis, Es) or fixed-do solfege "
            "(default english)"};
}

CliOption NamingOptions::symbolsOption()
{
    return {"--symbols", "on|off", "accidentals as the music symbols instead of # b x bb (default off)"};
}

// An option not given leaves its part of naming_ as it was. --names is stored before --symbols is
// checked, so a failed read may have changed the convention.
bool NamingOptions::read(const ParsedArguments& args)
{
    if (std::optional<std::string> names = args.value("--names")) {
        std::optional<NameConvention> convention = conventionNamed(*names);
        if (!convention) {
            cliError("--names takes english, german or solfege, not " + *names);
            return false;
        }
        naming_.convention = *convention;
    }
    if (std::optional<std::string> symbols = args.value("--symbols")) {
        if (*symbols != "on" && *symbols != "off") {
            cliError("--symbols takes on or off, not " + *symbols);
            return false;
        }
        // Only "on" and "off" get this far, so anything but "on" means off.
        naming_.symbols = *symbols == "on";
    }
    return true;
}
