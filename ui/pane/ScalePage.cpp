#include "ui/pane/ScalePage.h"

#include "fretboard/FretboardDoc.h"
#include "ui/frame/FrameNotify.h"
#include "ui/pane/PaneHost.h"

#include <QSignalBlocker>

ScalePage::ScalePage(FretboardDoc& doc, PaneHost& host, QWidget* parent)
    : PanePage(doc, host, true, parent)
{
}

void ScalePage::build()
{
    PaneTree& list = tree();
    QSignalBlocker block(&list);
    list.clear();
    QTreeWidgetItem* root = list.addItem(nullptr, "Scales", nullptr);
    ScaleSet& scales = doc_.app().scales;
    doc_.currentScale = scales.first();
    for (ScaleDef& scale : scales.records())
        list.addItem(root, scale.name, &scale);
    root->setExpanded(true);
    list.recolour();
}

void ScalePage::choose(QTreeWidgetItem* item)
{
    if (!item->parent() || PaneTree::recordOf(item->parent()))
        return;
    auto* scale = static_cast<ScaleDef*>(const_cast<void*>(PaneTree::recordOf(item)));
    if (!scale || scale == doc_.currentScale)
        return;
    doc_.currentScale = scale;
    host_.frameNotify(NotifyRespell);
    host_.frameNotify(NotifyClearMarks);
    host_.frameNotify(NotifyUpdateTitle);
    tree().recolour();
}

bool ScalePage::isCurrent(const void* record) const
{
    return record == doc_.currentScale;
}
