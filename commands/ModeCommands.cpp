/*
 * Supplies the rows that switch the document between its four modes, and one that clears the
 * marks. Running a mode row passes its number to setMode; the check comes from reading the mode
 * back from the document, so a change made elsewhere shows too.
 */
#include "commands/CommandId.h"
#include "commands/DocumentCommands.h"
#include "fretboard/FretboardDoc.h"

namespace {

// The mode rows stay enabled in every mode, so enter can be asked for the mode that is already
// set.
template <int Mode>
CommandState modeIs(const CommandContext& context)
{
    return checkedWhen(context.doc.mode() == Mode);
}

template <int Mode>
void enter(CommandTarget& target)
{
    target.document().setMode(Mode);
}

// Slot 2 is left free in both the menu and the mode toolbar, to separate the first two modes from
// the search modes. Deselect all names no menu, so it keeps MenuNone and has a toolbar button
// only; its lambdas capture nothing and therefore convert to the row's function pointers.
constexpr CommandRow Rows[] = {
    {.id = CmdModeScales,
     .text = "&Scales",
     .shortcut = "Ctrl+1",
     .prompt = "Scale Mode",
     .icon = "mode-scales",
     .checkable = true,
     .choice = ModeChoice,
     .menu = {MenuMode, 0},
     .toolbar = {ToolbarMode, 0},
     .state = modeIs<ModeScales>,
     .run = enter<ModeScales>},
    {.id = CmdModeChords,
     .text = "&Chords",
     .shortcut = "Ctrl+2",
     .prompt = "Chord Mode",
     .icon = "mode-chords",
     .checkable = true,
     .choice = ModeChoice,
     .menu = {MenuMode, 1},
     .toolbar = {ToolbarMode, 1},
     .state = modeIs<ModeChords>,
     .run = enter<ModeChords>},
    {.id = CmdModeScaleSearch,
     .text = "Sca&le Search",
     .shortcut = "Ctrl+3",
     .prompt = "Scale Search Mode",
     .icon = "mode-scale-search",
     .checkable = true,
     .choice = ModeChoice,
     .menu = {MenuMode, 3},
     .toolbar = {ToolbarMode, 3},
     .state = modeIs<ModeScaleSearch>,
     .run = enter<ModeScaleSearch>},
    {.id = CmdModeChordSearch,
     .text = "Cho&rd Search",
     .shortcut = "Ctrl+4",
     .prompt = "Chord Search Mode",
     .icon = "mode-chord-search",
     .checkable = true,
     .choice = ModeChoice,
     .menu = {MenuMode, 4},
     .toolbar = {ToolbarMode, 4},
     .state = modeIs<ModeChordSearch>,
     .run = enter<ModeChordSearch>},
    {.id = CmdDeselectAll,
     .text = "Deselect all",
     .prompt = "Deselect all",
     .icon = "deselect-all",
     .toolbar = {ToolbarMiscellaneous, 2},
     .state = [](const CommandContext& c) { return enabledWhen(c.doc.countMarked() > 0); },
     .run = [](CommandTarget& t) { t.document().deselectAll(); }},
};

} // namespace

std::span<const CommandRow> modeCommands()
{
    return Rows;
}
