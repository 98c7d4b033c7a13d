/*
 * Declares the pane page that lists the scales; build() must run before choose() has items to work
 * on.
 */
#pragma once

#include "ui/pane/PanePage.h"

// "Scales": every scale by name.
class ScalePage : public PanePage {
    Q_OBJECT
public:
    explicit ScalePage(FretboardDoc& doc, QWidget* parent = nullptr);
    void build() override;

protected:
    void choose(QTreeWidgetItem* item) override;
    std::vector<RecordId> currentRecords() const override;
};
