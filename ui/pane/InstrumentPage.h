#pragma once

#include "ui/pane/PanePage.h"

// "Instruments": every instrument and, under it, its tunings. Choosing an
// instrument stops the player and makes its first tuning current; choosing
// a tuning of another instrument switches the instrument too.
class InstrumentPage : public PanePage {
    Q_OBJECT
public:
    explicit InstrumentPage(FretboardDoc& doc, QWidget* parent = nullptr);
    void build() override;

protected:
    void choose(QTreeWidgetItem* item) override;
    std::vector<RecordId> currentRecords() const override;
};
