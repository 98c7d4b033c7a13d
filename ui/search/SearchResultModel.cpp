/*
 * Presents a result list, held by reference and not copied, as a read-only table. Each cell is
 * fetched on request, so after the list changes refresh() has to make the views ask again. Cell
 * text for display and tool tips passes through textAt(), which applies the note naming.
 */
#include "ui/search/SearchResultModel.h"

#include "search/SearchResultList.h"

#include <QFont>

SearchResultModel::SearchResultModel(const SearchResultList& results, const NoteNaming& naming, QObject* parent)
    : QAbstractTableModel(parent), results_(results), naming_(naming)
{
}

QString SearchResultModel::textAt(const QModelIndex& index) const
{
    return QString::fromStdString(writtenNotes(results_.text(index.row(), index.column()), naming_));
}

int SearchResultModel::rowCount(const QModelIndex& parent) const
{
    // A cell has no children; only the invisible root has rows.
    return parent.isValid() ? 0 : results_.size();
}

int SearchResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : results_.columnCount();
}

QVariant SearchResultModel::data(const QModelIndex& index, int role) const
{
    // The list can shrink before refresh() is called, so a view's older index may point past its
    // end.
    if (!index.isValid() || index.row() >= results_.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return textAt(index);
    case Qt::TextAlignmentRole:
        return index.column() == weightColumn(results_.kind())
            ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
            : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        // Bold rather than coloured: red on pink is how the chosen row is drawn.
        if (results_.at(index.row()).isFullMatch()) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ToolTipRole:
        // A long name is elided in its column.
        if (index.column() != weightColumn(results_.kind()))
            return textAt(index);
        return {};
    default:
        return {};
    }
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The range check must come before columnTitles() is indexed with the section.
    if (orientation != Qt::Horizontal || section < 0 || section >= results_.columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(columnTitles(results_.kind())[section]);
    if (role == Qt::TextAlignmentRole && section == weightColumn(results_.kind()))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

void SearchResultModel::refresh()
{
    // A reset drops the views' selection and current index, so a caller that wants them back must
    // save them first.
    beginResetModel();
    endResetModel();
}
