#pragma once

#include <QAbstractTableModel>

#include "music/NoteNaming.h"

class SearchResultList;

// The search window's result list as a table: one column per result text,
// the weight right-aligned, full matches ("100") in bold, every name also
// in a tool tip.
class SearchResultModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The note names are written as `naming` asks, read at each paint.
    SearchResultModel(const SearchResultList& results, const NoteNaming& naming, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The list changed (rows added, kind or order changed).
    void refresh();

private:
    QString textAt(const QModelIndex& index) const;

    const SearchResultList& results_;
    const NoteNaming& naming_;
};
