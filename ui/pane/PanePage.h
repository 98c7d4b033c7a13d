#pragma once

#include "ui/pane/PaneTree.h"

#include <QWidget>

class FretboardDoc;

// A page of the control sheet: one list of a data set. Choosing an item
// makes its record current in the document. The
// Instruments, Scales and Chords pages offer the key menu on a right click
// in Scales and Chords mode.
class PanePage : public QWidget {
    Q_OBJECT
public:
    PanePage(FretboardDoc& doc, bool offersKeyMenu, QWidget* parent = nullptr);

    PaneTree& tree() { return *tree_; }
    // The width at which the list shows every item in full.
    int widthForAllItems() const;
    // Fills the list again from the data set.
    virtual void build() = 0;

protected:
    // The user chose this item of the list.
    virtual void choose(QTreeWidgetItem* item) = 0;
    // The records the document has current in this list.
    virtual std::vector<RecordId> currentRecords() const = 0;

    FretboardDoc& doc_;

private:
    void showKeyMenu(const QPoint& at);

    PaneTree* tree_;
    bool offersKeyMenu_;
};
