#pragma once

#include "ui/pane/PanePage.h"

// "Keys": the twelve keys by their written names.
class KeyPage : public PanePage {
    Q_OBJECT
public:
    explicit KeyPage(FretboardDoc& doc, QWidget* parent = nullptr);
    void build() override;

protected:
    void choose(QTreeWidgetItem* item) override;
    std::vector<RecordId> currentRecords() const override;
};
