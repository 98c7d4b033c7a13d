#pragma once

#include "commands/Command.h"

// The enable and check rules of the commands the window carries out itself
// (printing, searching, playing, the toolbars).

// Enabled in Scales and Chords modes.
CommandState printState(const CommandContext& context);
// Enabled in the search modes once two notes are selected.
CommandState performSearchState(const CommandContext& context);
// Enabled while free play is off and nothing is selected.
CommandState playTuningState(const CommandContext& context);
// Play Ascending and Descending: enabled while free play is off and
// something is selected.
CommandState playNotesState(const CommandContext& context);
// As Play Ascending, and not in Scales mode.
CommandState pluckState(const CommandContext& context);
// Enabled in Scales and Chords modes, checked while free play is on.
CommandState freePlayState(const CommandContext& context);

// Zoom In and Zoom Out: enabled while the zoom can grow or shrink.
CommandState zoomInState(const CommandContext& context);
CommandState zoomOutState(const CommandContext& context);
// Actual Size: enabled while the board is zoomed or fitted to the window.
CommandState actualSizeState(const CommandContext& context);
// Fit to Window: checked while the zoom follows the window.
CommandState fitToWindowState(const CommandContext& context);

// Checked while that toolbar is visible.
template <ToolbarKind Kind>
CommandState toolbarState(const CommandContext& context)
{
    return checkedWhen(context.toolbarVisible[Kind]);
}
