#include "commands/CommandId.h"
#include "ui/frame/commands/FrameCommands.h"

namespace {

// The editors and the colour dialog: in the menus and on their toolbar, but
// without a handler yet, so disabled.
constexpr CommandRow Rows[] = {
    {.id = CmdCustomInstruments,
     .text = "&Instruments...",
     .prompt = "Custom Instrument Tuning Definition",
     .icon = "customise-instruments",
     .menu = {MenuEdit, 2},
     .toolbar = {ToolbarCustomise, 0}},
    {.id = CmdCustomScales,
     .text = "&Scales...",
     .prompt = "Customise Scale Definition",
     .toolTip = "Customise Scales Definition",
     .icon = "customise-scales",
     .menu = {MenuEdit, 3},
     .toolbar = {ToolbarCustomise, 1}},
    {.id = CmdCustomChords,
     .text = "&Chords...",
     .prompt = "Custom Chord Definition",
     .icon = "customise-chords",
     .menu = {MenuEdit, 4},
     .toolbar = {ToolbarCustomise, 2}},
    {.id = CmdPreferences,
     .text = "&Preferences...",
     .prompt = "Set application preferences",
     .icon = "customise-preferences",
     .menu = {MenuEdit, 6},
     .toolbar = {ToolbarCustomise, 4}},
    {.id = CmdColours,
     .text = "Colou&rs...",
     .prompt = "Assign display element colours",
     .icon = "customise-colours",
     .menu = {MenuEdit, 7},
     .toolbar = {ToolbarCustomise, 5}},
};

} // namespace

std::span<const CommandRow> customiseCommands()
{
    return Rows;
}
