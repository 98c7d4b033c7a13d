// The customise commands in the window: the edited data is what the window
// shows after "&OK", a record an editor frees is never drawn or played, the
// device question leads to Preferences, and a device chosen there plays.
#include "UiFixture.h"

#include "support/ModalDialog.h"
#include "support/NamedRecords.h"
#include "ui/NoteInput.h"

#include "commands/CommandId.h"
#include "customise/CustomChord.h"
#include "customise/CustomColor.h"
#include "customise/CustomInstrument.h"
#include "customise/CustomPreferences.h"
#include "customise/CustomScale.h"
#include "customise/CustomTuning.h"
#include "customise/CustomiseDialog.h"
#include "customise/EditorList.h"
#include "customise/NoteSelector.h"
#include "customise/ToneButtonRow.h"
#include "customise/UpDownArrows.h"
#include "search/SearchRequest.h"
#include "ui/frame/ToolbarSet.h"
#include "ui/pane/ChordPage.h"
#include "ui/pane/InstrumentPage.h"
#include "ui/pane/LeftPane.h"
#include "ui/pane/ScalePage.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <set>

namespace {

// Runs the command; `inside` acts on the dialog it opens, which must be
// closed by it.
template <typename Dialog>
void runWith(UiFixture& f, int command, std::function<void(Dialog&)> inside)
{
    // The flag is set from inside the dialog callback. It tells a run in which the dialog appeared
    // from one in which the command returned without it.
    bool opened = false;
    // Registered before the command runs, because the command returns only after its dialog has
    // closed. The lambda may therefore capture locals by reference.
    whenModal<Dialog>([&](Dialog& dialog) {
        opened = true;
        inside(dialog);
    });
    f.run(command);
    // Without this check a command that opens no dialog, or one of another type, would skip the
    // checks in `inside` and the test would still pass. A failure here returns from this helper,
    // not from the test that called it.
    QVERIFY(opened);
}

// The texts of the items of a control pane list, all levels.
QStringList paneTexts(PanePage& page)
{
    QStringList texts;
    // The iterator goes depth first, a parent before its children, so a heading comes ahead of the
    // records under it. Past the last item it yields null, which ends the loop.
    for (QTreeWidgetItemIterator it(&page.tree()); *it; ++it)
        texts << (*it)->text(0);
    return texts;
}

// The markers the board draws, each as string, column and pitch class.
QStringList drawnMarkers(UiFixture& f)
{
    // Painted first, so that the regions read below belong to the document's present state and not
    // to an earlier picture.
    f.paint();
    QStringList markers;
    // A marker on string 2, column 5 with pitch class 4 becomes "2/5/4". The pitch class is the
    // third field, which editsOfOneSessionAreSeenEverywhereAtOnce cuts out again.
    for (const NoteRegion& r : f.view().regions().regions())
        markers << QString("%1/%2/%3").arg(r.string).arg(r.column).arg(r.pitchClass);
    return markers;
}

// Plays the current tuning and returns the notes the port received, in the order they were sent.
// It needs a chosen device and a current instrument, whose string count tells it when to stop
// waiting.
std::vector<int> playTuning(UiFixture& f)
{
    // Drops what earlier steps sent, so that the result holds the notes of this run alone.
    f.port.clear();
    f.run(CmdPlayTuning);
    const int strings = f.doc.currentInstrument()->stringCount;
    // The callers compare the notes played, so a tuning that never sounds fails there.
    static_cast<void>(QTest::qWaitFor([&] { return int(notesOn(f.port).size()) >= strings; }, 10000));
    // Stopped before the notes are read for the result. A surplus note sent by then is in the list
    // too and makes the caller's comparison fail.
    f.player.stopPlayer();
    return notesOn(f.port);
}

// The notes playTuning should return. The loop counts down from the highest string index: with 6
// strings it gives stringNote[5] first and stringNote[0] last. The count comes from the
// instrument, as the tuning is not asked for one.
std::vector<int> tuningNotes(const TuningDef& tuning, int strings)
{
    std::vector<int> notes;
    for (int s = strings - 1; s >= 0; --s)
        notes.push_back(tuning.stringNote[s]);
    return notes;
}

} // namespace

// Each test builds its own UiFixture, so an edit or deletion in one does not reach the next.
// Inside a dialog the usual path is: choose a row, press the page's button, look at the document,
// board and pane, then leave. Where a test leaves with Escape after a change, the answer given to
// the fixture's prompt beforehand decides whether the change is kept.
class CustomiseWindowTest : public QObject {
    Q_OBJECT
private slots:
    void editedChordIsShownAfterOk();
    void editedScaleAndTuningAreShownAfterOk();
    void paneShowsWhatEscapeKeeps();
    void editsOfOneSessionAreSeenEverywhereAtOnce();
    void withoutInstrumentsTheTuningPageListsNothing();
    void withoutChordsTheBoardStaysAndTheStatusSaysSo();
    void deletedCurrentChordIsNeverDrawn();
    void deletedScaleLeavesNoFreedRecordInThePane();
    void deletedCurrentScaleIsNeverDrawnOrPlayed();
    void deletedCurrentTuningGivesWayToTheNext();
    void deletedCurrentInstrumentIsNeverDrawnOrPlayed();
    void changedInstrumentIsTakenAnew();
    void deviceQuestionOpensPreferences();
    void deviceChosenInPreferencesPlaysTheTuning();
    void deviceThatCannotOpenIsReportedOnceItsOpeningEnds();
    void inputChosenInPreferencesIsOpened();
    void noteSelectorPlaysItsPatchWhateverTheInputEchoes();
    void toolbarPreferenceRebuildsTheToolbars();
    void colourCancelPutsTheColoursBack();
};

// The edit takes two steps: Modify puts the name into the chord list, and OK closes the dialog
// with the save question.
void CustomiseWindowTest::editedChordIsShownAfterOk()
{
    UiFixture f;
    runWith<CustomiseDialog>(f, CmdCustomChords, [](CustomiseDialog& dialog) {
        CustomChord& page = *dialog.chordPage();
        page.list().chooseRow(0);
        page.nameEdit().setText("Edited Major");
        QTest::mouseClick(page.modifyButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    // A chord item is the name followed by the symbol in parentheses. The texts are joined because
    // QStringList::contains matches whole items; the open parenthesis shows that the new name ends
    // there.
    QVERIFY(paneTexts(f.pane().chordPage()).join("|").contains("Edited Major ("));
    // Compares addresses, not names: the document has to point at the record in the list, not at
    // one left over from before the edit.
    QCOMPARE(f.doc.currentChord(), f.app.chords.first());
    QCOMPARE(f.prompt.lastTitle, std::string("Save Confirmation"));
}

// Both edits use one fixture, so the instrument dialog opens on a window that has already taken
// over the changed scales.
void CustomiseWindowTest::editedScaleAndTuningAreShownAfterOk()
{
    UiFixture f;
    runWith<CustomiseDialog>(f, CmdCustomScales, [](CustomiseDialog& dialog) {
        CustomScale& page = *dialog.scalePage();
        page.list().chooseRow(0);
        page.nameEdit().setText("Edited Scale");
        QTest::mouseClick(page.modifyButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    // A scale item holds the name alone, so here the whole item can be matched.
    QVERIFY(paneTexts(f.pane().scalePage()).contains("Edited Scale"));
    QCOMPARE(f.doc.currentScale(), f.app.scales.first());

    runWith<CustomiseDialog>(f, CmdCustomInstruments, [](CustomiseDialog& dialog) {
        // Sheet 1 is the tuning page. No row is chosen there: the edit falls on the tuning the
        // page opens with, which the check of the document's tuning below shows to be the current
        // one.
        dialog.sheet().setCurrentIndex(1);
        CustomTuning& page = *dialog.tuningPage();
        page.nameEdit().setText("Edited Tuning");
        QTest::mouseClick(page.modifyButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    QVERIFY(paneTexts(f.pane().instrumentPage()).join("|").contains("Edited Tuning"));
    QCOMPARE(f.doc.currentTuning()->name, std::string("Edited Tuning"));
    QVERIFY(f.statusLine().permanentText().contains("Edited Tuning"));
}

// Escape asks: Save keeps the edit, Discard reads the chords again; either
// way the pane never lists what the board and the player do not have.
void CustomiseWindowTest::paneShowsWhatEscapeKeeps()
{
    // A fresh fixture for each answer, so that the saved edit of the first round cannot pass for
    // the original name in the second.
    for (const bool save : {true, false}) {
        UiFixture f;
        // A copy of the text, since the record is edited below and may be read anew.
        const std::string original = f.app.chords.first()->name;
        // Set before the dialog opens, because the question comes while the command is still
        // running.
        f.prompt.setAnswer(save);
        runWith<CustomiseDialog>(f, CmdCustomChords, [](CustomiseDialog& dialog) {
            CustomChord& page = *dialog.chordPage();
            page.list().chooseRow(0);
            page.nameEdit().setText("Not Shown");
            QTest::mouseClick(page.modifyButton(), Qt::LeftButton);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        // With Save the pane has to show "Not Shown (M)"; with Discard it shows the original name
        // followed by " (M)". The symbol is not edited and stays the same in both rounds.
        const std::string kept = save ? std::string("Not Shown") : original;
        QCOMPARE(f.app.chords.first()->name, kept);
        QVERIFY(paneTexts(f.pane().chordPage()).contains(QString::fromStdString(kept + " (M)")));
        // Discarding reads the chords again, so an address held from before could be stale. The
        // document has to point into the list as it is now.
        QCOMPARE(f.doc.currentChord(), f.app.chords.first());
    }
}

// Deletes, moves and edits scales in one session and checks pane, board, search and player before
// the dialog closes. With scales A B C D, deleting row 1 leaves A C D, moving the last row up
// gives A D C, and editing row 0 makes it "Edited Triad", D, C.
void CustomiseWindowTest::editsOfOneSessionAreSeenEverywhereAtOnce()
{
    UiFixture f;
    f.prompt.setAnswer(true); // Escape, then Save
    // Needed for the playing further down: without a device the play command would ask for one
    // instead.
    f.chooseDevice();
    const ScaleDef& second = *nextRecord(f.app.scales, *f.app.scales.first());
    // Id and name are copied now, because `second` refers to the record that the dialog is about
    // to delete.
    const RecordId deleted = second.id;
    const QString deletedName = QString::fromStdString(second.name);
    // Makes the scale to be deleted the current one, so that the deletion has to move the document
    // on to another record.
    f.doc.chooseScale(second);
    const std::string moved = f.app.scales.records().back().name;
    runWith<CustomiseDialog>(f, CmdCustomScales, [&](CustomiseDialog& dialog) {
        CustomScale& page = *dialog.scalePage();
        page.list().chooseRow(1);
        QTest::mouseClick(page.deleteButton(), Qt::LeftButton);
        page.list().chooseRow(page.list().rowCount() - 1);
        QTest::mouseClick(page.moveControl()->upButton(), Qt::LeftButton);
        // The current scale (the first since the deletion) becomes a triad.
        page.list().chooseRow(0);
        ToneMask triad{};
        // The mask is indexed by semitones above the root and starts all false. Setting 4 and 7 is
        // enough: the root is not set here, yet it counts as a tone, as the three drawn pitch
        // classes and the step count of 3 below show.
        triad[4] = triad[7] = true;
        page.toneButtons().setTones(triad);
        page.nameEdit().setText("Edited Triad");
        QTest::mouseClick(page.modifyButton(), Qt::LeftButton);

        // With the dialog still open, each part has the new list.
        QStringList names;
        for (const ScaleDef& scale : f.app.scales.records())
            names << QString::fromStdString(scale.name);
        QCOMPARE(names.front(), QString("Edited Triad"));
        // The moved scale was last and went up one row, so it is now the last but one.
        QCOMPARE(names[names.size() - 2], QString::fromStdString(moved));
        QVERIFY(!names.contains(deletedName));
        QStringList shown = paneTexts(f.pane().scalePage());
        // The first text is the pane's heading, which is no scale. What remains must equal the
        // list in both content and order.
        shown.removeFirst();
        QCOMPARE(shown, names);

        QCOMPARE(f.doc.currentScale(), f.app.scales.first());
        // A set, because the same pitch class is drawn at many places on the board and only the
        // distinct ones matter.
        std::set<int> drawn;
        for (const QString& marker : drawnMarkers(f))
            drawn.insert(marker.section('/', 2).toInt());
        const int root = f.doc.currentKey()->pitch;
        // The remainder keeps the tones within one octave: for a root of 9 the expected set is 9,
        // 1 and 4.
        QCOMPARE(drawn, (std::set<int>{root, (root + 4) % 12, (root + 7) % 12}));

        // The search works from the scales in its request, so the request has to carry the names
        // in the new order and the new step count, not those from before the session.
        const SearchRequest request = makeSearchRequest(f.app, SearchKind::Scales, 75);
        QStringList searched;
        for (const ScaleDef& scale : request.scales)
            searched << QString::fromStdString(scale.name);
        QCOMPARE(searched, names);
        QCOMPARE(request.scales.front().stepCount, 3);

        // Marks a single cell that the board draws, so that exactly one note is due and its pitch
        // class is known.
        const NoteRegion marked = f.view().regions().regions().front();
        f.doc.toggleCell(marked.string, marked.column);
        f.port.clear();
        f.run(CmdPlayAscending);
        // The player runs on after the command returns. The notes are counted only once it is
        // idle.
        QVERIFY(f.player.waitUntilIdle(std::chrono::seconds(5)));
        const std::vector<int> played = notesOn(f.port);
        QCOMPARE(played.size(), size_t(1));
        // Pitch classes count from A as 0. Note 69 gives (69 + 3) % 12 = 0, and middle C, note 60,
        // gives 3.
        QCOMPARE((played.front() + 3) % 12, marked.pitchClass); // MIDI note 69 is A
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // Looked up by the saved id, since the reference to the deleted scale can no longer be used.
    QVERIFY(!f.app.scales.find(deleted));
    QVERIFY(!f.pane().scalePage().tree().findItem(deleted));
    QCOMPARE(f.doc.currentScale(), f.app.scales.first());
}

void CustomiseWindowTest::withoutInstrumentsTheTuningPageListsNothing()
{
    UiFixture f;
    f.prompt.setAnswer(true); // Escape, then Save
    // Switches off the warning before a deletion, so that each click below deletes without a
    // question in between.
    f.app.preferences.values.warnOnInstrumentDelete = 0;
    runWith<CustomiseDialog>(f, CmdCustomInstruments, [&](CustomiseDialog& dialog) {
        CustomInstrument& instruments = *dialog.instrumentPage();
        // Row 0 is chosen anew each time, because the rows move up after a deletion. The loop ends
        // when the list is empty.
        while (instruments.list().rowCount() > 0) {
            instruments.list().chooseRow(0);
            QTest::mouseClick(instruments.deleteButton(), Qt::LeftButton);
        }
        QCOMPARE(f.app.instruments.size(), 0);
        // With no record left the document must hold null for both. A tuning belongs to its
        // instrument and goes with it.
        QCOMPARE(f.doc.currentInstrument(), nullptr);
        QCOMPARE(f.doc.currentTuning(), nullptr);
        // Turns to the tuning page while there is no instrument, so that it has to fill itself
        // from nothing.
        dialog.sheet().setCurrentIndex(1);
        CustomTuning& tunings = *dialog.tuningPage();
        QCOMPARE(tunings.list().rowCount(), 0);
        QCOMPARE(tunings.instrumentList().count(), 0);
        QVERIFY(!tunings.addButton()->isEnabled());
        QVERIFY(!tunings.modifyButton()->isEnabled());
        QVERIFY(!tunings.deleteButton()->isEnabled());
        // A disabled button emits no clicked signal, so this click has to leave the empty page as
        // it is.
        QTest::mouseClick(tunings.deleteButton(), Qt::LeftButton);
        QVERIFY(drawnMarkers(f).isEmpty());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // The heading alone is left: the whole list is compared, so any remaining instrument or tuning
    // would fail.
    QCOMPARE(paneTexts(f.pane().instrumentPage()), QStringList{"Instruments"});
}

void CustomiseWindowTest::withoutChordsTheBoardStaysAndTheStatusSaysSo()
{
    UiFixture f;
    f.prompt.setAnswer(true); // Escape, then Save
    // In chord mode the markers depend on the current chord; in scale mode the loss of the chords
    // would not show on the board.
    f.doc.setMode(ModeChords);
    runWith<CustomiseDialog>(f, CmdCustomChords, [&](CustomiseDialog& dialog) {
        CustomChord& page = *dialog.chordPage();
        while (page.list().rowCount() > 0) {
            page.list().chooseRow(0);
            QTest::mouseClick(page.deleteButton(), Qt::LeftButton);
        }
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QVERIFY(drawnMarkers(f).isEmpty());
    // No markers alone could also mean that nothing was painted. The frame must still be there.
    QVERIFY(f.view().frame().painted);
    QVERIFY(f.statusLine().permanentText().contains("No chord: add one with Edit > Chords"));
    // The scales were not touched, so changing the mode has to bring markers and status text back
    // without a restart.
    f.doc.setMode(ModeScales);
    QVERIFY(!drawnMarkers(f).isEmpty());
    QVERIFY(f.statusLine().permanentText().contains("Scale: '"));
}

void CustomiseWindowTest::deletedCurrentChordIsNeverDrawn()
{
    UiFixture f;
    f.prompt.setAnswer(true); // Escape, then Save
    f.doc.setMode(ModeChords);
    // The picture of the first chord, which is what the board has to fall back to after the
    // deletion.
    const QStringList firstChord = drawnMarkers(f);
    const ChordDef& second = *nextRecord(f.app.chords, *f.app.chords.first());
    // Built now as an owned string, in the form the pane uses, because the record behind `second`
    // is freed by the deletion.
    const QString item = QString::fromStdString(second.name + " (" + second.symbol + ")");
    f.doc.chooseChord(second);
    // A precondition: if both chords gave the same markers, the comparisons after the deletion
    // would prove nothing.
    QVERIFY(drawnMarkers(f) != firstChord);
    runWith<CustomiseDialog>(f, CmdCustomChords, [&](CustomiseDialog& dialog) {
        CustomChord& page = *dialog.chordPage();
        // Row 1 is the record after the first, the chord just made current.
        page.list().chooseRow(1);
        QTest::mouseClick(page.deleteButton(), Qt::LeftButton);
        // Let go of at once, while the dialog is open and the board may paint.
        QCOMPARE(f.doc.currentChord(), f.app.chords.first());
        QCOMPARE(drawnMarkers(f), firstChord);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(drawnMarkers(f), firstChord);
    QVERIFY(!paneTexts(f.pane().chordPage()).contains(item));
}

void CustomiseWindowTest::deletedScaleLeavesNoFreedRecordInThePane()
{
    UiFixture f;
    f.prompt.setAnswer(true); // Escape, then Save
    // This address is compared again after the deletion, so removing one scale must leave the
    // other records where they are.
    const ScaleDef* current = f.doc.currentScale();
    // A copy of the name, since the last record is the one deleted below.
    const std::string last = f.app.scales.records().back().name;
    runWith<CustomiseDialog>(f, CmdCustomScales, [&](CustomiseDialog& dialog) {
        CustomScale& page = *dialog.scalePage();
        page.list().chooseRow(page.list().rowCount() - 1);
        QTest::mouseClick(page.deleteButton(), Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // Not the current one: it stays, and the pane no longer lists the other.
    QCOMPARE(f.doc.currentScale(), current);
    QVERIFY(!paneTexts(f.pane().scalePage()).contains(QString::fromStdString(last)));
}

void CustomiseWindowTest::deletedCurrentScaleIsNeverDrawnOrPlayed()
{
    UiFixture f;
    f.prompt.setAnswer(true); // Escape, then Save
    f.chooseDevice();
    const QStringList firstScale = drawnMarkers(f);
    const ScaleDef& second = *nextRecord(f.app.scales, *f.app.scales.first());
    f.doc.chooseScale(second);
    QVERIFY(drawnMarkers(f) != firstScale);
    // Taken as a copy, because the board is painted again before the cell is looked up after the
    // deletion.
    const NoteRegion marked = f.view().regions().regions().front();
    f.doc.toggleCell(marked.string, marked.column);
    // Shows that the mark made the command available, so that finding it disabled later is due to
    // the deletion.
    QVERIFY(f.enabled(CmdPlayAscending));
    runWith<CustomiseDialog>(f, CmdCustomScales, [&](CustomiseDialog& dialog) {
        CustomScale& page = *dialog.scalePage();
        page.list().chooseRow(1);
        QTest::mouseClick(page.deleteButton(), Qt::LeftButton);
        QCOMPARE(f.doc.currentScale(), f.app.scales.first());
        QCOMPARE(drawnMarkers(f), firstScale);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // Its marked cell went with it: there is nothing to play.
    QVERIFY(!f.doc.isMarked(marked.string, marked.column));
    QVERIFY(!f.enabled(CmdPlayAscending));
    f.port.clear();
    // Run although the command is disabled, to make sure that even then no note of the deleted
    // scale gets out.
    f.run(CmdPlayAscending);
    QVERIFY(f.player.waitUntilIdle(std::chrono::seconds(5)));
    QVERIFY(notesOn(f.port).empty());
    QCOMPARE(drawnMarkers(f), firstScale);
}

// The deletion acts on the tuning in use, and the one after it has to take its place in the
// document, on the board and in the player.
void CustomiseWindowTest::deletedCurrentTuningGivesWayToTheNext()
{
    UiFixture f;
    f.prompt.setAnswer(true); // Escape, then Save
    f.chooseDevice();
    const InstrumentDef& guitar = *f.app.instruments.first();
    QCOMPARE(f.doc.currentTuning(), &guitar.tunings.front());
    // The reference is used again after the first tuning is gone, so the remaining tunings must
    // keep their addresses.
    const TuningDef& next = *std::next(guitar.tunings.begin());
    const QStringList standard = drawnMarkers(f);
    // Chosen for a moment to record what the board looks like with it. The first tuning is then
    // made current again, as it is the one to be deleted.
    f.doc.chooseTuning(next);
    const QStringList onNext = drawnMarkers(f);
    QVERIFY(onNext != standard);
    f.doc.chooseTuning(guitar.tunings.front());
    runWith<CustomiseDialog>(f, CmdCustomInstruments, [&](CustomiseDialog& dialog) {
        dialog.sheet().setCurrentIndex(1);
        QTest::mouseClick(dialog.tuningPage()->deleteButton(), Qt::LeftButton);
        QCOMPARE(f.doc.currentTuning(), &next);
        QCOMPARE(drawnMarkers(f), onNext);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // Played after the dialog has closed: the notes must be those of the next tuning, from the
    // highest string index down to 0.
    QCOMPARE(playTuning(f), tuningNotes(next, guitar.stringCount));
}

void CustomiseWindowTest::deletedCurrentInstrumentIsNeverDrawnOrPlayed()
{
    UiFixture f;
    f.prompt.setAnswer(true); // Escape, then Save
    f.chooseDevice();
    // Without this the deletion would first ask, and the fixture would count and answer that
    // question as well.
    f.app.preferences.values.warnOnInstrumentDelete = 0;
    const QStringList onGuitar = drawnMarkers(f);
    const InstrumentDef& bass = *nextRecord(f.app.instruments, *f.app.instruments.first());
    f.doc.chooseInstrument(bass);
    QVERIFY(drawnMarkers(f) != onGuitar);
    // Copied while the record exists; the pane is searched for it after the deletion.
    const std::string name = bass.name;
    runWith<CustomiseDialog>(f, CmdCustomInstruments, [&](CustomiseDialog& dialog) {
        CustomInstrument& page = *dialog.instrumentPage();
        page.list().chooseRow(1);
        QTest::mouseClick(page.deleteButton(), Qt::LeftButton);
        QCOMPARE(f.doc.currentInstrument(), f.app.instruments.first());
        QCOMPARE(drawnMarkers(f), onGuitar);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // Fetched after the deletion, so that the expected notes come from the list as it now stands.
    const InstrumentDef& guitar = *f.app.instruments.first();
    QCOMPARE(playTuning(f), tuningNotes(guitar.tunings.front(), guitar.stringCount));
    QVERIFY(!paneTexts(f.pane().instrumentPage()).join("|").contains(QString::fromStdString(name)));
}

// No row is chosen: the edit goes to the instrument the page opens with. The window title shows
// that this is the one in use.
void CustomiseWindowTest::changedInstrumentIsTakenAnew()
{
    UiFixture f;
    runWith<CustomiseDialog>(f, CmdCustomInstruments, [&](CustomiseDialog& dialog) {
        CustomInstrument& page = *dialog.instrumentPage();
        page.nameEdit().setText("Renamed Guitar");
        QTest::mouseClick(page.modifyButton(), Qt::LeftButton);
        // The title follows at once.
        QVERIFY(f.frame->windowTitle().startsWith("Renamed Guitar"));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    QVERIFY(paneTexts(f.pane().instrumentPage()).join("|").contains("Renamed Guitar"));
}

// No device is chosen here, so playing asks for one, and the answer "yes" leads to the Preferences
// dialog.
void CustomiseWindowTest::deviceQuestionOpensPreferences()
{
    UiFixture f;
    f.prompt.setAnswer(true);
    bool preferencesShown = false;
    // The timer is queued before the command and fires once the dialog's own event loop runs. It
    // looks at the kind as well, since several commands open the same dialog class.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CustomiseDialog*>(QApplication::activeModalWidget());
        preferencesShown = dialog && dialog->kind() == CustomiseKind::Preferences;
        // Closes the dialog whatever its kind, or the command would not return.
        if (dialog)
            dialog->reject();
    });
    f.run(CmdPlayTuning);
    QVERIFY(preferencesShown);
    QCOMPARE(f.prompt.lastTitle, std::string("Device Select"));
    // Gives a note sent late the time to arrive. Preferences was left without a device, so the
    // port has to stay empty.
    QTest::qWait(20);
    QVERIFY(f.port.messages().empty());
}

void CustomiseWindowTest::deviceChosenInPreferencesPlaysTheTuning()
{
    UiFixture f;
    runWith<CustomiseDialog>(f, CmdPreferences, [&](CustomiseDialog& dialog) {
        QComboBox& devices = dialog.preferencesPage()->deviceList();
        QCOMPARE(devices.itemText(1), QString("Recorder"));
        devices.setCurrentIndex(1);
        // setCurrentIndex does not emit activated(), which Qt keeps for a choice made by the user.
        // The signal is sent by hand to stand for that choice.
        emit devices.activated(1);
        // The device opens in the background: until it has, the window says
        // so and the cursor is busy.
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QCOMPARE(f.statusLine().shownText(), QString("Opening Recorder ..."));
        // Keeps the event loop running until the busy cursor is gone, which marks the end of the
        // opening.
        QTRY_VERIFY(!QApplication::overrideCursor());
        // The passing message has been taken down, and the line shows its permanent text again.
        QCOMPARE(f.statusLine().shownText(), f.statusLine().permanentText());
        // One choice opens the device once; OK and the tuning played later must not be needed for
        // it.
        QCOMPARE(f.port.openCount(), 1);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    QCOMPARE(f.midi.selectedDevice(), 1);
    QCOMPARE(f.app.preferences.values.midiDevice, 1);
    const InstrumentDef& guitar = *f.app.instruments.first();
    QCOMPARE(playTuning(f), tuningNotes(guitar.tunings.front(), guitar.stringCount));
    QCOMPARE(f.prompt.questionCount, 1); // only the save question
}

void CustomiseWindowTest::deviceThatCannotOpenIsReportedOnceItsOpeningEnds()
{
    UiFixture f;
    // Set before the device is chosen, because the opening starts with that choice.
    f.port.setOpenFails(true);
    std::vector<std::string> reports;
    f.midi.setOpenErrorHandler([&](const std::string& text) { reports.push_back(text); });
    runWith<CustomiseDialog>(f, CmdPreferences, [&](CustomiseDialog& dialog) {
        QComboBox& devices = dialog.preferencesPage()->deviceList();
        devices.setCurrentIndex(1);
        emit devices.activated(1);
        // The opening is still under way, so nothing may be reported yet. The report is due when
        // the busy cursor goes.
        QVERIFY(reports.empty());
        QTRY_VERIFY(!QApplication::overrideCursor());
        QCOMPARE(reports, std::vector<std::string>{"Error opening MIDI device \"Recorder\": port gone"});
        // No device is not a failure.
        devices.setCurrentIndex(0);
        emit devices.activated(0);
        QTRY_VERIFY(!QApplication::overrideCursor());
        // Still the one report from before: going back to item 0 ends without an error.
        QCOMPARE(reports.size(), std::size_t(1));
        dialog.reject();
    });
    // The handler refers to `reports`, which is destroyed before the fixture. It is taken away
    // while both exist.
    f.midi.setOpenErrorHandler({});
}

void CustomiseWindowTest::noteSelectorPlaysItsPatchWhateverTheInputEchoes()
{
    // The echo of a note from the MIDI input sounds in the board's
    // instrument; the note selector's next note keeps the patch it shows.
    UiFixture f;
    f.noteInput().choose("Keyboard");
    f.chooseDevice();
    const int guitar = f.app.instruments.first()->midiProgram;
    // The echo has to use another program than the selector. With the same one a missing program
    // change would go unnoticed.
    QVERIFY(guitar != 73);
    runWith<CustomiseDialog>(f, CmdCustomInstruments, [&](CustomiseDialog& dialog) {
        dialog.sheet().setCurrentIndex(2);
        NoteSelector& selector = *dialog.noteSelector();
        // The patch list counts from 0, so index 73 is also the program number sent.
        selector.patchList().setCurrentIndex(73);
        QCOMPARE(selector.patchList().currentText(), QString("Flute"));
        f.input.inject({MidiMessage::noteOn(0, 64, 90)});
        // Waits until the echo has reached the port. Cleared any sooner, its messages could mix
        // with those of the selector.
        QTRY_VERIFY(!f.port.messages().empty());
        f.port.clear();
        QTest::mouseClick(selector.middleCButton(), Qt::LeftButton);
        selector.stopNote();
        dialog.reject();
    });
    std::vector<MidiMessage> sent;
    for (const TimedMessage& m : f.port.messages())
        sent.push_back(m.message);
    // The program change has to come before the note, since the echo left the channel on the
    // guitar's patch. Note 60 is middle C.
    QCOMPARE(sent, (std::vector{MidiMessage::programChange(0, 73), MidiMessage::noteOn(0, 60, 127),
                                MidiMessage::noteOff(0, 60, 127)}));
}

void CustomiseWindowTest::inputChosenInPreferencesIsOpened()
{
    UiFixture f;
    // The names are set before the dialog opens, as its list is filled from them. "Guitar Synth"
    // is second here but item 2 in the list, because item 0 is not one of these names.
    f.input.setNames({"Keyboard", "Guitar Synth"});
    runWith<CustomiseDialog>(f, CmdPreferences, [](CustomiseDialog& dialog) {
        QComboBox& inputs = dialog.preferencesPage()->inputList();
        QCOMPARE(inputs.itemText(2), QString("Guitar Synth"));
        inputs.setCurrentIndex(2);
        emit inputs.activated(2);
        // Left without OK: the input was opened by the choice itself and stays open.
        dialog.reject();
    });
    QCOMPARE(f.input.openName(), std::string("Guitar Synth"));
    QCOMPARE(f.noteInput().chosen(), std::string("Guitar Synth"));
    // An empty name chooses no input, which has to close the open one.
    f.noteInput().choose({});
    QCOMPARE(f.input.openName(), std::string());
}

void CustomiseWindowTest::toolbarPreferenceRebuildsTheToolbars()
{
    UiFixture f;
    // The size is kept, not the toolbar: the toolbars are rebuilt, so the pointer is fetched again
    // for the comparison below.
    const QSize large = f.toolbar(ToolbarCustomise)->iconSize();
    runWith<CustomiseDialog>(f, CmdPreferences, [](CustomiseDialog& dialog) {
        // The check box is found by the preference field it edits. The click turns the large
        // buttons off, so the new icons must be narrower.
        QTest::mouseClick(dialog.preferencesPage()->option(&PreferenceRecord::largeToolbarButtons),
                          Qt::LeftButton);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    QVERIFY(f.toolbar(ToolbarCustomise)->iconSize().width() < large.width());
}

void CustomiseWindowTest::colourCancelPutsTheColoursBack()
{
    UiFixture f;
    // A copy of the whole table, because the dialog changes the live one.
    const ColourTable::Values before = f.app.colours.values();
    runWith<CustomColor>(f, CmdColours, [&](CustomColor& dialog) {
        dialog.entryList().setCurrentItem(dialog.entryList().topLevelItem(0));
        dialog.picker().setCurrentColor(QColor(1, 2, 3));
        QTest::mouseClick(dialog.setColourButton(), Qt::LeftButton);
        // The colour is in use as soon as it is set, before the dialog closes. Cancel therefore
        // has something to undo.
        QCOMPARE(f.app.colours.colour(0), makeColour(1, 2, 3));
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    });
    QVERIFY(f.app.colours.values() == before);
}

KORAMUND_UI_TEST_MAIN(CustomiseWindowTest)
#include "customise_window_test.moc"
