// The move control of the four list editors: an entry in the middle of the
// list moves one row and stays selected.
#include "CustomiseFixture.h"

#include "customise/CustomChord.h"
#include "customise/CustomInstrument.h"
#include "customise/CustomScale.h"
#include "customise/CustomTuning.h"
#include "customise/EditorList.h"
#include "customise/UpDownArrows.h"

#include <QTabWidget>

#include <QPushButton>
#include <QToolButton>

#include <utility>

namespace {

// The four list editors; the tunings are the instruments' second page.
enum class Editor { Instruments, Tunings, Scales, Chords };

// Opens the dialog for the editor's kind of list and returns the page through its shared base, so
// one test body serves all four. Chords are handled after the switch, which gives every path a
// return.
ListEditorPage& show(CustomiseFixture& f, Editor editor)
{
    switch (editor) {
    case Editor::Instruments:
        f.open(CustomiseKind::Instruments);
        return *f.dialog.instrumentPage();
    case Editor::Tunings:
        f.open(CustomiseKind::Instruments);
        f.dialog.sheet().setCurrentIndex(1);
        return *f.dialog.tuningPage();
    case Editor::Scales:
        f.open(CustomiseKind::Scales);
        return *f.dialog.scalePage();
    case Editor::Chords:
        break;
    }
    f.open(CustomiseKind::Chords);
    return *f.dialog.chordPage();
}

// The texts of the first column, from the top down, stand for the order of the rows.
QStringList firstColumn(const EditorList& list)
{
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts << list.item(row, 0)->text();
    return texts;
}

} // namespace

// QTest keeps the column's values in a QVariant, for which the enum has to be a known metatype.
Q_DECLARE_METATYPE(Editor)

class MoveControlTest : public QObject {
    Q_OBJECT
private slots:
    void aMiddleEntryMovesOneRowAndStaysSelected_data();
    void aMiddleEntryMovesOneRowAndStaysSelected();
};

void MoveControlTest::aMiddleEntryMovesOneRowAndStaysSelected_data()
{
    QTest::addColumn<Editor>("editor");
    QTest::addColumn<bool>("up");
    // Four editors and two directions give eight runs, named for instance "scales up".
    for (auto [name, editor] : {std::pair{"instruments", Editor::Instruments}, std::pair{"tunings", Editor::Tunings},
                                std::pair{"scales", Editor::Scales}, std::pair{"chords", Editor::Chords}}) {
        QTest::addRow("%s up", name) << editor << true;
        QTest::addRow("%s down", name) << editor << false;
    }
}

void MoveControlTest::aMiddleEntryMovesOneRowAndStaysSelected()
{
    QFETCH(Editor, editor);
    QFETCH(bool, up);
    CustomiseFixture f;
    ListEditorPage& page = show(f, editor);
    EditorList& list = page.list();
    // With four rows the middle is row 2, so rows 1 and 3 both exist as targets.
    QVERIFY2(list.rowCount() >= 4, "the built-in list is too short for a middle row");
    const int row = list.rowCount() / 2;
    const int target = up ? row - 1 : row + 1;
    QStringList expected = firstColumn(list);
    // The whole column is compared later, so a move that disturbs any other row fails too.
    expected.swapItemsAt(row, target);

    list.chooseRow(row);
    click(up ? page.moveControl()->upButton() : page.moveControl()->downButton());
    QCOMPARE(firstColumn(list), expected);
    QCOMPARE(list.selectedRow(), target);
    // The page keeps a current row of its own, which has to follow the list's selection to the new
    // place.
    QCOMPARE(page.currentRow(), target);
    QVERIFY(f.dialog.saveButton()->isEnabled());
}

KORAMUND_CUSTOMISE_TEST_MAIN(MoveControlTest)
#include "move_control_test.moc"
