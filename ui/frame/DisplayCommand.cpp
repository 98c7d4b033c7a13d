/*
 * Applies a Display command to the settings and saves them. The two style presets have methods of
 * their own; the other commands are looked up in a table that pairs a number with a field and its
 * value.
 */
#include "ui/frame/DisplayCommand.h"

#include "ui/frame/CommandId.h"

namespace {

struct FieldCommand {
    int id;
    // A pointer to member: it names a field of any DisplayRecord, so one assignment serves the
    // whole table.
    std::int32_t DisplayRecord::*field;
    std::int32_t value;
};

// CmdInlaysType2, for example, writes 3 to inlays, the value commandState checks for that command.
constexpr FieldCommand FieldCommands[] = {
    {CmdFretNumbersOn, &DisplayRecord::fretNumbers, 1},
    {CmdFretNumbersOff, &DisplayRecord::fretNumbers, 0},
    {CmdFretsSimple, &DisplayRecord::graphicalFrets, 0},
    {CmdFretsGraphical, &DisplayRecord::graphicalFrets, 1},
    {CmdStringsSimple, &DisplayRecord::graphicalStrings, 0},
    {CmdStringsGraphical, &DisplayRecord::graphicalStrings, 1},
    {CmdInlaysOff, &DisplayRecord::inlays, 1},
    {CmdInlaysType1, &DisplayRecord::inlays, 2},
    {CmdInlaysType2, &DisplayRecord::inlays, 3},
    {CmdInlaysType3, &DisplayRecord::inlays, 4},
    {CmdWoodOff, &DisplayRecord::wood, 0},
    {CmdWoodType1, &DisplayRecord::wood, 1},
    {CmdWoodType2, &DisplayRecord::wood, 2},
    {CmdWoodType3, &DisplayRecord::wood, 3},
    {CmdNotesMonochrome, &DisplayRecord::monochromeNotes, 1},
    {CmdNotesColour, &DisplayRecord::monochromeNotes, 0},
    {CmdLabelsDegreeNames, &DisplayRecord::noteLabels, LabelDegreeNames},
    {CmdLabelsNoteNames, &DisplayRecord::noteLabels, LabelNoteNames},
    {CmdPositionsBehindFrets, &DisplayRecord::notesOverFrets, 0},
    {CmdPositionsOverFrets, &DisplayRecord::notesOverFrets, 1},
    {CmdRightHanded, &DisplayRecord::leftHanded, 0},
    {CmdLeftHanded, &DisplayRecord::leftHanded, 1},
};

} // namespace

bool applyDisplayCommand(int id, DisplaySettings& settings)
{
    if (id == CmdDisplaySimple) {
        settings.applySimpleStyle();
    } else if (id == CmdDisplayGraphical) {
        settings.applyGraphicalStyle();
    } else {
        const FieldCommand* command = nullptr;
        for (const FieldCommand& c : FieldCommands) {
            if (c.id == id)
                command = &c;
        }
        // Leaves before anything is marked or saved, so an unknown number changes nothing.
        if (!command)
            return false;
        settings.values.*command->field = command->value;
    }
    // Must precede saveIfModified, because the table's assignment writes the field directly and
    // marks nothing itself.
    settings.setModified();
    settings.saveIfModified();
    return true;
}
