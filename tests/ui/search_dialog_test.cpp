// The search window: title, listing with weights and texts, full matches,
// the Weight value, header sorting, and Display switching the mode.
#include "UiFixture.h"

#include "support/NamedChild.h"
#include "support/NamedRecords.h"
#include "ui/pane/ChordPage.h"
#include "ui/pane/LeftPane.h"
#include "ui/pane/ScalePage.h"
#include "ui/search/SearchDlg.h"

#include <QAccessible>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>

namespace {

// Pitch classes count semitones up from A, so C is 3 and E, four semitones higher, is 7.
constexpr PitchClass A = 0, C = 3, E = 7, G = 10;

// The pitches are toggled, not set. The helper therefore counts on a document with none of them
// selected, as in a new fixture, and a pitch listed twice would end up unselected.
void select(UiFixture& f, int mode, std::initializer_list<PitchClass> pitches)
{
    f.doc.setMode(mode);
    for (PitchClass p : pitches)
        f.doc.toggleNoteSelected(p);
}

// Reads the text through the view's model, so a row number means the place in the current sort
// order and goes stale when the list is sorted again.
QString cell(SearchDlg& dialog, int row, int column)
{
    return namedChild<QTreeView>(dialog, "results").model()->index(row, column).data().toString();
}

// Scans the first column from the top and gives -1 when no row has exactly this text. Tests use
// the -1 to show that a result is not listed.
int rowOf(SearchDlg& dialog, const QString& text)
{
    for (int r = 0; r < namedChild<QTreeView>(dialog, "results").model()->rowCount(); ++r) {
        if (cell(dialog, r, 0) == text)
            return r;
    }
    return -1;
}

// A header view takes its mouse events on its viewport, so the click is sent there. The point is 5
// pixels in from the section's left edge as currently scrolled, which needs a dialog that is shown
// and laid out.
void clickHeader(SearchDlg& dialog, int column)
{
    QHeaderView* header = namedChild<QTreeView>(dialog, "results").header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
}

// Runs a search at this weight to its end.
void searchAt(SearchDlg& dialog, int weight)
{
    // The weight has to be in place before the search starts. finishSearch() then carries the
    // search to its end, so callers can read the rows at once without waiting on the event loop.
    namedChild<WeightBox>(dialog, "weight").setValue(weight);
    dialog.startSearch();
    dialog.finishSearch();
}

} // namespace

// Qt Test runs the slots in the order declared here and takes a slot ending in _data as the source
// of rows for its namesake. Each test builds its own fixture, so no selection or mode carries
// over.
class SearchDialogTest : public QObject {
    Q_OBJECT
private slots:
    void chordSearchMarksTheFullMatchInBold();
    void chordSearchTestsOnlyTheFirstSelectedNotes();
    void scaleSearchListsByTheUnroundedWeight_data();
    void scaleSearchListsByTheUnroundedWeight();
    void weightIsClampedToOneToHundred();
    void weightTakesAnyDigitsTyped_data();
    void weightTakesAnyDigitsTyped();
    void headersSortAscendingThenDescending();
    void aHeaderClickKeepsTheChosenRowChosen();
    void displayShowsTheChordAndSwitchesToChordsMode();
    void displayWithoutARowDoesNothing();
    void rowsWriteTheNotesAsTheBoardDoes();
    void enterOrADoubleClickDisplaysTheChosenRow_data();
    void enterOrADoubleClickDisplaysTheChosenRow();
};

void SearchDialogTest::chordSearchMarksTheFullMatchInBold()
{
    UiFixture f;
    select(f, ModeChordSearch, {C, E, G});
    SearchDlg dialog(f.doc, f.frame);
    // No startSearch() is called here: opening the dialog already begins a search with the initial
    // weight, and this only completes it.
    dialog.finishSearch();

    QCOMPARE(dialog.windowTitle(), QString("Chord Search"));
    QCOMPARE(namedChild<QTreeView>(dialog, "results").model()->columnCount(), 4);
    QCOMPARE(namedChild<QTreeView>(dialog, "results").model()->headerData(3, Qt::Horizontal).toString(), QString("Weight %"));
    const int row = rowOf(dialog, "C Major");
    QVERIFY(row >= 0);
    // Column 1 holds the selected notes that the chord lacks and column 2 the chord notes still to
    // be added. C, E and G are exactly C Major, so both read "None".
    QCOMPARE(cell(dialog, row, 1), QString("None"));
    QCOMPARE(cell(dialog, row, 2), QString("None"));
    QCOMPARE(cell(dialog, row, 3), QString("100"));
    // Marked apart from the chosen row, which is drawn red on pink.
    const QAbstractItemModel& model = *namedChild<QTreeView>(dialog, "results").model();
    // C 7th also needs Bb, so it is listed but is no full match. Without this second row, a model
    // that set every row in bold would pass.
    const int partial = rowOf(dialog, "C 7th");
    QVERIFY(partial >= 0);
    for (int column = 0; column < 4; ++column) {
        QVERIFY(model.index(row, column).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!model.index(partial, column).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!model.index(row, column).data(Qt::BackgroundRole).isValid());
        QVERIFY(!model.index(row, column).data(Qt::ForegroundRole).isValid());
    }
    // Asks for the name a screen reader would be given, which need not appear in the widget's own
    // text.
    auto accessibleName = [](QWidget& widget) { return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name); };
    QCOMPARE(accessibleName(namedChild<QTreeView>(dialog, "results")), QString("Results"));
    QCOMPARE(accessibleName(namedChild<WeightBox>(dialog, "weight")), QString("Weight%"));
    // Long names are elided in their columns and told whole in a tip.
    QCOMPARE(model.index(row, 0).data(Qt::ToolTipRole).toString(), QString("C Major"));
    // Best first while searching.
    QCOMPARE(cell(dialog, 0, 3), QString("100"));
    // Each chord is tried on all twelve roots, so the total is the number of chords times 12,
    // whatever the number of rows listed.
    const int combinations = f.app.chords.size() * 12;
    QCOMPARE(namedChild<QLabel>(dialog, "status").text(),
             QString("Search Complete. (%1 from %2)").arg(dialog.results().size()).arg(combinations));
}

void SearchDialogTest::chordSearchTestsOnlyTheFirstSelectedNotes()
{
    UiFixture f;
    // Four notes are selected but C Major has three, so only A, C and E are held against it.
    select(f, ModeChordSearch, {A, C, E, G});
    SearchDlg dialog(f.doc, f.frame);
    searchAt(dialog, 1);
    const int major = rowOf(dialog, "C Major");
    QVERIFY(major >= 0);
    // C and E match, two of the four selected notes, hence 50. Had G been tested as well, three of
    // four would have given 75. The weight is padded to three characters, so the leading space
    // belongs to the text.
    QCOMPARE(cell(dialog, major, 3), QString(" 50"));
    QCOMPARE(cell(dialog, major, 1), QString("A"));
}

void SearchDialogTest::scaleSearchListsByTheUnroundedWeight_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("listed");
    // 3 of 7 notes: 42.857..., shown as " 43" but below a threshold of 43.
    QTest::newRow("42") << 42 << true;
    QTest::newRow("43") << 43 << false;
}

void SearchDialogTest::scaleSearchListsByTheUnroundedWeight()
{
    QFETCH(int, weight);
    QFETCH(bool, listed);
    UiFixture f;
    select(f, ModeScaleSearch, {C, E, G});
    SearchDlg dialog(f.doc, f.frame);
    QCOMPARE(dialog.windowTitle(), QString("Scale Search"));
    namedChild<WeightBox>(dialog, "weight").setValue(weight);
    // Goes through the button, unlike searchAt(), so the button's connection to the search is
    // covered too.
    namedChild<QPushButton>(dialog, "search").click();
    dialog.finishSearch();
    const int row = rowOf(dialog, "C Major");
    // A missing row is the expected outcome for a weight of 43, so rowOf() giving -1 is compared
    // with the flag and not treated as a failure.
    QCOMPARE(row >= 0, listed);
    // In a scale search the weight stands in column 1, where a chord search has it in column 3.
    if (listed)
        QCOMPARE(cell(dialog, row, 1), QString(" 43"));
    QCOMPARE(namedChild<QLabel>(dialog, "status").text(), QString("Search Complete. (%1 from %2)")
                                             .arg(dialog.results().size())
                                             .arg(f.app.scales.size() * 12));
}

void SearchDialogTest::weightIsClampedToOneToHundred()
{
    UiFixture f;
    select(f, ModeChordSearch, {C, E, G});
    SearchDlg dialog(f.doc, f.frame);
    // 250 has to act as 100, which leaves full matches only.
    searchAt(dialog, 250);
    // With no results the loop below would check nothing and still pass.
    QVERIFY(dialog.results().size() > 0);
    for (int r = 0; r < dialog.results().size(); ++r)
        QCOMPARE(cell(dialog, r, 3), QString("100"));

    // 0 has to act as 1, so both searches must list the same number of rows.
    searchAt(dialog, 0);
    const int all = dialog.results().size();
    searchAt(dialog, 1);
    QCOMPARE(dialog.results().size(), all);
}

// "taken" is the text left in the field and "weight" the value read from it. Only the value is
// clamped: typing 250 leaves "250" in view and yields 100. Characters other than digits never
// reach the text, so "4x-2 " becomes "42".
void SearchDialogTest::weightTakesAnyDigitsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<int>("weight");
    QTest::newRow("above 100") << "250" << "250" << 100;
    QTest::newRow("zero") << "0" << "0" << 1;
    QTest::newRow("more than three digits") << "12345" << "12345" << 100;
    QTest::newRow("too many for any integer") << "123456789012345678901234567890"
                                              << "123456789012345678901234567890" << 100;
    QTest::newRow("leading zeros") << "0042" << "0042" << 42;
    QTest::newRow("only digits") << "4x-2 " << "42" << 42;
}

void SearchDialogTest::weightTakesAnyDigitsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, taken);
    QFETCH(int, weight);
    UiFixture f;
    select(f, ModeChordSearch, {C, E, G});
    SearchDlg dialog(f.doc, f.frame);
    dialog.finishSearch();
    auto* edit = namedChild<WeightBox>(dialog, "weight").findChild<QLineEdit*>();
    // With the old text selected, the first accepted key replaces it. Otherwise the digits would
    // be added to the initial weight.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), taken);
    QCOMPARE(namedChild<WeightBox>(dialog, "weight").value(), weight);
}

void SearchDialogTest::headersSortAscendingThenDescending()
{
    UiFixture f;
    select(f, ModeChordSearch, {C, E, G});
    SearchDlg dialog(f.doc, f.frame);
    dialog.resize(600, 400);
    dialog.show();
    // The header clicks depend on real section positions, so the window must be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    searchAt(dialog, 1);
    const int rows = dialog.results().size();
    QVERIFY(rows > 2);

    clickHeader(dialog, 3);
    // Comparing as text works because weights are padded to equal width: " 50" sorts before "100",
    // while an unpadded "50" would sort after it.
    QVERIFY(cell(dialog, 0, 3) <= cell(dialog, rows - 1, 3));
    // Rules out a list still sorted best first, or one holding nothing but full matches, either of
    // which could satisfy the line above.
    QVERIFY(cell(dialog, 0, 3) != QString("100"));
    clickHeader(dialog, 3);
    QCOMPARE(cell(dialog, 0, 3), QString("100"));

    // Byte order: "B Major" comes before "Bb 6th".
    clickHeader(dialog, 0);
    // Each is the first row of its group, with -1 meaning not met yet. The trailing space in the
    // prefixes keeps "Bb" rows out of the "B" group.
    int natural = -1, flat = -1;
    for (int r = 0; r < rows; ++r) {
        if (natural < 0 && cell(dialog, r, 0).startsWith("B "))
            natural = r;
        if (flat < 0 && cell(dialog, r, 0).startsWith("Bb "))
            flat = r;
    }
    QVERIFY(natural >= 0 && flat >= 0);
    // A space has a lower byte value than "b". An ordering that skipped spaces would compare "M"
    // with "b" and put the flats first.
    QVERIFY(natural < flat);
    // std::string compares byte by byte, so this holds the whole column to that order, not just
    // the two groups.
    for (int r = 1; r < rows; ++r)
        QVERIFY(cell(dialog, r - 1, 0).toStdString() <= cell(dialog, r, 0).toStdString());
}

void SearchDialogTest::aHeaderClickKeepsTheChosenRowChosen()
{
    UiFixture f;
    select(f, ModeChordSearch, {C, E, G});
    SearchDlg dialog(f.doc, f.frame);
    dialog.resize(600, 400);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    searchAt(dialog, 1);
    // A row that moves when the list is sorted by its text.
    const QString chosen = "C Major";
    namedChild<QTreeView>(dialog, "results").setCurrentIndex(namedChild<QTreeView>(dialog, "results").model()->index(rowOf(dialog, chosen), 0));

    // Column 0 ascending, column 0 descending, then the weight ascending, so the row is moved by
    // both a reversal and a change of column.
    for (int column : {0, 0, 3}) {
        clickHeader(dialog, column);
        // The row is looked up again after each click because the choice must follow the chord and
        // not stay at its old position.
        QCOMPARE(namedChild<QTreeView>(dialog, "results").currentIndex().row(), rowOf(dialog, chosen));
    }
    // Display must also act on the chord that is highlighted. A row number remembered from before
    // the sorting would bring up another one.
    namedChild<QPushButton>(dialog, "display").click();
    QCOMPARE(f.doc.currentKey(), findKeyByName(f.app.keys, "C"));
    QCOMPARE(f.doc.currentChord(), findByName(f.app.chords, "Major"));
}

void SearchDialogTest::displayShowsTheChordAndSwitchesToChordsMode()
{
    UiFixture f;
    select(f, ModeChordSearch, {C, E, G});
    SearchDlg dialog(f.doc, f.frame);
    dialog.finishSearch();
    const int row = rowOf(dialog, "C Major");
    namedChild<QTreeView>(dialog, "results").setCurrentIndex(namedChild<QTreeView>(dialog, "results").model()->index(row, 0));

    namedChild<QPushButton>(dialog, "display").click();

    QCOMPARE(f.doc.mode(), int(ModeChords));
    QCOMPARE(f.doc.currentKey(), findKeyByName(f.app.keys, "C"));
    QCOMPARE(f.doc.currentChord(), findByName(f.app.chords, "Major"));
    QCOMPARE(f.doc.modeCaption(), std::string("- Chords -"));
    // The pane follows the new mode: the chord list becomes usable and the scale list does not.
    QVERIFY(f.pane().chordPage().tree().isListEnabled());
    QVERIFY(!f.pane().scalePage().tree().isListEnabled());
}

void SearchDialogTest::displayWithoutARowDoesNothing()
{
    UiFixture f;
    select(f, ModeScaleSearch, {C, E, G});
    SearchDlg dialog(f.doc, f.frame);
    dialog.finishSearch();
    QVERIFY(!namedChild<QPushButton>(dialog, "display").isEnabled());
    // Calls the action directly, since a click on the disabled button would never reach it. With
    // no row chosen it has to return without leaving the search mode.
    dialog.displaySelected();
    QCOMPARE(f.doc.mode(), int(ModeScaleSearch));
}

void SearchDialogTest::enterOrADoubleClickDisplaysTheChosenRow_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Enter") << false;
    QTest::newRow("double click") << true;
}

void SearchDialogTest::enterOrADoubleClickDisplaysTheChosenRow()
{
    QFETCH(bool, doubleClick);
    UiFixture f;
    select(f, ModeChordSearch, {C, E, G});
    SearchDlg dialog(f.doc, f.frame);
    dialog.resize(600, 400);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.finishSearch();
    QTreeView& list = namedChild<QTreeView>(dialog, "results");
    // C 7th is a partial match and so not the top row, which shows that the chosen row is
    // displayed and not simply the first.
    const int row = rowOf(dialog, "C 7th");
    const QModelIndex index = list.model()->index(row, 0);
    // visualRect() only gives a point that can be clicked if the row lies within the visible part
    // of the list.
    list.scrollTo(index);
    list.setFocus();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
    QVERIFY(namedChild<QPushButton>(dialog, "display").isEnabled());
    // Kept to compare with the count afterwards. In a dialog, Return can also press a default
    // button, and here it must display the row without starting another search.
    const int rows = dialog.results().size();
    if (doubleClick)
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
    else
        QTest::keyClick(&list, Qt::Key_Return);

    QCOMPARE(f.doc.mode(), int(ModeChords));
    QCOMPARE(f.doc.currentChord(), findByName(f.app.chords, "7th"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.results().size(), rows);
    QVERIFY2(namedChild<QPushButton>(dialog, "display").isEnabled(), "the row stays chosen, so the search did not run again");
}

void SearchDialogTest::rowsWriteTheNotesAsTheBoardDoes()
{
    UiFixture f;
    // Set before the dialog is built, so its rows are written in this naming from the start. In
    // German naming B stands for Bb, and the note a semitone higher is H.
    f.doc.setNaming({NameConvention::German, false});
    select(f, ModeChordSearch, {C, E, G});
    SearchDlg dialog(f.doc, f.frame);
    dialog.finishSearch();
    const int row = rowOf(dialog, "C 7th");
    QVERIFY(row >= 0);
    // Bb to add, written the German way.
    QCOMPARE(cell(dialog, row, 2), QString("B"));
}

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it.
KORAMUND_UI_TEST_MAIN(SearchDialogTest)
#include "search_dialog_test.moc"
