#include "ui/pane/InstrumentPage.h"

#include "fretboard/FretboardDoc.h"
#include "ui/frame/FrameNotify.h"
#include "ui/pane/PaneHost.h"

#include <QSignalBlocker>

InstrumentPage::InstrumentPage(FretboardDoc& doc, PaneHost& host, QWidget* parent)
    : PanePage(doc, host, true, parent)
{
}

void InstrumentPage::build()
{
    PaneTree& list = tree();
    QSignalBlocker block(&list);
    list.clear();
    QTreeWidgetItem* root = list.addItem(nullptr, "Instruments", nullptr);
    InstrumentSet& instruments = doc_.app().instruments;
    // The first instrument's own first tuning: one of a later instrument
    // would not fit its strings.
    doc_.currentInstrument = instruments.first();
    doc_.currentTuning = doc_.currentInstrument && !doc_.currentInstrument->tunings.empty()
        ? &doc_.currentInstrument->tunings.front()
        : nullptr;
    for (InstrumentDef& instrument : instruments.records()) {
        QTreeWidgetItem* item = list.addItem(
            root, instrument.name + " (" + std::to_string(instrument.stringCount) + " String)",
            &instrument);
        for (TuningDef& tuning : instrument.tunings) {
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
        auto* instrument = static_cast<InstrumentDef*>(const_cast<void*>(PaneTree::recordOf(item)));
        if (!instrument || instrument == doc_.currentInstrument)
            return;
        host_.stopPlayer();
        doc_.currentInstrument = instrument;
        doc_.currentTuning = instrument->tunings.empty() ? nullptr : &instrument->tunings.front();
    } else {
        auto* tuning = static_cast<TuningDef*>(const_cast<void*>(PaneTree::recordOf(item)));
        if (!tuning || tuning == doc_.currentTuning)
            return;
        doc_.currentTuning = tuning;
        doc_.currentInstrument = tuning->owner;
    }
    host_.frameNotify(NotifyClearMarks);
    host_.frameNotify(NotifyUpdateTitle);
    tree().recolour();
}

bool InstrumentPage::isCurrent(const void* record) const
{
    return record == doc_.currentInstrument || record == doc_.currentTuning;
}
