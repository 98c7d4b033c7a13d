/*
 * Shows records as tree items, reports the user's choices and marks the document's current records
 * in their own colour. Items carry their record id, and an index leads back from id to item.
 * Current records are fetched through a callback, and the list of items last drawn as current lets
 * an update touch just the differences. That list and the index hold plain item pointers, so the
 * tree must be emptied through removeAllItems.
 */
#include "ui/pane/PaneTree.h"

#include "config/ColourTable.h"
#include "render/PaintSurface.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

PaneTree::PaneTree(const ColourTable& colours, CurrentRecords currentRecords, QWidget* parent)
    : QTreeWidget(parent), colours_(colours), currentRecords_(std::move(currentRecords))
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setFrameShape(QFrame::StyledPanel);
    // The column takes the width of its contents and is not stretched, so long names can be
    // scrolled to instead of being cut at the edge.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    // Every row is one line of text, so the view need not measure the rows
    // above a changed one.
    setUniformRowHeights(true);
    // Keyboard moves change the current item; a click on the item that is
    // already Qt's current one (but no longer the document's) must count too.
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
                if (current)
                    emit itemChosen(current);
            });
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { emit itemChosen(item); });
}

void PaneTree::mousePressEvent(QMouseEvent* event)
{
    // The base class would make the item under a right press current, and that would choose it;
    // dropping other buttons leaves the right click to the context menu.
    if (event->button() == Qt::LeftButton)
        QTreeWidget::mousePressEvent(event);
}

void PaneTree::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QTreeWidget::mouseReleaseEvent(event);
}

void PaneTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QTreeWidget::mouseDoubleClickEvent(event);
}

QTreeWidgetItem* PaneTree::addItem(QTreeWidgetItem* parent, const std::string& text,
                                   RecordId record)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, QString::fromStdString(text));
    item->setData(0, Qt::UserRole, QVariant::fromValue(quint64(record)));
    // Headings have a zero id and stay out of the index. If an id is added twice, findItem returns
    // the later item.
    if (record)
        items_.insert(record, item);
    return item;
}

void PaneTree::removeAllItems()
{
    // Both hold pointers to items that clear deletes, so they are emptied first.
    items_.clear();
    drawnCurrent_.clear();
    clear();
}

RecordId PaneTree::recordOf(const QTreeWidgetItem* item)
{
    return item ? RecordId(item->data(0, Qt::UserRole).value<quint64>()) : NoRecord;
}

QTreeWidgetItem* PaneTree::findItem(RecordId record) const
{
    // An id that is not in the index gives null as well.
    return record ? items_.value(record) : nullptr;
}

int PaneTree::widthForAllItems() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int widest = 0;
    // The iterator visits collapsed items too, so opening a branch later needs no more width. It
    // takes a non-const tree, hence the cast; nothing is changed.
    for (QTreeWidgetItemIterator it(const_cast<PaneTree*>(this)); *it; ++it) {
        int depth = rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent())
            ++depth;
        const int item = itemDelegate()->sizeHint(option, indexFromItem(*it)).width();
        // A tuning lies under an instrument and the root, so its depth is 3 with the root
        // decoration: at an indentation of 20 and a text width of 100 it needs 160.
        widest = std::max(widest, depth * indentation() + item);
    }
    // Room for the vertical scroll bar is included whether or not it is showing.
    return widest + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void PaneTree::setListEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    // Set before showCurrentRecords, which reads it to decide whether items may carry the current
    // colour.
    enabled_ = enabled;
    setEnabled(enabled);
    showCurrentRecords();
}

void PaneTree::recolour()
{
    const QColor background = toQColor(colours_.colour(ColourTable::ControlBackground));
    const QColor normal = toQColor(colours_.colour(ColourTable::ControlNormalText));
    QPalette pal = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, background);
        pal.setColor(group, QPalette::Window, background);
        pal.setColor(group, QPalette::Text, normal);
    }
    // Comes after the loop, which has given the disabled group the normal text colour.
    pal.setColor(QPalette::Disabled, QPalette::Text,
                 toQColor(colours_.colour(ColourTable::ControlDisabledText)));
    setPalette(pal);

    // showCurrentRecords skips items already drawn as current, so they would keep the old colour.
    // Resetting them and emptying the list makes it colour them all anew.
    for (QTreeWidgetItem* item : drawnCurrent_)
        item->setData(0, Qt::ForegroundRole, QVariant());
    drawnCurrent_.clear();
    showCurrentRecords();
}

void PaneTree::showCurrentRecords()
{
    const std::vector<RecordId> records = currentRecords_();
    // A disabled list draws every item in the palette's disabled colour.
    std::vector<QTreeWidgetItem*> current;
    for (RecordId record : records) {
        QTreeWidgetItem* item = findItem(record);
        // A current record may have no item in the list, and a disabled list marks none, so that
        // its items lose their own colour and fall back to the palette.
        if (item && enabled_)
            current.push_back(item);
    }
    auto holds = [](const std::vector<QTreeWidgetItem*>& items, QTreeWidgetItem* item) {
        return std::find(items.begin(), items.end(), item) != items.end();
    };
    QBrush currentText(toQColor(colours_.colour(ColourTable::ControlCurrentText)));
    // If the instrument stays and its tuning changes from A to B, A is reset here, B is coloured
    // in the next loop and the instrument is left untouched.
    for (QTreeWidgetItem* item : drawnCurrent_) {
        if (!holds(current, item))
            item->setData(0, Qt::ForegroundRole, QVariant());
    }
    for (QTreeWidgetItem* item : current) {
        if (!holds(drawnCurrent_, item))
            item->setForeground(0, currentText);
    }
    drawnCurrent_ = std::move(current);

    // The highlight never stays on an item that is no longer current.
    QTreeWidgetItem* selected = currentItem();
    const RecordId record = recordOf(selected);
    // Headings have no record, so a highlight on one is cleared too. The test uses the records and
    // not the coloured items, so a disabled list can keep its highlight.
    if (selected && (!record || std::find(records.begin(), records.end(), record) == records.end())) {
        // Clearing the highlight is not a user's choice, so the tree's signals are held back
        // meanwhile.
        QSignalBlocker block(this);
        clearSelection();
        setCurrentItem(nullptr);
    }
}
