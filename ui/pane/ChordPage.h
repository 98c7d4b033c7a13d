#pragma once

#include "ui/pane/PanePage.h"

// "Chords": the chords grouped by their number of notes ("1 Note Chords",
// "2 Note Intervals", "3 Note Chords", ...), empty groups left out.
class ChordPage : public PanePage {
    Q_OBJECT
public:
    explicit ChordPage(FretboardDoc& doc, QWidget* parent = nullptr);
    void build() override;

protected:
    void choose(QTreeWidgetItem* item) override;
    std::vector<RecordId> currentRecords() const override;
};
