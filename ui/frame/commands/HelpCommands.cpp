/*
 * Supplies the rows for the help topics, the About box and the web resources. The topics go to the
 * shared help viewer, whereas the two dialogs are built anew for each call, with the main window
 * as parent.
 */
#include "commands/CommandId.h"
#include "help/HelpViewer.h"
#include "help/WebResourcesDialog.h"
#include "ui/frame/AboutBox.h"
#include "ui/frame/commands/FrameCommands.h"
#include "ui/frame/commands/WindowTarget.h"

namespace {

// Each dialog is a temporary that lives until exec returns, so it is destroyed when the user
// closes it. Menu and toolbar positions are independent: the contents row is 0 in its menu but 5
// on its toolbar.
constexpr CommandRow Rows[] = {
    {.id = CmdHelpContents,
     .text = "&Help Contents",
     .shortcut = "F1",
     .prompt = "Display help contents",
     .icon = "help-contents",
     .menu = {MenuHelp, 0},
     .toolbar = {ToolbarMiscellaneous, 5},
     .runInWindow = [](WindowTarget& w) { w.help.showContents(); }},
    {.id = CmdWhatsNew,
     .text = "What's &New",
     .prompt = "Displays new features in this version",
     .menu = {MenuHelp, 1},
     .runInWindow = [](WindowTarget& w) { w.help.showTopic("new.htm"); }},
    {.id = CmdAbout,
     .text = "&About Koramund...",
     .menu = {MenuHelp, 3},
     .runInWindow = [](WindowTarget& w) { AboutBox(&w.window).exec(); }},
    {.id = CmdWebResources,
     .text = "&Web Resources...",
     .prompt = "WWW Guitar Resources",
     .icon = "web-resources",
     .menu = {MenuHelp, 4},
     .toolbar = {ToolbarMiscellaneous, 4},
     .runInWindow = [](WindowTarget& w) { WebResourcesDialog(&w.window).exec(); }},
};

} // namespace

std::span<const CommandRow> helpCommands()
{
    return Rows;
}
