#include "commands/CommandId.h"
#include "commands/CommandRules.h"
#include "config/BackupRestore.h"
#include "fretboard/FretboardDoc.h"
#include "ui/export/ExportCommands.h"
#include "ui/frame/MainFrame.h"
#include "ui/frame/commands/FrameCommands.h"

namespace {

ExportCommands& exporter(CommandTarget& target)
{
    return frameOf(target).exportCommands();
}

void restore(CommandTarget& target)
{
    MainFrame& frame = frameOf(target);
    const RestoreOutcome outcome = frame.document().restoreBackup();
    if (outcome.needsRefresh())
        emit frame.preferencesReplaced();
    if (!outcome.succeeded)
        frame.prompt().message(RestoreFailedTitle, outcome.failure, Prompt::Icon::Stop);
}

constexpr CommandRow Rows[] = {
    {.id = CmdFileSave,
     .text = "&Save...",
     .shortcut = "Ctrl+S",
     .prompt = "Save the current fretboard",
     .menu = {MenuFile, 0},
     .run = [](CommandTarget& t) { exporter(t).save(); }},
    {.id = CmdFilePrint,
     .text = "&Print...",
     .shortcut = "Ctrl+P",
     .prompt = "Print the current fretboard",
     .menu = {MenuFile, 2},
     .state = printState,
     .run = [](CommandTarget& t) { exporter(t).print(); }},
    {.id = CmdFilePrintPreview,
     .text = "Print Pre&view",
     .prompt = "Print Preview the current fretboard",
     .menu = {MenuFile, 3},
     .run = [](CommandTarget& t) { exporter(t).preview(); }},
    {.id = CmdFilePrintSetup,
     .text = "P&rint Setup...",
     .prompt = "Change the printer and printing options",
     .menu = {MenuFile, 4},
     .run = [](CommandTarget& t) { exporter(t).setup(); }},
    {.id = CmdAppExit,
     .text = "E&xit",
     .prompt = "Quit the application",
     .menu = {MenuFile, 6},
     .run = [](CommandTarget& t) { frameOf(t).close(); }},
    {.id = CmdEditCopy,
     .text = "C&opy",
     .prompt = "Copy fretboard to clipboard",
     .menu = {MenuEdit, 0},
     .run = [](CommandTarget& t) { exporter(t).copy(); }},
    {.id = CmdBackup,
     .text = "&Backup configuration",
     .prompt = "Performs a backup of the configuration files",
     .menu = {MenuEdit, 9},
     .run = [](CommandTarget& t) {
         MainFrame& frame = frameOf(t);
         backupConfiguration(frame.document().app(), frame.prompt());
     }},
    {.id = CmdRestore,
     .text = "R&estore configuration",
     .prompt = "Restores the last backup of the configuration files",
     .menu = {MenuEdit, 10},
     .run = restore},
};

} // namespace

std::span<const CommandRow> fileCommands()
{
    return Rows;
}
