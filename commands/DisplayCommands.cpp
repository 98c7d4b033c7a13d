/*
 * Builds the table of Display menu commands that change how the board looks. A chosen option
 * copies the document's DisplayRecord, changes one field and hands the whole record back, while
 * the two style rows call setDisplayStyle; both paths end in changed, which reports a failed save.
 * The state rules read the same record, so the check marks follow the document and no choice is
 * stored here.
 */
#include "commands/CommandId.h"
#include "commands/DocumentCommands.h"
#include "fretboard/FretboardDoc.h"

namespace {

using Field = std::int32_t DisplayRecord::*;

// The board shows the change either way (the document tells its listener);
// the user must know it will not be there at the next start unless a later
// change is saved.
void changed(CommandTarget& target, bool saved)
{
    // The empty note sent after a successful save also clears a failure note left by an earlier
    // command.
    target.showStatusNote(saved ? "" : DisplayNotSavedText);
}

// Every Display command writes display.dat at once.
template <Field F, std::int32_t Value>
void setField(CommandTarget& target)
{
    // Work on a copy so that the other fields go back unchanged; the document gets the new value
    // only through setDisplay.
    DisplayRecord values = target.document().display();
    values.*F = Value;
    changed(target, target.document().setDisplay(values));
}

// The style goes through its own document call rather than setField, while its check still
// compares the displayStyle field.
template <DisplayStyle Style>
void setStyle(CommandTarget& target)
{
    changed(target, target.document().setDisplayStyle(Style));
}

// Field and value are template arguments because StateRule is a bare function pointer, to which a
// capturing lambda could not convert. A stored value that matches no row leaves the whole group
// unchecked.
template <Field F, std::int32_t Value>
CommandState fieldIs(const CommandContext& context)
{
    return checkedWhen(context.doc.display().*F == Value);
}

// The labels name the degrees or the notes of a chord or a scale, so they
// can be chosen in Chords and Scales mode; the check shows the choice in
// every mode.
template <std::int32_t Value>
CommandState labelsAre(const CommandContext& context)
{
    const int mode = context.doc.mode();
    // Enabled and checked are independent here: in a search mode the current label choice is
    // disabled but keeps its mark.
    return {mode == ModeChords || mode == ModeScales, context.doc.display().noteLabels == Value};
}

// One choice of a sub-menu: the sub-menu's choices exclude each other.
template <Field F, std::int32_t Value>
constexpr CommandRow option(int id, const char* text, const char* prompt, ChoiceGroup choice,
                            int slot, const char* subMenu)
{
    // F and Value feed both the check and the action, so a row cannot test one field and write
    // another. fieldIs goes through checkedWhen, which leaves the command enabled in every mode.
    return {.id = id,
            .text = text,
            .prompt = prompt,
            .checkable = true,
            .choice = choice,
            .menu = {MenuDisplay, slot, subMenu},
            .state = fieldIs<F, Value>,
            .run = setField<F, Value>};
}

// menuLayout takes the title from the first row of a slot and groups the later ones by slot number
// alone, so rows sharing a slot should name the same constant.
constexpr const char* FretNumbers = "Fret &Numbers";
constexpr const char* Frets = "&Frets";
constexpr const char* Strings = "S&trings";
constexpr const char* Inlays = "&Inlays";
constexpr const char* Wood = "&Wood";
constexpr const char* Notes = "N&otes";
constexpr const char* Labels = "Note &Labels";
constexpr const char* Positions = "Note &Positions";
constexpr const char* Orientation = "O&rientation";

// Rows of one sub-menu appear in the order written here, because the layout sort is stable. Slots
// 2, 8 and 12 are used by none of these rows and become separators unless another Display row
// takes them. Off is not the same number everywhere: inlays run from 1 for off to 4 for type 3,
// wood from 0 for off to 3 for type 3. The two label rows are written out because option would
// install fieldIs, which has no mode test.
constexpr CommandRow Rows[] = {
    {.id = CmdDisplaySimple,
     .text = "&Simple",
     .checkable = true,
     .choice = DisplayStyleChoice,
     .menu = {MenuDisplay, 0},
     .state = fieldIs<&DisplayRecord::displayStyle, StyleSimple>,
     .run = setStyle<StyleSimple>},
    {.id = CmdDisplayGraphical,
     .text = "&Graphical",
     .checkable = true,
     .choice = DisplayStyleChoice,
     .menu = {MenuDisplay, 1},
     .state = fieldIs<&DisplayRecord::displayStyle, StyleGraphical>,
     .run = setStyle<StyleGraphical>},
    option<&DisplayRecord::fretNumbers, 1>(CmdFretNumbersOn, "O&n", "Turn on fret numbers",
                                           FretNumbersChoice, 3, FretNumbers),
    option<&DisplayRecord::fretNumbers, 0>(CmdFretNumbersOff, "O&ff", "Turn off fret numbers",
                                           FretNumbersChoice, 3, FretNumbers),
    option<&DisplayRecord::graphicalFrets, 0>(CmdFretsSimple, "&Simple", "Display simple frets",
                                              FretsChoice, 4, Frets),
    option<&DisplayRecord::graphicalFrets, 1>(CmdFretsGraphical, "&Graphical",
                                              "Display graphical frets", FretsChoice, 4, Frets),
    option<&DisplayRecord::graphicalStrings, 0>(CmdStringsSimple, "&Simple",
                                                "Display simple strings", StringsChoice, 5, Strings),
    option<&DisplayRecord::graphicalStrings, 1>(CmdStringsGraphical, "&Graphical",
                                                "Display graphical strings", StringsChoice, 5, Strings),
    option<&DisplayRecord::inlays, 1>(CmdInlaysOff, "O&ff", "Turn off inlays",
                                      InlaysChoice, 6, Inlays),
    option<&DisplayRecord::inlays, 2>(CmdInlaysType1, "Type &1", "Turn on type 1 inlays",
                                      InlaysChoice, 6, Inlays),
    option<&DisplayRecord::inlays, 3>(CmdInlaysType2, "Type &2", "Turn on type 2 inlays",
                                      InlaysChoice, 6, Inlays),
    option<&DisplayRecord::inlays, 4>(CmdInlaysType3, "Type &3", "Turn on type 3 inlays",
                                      InlaysChoice, 6, Inlays),
    option<&DisplayRecord::wood, 0>(CmdWoodOff, "O&ff", "Turn off wood display",
                                    WoodChoice, 7, Wood),
    option<&DisplayRecord::wood, 1>(CmdWoodType1, "Type &1", "Display wood type 1",
                                    WoodChoice, 7, Wood),
    option<&DisplayRecord::wood, 2>(CmdWoodType2, "Type &2", "Display wood type 2",
                                    WoodChoice, 7, Wood),
    option<&DisplayRecord::wood, 3>(CmdWoodType3, "Type &3", "Display wood type 3",
                                    WoodChoice, 7, Wood),
    option<&DisplayRecord::monochromeNotes, 1>(CmdNotesMonochrome, "&Monochrome",
                                               "Display monochrome notes", NotesChoice, 9, Notes),
    option<&DisplayRecord::monochromeNotes, 0>(CmdNotesColour, "&Colour", "Display colour notes",
                                               NotesChoice, 9, Notes),
    {.id = CmdLabelsDegreeNames,
     .text = "Degree Names",
     .prompt = "Display degree name labels",
     .checkable = true,
     .choice = LabelsChoice,
     .menu = {MenuDisplay, 10, Labels},
     .state = labelsAre<LabelDegreeNames>,
     .run = setField<&DisplayRecord::noteLabels, LabelDegreeNames>},
    {.id = CmdLabelsNoteNames,
     .text = "Note Names",
     .prompt = "Display note name labels",
     .checkable = true,
     .choice = LabelsChoice,
     .menu = {MenuDisplay, 10, Labels},
     .state = labelsAre<LabelNoteNames>,
     .run = setField<&DisplayRecord::noteLabels, LabelNoteNames>},
    option<&DisplayRecord::notesOverFrets, 0>(CmdPositionsBehindFrets, "&Behind Frets",
                                              "Places the notes behind the frets", PositionsChoice, 11, Positions),
    option<&DisplayRecord::notesOverFrets, 1>(CmdPositionsOverFrets, "&Over Frets",
                                              "Places the notes over the frets", PositionsChoice, 11, Positions),
    option<&DisplayRecord::leftHanded, 0>(CmdRightHanded, "&Right Handed",
                                          "Display fretboard as right handed", OrientationChoice, 13, Orientation),
    option<&DisplayRecord::leftHanded, 1>(CmdLeftHanded, "&Left Handed",
                                          "Display fretboard as left handed", OrientationChoice, 13, Orientation),
};

} // namespace

// The span views a static table, so it and pointers to its rows stay valid while the program runs.
std::span<const CommandRow> displayCommands()
{
    return Rows;
}
