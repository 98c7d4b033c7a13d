/*
 * A read-only table that selects whole rows, one at a time, and reports the choice through
 * rowSelected, with -1 for none. setColumns comes first, since it fixes the column count and
 * alignments that the row texts rely on; refresh then replaces the rows and picks one. Signals are
 * blocked during both steps where the selection would change in passing.
 */
#include "customise/EditorList.h"

#include "customise/SelectedRowDelegate.h"
#include "music/ListRowChoice.h"

#include <QHeaderView>

EditorList::EditorList(QWidget* parent) : QTableWidget(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setItemDelegate(new SelectedRowDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);

    connect(this, &QTableWidget::itemSelectionChanged, this,
            [this] { emit rowSelected(selectedRow()); });
}

void EditorList::setColumns(const std::vector<Column>& columns)
{
    clear();
    // clear leaves the row count as it was. Setting it to 0 makes the next refresh see an empty
    // list before it.
    setRowCount(0);
    setColumnCount(int(columns.size()));
    alignments_.clear();
    QStringList titles;
    for (const Column& column : columns) {
        titles << column.title;
        alignments_.push_back(column.alignment | Qt::AlignVCenter);
    }
    setHorizontalHeaderLabels(titles);
    const int padding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 4;
    naturalWidth_ = 0;
    for (int c = 0; c < columnCount(); ++c) {
        horizontalHeaderItem(c)->setTextAlignment(alignments_[c]);
        // A column is never narrower than its title. If the titles fit, widths of 80, 32 and six
        // times 27 add up to a natural width of 274.
        int width = std::max(columns[c].width,
                             horizontalHeader()->fontMetrics().horizontalAdvance(columns[c].title) +
                                 padding);
        horizontalHeader()->resizeSection(c, width);
        naturalWidth_ += width;
        horizontalHeader()->setSectionResizeMode(c, c == 0 ? QHeaderView::Stretch
                                                           : QHeaderView::Fixed);
    }
}

void EditorList::setRowTexts(int row, const QStringList& texts)
{
    for (int c = 0; c < columnCount(); ++c) {
        QString text = c < texts.size() ? texts[c] : QString();
        QTableWidgetItem* cell = item(row, c);
        // Cells are created once and reused by later refreshes; the table owns them after setItem.
        // Columns without a text are blanked.
        if (!cell) {
            cell = new QTableWidgetItem;
            cell->setTextAlignment(alignments_[c]);
            setItem(row, c, cell);
        }
        cell->setText(text);
    }
}

int EditorList::refresh(int requested, const std::vector<QStringList>& rows)
{
    // Taken before the rows are replaced, because the choice below compares the old count with the
    // new one.
    const int before = rowCount();
    const int after = int(rows.size());
    {
        QSignalBlocker quiet(this);
        setRowCount(after);
        for (int r = 0; r < after; ++r)
            setRowTexts(r, rows[r]);
    }
    int row = listRowChoice(requested, before, after);
    chooseRow(row);
    return row;
}

void EditorList::chooseRow(int row)
{
    {
        // Clearing silently makes choosing the same row again count as a change, so rowSelected is
        // sent and the fields are filled anew after a refresh.
        QSignalBlocker quiet(this);
        clearSelection();
    }
    if (row < 0 || row >= rowCount()) {
        // The silent clearing told nobody, so the loss of the selection is announced here.
        emit rowSelected(-1);
        return;
    }
    setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollToItem(item(row, 0));
}

int EditorList::selectedRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.front().topRow();
}

QSize EditorList::sizeHint() const
{
    // The stretched first column's size follows the list's, so the hint is
    // made from the widths the columns were given.
    int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {naturalWidth_ + 2 * frameWidth() + scrollBar, QTableWidget::sizeHint().height()};
}
