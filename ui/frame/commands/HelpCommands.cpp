#include "commands/CommandId.h"
#include "help/HelpViewer.h"
#include "help/WebResourcesDialog.h"
#include "ui/frame/AboutBox.h"
#include "ui/frame/MainFrame.h"
#include "ui/frame/commands/FrameCommands.h"

namespace {

constexpr CommandRow Rows[] = {
    {.id = CmdHelpContents,
     .text = "&Help Contents",
     .shortcut = "F1",
     .prompt = "Display help contents",
     .icon = "help-contents",
     .menu = {MenuHelp, 0},
     .toolbar = {ToolbarMiscellaneous, 5},
     .run = [](CommandTarget& t) { frameOf(t).help().showContents(); }},
    {.id = CmdWhatsNew,
     .text = "What's &New",
     .prompt = "Displays new features in this version",
     .menu = {MenuHelp, 1},
     .run = [](CommandTarget& t) { frameOf(t).help().showTopic("new.htm"); }},
    {.id = CmdAbout,
     .text = "&About Koramund...",
     .menu = {MenuHelp, 3},
     .run = [](CommandTarget& t) { AboutBox(&frameOf(t)).exec(); }},
    {.id = CmdWebResources,
     .text = "&Web Resources...",
     .prompt = "WWW Guitar Resources",
     .icon = "web-resources",
     .menu = {MenuHelp, 4},
     .toolbar = {ToolbarMiscellaneous, 4},
     .run = [](CommandTarget& t) { WebResourcesDialog(&frameOf(t)).exec(); }},
};

} // namespace

std::span<const CommandRow> helpCommands()
{
    return Rows;
}
