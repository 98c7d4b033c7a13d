#include "ui/pane/KeyPage.h"

#include "fretboard/FretboardDoc.h"
#include "ui/frame/FrameNotify.h"
#include "ui/pane/PaneHost.h"

#include <QSignalBlocker>

KeyPage::KeyPage(FretboardDoc& doc, PaneHost& host, QWidget* parent)
    : PanePage(doc, host, false, parent)
{
}

void KeyPage::build()
{
    PaneTree& list = tree();
    QSignalBlocker block(&list);
    list.clear();
    QTreeWidgetItem* root = list.addItem(nullptr, "Keys", nullptr);
    KeySet& keys = doc_.app().keys;
    for (KeyDef& key : keys.records())
        list.addItem(root, key.displayName, &key);
    doc_.currentKey = keys.first();
    root->setExpanded(true);
    list.recolour();
}

void KeyPage::choose(QTreeWidgetItem* item)
{
    if (!item->parent() || item->parent()->parent())
        return;
    auto* key = static_cast<KeyDef*>(const_cast<void*>(PaneTree::recordOf(item)));
    if (!key || key == doc_.currentKey)
        return;
    doc_.currentKey = key;
    host_.frameNotify(NotifyRespell);
    host_.frameNotify(NotifyClearMarks);
    host_.frameNotify(NotifyUpdateTitle);
    tree().recolour();
}

bool KeyPage::isCurrent(const void* record) const
{
    return record == doc_.currentKey;
}
