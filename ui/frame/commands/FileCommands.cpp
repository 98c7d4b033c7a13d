#include "commands/CommandId.h"
#include "commands/CommandRules.h"
#include "config/BackupRestore.h"
#include "fretboard/FretboardDoc.h"
#include "ui/export/ExportCommands.h"
#include "ui/frame/commands/FrameCommands.h"
#include "ui/frame/commands/WindowTarget.h"

#include <QWidget>

namespace {

void restore(WindowTarget& window)
{
    const RestoreOutcome outcome = window.doc.restoreBackup();
    if (outcome.needsRefresh())
        window.preferencesReplaced();
    if (!outcome.succeeded)
        window.prompt.message(RestoreFailedTitle, outcome.failure, Prompt::Icon::Stop);
}

constexpr CommandRow Rows[] = {
    {.id = CmdFileSave,
     .text = "&Save...",
     .shortcut = "Ctrl+S",
     .prompt = "Save the current fretboard",
     .menu = {MenuFile, 0},
     .runInWindow = [](WindowTarget& w) { w.exporter.save(); }},
    {.id = CmdFilePrint,
     .text = "&Print...",
     .shortcut = "Ctrl+P",
     .prompt = "Print the current fretboard",
     .menu = {MenuFile, 2},
     .state = printState,
     .runInWindow = [](WindowTarget& w) { w.exporter.print(); }},
    {.id = CmdFilePrintPreview,
     .text = "Print Pre&view",
     .prompt = "Print Preview the current fretboard",
     .menu = {MenuFile, 3},
     .runInWindow = [](WindowTarget& w) { w.exporter.preview(); }},
    {.id = CmdFilePrintSetup,
     .text = "P&rint Setup...",
     .prompt = "Change the printer and printing options",
     .menu = {MenuFile, 4},
     .runInWindow = [](WindowTarget& w) { w.exporter.setup(); }},
    {.id = CmdAppExit,
     .text = "E&xit",
     .shortcut = "Ctrl+Q",
     .prompt = "Quit the application",
     .menu = {MenuFile, 6},
     .runInWindow = [](WindowTarget& w) { w.window.close(); }},
    {.id = CmdEditCopy,
     .text = "C&opy",
     .shortcut = "Ctrl+C",
     .prompt = "Copy fretboard to clipboard",
     .menu = {MenuEdit, 0},
     .runInWindow = [](WindowTarget& w) { w.exporter.copy(); }},
    {.id = CmdBackup,
     .text = "&Backup configuration",
     .prompt = "Performs a backup of the configuration files",
     .menu = {MenuEdit, 9},
     .runInWindow = [](WindowTarget& w) { backupConfiguration(w.doc.app(), w.prompt); }},
    {.id = CmdRestore,
     .text = "R&estore configuration",
     .prompt = "Restores the last backup of the configuration files",
     .menu = {MenuEdit, 10},
     .runInWindow = restore},
};

} // namespace

std::span<const CommandRow> fileCommands()
{
    return Rows;
}
