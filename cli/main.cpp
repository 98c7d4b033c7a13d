// koramund-cli: the program's core from the command line.
#include "cli/Commands.h"

#include <cstdio>
#include <cstring>

namespace {

const CliCommandEntry Commands[] = {
    {"keys", runKeys, "keys"},
    {"scales", runScales, "scales"},
    {"chords", runChords, "chords [--key NAME [--auto-naming on|off]]"},
    {"instruments", runInstruments, "instruments"},
    {"spell", runSpell, "spell --key NAME --scale NAME [--auto-naming on|off]"},
    {"search", runSearch, "search --scales|--chords --notes NOTE,NOTE,... [--weight N]"},
    {"play", runPlay, "play tuning|ascending|descending|pluck [--instrument NAME] [--tuning NAME] [--mode scales|chords] [--key NAME] [--scale NAME] [--chord NAME] [--cells S:C,...] [--midi-log FILE] [--wav FILE]"},
    {"render", runRender, "render -o FILE|--pdf FILE [--width W] [--height H] [--mode scales|chords|scale-search|chord-search] [--instrument NAME] [--tuning NAME] [--key NAME] [--scale NAME] [--chord NAME] [--select NOTE,NOTE,...] [--cells S:C,...] [--display FIELD=VALUE]... [--auto-naming on|off]"},
};

void printUsage(std::FILE* out)
{
    std::fprintf(out, "usage: koramund-cli [--base-dir DIR] COMMAND [OPTIONS]\ncommands:\n");
    for (const CliCommandEntry& command : Commands)
        std::fprintf(out, "  %s\n", command.usage);
}

} // namespace

int main(int argc, char** argv)
{
    CliArguments args(std::vector<std::string>(argv + 1, argv + argc));
    if (args.takeFlag("--help")) {
        printUsage(stdout);
        return CliOk;
    }
    std::optional<std::string> baseDir = args.take("--base-dir");
    std::optional<std::string> name = args.takeWord();
    if (!name) {
        printUsage(stderr);
        return CliUsage;
    }
    for (const CliCommandEntry& command : Commands) {
        if (*name != command.name)
            continue;
        CliContext context;
        if (!context.start(baseDir))
            return CliFailed;
        return command.run(context, args);
    }
    cliError("unknown command: " + *name);
    return CliUsage;
}
