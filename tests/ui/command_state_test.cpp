// Enable and check rules of the Play, Mode and Display commands in every
// mode, and the Display commands writing display.dat at once.
#include "UiFixture.h"

#include "config/DisplaySettings.h"
#include "commands/CommandId.h"
#include "commands/DocumentCommands.h"
#include "ui/frame/ToolbarSet.h"

#include <QAction>
#include <QStatusTipEvent>
#include <QToolBar>

#include <filesystem>

// Every test slot builds its own UiFixture, puts the document into a state through its setters or
// through commands, and then reads back which commands are enabled or checked. The slots ending in
// _data run first and fill a table; the slot of the same base name then runs once for each row and
// fetches its inputs by column name. The display tests also load the stored settings into a second
// DisplaySettings object, so they compare what reached the folder and not only what the
// application holds in memory.
class CommandStateTest : public QObject {
    Q_OBJECT
private slots:
    void playCommandsFollowSelectionAndFreePlay_data();
    void playCommandsFollowSelectionAndFreePlay();
    void modeCommandsCheckTheirMode();
    void aSearchModeEndsFreePlay();
    void performSearchNeedsTwoSelectedNotes_data();
    void performSearchNeedsTwoSelectedNotes();
    void noteLabelsInChordsAndScalesKeepTheirCheck();
    void displayCommandsWriteTheFileAtOnce_data();
    void displayCommandsWriteTheFileAtOnce();
    void simpleThenGraphicalRestoresTheGraphicalBoard();
    void aDisplayChangeNotSavedIsToldUntilOneIs();
    void fileEditAndHelpCommandsAreEnabledInEveryMode();
    void toolsCommandsFollowToolbarVisibility();
};

void CommandStateTest::playCommandsFollowSelectionAndFreePlay_data()
{
    // The first three columns are the state to set up, the other four the expected enabled flags.
    // The names matter: QFETCH and QTEST look the columns up by these strings.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("freePlay");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("tuning");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<bool>("pluck");
    QTest::addColumn<bool>("freePlayEnabled");

    // Tuning needs an empty selection and free play off, ascending a selection and free play off,
    // and pluck the same as ascending but in chords mode only. Free play wins over a selection:
    // the row with both turns all three off. The Free Play command itself is off only in the two
    // search modes.
    QTest::newRow("scales, nothing") << int(ModeScales) << false << false << true << false << false << true;
    QTest::newRow("scales, selected") << int(ModeScales) << false << true << false << true << false << true;
    QTest::newRow("scales, free play") << int(ModeScales) << true << false << false << false << false << true;
    QTest::newRow("chords, nothing") << int(ModeChords) << false << false << true << false << false << true;
    QTest::newRow("chords, selected") << int(ModeChords) << false << true << false << true << true << true;
    QTest::newRow("chords, free play, selected") << int(ModeChords) << true << true << false << false << false << true;
    QTest::newRow("scale search") << int(ModeScaleSearch) << false << false << true << false << false << false;
    QTest::newRow("chord search") << int(ModeChordSearch) << false << false << true << false << false << false;
}

void CommandStateTest::playCommandsFollowSelectionAndFreePlay()
{
    QFETCH(int, mode);
    QFETCH(bool, freePlay);
    QFETCH(bool, selected);
    UiFixture f;
    f.doc.setMode(mode);
    f.doc.setFreePlay(freePlay);
    // One marked cell is enough to count as a selection, in scales mode as well as in chords mode.
    if (selected)
        f.doc.markCell(0, 4);
    QTEST(f.enabled(CmdPlayTuning), "tuning");
    QTEST(f.enabled(CmdPlayAscending), "ascending");
    // Descending follows the same rule as ascending, so it is compared with the same column and
    // has none of its own.
    QTEST(f.enabled(CmdPlayDescending), "ascending");
    QTEST(f.enabled(CmdPlayPluck), "pluck");
    QTEST(f.enabled(CmdFreePlay), "freePlayEnabled");
    QCOMPARE(f.checked(CmdFreePlay), freePlay);
    QVERIFY(f.enabled(CmdPlayStop));
    // Deselect All looks at the selection alone. In the row with chords, free play and a selection
    // it stays enabled although the three play commands are off.
    QCOMPARE(f.enabled(CmdDeselectAll), selected);
}

void CommandStateTest::aSearchModeEndsFreePlay()
{
    // A new fixture for each search mode lets the second round start with free play off, whatever
    // the first one left behind.
    for (int search : {CmdModeScaleSearch, CmdModeChordSearch}) {
        UiFixture f;
        f.run(CmdFreePlay);
        QVERIFY(f.checked(CmdFreePlay));
        f.run(search);
        // Its command is disabled here, so it would stay on and checked.
        QVERIFY(!f.checked(CmdFreePlay));
        // Free play disables Play Tuning, so finding it enabled shows that free play has really
        // ended and not merely lost its check mark.
        QVERIFY(f.enabled(CmdPlayTuning));
        f.run(CmdModeScales);
        // Going back to a mode that allows free play must not switch it on again.
        QVERIFY(!f.checked(CmdFreePlay));
        QVERIFY(f.enabled(CmdPlayTuning));
    }
}

void CommandStateTest::modeCommandsCheckTheirMode()
{
    UiFixture f;
    const std::pair<int, int> modes[] = {{CmdModeScales, ModeScales},
                                         {CmdModeChords, ModeChords},
                                         {CmdModeScaleSearch, ModeScaleSearch},
                                         {CmdModeChordSearch, ModeChordSearch}};
    for (const auto& [command, mode] : modes) {
        f.run(command);
        QCOMPARE(f.doc.mode(), mode);
        // All four commands are looked at after each switch, 16 checks in all, so a previous mode
        // that kept its check mark would be found.
        for (const auto& [other, otherMode] : modes)
            QCOMPARE(f.checked(other), otherMode == mode);
    }
}

void CommandStateTest::performSearchNeedsTwoSelectedNotes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("selectedKeys");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("scale search, one") << int(ModeScaleSearch) << 1 << false;
    QTest::newRow("scale search, two") << int(ModeScaleSearch) << 2 << true;
    QTest::newRow("chord search, one") << int(ModeChordSearch) << 1 << false;
    QTest::newRow("chord search, two") << int(ModeChordSearch) << 2 << true;
    // Two marked cells on the board are not enough here: outside the search modes the command
    // stays disabled however many notes are marked.
    QTest::newRow("scales, grid of two") << int(ModeScales) << 2 << false;
    QTest::newRow("chords, grid of two") << int(ModeChords) << 2 << false;
}

void CommandStateTest::performSearchNeedsTwoSelectedNotes()
{
    QFETCH(int, mode);
    QFETCH(int, selectedKeys);
    UiFixture f;
    f.doc.setMode(mode);
    for (int pitch = 0; pitch < selectedKeys; ++pitch) {
        // The search modes select whole notes by pitch, the other two mark cells of the board. A
        // count of 2 therefore gives pitches 0 and 1, or column 0 on strings 0 and 1.
        if (isSearchMode(mode))
            f.doc.toggleNoteSelected(pitch);
        else
            f.doc.markCell(pitch, 0);
    }
    QTEST(f.enabled(CmdPerformSearch), "enabled");
    // One selected note of either kind is enough for Deselect All, and no row has fewer than one.
    QVERIFY(f.enabled(CmdDeselectAll));
}

void CommandStateTest::noteLabelsInChordsAndScalesKeepTheirCheck()
{
    UiFixture f;
    // Set directly in the values, so the check mark has to come from the setting and not from a
    // command having been run.
    f.app.display.values.noteLabels = LabelNoteNames;
    for (int mode : {ModeScales, ModeScaleSearch, ModeChords, ModeChordSearch}) {
        f.doc.setMode(mode);
        const bool labelled = mode == ModeChords || mode == ModeScales;
        QCOMPARE(f.enabled(CmdLabelsDegreeNames), labelled);
        QCOMPARE(f.enabled(CmdLabelsNoteNames), labelled);
        // The two search modes only disable the label commands; the check mark still tells which
        // labels come back with the next mode.
        QVERIFY(f.checked(CmdLabelsNoteNames));
        QVERIFY(!f.checked(CmdLabelsDegreeNames));
    }
}

void CommandStateTest::displayCommandsWriteTheFileAtOnce_data()
{
    QTest::addColumn<int>("command");
    // The sibling is another choice from the same group, which must lose its check mark when the
    // command takes effect. The field is given by name and turned into a member of the record
    // later.
    QTest::addColumn<int>("sibling");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::newRow("fret numbers off") << int(CmdFretNumbersOff) << int(CmdFretNumbersOn) << "fretNumbers" << 0;
    QTest::newRow("simple frets") << int(CmdFretsSimple) << int(CmdFretsGraphical) << "graphicalFrets" << 0;
    QTest::newRow("simple strings") << int(CmdStringsSimple) << int(CmdStringsGraphical) << "graphicalStrings" << 0;
    // The stored inlay number is one above the type: off is 1 and type 3 is 4. Wood has no such
    // shift: off is 0 and type 2 is 2.
    QTest::newRow("inlays off") << int(CmdInlaysOff) << int(CmdInlaysType1) << "inlays" << 1;
    QTest::newRow("inlays type 3") << int(CmdInlaysType3) << int(CmdInlaysType1) << "inlays" << 4;
    QTest::newRow("wood off") << int(CmdWoodOff) << int(CmdWoodType1) << "wood" << 0;
    QTest::newRow("wood type 2") << int(CmdWoodType2) << int(CmdWoodType1) << "wood" << 2;
    QTest::newRow("monochrome notes") << int(CmdNotesMonochrome) << int(CmdNotesColour) << "monochromeNotes" << 1;
    QTest::newRow("over frets") << int(CmdPositionsOverFrets) << int(CmdPositionsBehindFrets) << "notesOverFrets" << 1;
    QTest::newRow("left handed") << int(CmdLeftHanded) << int(CmdRightHanded) << "leftHanded" << 1;
    QTest::newRow("simple style") << int(CmdDisplaySimple) << int(CmdDisplayGraphical) << "displayStyle" << 1;
}

void CommandStateTest::displayCommandsWriteTheFileAtOnce()
{
    QFETCH(int, command);
    QFETCH(int, sibling);
    QFETCH(QString, field);
    QFETCH(int, value);
    UiFixture f;
    if (command == CmdLabelsNoteNames)
        f.doc.setMode(ModeChords);
    // Taken before the trigger, so that the comparison at the end counts only the painting this
    // command causes.
    const int paints = f.view().paintCount();

    f.frame->action(command)->trigger();

    // A separate object reading from the same folder: comparing the application's own values would
    // pass even if nothing had been written.
    DisplaySettings stored;
    stored.setConfigFolder(f.app.folders.configFolder);
    QVERIFY(stored.load());
    // fieldByName() gives a pointer to member, which .* applies to the loaded record; "wood" for
    // example reads stored.values.wood.
    QCOMPARE(stored.values.*DisplaySettings::fieldByName(field.toStdString()), value);
    QVERIFY(f.checked(command));
    QVERIFY(!f.checked(sibling));
    f.paint();
    // Exactly one more painting: none would mean the board kept its old look, two that the command
    // draws it twice.
    QCOMPARE(f.view().paintCount(), paints + 1);
}

void CommandStateTest::simpleThenGraphicalRestoresTheGraphicalBoard()
{
    UiFixture f;
    f.run(CmdDisplaySimple);
    f.run(CmdDisplayGraphical);
    const DisplayRecord& d = f.app.display.values;
    // Inlay number 2 is type 1, as the check on its command below confirms, while wood type 1 is
    // stored as 1.
    QCOMPARE(d.inlays, 2);
    QCOMPARE(d.wood, 1);
    QCOMPARE(d.graphicalFrets, 1);
    QCOMPARE(d.graphicalStrings, 1);
    QCOMPARE(d.monochromeNotes, 0);
    QVERIFY(f.checked(CmdDisplayGraphical));
    QVERIFY(f.checked(CmdInlaysType1));
    QVERIFY(f.checked(CmdWoodType1));
}

void CommandStateTest::aDisplayChangeNotSavedIsToldUntilOneIs()
{
    UiFixture f;
    // The text shown before anything fails, which has to come back once a save succeeds.
    const QString described = f.statusLine().shownText();
    const std::filesystem::path file = std::filesystem::path(f.app.folders.configFolder) / "display.dat";
    std::filesystem::remove(file);
    // A directory under the file's name makes the save fail, because it cannot be opened as a file
    // for writing.
    std::filesystem::create_directory(file);

    // Through the menu, whose closing would clear a passing message.
    f.frame->action(CmdDisplaySimple)->trigger();
    // trigger() opens no menu, so the empty status tip that a closing menu would cause is sent by
    // hand.
    QStatusTipEvent tipGone{QString()};
    QCoreApplication::sendEvent(f.frame, &tipGone);
    QCOMPARE(f.statusLine().shownText(), QString(DisplayNotSavedText));
    // A second change that cannot be saved must leave the message standing.
    f.frame->action(CmdFretNumbersOff)->trigger();
    QCOMPARE(f.statusLine().shownText(), QString(DisplayNotSavedText));

    // remove() deletes a directory only when it is empty, which holds as long as the failed saves
    // put nothing into it.
    std::filesystem::remove(file);
    f.frame->action(CmdDisplayGraphical)->trigger();
    QCOMPARE(f.statusLine().shownText(), described);
    DisplaySettings stored;
    stored.setConfigFolder(f.app.folders.configFolder);
    QVERIFY(stored.load());
    // Fret numbers were switched off while saving failed. The change stayed in memory and reached
    // the file with the next successful save, since the whole record is written and not just the
    // last change.
    QCOMPARE(stored.values.fretNumbers, 0);
    QCOMPARE(stored.values.displayStyle, 2);
}

void CommandStateTest::fileEditAndHelpCommandsAreEnabledInEveryMode()
{
    UiFixture f;
    const int alwaysEnabled[] = {CmdFileSave,     CmdFilePrintPreview, CmdFilePrintSetup,
                                 CmdEditCopy,     CmdCustomInstruments, CmdCustomScales,
                                 CmdCustomChords, CmdPreferences,      CmdColours,
                                 CmdBackup,       CmdRestore,          CmdHelpContents,
                                 CmdWhatsNew,     CmdWebResources};
    for (int mode : {ModeScales, ModeScaleSearch, ModeChords, ModeChordSearch}) {
        f.doc.setMode(mode);
        // The message carries the command number, as the line alone would not tell which entry of
        // the list failed.
        for (int command : alwaysEnabled)
            QVERIFY2(f.enabled(command), qPrintable(QString::number(command)));
        // Print is the exception among the print commands: the search modes disable it, while
        // preview and setup stay enabled.
        QCOMPARE(f.enabled(CmdFilePrint), mode == ModeScales || mode == ModeChords);
    }
}

void CommandStateTest::toolsCommandsFollowToolbarVisibility()
{
    UiFixture f;
    QVERIFY(f.checked(CmdToolsPlay));
    f.run(CmdToolsPlay);
    // isHidden() is true only for a widget that was hidden explicitly, so the result does not
    // depend on whether the frame itself is on screen.
    QVERIFY(f.toolbar(ToolbarPlay)->isHidden());
    QVERIFY(!f.checked(CmdToolsPlay));
    // A toolbar closed some other way (its close box when floating).
    f.toolbar(ToolbarMode)->hide();
    // The check mark has to follow the toolbar's real state. One remembered by the command would
    // still be set here, and the next run would then hide instead of show.
    QVERIFY(!f.checked(CmdToolsMode));
    f.run(CmdToolsMode);
    QVERIFY(f.checked(CmdToolsMode));
}

KORAMUND_UI_TEST_MAIN(CommandStateTest)
#include "command_state_test.moc"
