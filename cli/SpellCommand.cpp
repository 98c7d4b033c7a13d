#include "cli/AutoNamingOption.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/ListedNames.h"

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
        return autoNaming_.read(args) ? CliOk : CliUsage;
    }

    int run(CliContext& context) override
    {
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
        autoNaming_.apply(context.app);
        ScaleSpelling spelling = spellScale(context.app.keys, *key, scale->steps.data(), scale->stepCount,
                                            context.app.preferences.values.autoNoteNaming != 0);
        std::string line;
        for (const std::string& name : spelling.names)
            line += (line.empty() ? "" : " ") + name;
        printLine(line);
        return CliOk;
    }

private:
    std::string keyName_, scaleName_;
    AutoNamingOption autoNaming_;
};

} // namespace

CliCommandEntry spellCommand()
{
    return {"spell",
            "--key NAME --scale NAME [--auto-naming on|off]",
            "Prints the notes of a scale in a key, spelled as the board labels them.",
            {{"--key", "NAME", "the key, by any of its names (needed)"},
             {"--scale", "NAME", "the scale (needed)"},
             AutoNamingOption::option()},
            0,
            makeCommand<Spell>,
            ""};
}
