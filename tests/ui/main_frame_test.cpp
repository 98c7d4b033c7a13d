// The main frame: title and status line, prompts, the command table's
// actions, toolbars and their arrangement, and the frame's own commands.
#include "UiFixture.h"

#include "commands/CommandId.h"
#include "support/NamedRecords.h"
#include "ui/ProgramOptions.h"
#include "ui/frame/ElidedLabel.h"
#include "ui/frame/ToolbarSet.h"
#include "ui/frame/commands/FrameCommands.h"
#include "ui/pane/ChordPage.h"
#include "ui/pane/KeyPage.h"
#include "ui/pane/LeftPane.h"
#include "ui/pane/ScalePage.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <set>

namespace {

// Runs the main window through UiFixture and compares what a user sees of it, such as its title,
// prompts, menus, toolbars and shortcuts, with tables written out here. Commands go in through the
// fixture, the frame's actions or real key presses, and the outcome is read back from the widgets
// and the document. Each window test builds its own fixture, which opens on the guitar in A major
// that this text describes. The status line bar and the option parser are also tested without a
// window.
const QString Description =
    "Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'   Key: 'A (A-B-C#-D-E-F#-G#)'   "
    "Scale: 'Major'";

// Sends the event Qt itself sends when the pointer enters or leaves a menu item; an empty tip
// stands for leaving. sendEvent returns after the frame has handled it, so the status line can be
// read at once.
void showTip(MainFrame& frame, const QString& tip)
{
    QStatusTipEvent event(tip);
    QApplication::sendEvent(&frame, &event);
}

// The toolbars of one dock area in their order along it.
QStringList row(UiFixture& f, Qt::ToolBarArea area)
{
    // Applies a pending layout first, since the order is worked out from the toolbars' positions.
    f.frame->layout()->activate();
    std::vector<std::pair<int, QString>> bars;
    for (int kind = 0; kind < ToolbarCount; ++kind) {
        QToolBar* bar = f.toolbar(static_cast<ToolbarKind>(kind));
        if (f.frame->toolBarArea(bar) != area)
            continue;
        const bool vertical = area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea;
        // The position comes first in the pair, so sorting orders the bars by y in a side area and
        // by x at the top or bottom. Hidden bars are not left out.
        bars.emplace_back(vertical ? bar->y() : bar->x(), bar->windowTitle());
    }
    std::sort(bars.begin(), bars.end());
    QStringList names;
    for (const auto& bar : bars)
        names << bar.second;
    return names;
}

} // namespace

// QtTest runs the private slots in the order declared here. A slot ending in _data is not a test
// of its own but supplies the rows for the slot whose name it extends. As the class is declared in
// a .cpp file, its generated code comes in through the .moc include at the end.
class MainFrameTest : public QObject {
    Q_OBJECT
private slots:
    void titleAndDescriptionAfterStartUp();
    void statusLineKeepsTheDescriptionUnderPrompts();
    void longDescriptionIsCutAndKeepsTheWindowSize();
    void searchModesDescribeThemselves();
    void menuPromptShowsWhileTheItemIsPointedAt();
    void everyCommandHasItsActionPromptAndShortcut();
    void menusInTheirOrder();
    void eitherOrChoicesAreRadioGroups();
    void toolbarsStartAtTheTopInArrangedOrder();
    void arrangeRightPutsAllInOneColumnModeFirst();
    void arrangeKeepsAHiddenToolbarHidden();
    void toolbarButtonsFollowThePreferences_data();
    void toolbarButtonsFollowThePreferences();
    void freePlayClearsTheMarksAndDeselectAllClearsTheSearch();
    void replacedDataRebuildsItsListsOnTheFirstRecords();
    void exitClosesTheWindowAndTheHelp();
    void noteNamesAreWrittenAsChosenAndKept();
    void programOptions_data();
    void programOptions();
};

void MainFrameTest::titleAndDescriptionAfterStartUp()
{
    UiFixture f;
    // The title and the status line word the instrument differently: "(6 String)" here, "(6
    // Strings)" in Description.
    QCOMPARE(f.frame->windowTitle(), QString("Guitar (6 String) - Koramund"));
    QCOMPARE(f.statusLine().shownText(), Description);
}

void MainFrameTest::statusLineKeepsTheDescriptionUnderPrompts()
{
    StatusLineBar bar;
    // A leading @ marks a description, which is kept and shown without the @. Other text is a
    // prompt that covers the description but does not replace it.
    bar.setText("@Instrument: one");
    QCOMPARE(bar.shownText(), QString("Instrument: one"));
    bar.setText("Scale Mode");
    QCOMPARE(bar.shownText(), QString("Scale Mode"));
    QCOMPARE(bar.permanentText(), QString("Instrument: one"));
    // An @ with nothing after it takes the prompt away and brings back the kept description.
    bar.setText("@");
    QCOMPARE(bar.shownText(), QString("Instrument: one"));
    // A lone "x" is not shown as a prompt; the description stays.
    bar.setText("x");
    QCOMPARE(bar.shownText(), QString("Instrument: one"));
    bar.setText("@Instrument: two");
    QCOMPARE(bar.shownText(), QString("Instrument: two"));
}

void MainFrameTest::longDescriptionIsCutAndKeepsTheWindowSize()
{
    UiFixture f;
    // Narrow enough that the description chosen below cannot fit.
    f.frame->resize(520, 400);
    QCoreApplication::processEvents();
    LeftPane& pane = f.pane();
    // Key and scale are picked in the pane's trees, as a user picks them, so the new description
    // takes the window's own path to the status line.
    pane.keyPage().tree().setCurrentItem(pane.keyPage().tree().findItem(findKeyByName(f.app.keys, "D#")->id));
    pane.scalePage().tree().setCurrentItem(
        pane.scalePage().tree().findItem(findByName(f.app.scales, "Dorian (Mode)")->id));
    f.frame->layout()->activate();
    QCoreApplication::processEvents();

    // A label that asked for the width of its whole text would push the window wider, or raise its
    // minimum width past 520.
    QCOMPARE(f.frame->width(), 520);
    QVERIFY(f.frame->minimumSizeHint().width() < 520);
    auto* label = f.statusLine().findChild<ElidedLabel*>();
    QVERIFY2(label->text().contains("Scale: 'Dorian (Mode)'"), qPrintable(label->text()));
    // U+2026 is the ellipsis that ends a cut text.
    QVERIFY(label->shownText().endsWith(QChar(0x2026)));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->shownText()) <= label->contentsRect().width());
    // The tool tip carries the whole text only while the label is cut; once 1400 pixels give it
    // room, the tip has to be empty again.
    QCOMPARE(label->toolTip(), label->text());
    f.frame->resize(1400, 400);
    QCoreApplication::processEvents();
    QCOMPARE(label->shownText(), label->text());
    QVERIFY(label->toolTip().isEmpty());
}

void MainFrameTest::searchModesDescribeThemselves()
{
    UiFixture f;
    f.run(CmdModeChords);
    f.run(CmdModeScaleSearch);
    const QString guitar = "Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'   ";
    QCOMPARE(f.statusLine().shownText(), guitar + "Scale Search: no notes selected");
    // Pitches count from A, so 3 is C and 0 is A. C is selected first and the text still reads
    // A-C: the names follow the pitch, not the order of selection.
    f.doc.toggleNoteSelected(3);
    f.doc.toggleNoteSelected(0);
    QCOMPARE(f.statusLine().shownText(), guitar + "Scale Search: 'A-C'");
    // The notes selected in Scale Search are not carried over into Chord Search.
    f.run(CmdModeChordSearch);
    QCOMPARE(f.statusLine().shownText(), guitar + "Chord Search: no notes selected");
}

void MainFrameTest::menuPromptShowsWhileTheItemIsPointedAt()
{
    UiFixture f;
    // Sends the action's prompt to the frame, as pointing at the menu item does.
    f.frame->action(CmdModeChords)->showStatusText(f.frame);
    QCOMPARE(f.statusLine().shownText(), QString("Chord Mode"));
    showTip(*f.frame, QString());
    QCOMPARE(f.statusLine().shownText(), Description);
}

void MainFrameTest::everyCommandHasItsActionPromptAndShortcut()
{
    struct Expected {
        int id;
        const char* text;
        const char* prompt;
    };
    // Written out instead of read from allCommands(), so a changed caption or prompt fails here
    // until this table is changed too. An ampersand marks the letter underlined in the menu, and
    // an empty prompt means the command has none.
    const Expected commands[] = {
        {CmdFileSave, "&Save...", "Save the current fretboard"},
        {CmdFilePrint, "&Print...", "Print the current fretboard"},
        {CmdFilePrintPreview, "Print Pre&view", "Print Preview the current fretboard"},
        {CmdFilePrintSetup, "P&rint Setup...", "Change the printer and printing options"},
        {CmdAppExit, "E&xit", "Quit the application"},
        {CmdEditCopy, "C&opy", "Copy fretboard to clipboard"},
        {CmdCustomInstruments, "&Instruments...", "Custom Instrument Tuning Definition"},
        {CmdCustomScales, "&Scales...", "Customise Scale Definition"},
        {CmdCustomChords, "&Chords...", "Custom Chord Definition"},
        {CmdPreferences, "&Preferences...", "Set application preferences"},
        {CmdColours, "Colou&rs...", "Assign display element colours"},
        {CmdBackup, "&Backup configuration", "Performs a backup of the configuration files"},
        {CmdRestore, "R&estore configuration", "Restores the last backup of the configuration files"},
        {CmdDisplaySimple, "&Simple", ""},
        {CmdDisplayGraphical, "&Graphical", ""},
        {CmdFretNumbersOn, "O&n", "Turn on fret numbers"},
        {CmdFretNumbersOff, "O&ff", "Turn off fret numbers"},
        {CmdFretsSimple, "&Simple", "Display simple frets"},
        {CmdFretsGraphical, "&Graphical", "Display graphical frets"},
        {CmdStringsSimple, "&Simple", "Display simple strings"},
        {CmdStringsGraphical, "&Graphical", "Display graphical strings"},
        {CmdInlaysOff, "O&ff", "Turn off inlays"},
        {CmdInlaysType1, "Type &1", "Turn on type 1 inlays"},
        {CmdInlaysType2, "Type &2", "Turn on type 2 inlays"},
        {CmdInlaysType3, "Type &3", "Turn on type 3 inlays"},
        {CmdWoodOff, "O&ff", "Turn off wood display"},
        {CmdWoodType1, "Type &1", "Display wood type 1"},
        {CmdWoodType2, "Type &2", "Display wood type 2"},
        {CmdWoodType3, "Type &3", "Display wood type 3"},
        {CmdNotesMonochrome, "&Monochrome", "Display monochrome notes"},
        {CmdNotesColour, "&Colour", "Display colour notes"},
        {CmdLabelsDegreeNames, "Degree Names", "Display degree name labels"},
        {CmdLabelsNoteNames, "Note Names", "Display note name labels"},
        {CmdPositionsBehindFrets, "&Behind Frets", "Places the notes behind the frets"},
        {CmdPositionsOverFrets, "&Over Frets", "Places the notes over the frets"},
        {CmdRightHanded, "&Right Handed", "Display fretboard as right handed"},
        {CmdLeftHanded, "&Left Handed", "Display fretboard as left handed"},
        {CmdModeScales, "&Scales", "Scale Mode"},
        {CmdModeChords, "&Chords", "Chord Mode"},
        {CmdModeScaleSearch, "Sca&le Search", "Scale Search Mode"},
        {CmdModeChordSearch, "Cho&rd Search", "Chord Search Mode"},
        {CmdPerformSearch, "&Perform search", "Perform Search"},
        {CmdFingeringPanel, "&Voicings and Positions", "Lists the chord's voicings or the scale's positions"},
        {CmdPreviousPosition, "Pre&vious Position", "Shows the scale's position below"},
        {CmdNextPosition, "Ne&xt Position", "Shows the scale's position above"},
        {CmdPlayStop, "&Stop", "Stops all sound"},
        {CmdPlayTuning, "&Tuning", "Play Tuning"},
        {CmdPlayAscending, "&Ascending", "Play Ascending"},
        {CmdPlayDescending, "&Descending", "Play Descending"},
        {CmdPlayPluck, "&Pluck", "Pluck Chord"},
        {CmdFreePlay, "&Free play", "Toggle free play mode"},
        {CmdDeselectAll, "Deselect all", "Deselect all"},
        {CmdToolsMode, "&Mode", "Show / Hide the mode toolbar"},
        {CmdToolsPlay, "&Play", "Show / Hide the play toolbar"},
        {CmdToolsCustom, "&Custom", "Show / Hide the customise toolbar"},
        {CmdToolsMiscellaneous, "M&iscellaneous", "Show / Hide the miscellaneous toolbar"},
        {CmdArrangeTop, "&Top", "Arrange the toolbars at the top"},
        {CmdArrangeBottom, "&Bottom", "Arrange the toolbars at the bottom"},
        {CmdArrangeLeft, "&Left", ""},
        {CmdArrangeRight, "&Right", ""},
        {CmdHelpContents, "&Help Contents", "Display help contents"},
        {CmdWhatsNew, "What's &New", "Displays new features in this version"},
        {CmdAbout, "&About Koramund...", ""},
        {CmdWebResources, "&Web Resources...", "WWW Guitar Resources"},
        {CmdZoomIn, "Zoom &In", "Show the fretboard larger"},
        {CmdZoomOut, "Zoom &Out", "Show the fretboard smaller"},
        {CmdActualSize, "&Actual Size", "Show the fretboard at its own size"},
        {CmdFitToWindow, "&Fit to Window", "Show the whole fretboard as large as the window allows"},
        {CmdFrets12, "&12", "Display 12 frets"},
        {CmdFrets15, "1&5", "Display 15 frets"},
        {CmdFrets17, "1&7", "Display 17 frets"},
        {CmdFrets19, "1&9", "Display 19 frets"},
        {CmdFrets21, "2&1", "Display 21 frets"},
        {CmdFrets22, "2&2", "Display 22 frets"},
        {CmdFrets24, "2&4", "Display 24 frets"},
        {CmdNamesEnglish, "&English", "Write note names as English letters"},
        {CmdNamesGerman, "&German", "Write note names as German ones (H, B, Cis, Es)"},
        {CmdNamesSolfege, "S&olfege", "Write note names as Do Re Mi Fa Sol La Si"},
        {CmdMusicSymbols, "Music &Symbols", "Write sharps and flats as the music symbols"},
        {CmdCapoNone, "&None", "Display no capo"},
        {CmdCapoNone + 1, "Fret &1", "Display a capo at fret 1"},
        {CmdCapoNone + 2, "Fret &2", "Display a capo at fret 2"},
        {CmdCapoNone + 3, "Fret &3", "Display a capo at fret 3"},
        {CmdCapoNone + 4, "Fret &4", "Display a capo at fret 4"},
        {CmdCapoNone + 5, "Fret &5", "Display a capo at fret 5"},
        {CmdCapoNone + 6, "Fret &6", "Display a capo at fret 6"},
        {CmdCapoNone + 7, "Fret &7", "Display a capo at fret 7"},
        {CmdCapoNone + 8, "Fret &8", "Display a capo at fret 8"},
        {CmdCapoNone + 9, "Fret &9", "Display a capo at fret 9"},
        {CmdCapoNone + 10, "Fret 1&0", "Display a capo at fret 10"},
        {CmdCapoNone + 11, "Fret 11", "Display a capo at fret 11"},
    };
    // Each row has a number of its own, and the table above names every row.
    std::set<int> ids;
    // insert() reports false for a number already in the set, so the first repeated one fails and
    // the message names its caption.
    for (const CommandRow* row : allCommands())
        QVERIFY2(ids.insert(row->id).second, row->text);
    // Equal counts make a newly added command fail here until it has a row in the table.
    QCOMPARE(ids.size(), std::size(commands));

    UiFixture f;
    // A command missing from this map must have no shortcut: the loop below then expects an empty
    // key sequence. A new shortcut therefore needs an entry here.
    const std::map<int, const char*> keys = {
        {CmdModeScales, "Ctrl+1"}, {CmdModeChords, "Ctrl+2"}, {CmdModeScaleSearch, "Ctrl+3"},
        {CmdModeChordSearch, "Ctrl+4"}, {CmdFilePrint, "Ctrl+P"}, {CmdFileSave, "Ctrl+S"},
        {CmdAppExit, "Ctrl+Q"}, {CmdEditCopy, "Ctrl+C"},
        {CmdPlayStop, "End"}, {CmdHelpContents, "F1"}, {CmdFingeringPanel, "F7"},
        {CmdPreviousPosition, "Alt+Left"}, {CmdNextPosition, "Alt+Right"}, {CmdZoomIn, "Ctrl++"}, {CmdZoomOut, "Ctrl+-"},
        {CmdActualSize, "Ctrl+0"}};
    for (const Expected& command : commands) {
        QAction* action = f.frame->action(command.id);
        QVERIFY2(action, command.text);
        QCOMPARE(action->text(), QString(command.text));
        QCOMPARE(action->statusTip(), QString(command.prompt));
        // Without a prompt Qt derives the tool tip from the caption, so those rows are passed
        // over. Custom Scales has a tip worded differently from its prompt and is checked after
        // the loop.
        if (*command.prompt && command.id != CmdCustomScales)
            QCOMPARE(action->toolTip(), QString(command.prompt));
        const auto key = keys.find(command.id);
        QCOMPARE(action->shortcut(), QKeySequence(key == keys.end() ? "" : key->second));
    }
    // Ctrl+= is Ctrl++ without the shift key.
    QCOMPARE(f.frame->action(CmdZoomIn)->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}));
    QCOMPARE(f.frame->action(CmdCustomScales)->toolTip(), QString("Customise Scales Definition"));

    // Real key presses show that the shortcuts reach their commands, which comparing key sequences
    // does not.
    QTest::keyClick(f.frame, Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(f.doc.mode(), int(ModeChordSearch));
    // Emptied first, so that an image found afterwards must come from this Ctrl+C.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(f.frame, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!QGuiApplication::clipboard()->image().isNull());
    // Has to come last, because it closes the window the other keys are sent to.
    QTest::keyClick(f.frame, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!f.frame->isVisible());
}

void MainFrameTest::menusInTheirOrder()
{
    UiFixture f;
    QStringList titles;
    for (QAction* menu : f.frame->menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Display", "&Mode", "&Play", "&Tools", "&Help"}));
    // Each menu's items, "|" for a separator, a sub-menu as its title with
    // its items in brackets.
    const QStringList expected[] = {
        {"&Save...", "|", "&Print...", "Print Pre&view", "P&rint Setup...", "|", "E&xit"},
        {"C&opy", "|", "&Instruments...", "&Scales...", "&Chords...", "|", "&Preferences...",
         "Colou&rs...", "|", "&Backup configuration", "R&estore configuration"},
        {"&Simple", "&Graphical", "|", "Fret &Numbers(O&n, O&ff)", "&Frets(&Simple, &Graphical)",
         "S&trings(&Simple, &Graphical)", "&Inlays(O&ff, Type &1, Type &2, Type &3)",
         "&Wood(O&ff, Type &1, Type &2, Type &3)", "|", "N&otes(&Monochrome, &Colour)",
         "Note &Labels(Degree Names, Note Names)", "Note &Positions(&Behind Frets, &Over Frets)", "|",
         "O&rientation(&Right Handed, &Left Handed)", "|",
         "Frets S&hown(&12, 1&5, 1&7, 1&9, 2&1, 2&2, 2&4)",
         "&Capo(&None, Fret &1, Fret &2, Fret &3, Fret &4, Fret &5, Fret &6, Fret &7, Fret &8, Fret &9, "
         "Fret 1&0, Fret 11)",
         "|", "&Zoom(Zoom &In, Zoom &Out, &Actual Size, &Fit to Window)", "|",
         "Note N&ames(&English, &German, S&olfege, Music &Symbols)"},
        {"&Scales", "&Chords", "|", "Sca&le Search", "Cho&rd Search", "|", "&Perform search", "|",
         "&Voicings and Positions", "Pre&vious Position", "Ne&xt Position"},
        {"&Stop", "|", "&Tuning", "|", "&Ascending", "&Descending", "&Pluck", "|", "&Free play"},
        {"&Mode", "&Play", "&Custom", "M&iscellaneous", "|", "&Arrange(&Top, &Bottom, &Left, &Right)"},
        {"&Help Contents", "What's &New", "|", "&About Koramund...", "&Web Resources..."},
    };
    // The rows of expected stand in the order of the titles just checked, so m picks the same menu
    // in both.
    for (int m = 0; m < int(std::size(expected)); ++m) {
        QStringList items;
        for (QAction* a : f.frame->menuBar()->actions().at(m)->menu()->actions()) {
            if (a->isSeparator()) {
                items << "|";
            } else if (QMenu* sub = a->menu()) {
                // Sub-menus are followed one level down, with their items joined as in "Fret
                // &Numbers(O&n, O&ff)".
                QStringList subItems;
                for (QAction* s : sub->actions())
                    subItems << s->text();
                items << a->text() + "(" + subItems.join(", ") + ")";
            } else {
                items << a->text();
            }
        }
        QCOMPARE(items, expected[m]);
    }
}

void MainFrameTest::eitherOrChoicesAreRadioGroups()
{
    UiFixture f;
    // Indexes 2 and 3 are Display and Mode in the order that menusInTheirOrder checks; a menu
    // inserted before them shifts both.
    QMenu* display = f.frame->menuBar()->actions().at(2)->menu();
    QMenu* mode = f.frame->menuBar()->actions().at(3)->menu();
    // The items of each either/or choice, as the menus show them.
    QList<QList<QAction*>> choices{{display->actions().at(0), display->actions().at(1)}};
    for (QAction* item : display->actions()) {
        // The Zoom items are commands and a check, not a choice; Music
        // Symbols is a check beside the names' choice.
        if (item->menu() && item->text() == "Note N&ames") {
            // The last item belongs to no group, so it can be switched beside whichever of the
            // first three names is chosen.
            QCOMPARE(item->menu()->actions().back()->actionGroup(), nullptr);
            choices << item->menu()->actions().mid(0, 3);
        } else if (item->menu() && item->text() != "&Zoom") {
            choices << item->menu()->actions();
        }
    }
    QList<QAction*> modes;
    // The Mode menu also holds commands such as Perform search; being checkable tells the four
    // modes from them.
    for (QAction* item : mode->actions()) {
        if (item->isCheckable())
            modes << item;
    }
    QCOMPARE(modes.size(), 4);
    choices << modes;
    // One pair at the top of Display, eleven whole sub-menus from Fret Numbers to Capo, the note
    // names and the modes: 1 + 11 + 1 + 1 = 14.
    QCOMPARE(choices.size(), 14);
    for (const QList<QAction*>& choice : choices) {
        QActionGroup* group = choice.front()->actionGroup();
        QVERIFY2(group && group->isExclusive(), qPrintable(choice.front()->text()));
        // Compared as whole lists, so a group with a stray item, a missing one or another order
        // fails.
        QCOMPARE(group->actions(), choice);
        for (QAction* item : choice)
            QVERIFY2(!item->isIconVisibleInMenu(), qPrintable(item->text()));
    }
    // The icon is only kept out of the menu; the action still has it for the toolbar button.
    QVERIFY(!f.frame->action(CmdModeScales)->icon().isNull());

    // Choosing one marks it alone, a second choice of it changes nothing.
    for (QAction* item : {display->actions().at(1), display->actions().at(0), display->actions().at(0)}) {
        item->trigger();
        QVERIFY(item->isChecked());
        // Looks at the other item of the pair: index 1 when the item is the one at 0, and index 0
        // otherwise.
        QVERIFY(!display->actions().at(item == display->actions().at(0) ? 1 : 0)->isChecked());
    }
    // The third checkable item of the Mode menu is Scale Search.
    modes.at(2)->trigger();
    QCOMPARE(f.doc.mode(), int(ModeScaleSearch));
    QCOMPARE(modes.at(2)->actionGroup()->checkedAction(), modes.at(2));
    // The Play and Tools menus' checks stay independent.
    QVERIFY(!f.frame->action(CmdFreePlay)->actionGroup());
}

void MainFrameTest::toolbarsStartAtTheTopInArrangedOrder()
{
    UiFixture f;
    QCOMPARE(row(f, Qt::TopToolBarArea), (QStringList{"Mode", "Customise", "Play", "Miscellaneous"}));
    // Buttons are told apart by their tool tips, in toolbar order, with "|" for a separator.
    const std::pair<ToolbarKind, QStringList> buttons[] = {
        {ToolbarMiscellaneous,
         {"Perform Search", "Toggle free play mode", "Deselect all", "|", "WWW Guitar Resources",
          "Display help contents"}},
        {ToolbarMode, {"Scale Mode", "Chord Mode", "|", "Scale Search Mode", "Chord Search Mode"}},
        {ToolbarPlay,
         {"Play Descending", "Play Ascending", "Pluck Chord", "|", "Play Tuning", "|",
          "Stops all sound", "|", "The fret the capo clamps: the open strings sound at it"}},
        {ToolbarCustomise,
         {"Custom Instrument Tuning Definition", "Customise Scales Definition",
          "Custom Chord Definition", "|", "Set application preferences",
          "Assign display element colours"}},
    };
    for (const auto& [kind, expected] : buttons) {
        QStringList tips;
        for (QAction* a : f.toolbar(kind)->actions()) {
            // The capo's spin box tells its own tip.
            QWidget* widget = f.toolbar(kind)->widgetForAction(a);
            // The separator is asked about first in the next line, because its widget is no
            // QToolButton either and would be read as the spin box.
            const bool button = !widget || qobject_cast<QToolButton*>(widget);
            tips << (a->isSeparator() ? "|" : button ? a->toolTip() : widget->toolTip());
        }
        QCOMPARE(tips, expected);
    }
}

void MainFrameTest::arrangeRightPutsAllInOneColumnModeFirst()
{
    UiFixture f;
    f.run(CmdArrangeRight);
    QCoreApplication::processEvents();
    QCOMPARE(row(f, Qt::RightToolBarArea), (QStringList{"Mode", "Customise", "Play", "Miscellaneous"}));
    // The bars must have moved, with none left behind at the top.
    QVERIFY(row(f, Qt::TopToolBarArea).isEmpty());
    // Arranges again from the right-hand column, so the order must also survive a move that does
    // not start from the opening layout.
    f.run(CmdArrangeBottom);
    QCOMPARE(row(f, Qt::BottomToolBarArea), (QStringList{"Mode", "Customise", "Play", "Miscellaneous"}));
}

void MainFrameTest::arrangeKeepsAHiddenToolbarHidden()
{
    UiFixture f;
    // The toolbars start shown, so this one run hides Customise.
    f.run(CmdToolsCustom);
    f.run(CmdArrangeLeft);
    // isHidden() tells whether the bar itself was hidden, whatever the state of its window.
    QVERIFY(f.toolbar(ToolbarCustomise)->isHidden());
    QVERIFY(!f.toolbar(ToolbarPlay)->isHidden());
    QCOMPARE(f.frame->toolBarArea(f.toolbar(ToolbarPlay)), Qt::LeftToolBarArea);
}

void MainFrameTest::toolbarButtonsFollowThePreferences_data()
{
    QTest::addColumn<int>("large");
    QTest::addColumn<int>("flat");
    QTest::addColumn<int>("iconSize");
    // Both preferences change together, so two rows cover each value of each; the icon size
    // depends on the first alone.
    QTest::newRow("large, flat") << 1 << 1 << 24;
    QTest::newRow("small, raised") << 0 << 0 << 18;
}

void MainFrameTest::toolbarButtonsFollowThePreferences()
{
    QFETCH(int, large);
    QFETCH(int, flat);
    QFETCH(int, iconSize);
    UiFixture f;
    // The values are written straight into the preferences, which rebuilds nothing by itself;
    // rebuildToolbars() below has to pick them up.
    f.app.preferences.values.largeToolbarButtons = large;
    f.app.preferences.values.flatToolbarButtons = flat;
    // Hidden beforehand to show that a rebuild brings all the toolbars back, in the order they
    // start in.
    f.toolbar(ToolbarPlay)->hide();
    f.frame->rebuildToolbars();

    QCOMPARE(row(f, Qt::TopToolBarArea), (QStringList{"Mode", "Customise", "Play", "Miscellaneous"}));
    for (int kind = 0; kind < ToolbarCount; ++kind) {
        QToolBar* bar = f.toolbar(static_cast<ToolbarKind>(kind));
        QVERIFY(!bar->isHidden());
        QCOMPARE(bar->iconSize(), QSize(iconSize, iconSize));
        for (QAction* a : bar->actions()) {
            if (a->isSeparator())
                continue;
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
            // The one widget allowed that is not a button is a spin box, the capo's on the Play
            // toolbar.
            if (!button) {
                QVERIFY(qobject_cast<QSpinBox*>(bar->widgetForAction(a)));
                continue;
            }
            // A button is its icon plus 7 pixels each way: 24 + 7 = 31 for large ones and 18 + 7 =
            // 25 for small.
            QCOMPARE(button->size(), QSize(iconSize + 7, iconSize + 7));
            QCOMPARE(button->autoRaise(), flat == 1);
            QVERIFY(!a->icon().isNull());
            // Drawn at the button's size and twice it, as rendered when built.
            const QList<QSize> sizes = a->icon().availableSizes();
            // Both sizes must be in the icon, 24 and 48 or 18 and 36, so that a screen of twice
            // the density need not magnify the smaller one.
            QVERIFY(sizes.contains(QSize(iconSize, iconSize)));
            QVERIFY(sizes.contains(QSize(2 * iconSize, 2 * iconSize)));
        }
    }
}

void MainFrameTest::freePlayClearsTheMarksAndDeselectAllClearsTheSearch()
{
    UiFixture f;
    // Something has to be marked first, or the count of 0 after the command would prove nothing.
    f.doc.markCell(0, 0);
    f.run(CmdFreePlay);
    QVERIFY(f.doc.freePlay());
    QCOMPARE(f.doc.countMarked(), 0);
    QVERIFY(!f.enabled(CmdPlayTuning));
    // The same command switches free play off again.
    f.run(CmdFreePlay);
    QVERIFY(!f.doc.freePlay());

    f.run(CmdModeScaleSearch);
    f.doc.toggleNoteSelected(2);
    // Deselect all is enabled while there is a selection to clear and must be disabled again once
    // it has run.
    QVERIFY(f.enabled(CmdDeselectAll));
    f.run(CmdDeselectAll);
    QCOMPARE(f.doc.countMarked(), 0);
    QVERIFY(!f.enabled(CmdDeselectAll));
}

void MainFrameTest::replacedDataRebuildsItsListsOnTheFirstRecords()
{
    UiFixture f;
    // The last records are made current so that the removals below take away the very chord and
    // scale in use.
    f.doc.chooseChord(f.app.chords.records().back());
    f.doc.chooseScale(f.app.scales.records().back());
    f.doc.chooseKey(f.app.keys.records().back());
    f.app.chords.remove(f.app.chords.records().back().id);
    f.app.scales.remove(f.app.scales.records().back().id);
    // The document must let go of the removed records and go to the first ones. No key was
    // removed, yet KeyList in the mask sends the key back to the first as well.
    f.doc.replaceData(DocumentChange::ChordList | DocumentChange::ScaleList | DocumentChange::KeyList);
    QCOMPARE(f.doc.currentChord(), f.app.chords.first());
    QCOMPARE(f.doc.currentScale(), f.app.scales.first());
    QCOMPARE(f.doc.currentKey(), f.app.keys.first());
    // The lists were built again from the data as it is now.
    QCOMPARE(f.pane().scalePage().tree().topLevelItem(0)->childCount(), f.app.scales.size());
    // Finding the first chord by its id shows that the chord tree was filled again too.
    QVERIFY(f.pane().chordPage().tree().findItem(f.app.chords.first()->id));
}

void MainFrameTest::noteNamesAreWrittenAsChosenAndKept()
{
    // The folder outlives both fixtures. The first one ends with its block, and the second then
    // starts from the settings it left there.
    TempDir base;
    {
        UiFixture f(base.path());
        QVERIFY(f.checked(CmdNamesEnglish));
        // Bb tells the conventions apart: German writes it B, the letter that means a semitone
        // higher in English.
        f.doc.chooseKey(*findKeyByName(f.app.keys, "Bb"));
        f.run(CmdNamesGerman);
        QVERIFY(f.checked(CmdNamesGerman));
        QVERIFY(!f.checked(CmdNamesEnglish));
        QVERIFY(f.statusLine().permanentText().contains("Key: 'B (B-C-D-Es-F-G-A)'"));
        QTreeWidgetItem* keys = f.pane().keyPage().tree().topLevelItem(0);
        // A row lists the spellings of one pitch: A#, Bb and C double flat become Ais, B and
        // Ceses.
        QCOMPARE(keys->child(1)->text(0), QString("Ais / B / Ceses"));
        f.paint();
        // A set drops the repeats along the neck and leaves the seven names of B flat major.
        std::set<std::string> tips;
        for (const NoteRegion& region : f.view().regions().regions())
            tips.insert(region.tipText);
        QCOMPARE(tips, (std::set<std::string>{"B", "C", "D", "Es", "F", "G", "A"}));
        // Music Symbols works together with the chosen names: with Solfege after it, Bb is written
        // as Si and a flat sign.
        f.run(CmdMusicSymbols);
        QVERIFY(f.checked(CmdMusicSymbols));
        f.run(CmdNamesSolfege);
        QVERIFY(f.statusLine().permanentText().contains(QString::fromUtf8("Key: 'Si\u266D (Si\u266D-Do-Re-Mi\u266D")));
    }
    {
        UiFixture again(base.path());
        QVERIFY(again.checked(CmdNamesSolfege));
        QVERIFY(again.checked(CmdMusicSymbols));
        // The convention and the symbols flag are both kept, so a new window opens with the pair.
        QCOMPARE(again.doc.naming(), (NoteNaming{NameConvention::Solfege, true}));
    }
    // A stored name that matches no convention must fall back to English and not stop the window
    // from opening.
    settingsIn(base.path()).store().setValue("Display/NoteNames", "klingon");
    QCOMPARE(UiFixture(base.path()).doc.naming().convention, NameConvention::English);
}

void MainFrameTest::exitClosesTheWindowAndTheHelp()
{
    UiFixture f;
    f.run(CmdHelpContents);
    // The help window deletes itself when it closes.
    QPointer<QWidget> help;
    // Other top-level widgets may exist, so the help window is recognised by its title.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == "Koramund Help")
            help = window;
    }
    QVERIFY(help);
    // The program's event loop ends by itself, or is ended as failed.
    QTimer::singleShot(0, f.frame, [&f] { f.run(CmdAppExit); });
    // If closing the frame left the loop running, for example because the help window stayed open,
    // this timer would end it after 5 seconds with code 1, and the comparison with 0 would fail
    // instead of the test hanging.
    QTimer failed;
    failed.setSingleShot(true);
    connect(&failed, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    failed.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!f.frame->isVisible());
    // A help window that has deleted itself and one that is merely closed both pass.
    QVERIFY(!help || !help->isVisible());
}

void MainFrameTest::programOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("accepted");
    // Holds the folder for an accepted row and the error text for a refused one; the accepted
    // column tells which.
    QTest::addColumn<QString>("baseOrError");
    QTest::newRow("none") << QStringList{} << true << "";
    QTest::newRow("base dir") << QStringList{"--base-dir", "/tmp/k"} << true << "/tmp/k";
    QTest::newRow("base dir with =") << QStringList{"--base-dir=/tmp/j"} << true << "/tmp/j";
    QTest::newRow("missing value") << QStringList{"--base-dir"} << false << "missing value for --base-dir";
    // An empty value after = is refused with the same message as no value at all.
    QTest::newRow("empty value with =") << QStringList{"--base-dir="} << false << "missing value for --base-dir";
    // Uses both ways of writing the option, so the repeat must be noticed across them.
    QTest::newRow("given twice") << QStringList{"--base-dir", "/tmp/a", "--base-dir=/tmp/b"} << false
                                 << "--base-dir given twice";
    QTest::newRow("unknown option") << QStringList{"--fast"} << false << "unknown option: --fast";
    QTest::newRow("stray word") << QStringList{"song.dat"} << false << "unexpected argument: song.dat";
}

void MainFrameTest::programOptions()
{
    QFETCH(QStringList, args);
    QFETCH(bool, accepted);
    QFETCH(QString, baseOrError);
    std::vector<std::string> list;
    for (const QString& a : args)
        list.push_back(a.toStdString());
    std::string error;
    const std::optional<ProgramOptions> options = parseProgramOptions(list, error);
    // Checked before the result is read, since an empty optional has no baseDir.
    QCOMPARE(options.has_value(), accepted);
    // value_or turns an option that was not given into an empty text, which is what the "none" row
    // expects.
    if (accepted)
        QCOMPARE(QString::fromStdString(options->baseDir.value_or("")), baseOrError);
    else
        QCOMPARE(QString::fromStdString(error), baseOrError);
}

KORAMUND_UI_TEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
