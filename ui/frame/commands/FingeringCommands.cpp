/*
 * Supplies the rows that open the fingering panel and step through a scale's positions. Opening is
 * offered without a state function, while both steps share one that ties them to Scales mode. The
 * handlers act on the panel alone; the mode is read from the document in the command context.
 */
#include "commands/CommandId.h"
#include "fretboard/FretboardDoc.h"
#include "ui/fingering/FingeringPanel.h"
#include "ui/frame/commands/FrameCommands.h"
#include "ui/frame/commands/WindowTarget.h"

namespace {

CommandState inScalesMode(const CommandContext& context)
{
    // Fills the first member of CommandState from the comparison and leaves the others at their
    // defaults.
    return {context.doc.mode() == ModeScales};
}

void showPanel(WindowTarget& w)
{
    // Showing does not bring an already visible panel to the front, so it is raised as well; the
    // refresh runs on each call, even if the panel was open.
    w.fingering.show();
    w.fingering.raise();
    w.fingering.refresh();
}

constexpr CommandRow Rows[] = {
    {.id = CmdFingeringPanel,
     .text = "&Voicings and Positions",
     .shortcut = "F7",
     .prompt = "Lists the chord's voicings or the scale's positions",
     .menu = {MenuMode, 8},
     .runInWindow = showPanel},
    {.id = CmdPreviousPosition,
     .text = "Pre&vious Position",
     .shortcut = "Alt+Left",
     .prompt = "Shows the scale's position below",
     .menu = {MenuMode, 9},
     .state = inScalesMode,
     .runInWindow = [](WindowTarget& w) { w.fingering.previousPosition(); }},
    {.id = CmdNextPosition,
     .text = "Ne&xt Position",
     .shortcut = "Alt+Right",
     .prompt = "Shows the scale's position above",
     .menu = {MenuMode, 10},
     .state = inScalesMode,
     .runInWindow = [](WindowTarget& w) { w.fingering.nextPosition(); }},
};

} // namespace

std::span<const CommandRow> fingeringCommands()
{
    return Rows;
}
