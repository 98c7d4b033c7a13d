/*
 * Supplies the window's rows for saving, printing, copying, quitting, and backing up or restoring
 * the configuration. Most rows hand straight over to the exporter; the two configuration commands
 * are functions of their own, because they have results to report through the status bar and the
 * prompt. Each handler receives the WindowTarget and reaches the document, exporter or window
 * through it, keeping no state between calls.
 */
#include "commands/CommandId.h"
#include "commands/CommandRules.h"
#include "config/BackupRestore.h"
#include "fretboard/FretboardDoc.h"
#include "ui/export/ExportCommands.h"
#include "ui/frame/commands/FrameCommands.h"
#include "ui/frame/commands/WindowTarget.h"

#include <QDateTime>
#include <QLocale>
#include <QWidget>

namespace {

void backup(WindowTarget& window)
{
    // An empty string is the success result; other text is the reason for the failure, shown both
    // in the status bar and in a message box.
    const std::string failure = backupConfiguration(window.doc.app());
    if (failure.empty()) {
        window.showStatus("Configuration backed up in " + window.doc.app().folders.backupFolder);
        return;
    }
    window.showStatus(failure);
    window.prompt.message(BackupFailedTitle, failure, Prompt::Icon::Stop);
}

void restore(WindowTarget& window)
{
    // Without a backup the restore fails at once, as it did; with one the
    // user sees which configuration takes the place of the present one.
    if (const std::optional<std::time_t> made = backupTime(window.doc.app())) {
        const QString when = QLocale().toString(QDateTime::fromSecsSinceEpoch(*made), QLocale::LongFormat);
        // Answering no returns before restoreBackup is called, so the present configuration stays
        // as it is.
        if (!window.prompt.askYesNo(RestoreQuestionTitle,
                                    "Replace the configuration with the backup of " + when.toStdString() + "?"))
            return;
    }
    // Reached without a question when there is no backup time; the outcome then carries the
    // failure text for the last message box.
    const RestoreOutcome outcome = window.doc.restoreBackup();
    // The refresh is asked for separately from success, so a restore that fails part way can still
    // refresh the window. It runs before the message boxes, which hold up this function until they
    // are closed.
    if (outcome.needsRefresh())
        window.preferencesReplaced();
    for (const std::string& notice : outcome.notices)
        window.prompt.message("Koramund", notice, Prompt::Icon::Warning);
    if (!outcome.succeeded)
        window.prompt.message(RestoreFailedTitle, outcome.failure, Prompt::Icon::Stop);
}

// Designated initializers must follow the order in which CommandRow declares its members, and a
// member left out keeps its default. The rows serve two menus, MenuFile and MenuEdit. Exit goes
// through QWidget::close, so the window's close event is still handled.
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
     .runInWindow = backup},
    {.id = CmdRestore,
     .text = "R&estore configuration",
     .prompt = "Restores the last backup of the configuration files",
     .menu = {MenuEdit, 10},
     .runInWindow = restore},
};

} // namespace

std::span<const CommandRow> fileCommands()
{
    // The table has static storage, so the span stays valid after the return.
    return Rows;
}
