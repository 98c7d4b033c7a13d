/*
 * Describes the commands that open the customise dialogs as a constant table: number, texts, icon,
 * places in menu and toolbar, and what to run. The frame builds actions from these rows, and its
 * runCommand calls runInWindow with the window's parts, through which each row reaches the
 * customise link.
 */
#include "commands/CommandId.h"
#include "ui/frame/CustomiseLink.h"
#include "ui/frame/commands/FrameCommands.h"
#include "ui/frame/commands/WindowTarget.h"

namespace {

// The kind is a template argument because a row's handler is given only the window: each kind
// becomes a function of its own that can stand in the constant table.
template <CustomiseKind Kind>
void customise(WindowTarget& window)
{
    window.customise.open(Kind);
}

// The editors and the colour dialog.
constexpr CommandRow Rows[] = {
    {.id = CmdCustomInstruments,
     .text = "&Instruments...",
     .prompt = "Custom Instrument Tuning Definition",
     .icon = "customise-instruments",
     .menu = {MenuEdit, 2},
     .toolbar = {ToolbarCustomise, 0},
     .runInWindow = customise<CustomiseKind::Instruments>},
    {.id = CmdCustomScales,
     .text = "&Scales...",
     .prompt = "Customise Scale Definition",
     .toolTip = "Customise Scales Definition",
     .icon = "customise-scales",
     .menu = {MenuEdit, 3},
     .toolbar = {ToolbarCustomise, 1},
     .runInWindow = customise<CustomiseKind::Scales>},
    {.id = CmdCustomChords,
     .text = "&Chords...",
     .prompt = "Custom Chord Definition",
     .icon = "customise-chords",
     .menu = {MenuEdit, 4},
     .toolbar = {ToolbarCustomise, 2},
     .runInWindow = customise<CustomiseKind::Chords>},
    {.id = CmdPreferences,
     .text = "&Preferences...",
     .prompt = "Set application preferences",
     .icon = "customise-preferences",
     .menu = {MenuEdit, 6},
     .toolbar = {ToolbarCustomise, 4},
     .runInWindow = customise<CustomiseKind::Preferences>},
    {.id = CmdColours,
     .text = "Colou&rs...",
     .prompt = "Assign display element colours",
     .icon = "customise-colours",
     .menu = {MenuEdit, 7},
     .toolbar = {ToolbarCustomise, 5},
     .runInWindow = [](WindowTarget& w) { w.customise.openColours(); }},
};

} // namespace

// The span points into the static table, so it and pointers to its rows stay valid while the
// program runs.
std::span<const CommandRow> customiseCommands()
{
    return Rows;
}
