// The editors' shared list: its columns, the selected row's colours and the
// refresh that always reports the row it selects.
#include "CustomiseFixture.h"

#include "customise/EditorList.h"

#include <QHeaderView>
#include <QSignalSpy>

namespace {

// Cell 1 holds the row's own index as text, so rows(2) gives {"row 0", "0"} and {"row 1", "1"}. A
// count of 0 gives an empty vector, used below to empty the list.
std::vector<QStringList> rows(int count)
{
    std::vector<QStringList> texts;
    for (int r = 0; r < count; ++r)
        texts.push_back({QString("row %1").arg(r), QString::number(r)});
    return texts;
}

} // namespace

class EditorListTest : public QObject {
    Q_OBJECT
private slots:
    void firstColumnFillsTheList();
    void selectedRowReadsRedOnPink();
    void refreshRewritesAndReportsItsRow();
};

void EditorListTest::firstColumnFillsTheList()
{
    EditorList list;
    list.setColumns({{"Name", 50}, {"Value", 80, Qt::AlignRight}});
    list.resize(400, 200);
    list.show();
    // The show and resize events must be handled before the header widths are read.
    QCoreApplication::processEvents();
    QCOMPARE(list.horizontalHeader()->sectionSize(1), 80);
    // In a list 400 wide the first column takes what the 80 of "Value" leaves, so its own 50 is
    // not kept.
    QCOMPARE(list.horizontalHeader()->sectionSize(0) + 80, list.viewport()->width());
    QCOMPARE(list.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(list.selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(list.showGrid());
    QVERIFY(!list.isSortingEnabled());
}

void EditorListTest::selectedRowReadsRedOnPink()
{
    EditorList list;
    list.setColumns({{"Name", 50}});
    list.refresh(0, {{"WWWW"}, {"other"}});
    list.resize(200, 100);
    QImage shot = list.grab().toImage();
    auto cell = [&](int row) {
        // visualRect() counts from the viewport, but the grabbed image covers the whole widget
        // with its header and frame, hence the shift.
        return list.visualRect(list.model()->index(row, 0)).translated(list.viewport()->pos());
    };
    // Three pixels in from the right edge lies beyond the short text, so this samples the
    // background.
    QCOMPARE(QColor(shot.pixel(cell(0).right() - 3, cell(0).center().y())), QColor(255, 230, 230));
    QCOMPARE(QColor(shot.pixel(cell(1).right() - 3, cell(1).center().y())),
             list.palette().color(QPalette::Base));
    // The text of the chosen row is red.
    bool red = false;
    for (int x = cell(0).left(); x < cell(0).right(); ++x)
    {
        QColor pixel(shot.pixel(x, cell(0).center().y()));
        // The pink background has green and blue at 230, so it can't pass for red text.
        red = red || (pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80);
    }
    QVERIFY(red);
}

void EditorListTest::refreshRewritesAndReportsItsRow()
{
    EditorList list;
    list.setColumns({{"Name", 50}, {"Value", 30}});
    QSignalSpy selected(&list, &EditorList::rowSelected);
    QCOMPARE(list.refresh(0, rows(5)), 0);
    QCOMPARE(list.rowCount(), 5);
    QCOMPARE(selected.last().at(0).toInt(), 0);

    // The same row again is still reported, so the page reloads its entry.
    selected.clear();
    QCOMPARE(list.refresh(0, rows(5)), 0);
    QVERIFY(!selected.isEmpty());
    QCOMPARE(selected.last().at(0).toInt(), 0);

    QCOMPARE(list.refresh(5, rows(6)), 5);
    // Five rows end at index 4, so the requested row 5 is brought back to 4.
    QCOMPARE(list.refresh(5, rows(5)), 4);
    QCOMPARE(list.item(4, 1)->text(), QString("4"));
    QCOMPARE(list.selectedRow(), 4);
    QCOMPARE(list.refresh(0, rows(0)), -1);
    QCOMPARE(list.rowCount(), 0);
    // Emptying the list is reported too, with -1 for no row.
    QCOMPARE(selected.last().at(0).toInt(), -1);
}

KORAMUND_CUSTOMISE_TEST_MAIN(EditorListTest)
#include "editor_list_test.moc"
