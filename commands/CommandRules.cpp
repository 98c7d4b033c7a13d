/*
 * Decides from the document and the zoom in the context whether the window's own commands are
 * enabled or checked. The rules share the signature of StateRule, so a row can hold one for
 * commandState to call, and they store nothing between calls.
 */
#include "commands/CommandRules.h"

#include "fretboard/FretboardDoc.h"

namespace {

bool scalesOrChords(const FretboardDoc& doc)
{
    return doc.mode() == ModeScales || doc.mode() == ModeChords;
}

} // namespace

CommandState printState(const CommandContext& context)
{
    return enabledWhen(scalesOrChords(context.doc));
}

CommandState performSearchState(const CommandContext& context)
{
    return enabledWhen(isSearchMode(context.doc.mode()) && context.doc.countMarked() >= 2);
}

CommandState playTuningState(const CommandContext& context)
{
    // The opposite selection test to playNotesState: with free play off one of the two is enabled,
    // with it on neither.
    return enabledWhen(!context.doc.freePlay() && !context.doc.selectionFlag());
}

CommandState playNotesState(const CommandContext& context)
{
    return enabledWhen(!context.doc.freePlay() && context.doc.selectionFlag());
}

CommandState pluckState(const CommandContext& context)
{
    const FretboardDoc& doc = context.doc;
    return enabledWhen(!doc.freePlay() && doc.mode() != ModeScales && doc.selectionFlag());
}

CommandState freePlayState(const CommandContext& context)
{
    // The check follows free play even where the command is disabled.
    return {scalesOrChords(context.doc), context.doc.freePlay()};
}

CommandState zoomInState(const CommandContext& context)
{
    return enabledWhen(context.zoom.factor < ViewZoom::Max);
}

CommandState zoomOutState(const CommandContext& context)
{
    return enabledWhen(context.zoom.factor > ViewZoom::Min);
}

CommandState actualSizeState(const CommandContext& context)
{
    // A fitted board enables this even when its factor happens to be 1.0.
    return enabledWhen(context.zoom.fitToWindow || context.zoom.factor != 1.0);
}

CommandState fitToWindowState(const CommandContext& context)
{
    return checkedWhen(context.zoom.fitToWindow);
}
