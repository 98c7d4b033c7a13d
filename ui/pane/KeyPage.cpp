/*
 * Lists the keys directly under one root and makes the chosen key current in the document. Unlike
 * the other lists it passes false for the key menu, so a right click offers nothing here.
 */
#include "ui/pane/KeyPage.h"

#include "fretboard/FretboardDoc.h"

#include <QSignalBlocker>

KeyPage::KeyPage(FretboardDoc& doc, QWidget* parent)
    : PanePage(doc, false, parent)
{
}

void KeyPage::build()
{
    PaneTree& list = tree();
    // Filling the tree must not count as choosing a key.
    QSignalBlocker block(&list);
    list.removeAllItems();
    QTreeWidgetItem* root = list.addItem(nullptr, "Keys", NoRecord);
    for (const KeyDef& key : doc_.app().keys.records())
        list.addItem(root, writtenNotes(key.displayName, doc_.naming()), key.id);
    root->setExpanded(true);
    list.recolour();
}

void KeyPage::choose(QTreeWidgetItem* item)
{
    // Leaves exactly the first level below the root, where the keys are.
    if (!item->parent() || item->parent()->parent())
        return;
    const KeyDef* key = doc_.app().keys.find(PaneTree::recordOf(item));
    if (!key || key == doc_.currentKey())
        return;
    doc_.chooseKey(*key);
}

std::vector<RecordId> KeyPage::currentRecords() const
{
    return {idOf(doc_.currentKey())};
}
