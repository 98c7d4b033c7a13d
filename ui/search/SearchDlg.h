#pragma once

#include "search/SearchKind.h"
#include "search/SearchSession.h"
#include "ui/search/WeightBox.h"

#include <QDialog>

class FretboardDoc;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeView;
class SearchResultModel;

// The modal "Scale Search" / "Chord Search" window: scores every key with
// every scale or chord against the selected pitch classes on a worker
// thread and lists the matches by weight. "&Display" (or a double click, or
// Enter in the list) shows the chosen row on the fretboard; the window stays
// open. Display is enabled while a row is chosen.
class SearchDlg : public QDialog {
    Q_OBJECT
public:
    // Starts the search of the document's search mode at once.
    SearchDlg(FretboardDoc& doc, QWidget* parent = nullptr);
    ~SearchDlg() override;

    // "&Search": clears the list and searches again with the Weight value.
    void startSearch();
    // "&Display": shows the selected row; nothing without one.
    void displaySelected();
    // Waits for the running search and takes in all it found.
    void finishSearch();

    SearchKind kind() const { return kind_; }
    const SearchResultList& results() const { return session_.results(); }

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void collect();
    void enableDisplay();
    void sizeColumns();
    void sortByColumn(int column);
    // The index of the chosen row, -1 = none; read before the rows change,
    // as the list's current position refers to the order shown.
    int chosenRowIndex() const;
    // Refreshes the list, keeping the row of that index chosen.
    void refreshList(int chosenIndex);

    FretboardDoc& doc_;
    SearchKind kind_;
    SearchSession session_;
    SearchResultModel* model_;
    QLabel* status_;
    QProgressBar* progress_;
    QTreeView* list_;
    QPushButton* search_;
    WeightBox* weight_;
    QPushButton* display_;
};
