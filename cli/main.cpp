// koramund-cli: the program's core from the command line. The commands that
// draw or sound run in their modules.
#include "cli/CliMain.h"

int main(int argc, char** argv)
{
    const CliCommandEntry commands[] = {
        keysCommand(),  scalesCommand(), chordsCommand(), instrumentsCommand(),
        spellCommand(), searchCommand(), playCommand(),   renderCommand(),
        voicingsCommand(), positionsCommand(),
    };
    return cliMain(commands, argc, argv);
}
