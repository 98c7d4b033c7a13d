/*
 * Works out whether a command is enabled and checked from the document, its display record and the
 * toolbar visibility passed in. commandState starts from enabled and unchecked, lets the command's
 * case replace that, and last disables what isCommandAvailable rules out. Nothing is stored
 * between calls, so a caller must ask again after a change to see the new state.
 */
#include "ui/frame/CommandState.h"

#include "ui/frame/CommandId.h"

#include <algorithm>

namespace {

// The editors and the colour dialog: present in the menus, not yet built.
constexpr int Unavailable[] = {
    CmdCustomInstruments, CmdCustomScales, CmdCustomChords, CmdPreferences, CmdColours,
};

// For choices and toggles that can be picked at any time: only the mark varies.
CommandState checkedWhen(bool on)
{
    return {true, on};
}

// For plain commands, which carry no mark.
CommandState enabledWhen(bool on)
{
    return {on, false};
}

} // namespace

// Lists the exceptions only, so a number that is not in Unavailable counts as available, even an
// unknown one.
bool isCommandAvailable(int id)
{
    return std::find(std::begin(Unavailable), std::end(Unavailable), id) == std::end(Unavailable);
}

CommandState commandState(int id, const CommandContext& context)
{
    const FretboardDoc& doc = context.doc;
    const DisplayRecord& display = doc.display();
    const int mode = doc.mode;
    const bool scalesOrChords = mode == ModeScales || mode == ModeChords;

    // A command without a case, such as CmdFileSave, keeps this default of enabled and unchecked.
    CommandState state;
    switch (id) {
    case CmdFilePrint: state = enabledWhen(scalesOrChords); break;
    case CmdDisplaySimple: state = checkedWhen(display.displayStyle == StyleSimple); break;
    case CmdDisplayGraphical: state = checkedWhen(display.displayStyle == StyleGraphical); break;
    case CmdFretNumbersOn: state = checkedWhen(display.fretNumbers == 1); break;
    case CmdFretNumbersOff: state = checkedWhen(display.fretNumbers == 0); break;
    case CmdFretsSimple: state = checkedWhen(display.graphicalFrets == 0); break;
    case CmdFretsGraphical: state = checkedWhen(display.graphicalFrets == 1); break;
    case CmdStringsSimple: state = checkedWhen(display.graphicalStrings == 0); break;
    case CmdStringsGraphical: state = checkedWhen(display.graphicalStrings == 1); break;
    // Inlays count from 1 for off, so Type 1 is 2, whereas wood counts from 0. The values must
    // match those applyDisplayCommand writes, or a choice would not show its mark.
    case CmdInlaysOff: state = checkedWhen(display.inlays == 1); break;
    case CmdInlaysType1: state = checkedWhen(display.inlays == 2); break;
    case CmdInlaysType2: state = checkedWhen(display.inlays == 3); break;
    case CmdInlaysType3: state = checkedWhen(display.inlays == 4); break;
    case CmdWoodOff: state = checkedWhen(display.wood == 0); break;
    case CmdWoodType1: state = checkedWhen(display.wood == 1); break;
    case CmdWoodType2: state = checkedWhen(display.wood == 2); break;
    case CmdWoodType3: state = checkedWhen(display.wood == 3); break;
    case CmdNotesMonochrome: state = checkedWhen(display.monochromeNotes == 1); break;
    case CmdNotesColour: state = checkedWhen(display.monochromeNotes == 0); break;
    case CmdLabelsDegreeNames:
        // The mark shows the stored label choice even outside Chords mode, where the command is
        // disabled.
        state = {mode == ModeChords, display.noteLabels == LabelDegreeNames};
        break;
    case CmdLabelsNoteNames:
        state = {mode == ModeChords, display.noteLabels == LabelNoteNames};
        break;
    case CmdPositionsBehindFrets: state = checkedWhen(display.notesOverFrets == 0); break;
    case CmdPositionsOverFrets: state = checkedWhen(display.notesOverFrets == 1); break;
    case CmdRightHanded: state = checkedWhen(display.leftHanded == 0); break;
    case CmdLeftHanded: state = checkedWhen(display.leftHanded == 1); break;
    case CmdModeScales: state = checkedWhen(mode == ModeScales); break;
    case CmdModeChords: state = checkedWhen(mode == ModeChords); break;
    case CmdModeScaleSearch: state = checkedWhen(mode == ModeScaleSearch); break;
    case CmdModeChordSearch: state = checkedWhen(mode == ModeChordSearch); break;
    // One marked cell is not enough: in a search mode the command turns on at the second.
    case CmdPerformSearch: state = enabledWhen(isSearchMode(mode) && doc.countMarked() >= 2); break;
    // Tuning needs selectionFlag clear and Ascending and Descending need it set, so outside free
    // play either Tuning or that pair is enabled, not both.
    case CmdPlayTuning: state = enabledWhen(!doc.freePlay && !doc.selectionFlag); break;
    case CmdPlayAscending:
    case CmdPlayDescending: state = enabledWhen(!doc.freePlay && doc.selectionFlag); break;
    case CmdPlayPluck:
        state = enabledWhen(!doc.freePlay && mode != ModeScales && doc.selectionFlag);
        break;
    case CmdFreePlay: state = {scalesOrChords, doc.freePlay}; break;
    case CmdDeselectAll: state = enabledWhen(doc.countMarked() > 0); break;
    case CmdToolsMode: state = checkedWhen(context.toolbarVisible[ToolbarMode]); break;
    case CmdToolsPlay: state = checkedWhen(context.toolbarVisible[ToolbarPlay]); break;
    case CmdToolsCustom: state = checkedWhen(context.toolbarVisible[ToolbarCustomise]); break;
    case CmdToolsMiscellaneous:
        state = checkedWhen(context.toolbarVisible[ToolbarMiscellaneous]);
        break;
    default: break;
    }
    // Comes after the switch so that it overrides the enabled state of any case; the check mark is
    // left as it was.
    if (!isCommandAvailable(id))
        state.enabled = false;
    return state;
}
