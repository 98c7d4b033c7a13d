/*
 * Restyles chosen rows by changing the style option before the base class paints it.
 */
#include "customise/SelectedRowDelegate.h"

const QColor SelectedRowDelegate::Text(255, 0, 0);
const QColor SelectedRowDelegate::Background(255, 230, 230);

void SelectedRowDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Read before the flags are cleared; clearing them keeps the style from drawing its own
    // highlight and focus frame.
    const bool chosen = option->state & (QStyle::State_Selected | QStyle::State_HasFocus);
    option->state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    if (chosen) {
        option->backgroundBrush = QBrush(Background);
        option->palette.setColor(QPalette::Text, Text);
    }
}
