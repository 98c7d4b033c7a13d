/*
 * Prints the notes of one scale in one key on a single line. check requires both names and reads
 * the naming and neck options; run turns the names into definitions, applies the options to the
 * context and passes the scale's steps to spellScale. The spelled names then go through
 * NamingOptions, which has the last word on how they are written.
 */
#include "cli/AutoNamingOption.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/ListedNames.h"
#include "cli/NamingOptions.h"
#include "cli/NeckShownOptions.h"

#include "music/Spelling.h"

namespace {

class Spell : public CliCommand {
public:
    int check(const ParsedArguments& args) override
    {
        keyName_ = args.value("--key").value_or("");
        scaleName_ = args.value("--scale").value_or("");
        if (!args.value("--key") || !args.value("--scale")) {
            cliError("spell needs --key NAME and --scale NAME");
            return CliUsage;
        }
        return autoNaming_.read(args) && neck_.read(args) && naming_.read(args) ? CliOk : CliUsage;
    }

    int run(CliContext& context) override
    {
        // With both names unknown, just the key is reported. Both lookups come before the context
        // is changed, so a wrong name leaves it as it was.
        const KeyDef* key = findKey(context.app.keys, keyName_);
        if (!key) {
            cliError("unknown key: " + keyName_);
            return CliUsage;
        }
        const ScaleDef* scale = findScale(context.app.scales, scaleName_);
        if (!scale) {
            cliError("unknown scale: " + scaleName_);
            return CliUsage;
        }
        // Has to come before spellScale, whose last argument is the autoNoteNaming preference held
        // in the same context.app.
        autoNaming_.apply(context.app);
        // A scale's names are the same on any neck.
        context.doc.setNeck(neck_.neck());
        ScaleSpelling spelling = spellScale(context.app.keys, *key, scale->steps.data(), scale->stepCount,
                                            context.app.preferences.values.autoNoteNaming != 0);
        std::string line;
        // The names are converted one at a time and joined by single spaces, with none at the end
        // of the line.
        for (const std::string& name : spelling.names)
            line += (line.empty() ? "" : " ") + naming_.written(name);
        printLine(line);
        return CliOk;
    }

private:
    std::string keyName_, scaleName_;
    AutoNamingOption autoNaming_;
    NeckShownOptions neck_;
    NamingOptions naming_;
};

} // namespace

CliCommandEntry spellCommand()
{
    std::vector<CliOption> options = {{"--key", "NAME", "the key, by any of its names (needed)"},
                                      {"--scale", "NAME", "the scale (needed)"},
                                      AutoNamingOption::option()};
    // Taken from the classes that read them in check, so the help lists what the command accepts.
    for (const CliOption& option : NeckShownOptions::options())
        options.push_back(option);
    options.push_back(NamingOptions::namesOption());
    options.push_back(NamingOptions::symbolsOption());
    return {"spell",
            "--key NAME --scale NAME [--auto-naming on|off] [--frets N] [--capo N] [--names english|german|solfege] "
            "[--symbols on|off]",
            "Prints the notes of a scale in a key, spelled as the board labels them.",
            options,
            0,
            makeCommand<Spell>,
            ""};
}
