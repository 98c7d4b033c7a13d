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
    QSignalBlocker block(&list);
    list.removeAllItems();
    QTreeWidgetItem* root = list.addItem(nullptr, "Instruments", nullptr);
    const InstrumentSet& instruments = doc_.app().instruments;
    for (const InstrumentDef& instrument : instruments.records()) {
        QTreeWidgetItem* item = list.addItem(
            root, instrument.name + " (" + std::to_string(instrument.stringCount) + " String)",
            &instrument);
        for (const TuningDef& tuning : instrument.tunings) {
            list.addItem(item,
                         tuning.name + " ("
                             + InstrumentDef::stringNamesText(tuning, instrument.stringCount) + ")",
                         &tuning);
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
    if (!parent->parent()) {
        const auto* instrument = static_cast<const InstrumentDef*>(PaneTree::recordOf(item));
        if (instrument && instrument != doc_.currentInstrument())
            doc_.chooseInstrument(*instrument);
        return;
    }
    const auto* tuning = static_cast<const TuningDef*>(PaneTree::recordOf(item));
    if (tuning && tuning != doc_.currentTuning())
        doc_.chooseTuning(*tuning);
}

std::vector<const void*> InstrumentPage::currentRecords() const
{
    return {doc_.currentInstrument(), doc_.currentTuning()};
}
