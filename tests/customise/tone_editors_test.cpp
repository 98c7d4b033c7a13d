// The chord and scale editors: tone buttons, star columns, "Note
// Intervals", the "Tones" labels, adding, changing, deleting and moving.
#include "CustomiseFixture.h"

#include "customise/CustomChord.h"
#include "customise/CustomScale.h"
#include "customise/EditorList.h"
#include "customise/ToneButtonRow.h"
#include "customise/UpDownArrows.h"
#include "support/BuiltInChords.h"
#include "support/NamedRecords.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Sets the whole row at once: a tone that is not listed is released. The number is the distance in
// semitones from the root, so {4, 7} presses the major third and the fifth. It indexes the mask
// unchecked, so keep it within 1 to `ToneButtonCount`.
void checkTones(ToneEditorPage& page, std::initializer_list<int> semitones)
{
    ToneMask tones{};
    for (int k : semitones)
        tones[k] = true;
    page.toneButtons().setTones(tones);
}

std::vector<int> checkedTones(const ToneEditorPage& page)
{
    std::vector<int> checked;
    ToneMask tones = page.toneButtons().tones();
    // Starts at 1 and includes the last button, because slot 0 of the mask is the root, which has
    // no button.
    for (int k = 1; k <= ToneButtonCount; ++k) {
        if (tones[k])
            checked.push_back(k);
    }
    return checked;
}

// The titles of the columns whose cell in `row` holds a star.
QStringList starredColumns(const EditorList& list, int row)
{
    QStringList titles;
    for (int c = 0; c < list.columnCount(); ++c) {
        // A cell without a star may have no item at all, so the pointer is tested before its text
        // is read.
        if (list.item(row, c) && list.item(row, c)->text() == "*")
            titles << list.horizontalHeaderItem(c)->text();
    }
    return titles;
}

QStringList buttonLabels(const ToneEditorPage& page)
{
    QStringList labels;
    for (int k = 1; k <= ToneButtonCount; ++k)
        labels << page.toneButtons().button(k)->text();
    return labels;
}

// Returns the first row with that name, or -1 if there is none. Each row needs an item in column
// 0, as it is read without a test.
int rowOf(const EditorList& list, const QString& name)
{
    for (int r = 0; r < list.rowCount(); ++r) {
        if (list.item(r, 0)->text() == name)
            return r;
    }
    return -1;
}

} // namespace

// Most checks compare two sides that must stay in step: the records in `f.app` and the rows of the
// page's list, where a row number is also the record's position.
class ToneEditorsTest : public QObject {
    Q_OBJECT
private slots:
    void chordAddedFromTheChosenTones();
    void chordShownLoadsItsTonesAlone();
    void chordTonesLabelsOnlyRename();
    void extensionButtonsChooseTheOctaveAbove();
    void addMissingAppendsTheBuiltInChordsTheListLacks();
    void chordWithoutTonesReadsRoot();
    void changedChordIsRelabelledAndReported();
    void deletingTheOnlyChordEmptiesTheList();
    void deletingTheCurrentChordTakesTheFirst();
    void namesAreCutAt126Characters();
    void scaleAddedClosesTheOctave();
    void scaleWithoutNotesIsOneStep();
    void scaleTonesNumberLabels();
    void movingKeepsTheEntrySelected();
    void pageShownAgainKeepsItsRow();
    void pressedTonesTakeTheSelectionColours();
};

void ToneEditorsTest::chordAddedFromTheChosenTones()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Chords);
    CustomChord& page = *f.dialog.chordPage();
    // Rows count from 0, so the old size is also the row of the chord about to be added.
    const int before = f.app.chords.size();
    checkTones(page, {4, 7});
    page.nameEdit().setText("Maj");
    page.symbolEdit().setText("M");
    click(page.addButton());

    const ChordDef& added = f.app.chords.records().back();
    QCOMPARE(added.name, std::string("Maj"));
    QCOMPARE(added.symbol, std::string("M"));
    QCOMPARE(added.stepCount, 2);
    // Steps are distances between neighbouring tones, not from the root: tones 4 and 7 are stored
    // as 4 and 7 - 4 = 3.
    QCOMPARE(added.steps[0], 4);
    QCOMPARE(added.steps[1], 3);
    // Label 0 belongs to the root, so label 2 names the tone reached after two steps, 4 + 3 = 7
    // semitones, the fifth.
    QCOMPARE(added.degreeLabels[2], std::string("5"));
    QCOMPARE(f.app.chords.getRecordCount(), before + 1);
    QCOMPARE(page.list().selectedRow(), before);
    QCOMPARE(starredColumns(page.list(), before), (QStringList{"3", "5"}));
    QCOMPARE(page.list().item(before, 1)->text(), QString("M"));
    QCOMPARE(page.intervalsEdit().text(), QString("R,3,5"));
    QVERIFY(f.dialog.saveButton()->isEnabled());
}

void ToneEditorsTest::chordShownLoadsItsTonesAlone()
{
    CustomiseFixture f;
    // The steps add up to tones 2, 4, 7 and 11. The degree labels are left empty, so the names the
    // page shows have to be worked out from the steps.
    ChordDef wide{"Wide", "w", 4, {2, 2, 3, 4}, {}};
    ChordDef single{"Single", "s", 1, {3}, {}};
    f.app.chords.append(wide);
    f.app.chords.append(single);
    f.open(CustomiseKind::Chords);
    CustomChord& page = *f.dialog.chordPage();
    int wideRow = rowOf(page.list(), "Wide");
    page.list().chooseRow(wideRow);
    QCOMPARE(page.intervalsEdit().text(), QString("R,2,3,5,7"));
    QCOMPARE(starredColumns(page.list(), wideRow), (QStringList{"2", "3", "5", "7"}));
    QCOMPARE(checkedTones(page), (std::vector<int>{2, 4, 7, 11}));
    QCOMPARE(page.symbolEdit().text(), QString("w"));

    // The second chord has the single tone 3. Were the row only added to and not replaced, 2, 4, 7
    // and 11 would still be pressed here.
    page.list().chooseRow(rowOf(page.list(), "Single"));
    QCOMPARE(checkedTones(page), std::vector<int>{3});
    QCOMPARE(page.nameEdit().text(), QString("Single"));
    QVERIFY(page.modifyButton()->isEnabled());
    QVERIFY(page.deleteButton()->isEnabled());
}

void ToneEditorsTest::chordTonesLabelsOnlyRename()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Chords);
    CustomChord& page = *f.dialog.chordPage();
    QCOMPARE(page.tonesChoice().currentText(), QString("A"));
    // Button k is named after the note k semitones above the chosen one: above A, button 3 is C;
    // above C, it is D#.
    QCOMPARE(buttonLabels(page),
             (QStringList{"A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"}));
    checkTones(page, {4, 7});
    page.tonesChoice().setCurrentText("C");
    QCOMPARE(buttonLabels(page),
             (QStringList{"C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"}));
    // The choice changes names only. The pressed positions stay 4 and 7, so the chord is the same
    // shape on another root.
    QCOMPARE(checkedTones(page), (std::vector<int>{4, 7}));
    QCOMPARE(page.tonesChoice().count(), 14);
}

void ToneEditorsTest::extensionButtonsChooseTheOctaveAbove()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Chords);
    CustomChord& page = *f.dialog.chordPage();
    checkTones(page, {4, 7, 10});
    // "N+" turns the same eleven buttons to the octave above, where button k stands for k + 12
    // semitones. The tones pressed before are kept aside, which is why none shows as pressed now.
    page.tonesChoice().setCurrentText("N+");
    QCOMPARE(buttonLabels(page),
             (QStringList{"b9", "9", "#9", "b11", "11", "#11", "5", "b13", "13", "#13", "7"}));
    QCOMPARE(checkedTones(page), std::vector<int>{});
    // Changes the upper octave alone. Button 2 is now 2 + 12 = 14 semitones, the ninth.
    checkTones(page, {2});
    page.nameEdit().setText("Dominant 9th");
    page.symbolEdit().setText("9");
    click(page.addButton());

    const ChordDef& added = f.app.chords.records().back();
    QCOMPARE(added.stepCount, 4);
    // Both octaves go into one chord: tones 4, 7, 10 and 14 give the steps 4, 3, 3 and 4.
    QCOMPARE((std::vector<int>(added.steps.begin(), added.steps.begin() + 4)), (std::vector<int>{4, 3, 3, 4}));
    QCOMPARE(added.degreeLabels[4], std::string("9"));
    QCOMPARE(page.intervalsEdit().text(), QString("R,3,5,b7,9"));
    // Adding leaves the page on the upper octave, so only the ninth is pressed; going back to "N"
    // brings out the other three.
    QCOMPARE(checkedTones(page), std::vector<int>{2});
    page.tonesChoice().setCurrentText("N");
    QCOMPARE(checkedTones(page), (std::vector<int>{4, 7, 10}));

    // Another chord shown brings its own tones into both octaves.
    page.list().selectRow(rowOf(page.list(), "Major"));
    QCOMPARE(checkedTones(page), (std::vector<int>{4, 7}));
    page.tonesChoice().setCurrentText("N+");
    // Major has nothing in the upper octave, so the ninth of the chord shown before must be gone.
    QCOMPARE(checkedTones(page), std::vector<int>{});
}

void ToneEditorsTest::addMissingAppendsTheBuiltInChordsTheListLacks()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Chords);
    CustomChord& page = *f.dialog.chordPage();
    // A chord from within the list is deleted, so that putting it back at the end can be told from
    // putting it back in its old place.
    page.list().selectRow(rowOf(page.list(), "Minor"));
    click(page.deleteButton());
    QCOMPARE(f.app.chords.size(), BuiltInChordCount - 1);
    click(page.addMissingButton());
    QCOMPARE(f.app.chords.size(), BuiltInChordCount);
    QCOMPARE(f.app.chords.getRecordCount(), BuiltInChordCount);
    QCOMPARE(page.list().rowCount(), BuiltInChordCount);
    // A missing chord is appended after the others and becomes the selected row.
    QCOMPARE(rowOf(page.list(), "Minor"), BuiltInChordCount - 1);
    QCOMPARE(page.list().selectedRow(), BuiltInChordCount - 1);
    QVERIFY(f.dialog.saveButton()->isEnabled());
    // With nothing missing, a second click must not add duplicates.
    click(page.addMissingButton());
    QCOMPARE(f.app.chords.size(), BuiltInChordCount);
}

void ToneEditorsTest::chordWithoutTonesReadsRoot()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Chords);
    CustomChord& page = *f.dialog.chordPage();
    // Neither tones nor a name are required: the chord is stored with no steps and empty texts,
    // and the intervals show the root alone. Unlike a scale, a chord gets no closing step.
    checkTones(page, {});
    page.nameEdit().clear();
    page.symbolEdit().clear();
    click(page.addButton());
    const ChordDef& added = f.app.chords.records().back();
    QCOMPARE(added.stepCount, 0);
    QCOMPARE(added.name, std::string());
    QCOMPARE(page.intervalsEdit().text(), QString("R"));
}

void ToneEditorsTest::changedChordIsRelabelledAndReported()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Chords);
    CustomChord& page = *f.dialog.chordPage();
    page.list().chooseRow(0);
    // Tones 3, 7 and 10 become three steps, so labels 1 and 3 must read "b3" and "b7". The labels
    // are made anew from the tones, not kept from the chord that was there.
    checkTones(page, {3, 7, 10});
    page.nameEdit().setText("Minor Seventh");
    click(page.modifyButton());
    const ChordDef& chord = *f.app.chords.first();
    QCOMPARE(chord.name, std::string("Minor Seventh"));
    QCOMPARE(chord.stepCount, 3);
    QCOMPARE(chord.degreeLabels[1], std::string("b3"));
    QCOMPARE(chord.degreeLabels[3], std::string("b7"));
    QCOMPARE(page.list().selectedRow(), 0);
    QCOMPARE(page.list().item(0, 0)->text(), QString("Minor Seventh"));
    QCOMPARE(page.intervalsEdit().text(), QString("R,b3,5,b7"));
    // The record is changed in its place, at row 0, and listeners hear of it exactly once.
    QVERIFY(f.toldOnce(DocumentChange::ChordList));
}

void ToneEditorsTest::deletingTheOnlyChordEmptiesTheList()
{
    CustomiseFixture f;
    // Trims the list from the back before the dialog opens, so the page never sees the chords that
    // were removed.
    while (f.app.chords.size() > 1)
        f.app.chords.remove(f.app.chords.records().back().id);
    f.open(CustomiseKind::Chords);
    CustomChord& page = *f.dialog.chordPage();
    // No row is chosen first: the page opens with its one chord selected, so Delete works at once.
    click(page.deleteButton());
    QCOMPARE(f.app.chords.size(), 0);
    QCOMPARE(page.list().rowCount(), 0);
    QCOMPARE(f.app.chords.getRecordCount(), 0);
    QVERIFY(!page.deleteButton()->isEnabled());
    QVERIFY(!page.modifyButton()->isEnabled());
    QVERIFY(!page.moveControl()->isEnabled());
    // Modify with no row does nothing; Add still works.
    click(page.addButton());
    QCOMPARE(f.app.chords.size(), 1);
}

void ToneEditorsTest::deletingTheCurrentChordTakesTheFirst()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Chords);
    CustomChord& page = *f.dialog.chordPage();
    const int count = f.app.chords.size();
    // Kept by value, because the record itself is gone by the time the id is looked up again.
    const RecordId last = f.app.chords.records().back().id;
    // The record before the last one, which needs a list of at least two. Removing the last record
    // does not disturb it, so its name can still be read at the end.
    const ChordDef* beforeLast = &*std::prev(f.app.chords.records().end(), 2);
    // Makes the chord about to be deleted the document's current one, so that the document would
    // be left pointing at a removed record if deletion did not choose another.
    f.doc.chooseChord(f.app.chords.records().back());
    // Choosing a chord may itself be reported. Clearing the record of changes here makes
    // `toldOnce` count only what the deletion sends.
    f.listener.changes.clear();
    page.list().chooseRow(count - 1);
    click(page.deleteButton());
    QVERIFY(f.toldOnce(DocumentChange::ChordList));
    QVERIFY(!f.app.chords.find(last));
    // The current chord gave way to the first of the list.
    QCOMPARE(f.doc.currentChord(), f.app.chords.first());
    QCOMPARE(f.app.chords.size(), count - 1);
    // The last row went: the row above is selected.
    QCOMPARE(page.list().selectedRow(), count - 2);
    QCOMPARE(page.nameEdit().text(), QString::fromStdString(beforeLast->name));
}

void ToneEditorsTest::namesAreCutAt126Characters()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Chords);
    CustomChord& page = *f.dialog.chordPage();
    // The field may already show the selected chord's name, and typed keys would be added to that.
    page.nameEdit().clear();
    // Typing and setting the text at once are two ways into a line edit, so each is tried with a
    // text that is too long: 130 keys for the name, 200 characters for the symbol.
    QTest::keyClicks(&page.nameEdit(), QString(130, 'x'));
    page.symbolEdit().setText(QString(200, 'y'));
    click(page.addButton());
    QCOMPARE(f.app.chords.records().back().name.size(), size_t(126));
    QCOMPARE(f.app.chords.records().back().symbol.size(), size_t(126));
}

void ToneEditorsTest::scaleAddedClosesTheOctave()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Scales);
    CustomScale& page = *f.dialog.scalePage();
    checkTones(page, {2, 4, 5, 7, 9, 11});
    page.nameEdit().setText("My Major");
    click(page.addButton());
    const ScaleDef& added = f.app.scales.records().back();
    // Six tones give seven steps, as a scale also stores the way back up to the octave. The tones
    // 2, 4, 5, 7, 9 and 11 are 2, 2, 1, 2, 2 and 2 apart, and the last step is 12 - 11 = 1.
    QCOMPARE(added.stepCount, 7);
    QCOMPARE(std::vector<int>(added.steps.begin(), added.steps.begin() + 7),
             (std::vector<int>{2, 2, 1, 2, 2, 2, 1}));
    int row = page.list().rowCount() - 1;
    QCOMPARE(page.list().selectedRow(), row);
    // The scale's columns count the root as 1, so tone 2 puts its star under "3" and tone 11 under
    // "12".
    QCOMPARE(starredColumns(page.list(), row), (QStringList{"3", "5", "6", "8", "10", "12"}));
    QCOMPARE(page.intervalsEdit().text(), QString("2,2,1,2,2,2,1"));
}

void ToneEditorsTest::scaleWithoutNotesIsOneStep()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Scales);
    CustomScale& page = *f.dialog.scalePage();
    checkTones(page, {});
    click(page.addButton());
    const ScaleDef& added = f.app.scales.records().back();
    QCOMPARE(added.stepCount, 1);
    // With no tone between root and octave, the closing step spans all 12 semitones. No button is
    // pressed for it, since the buttons end at 11.
    QCOMPARE(added.steps[0], 12);
    QCOMPARE(page.intervalsEdit().text(), QString("12"));
    QVERIFY(checkedTones(page).empty());
}

void ToneEditorsTest::scaleTonesNumberLabels()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Scales);
    CustomScale& page = *f.dialog.scalePage();
    QCOMPARE(page.tonesChoice().count(), 13);
    page.tonesChoice().setCurrentText("N");
    // As in the columns, the root counts as 1, so button k reads k + 1.
    QCOMPARE(buttonLabels(page),
             (QStringList{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
}

void ToneEditorsTest::movingKeepsTheEntrySelected()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Scales);
    CustomScale& page = *f.dialog.scalePage();
    // The address is kept besides the name: swapping the contents of two records would give the
    // right names but leave pointers to them on the wrong scale.
    const ScaleDef* firstRecord = f.app.scales.first();
    const std::string first = firstRecord->name;
    const std::string second = nextRecord(f.app.scales, *f.app.scales.first())->name;
    page.list().chooseRow(0);
    // Up on the first row has nowhere to go. It must leave the order alone and also not mark the
    // scales as changed, or Save would be enabled.
    click(page.moveControl()->upButton());
    QCOMPARE(f.app.scales.first()->name, first);
    QVERIFY(!f.dialog.saveButton()->isEnabled());

    click(page.moveControl()->downButton());
    QCOMPARE(f.app.scales.first()->name, second);
    QCOMPARE(nextRecord(f.app.scales, *f.app.scales.first())->name, first);
    QCOMPARE(nextRecord(f.app.scales, *f.app.scales.first()), firstRecord); // the document may point at it
    QCOMPARE(page.list().selectedRow(), 1);
    QCOMPARE(page.nameEdit().text(), QString::fromStdString(first));
    QVERIFY(f.dialog.saveButton()->isEnabled());

    page.list().chooseRow(page.list().rowCount() - 1);
    const std::string last = f.app.scales.records().back().name;
    // Down on the last row is the matching edge and must not carry the entry round to the top.
    click(page.moveControl()->downButton());
    QCOMPARE(f.app.scales.records().back().name, last);
}

void ToneEditorsTest::pageShownAgainKeepsItsRow()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Scales);
    CustomScale& page = *f.dialog.scalePage();
    page.list().chooseRow(3);
    // Activates the page again without closing the dialog. The list's selection and the page's own
    // `currentRow` are kept apart, so both are checked.
    page.activate();
    QCOMPARE(page.list().selectedRow(), 3);
    QCOMPARE(page.currentRow(), 3);
}

void ToneEditorsTest::pressedTonesTakeTheSelectionColours()
{
    CustomiseFixture f;
    f.open(CustomiseKind::Chords);
    CustomChord& page = *f.dialog.chordPage();
    page.list().chooseRow(rowOf(page.list(), "Minor"));
    // The expected colours come from the page's own palette, so the test holds under whatever
    // style it is run with.
    const QPalette& window = page.palette();
    for (int k = 1; k <= ToneButtonCount; ++k) {
        const QPushButton& button = *page.toneButtons().button(k);
        // Minor has its tones 3 and 7 semitones above the root.
        const bool pressed = k == 3 || k == 7;
        QCOMPARE(button.isChecked(), pressed);
        QCOMPARE(button.palette().color(QPalette::Button),
                 window.color(pressed ? QPalette::Highlight : QPalette::Button));
        QCOMPARE(button.palette().color(QPalette::ButtonText),
                 window.color(pressed ? QPalette::HighlightedText : QPalette::ButtonText));
    }
    // Chosen again, a released tone looks as it did before it was pressed.
    page.list().chooseRow(rowOf(page.list(), "Major"));
    QCOMPARE(page.toneButtons().button(3)->palette().color(QPalette::Button), window.color(QPalette::Button));
    QCOMPARE(page.toneButtons().button(4)->palette().color(QPalette::Button), window.color(QPalette::Highlight));

    QVERIFY(page.intervalsEdit().isReadOnly());
    // The read-only field takes the window's colour as its background, which sets it apart from
    // the fields that can be typed in.
    QCOMPARE(page.intervalsEdit().palette().color(QPalette::Base), window.color(QPalette::Window));
}

KORAMUND_CUSTOMISE_TEST_MAIN(ToneEditorsTest)
#include "tone_editors_test.moc"
