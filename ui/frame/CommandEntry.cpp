/*
 * Holds the fixed table of the frame's commands and gives it out whole or one entry at a time.
 * Both functions hand out views of the same static array, so nothing is copied and the results
 * stay valid while the program runs. The command number is the key: menu texts repeat, as
 * "&Simple" does for the display style, the frets and the strings.
 */
#include "ui/frame/CommandEntry.h"

#include "ui/frame/CommandId.h"

namespace {

// Check and Plain name the two values of the checkable column, which would be hard to read as bare
// true and false among the nullptrs.
constexpr bool Check = true;
constexpr bool Plain = false;

// The columns follow the member order of CommandEntry: number, text, shortcut, prompt, tool tip,
// checkable, icon. The strings are positional, so one left out shifts those after it; write
// nullptr for a missing one. An ampersand marks the menu letter: "Colou&rs..." is reached with R.
// The Check entries are the ones commandState works out a check mark for, so a new one needs a
// case there or it stays unchecked. Keep shortcuts distinct, since Qt triggers neither of two
// actions that share one in the same window.
const CommandEntry Entries[] = {
    {CmdFileSave, "&Save...", "Ctrl+S", "Save the current fretboard", nullptr, Plain, nullptr},
    {CmdFilePrint, "&Print...", "Ctrl+P", "Print the current fretboard", nullptr, Plain, nullptr},
    {CmdFilePrintPreview, "Print Pre&view", nullptr, "Print Preview the current fretboard", nullptr,
     Plain, nullptr},
    {CmdFilePrintSetup, "P&rint Setup...", nullptr, "Change the printer and printing options",
     nullptr, Plain, nullptr},
    {CmdAppExit, "E&xit", nullptr, "Quit the application", nullptr, Plain, nullptr},
    {CmdEditCopy, "C&opy", nullptr, "Copy fretboard to clipboard", nullptr, Plain, nullptr},
    {CmdCustomInstruments, "&Instruments...", nullptr, "Custom Instrument Tuning Definition",
     nullptr, Plain, "customise-instruments"},
    {CmdCustomScales, "&Scales...", nullptr, "Customise Scale Definition",
     "Customise Scales Definition", Plain, "customise-scales"},
    {CmdCustomChords, "&Chords...", nullptr, "Custom Chord Definition", nullptr, Plain,
     "customise-chords"},
    {CmdPreferences, "&Preferences...", nullptr, "Set application preferences", nullptr, Plain,
     "customise-preferences"},
    {CmdColours, "Colou&rs...", nullptr, "Assign display element colours", nullptr, Plain,
     "customise-colours"},
    {CmdBackup, "&Backup configuration", nullptr, "Performs a backup of the configuration files",
     nullptr, Plain, nullptr},
    {CmdRestore, "R&estore configuration", nullptr,
     "Restores the last backup of the configuration files", nullptr, Plain, nullptr},
    {CmdDisplaySimple, "&Simple", nullptr, nullptr, nullptr, Check, nullptr},
    {CmdDisplayGraphical, "&Graphical", nullptr, nullptr, nullptr, Check, nullptr},
    {CmdFretNumbersOn, "O&n", nullptr, "Turn on fret numbers", nullptr, Check, nullptr},
    {CmdFretNumbersOff, "O&ff", nullptr, "Turn off fret numbers", nullptr, Check, nullptr},
    {CmdFretsSimple, "&Simple", nullptr, "Display simple frets", nullptr, Check, nullptr},
    {CmdFretsGraphical, "&Graphical", nullptr, "Display graphical frets", nullptr, Check, nullptr},
    {CmdStringsSimple, "&Simple", nullptr, "Display simple strings", nullptr, Check, nullptr},
    {CmdStringsGraphical, "&Graphical", nullptr, "Display graphical strings", nullptr, Check,
     nullptr},
    {CmdInlaysOff, "O&ff", nullptr, "Turn off inlays", nullptr, Check, nullptr},
    {CmdInlaysType1, "Type &1", nullptr, "Turn on type 1 inlays", nullptr, Check, nullptr},
    {CmdInlaysType2, "Type &2", nullptr, "Turn on type 2 inlays", nullptr, Check, nullptr},
    {CmdInlaysType3, "Type &3", nullptr, "Turn on type 3 inlays", nullptr, Check, nullptr},
    {CmdWoodOff, "O&ff", nullptr, "Turn off wood display", nullptr, Check, nullptr},
    {CmdWoodType1, "Type &1", nullptr, "Display wood type 1", nullptr, Check, nullptr},
    {CmdWoodType2, "Type &2", nullptr, "Display wood type 2", nullptr, Check, nullptr},
    {CmdWoodType3, "Type &3", nullptr, "Display wood type 3", nullptr, Check, nullptr},
    {CmdNotesMonochrome, "&Monochrome", nullptr, "Display monochrome notes", nullptr, Check,
     nullptr},
    {CmdNotesColour, "&Colour", nullptr, "Display colour notes", nullptr, Check, nullptr},
    {CmdLabelsDegreeNames, "Degree Names", nullptr, "Display degree name labels", nullptr, Check,
     nullptr},
    {CmdLabelsNoteNames, "Note Names", nullptr, "Display note name labels", nullptr, Check,
     nullptr},
    {CmdPositionsBehindFrets, "&Behind Frets", nullptr, "Places the notes behind the frets",
     nullptr, Check, nullptr},
    {CmdPositionsOverFrets, "&Over Frets", nullptr, "Places the notes over the frets", nullptr,
     Check, nullptr},
    {CmdRightHanded, "&Right Handed", nullptr, "Display fretboard as right handed", nullptr, Check,
     nullptr},
    {CmdLeftHanded, "&Left Handed", nullptr, "Display fretboard as left handed", nullptr, Check,
     nullptr},
    {CmdModeScales, "&Scales", "Ctrl+1", "Scale Mode", nullptr, Check, "mode-scales"},
    {CmdModeChords, "&Chords", "Ctrl+2", "Chord Mode", nullptr, Check, "mode-chords"},
    {CmdModeScaleSearch, "Sca&le Search", "Ctrl+3", "Scale Search Mode", nullptr, Check,
     "mode-scale-search"},
    {CmdModeChordSearch, "Cho&rd Search", "Ctrl+4", "Chord Search Mode", nullptr, Check,
     "mode-chord-search"},
    {CmdPerformSearch, "&Perform search", nullptr, "Perform Search", nullptr, Plain,
     "perform-search"},
    {CmdPlayStop, "&Stop", "End", "Stops all sound", nullptr, Plain, "play-stop"},
    {CmdPlayTuning, "&Tuning", nullptr, "Play Tuning", nullptr, Plain, "play-tuning"},
    {CmdPlayAscending, "&Ascending", nullptr, "Play Ascending", nullptr, Plain, "play-ascending"},
    {CmdPlayDescending, "&Descending", nullptr, "Play Descending", nullptr, Plain,
     "play-descending"},
    {CmdPlayPluck, "&Pluck", nullptr, "Pluck Chord", nullptr, Plain, "play-pluck"},
    {CmdFreePlay, "&Free play", nullptr, "Toggle free play mode", nullptr, Check, "free-play"},
    {CmdDeselectAll, "Deselect all", nullptr, "Deselect all", nullptr, Plain, "deselect-all"},
    {CmdToolsMode, "&Mode", nullptr, "Show / Hide the mode toolbar", nullptr, Check, nullptr},
    {CmdToolsPlay, "&Play", nullptr, "Show / Hide the play toolbar", nullptr, Check, nullptr},
    {CmdToolsCustom, "&Custom", nullptr, "Show / Hide the customise toolbar", nullptr, Check,
     nullptr},
    {CmdToolsMiscellaneous, "M&iscellaneous", nullptr, "Show / Hide the miscellaneous toolbar",
     nullptr, Check, nullptr},
    {CmdArrangeTop, "&Top", nullptr, "Arrange the toolbars at the top", nullptr, Plain, nullptr},
    {CmdArrangeBottom, "&Bottom", nullptr, "Arrange the toolbars at the bottom", nullptr, Plain,
     nullptr},
    {CmdArrangeLeft, "&Left", nullptr, nullptr, nullptr, Plain, nullptr},
    {CmdArrangeRight, "&Right", nullptr, nullptr, nullptr, Plain, nullptr},
    {CmdHelpContents, "&Help Contents", "F1", "Display help contents", nullptr, Plain,
     "help-contents"},
    {CmdWhatsNew, "What's &New", nullptr, "Displays new features in this version", nullptr, Plain,
     nullptr},
    {CmdAbout, "&About Koramund...", nullptr, nullptr, nullptr, Plain, nullptr},
    {CmdWebResources, "&Web Resources...", nullptr, "WWW Guitar Resources", nullptr, Plain,
     "web-resources"},
};

} // namespace

// The span takes its length from the array, so a new entry is included without a count to update.
// Entries come in table order, which findCommandEntry does not depend on as long as the numbers
// are distinct.
std::span<const CommandEntry> commandEntries()
{
    return Entries;
}

// Searches the table from the top and returns a pointer into it, not a copy. CmdModeChords, for
// example, gives the entry with "&Chords" and "Ctrl+2", while CmdCustomChords gives the one with
// "&Chords..." and no shortcut. The caller must test the result before using it, as a number
// without an entry gives nullptr.
const CommandEntry* findCommandEntry(int id)
{
    // Goes by reference: the address returned must be that of the table's element, and a loop copy
    // would be gone after the return.
    for (const CommandEntry& entry : Entries) {
        // The first match ends the search, so a second entry with the same number would never be
        // found.
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}
