/*
 * Flows items into rows, with one routine, arrange(), both measuring and placing, so that the
 * height answered for a width is the one setGeometry() then uses.
 */
#include "ui/pane/WrapLayout.h"

#include <QWidget>

WrapLayout::WrapLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

WrapLayout::~WrapLayout()
{
    // The layout owns its items; takeAt() answers null once the list is empty, which ends the
    // loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void WrapLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
}

QLayoutItem* WrapLayout::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int WrapLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false).first;
}

int WrapLayout::rowCount(int width) const
{
    return arrange(QRect(0, 0, width, 0), false).second;
}

QSize WrapLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (QLayoutItem* item : items_) {
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    return {width, height};
}

QSize WrapLayout::minimumSize() const
{
    QSize size;
    for (QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    return size;
}

void WrapLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

std::pair<int, int> WrapLayout::arrange(const QRect& rect, bool place) const
{
    int x = rect.x();
    int y = rect.y();
    int rowHeight = 0;
    int rows = items_.isEmpty() ? 0 : 1;
    for (QLayoutItem* item : items_) {
        const QSize size = item->sizeHint();
        // QRect::right() is left + width - 1, hence the + 1. In width 100, items of 60 and 40 fill
        // a row exactly and a third of 30 wraps. The first item of a row never wraps, however
        // wide, so no row is left empty.
        if (x > rect.x() && x + size.width() > rect.right() + 1) {
            x = rect.x();
            y += rowHeight;
            rowHeight = 0;
            ++rows;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
    return {y + rowHeight - rect.y(), rows};
}
