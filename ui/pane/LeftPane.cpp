/*
 * Puts the four list pages into one tabbed sheet and passes requests on to them. Building,
 * recolouring and marking the current records are separate steps, so a caller can refresh just
 * what has changed. Which lists are enabled depends on the mode, but the page in view is not
 * switched.
 */
#include "ui/pane/LeftPane.h"

#include "fretboard/Mode.h"
#include "ui/pane/ChordPage.h"
#include "ui/pane/ControlSheet.h"
#include "ui/pane/InstrumentPage.h"
#include "ui/pane/KeyPage.h"
#include "ui/pane/ScalePage.h"

#include <QVBoxLayout>

#include <algorithm>

LeftPane::LeftPane(FretboardDoc& doc, QWidget* parent)
    : QWidget(parent),
      sheet_(new ControlSheet(this)),
      instruments_(new InstrumentPage(doc)),
      keys_(new KeyPage(doc)),
      scales_(new ScalePage(doc)),
      chords_(new ChordPage(doc))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sheet_);
    // The pages are created without a parent; adding them to the stack gives them one, which then
    // owns them. The order sets the tab indices, from 0 for the instruments to 3 for the chords.
    sheet_->addPage(instruments_, "Instruments");
    sheet_->addPage(keys_, "Keys");
    sheet_->addPage(scales_, "Scales");
    sheet_->addPage(chords_, "Chords");
    setMinimumWidth(0);
}

std::array<PanePage*, 4> LeftPane::pages() const
{
    return {instruments_, keys_, scales_, chords_};
}

void LeftPane::buildLists()
{
    buildInstrumentList();
    buildKeyList();
    buildScaleList();
    buildChordList();
}

void LeftPane::buildInstrumentList() { instruments_->build(); }
void LeftPane::buildKeyList() { keys_->build(); }
void LeftPane::buildScaleList() { scales_->build(); }
void LeftPane::buildChordList() { chords_->build(); }

void LeftPane::enableLists(int mode)
{
    // The range test relies on ModeScales being the lowest mode value and ModeChordSearch the
    // highest; a new mode outside it would leave the lists as they were.
    if (mode < ModeScales || mode > ModeChordSearch)
        return;
    instruments_->tree().setListEnabled(true);
    keys_->tree().setListEnabled(mode == ModeScales || mode == ModeChords);
    scales_->tree().setListEnabled(mode == ModeScales);
    chords_->tree().setListEnabled(mode == ModeChords);
}

int LeftPane::widthForAllNames() const
{
    // Pages behind other tabs are measured too, so the width does not depend on the open tab.
    int widest = 0;
    for (const PanePage* page : pages())
        widest = std::max(widest, page->widthForAllItems());
    return sheet_->widthFor(widest);
}

void LeftPane::paneColours()
{
    for (PanePage* page : pages())
        page->tree().recolour();
}

void LeftPane::showCurrentRecords()
{
    for (PanePage* page : pages())
        page->tree().showCurrentRecords();
}
