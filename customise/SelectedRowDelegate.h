#pragma once

#include <QStyledItemDelegate>

// Draws a selected or focused row of a list red on pale pink instead of the
// platform's highlight, with no focus frame, whether or not the list has
// the focus.
class SelectedRowDelegate : public QStyledItemDelegate {
public:
    static const QColor Text;
    static const QColor Background;

    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
