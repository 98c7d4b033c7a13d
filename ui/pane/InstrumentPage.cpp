/*
 * Lists the instruments with their tunings one level below, and makes the chosen one current in
 * the document. The depth of an item tells which of the two it is. Note names are written in the
 * document's naming when the list is built, so a change of naming shows after the next build.
 */
#include "ui/pane/InstrumentPage.h"

#include "fretboard/FretboardDoc.h"

#include <QSignalBlocker>

InstrumentPage::InstrumentPage(FretboardDoc& doc, QWidget* parent)
    : PanePage(doc, true, parent)
{
}

void InstrumentPage::build()
{
    PaneTree& list = tree();
    // Keeps the changes of Qt's current item during the rebuild from reaching choose.
    QSignalBlocker block(&list);
    list.removeAllItems();
    QTreeWidgetItem* root = list.addItem(nullptr, "Instruments", NoRecord);
    const InstrumentSet& instruments = doc_.app().instruments;
    for (const InstrumentDef& instrument : instruments.records()) {
        QTreeWidgetItem* item = list.addItem(
            root, instrument.name + " (" + std::to_string(instrument.stringCount) + " String)",
            instrument.id);
        for (const TuningDef& tuning : instrument.tunings) {
            list.addItem(item,
                         tuning.name + " ("
                             + writtenNotes(InstrumentDef::stringNamesText(tuning, instrument.stringCount),
                                            doc_.naming())
                             + ")",
                         tuning.id);
        }
    }
    root->setExpanded(true);
    list.recolour();
}

void InstrumentPage::choose(QTreeWidgetItem* item)
{
    QTreeWidgetItem* parent = item->parent();
    if (!parent)
        return;
    // A parent without a parent is the root, so the item is an instrument. Choosing the current
    // instrument again does nothing and so leaves its tuning alone.
    if (!parent->parent()) {
        const InstrumentDef* instrument = doc_.app().instruments.find(PaneTree::recordOf(item));
        if (instrument && instrument != doc_.currentInstrument())
            doc_.chooseInstrument(*instrument);
        return;
    }
    // Two levels down the item is a tuning. It is looked up within the instrument of its parent
    // item, and an unknown instrument or tuning ends without a change.
    const InstrumentDef* instrument = doc_.app().instruments.find(PaneTree::recordOf(parent));
    const TuningDef* tuning = instrument ? instrument->findTuning(PaneTree::recordOf(item)) : nullptr;
    if (tuning && tuning != doc_.currentTuning())
        doc_.chooseTuning(*tuning);
}

std::vector<RecordId> InstrumentPage::currentRecords() const
{
    // Two records, so the instrument and its tuning are both marked in the tree.
    return {idOf(doc_.currentInstrument()), idOf(doc_.currentTuning())};
}
