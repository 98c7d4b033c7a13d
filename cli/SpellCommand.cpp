#include "cli/AutoNamingOption.h"
#include "cli/Commands.h"

#include "music/Spelling.h"

#include <cstdio>

int runSpell(CliContext& context, CliArguments& args)
{
    std::optional<std::string> keyName = args.take("--key");
    std::optional<std::string> scaleName = args.take("--scale");
    std::optional<std::string> autoNaming = args.take("--auto-naming");
    if (!args.finish())
        return CliUsage;
    if (!keyName || !scaleName) {
        cliError("spell needs --key NAME and --scale NAME");
        return CliUsage;
    }
    KeyDef* key = context.app.keys.findKeyByName(*keyName);
    if (!key) {
        cliError("unknown key: " + *keyName);
        return CliUsage;
    }
    ScaleDef* scale = context.app.scales.findByName(*scaleName);
    if (!scale) {
        cliError("unknown scale: " + *scaleName);
        return CliUsage;
    }
    if (!applyAutoNaming(context.app, autoNaming))
        return CliUsage;
    ScaleSpelling spelling = spellScale(context.app.keys, *key, scale->steps.data(), scale->stepCount,
                                        context.app.preferences.values.autoNoteNaming != 0);
    std::string line;
    for (const std::string& name : spelling.names)
        line += (line.empty() ? "" : " ") + name;
    std::printf("%s\n", line.c_str());
    return CliOk;
}
