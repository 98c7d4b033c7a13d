/*
 * Lists the chords in a three-level tree, root, group and chord, and makes a chosen chord current
 * in the document. Building starts from an empty tree and ends with the recolouring that marks the
 * current chord again.
 */
#include "ui/pane/ChordPage.h"

#include "fretboard/FretboardDoc.h"

#include <QSignalBlocker>

#include <array>

ChordPage::ChordPage(FretboardDoc& doc, QWidget* parent)
    : PanePage(doc, true, parent)
{
}

void ChordPage::build()
{
    PaneTree& list = tree();
    // Clearing and filling can change Qt's current item, which the tree would pass on as a user's
    // choice.
    QSignalBlocker block(&list);
    list.removeAllItems();
    QTreeWidgetItem* root = list.addItem(nullptr, "Chords", NoRecord);
    const ChordSet& chords = doc_.app().chords;

    std::array<QTreeWidgetItem*, 12> groups{};
    // The index is the step count, one less than the number of notes: a step count of 2 goes to
    // groups[2], "3 Note Chords", and index 1 is the one labelled "Intervals".
    for (int k = 0; k < 12; ++k)
        groups[k] = list.addItem(
            root, std::to_string(k + 1) + " Note " + (k == 1 ? "Intervals" : "Chords"), NoRecord);
    for (const ChordDef& chord : chords.records()) {
        // A damaged step count must not pick a group that does not exist.
        if (chord.stepCount < 0 || chord.stepCount > 11)
            continue;
        list.addItem(groups[chord.stepCount], chord.name + " (" + chord.symbol + ")", chord.id);
    }
    for (QTreeWidgetItem* group : groups) {
        // Deleting a tree item also takes it out of its parent.
        if (group->childCount() == 0)
            delete group;
    }
    root->setExpanded(true);
    list.recolour();
}

void ChordPage::choose(QTreeWidgetItem* item)
{
    QTreeWidgetItem* parent = item->parent();
    // Passes only items exactly two levels below the top: the root, the groups and deeper items
    // return here.
    if (!parent || !parent->parent() || parent->parent()->parent())
        return;
    const ChordDef* chord = doc_.app().chords.find(PaneTree::recordOf(item));
    // A click on a new item can report it twice, as the current item and as clicked; the second
    // report ends here.
    if (!chord || chord == doc_.currentChord())
        return;
    doc_.chooseChord(*chord);
}

std::vector<RecordId> ChordPage::currentRecords() const
{
    return {idOf(doc_.currentChord())};
}
