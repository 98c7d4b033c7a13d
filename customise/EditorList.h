#pragma once

#include <QStringList>
#include <QTableWidget>

#include <vector>

// The report-style list of an editor page: one row per entry, whole rows
// chosen one at a time, grid lines, no sorting. The first column takes the
// room the others leave. A selected row reads red on pale pink, also when
// the list has no focus, and without a focus frame.
class EditorList : public QTableWidget {
    Q_OBJECT
public:
    struct Column {
        QString title;
        int width; // at least; a wider title widens it
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    explicit EditorList(QWidget* parent = nullptr);

    void setColumns(const std::vector<Column>& columns);
    void setRowTexts(int row, const QStringList& texts);

    // Makes the rows read `rows` (rewriting, appending and deleting), then
    // selects the row listRowChoice gives for `requested`, always raising
    // rowSelected. Returns that row, -1 when the list is empty.
    int refresh(int requested, const std::vector<QStringList>& rows);

    // Deselects, then selects the row, so the page always hears of it.
    void chooseRow(int row);
    int selectedRow() const;

    QSize sizeHint() const override;

signals:
    // The row now selected, or -1.
    void rowSelected(int row);

private:
    std::vector<Qt::Alignment> alignments_;
    int naturalWidth_ = 0; // of all columns at their given widths
};
