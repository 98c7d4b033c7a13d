// The control pane: choosing instruments, tunings, keys, scales and chords,
// the key menu, the chord groups, list colours and the lists enabled by mode.
#include "UiFixture.h"

#include "commands/CommandId.h"
#include "render/PaintSurface.h"
#include "support/NamedRecords.h"
#include "ui/frame/CustomiseLink.h"
#include "ui/pane/ChordPage.h"
#include "ui/pane/ControlSheet.h"
#include "ui/pane/InstrumentPage.h"
#include "ui/pane/KeyMenu.h"
#include "ui/pane/KeyPage.h"
#include "ui/pane/LeftPane.h"
#include "ui/pane/ScalePage.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QSplitter>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace {

template <typename Record>
QTreeWidgetItem* itemOf(PaneTree& tree, const Record& record)
{
    // Stops the whole test program when the record has no item. Callers pass the result straight
    // to setCurrentItem(), where a null pointer would quietly clear the current item instead of
    // choosing one.
    QTreeWidgetItem* item = tree.findItem(record.id);
    if (!item)
        qFatal("no list item for the record");
    return item;
}

// Looks through everything the port has recorded since it was last cleared, so a test that has
// already caused a stop must clear the port before it checks for another. 0xFF is the MIDI status
// byte of System Reset.
bool hasReset(const RecordingPort& port)
{
    for (const TimedMessage& m : port.messages()) {
        if (m.message.status == 0xFF)
            return true;
    }
    return false;
}

// The colour the item's text is drawn in: its own, else its tree's text
// colour for the tree's state.
QColor drawnColour(const PaneTree& tree, const QTreeWidgetItem* item)
{
    const QVariant own = item->data(0, Qt::ForegroundRole);
    if (own.isValid())
        return own.value<QBrush>().color();
    // The Active group is asked for even when the window has no focus, so the answer does not
    // change with the window that happens to be in front.
    return tree.palette().color(tree.isEnabled() ? QPalette::Active : QPalette::Disabled,
                                QPalette::Text);
}

// Every item of the four lists in the colour the document's state asks
// for: the disabled colour in a disabled list, else the current colour for
// the current instrument, tuning, key, scale and chord and the normal one
// for the rest. Returns the first item that differs, or an empty text.
QString wrongColour(UiFixture& f)
{
    // Ids of all five kinds go into one list, because the instrument tree holds instruments and
    // tunings together and the same search then serves all four trees.
    const std::vector<RecordId> current = {
        idOf(f.doc.currentInstrument()), idOf(f.doc.currentTuning()), idOf(f.doc.currentKey()),
        idOf(f.doc.currentScale()), idOf(f.doc.currentChord())};
    const ColourTable& colours = f.app.colours;
    LeftPane& pane = f.pane();
    for (PaneTree* tree : {&pane.instrumentPage().tree(), &pane.keyPage().tree(),
                           &pane.scalePage().tree(), &pane.chordPage().tree()}) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const RecordId record = PaneTree::recordOf(*it);
            // Headings such as "Instruments" belong to no record. Testing the id first keeps them
            // from counting as current when the document has no current record of some kind.
            const bool isCurrent =
                record && std::find(current.begin(), current.end(), record) != current.end();
            // The disabled state is tested first, so it wins over being current: in chords mode
            // the current scale is expected in the disabled colour too.
            const ColourTable::Entry expected = !tree->isListEnabled() ? ColourTable::ControlDisabledText
                                                : isCurrent            ? ColourTable::ControlCurrentText
                                                                       : ColourTable::ControlNormalText;
            if (drawnColour(*tree, *it) != toQColor(colours.colour(expected)))
                return (*it)->text(0);
        }
        // The highlight is only ever on a current item.
        const RecordId highlighted = PaneTree::recordOf(tree->currentItem());
        // A tree with no current item passes; only a highlight that sits on something other than a
        // current record is reported.
        if (tree->currentItem() && std::find(current.begin(), current.end(), highlighted) == current.end())
            return "highlight on " + tree->currentItem()->text(0);
    }
    return {};
}

void clickItem(PaneTree& tree, QTreeWidgetItem* item)
{
    // The click position is in viewport coordinates, so an item scrolled out of sight would be
    // missed. The tree's page must also be the one shown, which callers see to by switching the
    // sheet first. The event goes to the viewport because that is where item views receive the
    // mouse.
    tree.scrollToItem(item);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
}

// Opens the device, so that a stop is seen as System Reset.
void openDevice(UiFixture& f)
{
    f.chooseDevice();
    QVERIFY(f.midi.openDevice());
}

} // namespace

// The tests act at one end and look at the other: they click or set an item in a tree, or run the
// key menu, and read the document, or they change the document and read the trees. Records are
// compared by address, since the document points into the application's own lists. Where sound
// matters, the device is opened first and the recording port shows whether a System Reset was
// sent.
class ControlPaneTest : public QObject {
    Q_OBJECT
private slots:
    void listsStartWithTheFirstRecords();
    void firstInstrumentWithoutTuningsTakesNoOtherInstrumentsTuning();
    void tuningOfAnotherInstrumentSwitchesTheInstrumentAndKeepsSounding();
    void choosingAnInstrumentStopsThePlayerAndTakesItsFirstTuning();
    void choosingAKeyRespellsAndClearsTheMarks();
    void keyMenuWrapsAroundTheRing_data();
    void keyMenuWrapsAroundTheRing();
    void keyMenuNamesEachKeyAsTheBoardWouldSpellIt_data();
    void keyMenuNamesEachKeyAsTheBoardWouldSpellIt();
    void chordsAreGroupedByNoteCount();
    void listsAreEnabledByMode_data();
    void listsAreEnabledByMode();
    void currentItemsAreDrawnInTheCurrentColour();
    void coloursFollowChoicesModesAndReplacedData();
    void onlyTheLeftButtonChooses_data();
    void onlyTheLeftButtonChooses();
    void firstStartShowsEveryNameInFull();
    void narrowPaneWrapsTheTabsIntoRows();
};

void ControlPaneTest::listsStartWithTheFirstRecords()
{
    UiFixture f;
    QCOMPARE(f.doc.currentInstrument(), f.app.instruments.first());
    // The same address, not just an equal tuning: the document refers to the record inside the
    // instrument and keeps no copy.
    QCOMPARE(f.doc.currentTuning(), &f.app.instruments.first()->tunings.front());
    QCOMPARE(f.doc.currentKey(), f.app.keys.first());
    QCOMPARE(f.doc.currentScale(), f.app.scales.first());
    QCOMPARE(f.doc.currentChord(), f.app.chords.first());
    PaneTree& instruments = f.pane().instrumentPage().tree();
    // The tree has three levels: one heading, the instruments below it and each instrument's
    // tunings below that.
    QCOMPARE(instruments.topLevelItem(0)->text(0), QString("Instruments"));
    QCOMPARE(instruments.topLevelItem(0)->child(0)->text(0), QString("Guitar (6 String)"));
    QCOMPARE(instruments.topLevelItem(0)->child(0)->child(0)->text(0),
             QString("Standard (E-A-D-G-B-E)"));
    // Other tests rely on this page order: 0 is instruments, 2 scales and 3 chords.
    QCOMPARE(f.pane().sheet().count(), 4);
    QCOMPARE(f.pane().sheet().tabText(3), QString("Chords"));
}

void ControlPaneTest::firstInstrumentWithoutTuningsTakesNoOtherInstrumentsTuning()
{
    UiFixture f;
    InstrumentDef& first = toEdit(f.app.instruments, *f.app.instruments.first());
    // The vector and the separate count describe the same tunings, so both have to be emptied to
    // keep the record consistent. The document's current tuning points into this vector and must
    // not be used again until the data is replaced.
    first.tunings.clear();
    first.tuningCount = 0;

    // The edit went around the document, which only now learns of it and chooses its current
    // records again.
    f.doc.replaceData(DocumentChange::InstrumentList);

    // Another instrument's tuning would draw and play this instrument's
    // strings from a tuning with fewer (or other) strings.
    QCOMPARE(f.doc.currentInstrument(), &first);
    QCOMPARE(f.doc.currentTuning(), static_cast<const TuningDef*>(nullptr));
}

void ControlPaneTest::tuningOfAnotherInstrumentSwitchesTheInstrumentAndKeepsSounding()
{
    UiFixture f;
    openDevice(f);
    f.doc.markCell(0, 3);
    const InstrumentDef& other = *std::next(f.app.instruments.records().begin());
    const TuningDef& tuning = other.tunings.front();

    // Only the tuning is chosen; its instrument has to follow from it without being chosen first.
    f.pane().instrumentPage().tree().setCurrentItem(
        itemOf(f.pane().instrumentPage().tree(), tuning));

    QCOMPARE(f.doc.currentInstrument(), &other);
    QCOMPARE(f.doc.currentTuning(), &tuning);
    // The mark belonged to the previous instrument's board and must not turn up on the new one.
    QCOMPARE(f.doc.selectionGrid()[0][3], 0);
    QCOMPARE(f.frame->windowTitle(), QString::fromStdString(f.doc.title()) + " - Koramund");
    QVERIFY(f.frame->windowTitle().startsWith(QString::fromStdString(other.name)));
    // This check means something only because the device is open: with it closed no reset would be
    // recorded in any case. Choosing the instrument itself, in the next test, does send one.
    QVERIFY(!hasReset(f.port));
}

void ControlPaneTest::choosingAnInstrumentStopsThePlayerAndTakesItsFirstTuning()
{
    UiFixture f;
    openDevice(f);
    const InstrumentDef& other = *std::next(f.app.instruments.records().begin());
    PaneTree& tree = f.pane().instrumentPage().tree();

    tree.setCurrentItem(itemOf(tree, other));

    QCOMPARE(f.doc.currentInstrument(), &other);
    QCOMPARE(f.doc.currentTuning(), &other.tunings.front());
    QVERIFY(hasReset(f.port));

    // Choosing it again changes nothing and stops nothing.
    f.port.clear();
    // Making the current item current again sends no signal. The tree is set to no item first, so
    // that the second call really reaches the pane with the instrument already in use.
    tree.setCurrentItem(nullptr);
    tree.setCurrentItem(itemOf(tree, other));
    QVERIFY(!hasReset(f.port));
}

void ControlPaneTest::choosingAKeyRespellsAndClearsTheMarks()
{
    UiFixture f;
    // A mark made under the old key, which must be gone after the new one is chosen.
    f.doc.markCell(1, 1);
    const KeyDef& c = *findKeyByName(f.app.keys, "C");
    PaneTree& keys = f.pane().keyPage().tree();

    keys.setCurrentItem(itemOf(keys, c));

    QCOMPARE(f.doc.currentKey(), &c);
    QCOMPARE(f.doc.selectionGrid()[1][1], 0);
    // The status line writes out the notes as well, so this also shows that they were spelled for
    // the new key: with the first scale, C gives C-D-E-F-G-A-B.
    QVERIFY(f.statusLine().permanentText().contains("Key: 'C (C-D-E-F-G-A-B)'"));
}

void ControlPaneTest::keyMenuWrapsAroundTheRing_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("to");
    // "to" is the name by which the key record is found, "written" the spelling in the status
    // line. They can differ: the key found as G# is written Ab.
    QTest::addColumn<QString>("written");
    QTest::newRow("prev of A") << "A" << KeyMenu::PrevKeyCommand << "G#" << "Ab";
    QTest::newRow("next of G#") << "G#" << KeyMenu::NextKeyCommand << "A" << "A";
    QTest::newRow("next of C") << "C" << KeyMenu::NextKeyCommand << "C#" << "Db";
    // The twelve key commands follow the ring from A, so A is offset 0, C is 3 and F is 8.
    QTest::newRow("chosen F") << "A" << KeyMenu::FirstKeyCommand + 8 << "F" << "F";
}

void ControlPaneTest::keyMenuWrapsAroundTheRing()
{
    QFETCH(QString, from);
    QFETCH(int, command);
    QFETCH(QString, to);
    QFETCH(QString, written);
    UiFixture f;
    f.doc.chooseKey(*findKeyByName(f.app.keys, from.toStdString()));
    // The mark shows that a key chosen through the menu clears the board just as one chosen in the
    // list does.
    f.doc.markCell(2, 2);

    KeyMenu menu(f.doc);
    // The command is handed over directly, so the menu never has to be opened on screen.
    menu.choose(command);

    QCOMPARE(f.doc.currentKey(), findKeyByName(f.app.keys, to.toStdString()));
    QCOMPARE(f.doc.selectionGrid()[2][2], 0);
    // The blank and bracket after the name make the comparison exact: a search for 'A alone would
    // also accept 'Ab.
    QVERIFY(f.statusLine().permanentText().contains("Key: '" + written + " ("));
}

void ControlPaneTest::keyMenuNamesEachKeyAsTheBoardWouldSpellIt_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("autoNaming");
    QTest::addColumn<QStringList>("names");
    // The spelling with fewer accidentals wins: Db major has 5 flats against 7 sharps for C#
    // major, so Db is shown. F# major has 6 sharps and Gb major 6 flats, and such a tie goes to
    // the key's first name, F#.
    QTest::newRow("major scale") << int(ModeScales) << 1
                                 << QStringList{"A", "Bb", "B", "C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab"};
    // C# E# G# B writes as few accidentals as Db F Ab Cb: the key's first name.
    QTest::newRow("seventh chord") << int(ModeChords) << 1
                                   << QStringList{"A", "Bb", "B", "C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab"};
    // With automatic naming off each entry lists all the spellings of its key. Four names are
    // enough here, as only as many entries are compared as the row holds.
    QTest::newRow("without automatic naming")
        << int(ModeScales) << 0 << QStringList{"A / Gx / Bbb", "A# / Bb / Cbb", "B / Cb / Ax", "C / B# / Dbb"};
}

void ControlPaneTest::keyMenuNamesEachKeyAsTheBoardWouldSpellIt()
{
    QFETCH(int, mode);
    QFETCH(int, autoNaming);
    QFETCH(QStringList, names);
    UiFixture f;
    // The preference, the mode and the chord are all set before the menu is built, since the names
    // depend on them.
    f.app.preferences.values.autoNoteNaming = autoNaming;
    f.doc.setMode(mode);
    if (mode == ModeChords)
        f.doc.chooseChord(*findByName(f.app.chords, "7th"));

    KeyMenu menu(f.doc);
    QStringList shown;
    for (QAction* action : menu.actions()) {
        // The menu also holds the previous and next commands. Key entries are told apart by their
        // command number, which starts at FirstKeyCommand; an action without data counts as 0 and
        // is left out.
        if (action->data().toInt() >= KeyMenu::FirstKeyCommand)
            shown << action->text();
    }
    // Cuts the list to the length of the row: all twelve names in the first two rows, the first
    // four in the last.
    QCOMPARE(shown.mid(0, names.size()), names);
}

void ControlPaneTest::chordsAreGroupedByNoteCount()
{
    UiFixture f;
    QTreeWidgetItem* root = f.pane().chordPage().tree().topLevelItem(0);
    QCOMPARE(root->text(0), QString("Chords"));
    int previous = 0;
    for (int g = 0; g < root->childCount(); ++g) {
        QTreeWidgetItem* group = root->child(g);
        // The number is the first word of the heading, so "3 Note Chords" gives 3. A heading that
        // does not start with a number gives 0 and fails the next check.
        const int notes = group->text(0).section(' ', 0, 0).toInt();
        // Strictly greater, so this demands rising order and also rules out two groups for the
        // same number of notes.
        QVERIFY(notes > previous);
        previous = notes;
        // Two notes make an interval and not a chord, hence "2 Note Intervals" but "3 Note
        // Chords".
        QCOMPARE(group->text(0), QString("%1 Note %2").arg(notes).arg(notes == 2 ? "Intervals" : "Chords"));
        QVERIFY(group->childCount() > 0);
        for (int c = 0; c < group->childCount(); ++c) {
            const ChordDef* chord = f.app.chords.find(PaneTree::recordOf(group->child(c)));
            // The steps are counted without the root, so a chord with 2 steps has 3 notes and
            // belongs in the group of 3.
            QCOMPARE(chord->stepCount + 1, notes);
            QCOMPARE(group->child(c)->text(0),
                     QString::fromStdString(chord->name + " (" + chord->symbol + ")"));
        }
    }
    // An empty tree would pass the loops without a single check. This makes sure that at least one
    // group of real chords was seen.
    QVERIFY(previous >= 3);
}

void ControlPaneTest::listsAreEnabledByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("keys");
    QTest::addColumn<bool>("scales");
    QTest::addColumn<bool>("chords");
    // Keys are needed for both scales and chords, while each of the other two lists serves one
    // mode only. A search starts from the selected notes, so all three are off there.
    QTest::newRow("scales") << int(ModeScales) << true << true << false;
    QTest::newRow("chords") << int(ModeChords) << true << false << true;
    QTest::newRow("scale search") << int(ModeScaleSearch) << false << false << false;
    QTest::newRow("chord search") << int(ModeChordSearch) << false << false << false;
}

void ControlPaneTest::listsAreEnabledByMode()
{
    QFETCH(int, mode);
    UiFixture f;
    f.doc.setMode(mode);
    LeftPane& pane = f.pane();
    // The instrument list is enabled in every mode and so has no column in the table.
    QVERIFY(pane.instrumentPage().tree().isListEnabled());
    QTEST(pane.keyPage().tree().isListEnabled(), "keys");
    QTEST(pane.scalePage().tree().isListEnabled(), "scales");
    QTEST(pane.chordPage().tree().isListEnabled(), "chords");
}

void ControlPaneTest::currentItemsAreDrawnInTheCurrentColour()
{
    UiFixture f;
    const ColourTable& colours = f.app.colours;
    PaneTree& scales = f.pane().scalePage().tree();
    QTreeWidgetItem* root = scales.topLevelItem(0);
    // The document starts with the first scale, so child 0 is the current one and child 1 an
    // ordinary one.
    QCOMPARE(drawnColour(scales, root->child(0)),
             toQColor(colours.colour(ColourTable::ControlCurrentText)));
    QCOMPARE(drawnColour(scales, root->child(1)),
             toQColor(colours.colour(ColourTable::ControlNormalText)));

    f.doc.setMode(ModeChords);
    // The scale is still the current one in chords mode, but its list is disabled and that colour
    // takes precedence.
    QCOMPARE(drawnColour(scales, root->child(0)),
             toQColor(colours.colour(ColourTable::ControlDisabledText)));
}

void ControlPaneTest::coloursFollowChoicesModesAndReplacedData()
{
    UiFixture f;
    LeftPane& pane = f.pane();
    // A reference and not a copy, so that back() and begin() in the steps below see the list as it
    // is after removals and the restore.
    const ScaleSet& scales = f.app.scales;
    // As the scale editor removes one.
    auto removeScale = [&](const ScaleDef& gone) { f.doc.edits().removeScale(gone.id); };
    // The order matters: every step starts from the state the previous ones left, and all four
    // trees are checked after each. A colour left over from an earlier choice therefore shows up
    // even when the later step is right in itself.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"start", [] {}},
        {"scale clicked",
         [&] {
             // Page 2 holds the scales. It has to be in front before the mouse click, as a tree on
             // a hidden page cannot be clicked like this.
             pane.sheet().setCurrentIndex(2);
             clickItem(pane.scalePage().tree(), pane.scalePage().tree().topLevelItem(0)->child(2));
         }},
        {"last scale chosen", [&] { f.doc.chooseScale(scales.records().back()); }},
        {"last key chosen", [&] { f.doc.chooseKey(f.app.keys.records().back()); }},
        {"chords mode", [&] { f.doc.setMode(ModeChords); }},
        {"last chord chosen", [&] { f.doc.chooseChord(f.app.chords.records().back()); }},
        {"last instrument chosen", [&] { f.doc.chooseInstrument(f.app.instruments.records().back()); }},
        {"tuning of the first instrument clicked",
         [&] {
             pane.sheet().setCurrentIndex(0);
             PaneTree& tree = pane.instrumentPage().tree();
             // The last instrument is current at this point, so the click changes the instrument
             // together with the tuning and both old items must lose their colour.
             clickItem(tree, tree.findItem(f.app.instruments.first()->tunings.back().id));
         }},
        {"scale search mode", [&] { f.doc.setMode(ModeScaleSearch); }},
        {"scales mode", [&] { f.doc.setMode(ModeScales); }},
        {"current colour changed",
         [&] {
             // Changing the table does not recolour the trees by itself; showPaneColours() passes
             // the new colour on to them.
             f.app.colours.setEntry(ColourTable::ControlCurrentText, makeColour(10, 200, 30));
             f.frame->showPaneColours();
         }},
        {"second scale chosen", [&] { f.doc.chooseScale(*std::next(scales.records().begin())); }},
        {"another scale removed in the customise window", [&] { removeScale(scales.records().back()); }},
        {"current scale removed in the customise window", [&] { removeScale(*f.doc.currentScale()); }},
        {"last chord chosen again", [&] { f.doc.chooseChord(f.app.chords.records().back()); }},
        {"backup restored",
         [&] {
             // The scale is changed after the backup, so the restore replaces the lists while the
             // choice differs from the time of the backup. The answer has to be set before the
             // restore asks its question.
             f.run(CmdBackup);
             f.doc.chooseScale(scales.records().back());
             f.prompt.setAnswer(true);
             f.run(CmdRestore);
         }},
        {"scale chosen after the restore", [&] { f.doc.chooseScale(scales.records().back()); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        // The name of the step goes into the message, because every step fails on this same line.
        QVERIFY2(wrongColour(f).isEmpty(),
                 qPrintable(QString("after \"%1\": %2").arg(name, wrongColour(f))));
    }
    // Backup and restore were run above, and neither may have reported anything to the user.
    QCOMPARE(f.prompt.messageCount, 0);
}

void ControlPaneTest::onlyTheLeftButtonChooses_data()
{
    QTest::addColumn<int>("page");
    // The button is stored as an int, so that the column needs no type registered with Qt, and is
    // turned back into Qt::MouseButton for the click.
    QTest::addColumn<int>("button");
    QTest::newRow("chord, right") << 3 << int(Qt::RightButton);
    QTest::newRow("chord, middle") << 3 << int(Qt::MiddleButton);
    QTest::newRow("instrument, right") << 0 << int(Qt::RightButton);
}

void ControlPaneTest::onlyTheLeftButtonChooses()
{
    QFETCH(int, page);
    QFETCH(int, button);
    UiFixture f;
    // The chord list is disabled outside chords mode, and its clicks would then be ignored for a
    // reason that has nothing to do with the button.
    f.doc.setMode(ModeChords);
    openDevice(f);
    LeftPane& pane = f.pane();
    pane.sheet().setCurrentIndex(page);
    PaneTree& tree = page == 3 ? pane.chordPage().tree() : pane.instrumentPage().tree();
    // Any record other than the current one will do. The id is kept rather than the item, so that
    // it can be compared with what the document reports.
    const RecordId other = page == 3 ? findByName(f.app.chords, "Minor 7th")->id
                                     : std::next(f.app.instruments.records().begin())->id;
    const auto current = [&] {
        return page == 3 ? idOf(f.doc.currentChord()) : idOf(f.doc.currentInstrument());
    };
    const RecordId before = current();
    // An item below a collapsed parent has no rectangle, so everything is opened before the
    // position is taken.
    tree.expandAll();
    QTreeWidgetItem* item = tree.findItem(other);
    tree.scrollToItem(item);
    const QPoint at = tree.visualItemRect(item).center();

    // Qt's tree makes the item under any button current.
    QTest::mouseClick(tree.viewport(), Qt::MouseButton(button), {}, at);
    // The double click is tried as well, since it reaches the tree as an event of its own.
    QTest::mouseDClick(tree.viewport(), Qt::MouseButton(button), {}, at);
    QCOMPARE(current(), before);
    QVERIFY(!hasReset(f.port));

    // A left click at the very same point does choose the record. This proves that the earlier
    // clicks hit the item and were ignored because of their button.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(current(), other);
}

void ControlPaneTest::firstStartShowsEveryNameInFull()
{
    UiFixture f;
    LeftPane& pane = f.pane();
    // Lets the pending layout and resize events run, so that the sizes measured below are the
    // final ones.
    QCoreApplication::processEvents();
    QCOMPARE(pane.sheet().tabRows(), 1);
    // The page number is used as the index here, so the trees must be listed in the order of the
    // sheet's pages.
    PaneTree* trees[] = {&pane.instrumentPage().tree(), &pane.keyPage().tree(),
                         &pane.scalePage().tree(), &pane.chordPage().tree()};
    for (int page = 0; page < pane.sheet().count(); ++page) {
        pane.sheet().setCurrentIndex(page);
        PaneTree& tree = *trees[page];
        // Names on the inner levels are indented further and may need the most room, so all levels
        // are opened before measuring.
        tree.expandAll();
        QCoreApplication::processEvents();
        const int room = tree.viewport()->width();
        // The text with the item view's margins on both sides.
        const int margins = 2 * (tree.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
            // The left edge of the item already contains its indentation, to which the text and
            // the margins are added. With a focus margin of 2 the margins come to 2 * (2 + 1) = 6
            // pixels, so an item at 40 with 100 pixels of text needs 146.
            const int needed = tree.visualItemRect(*it).left()
                + tree.fontMetrics().horizontalAdvance((*it)->text(0)) + margins;
            QVERIFY2(needed <= room, qPrintable(QString("%1: %2 of %3 pixels")
                                                    .arg((*it)->text(0))
                                                    .arg(needed)
                                                    .arg(room)));
        }
        // The scroll bar is Qt's own verdict on whether the contents fit, independent of the sum
        // above.
        QVERIFY2(!tree.horizontalScrollBar()->isVisible(), qPrintable(pane.sheet().tabText(page)));
    }
}

void ControlPaneTest::narrowPaneWrapsTheTabsIntoRows()
{
    UiFixture f;
    LeftPane& pane = f.pane();
    f.splitter().setSizes({163, 500});
    QCoreApplication::processEvents();
    // A splitter may adjust the sizes it is given to the room and the limits of its panes, so the
    // width is confirmed before the tabs are judged by it.
    QCOMPARE(pane.width(), 163);
    QVERIFY(pane.sheet().tabRows() >= 2);
    for (QAbstractButton* tab : pane.sheet().findChildren<QAbstractButton*>()) {
        QVERIFY(tab->isVisible());
        // right() is the last pixel column inside the tab, so in a pane 163 wide the largest value
        // that passes is 162.
        QVERIFY(tab->geometry().right() < pane.width());
    }
    // Given room again, the tabs must go back to one row and not keep the wrapped layout.
    f.splitter().setSizes({600, 500});
    QCoreApplication::processEvents();
    QCOMPARE(pane.sheet().tabRows(), 1);

    // A click on a tab shows its page.
    QAbstractButton* chords = pane.sheet().findChildren<QAbstractButton*>().at(3);
    // The tab buttons are taken to be found in page order, so the one at index 3 belongs to the
    // chords.
    QTest::mouseClick(chords, Qt::LeftButton);
    QCOMPARE(pane.sheet().currentIndex(), 3);
    // The index alone could change without the page being swapped, so the page itself must be
    // visible too.
    QVERIFY(pane.chordPage().isVisible());
}

KORAMUND_UI_TEST_MAIN(ControlPaneTest)
#include "control_pane_test.moc"
