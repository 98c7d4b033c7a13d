// The document's commands and the window's enable rules, run on a document
// without a window: what each Display command writes, the style presets, the
// modes, Deselect All, the play, print, search and free-play rules, and how
// rows are laid out in menus and toolbars.
#include "DefaultData.h"
#include "commands/CommandId.h"
#include "commands/CommandLayout.h"
#include "commands/CommandRules.h"
#include "commands/DocumentCommands.h"
#include "fretboard/FretboardDoc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The target of the commands, and the listener of the document, which
// tells it of each change the board shows, the display options among them.
struct Commands : DefaultData, CommandTarget, DocumentListener {
    // The base classes are constructed before the members, so the app that DefaultData brings
    // exists when the document is given it.
    FretboardDoc doc{app};
    int displayChanges = 0;
    std::string status;
    int boardChanges = 0;

    Commands()
    {
        doc.replaceData();
        // The listener is set after the data is replaced, so whatever replaceData() reports does
        // not reach the counters, and they start at 0.
        doc.setListener(this);
    }

    FretboardDoc& document() override { return doc; }
    void showStatusNote(const std::string& note) override { status = note; }
    void documentChanged(const DocumentChange& change) override
    {
        // One notice can raise both counters, but each by at most one. A count of 1 in a test
        // therefore means that exactly one notice of that kind arrived.
        if (change.changesBoard())
            ++boardChanges;
        if (change.has(DocumentChange::Display))
            ++displayChanges;
    }

    // Looks through both command tables and returns a reference into the table itself. An unknown
    // id throws, so a test with a wrong id fails at once and does not run on with another command.
    static const CommandRow& row(int id)
    {
        for (auto table : {displayCommands(), modeCommands()}) {
            for (const CommandRow& r : table) {
                if (r.id == id)
                    return r;
            }
        }
        throw std::out_of_range("no command " + std::to_string(id));
    }
    CommandState state(int id) const
    {
        // The four flags are the visible toolbars. The commands looked up here come from the
        // display and mode tables, so the flags are simply all set.
        return commandState(row(id), CommandContext{doc, {true, true, true, true}});
    }
    // As the frame does it: a disabled command does nothing.
    void run(int id)
    {
        // The state is worked out anew before each run, so a command that an earlier step disabled
        // leaves the document and the counters as they are.
        if (state(id).enabled)
            row(id).run(*this);
    }
    // Reads the field back from the disk through a second settings object, so the result shows
    // what was saved and not what the app holds in memory.
    std::int32_t stored(const std::string& field) const
    {
        DisplaySettings file;
        file.setConfigFolder(app.folders.configFolder);
        EXPECT_TRUE(file.load());
        // fieldByName() gives a pointer to member, so one name picks the same field in this copy
        // and in the app's own values.
        return file.values.*DisplaySettings::fieldByName(field);
    }
};

// One row of the table below: a command, the field and value it must write, and a second command
// that first moves the field to some other value.
struct DisplayCase {
    int command;
    const char* field;
    std::int32_t value;
    int sibling; // the command of the same field that sets another value
    std::int32_t siblingValue;
};

// The numbers are the stored ones, and they do not start alike: inlays count from 1, which is off,
// while wood counts from 0 for off. In each row value and siblingValue must differ, or the write
// could not be seen.
const DisplayCase DisplayCases[] = {
    {CmdFretNumbersOn, "fretNumbers", 1, CmdFretNumbersOff, 0},
    {CmdFretNumbersOff, "fretNumbers", 0, CmdFretNumbersOn, 1},
    {CmdFretsSimple, "graphicalFrets", 0, CmdFretsGraphical, 1},
    {CmdFretsGraphical, "graphicalFrets", 1, CmdFretsSimple, 0},
    {CmdStringsSimple, "graphicalStrings", 0, CmdStringsGraphical, 1},
    {CmdStringsGraphical, "graphicalStrings", 1, CmdStringsSimple, 0},
    {CmdInlaysOff, "inlays", 1, CmdInlaysType1, 2},
    {CmdInlaysType1, "inlays", 2, CmdInlaysType3, 4},
    {CmdInlaysType2, "inlays", 3, CmdInlaysOff, 1},
    {CmdInlaysType3, "inlays", 4, CmdInlaysType2, 3},
    {CmdWoodOff, "wood", 0, CmdWoodType1, 1},
    {CmdWoodType1, "wood", 1, CmdWoodType3, 3},
    {CmdWoodType2, "wood", 2, CmdWoodOff, 0},
    {CmdWoodType3, "wood", 3, CmdWoodType2, 2},
    {CmdNotesMonochrome, "monochromeNotes", 1, CmdNotesColour, 0},
    {CmdNotesColour, "monochromeNotes", 0, CmdNotesMonochrome, 1},
    {CmdLabelsDegreeNames, "noteLabels", 2, CmdLabelsNoteNames, 1},
    {CmdLabelsNoteNames, "noteLabels", 1, CmdLabelsDegreeNames, 2},
    {CmdPositionsBehindFrets, "notesOverFrets", 0, CmdPositionsOverFrets, 1},
    {CmdPositionsOverFrets, "notesOverFrets", 1, CmdPositionsBehindFrets, 0},
    {CmdRightHanded, "leftHanded", 0, CmdLeftHanded, 1},
    {CmdLeftHanded, "leftHanded", 1, CmdRightHanded, 0},
};

class DisplayCommand : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCommand, WritesItsFieldSavesAtOnceRedrawsAndTakesTheCheck)
{
    const DisplayCase& c = GetParam();
    Commands f;
    // The note labels can be chosen in Chords mode only; the other options
    // do not depend on the mode.
    f.doc.setMode(ModeChords);
    // A reference to the live field, so the checks below see each new value without looking it up
    // again.
    std::int32_t& field = f.app.display.values.*DisplaySettings::fieldByName(c.field);

    // The sibling runs first, so the field is known to hold another value whatever the defaults
    // are. For CmdWoodType2 the field goes to 0 and then to 2.
    f.run(c.sibling);
    ASSERT_EQ(field, c.siblingValue);
    // Forgets the notice of the sibling, so the single change expected below belongs to the
    // command under test.
    f.displayChanges = 0;
    f.run(c.command);

    EXPECT_EQ(field, c.value);
    // Nothing here asks for a save, so the value can be in the file only because the command
    // itself wrote it.
    EXPECT_EQ(f.stored(c.field), c.value);
    EXPECT_EQ(f.displayChanges, 1);
    EXPECT_TRUE(f.state(c.command).enabled);
    EXPECT_TRUE(f.state(c.command).checked);
    EXPECT_FALSE(f.state(c.sibling).checked);
}

INSTANTIATE_TEST_SUITE_P(EveryOption, DisplayCommand, ::testing::ValuesIn(DisplayCases),
                         [](const auto& info) {
                             // Names each test by field and value, such as wood2. GoogleTest wants
                             // these names unique, so no two rows may share both field and value.
                             return info.param.field + std::to_string(info.param.value);
                         });

TEST(DisplayCommands, NoteLabelsAreChosenInChordsAndScalesModeAndShowTheirCheckInEvery)
{
    for (int mode : {ModeScales, ModeChords, ModeScaleSearch, ModeChordSearch}) {
        Commands f;
        f.doc.setMode(mode);
        // Set directly and not by its command, because that command is disabled in the search
        // modes and would leave the field as it was.
        f.app.display.values.noteLabels = LabelNoteNames;
        f.run(CmdLabelsDegreeNames);
        const bool labelled = mode == ModeChords || mode == ModeScales;
        // In the search modes run() finds the command disabled, so the note names stay and no
        // change is told. In the other two modes the degree names are written with one notice.
        EXPECT_EQ(f.app.display.values.noteLabels, labelled ? LabelDegreeNames : LabelNoteNames);
        EXPECT_EQ(f.displayChanges, labelled ? 1 : 0);
        for (int label : {CmdLabelsDegreeNames, CmdLabelsNoteNames})
            EXPECT_EQ(f.state(label).enabled, labelled) << mode;
        // The check follows the stored value and not the enabled state: in a search mode the note
        // names keep their check although neither label command can be chosen.
        EXPECT_EQ(f.state(CmdLabelsDegreeNames).checked, labelled);
        EXPECT_EQ(f.state(CmdLabelsNoteNames).checked, !labelled);
    }
}

TEST(DisplayCommands, StylePresetsSetTheirSevenFieldsAndSaveThem)
{
    struct Preset {
        int command;
        std::int32_t displayStyle, graphicalFlag, inlays, wood, graphicalStrings, graphicalFrets,
            monochromeNotes;
    };
    // The two rows differ in each field, so the second run has to rewrite all seven values the
    // first one left.
    const Preset presets[] = {
        {CmdDisplaySimple, 1, 0, 1, 0, 0, 0, 1},
        {CmdDisplayGraphical, 2, 1, 2, 1, 1, 1, 0},
    };
    Commands f;
    for (const Preset& p : presets) {
        f.run(p.command);
        const std::pair<const char*, std::int32_t> fields[] = {
            {"displayStyle", p.displayStyle},         {"graphicalFlag", p.graphicalFlag},
            {"inlays", p.inlays},                     {"wood", p.wood},
            {"graphicalStrings", p.graphicalStrings}, {"graphicalFrets", p.graphicalFrets},
            {"monochromeNotes", p.monochromeNotes}};
        for (const auto& [name, value] : fields) {
            EXPECT_EQ(f.app.display.values.*DisplaySettings::fieldByName(name), value) << name;
            EXPECT_EQ(f.stored(name), value) << name;
        }
        EXPECT_TRUE(f.state(p.command).checked);
    }
    // The graphical preset ran last, so the simple one has lost its check.
    EXPECT_FALSE(f.state(CmdDisplaySimple).checked);
    // Neither of these commands was run. They are checked because the preset wrote inlays 2 and
    // wood 1, the same values that they write themselves.
    EXPECT_TRUE(f.state(CmdInlaysType1).checked);
    EXPECT_TRUE(f.state(CmdWoodType1).checked);
    // A preset writes seven fields but gives one notice, so two presets make two redraws and not
    // fourteen.
    EXPECT_EQ(f.displayChanges, 2);
}

TEST(DisplayCommands, AChangeThatCannotBeSavedIsShownAndToldAndTheNextChangeSavesIt)
{
    Commands f;
    const std::filesystem::path file = std::filesystem::path(f.app.folders.configFolder) / "display.dat";
    std::filesystem::remove(file);
    // A folder now has the file's name, and a file cannot be renamed over a folder. The save fails
    // this way even for root, whom file permissions would not stop.
    std::filesystem::create_directory(file);
    for (int command : {CmdFretNumbersOff, CmdDisplaySimple}) {
        f.status.clear();
        f.run(command);
        // The new value stays in memory and shows its check although the save failed; the status
        // note is the sign that the file was not written.
        EXPECT_TRUE(f.state(command).checked) << command;
        EXPECT_EQ(f.status, DisplayNotSavedText) << command;
    }
    EXPECT_EQ(f.displayChanges, 2);

    std::filesystem::remove(file);
    f.status.clear();
    f.run(CmdInlaysType2);
    EXPECT_EQ(f.status, "");
    // The last command set the inlays alone, yet the file also holds the two changes that failed
    // before. A save writes the whole set of values, not just the field that changed.
    EXPECT_EQ(f.stored("fretNumbers"), 0);
    EXPECT_EQ(f.stored("displayStyle"), 1);
    EXPECT_EQ(f.stored("inlays"), 3);
}

TEST(ModeCommands, EachSetsItsModeAndOnlyItIsChecked)
{
    const std::pair<int, int> modes[] = {{CmdModeChords, ModeChords},
                                         {CmdModeScaleSearch, ModeScaleSearch},
                                         {CmdModeChordSearch, ModeChordSearch},
                                         {CmdModeScales, ModeScales}};
    Commands f;
    for (const auto& [command, mode] : modes) {
        f.run(command);
        EXPECT_EQ(f.doc.mode(), mode);
        // Goes through all four commands after each run, so a check left on the mode before would
        // be found as well as a missing one.
        for (const auto& [other, otherMode] : modes)
            EXPECT_EQ(f.state(other).checked, other == command) << other;
    }
}

TEST(ModeCommands, DeselectAllClearsTheGridOrTheSearchSelectionOfTheMode)
{
    Commands f;
    // Nothing is marked in the new document, so there is nothing to deselect yet.
    EXPECT_FALSE(f.state(CmdDeselectAll).enabled);
    f.doc.markCell(2, 5);
    // The search selection stays outside the search modes.
    f.doc.toggleNoteSelected(4);
    ASSERT_TRUE(f.state(CmdDeselectAll).enabled);
    // Marking the cell may have counted as a board change, so the counter starts again just before
    // the command.
    f.boardChanges = 0;
    f.run(CmdDeselectAll);
    EXPECT_FALSE(f.doc.isMarked(2, 5));
    EXPECT_FALSE(f.doc.selectionFlag());
    // The note selection belongs to the search modes, so clearing the grid in another mode must
    // leave it alone.
    EXPECT_TRUE(f.doc.isNoteSelected(4));
    EXPECT_EQ(f.boardChanges, 1);

    f.run(CmdModeChordSearch);
    f.doc.toggleNoteSelected(4);
    f.doc.toggleNoteSelected(9);
    f.doc.markCell(0, 0);
    f.run(CmdDeselectAll);
    EXPECT_FALSE(f.doc.isNoteSelected(4));
    EXPECT_FALSE(f.doc.isNoteSelected(9));
    // The reverse of the first half: in a search mode the note selection is cleared and the marked
    // cell stays.
    EXPECT_TRUE(f.doc.isMarked(0, 0));
    // Disabled again although cell 0, 0 is still marked, so in a search mode the rule looks at the
    // note selection and not at the grid.
    EXPECT_FALSE(f.state(CmdDeselectAll).enabled);
}

// The first three fields set up the document, the other five are the enabled states expected from
// the rules.
struct RuleCase {
    int mode;
    bool freePlay;
    bool selected;
    bool print, tuning, notes, pluck, freePlayEnabled;
};

class WindowRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(WindowRules, FollowModeSelectionAndFreePlay)
{
    const RuleCase& c = GetParam();
    Commands f;
    f.doc.setMode(c.mode);
    f.doc.setFreePlay(c.freePlay);
    // The selection here is a marked cell in the search modes too: the play rules go by the grid,
    // not by the notes selected for a search.
    if (c.selected)
        f.doc.markCell(0, 0);
    const CommandContext context{f.doc};
    EXPECT_EQ(printState(context).enabled, c.print);
    EXPECT_EQ(playTuningState(context).enabled, c.tuning);
    EXPECT_EQ(playNotesState(context).enabled, c.notes);
    EXPECT_EQ(pluckState(context).enabled, c.pluck);
    EXPECT_EQ(freePlayState(context).enabled, c.freePlayEnabled);
    // The check shows whether free play is on, even where the command itself is disabled.
    EXPECT_EQ(freePlayState(context).checked, c.freePlay);
}

// Read together, the rows say: printing needs a mode that is not a search; the tuning plays with
// nothing marked and free play off; the notes play with a cell marked and free play off; plucking
// needs the same and one of the chord modes; free play can be switched outside the search modes.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, WindowRules,
    ::testing::Values(
        // mode, free play, selected: print, tuning, ascending/descending, pluck, free play
        RuleCase{ModeScales, false, false, true, true, false, false, true},
        RuleCase{ModeScales, false, true, true, false, true, false, true},
        RuleCase{ModeScales, true, true, true, false, false, false, true},
        RuleCase{ModeChords, false, false, true, true, false, false, true},
        RuleCase{ModeChords, false, true, true, false, true, true, true},
        RuleCase{ModeChords, true, true, true, false, false, false, true},
        RuleCase{ModeChords, true, false, true, false, false, false, true},
        RuleCase{ModeScaleSearch, false, false, false, true, false, false, false},
        RuleCase{ModeChordSearch, false, true, false, false, true, true, false}));

TEST(WindowRules, PerformSearchNeedsASearchModeAndTwoSelectedNotes)
{
    struct Case {
        int mode;
        int marked;
        bool enabled;
    };
    const Case cases[] = {
        {ModeScaleSearch, 1, false}, {ModeScaleSearch, 2, true}, {ModeChordSearch, 1, false},
        {ModeChordSearch, 3, true},  {ModeScales, 2, false},     {ModeChords, 2, false},
    };
    for (const Case& c : cases) {
        Commands f;
        f.doc.setMode(c.mode);
        for (int i = 0; i < c.marked; ++i) {
            // Outside the search modes cells are marked instead, so the two last cases show that
            // two marked cells do not enable a search.
            if (isSearchMode(c.mode))
                f.doc.toggleNoteSelected(i);
            else
                f.doc.markCell(i, 0);
        }
        EXPECT_EQ(performSearchState(CommandContext{f.doc}).enabled, c.enabled)
            << c.mode << " " << c.marked;
    }
}

TEST(WindowRules, ToolbarCommandsAreCheckedWhileTheirToolbarIsVisible)
{
    Commands f;
    // The flags stand in the order miscellaneous, mode, play, customise. They alternate, so a rule
    // that read its neighbour's flag would give the wrong answer.
    const CommandContext context{f.doc, {true, false, true, false}};
    EXPECT_TRUE(toolbarState<ToolbarMiscellaneous>(context).checked);
    EXPECT_FALSE(toolbarState<ToolbarMode>(context).checked);
    EXPECT_TRUE(toolbarState<ToolbarPlay>(context).checked);
    EXPECT_FALSE(toolbarState<ToolbarCustomise>(context).checked);
}

TEST(WindowRules, ZoomCommandsFollowTheZoomShown)
{
    struct Case {
        ViewZoom zoom;
        bool in;
        bool out;
        bool actualSize;
        bool fitChecked;
    };
    // Each zoom is a factor and whether it was fitted to the window. The range ends at 4.0, where
    // zooming in stops, and at 0.5, where zooming out stops. Actual Size is disabled only at
    // factor 1.0 without the fit.
    const Case cases[] = {
        {{1.0, false}, true, true, false, false},
        {{4.0, false}, false, true, true, false},
        {{0.5, false}, true, false, true, false},
        {{1.25, false}, true, true, true, false},
        // Fitted at the described size, Actual Size still leaves the fit.
        {{1.0, true}, true, true, true, true},
        {{1.22, true}, true, true, true, true},
    };
    Commands f;
    for (const Case& c : cases) {
        const CommandContext context{f.doc, {}, c.zoom};
        EXPECT_EQ(zoomInState(context).enabled, c.in) << c.zoom.factor;
        EXPECT_EQ(zoomOutState(context).enabled, c.out) << c.zoom.factor;
        EXPECT_EQ(actualSizeState(context).enabled, c.actualSize) << c.zoom.factor;
        EXPECT_EQ(fitToWindowState(context).checked, c.fitChecked) << c.zoom.factor;
        EXPECT_TRUE(fitToWindowState(context).enabled);
    }
}

TEST(CommandRow, WithoutAHandlerItIsDisabledWhateverItsRuleSays)
{
    Commands f;
    const CommandContext context{f.doc};
    // A row with a handler but no rule of its own is enabled and unchecked.
    const CommandRow plain{.id = 1, .text = "Plain", .run = [](CommandTarget&) {}};
    // The opposite row: it has a rule but no handler, and the missing handler decides.
    const CommandRow unbuilt{.id = 2, .text = "Unbuilt", .state = freePlayState};
    EXPECT_TRUE(commandState(plain, context).enabled);
    EXPECT_FALSE(commandState(plain, context).checked);
    EXPECT_FALSE(commandState(unbuilt, context).enabled);
}

// A menu or toolbar written out: "|" a separator, "Title(a, b)" a sub-menu.
std::string written(const std::vector<MenuEntry>& entries)
{
    std::string text;
    for (const MenuEntry& entry : entries) {
        // Puts a space between entries and none before the first, so the expected strings can be
        // compared exactly.
        if (!text.empty())
            text += " ";
        if (entry.isSeparator()) {
            text += "|";
        } else if (entry.subMenu) {
            text += std::string(entry.subMenu) + "(";
            // The closing bracket is written after the last item, found by comparing pointers, so
            // a sub-menu needs at least one item and no row twice.
            for (const CommandRow* item : entry.items)
                text += std::string(item->text) + (item == entry.items.back() ? ")" : ",");
        } else {
            text += entry.command->text;
        }
    }
    return text;
}

TEST(CommandLayout, SlotsOrderTheEntriesAndFreeSlotsBecomeSeparators)
{
    // Rows from several features, not in slot order.
    const CommandRow rows[] = {
        {.id = 1, .text = "c", .menu = {MenuPlay, 3}, .toolbar = {ToolbarPlay, 4}},
        {.id = 2, .text = "a", .menu = {MenuPlay, 0}, .toolbar = {ToolbarPlay, 1}},
        {.id = 3, .text = "s1", .menu = {MenuPlay, 1, "Sub"}},
        {.id = 4, .text = "other", .menu = {MenuHelp, 0}, .toolbar = {ToolbarMode, 0}},
        {.id = 5, .text = "s2", .menu = {MenuPlay, 1, "Sub"}, .toolbar = {ToolbarPlay, 0}},
        {.id = 6, .text = "e", .menu = {MenuPlay, 6}},
        {.id = 7, .text = "hidden"},
    };
    std::vector<const CommandRow*> list;
    for (const CommandRow& row : rows)
        list.push_back(&row);

    // Slot 0 holds a, slot 1 the sub-menu, slot 3 c and slot 6 e. Free slot 2 gives one separator,
    // and free slots 4 and 5 give one each. The two rows that share slot 1 and its title keep the
    // order of the list.
    EXPECT_EQ(written(menuLayout(list, MenuPlay)), "a Sub(s1,s2) | c | | e");
    EXPECT_EQ(written(menuLayout(list, MenuHelp)), "other");
    EXPECT_TRUE(menuLayout(list, MenuFile).empty());

    const std::vector<const CommandRow*> play = toolbarLayout(list, ToolbarPlay);
    // The highest slot used is 4, so there are five places, and none are added after it. It is an
    // assertion because the lines below index all five.
    ASSERT_EQ(play.size(), 5u);
    EXPECT_EQ(play[0]->id, 5);
    EXPECT_EQ(play[1]->id, 2);
    // A toolbar has no entry type for a separator: the free slots 2 and 3 come back as null
    // pointers, which a caller must test for before using them.
    EXPECT_EQ(play[2], nullptr);
    EXPECT_EQ(play[3], nullptr);
    EXPECT_EQ(play[4]->id, 1);
    EXPECT_TRUE(toolbarLayout(list, ToolbarCustomise).empty());
}

TEST(CommandLayout, TheDocumentCommandsFillTheDisplayAndModeMenus)
{
    std::vector<const CommandRow*> list;
    // Both tables go into one list, since the layout picks the rows of the menu asked for by
    // itself.
    for (auto table : {displayCommands(), modeCommands()}) {
        for (const CommandRow& row : table)
            list.push_back(&row);
    }
    // The whole menu is pinned as one string, so a new row, another slot or a changed access key,
    // marked by &, has to be changed here as well.
    EXPECT_EQ(written(menuLayout(list, MenuDisplay)),
              "&Simple &Graphical | Fret &Numbers(O&n,O&ff) &Frets(&Simple,&Graphical) "
              "S&trings(&Simple,&Graphical) &Inlays(O&ff,Type &1,Type &2,Type &3) "
              "&Wood(O&ff,Type &1,Type &2,Type &3) | N&otes(&Monochrome,&Colour) "
              "Note &Labels(Degree Names,Note Names) Note &Positions(&Behind Frets,&Over Frets) | "
              "O&rientation(&Right Handed,&Left Handed)");
    EXPECT_EQ(written(menuLayout(list, MenuMode)),
              "&Scales &Chords | Sca&le Search Cho&rd Search");
}

} // namespace
