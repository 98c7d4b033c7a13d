/*
 * Fills the pane's tree with one root and a child for each scale, then turns a choice in that tree
 * into a change of the document's current scale.
 */
#include "ui/pane/ScalePage.h"

#include "fretboard/FretboardDoc.h"

#include <QSignalBlocker>

ScalePage::ScalePage(FretboardDoc& doc, QWidget* parent)
    : PanePage(doc, true, parent)
{
}

void ScalePage::build()
{
    PaneTree& list = tree();
    QSignalBlocker block(&list);
    list.removeAllItems();
    QTreeWidgetItem* root = list.addItem(nullptr, "Scales", NoRecord);
    const ScaleSet& scales = doc_.app().scales;
    for (const ScaleDef& scale : scales.records())
        list.addItem(root, scale.name, scale.id);
    root->setExpanded(true);
    list.recolour();
}

void ScalePage::choose(QTreeWidgetItem* item)
{
    // The root has no parent and its own record is NoRecord, so only its direct children get past
    // this test.
    if (!item->parent() || PaneTree::recordOf(item->parent()))
        return;
    const ScaleDef* scale = doc_.app().scales.find(PaneTree::recordOf(item));
    if (!scale || scale == doc_.currentScale())
        return;
    doc_.chooseScale(*scale);
}

std::vector<RecordId> ScalePage::currentRecords() const
{
    return {idOf(doc_.currentScale())};
}
